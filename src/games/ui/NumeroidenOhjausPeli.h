#pragma once
// The number steering game's window. The track, its bars, the crossing
// letters and the targets are drawn once into a still image (again when a
// crossing turns); each tick copies it into the frame, adds the result balls
// and the moving numbers, and shows the frame. Places are in twips, as the
// rules give them.
#include <QImage>
#include <memory>

#include "games/NumeroidenOhjaus.h"
#include "games/ui/Peliikkuna.h"
#include "games/ui/Rasteri.h"

class Pelikangas;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;

class NumeroidenOhjausPeli : public Peliikkuna {
public:
  explicit NumeroidenOhjausPeli(Käyttöliittymä& ui, QWidget* parent = nullptr);
  ~NumeroidenOhjausPeli() override;

  // Game entry point 3: the track built and drawn, the window shown modally.
  static void NumeroidenOhjausAloita(Käyttöliittymä& ui, QWidget* parent);

  QPushButton* Komento;
  QLabel* Label1;
  QLabel* Pistelkm;
  QTimer* Timer1;
  QTimer* Timer2;

  void Komento_Click();
  void Timer1_Timer();
  void Timer2_Timer();

  NumeroidenOhjaus& peli() { return *peli_; }
  const QImage& ruutu() const { return ruutu_; }
  const Rasteri& rasteri() const { return rasteri_; }
  // The colour of number and target n.
  static QColor NumeronVäri(int n);
  // A place given in twips, in the frame's device pixels.
  QRect laitteessa(double x, double y, double leveys, double korkeus) const;

protected:
  // A typed letter turns the crossing that carries it.
  void KeyPress(QChar c) override;
  void suljettaessa() override;

private:
  // What a screen reader reads of the track and the score.
  void Kuvaa();
  void PiirräRata();
  void kokoa();
  void teksti(QPainter& p, double x, double y, double w, double h, const QString& t, const QColor& tausta,
              double pisteet, Qt::Alignment tasaus);

  std::unique_ptr<NumeroidenOhjaus> peli_;
  Rasteri rasteri_;
  Pelikangas* kangas_;
  QImage rata_, ruutu_;
  QColor tausta_;
  bool kiire_ = false;
};
