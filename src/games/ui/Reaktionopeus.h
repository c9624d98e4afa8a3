#pragma once
// The reaction game's window: the start button and instructions, then a
// countdown, then 100 letters on a light cyan square; the game ends in the
// top-ten table and the reaction statistics report.
#include "games/Reaktiopeli.h"
#include "games/ui/Peliikkuna.h"

class QLabel;
class QPushButton;

class Reaktionopeus : public Peliikkuna {
public:
  explicit Reaktionopeus(Käyttöliittymä& ui, QWidget* parent = nullptr);
  static void Avaa(Käyttöliittymä& ui, QWidget* parent);

  void PelinAloitus();
  Reaktiopeli& peli() { return peli_; }

  QPushButton* Komento;
  QLabel* Ohje;
  QLabel* Label2;
  QLabel* Kirjain;
  QLabel* Aloitusteksti;

protected:
  void KeyPress(QChar merkki) override;

private:
  // What a screen reader reads of the square and the letter on it.
  void Kuvaa();
  Reaktiopeli peli_;
  int viimeisinAika_ = -1;  // ms of the last right press
};
