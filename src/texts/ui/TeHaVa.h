#pragma once
// The list of text exercises (*.Har): completed texts green, texts under way
// yellow; the start button runs the text drill.
#include "texts/ui/Tekstilistaikkuna.h"

class TeHaVa : public Tekstilistaikkuna {
public:
  explicit TeHaVa(Käyttöliittymä& ui, QWidget* parent = nullptr);
  // Opens the list modally and returns when it closes.
  static void Aloitus(Käyttöliittymä& ui, QWidget* parent = nullptr);

  void MerkitseKäsitellytHarjoitukset() override;

protected:
  qint16 rekisterinNro(const QString& tiedosto) override;
  void asetaValittu(qint16 nro) override;
  QString tilateksti(int k) override;
  void aloitaDrilli() override;
  void drillinJälkeen() override;
};
