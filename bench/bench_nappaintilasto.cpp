// The per-key figures of a learner who practised every day for a year: the
// file as a year of saves leaves it (the last 30 days as sessions of their
// own, the rest folded into one summary row a character), sixty characters
// practised each day with a few confusions each. Measured: the start-up's
// read of the file and the learner's all-time figures, for that learner
// alone and in a class folder of thirty such learners; the save of one
// session's figures over the class's file; the score of the weakest keys.
#include <benchmark/benchmark.h>

#include "Penkkikansio.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Tallennus.h"
#include "store/Yhteiskaytto.h"

namespace {

const QDateTime kNyt(QDate(2025, 12, 31), QTime(20, 0));
const QString kMerkit = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäö ,.-;:!?\"'()0123456789ABCDEFGHIJKLM");

QString oppilas(int i) { return i == 0 ? QStringLiteral("Väinö") : QStringLiteral("Oppilas %1").arg(i); }

Oppilaat vuosi(int oppilaita) {
  Oppilaat o;
  for (int u = 0; u < oppilaita; ++u) {
    for (int päivä = 364; päivä >= 0; --päivä) {
      Merkkitaulu& t = o[oppilas(u)][kNyt.addDays(-päivä).addSecs(-7200).toString("yyyy-MM-dd HH:mm:ss")];
      for (int i = 0; i < 60; ++i) {
        Merkkiluvut& m = t[kMerkit[i].unicode()];
        m.yritykset = 40 + i;
        m.virheet = i % 7;
        m.ajastetut = 35 + i;
        m.aikaMs = (35 + i) * (180 + 3 * i);
        m.ylimääräiset = i % 3 == 0;
        for (int k = 0; k < i % 7; ++k) m.lisääSekaannus(kMerkit[(i + k + 1) % 60].unicode());
      }
    }
  }
  Näppäintilasto::tiivistä(o, kNyt);
  return o;
}

struct Kansio : Penkkikansio {
  explicit Kansio(int oppilaita) {
    QStringList nimet;
    for (int u = 0; u < oppilaita; ++u) nimet << oppilas(u);
    KirjoitaKäyttäjätiedot(app.polku(QStringLiteral("Kayttaja.Dat")), app.edistyminen, nimet);
    KirjoitaTavut(app.polku(QString::fromLatin1(NappaintilastoTiedosto)), Näppäintilasto::tavut(vuosi(oppilaita)));
    LueKäyttäjät(app);
  }
};

void lataa(benchmark::State& state) {
  Kansio k(int(state.range(0)));
  for (auto _ : state) {
    if (!LueNäppäintilasto(k.app).isEmpty()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(k.app.näppäintilasto.luvut(oppilas(0), Näppäintilasto::Jakso::Kaikki, kNyt));
  }
  state.counters["tavua"] = double(QFileInfo(k.app.polku(QString::fromLatin1(NappaintilastoTiedosto))).size());
}
BENCHMARK(lataa)->Name("BM_LataaVuosi")->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_TallennaIstuntoLuokalle(benchmark::State& state) {
  Kansio k(30);
  LueNäppäintilasto(k.app);
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) {
      Näppäinlyönti l;
      l.odotettu = kMerkit[i].unicode();
      l.kirjoitettu = l.odotettu;
      l.oikein = true;
      l.väliMs = 200;
      k.app.näppäintilasto.kirjaa(oppilas(0), l);
    }
    if (!TallennaNäppäintilasto(k.app, false, kNyt).virhe.isEmpty()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_TallennaIstuntoLuokalle)->Unit(benchmark::kMillisecond);

void BM_Heikoimmat(benchmark::State& state) {
  const Oppilaat o = vuosi(1);
  Merkkitaulu t;
  for (const auto& [istunto, taulu] : o.begin()->second)
    for (const auto& [merkki, m] : taulu) t[merkki].lisää(m);
  for (auto _ : state) benchmark::DoNotOptimize(Heikoimmat(t, 8));
}
BENCHMARK(BM_Heikoimmat)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
