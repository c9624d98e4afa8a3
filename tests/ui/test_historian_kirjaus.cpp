// What a learner sees of their speed while typing, and what each drill
// leaves in their history when it closes: the live figures beside the
// counters, and the same figures in the entry.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "Valeet.h"
#include "base/ui/Syottoruutu.h"
#include "games/Pistetulos.h"
#include "lessons/ui/NapHarj.h"
#include "store/Historia.h"
#include "texts/Tekstikirjasto.h"
#include "texts/ui/Nopeustesti.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

// One learner, "Testi", is selected. The on-screen keyboard and line ending by space are turned
// off, and the Finnish locale makes decimals print with a comma, as in "90,0 %".
struct Kirjaus : Testiympäristö {
  Kirjaus() {
    app->Käyttäjät = {QStringLiteral("Testi")};
    app->KäyttäjäNro = 0;
    app->asetukset.NäppäimistöNäkyvillä = 0;
    app->asetukset.RivinLopetusVälilyönnillä = 0;
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
  }
  // ennen is built before the constructor body runs, so it holds the default locale from before
  // Finnish was set.
  ~Kirjaus() { QLocale::setDefault(ennen); }
  // Keys väli seconds apart on the program's clock.
  void kirjoita(QWidget* w, const QString& s, double väli = 0.2) {
    for (const QChar c : s) {
      // The clock moves before each key, so the first key's time already includes one interval.
      kello.siirrä(väli);
      // The char overload of keyClick takes only ASCII, so ö and ä go as a key code from the
      // upper-case letter plus the character as text.
      if (c.unicode() < 128)
        QTest::keyClick(w, char(c.unicode()));
      else
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
  }
  void enter(QWidget* w) {
    kello.siirrä(0.2);
    QTest::keyClick(w, Qt::Key_Return);
  }
  Historiamerkinnät merkinnät() const { return app->historia.merkinnät(QStringLiteral("Testi")); }
  QLocale ennen;
};

}  // namespace

TEST(HistorianKirjaus, AKeyDrillShowsItsSpeedWhileTypingAndKeepsTheSameFiguresWhenClosed) {
  Kirjaus t;
  t.app->HarjoitusNro = 5;
  t.app->puskuri.lisää("sasasasasa");
  t.app->puskuri.lisää("dd");
  NapHarj d(*t.ui);
  ASSERT_TRUE(d.valmistele());
  d.show();
  EXPECT_EQ(d.Nopeusnäyttö->text(), "Nopeus: –");
  EXPECT_EQ(d.Tarkkuusnäyttö->text(), "Tarkkuus: –");
  // Ten keys 200 ms apart, one wrong: nine spans of 0,2 s for ten keys.
  t.kirjoita(d.Syöttöruutu, "sasasxsasa");
  // The figures follow within a moment, without another key.
  QTRY_COMPARE_WITH_TIMEOUT(d.Nopeusnäyttö->text(), QStringLiteral("Nopeus: 333 mrk/min"), 2000);
  // Nine right out of ten is 90,0 %.
  EXPECT_EQ(d.Tarkkuusnäyttö->text(), "Tarkkuus: 90,0 %");
  // A pause of a minute is left out; the line's end and the next key count.
  t.kello.siirrä(60);
  t.enter(d.Syöttöruutu);
  t.kirjoita(d.Syöttöruutu, "d");
  d.päivitäNopeus();
  // The Return's span includes the minute pause and is left out; the "d" adds 200 ms to the 1800
  // ms of the first line.
  EXPECT_EQ(d.kirjoitusaikaMs(), 1800 + 200);
  d.close();

  const Historiamerkinnät m = t.merkinnät();
  ASSERT_EQ(m.size(), 1);
  EXPECT_EQ(m[0].laji, Harjoituslaji::Näppäinharjoitus);
  EXPECT_EQ(m[0].harjoitus, "5");
  EXPECT_EQ(m[0].aika, t.kello.päiväys);
  // 11 is the ten letters plus the "d"; the Return is not counted. The entry is kesken because the
  // second line "dd" got only one "d".
  EXPECT_EQ(m[0].merkit, 11);
  EXPECT_EQ(m[0].virheet, 1);
  EXPECT_EQ(m[0].kestoMs, 2000);
  EXPECT_TRUE(m[0].kesken);
  EXPECT_EQ(d.Nopeusnäyttö->text(), NopeusTeksti(m[0].merkit, m[0].kestoMs));
}

