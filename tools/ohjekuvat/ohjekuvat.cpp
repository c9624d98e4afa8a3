// Build tool: renders the program's windows offscreen into the screenshots of
// the help pages, so that the pictures always show the windows as they are.
// Each window is drawn with a plain frame and its caption, once at the
// screen's scale and once at twice that ("name@2x.png") for dense screens.
// Usage: ohjekuvat OUTDIR DATADIR
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "base/Hiljainen.h"
#include "store/Sovellus.h"
#include "help/ui/About.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "frame/ui/Komennot.h"
#include "frame/ui/Nappaimisto.h"
#include "frame/ui/ParametriForm.h"
#include "base/ui/Syottoruutu.h"
#include "base/ui/Tyyli.h"
#include "games/ui/NumeroidenOhjausPeli.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Peli_PutoavatLaatikot.h"
#include "games/ui/Pelivalinnat.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli.h"
#include "games/ui/Testipeli2.h"
#include "games/ui/TopTen.h"
#include "keyboard/ui/NappaimistoForm.h"
#include "lessons/Harjoitusaineisto.h"
#include "lessons/ui/NapHaVa.h"
#include "lessons/ui/NapHalKi.h"
#include "lessons/ui/NapHarj.h"
#include "report/ui/Edistymisikkuna.h"
#include "report/ui/Luokkaikkuna.h"
#include "report/ui/Nappaintilastoikkuna.h"
#include "report/ui/Tulostusruutu.h"
#include "texts/Tekstikirjasto.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/Nopeustesti.h"
#include "texts/ui/TeHaVa.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

// Fixed times: 36000 seconds is 10:00 into the day, and the monotonic clock stays at 1000. Timed
// displays therefore come out identical at every run.
struct Pysähtynyt : Kello {
  double vuorokaudenSekunnit() override { return 36000; }
  double monotoninen() override { return 1000; }
};

// Halfway every time, or, for the games, a fixed sequence that scatters
// letters and pictures over the field the same way at every build.
struct Puolikas : Satunnainen {
  bool vaihtele = false;
  quint32 tila = 12345;
  double seuraava() override {
    if (!vaihtele) return 0.5;
    // Linear congruential step, modulo 2^32 through unsigned wraparound. From 12345 the first step
    // gives 87628868; its top 24 bits are 342300, and 342300/16777216 ≈ 0.0204, always in [0, 1).
    tila = tila * 1664525u + 1013904223u;
    return (tila >> 8) / 16777216.0;
  }
  // Left empty so the seed stays 12345 and the sequence repeats at every build.
  void siemenKellosta() override {}
};

// Set in main before any tallenna. virheitä counts failed writes and decides the exit code.
QString ulos;
int virheitä = 0;

