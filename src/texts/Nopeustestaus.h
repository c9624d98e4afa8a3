#pragma once
// The ten-minute speed test: the text typed page by page and started again
// when it runs out, the clock measured on the monotonic clock from the
// moment the learner confirms the start, and the result stored per text.
#include <QLocale>

#include "texts/Tekstikirjoitus.h"

struct Nopeustulos;

inline constexpr double NopeustestinKesto = 600;  // seconds

// "virheitä oli 12, eli virheprosentti 0,8 %" or "yhtään virhettä ei ollut":
// the percentage with one decimal in the locale's own separator.
QString Virheosuus(qint32 merkkiLkm, qint32 virheLkm, const QLocale& kieli = QLocale());

// The final message: two lines, each ended by CR LF.
QString NopeustestinTulos(qint32 merkkiLkm, qint32 virheLkm, const QLocale& kieli = QLocale());

// Height of the time bar of full height täysi (twips) after kulunut seconds:
// it shrinks evenly to nothing in ten minutes and is hidden (0) once it is
// 50 twips or less.
int AikapalkinKorkeus(int täysi, double kulunut);

class Nopeustestaus : public Tekstikirjoitus {
public:
  explicit Nopeustestaus(Sovellus& app);

  // The clock starts: the learner has confirmed the start message. Time is
  // read from the monotonic clock, so midnight and clock changes never count.
  void käynnistä();
  bool käynnissä() const { return käynnissä_; }
  // Seconds since the start.
  double kulunut() const;

  // One tick of the clock: the height of the time bar of full height täysi,
  // and whether the ten minutes are up.
  struct Tikitys {
    int palkki = 0;
    bool loppu = false;
  };
  Tikitys tikitä(int täysi) const;

  // The end of the time: when something was typed the result replaces the
  // stored one of the text (for a known user) and the returned message tells
  // it; with nothing typed nothing is stored and the message is a warning.
  struct Loppu {
    bool tallennettu = false;
    bool varoitus = false;
    QString viesti;
  };
  Loppu lopeta(const QLocale& kieli = QLocale());

  double AlkuAika = 0;

protected:
  void rivinLoppu(Tekstiaskel& askel) override;

private:
  bool käynnissä_ = false;
};
