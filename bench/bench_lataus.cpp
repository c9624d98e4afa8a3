// Loading a hostile 50 MB file of every kind the program reads: the time must
// follow the size, and the memory stay bounded by the buffer's 200 lines and
// the registries' 100 names. Each file is written once, then read.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/Asetukset.h"
#include "store/Edistyminen.h"
#include "store/Sovellus.h"
#include "lessons/Harjoitusaineisto.h"
#include "lessons/Kirjainvalinta.h"
#include "lessons/Nappainharjoitus.h"
#include "texts/Rivitys.h"
#include "texts/Tekstikirjasto.h"

namespace {

constexpr qsizetype kKoko = 50 << 20;

QTemporaryDir& kansio() {
  static QTemporaryDir k;
  return k;
}

// The named file filled to 50 MB with pala repeated; written on first use.
QString tiedosto(const char* nimi, const QByteArray& pala) {
  const QString polku = QDir(kansio().path()).filePath(QString::fromLatin1(nimi));
  if (!QFile::exists(polku)) {
    QFile f(polku);
    f.open(QIODevice::WriteOnly);
    QByteArray lohko;
    while (lohko.size() < (1 << 20)) lohko += pala;
    for (qsizetype n = 0; n < kKoko; n += lohko.size()) f.write(lohko);
  }
  return polku;
}

void tavuina(benchmark::State& s) { s.SetBytesProcessed(int64_t(s.iterations()) * kKoko); }

// The user file: progress lines of many names (the registries fill at 100),
// and lines of users past the eleventh, which are kept as read.
void BM_Kayttaja_Tekstirivit(benchmark::State& s) {
  QByteArray pala = "Nimi=K\r\n";
  for (int i = 0; i < 300; ++i) pala += "Tekstiharjoitus 'teksti" + QByteArray::number(i) + ".Har' = 3, 0, 90, 2, 0\r\n";
  const QString polku = tiedosto("Kayttaja1.Dat", pala);
  for (auto _ : s) {
    Edistyminen e;
    QStringList nimet;
    LueKäyttäjätiedot(polku, e, nimet);
    benchmark::DoNotOptimize(nimet.size());
  }
  tavuina(s);
}
void BM_Kayttaja_PelkatNimet(benchmark::State& s) {
  const QString polku = tiedosto("Kayttaja2.Dat", "Nimi=Oppilas\r\n");
  for (auto _ : s) {
    Edistyminen e;
    QStringList nimet;
    LueKäyttäjätiedot(polku, e, nimet);
    benchmark::DoNotOptimize(nimet.size());
  }
  tavuina(s);
}

void BM_Paramet(benchmark::State& s) {
  const QString polku = tiedosto("Paramet.Dat", "Merkkikoko= 10\r\nRivim\xe4\xe4r\xe4Ruudussa= 5\r\nx=y\r\n");
  for (auto _ : s) benchmark::DoNotOptimize(LueParametrit(polku));
  tavuina(s);
}

// A lesson: many short lines, or one line of 50 MB; then the drill's
// long-line messages and its first page.
void lataaHarjoitus(benchmark::State& s, const QString& polku) {
  for (auto _ : s) {
    Harjoituspuskuri p;
    benchmark::DoNotOptimize(LataaHarjoitus(polku, p));
    Näppäinharjoitus h(p, {});
    benchmark::DoNotOptimize(h.pituusilmoitukset());
    h.aloita();
    benchmark::DoNotOptimize(h.sivunTeksti());
  }
  tavuina(s);
}
void BM_Harjoitus_Rivit(benchmark::State& s) { lataaHarjoitus(s, tiedosto("Harj1.txt", "fff jjj fjf\r\n   \r\n")); }
void BM_Harjoitus_YksiRivi(benchmark::State& s) { lataaHarjoitus(s, tiedosto("Harj3.txt", "a&s d")); }

// The drill from chosen letters reads the lesson files word by word.
void BM_Kirjainvalinta_YksiRivi(benchmark::State& s) {
  QTemporaryDir k;
  QFile::link(tiedosto("Harj4.txt", "sala kala "), QDir(k.path()).filePath("Harj2.txt"));
  for (auto _ : s) {
    Harjoituspuskuri p;
    TeeAineisto(QDir(k.path()), Harjoiteltavat(AlkuperäinenValinta() + QStringLiteral("UR")), p);
    benchmark::DoNotOptimize(p.RiviLkm);
  }
  tavuina(s);
}

// A text: its title, loading and the rewrap to the page.
void lataaTeksti(benchmark::State& s, const char* nimi, const QByteArray& pala) {
  const QString polku = tiedosto(nimi, pala);
  for (auto _ : s) {
    benchmark::DoNotOptimize(TekstinOtsikko(QDir(kansio().path()), QString::fromLatin1(nimi)));
    Harjoituspuskuri p;
    benchmark::DoNotOptimize(LataaTeksti(polku, p));
    benchmark::DoNotOptimize(RivitäPuskuri(p));
  }
  tavuina(s);
}
void BM_Teksti_Rivit(benchmark::State& s) { lataaTeksti(s, "rivit.Har", "Kissa istuu puussa ja katselee.\r\n\r\n"); }
void BM_Teksti_YksiRivi(benchmark::State& s) { lataaTeksti(s, "rivi.Har", "kissa istuu puussa "); }
void BM_Teksti_YksiSana(benchmark::State& s) { lataaTeksti(s, "sana.Nop", "x"); }

}  // namespace

BENCHMARK(BM_Kayttaja_Tekstirivit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Kayttaja_PelkatNimet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Paramet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Harjoitus_Rivit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Harjoitus_YksiRivi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Kirjainvalinta_YksiRivi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Teksti_Rivit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Teksti_YksiRivi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Teksti_YksiSana)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
