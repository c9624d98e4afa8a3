#pragma once
// Seams for the game tests: a clock whose time of day wraps at midnight while
// the monotonic clock runs on, a random source that returns scripted values,
// and messages and prompts that are recorded and answered from a script.
#include <QChar>
#include <QStringList>
#include <deque>
#include <optional>

#include "base/Seams.h"

struct Pelikello : Kello {
  double päivä = 36000, mono = 5000;
  double vuorokaudenSekunnit() override { return päivä; }
  double monotoninen() override { return mono; }
  void nuku() override { siirrä(0.01); }
  void siirrä(double s) {
    mono += s;
    päivä += s;
    if (päivä >= 86400) päivä -= 86400;
  }
};

// The scripted values first, then oletus for ever.
struct Arvonta : Satunnainen {
  std::deque<double> arvot;
  double oletus = 0;
  int kutsut = 0;
  double seuraava() override {
    ++kutsut;
    if (arvot.empty()) return oletus;
    const double a = arvot.front();
    arvot.pop_front();
    return a;
  }
  void siemenKellosta() override {}
};

struct Kirjuri : Vuorovaikutus {
  QStringList tapahtumat;
  std::deque<std::optional<QString>> nimet;  // prompt answers; nullopt cancels
  QStringList oletukset;                     // the proposed answers seen
  int piippaukset = 0;
  void Ilmoita(const QString& t) override { tapahtumat << "Ilmoita: " + t; }
  void Varoita(const QString& t) override { tapahtumat << "Varoita: " + t; }
  bool KysyKylläEi(const QString&, int) override { return false; }
  bool KysyTeksti(const QString& k, QString& teksti, int pituus) override {
    tapahtumat << QStringLiteral("Teksti(%1): ").arg(pituus) + k;
    oletukset << teksti;
    if (nimet.empty() || !nimet.front()) {
      if (!nimet.empty()) nimet.pop_front();
      return true;
    }
    teksti = nimet.front()->trimmed();
    nimet.pop_front();
    return false;
  }
  bool KysyOkPeruuta(const QString&, const QString&) override { return false; }
  QString ValitseKansio(const QString&, const QString&) override { return {}; }
  void Piippaa() override { ++piippaukset; }
  void TiimalasiPäälle() override {}
  void TiimalasiPois() override {}
};

// The scripted values first, then a fixed pseudo-random sequence, for games
// played long enough to need varied draws.
struct Sekoittava : Arvonta {
  quint32 tila = 12345;
  double seuraava() override {
    if (!arvot.empty()) return Arvonta::seuraava();
    ++kutsut;
    tila = tila * 1103515245u + 12345u;
    return (tila >> 8) / double(1u << 24);
  }
};

// Letters from a script, then A, B, C ... in turn.
struct Kirjainlähde {
  std::deque<QChar> jono;
  int seuraava = 0;
  QChar operator()() {
    if (!jono.empty()) {
      const QChar c = jono.front();
      jono.pop_front();
      return c;
    }
    return QChar(u'A' + (seuraava++ % 26));
  }
};