// The window as the learner sees it on a plain desktop: a dark caption bar
// over a thin frame.
QImage kehystetty(QWidget* w, qreal mittakaava) {
  // The image is 2 px wider and 21 px taller than the widget; a 400×300 widget gives 402×321, or
  // 804×642 pixels at scale 2. Setting the device pixel ratio lets the same logical coordinates
  // draw both scales.
  const int palkki = 20, reuna = 1;
  const QSize koko(w->width() + 2 * reuna, w->height() + palkki + reuna);
  QImage kuva(koko * mittakaava, QImage::Format_ARGB32_Premultiplied);
  kuva.setDevicePixelRatio(mittakaava);
  kuva.fill(QColor(58, 74, 96));
  QPainter p(&kuva);
  QFont f = SansFontti(8.25, true);
  p.setFont(f);
  p.setPen(Qt::white);
  // The caption is inset 8 px on each side and centred vertically in the 20 px bar.
  p.drawText(QRect(8, 0, koko.width() - 16, palkki), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
  // The widget is drawn below the bar and inside the 1 px frame. The fill colour shows only in the
  // bar and the frame.
  w->render(&p, QPoint(reuna, palkki), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return kuva;
}

void tallenna(const QString& nimi, QWidget* w) {
  // Lets pending events run, such as layouts from show(), before the widget is rendered.
  QCoreApplication::processEvents();
  for (qreal m : {1.0, 2.0}) {
    const QString polku = QDir(ulos).filePath(nimi + (m > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    if (!kehystetty(w, m).save(polku, "PNG")) {
      std::fprintf(stderr, "ohjekuvat: cannot write %s\n", qPrintable(polku));
      ++virheitä;
    }
  }
}

// Sends a press and a release straight to the widget for each character. The key code is Space for
// a space and Key_A for anything else, so the character itself travels only in the event's text.
void kirjoita(QWidget* kohde, const QString& teksti) {
  for (QChar c : teksti) {
    const int avain = c == u' ' ? int(Qt::Key_Space) : int(Qt::Key_A);
    QKeyEvent alas(QEvent::KeyPress, avain, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(kohde, &alas);
    QKeyEvent ylös(QEvent::KeyRelease, avain, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(kohde, &ylös);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Both must be set before QApplication is constructed. With QT_SCALE_FACTOR unset, the only
  // scaling is the pixel ratio set in kehystetty.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_SCALE_FACTOR");
  QApplication sovellus(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: ohjekuvat OUTDIR DATADIR\n");
    return 2;
  }
  AsetaUlkoasu();
  ulos = QString::fromLocal8Bit(argv[1]);
  // The result is not checked here; a missing folder shows up as failed saves.
  QDir().mkpath(ulos);

  // A working folder with the lessons and texts, and a learner part of the
  // way through them.
  QTemporaryDir tmp;
  const QDir data(QString::fromLocal8Bit(argv[2]));
  // The data is copied into a temporary folder, so anything the windows save lands there rather
  // than in DATADIR.
  for (const QString& n : data.entryList(QDir::Files)) QFile::copy(data.filePath(n), QDir(tmp.path()).filePath(n));
  QFile käyttäjät(QDir(tmp.path()).filePath(QStringLiteral("Kayttaja.Dat")));
  if (käyttäjät.open(QIODevice::WriteOnly))
    käyttäjät.write("Nimi=Liisa\r\nNimi=Matti\r\nNimi=Aino\r\n");
  käyttäjät.close();
  Hiljainen v;
  Pysähtynyt kello;
  Puolikas satunnainen;
  Sovellus app(QDir(tmp.path()), v, kello, satunnainen);
  Käyttöliittymä ui(app);
  // Replaced with a no-op for the whole run.
  ui.lopetaOhjelma = [] {};

  Näppäimistö pää(ui, OhjelmanKomennot(ui));
  pää.Käynnistä();
  Edistyminen& e = app.edistyminen;
  // Exercises 1–4 of learner 0 get 1240, 1280, 1320 and 1360 in the third field and 3, 6, 9 and 12
  // in the fourth.
  for (int n = 1; n <= 4; ++n) *e.harjoitus(0, n) = {0, 0, 1200 + 40 * n, 3 * n, -1};
  *e.harjoitus(0, 5) = {7, 0, 380, 6, 0};
  pää.show();
  tallenna(QStringLiteral("paaikkuna"), &pää);

  {
    ParametriForm w(ui, &pää);
    w.show();
    tallenna(QStringLiteral("parametrit"), &w);
  }
  {
    NapHaVa w(ui, &pää);
    w.MerkitseKäsitellytHarjoitukset();
    w.show();
    tallenna(QStringLiteral("nappainharjoitukset"), &w);
  }
  {
    app.HarjoitusNro = 5;
    LataaHarjoitus(app.polku(HarjoituksenTiedosto(5)), app.puskuri);
    *e.harjoitus(0, 5) = {};
    NapHarj w(ui, &pää);
    w.valmistele();
    kirjoita(w.Syöttöruutu, app.puskuri.rivi(1).left(9) + QStringLiteral("k"));
    tallenna(QStringLiteral("nappainharjoitus"), &w);
    // The keyboard form shown with the drill is captured, then removed before the next window.
    tallenna(QStringLiteral("nappaimistokuva"), NäppäimistöForm::hae(ui));
    ui.PoistaNäppäimistö();
  }
  {
    NapHalKi w(ui, &pää);
    w.show();
    for (QChar c : QStringLiteral("eirt")) w.KirjainSyötetty(c);
    tallenna(QStringLiteral("halutut-merkit"), &w);
  }
  {
    TeHaVa w(ui, &pää);
    w.valmistele();
    w.show();
    tallenna(QStringLiteral("tekstiharjoitukset"), &w);
    // Loads the first listed text for the text drill below. When the list is empty, the buffer is
    // left as it was.
    if (!w.Tiedostonimet.isEmpty()) LataaTeksti(app.polku(w.Tiedostonimet.first()), app.puskuri);
  }
  {
    // The text drill is shown without the keyboard.
    app.asetukset.NäppäimistöNäkyvillä = 0;
    Tekstiharjoitukset w(ui, &pää);
    w.valmistele();
    w.show();
    kirjoita(w.Syöttöruutu, app.puskuri.rivi(1).left(20));
    tallenna(QStringLiteral("tekstiharjoitus"), &w);
  }
  {
    NopTekstivalinta w(ui, &pää);
    w.valmistele();
    w.show();
    tallenna(QStringLiteral("nopeustestit"), &w);
    if (!w.Tiedostonimet.isEmpty()) LataaTeksti(app.polku(w.Tiedostonimet.first()), app.puskuri);
  }
  {
    Nopeustesti w(ui, &pää);
    w.valmistele();
    w.show();
    tallenna(QStringLiteral("nopeustesti"), &w);
  }
  {
    Tulostusruutu w(ui, &pää);
    w.show();
    w.Tilasto();
    tallenna(QStringLiteral("tilasto"), &w);
  }
  {
    // A learner some weeks in: most keys sure, a few slow or often wrong,
    // the neighbour typed in their place.
    const QString oppilas = app.Käyttäjät.value(app.KäyttäjäNro);
    const QString merkit = QStringLiteral("asdfjklöeirtunmgho.,pvcbyäwq1!?");
    const QString naapurit = QStringLiteral("safgkjölwoeyimbfgpl.,oxvnuöwe2+0");
    for (int i = 0; i < merkit.size(); ++i) {
      // For i=0: 15 tries, 0 errors. For i=1: 52 tries, 1 error. For i=2: 89 tries, 89/14 = 6
      // errors. For i=3: 126 tries, 126/6 = 21 errors.
      const int yritykset = 15 + (i * 37) % 120;
      const int virheet = i % 7 == 3 ? yritykset / 6 : i % 5 == 2 ? yritykset / 14 : (i * 3) % 2;
      for (int k = 0; k < yritykset; ++k) {
        Näppäinlyönti l;
        l.odotettu = merkit[i].unicode();
        // The first virheet tries of each key are the wrong ones, typed as the neighbour.
        l.oikein = k >= virheet;
        l.kirjoitettu = char32_t(l.oikein ? merkit[i].unicode() : naapurit[i].unicode());
        l.väliMs = 180 + (i * 53) % 200 + (k % 3) * 20;
        app.näppäintilasto.kirjaa(oppilas, l);
      }
    }
    Näppäintilastoikkuna w(ui, &pää);
    w.show();
    tallenna(QStringLiteral("nappaintilasto"), &w);
  }
  {
    // Eight weeks of a speed test and a text drill most days, getting
    // faster; dated before a fixed day, so that the picture stays the same.
    const QString oppilas = app.Käyttäjät.value(app.KäyttäjäNro);
    const QDateTime loppu(QDate(2025, 11, 28), QTime(14, 0));
    // Days with päivä%4 == 1 are skipped, 14 of the 56, leaving 42 days with two entries each. Day
    // 56 gives 1300 + 0 + 2072%90 = 1392 characters.
    for (int päivä = 56; päivä > 0; --päivä) {
      if (päivä % 4 == 1) continue;
      Historiamerkintä m;
      m.aika = loppu.addDays(-päivä);
      m.laji = Harjoituslaji::Nopeustesti;
      m.harjoitus = QStringLiteral("Nopeus1.txt");
      m.merkit = 1300 + (56 - päivä) * 12 + (päivä * 37) % 90;
      m.virheet = 14 + (päivä * 11) % 9;
      m.kestoMs = 600000;
      app.historia.lisää(oppilas, m);
      // The text-drill entry reuses m, so it keeps the speed test's virheet value.
      m.aika = m.aika.addSecs(1200);
      m.laji = Harjoituslaji::Tekstiharjoitus;
      m.harjoitus = QStringLiteral("Teksti1.txt");
      m.merkit = 520 + (56 - päivä) * 4 + (päivä * 23) % 40;
      m.kestoMs = 300000;
      app.historia.lisää(oppilas, m);
    }
    Edistymisikkuna w(ui, &pää);
    // Set before näytä().
    w.nyt = loppu;
    w.näytä();
    w.resize(760, 500);
    w.show();
    tallenna(QStringLiteral("edistyminen"), &w);
    // Cleared so the class window below sees only its own entries.
    app.historia = Historia();
  }
  {
    // The class some weeks in: two learners with speed tests behind them,
    // the third not started yet.
    const QDateTime alku(QDate(2025, 3, 3), QTime(9, 0));
    // Gives 24 entries for learners 0 and 1; learner 2 gets none. Learner 1 runs one day and 600 s
    // later. Days 3, 7 and 11 are speed tests; for example, day 3 gives 1370 characters for
    // learner 0 and 1070 for learner 1.
    for (int päivä = 0; päivä < 12; ++päivä)
      for (int u = 0; u < 2; ++u) {
        Historiamerkintä m;
        m.aika = alku.addDays(päivä + u).addSecs(600 * u);
        m.laji = päivä % 4 == 3 ? Harjoituslaji::Nopeustesti : Harjoituslaji::Näppäinharjoitus;
        // Key drills are named "1" to "6" by 1 + päivä/2.
        m.harjoitus = m.laji == Harjoituslaji::Nopeustesti ? QStringLiteral("Testi.Nop") : QString::number(1 + päivä / 2);
        m.merkit = m.laji == Harjoituslaji::Nopeustesti ? 1100 + 90 * päivä - 300 * u : 400;
        m.virheet = 8 + (päivä * 7 + u * 5) % 17;
        m.kestoMs = m.laji == Harjoituslaji::Nopeustesti ? 600000 : 240000 + 30000 * u;
        app.historia.lisää(app.Käyttäjät.value(u), m);
      }
    Luokkaikkuna w(ui, &pää);
    w.resize(1180, 280);
    w.show();
    tallenna(QStringLiteral("luokka"), &w);
  }
  {
    About w(ui, &pää);
    w.show();
    tallenna(QStringLiteral("tietoja"), &w);
  }
  {
    Pelivalinnat w(ui, &pää);
    w.show();
    tallenna(QStringLiteral("pelit"), &w);
  }
  {
    TopTen w(&pää);
    // Each 20-byte row holds the name left-justified to 10 bytes and then the 10-byte score. Rows
    // after the fourth stay zero bytes.
    QByteArray taulu(1024, '\0');
    const char* const nimet[] = {"Liisa", "Aino", "Matti", "Liisa"};
    const char* const pisteet[] = {"       412", "       388", "       305", "       260"};
    for (int k = 0; k < 4; ++k) {
      taulu.replace(20 * k, 10, QByteArray(nimet[k]).leftJustified(10, ' '));
      taulu.replace(20 * k + 10, 10, pisteet[k]);
    }
    w.täytä(taulu);
    w.show();
    tallenna(QStringLiteral("parhaat-tulokset"), &w);
  }
  {
    Testipeli2 w(ui, &pää);
    w.show();
    tallenna(QStringLiteral("rivitekstipeli"), &w);
  }
  {
    Peli3Kirjainlaatikko w(ui, &pää);
    w.show();
    tallenna(QStringLiteral("kirjainlaatikko"), &w);
  }
  {
    Reaktionopeus w(ui, &pää);
    w.show();
    tallenna(QStringLiteral("reaktionopeus"), &w);
  }
  {
    // From here on the games get the varying sequence; every window before this got 0.5.
    satunnainen.vaihtele = true;
    Testipeli w(ui, &pää);
    w.show();
    w.Komento_Click();
    // The timers are stopped so that only the ticks below move the game: 12 rounds of one Timer3
    // tick and six Timer1 ticks.
    for (QTimer* t : {w.Timer1, w.Timer2, w.Timer3, w.Timer4}) t->stop();
    for (int i = 0; i < 12; ++i) {
      w.Timer3_Timer();
      for (int k = 0; k < 6; ++k) w.Timer1_Timer();
    }
    tallenna(QStringLiteral("kirjainammunta"), &w);
  }
  {
    NumeroidenOhjausPeli w(ui, &pää);
    w.show();
    w.Komento_Click();
    w.Timer1->stop();
    w.Timer2->stop();
    // The game is advanced by exactly 40 manual Timer1 ticks.
    for (int i = 0; i < 40; ++i) w.Timer1_Timer();
    tallenna(QStringLiteral("numeroiden-ohjaus"), &w);
  }
  {
    Peli_PutoavatLaatikot w(ui, &pää);
    w.UusiPeli();
    w.Timer1->stop();
    w.show();
    // Timer1 is stopped before show(), so the game advances by exactly 150 manual ticks.
    for (int i = 0; i < 150; ++i) w.Timer1_Timer();
    tallenna(QStringLiteral("sadepisarat"), &w);
  }
  ui.PoistaNäppäimistö();
  // Exits with 1 if any picture failed to save.
  return virheitä ? 1 : 0;
}
