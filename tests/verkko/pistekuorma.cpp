// One player of the top-ten race: offers a score to a game's table as a game
// does at its end, and keeps the name prompt open until a file appears, so
// that a test can hold several programs' prompts open at once and let them
// answer in the order it chooses.
//
//   pistekuorma KANSIO PELI TULOS NIMI VASTAA [pienempi]
//
// Prints "KYSYY" when the prompt opens (nothing when the score reaches no
// rank), then answers NIMI once the file VASTAA exists. "pienempi": the
// smaller score is better. Exit 3: a warning was shown; 4: no answer came
// within two minutes (the prompt is then cancelled).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

#include "base/Hiljainen.h"
#include "Pysahtynyt.h"
#include "store/Sovellus.h"
#include "games/Pistetulos.h"

namespace {

struct Pelaaja : Hiljainen {
  QString nimi, vastaa;
  QStringList varoitukset;
  bool myöhässä = false;

  void Varoita(const QString& t) override { varoitukset << t; }
  // A wait for another program's save is waited out.
  bool KysyKylläEi(const QString&, int) override { return true; }
  bool KysyTeksti(const QString&, QString& teksti, int) override {
    std::puts("KYSYY");
    std::fflush(stdout);
    QElapsedTimer aika;
    aika.start();
    while (!QFileInfo::exists(vastaa)) {
      if (aika.elapsed() > 120000) {
        myöhässä = true;
        return true;
      }
      QThread::msleep(10);
    }
    teksti = nimi;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication sovellus(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 6 && !(a.size() == 7 && a[6] == QLatin1String("pienempi"))) {
    std::fputs("käyttö: pistekuorma KANSIO PELI TULOS NIMI VASTAA [pienempi]\n", stderr);
    return 2;
  }
  Pelaaja pelaaja;
  pelaaja.nimi = a[4];
  pelaaja.vastaa = a[5];
  Pysähtynyt kello;
  Nolla satunnainen;
  Sovellus app(QDir(a[1]), pelaaja, kello, satunnainen);
  TallennaPistetulos(app, qint16(a[2].toInt()), a[3].toDouble(), a.size() == 7, {});
  for (const QString& t : pelaaja.varoitukset) std::fprintf(stderr, "%s\n", qPrintable(t));
  if (pelaaja.myöhässä) return 4;
  return pelaaja.varoitukset.isEmpty() ? 0 : 3;
}
