// The window "Näppäintilasto" opened for a learner with a year of daily
// practice: the statistics file read, the heat map, the table and the
// confusions filled, the window shown and painted once, then closed. For the
// learner's own folder and for a class folder of thirty such learners,
// where the window reads the whole class's file. Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "Ikkunapenkki.h"
#include "Penkkikansio.h"
#include "base/Hiljainen.h"
#include "report/ui/Nappaintilastoikkuna.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Tallennus.h"
#include "store/Yhteiskaytto.h"
#include "store/ui/Kayttoliittyma.h"

namespace {

const QString kMerkit = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäö ,.-;:!?\"'()0123456789ABCDEFGHIJKLM");

QString oppilas(int i) { return i == 0 ? QStringLiteral("Väinö") : QStringLiteral("Oppilas %1").arg(i); }

// Every day of the year sixty characters with a few confusions each, as a
// year of saves leaves the file (old sessions folded).
Oppilaat vuosi(int oppilaita, const QDateTime& nyt) {
  Oppilaat o;
  for (int u = 0; u < oppilaita; ++u)
    for (int päivä = 364; päivä >= 0; --päivä) {
      Merkkitaulu& t = o[oppilas(u)][nyt.addDays(-päivä).addSecs(-7200).toString("yyyy-MM-dd HH:mm:ss")];
      for (int i = 0; i < 60; ++i) {
        Merkkiluvut& m = t[kMerkit[i].unicode()];
        m.yritykset = 40 + i;
        m.virheet = i % 7;
        m.ajastetut = 35 + i;
        m.aikaMs = (35 + i) * (180 + 3 * i);
        for (int k = 0; k < i % 7; ++k) m.lisääSekaannus(kMerkit[(i + k + 1) % 60].unicode());
      }
    }
  Näppäintilasto::tiivistä(o, nyt);
  return o;
}

void BM_AvaaNappaintilasto(benchmark::State& state) {
  QTemporaryDir tmp;
  Hiljainen v;
  Pysähtynyt kello;
  Nolla satunnainen;
  Sovellus app{QDir(tmp.path()), v, kello, satunnainen};
  const int oppilaita = int(state.range(0));
  for (int u = 0; u < oppilaita; ++u) app.Käyttäjät << oppilas(u);
  app.KäyttäjäNro = 0;
  KirjoitaTavut(app.polku(QString::fromLatin1(NappaintilastoTiedosto)),
                Näppäintilasto::tavut(vuosi(oppilaita, QDateTime::currentDateTime())));
  Käyttöliittymä ui(app);
  for (auto _ : state) {
    Näppäintilastoikkuna w(ui);
    w.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.grab());
  }
}
BENCHMARK(BM_AvaaNappaintilasto)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return AjaIkkunapenkit(argc, argv); }
