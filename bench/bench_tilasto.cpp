// The typing statistics of a learner who has done everything: all 19 key
// lessons, 50 text exercises and 50 speed tests (the most the report lists),
// each text's title read from its file. Measured three ways: the report
// written onto a surface that only keeps the drawings, the same written onto
// the report window's page and the window painted, and the report printed
// into a PDF in memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "Ikkunapenkki.h"
#include "Penkkikansio.h"
#include "base/Hiljainen.h"
#include "base/Cp1252.h"
#include "store/Sovellus.h"
#include "store/ui/Kayttoliittyma.h"
#include "report/Piirtopinta.h"
#include "report/Raportti.h"
#include "report/Tilasto.h"
#include "report/ui/Kirjoitinpinta.h"
#include "report/ui/Raporttisivu.h"
#include "report/ui/Tulostusruutu.h"

namespace {

struct Kaikki : Piirtopinta {
  QList<Piirto> piirrot;
  QSizeF mittaa(const QString& t, bool) override { return QSizeF(t.size() * 110, 184); }
  void piirrä(const Piirto& p) override { piirrot << p; }
};

// A working folder with 50 texts of each kind, some with long titles, and a
// learner with a result in every lesson, text and speed test.
struct Oppilas {
  QTemporaryDir tmp;
  Hiljainen v;
  Pysähtynyt kello;
  Nolla s;
  Sovellus app{QDir(tmp.path()), v, kello, s};

  Oppilas() {
    app.Käyttäjät = {"Liisa"};
    app.KäyttäjäNro = 0;
    Edistyminen& e = app.edistyminen;
    for (int n = 1; n <= 19; ++n) *e.harjoitus(0, n) = {0, 0, 1000 + n, n, -1};
    for (int n = 1; n <= 50; ++n) {
      const QString otsikko = n % 5 == 0 ? QStringLiteral("Pitkä otsikko, joka ei mahdu sarakkeeseen %1").arg(n)
                                          : QStringLiteral("Teksti %1").arg(n);
      for (const char* pääte : {".Har", ".Nop"}) {
        QFile f(QDir(tmp.path()).filePath(QStringLiteral("t%1").arg(n) + pääte));
        f.open(QIODevice::WriteOnly);
        f.write(cp1252::encode(otsikko) + "\r\nRivi yksi.\r\nRivi kaksi.\r\n");
      }
      e.TekstiNimet[n] = QStringLiteral("t%1.Har").arg(n);
      e.NopeustestiNimet[n] = QStringLiteral("t%1.Nop").arg(n);
      *e.teksti(0, n) = {3, 0, 2000 + n, n % 7, n % 2 ? -1 : 0};
      *e.nopeustesti(0, n) = {3000 + n, n % 3};
    }
    e.TekstiNimiLkm = e.NopeustestiNimiLkm = 50;
  }
};

const QDateTime kNyt(QDate(2007, 3, 5), QTime(12, 0));

void BM_Tilasto_Piirrot(benchmark::State& tila) {
  Oppilas o;
  for (auto _ : tila) {
    Kaikki pinta;
    Raportti r(pinta);
    Tilasto(o.app, r, kNyt);
    benchmark::DoNotOptimize(pinta.piirrot.size());
  }
}
BENCHMARK(BM_Tilasto_Piirrot)->Unit(benchmark::kMillisecond);

// What the learner waits for: the window made, the report written onto its
// page, the window shown and painted once.
void BM_Tilasto_Ikkunassa(benchmark::State& tila) {
  Oppilas o;
  Käyttöliittymä ui(o.app);
  for (auto _ : tila) {
    Tulostusruutu w(ui);
    w.show();
    w.Tilasto();
    benchmark::DoNotOptimize(w.grab());
  }
}
BENCHMARK(BM_Tilasto_Ikkunassa)->Unit(benchmark::kMillisecond);

void BM_Tilasto_Pdf(benchmark::State& tila) {
  Oppilas o;
  Raporttisivu sivu;
  for (auto _ : tila) {
    QBuffer puskuri;
    puskuri.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puskuri);
    Kirjoitinpinta pinta(pdf, sivu.font());
    Raportti r(sivu);
    r.asetaKirjoitin(&pinta);
    r.Kirjoittimelle = 1;
    Tilasto(o.app, r, kNyt);
    benchmark::DoNotOptimize(puskuri.data().size());
  }
}
BENCHMARK(BM_Tilasto_Pdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return AjaIkkunapenkit(argc, argv); }
