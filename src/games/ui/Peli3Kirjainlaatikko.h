#pragma once
// The letter box game's window: the start button, the hit count, the seconds
// left, and the 12 x 12 grid of characters painted from the game's state.
#include <QHash>
#include <QRect>

#include "games/Kirjainlaatikkopeli.h"
#include "games/ui/Peliikkuna.h"

class QLabel;
class QPushButton;
class QTimer;

class Peli3Kirjainlaatikko : public Peliikkuna {
public:
  explicit Peli3Kirjainlaatikko(Käyttöliittymä& ui, QWidget* parent = nullptr);
  static void Avaa(Käyttöliittymä& ui, QWidget* parent);

  void Komento_Click();
  void Timer1_Timer();
  // Square i's place in the window, in pixels.
  QRect Kirjain(int i) const;
  Kirjainlaatikkopeli& peli() { return peli_; }

  QPushButton* Komento;
  QLabel* OsumaLabel;
  QLabel* KulunutAikaCaption;
  QTimer* Timer1;
  // The field over the grid that holds the focus during play.
  QWidget* Ruudukko;
  // The cursor's neighbours in the order a key tries them, green ones
  // named, and the way to the nearest green square; empty before the start.
  QString Naapurit() const;

protected:
  void KeyDown(const QKeyEvent& e) override;
  void KeyPress(QChar merkki) override;
  void suljettaessa() override;
  void paintEvent(QPaintEvent* e) override;

private:
  void Kuvaa();
  Kirjainlaatikkopeli peli_;
  QFont ruutuFontti_;
  QHash<QChar, QRect> kuvat_;  // each character's glyph box in the square's font
};
