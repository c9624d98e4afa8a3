#pragma once
// The row text game's window: the start button, the instructions, the row,
// the score and the alphabet along the bottom, whose letters can be clicked
// instead of typed.
#include "games/Rivitekstipeli.h"
#include "games/ui/Peliikkuna.h"

#include <QColor>

class QLabel;
class QPushButton;
class QTimer;

class Testipeli2 : public Peliikkuna {
public:
  static constexpr QColor Rivinkeltainen{255, 255, 176};

  explicit Testipeli2(Käyttöliittymä& ui, QWidget* parent = nullptr);
  static void Avaa(Käyttöliittymä& ui, QWidget* parent);

  void Komento_Click();
  void Timer1_Timer();
  // The row is full when its text is wider than the row, in the row's font.
  double rivinLeveys(const QString& teksti) const;

  Rivitekstipeli& peli() { return peli_; }

  QPushButton* Komento;
  QLabel* Ohje;
  QLabel* Tekstirivi;
  QLabel* Label1;
  QLabel* Pistelkm;
  QLabel* Kirjain[29];
  QTimer* Timer1;

protected:
  void KeyPress(QChar merkki) override;
  void suljettaessa() override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void AakkosetRuutuun();
  // What a screen reader reads of the row, the score and the letters.
  void Kuvaa();
  // How much of the row its letters take, in percent.
  int täyttö() const;
  Rivitekstipeli peli_;
};
