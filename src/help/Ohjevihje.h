#pragma once
// The rules of the hover tip: where the tip window goes, when it shows, when
// it shrinks away and when it is taken off. All lengths are twips on the
// screen; times come from the monotonic clock, so a tip never sticks across
// midnight. The tip window draws this state and owns the timer.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <limits>

#include "base/Seams.h"

// A control as NäytäOhje sees it: its window's outer frame on the screen and
// client size, and the control's place within the window.
struct Ohjekohde {
  const void* ikkuna = nullptr;
  QRect ulkoreunat;
  QSize asiakasalue;
  QRect kontrolli;
};

class Ohjevihje {
public:
  static constexpr int Aikaväli = 50;           // ms from a move to the first look at the pointer
  static constexpr int Korkeus = 225;           // height of a shown tip
  static constexpr int AlkuYlä = -300;          // above the screen
  static constexpr double Odotus = 1.0;         // rest before the first tip
  static constexpr double Siirtymä = 1.5;       // from one tip to the next without the rest
  static constexpr double Näyttöaika = 5.0;     // then the tip shrinks away

  // mittaa gives the size of the label with a text in the tip's font.
  Ohjevihje(Kello& kello, Osoitin& osoitin, std::function<QSize(const QString&)> mittaa);

  // From a control's mouse move. False when nothing changed (a tip is shown,
  // the window is not active, or the text is empty); true when the target
  // was taken and the timer is to be started afresh.
  bool NäytäOhje(const Ohjekohde& kohde, const QString& OhjetekstiTieto);
  // One look at the pointer; the timer runs while ajastinKäy().
  void Timer1_Timer();
  // Takes the tip off the screen; the next tick sees the pointer off target.
  void OhjetietoPoisRuudusta();

  bool ajastinKäy() const { return ajastinKäy_; }
  // When, on the monotonic clock, the next look at the pointer could change
  // something by time alone (the tip shows, or shrinks away); infinity when
  // only the pointer or the active window can. The tip window looks then,
  // and otherwise only when the pointer or the window changes.
  double seuraavaHetki() const;
  // "0" while no tip is shown, "1" while one is.
  QChar tila() const { return tila_; }
  QString teksti() const { return teksti_; }
  // The tip window; a window of no size cannot be seen.
  QRect ikkuna() const { return ikkuna_; }
  bool näkyy() const { return ikkuna_.width() > 0 && ikkuna_.height() > 0; }
  const void* kohdeIkkuna() const { return OhjeKohdeIkkuna; }

  // The target: the control's top, left, height and width on the screen.
  int OhjeKohdeYlä = 0;
  int OhjeKohdeVasen = 0;
  int OhjeKohdeKorkeus = 0;
  int OhjeKohdeLeveys = 0;

private:
  static constexpr double EiKoskaan = -std::numeric_limits<double>::infinity();
  void näytä(double nyt);
  void pienennä() { ikkuna_.setSize(QSize(0, 0)); }

  Kello& kello_;
  Osoitin& osoitin_;
  std::function<QSize(const QString&)> mittaa_;

  const void* OhjeKohdeIkkuna = nullptr;
  QChar tila_ = u'0';
  double SaapumisAika = EiKoskaan;
  double PiilotusAika = EiKoskaan;
  double NäyttöAika = EiKoskaan;
  bool ajastinKäy_ = false;
  QString teksti_;
  QSize tekstinKoko_;
  QRect ikkuna_{0, AlkuYlä, 0, 0};
};
