#pragma once
// The letter-shooting game's window: the tank in the middle, the letter bombs
// creeping in, the time bar at the top. Everything moving is drawn onto one
// off-screen image: the bombs through their masks onto the window's
// persistent drawing at each redraw tick, then the tank, its barrel and the
// shots over them into the frame that is shown.
#include <QHash>
#include <QImage>
#include <memory>

#include "games/Kirjainammunta.h"
#include "games/ui/Peliikkuna.h"
#include "games/ui/Rasteri.h"

class Pelikangas;
class QLabel;
class QPushButton;
class QTimer;

class Testipeli : public Peliikkuna {
public:
  explicit Testipeli(Käyttöliittymä& ui, QWidget* parent = nullptr);
  ~Testipeli() override;

  // Game entry point 1: the window, modally over parent.
  static void Avaa(Käyttöliittymä& ui, QWidget* parent);

  QPushButton* Komento;
  QLabel* Aika;
  QLabel* Label1;
  QLabel* Pistelkm;
  QTimer* Timer1;
  QTimer* Timer2;
  QTimer* Timer3;
  QTimer* Timer4;

  void Komento_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();

  Kirjainammunta& peli() { return *peli_; }
  // The frame shown, in device pixels, and its density.
  const QImage& ruutu() const { return ruutu_; }
  const Rasteri& rasteri() const { return rasteri_; }

protected:
  // A typed character shoots the oldest bomb carrying it.
  void KeyPress(QChar c) override;
  void suljettaessa() override;

private:
  // What a screen reader reads of the field, the score and the time.
  void Kuvaa();
  int aikaaJäljellä() const;  // whole seconds, rounded up
  void MuutaPaikat();
  void KierroksenAloitus();
  void KierrosSuoritettu();
  void PeliOhi();
  void TankinRäjähdys();
  void pysäytäAjastimet();
  void käynnistäAjastimet();
  void näytäPisteet();
  // The frame: the bombs' drawing, the tank with its barrel, the shots.
  void kokoa();
  const Rasteri::Sprite& pommi(QChar kirjain);
  const Rasteri::Sprite& räjähdys(int kehys, QSize koko);
  bool pelaa(bool& kiire);

  std::unique_ptr<Kirjainammunta> peli_;
  Rasteri rasteri_;
  Pelikangas* kangas_;
  QImage kenttä_, ruutu_;
  QColor tausta_;
  Rasteri::Sprite tankki_, pommipohja_, ammus_, räjähdykset_[3];
  QHash<QChar, Rasteri::Sprite> pommit_;
  QHash<quint64, Rasteri::Sprite> skaalatut_;
  QPointF piippu_{-1, -1};  // the barrel's direction
  int tankinRäjähdys_ = -1;
  bool kiire1_ = false, kiire2_ = false, kiire3_ = false, kiire4_ = false;
};
