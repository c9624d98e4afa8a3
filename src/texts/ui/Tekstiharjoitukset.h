#pragma once
// The text drill window: the page of expected lines, the learner's lines
// under it, the missed words struck through in red, "Loppu" at the end.
#include "texts/Tekstiharjoitus.h"
#include "texts/ui/Tekstikirjoitusikkuna.h"

class Tekstiharjoitukset : public Tekstikirjoitusikkuna {
public:
  explicit Tekstiharjoitukset(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Prepares the drill from the exercise buffer, shows it modally and
  // returns when it closes.
  static void AloitaTekstiharjoitus(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Layout, rewrap, counters and the resume question.
  void valmistele();
  void KirjoitettuTekstiLkmAseta() override;

  Tekstiharjoitus& harjoitus() { return *harjoitus_; }

protected:
  void loppu() override;
  void suljettaessa() override;

private:
  Tekstiharjoitus* harjoitus_;
  bool loppui_ = false;  // typed to the end
};
