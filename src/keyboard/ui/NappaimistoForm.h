#pragma once
// The on-screen keyboard under the key drill: 57 keys coloured by finger,
// finger-zone borders, the lesson's arrows and the next key blinking.
// The window draws the state of the keyboard model and its guidance.
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

#include "keyboard/Nappaimistomalli.h"
#include "keyboard/Opastus.h"

struct Käyttöliittymä;

class NäppäimistöForm : public QWidget {
public:
  explicit NäppäimistöForm(Käyttöliittymä& ui);
  ~NäppäimistöForm() override;

  // The keyboard window of the program, built on first use with the current
  // settings and kept until someone destroys it.
  static NäppäimistöForm* hae(Käyttöliittymä& ui);

  // Puts the keyboard under the drill window formi and draws the guidance of
  // the current lesson; shown only when the keyboard setting is on.
  void Näppäimistöruutuun(QWidget* formi);
  // Blinks the key of a character; the empty text blinks Enter.
  void VilkutaNäppäintä(const QString& kirjain);

  // Hides the keyboard and frees it from the drill window that it belonged
  // to, so that it outlives the drill.
  void Irrota();
  // Places the window right under formi, frame to frame, with its width;
  // but never past the bottom of the screen's available area.
  void SijoitaAlle(QWidget* formi);
  // When the keyboard stands over formi's lower edge, moves formi up (as far
  // as the top of the screen) to make room under it.
  void TeeTilaa(QWidget* formi);
  // Keeps the window above all others while it stands over its drill.
  void PysyPäällä(bool päällä);

  void PiirräNäppäimistörajat();
  void PiirräViivatHarjoituksesta(int harjoitusnro);

  // Timer1: the redraw half a second after a repaint. Timer2: every second
  // while visible, back under the drill window if it has moved.
  void Timer1_Timer();
  void Timer2_Timer();
  // The press animation of a clicked key: ten times down and up.
  void Näppäin_Click(int näppäin);

  const Näppäimistömalli& malli() const { return malli_; }
  const Opastus& opastus() const { return opastus_; }
  bool Vilkkuu() const { return vilkkuu_; }
  int PainallusNro() const { return painallusNro_; }
  QWidget* SeurattavaIkkuna() const { return seurattava_; }
  bool uudelleenpiirtoOdottaa() const { return timer1_.isActive(); }
  bool seuraa() const { return timer2_.isActive(); }
  // A key and its label where they stand now, in pixels.
  QRect näppäimenRuutu(int i) const;
  QRect kirjaimenRuutu(int i) const;

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

private:
  void LuoNäppäimistö();
  void siirrä(int näppäin, double dx, double dy);
  void päivitäViivat();
  int näppäinKohdassa(QPoint piste) const;
  int asiakaskorkeus() const;
  // The height with the frame, as far as it is known.
  int ulkokorkeus() const;
  const QPixmap& kansi(int näppäin, QSize koko);

  Käyttöliittymä& ui_;
  Näppäimistömalli malli_;
  Opastus opastus_;
  QPointer<QWidget> seurattava_;
  bool vilkkuu_ = false;
  int painallusNro_ = 0;
  int painettu_ = -1;  // the key under the pointer when a button went down
  QTimer timer1_;
  QTimer timer2_;

  // Lines in twips, as drawn now: the borders, then three per arrow.
  QList<QLineF> rajaviivat_;
  QList<QLineF> nuoliviivat_;

  QFont fontti_, pieniFontti_;
  std::array<QSize, NäppäinLkm> kirjainKoot_{};
  QHash<quint64, QPixmap> kannet_;
};
