// One tick of the letter-shooting, number steering and raindrops games at
// their worst, rules plus drawing plus showing the frame: the real game
// windows on the offscreen platform, their timers stopped and their tick
// handlers called directly.
//   tank:      50 bombs moving and redrawn, 50 shots exploding, the frame shown
//   numbers:   20 numbers on the track
//   raindrops: 100 drops steered by a held key, 7 fireballs, the grass
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "Ikkunapenkki.h"
#include "base/Hiljainen.h"
#include "store/Sovellus.h"
#include "base/Todelliset.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/NumeroidenOhjausPeli.h"
#include "games/ui/Peli_PutoavatLaatikot.h"
#include "games/ui/Testipeli.h"

namespace {

struct Ympäristö {
  Hiljainen v;
  TodellinenKello kello;
  TodellinenSatunnainen satunnainen;
  Sovellus app{QDir::temp(), v, kello, satunnainen};
  Käyttöliittymä ui{app};
};

void BM_Kirjainammunta_50Pommia(benchmark::State& s) {
  Ympäristö y;
  Testipeli w(y.ui);
  w.show();
  w.Komento->click();
  for (QTimer* t : {w.Timer1, w.Timer2, w.Timer3, w.Timer4}) t->stop();
  Kirjainammunta& g = w.peli();
  g.KohdeX = g.KohdeY = 20000;  // the bombs never reach the tank
  const QString kirjaimet = y.app.merkit.KaikkiKirjaimet;
  g.PommiKirjaimet = QString(3, Kirjainammunta::Paikanpitäjä);
  for (int i = 0; i < 50; ++i) {
    const int k = 4 + i;
    g.PommiKirjaimet += kirjaimet[i % kirjaimet.size()];
    g.PommiX[k] = 20 + (i % 10) * 46;
    g.PommiY[k] = 50 + (i / 10) * 80;
    g.PommiDY[k] = 0;
  }
  g.PommiLkm = 53;
  for (int k = 1; k <= Kirjainammunta::RäjähdysPaikat; ++k)
    g.Räjähdykset[k] = {1, 0, (k * 37) % 450, (k * 53) % 420, {}};
  int n = 0;
  for (auto _ : s) {
    // Bombs go to and fro; every shot is in its explosion's largest phases.
    for (int k = 4; k <= 53; ++k) g.PommiDX[k] = (n & 1) ? 1 : -1;
    g.AikaLeveys = 200;
    const double nyt = y.kello.monotoninen();
    for (int k = 1; k <= Kirjainammunta::RäjähdysPaikat; ++k) {
      g.Räjähdykset[k].vaihe = 9;
      g.Räjähdykset[k].alku = nyt - 1.05;
    }
    w.Timer2_Timer();  // time bar and movement
    w.Timer1_Timer();  // the bombs redrawn, the frame made
    w.Timer4_Timer();  // the shots, the frame made again
    QApplication::processEvents();  // shown
    ++n;
  }
}
BENCHMARK(BM_Kirjainammunta_50Pommia)->Unit(benchmark::kMicrosecond);

void BM_NumeroidenOhjaus_20Numeroa(benchmark::State& s) {
  Ympäristö y;
  NumeroidenOhjausPeli w(y.ui);
  w.show();
  w.Komento->click();
  w.Timer1->stop();
  w.Timer2->stop();
  NumeroidenOhjaus& g = w.peli();
  g.Lisätyt = 0;
  for (auto _ : s) {
    // Twenty numbers on the track; one that arrives enters again at the top.
    for (int j = 1; j <= NumeroidenOhjaus::NumeroPaikat; ++j)
      if (g.Numerot[j].arvo == 0) g.Numerot[j] = {qint16(1 + j % 8), 1, 13, 1};
    g.Lisätyt = 0;
    w.Timer1_Timer();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_NumeroidenOhjaus_20Numeroa)->Unit(benchmark::kMicrosecond);

void BM_Sadepisarat_100Pisaraa_7Tulipalloa(benchmark::State& s) {
  Ympäristö y;
  Peli_PutoavatLaatikot w(y.ui);
  w.UusiPeli();
  w.Timer1->stop();
  w.show();
  Sadepisarat& g = w.peli();
  while (g.KierrosNro < 10) g.UusiKierros();  // 7 fireballs
  g.PisaroitaKierroksessa = 1000;
  g.Pisarat.resize(101);
  for (int i = 1; i <= 100; ++i) {
    // Above the fireballs' band, so that none burns; a fall too slow to move
    // keeps them in play while every one is erased and drawn each tick.
    const QString k = QString(y.app.merkit.YleisetKirjaimet[i % 19]) + y.app.merkit.YleisetKirjaimet[(i + 7) % 19];
    g.Pisarat[i] = {10 + (i / 20) * 30, 20 + (i % 20) * 34, 0.4f, 0, k};
    w.KirjoitaPisara(i, k);
  }
  g.LähteneetPisarat = 100;
  g.PainettuKirjain = QString(y.app.merkit.YleisetKirjaimet[1]);  // held: steers its drops
  for (auto _ : s) {
    g.Tuhoutuneet = 0;
    w.Timer1_Timer();
    QApplication::processEvents();
  }
  s.counters["pelissä"] = [&g] {
    int n = 0;
    for (int i = 1; i <= 100; ++i) n += g.pelissä(i);
    return n;
  }();
}
BENCHMARK(BM_Sadepisarat_100Pisaraa_7Tulipalloa)->Unit(benchmark::kMicrosecond);

// The same tick with the rules alone: drawing calls go nowhere.
struct Tyhjä : Sadepinta {
  void SpritePiirrä(Sadekuva, Sadekuva, int, int) override {}
  void SpritePiirräIlmanMaskia(Sadekuva, int, int) override {}
  void SpritenAllaolevaTietoTalteen(Sadekuva, int, int) override {}
  void PiirräAlaosaan(Sadekuva, Sadekuva, int, int) override {}
  void Tyhjennä() override {}
  void KirjoitaPisara(int, const QString&) override {}
  void Päivitä() override {}
  void NäytäTilanne(const QString&, const QString&) override {}
};

void BM_Sadepisarat_100Pisaraa_VainSäännöt(benchmark::State& s) {
  Ympäristö y;
  Tyhjä pinta;
  qint32 nurmikko = 0;
  Sadepisarat g(y.satunnainen, y.v, y.app.merkit, pinta, nurmikko);
  g.UusiPeli();
  while (g.KierrosNro < 10) g.UusiKierros();
  g.PisaroitaKierroksessa = 1000;
  g.Pisarat.resize(101);
  for (int i = 1; i <= 100; ++i)
    g.Pisarat[i] = {10 + (i / 20) * 30, 20 + (i % 20) * 34, 0.4f, 0, QStringLiteral("EA")};
  g.LähteneetPisarat = 100;
  g.PainettuKirjain = QStringLiteral("E");
  for (auto _ : s) {
    g.Tuhoutuneet = 0;
    g.Tick();
  }
}
BENCHMARK(BM_Sadepisarat_100Pisaraa_VainSäännöt)->Unit(benchmark::kMicrosecond);

// Opening a game: its pictures scaled to the screen, masks and erasers made.
template <typename Ikkuna>
void BM_Avaus(benchmark::State& s) {
  Ympäristö y;
  for (auto _ : s) {
    Ikkuna w(y.ui);
    benchmark::DoNotOptimize(&w);
  }
}
BENCHMARK(BM_Avaus<Testipeli>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Avaus<NumeroidenOhjausPeli>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Avaus<Peli_PutoavatLaatikot>)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return AjaIkkunapenkit(argc, argv); }
