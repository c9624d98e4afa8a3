// One program of the stress test on a shared folder: it starts as the tutor
// does, adds its own user, then saves its user's progress and its own setting
// again and again until its time is up, looking in on the others' saves now
// and then. Prints what it saved last; a question asked is counted.
//
//   tallennuskuorma KANSIO NIMI ASETUS SEKUNNIT
//
// ASETUS 0 to 3 names the one setting this program changes, -1 none. SEKUNNIT 0: run
// until killed, after printing "ALKU" once the first save is done.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "base/Hiljainen.h"
#include "Pysahtynyt.h"
#include "store/Yhteiskaytto.h"

namespace {

struct Vastaaja : Hiljainen {
  int kysymykset = 0;
  // Waiting keeps every save: the question only tells a slow save apart.
  bool KysyKylläEi(const QString&, int) override {
    ++kysymykset;
    return true;
  }
};

// The value of the program's own setting in round i.
int asetuksenArvo(int asetus, int i) {
  static const int arvot[4][4] = {{8, 10, 12, 14}, {3, 4, 5, 6}, {6, 7, 8, 10}, {0, -1, 0, -1}};
  return arvot[asetus][i % 4];
}

void aseta(Asetukset& a, int asetus, int arvo) {
  switch (asetus) {
    case 0: a.Merkkikoko = float(arvo); break;
    case 1: a.RivimääräRuudussa = qint16(arvo); break;
    case 2: a.RivimääräRuudussaTeksteissä = qint16(arvo); break;
    default: a.NäytetäänKäsKirjain = qint16(arvo); break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication sovellus(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 5) {
    std::fputs("käyttö: tallennuskuorma KANSIO NIMI ASETUS SEKUNNIT\n", stderr);
    return 2;
  }
  const QString nimi = a[2];
  const int asetus = a[3].toInt();
  const qint64 kesto = a[4].toLongLong() * 1000;

  Vastaaja v;
  Pysähtynyt kello;
  Nolla satunnainen;
  Sovellus app(QDir(a[1]), v, kello, satunnainen);
  LueAsetukset(app);
  LueKäyttäjät(app);
  if (!app.Käyttäjät.contains(nimi)) app.Käyttäjät << nimi;
  app.KäyttäjäNro = qint16(app.Käyttäjät.indexOf(nimi));
  const qint16 teksti = TekstiharjoitusIndeksi(app.edistyminen, QStringLiteral("kuorma.Har"));

  QElapsedTimer aika;
  aika.start();
  int i = 0;
  for (; kesto == 0 || aika.elapsed() < kesto; ++i) {
    // Another program's save may have moved our user.
    if (i % 3 == 0 && PäivitäKäyttäjät(app)) app.KäyttäjäNro = qint16(app.Käyttäjät.indexOf(nimi));
    if (app.KäyttäjäNro < 0 || app.KäyttäjäNro >= Edistyminen::Käyttäjiä) {
      std::fprintf(stderr, "%s: oma käyttäjä hävisi\n", qPrintable(nimi));
      return 3;
    }
    *app.edistyminen.harjoitus(app.KäyttäjäNro, 1) = {i + 1, 0, 10 * (i + 1), i, 0};
    *app.edistyminen.teksti(app.KäyttäjäNro, teksti) = {i + 1, 1, i + 1, 0, 0};
    const Tallennus t = TallennaKäyttäjät(app);
    if (!t.virhe.isEmpty() || app.Käyttäjät.indexOf(nimi) != app.KäyttäjäNro) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(nimi), qPrintable(t.virhe));
      return 4;
    }
    if (asetus >= 0) {
      Asetukset uudet = app.asetukset;
      aseta(uudet, asetus, asetuksenArvo(asetus, i));
      if (const Tallennus s = TallennaAsetukset(app, uudet); !s.virhe.isEmpty()) return 5;
    }
    if (i == 0 && kesto == 0) {
      std::puts("ALKU");
      std::fflush(stdout);
    }
  }
  // The round saved last, the value of the own setting then, the questions.
  std::printf("%d %d %d\n", i, asetus >= 0 ? asetuksenArvo(asetus, i - 1) : 0, v.kysymykset);
  return 0;
}
