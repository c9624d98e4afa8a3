// Saving with another program on the folder. A full user file: eleven users,
// each with all 19 key lessons, 50 text exercises and 50 speed tests. Measured:
// the merge alone (another program changed the last user's records and added
// a user), a save with nobody else there (lock, read, compare, write) against
// the plain write, the look at activation when nothing changed, and the merge
// of a damaged file of a thousand users of one name.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "Penkkikansio.h"
#include "base/Hiljainen.h"
#include "store/Yhdistaminen.h"
#include "store/Yhteiskaytto.h"

namespace {

Käyttäjätiedot täysi(int käyttäjiä, const QString& nimi = QString()) {
  Käyttäjätiedot t;
  for (int u = 0; u < käyttäjiä; ++u) {
    t.nimet << (nimi.isEmpty() ? QStringLiteral("Oppilas %1").arg(u) : nimi);
    if (u >= Edistyminen::Käyttäjiä) continue;
    for (int n = 1; n <= 19; ++n) *t.edistyminen.harjoitus(u, n) = {n, 3, 100 * n, u, 0};
    for (int k = 1; k <= 50; ++k) {
      *t.edistyminen.teksti(u, TekstiharjoitusIndeksi(t.edistyminen, QStringLiteral("teksti%1.Har").arg(k))) =
          {k, 2, 50 * k, u, -1};
      *t.edistyminen.nopeustesti(u, NopeustestiIndeksi(t.edistyminen, QStringLiteral("nopeus%1.Nop").arg(k))) =
          {1000 + k, u};
    }
  }
  return t;
}

void yhdistä(benchmark::State& state, int käyttäjiä, const QString& nimi) {
  const Käyttäjätiedot omat0 = täysi(käyttäjiä, nimi);
  const QByteArray pohjaTavut = KäyttäjäTavut(omat0.edistyminen, omat0.nimet);
  Käyttäjätiedot muualla = omat0;
  *muualla.edistyminen.harjoitus(10, 5) = {9, 9, 9, 9, -1};
  muualla.nimet << QStringLiteral("Uusi");
  const QByteArray levyTavut = KäyttäjäTavut(muualla.edistyminen, muualla.nimet);
  Käyttäjätiedot omat = omat0;
  *omat.edistyminen.harjoitus(0, 5) = {1, 1, 1, 1, 0};
  const Käyttäjätiedot pohja = LueRekistereillä(pohjaTavut, omat.edistyminen);
  const Käyttäjätiedot levy = LueRekistereillä(levyTavut, pohja.edistyminen);
  for (auto _ : state) benchmark::DoNotOptimize(YhdistäKäyttäjätiedot(pohja, omat, levy));
}

void BM_YhdistaTaysi(benchmark::State& state) { yhdistä(state, 11, QString()); }
BENCHMARK(BM_YhdistaTaysi)->Unit(benchmark::kMicrosecond);

void BM_YhdistaTuhatSamannimista(benchmark::State& state) { yhdistä(state, 1000, QStringLiteral("Sama")); }
BENCHMARK(BM_YhdistaTuhatSamannimista)->Unit(benchmark::kMillisecond);

struct Kansio {
  QTemporaryDir tmp;
  Hiljainen v;
  Pysähtynyt kello;
  Nolla satunnainen;
  Sovellus app{QDir(tmp.path()), v, kello, satunnainen};
  Kansio() {
    const Käyttäjätiedot t = täysi(11);
    KirjoitaKäyttäjätiedot(app.polku(QStringLiteral("Kayttaja.Dat")), t.edistyminen, t.nimet);
    LueAsetukset(app);
    LueKäyttäjät(app);
    app.KäyttäjäNro = 0;
  }
};

void BM_TallennaYksin(benchmark::State& state) {
  Kansio k;
  int i = 0;
  for (auto _ : state) {
    k.app.edistyminen.harjoitus(0, 1)->MerkkiLkm = ++i;
    benchmark::DoNotOptimize(TallennaKäyttäjät(k.app));
  }
}
BENCHMARK(BM_TallennaYksin)->Unit(benchmark::kMillisecond);

void BM_KirjoitaSuoraan(benchmark::State& state) {
  Kansio k;
  int i = 0;
  for (auto _ : state) {
    k.app.edistyminen.harjoitus(0, 1)->MerkkiLkm = ++i;
    benchmark::DoNotOptimize(
        KirjoitaKäyttäjätiedot(k.app.polku(QStringLiteral("Kayttaja.Dat")), k.app.edistyminen, k.app.Käyttäjät));
  }
}
BENCHMARK(BM_KirjoitaSuoraan)->Unit(benchmark::kMillisecond);

void BM_PaivitaEiMuutosta(benchmark::State& state) {
  Kansio k;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PäivitäKäyttäjät(k.app));
    benchmark::DoNotOptimize(PäivitäAsetukset(k.app));
  }
}
BENCHMARK(BM_PaivitaEiMuutosta)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
