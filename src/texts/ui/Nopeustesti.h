#pragma once
// The speed test window: ten minutes of copying a text, a green bar that
// shrinks with the time left, and the result stored for the text.
#include "texts/Nopeustestaus.h"
#include "texts/ui/Tekstikirjoitusikkuna.h"

class QLabel;
class QTimer;

class Nopeustesti : public Tekstikirjoitusikkuna {
public:
  explicit Nopeustesti(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Prepares the test, asks the learner to start, shows the window modally
  // and returns when it closes.
  static void AloitaNopeustesti(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Layout, time bar, rewrap and counters.
  void valmistele();
  // The start message; the clock starts when it is confirmed.
  void käynnistä();
  void KirjoitettuTekstiLkmAseta() override;
  // One clock tick a second.
  void Timer1_Timer();
  void NopeustestiLoppu();

  Nopeustestaus& testi() { return *testi_; }

  QLabel* Aika;
  QTimer* Timer1;
  int AikapalkinKorkeus = 0;  // twips

protected:
  void suljettaessa() override;

private:
  Nopeustestaus* testi_;
  bool loppui_ = false;  // the ten minutes ran out
  bool tallennettu_ = false;
};
