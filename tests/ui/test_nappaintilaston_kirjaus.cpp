// What the drills record into the per-key figures: each keystroke of a key
// drill with its time, each ended line of a text drill aligned with the
// line expected, and the figures in their file once the drill closes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "Valeet.h"
#include "base/ui/Syottoruutu.h"
#include "lessons/ui/NapHarj.h"
#include "store/Nappaintilasto.h"
#include "store/NappaintilastoTiedosto.h"
#include "texts/Tekstikirjasto.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

struct Kirjaus : Testiympäristö {
  Kirjaus() {
    app->Käyttäjät = {QStringLiteral("Testi")};
    app->KäyttäjäNro = 0;
    app->asetukset.NäppäimistöNäkyvillä = 0;
    QFile f(polku("Kayttaja.Dat"));
    if (f.open(QIODevice::WriteOnly)) f.write("Nimi=Testi\r\n");
  }
  // Keys 200 ms apart on the program's clock.
  void kirjoita(QWidget* w, const QString& s) {
    for (const QChar c : s) {
      kello.siirrä(0.2);
      QTest::keyClick(w, char(c.unicode()));
    }
  }
  Merkkiluvut luvut(char32_t c) const { return app->näppäintilasto.luvut(QStringLiteral("Testi"))[c]; }
};

}  // namespace

TEST(NappaintilastonKirjaus, AKeyDrillCountsEachKeyItsConfusionsAndItsTimes) {
  Kirjaus t;
  t.app->HarjoitusNro = 5;
  t.app->puskuri.lisää("sasasa");
  t.app->puskuri.lisää("dd");
  NapHarj d(*t.ui);
  ASSERT_TRUE(d.valmistele());
  // x for each a: three errors of a, typed x in its place.
  t.kirjoita(d.Syöttöruutu, "sxsxsx");
  const Merkkiluvut a = t.luvut(U'a'), s = t.luvut(U's');
  EXPECT_EQ(a.yritykset, 3);
  EXPECT_EQ(a.virheet, 3);
  ASSERT_EQ(a.sekaannukset.size(), 1);
  EXPECT_EQ(a.sekaannukset[0].merkki, U'x');
  EXPECT_EQ(a.sekaannukset[0].määrä, 3);
  EXPECT_EQ(s.yritykset, 3);
  EXPECT_EQ(s.virheet, 0);
  // The line's first key waits for the reading of the line: not timed.
  EXPECT_EQ(s.ajastetut, 2);
  EXPECT_EQ(a.ajastetut, 3);
  EXPECT_EQ(a.aikaMs, 600);
  // A pause of a minute is a break, not slowness.
  QTest::keyClick(d.Syöttöruutu, Qt::Key_Return);
  t.kello.siirrä(60);
  QTest::keyClick(d.Syöttöruutu, 'd');
  t.kello.siirrä(0.3);
  QTest::keyClick(d.Syöttöruutu, 'd');
  EXPECT_EQ(t.luvut(U'd').yritykset, 2);
  EXPECT_EQ(t.luvut(U'd').ajastetut, 1);
  EXPECT_EQ(t.luvut(U'd').aikaMs, 300);

  // Closed, the figures are in the folder's file, as the command line reads them.
  d.close();
  const Näppäintilastovienti v = VieNäppäintilasto(t.tmp.path(), QStringLiteral("Testi"));
  ASSERT_EQ(v.tila, 0) << v.virhe.toStdString();
  EXPECT_TRUE(v.tuloste.contains("\na;3;3;100,0;200,0;x\n")) << v.tuloste.toStdString();
  EXPECT_TRUE(v.tuloste.contains("\ns;3;0;0,0;200,0;\n")) << v.tuloste.toStdString();
}

TEST(NappaintilastonKirjaus, ATextLineIsAlignedSoThatAWordLeftShortCountsOneMissingLetter) {
  Kirjaus t;
  t.app->TekstiNro = TekstiharjoitusIndeksi(t.app->edistyminen, "kissa.Har");
  t.app->puskuri.lisää("Kissa istuu puussa");
  t.app->puskuri.lisää("Koira");
  Tekstiharjoitukset w(*t.ui);
  w.valmistele();
  w.show();
  t.kirjoita(w.Syöttöruutu, "Kissa istu puussa");
  QTest::keyClick(w.Syöttöruutu, Qt::Key_Return);
  // One u left out of istuu; the words after it are right, not shifted.
  EXPECT_EQ(t.luvut(U'u').yritykset, 4);
  EXPECT_EQ(t.luvut(U'u').virheet, 1);
  EXPECT_TRUE(t.luvut(U'u').sekaannukset.isEmpty());
  EXPECT_EQ(t.luvut(U'p').virheet, 0);
  EXPECT_EQ(t.luvut(U's').yritykset, 5);
  EXPECT_EQ(t.luvut(U's').virheet, 0);
  w.close();
  const Näppäintilastovienti v = VieNäppäintilasto(t.tmp.path(), QStringLiteral("Testi"));
  ASSERT_EQ(v.tila, 0) << v.virhe.toStdString();
  EXPECT_TRUE(v.tuloste.contains("\nu;4;1;25,0;;\n")) << v.tuloste.toStdString();
}
