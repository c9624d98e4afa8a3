#pragma once
// The raindrops game's window: the playing area TaustaPicture under the
// counters. The area is one off-screen image drawn incrementally with raster
// operations in the order the rules give, and shown once per 50 ms tick. On
// a screen too small for it the area is drawn smaller as a whole: the
// rules' pixels then stand for fewer pixels of the screen.
// Keys are tracked down and up, the desktop's auto-repeat ignored, so that a
// held key pushes its drops at the tick's pace.
#include <QImage>
#include <QMargins>
#include <QRect>
#include <memory>
#include <vector>

#include "games/Sadepinta.h"
#include "games/Sadepisarat.h"
#include "games/ui/Peliikkuna.h"
#include "games/ui/Rasteri.h"

class Pelikangas;
class QFrame;
class QLabel;
class QPainter;
class QTimer;

class Peli_PutoavatLaatikot : public Peliikkuna, public Sadepinta {
public:
  explicit Peli_PutoavatLaatikot(Käyttöliittymä& ui, QWidget* parent = nullptr);
  ~Peli_PutoavatLaatikot() override;

  // Game entry point 5: a new game in its window, shown modally.
  static void Aloitus(Käyttöliittymä& ui, QWidget* parent);
  // The scale of the playing area in a window whose frame must fit the
  // screen's available area: 1, or less on a small screen.
  static double Mittakaava(const QRect& näyttöalue, const QMargins& kehys);
  double mittakaava() const { return mittakaava_; }

  QFrame* TaustaPicture;
  QLabel* Tilanneruutu;
  QLabel* PisteLabel;
  QTimer* Timer1;

  void Timer1_Timer();
  // A new game from round 1 with the timer running.
  void UusiPeli();

  Sadepisarat& peli() { return *peli_; }
  // The playing area's image in device pixels.
  const QImage& alue() const { return alue_; }
  const Rasteri& rasteri() const { return rasteri_; }

  // The drawing surface of the rules.
  void SpritePiirrä(Sadekuva sprite, Sadekuva maski, int x, int y) override;
  void SpritePiirräIlmanMaskia(Sadekuva sprite, int x, int y) override;
  void SpritenAllaolevaTietoTalteen(Sadekuva sprite, int x, int y) override;
  void PiirräAlaosaan(Sadekuva sprite, Sadekuva maski, int x, int y) override;
  void Tyhjennä() override;
  void KirjoitaPisara(int n, const QString& kirjaimet) override;
  void Päivitä() override;
  void NäytäTilanne(const QString& tilanne, const QString& pisteet) override;

protected:
  // The game steers by keys held down, not by characters typed.
  void KeyDown(const QKeyEvent& e) override;
  void KeyPress(QChar) override {}
  void keyReleaseEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  void suljettaessa() override;

private:
  // What a screen reader reads of the area and the counters.
  void Kuvaa();
  const QImage& kuva(Sadekuva k) const;
  QPainter& maalari();
  void lopetaMaalaus();

  double mittakaava_ = 1;
  Rasteri rasteri_;
  Pelikangas* kangas_;
  QColor tausta_;
  QImage alue_, alaosa_;
  std::unique_ptr<QPainter> maalari_;
  Rasteri::Sprite pisara_, nurmikko_, multamaa_, kukka_, tulipallot_[4];
  QImage pisaraPyyhin_, nurmikkoPyyhin_, tulipalloPyyhin_[4];
  std::vector<QImage> pisarat_;  // drop n's picture with its letters
  std::unique_ptr<Sadepisarat> peli_;
};
