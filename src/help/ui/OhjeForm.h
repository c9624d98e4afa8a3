#pragma once
// The hover tip: one small light-yellow window shared by every window of the
// program. A control that has a tip text calls NäytäOhje when the pointer
// moves over it; the window then shows the tip, shrinks it away and takes it
// off by the rules of Ohjevihje, looking at the pointer when it enters or
// leaves a control or a window changes, and when a tip is due by time. No
// timer runs while the pointer rests.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "help/Ohjevihje.h"

class QLabel;

class OhjeForm : public QWidget {
public:
  // Without an osoitin the real pointer and screens are used.
  explicit OhjeForm(Kello& kello, QWidget* parent = nullptr, Osoitin* osoitin = nullptr);
  ~OhjeForm() override;

  void NäytäOhje(QWidget* Formi, QWidget* Kontrolli, const QString& OhjetekstiTieto);
  void OhjetietoPoisRuudusta();
  void Timer1_Timer();

  const Ohjevihje& vihje() const { return vihje_; }

  QLabel* Ohjetekstikentta;
  QTimer Timer1;

protected:
  // Mouse moves over controls that carry a tip text reach NäytäOhje here.
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void päivitä();
  // Starts the timer for the next look at the pointer, or stops it.
  void ajasta();

  Kello& kello_;
  QPointer<QWidget> kontrolli_;

  std::unique_ptr<Osoitin> omaOsoitin_;
  Ohjevihje vihje_;
};

// Gives kontrolli the tip text that the pointer brings up over it. An empty
// text shows no tip.
void AsetaOhjeteksti(QWidget* kontrolli, const QString& teksti);
// The tip text kontrolli was given; empty when none.
QString Ohjeteksti(const QWidget* kontrolli);
