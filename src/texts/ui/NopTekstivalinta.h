#pragma once
// The list of speed-test texts (*.Nop): tested texts green, the first text
// not yet tested chosen; the start button runs the ten-minute speed test.
#include "texts/ui/Tekstilistaikkuna.h"

class NopTekstivalinta : public Tekstilistaikkuna {
public:
  explicit NopTekstivalinta(Käyttöliittymä& ui, QWidget* parent = nullptr);
  // Opens the list modally and returns when it closes.
  static void Aloitus(Käyttöliittymä& ui, QWidget* parent = nullptr);

  void MerkitseKäsitellytHarjoitukset() override;

protected:
  qint16 rekisterinNro(const QString& tiedosto) override;
  void asetaValittu(qint16 nro) override;
  QString tilateksti(int k) override;
  QString aloitaOhje() const override;
  void aloitaDrilli() override;
};
