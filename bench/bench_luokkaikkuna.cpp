// The window "Luokan yhteenveto" opened on a class folder of forty learners,
// each with a year of practice: four exercises a day in the history and
// sixty characters a day in the per-key figures (old sessions folded as the
// saves leave them). Measured: the files read, the rows made, the table
// filled, the window shown and painted once, then closed. Goal: under
// 300 ms. A second case makes the rows alone, from what is already read.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "Ikkunapenkki.h"
#include "Penkkikansio.h"
#include "base/Hiljainen.h"
#include "report/Luokkayhteenveto.h"
#include "report/ui/Luokkaikkuna.h"
#include "store/HistoriaTiedosto.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Tallennus.h"
#include "store/ui/Kayttoliittyma.h"

namespace {

constexpr int kOppilaita = 40;
const QString kMerkit = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäö ,.-;:!?\"'()0123456789ABCDEFGHIJKLM");

QString oppilas(int i) { return QStringLiteral("Oppilas %1").arg(i); }

struct Luokka {
  QTemporaryDir tmp;
  Hiljainen v;
  Pysähtynyt kello;
  Nolla satunnainen;
  Sovellus app{QDir(tmp.path()), v, kello, satunnainen};
  Käyttöliittymä ui{app};

  Luokka() {
    const QDateTime nyt = QDateTime::currentDateTime();
    QByteArray käyttäjät;
    Oppilaat luvut;
    for (int u = 0; u < kOppilaita; ++u) {
      käyttäjät += "Nimi=" + oppilas(u).toLatin1() + "\r\n";
      for (int n = 1; n <= 19; ++n) käyttäjät += "Harjoitus " + QByteArray::number(n) + "= 9, 0, 900, 9,-1\r\n";
      for (int päivä = 364; päivä >= 0; --päivä) {
        const QDateTime aika = nyt.addDays(-päivä).addSecs(-7200);
        static const Harjoituslaji lajit[] = {Harjoituslaji::Näppäinharjoitus, Harjoituslaji::Tekstiharjoitus,
                                              Harjoituslaji::Nopeustesti, Harjoituslaji::Peli};
        for (int k = 0; k < 4; ++k) {
          Historiamerkintä m;
          m.aika = aika.addSecs(600 * k);
          m.laji = lajit[k];
          m.harjoitus = k == 0 ? QString::number(1 + päivä % 19) : QStringLiteral("Teksti%1.Har").arg(päivä % 30);
          m.merkit = 1000 + päivä;
          m.virheet = päivä % 40;
          m.kestoMs = 300000;
          app.historia.lisää(oppilas(u), m);
        }
        Merkkitaulu& t = luvut[oppilas(u)][aika.toString("yyyy-MM-dd HH:mm:ss")];
        for (int i = 0; i < 60; ++i) {
          Merkkiluvut& m = t[kMerkit[i].unicode()];
          m.yritykset = 40 + i;
          m.virheet = (i + u) % 7;
          m.ajastetut = 35 + i;
          m.aikaMs = (35 + i) * (180 + 3 * i);
        }
      }
    }
    Näppäintilasto::tiivistä(luvut, nyt);
    KirjoitaTavut(app.polku(QString::fromLatin1(KayttajaTiedosto)), käyttäjät);
    KirjoitaTavut(app.polku(QString::fromLatin1(NappaintilastoTiedosto)), Näppäintilasto::tavut(luvut));
    // The history as the folder holds it: saved into its file, which the
    // window then reads.
    TallennaHistoria(app, false, nyt);
  }
};

void BM_AvaaLuokanYhteenveto(benchmark::State& state) {
  Luokka l;
  for (auto _ : state) {
    Luokkaikkuna w(l.ui);
    w.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.grab());
  }
}
BENCHMARK(BM_AvaaLuokanYhteenveto)->Unit(benchmark::kMillisecond);

void BM_LuokanRivit(benchmark::State& state) {
  Luokka l;
  PäivitäLuokka(l.app);
  for (auto _ : state) benchmark::DoNotOptimize(Luokkayhteenveto(l.app));
}
BENCHMARK(BM_LuokanRivit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return AjaIkkunapenkit(argc, argv); }
