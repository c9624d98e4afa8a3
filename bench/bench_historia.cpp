// The history of a learner who practised every day for a year: five
// exercises a day (two key lessons, a text drill, a speed test and a game),
// some 1 800 entries, none yet old enough to be summed. Measured: the read
// of Historia.csv into the program with the learner's entries (LueHistoria,
// then merkinnät), for the learner alone and in a class folder of thirty
// such learners; one exercise's save over the class's file; the export of
// the learner's lines for the command line.
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include "Penkkikansio.h"
#include "store/Edistyminen.h"
#include "store/HistoriaTiedosto.h"
#include "store/Tallennus.h"
#include "store/Yhteiskaytto.h"

namespace {

const QDateTime kNyt(QDate(2025, 12, 31), QTime(20, 0));

QString oppilas(int i) { return i == 0 ? QStringLiteral("Väinö") : QStringLiteral("Oppilas %1").arg(i); }

Historiamerkinnät vuosi() {
  Historiamerkinnät m;
  for (int päivä = 364; päivä >= 0; --päivä) {
    const QDateTime alku = kNyt.addDays(-päivä).addSecs(-3 * 3600);
    auto lisää = [&](int min, Harjoituslaji laji, const QString& harjoitus, qint64 merkit, std::optional<qint64> pisteet) {
      Historiamerkintä e;
      e.aika = alku.addSecs(60 * min);
      e.laji = laji;
      e.harjoitus = harjoitus;
      e.merkit = merkit;
      e.virheet = merkit / 40 + päivä % 3;
      e.kestoMs = merkit * 280 + päivä;
      e.pisteet = pisteet;
      e.kesken = päivä % 17 == 0;
      m.append(e);
    };
    lisää(0, Harjoituslaji::Näppäinharjoitus, QString::number(1 + päivä % 19), 420, {});
    lisää(8, Harjoituslaji::Näppäinharjoitus, QString::number(1 + (päivä + 1) % 19), 380, {});
    lisää(20, Harjoituslaji::Tekstiharjoitus, QStringLiteral("Kettu ja korppi.Har"), 900 + päivä, {});
    lisää(35, Harjoituslaji::Nopeustesti, QStringLiteral("Testi%1.Nop").arg(päivä % 4), 1500 + päivä, {});
    lisää(50, Harjoituslaji::Peli, QStringLiteral("Reaktionopeus"), 100, 500 + päivä % 90);
  }
  return m;
}

struct Kansio : Penkkikansio {
  explicit Kansio(int oppilaita) {
    QStringList nimet;
    Historiat h;
    const Historiamerkinnät m = vuosi();
    for (int u = 0; u < oppilaita; ++u) {
      nimet << oppilas(u);
      h[oppilas(u)] = m;
    }
    KirjoitaKäyttäjätiedot(app.polku(QStringLiteral("Kayttaja.Dat")), app.edistyminen, nimet);
    KirjoitaTavut(app.polku(QString::fromLatin1(HistoriaTiedosto)), Historia::tavut(h));
    LueKäyttäjät(app);
  }
  double tavuja() const { return double(QFileInfo(app.polku(QString::fromLatin1(HistoriaTiedosto))).size()); }
};

void lataa(benchmark::State& state) {
  Kansio k(int(state.range(0)));
  for (auto _ : state) {
    if (!LueHistoria(k.app).isEmpty()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(k.app.historia.merkinnät(oppilas(0)));
  }
  state.counters["tavua"] = k.tavuja();
  state.counters["merkintöjä"] = double(k.app.historia.merkinnät(oppilas(0)).size());
}
BENCHMARK(lataa)->Name("BM_LataaHistoriaVuosi")->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_TallennaHarjoitusLuokalle(benchmark::State& state) {
  Kansio k(30);
  LueHistoria(k.app);
  Historiamerkintä e = vuosi().last();
  for (auto _ : state) {
    e.aika = e.aika.addSecs(60);
    k.app.historia.lisää(oppilas(0), e);
    if (!TallennaHistoria(k.app, false, kNyt).virhe.isEmpty()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_TallennaHarjoitusLuokalle)->Unit(benchmark::kMillisecond);

void BM_VieHistoria(benchmark::State& state) {
  Kansio k(1);
  for (auto _ : state) {
    const Historiavienti v = VieHistoria(k.tmp.path(), oppilas(0));
    if (v.tila != 0) state.SkipWithError("export failed");
    benchmark::DoNotOptimize(v.tuloste);
  }
}
BENCHMARK(BM_VieHistoria)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