TEST(HistorianKirjaus, EachKindOfPracticeLeavesOneEntryAndAnUntouchedDrillNone) {
  {
    SCOPED_TRACE("a drill opened and closed without a key");
    Kirjaus t;
    t.app->HarjoitusNro = 3;
    t.app->puskuri.lisää("asdf");
    NapHarj d(*t.ui);
    ASSERT_TRUE(d.valmistele());
    d.close();
    EXPECT_TRUE(t.merkinnät().isEmpty());
  }
  {
    SCOPED_TRACE("chosen letters typed to the end");
    Kirjaus t;
    t.app->HarjoitusNro = 0;
    t.app->puskuri.lisää("öä");
    t.v.viestissä = [](const QString&) {};
    NapHarj d(*t.ui);
    // The chosen letters become the entry's harjoitus and make its kind Kirjainharjoitus.
    d.asetaKirjaimet(QStringLiteral("ÄÖ"));
    ASSERT_TRUE(d.valmistele());
    t.kirjoita(d.Syöttöruutu, QStringLiteral("öä"));
    t.enter(d.Syöttöruutu);
    const Historiamerkinnät m = t.merkinnät();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].laji, Harjoituslaji::Kirjainharjoitus);
    EXPECT_EQ(m[0].harjoitus, "ÄÖ");
    EXPECT_FALSE(m[0].kesken);
  }
  {
    SCOPED_TRACE("a text drill typed to its end, judged word by word");
    Kirjaus t;
    t.app->TekstiNro = TekstiharjoitusIndeksi(t.app->edistyminen, "kissa.Har");
    t.app->puskuri.lisää("Kissa istuu puussa");
    Tekstiharjoitukset w(*t.ui);
    w.valmistele();
    w.show();
    // "istu" for "istuu" is one wrong word, so it gives one error however many letters differ, and
    // merkit comes from the text's length, not from the keys pressed.
    t.kirjoita(w.Syöttöruutu, "Kissa istu puussa");
    t.enter(w.Syöttöruutu);
    const Historiamerkinnät m = t.merkinnät();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].laji, Harjoituslaji::Tekstiharjoitus);
    EXPECT_EQ(m[0].harjoitus, "kissa.Har");
    EXPECT_EQ(m[0].merkit, w.harjoitus().MerkkiLkm);
    EXPECT_EQ(m[0].virheet, 1);
    EXPECT_FALSE(m[0].kesken);
    EXPECT_EQ(w.Tarkkuusnäyttö->text(), TarkkuusTeksti(m[0].merkit, m[0].virheet));
  }
  {
    SCOPED_TRACE("a speed test stopped part-way");
    Kirjaus t;
    t.app->NopeustestiNro = NopeustestiIndeksi(t.app->edistyminen, "junamatka.Nop");
    t.app->puskuri.lisää(QStringLiteral("Juna lähtee aamulla."));
    Nopeustesti w(*t.ui);
    w.valmistele();
    w.käynnistä();
    w.show();
    // Eleven characters 0.25 s apart give ten spans, or 2500 ms.
    t.kirjoita(w.Syöttöruutu, QStringLiteral("Juna lähtee"), 0.25);
    w.close();
    const Historiamerkinnät m = t.merkinnät();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].laji, Harjoituslaji::Nopeustesti);
    EXPECT_EQ(m[0].harjoitus, "junamatka.Nop");
    EXPECT_EQ(m[0].merkit, 11);
    EXPECT_EQ(m[0].kestoMs, 2500);
    EXPECT_TRUE(m[0].kesken);
  }
  {
    SCOPED_TRACE("a game's score, and none without a learner");
    Kirjaus t;
    KirjaaPelinHistoriaan(*t.app, 5, 523.6);
    // Game 5 is recorded as Reaktionopeus with 523.6 rounded to 524; game 9 leaves no entry, so
    // the count stays 1.
    KirjaaPelinHistoriaan(*t.app, 9, 10);
    const Historiamerkinnät m = t.merkinnät();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].laji, Harjoituslaji::Peli);
    EXPECT_EQ(m[0].harjoitus, "Reaktionopeus");
    EXPECT_EQ(m[0].pisteet, 524);
    t.app->KäyttäjäNro = -1;
    // With no learner selected nothing is written, and the history still names only Testi.
    KirjaaPelinHistoriaan(*t.app, 1, 10);
    EXPECT_EQ(t.app->historia.oppilaat(), QStringList{"Testi"});
  }
}
