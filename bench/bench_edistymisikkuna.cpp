// The window "Edistyminen" opened for a learner with a year of daily
// history, about 2 000 entries (a speed test, a text drill, two key lessons,
// a reaction game and another game every day, and part-way drills) saved in
// its file: the file read, the charts built, the window shown and painted
// once, then closed; and the same
// with each of the other four charts then shown and painted. The chart
// library is linked in, as it is once the program has loaded it for the
// first chart. Goal: under 150 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include "Ikkunapenkki.h"
#include "Penkkikansio.h"
#include "base/Hiljainen.h"
#include "report/ui/Edistymisikkuna.h"
#include "store/HistoriaTiedosto.h"
#include "store/ui/Kayttoliittyma.h"

namespace {

Historiamerkintä merkintä(const QDateTime& aika, Harjoituslaji laji, const QString& harjoitus, qint64 merkit,
                          qint64 kestoMs) {
  Historiamerkintä m;
  m.aika = aika;
  m.laji = laji;
  m.harjoitus = harjoitus;
  m.merkit = merkit;
  m.virheet = merkit / 60;
  m.kestoMs = kestoMs;
  return m;
}

void vuosi(Historia& h, const QString& oppilas, const QDateTime& nyt) {
  using L = Harjoituslaji;
  for (int päivä = 364; päivä >= 0; --päivä) {
    const QDateTime t = nyt.addDays(-päivä).addSecs(-7200);
    const int k = päivä % 37;
    h.lisää(oppilas, merkintä(t, L::Nopeustesti, QStringLiteral("Nopeus%1.txt").arg(k % 5), 1500 + 10 * k, 600000));
    h.lisää(oppilas, merkintä(t.addSecs(600), L::Tekstiharjoitus, QStringLiteral("Teksti%1.txt").arg(k % 9),
                              800 + 7 * k, 300000));
    h.lisää(oppilas, merkintä(t.addSecs(900), L::Näppäinharjoitus, QString::number(1 + k % 20), 300, 120000));
    h.lisää(oppilas, merkintä(t.addSecs(1000), L::Näppäinharjoitus, QString::number(2 + k % 20), 300, 120000));
    Historiamerkintä reaktio = merkintä(t.addSecs(1200), L::Peli, QStringLiteral("Reaktionopeus"), 100, 50000);
    reaktio.pisteet = 400 + k;
    h.lisää(oppilas, reaktio);
    if (päivä % 2 == 0) {
      Historiamerkintä kesken = merkintä(t.addSecs(1300), L::Näppäinharjoitus, QStringLiteral("5"), 100, 40000);
      kesken.kesken = true;
      h.lisää(oppilas, kesken);
    }
  }
}

void BM_AvaaEdistyminen(benchmark::State& state) {
  QTemporaryDir tmp;
  Hiljainen v;
  Pysähtynyt kello;
  Nolla satunnainen;
  Sovellus app{QDir(tmp.path()), v, kello, satunnainen};
  app.Käyttäjät << QStringLiteral("Väinö");
  app.KäyttäjäNro = 0;
  vuosi(app.historia, app.Käyttäjät.first(), QDateTime::currentDateTime());
  state.counters["merkintöjä"] = double(app.historia.merkinnät(app.Käyttäjät.first()).size());
  // In the file, which the window reads each time it opens.
  if (!TallennaHistoria(app, false).virhe.isEmpty()) state.SkipWithError("the history could not be saved");
  Käyttöliittymä ui(app);
  const bool kaikki = state.range(0) != 0;
  for (auto _ : state) {
    Edistymisikkuna w(ui);
    w.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.grab());
    // Then each of the other charts looked at once.
    for (int i = 1; kaikki && i < w.Välilehdet->count(); ++i) {
      w.Välilehdet->setCurrentIndex(i);
      benchmark::DoNotOptimize(w.grab());
    }
  }
}
BENCHMARK(BM_AvaaEdistyminen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return AjaIkkunapenkit(argc, argv); }
