// One timer tick or key of each game, through its display-free rules and
// through its window with the repaint it causes (offscreen, the event loop
// painting what changed into the window's backing store), at its worst: the row text game with a row that is nearly full (the width of the
// whole row measured each tick), the letter box game's key that moves nowhere
// (four penalties, each scanning all 144 squares) and its second tick, and
// the reaction game's right key (a table update and a new letter drawn).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>
#include <QTimer>

#include "Ikkunapenkki.h"
#include "base/Hiljainen.h"
#include "store/Sovellus.h"
#include "base/Todelliset.h"
#include "games/Kirjainlaatikkopeli.h"
#include "games/Reaktiopeli.h"
#include "games/Rivitekstipeli.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli2.h"

namespace {

struct Pysähtynyt : Kello {
  double t = 1000;
  double vuorokaudenSekunnit() override { return 36000; }
  double monotoninen() override { return t += 0.001; }
};

struct Ympäristö {
  Hiljainen v;
  Pysähtynyt kello;
  TodellinenSatunnainen s;
  Sovellus app{QDir::temp(), v, kello, s};
};

// The row's width as the window measures it, with a per-letter cost like a
// font's: the sum of advances.
double leveys(const QString& t) {
  double w = 0;
  for (QChar c : t) w += c == u'W' || c == u'M' ? 14 : 10;
  return w;
}

void BM_Rivitekstipeli_Tikki(benchmark::State& s) {
  Ympäristö y;
  Rivitekstipeli peli(y.app);
  peli.Aloita();
  for (auto _ : s) {
    if (peli.KirjainRivi.size() > 50) peli.KirjainRivi.truncate(45);  // never full
    benchmark::DoNotOptimize(peli.Tikki(leveys, 569));
  }
}
BENCHMARK(BM_Rivitekstipeli_Tikki);

void BM_Rivitekstipeli_Osuma(benchmark::State& s) {
  Ympäristö y;
  Rivitekstipeli peli(y.app);
  peli.Aloita();
  for (auto _ : s) {
    if (peli.KirjainRivi.size() < 2) peli.KirjainRivi = QStringLiteral("KALASAUNAPELITAULUKKOKIRJAIMETRIVILLÄÄNIÖ");
    benchmark::DoNotOptimize(peli.Näppäin(peli.KirjainRivi[0]));
  }
}
BENCHMARK(BM_Rivitekstipeli_Osuma);

void BM_Kirjainlaatikko_Tikki(benchmark::State& s) {
  Ympäristö y;
  Kirjainlaatikkopeli peli(y.app);
  peli.AloitaPeli();
  for (auto _ : s) {
    y.kello.t = 1000;
    benchmark::DoNotOptimize(peli.Tikki());
    benchmark::DoNotOptimize(peli.AikaTeksti());
  }
}
BENCHMARK(BM_Kirjainlaatikko_Tikki);

void BM_Kirjainlaatikko_VaaraNappain(benchmark::State& s) {
  Ympäristö y;
  Kirjainlaatikkopeli peli(y.app);
  peli.AloitaPeli();
  for (auto _ : s) {
    // Keep plenty of greens, so that every wrong key takes four back.
    if (peli.ValitsemattomatRuudut.size() > 120)
      for (int i = 0; i < 8; ++i) peli.ValitseYksi();
    benchmark::DoNotOptimize(peli.KeyPress(u'\r'));
  }
}
BENCHMARK(BM_Kirjainlaatikko_VaaraNappain);

void BM_Reaktiopeli_OikeaNappain(benchmark::State& s) {
  Ympäristö y;
  Reaktiopeli peli(y.app);
  peli.AloitaLaskenta();
  peli.AloitaKirjaimet();
  for (auto _ : s) {
    if (!peli.PeliKäynnissä) peli.AloitaKirjaimet();
    benchmark::DoNotOptimize(peli.Näppäin(peli.NäytettyKirjain[0]));
  }
}
BENCHMARK(BM_Reaktiopeli_OikeaNappain);

// The windows: the tick or key as the timer or the keyboard delivers it, then
// the window painted at once.
// Shown and exposed, with its first paint done.
void näkyviin(QWidget& w) {
  w.show();
  for (int i = 0; i < 100 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::processEvents();
}

struct Ikkunat : Ympäristö {
  Käyttöliittymä ui{app};
};

void BM_Testipeli2_TikkiJaPiirto(benchmark::State& s) {
  Ikkunat y;
  Testipeli2 w(y.ui);
  näkyviin(w);
  w.Komento_Click();
  w.Timer1->stop();
  for (auto _ : s) {
    // Never full: the game's end would open the top-ten table.
    if (w.peli().KirjainRivi.size() > 30) w.peli().KirjainRivi.truncate(25);
    w.Timer1_Timer();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Testipeli2_TikkiJaPiirto);

void BM_Peli3Kirjainlaatikko_NappainJaPiirto(benchmark::State& s) {
  Ikkunat y;
  Peli3Kirjainlaatikko w(y.ui);
  näkyviin(w);
  w.Komento_Click();
  w.Timer1->stop();
  QKeyEvent väärä(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  for (auto _ : s) {
    if (w.peli().ValitsemattomatRuudut.size() > 120)
      for (int i = 0; i < 8; ++i) w.peli().ValitseYksi();
    QApplication::sendEvent(&w, &väärä);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Peli3Kirjainlaatikko_NappainJaPiirto);

void BM_Reaktionopeus_NappainJaPiirto(benchmark::State& s) {
  Ikkunat y;
  Reaktionopeus w(y.ui);
  näkyviin(w);
  w.peli().AloitaLaskenta();
  w.peli().AloitaKirjaimet();
  w.Kirjain->show();
  for (auto _ : s) {
    // Never the 100th letter: the game's end would open the top-ten table.
    if (w.peli().Vastatut > 90) w.peli().AloitaKirjaimet();
    const QString k = w.peli().NäytettyKirjain;
    QKeyEvent oikea(QEvent::KeyPress, k[0].unicode(), Qt::NoModifier, k);
    QApplication::sendEvent(&w, &oikea);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Reaktionopeus_NappainJaPiirto);

}  // namespace

int main(int argc, char** argv) { return AjaIkkunapenkit(argc, argv); }
