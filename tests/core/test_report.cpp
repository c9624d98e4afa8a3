// The report writer and the two reports on a recording surface: the grid,
// the page and its scroll bar, the typing statistics and the reaction
// statistics, and the page breaks of a printed report.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Pysahtynyt.h"
#include "Apu.h"
#include "base/Hiljainen.h"
#include "Tallennuspinta.h"
#include "base/Cp1252.h"
#include "store/Sovellus.h"
#include "report/Raportti.h"
#include "report/Reaktionopeustilasto.h"
#include "report/Sivutus.h"
#include "report/Tilasto.h"
#include "texts/Nopeustestaus.h"

namespace {

// The surface is given the report's address before any test writes.
struct Kirjoitin : ::testing::Test {
  Tallennuspinta sivu;
  Raportti r{sivu};
  void SetUp() override { sivu.raportti = &r; }
};

// A negative column right-aligns the text to end at that column, and the caller's variable comes
// back positive. Width 105 and row height 195 twips come from the surface's font, so "12" starts
// at 3675 − 210 = 3465.
TEST_F(Kirjoitin, NegativeColumnRightAlignsAndTurnsTheCallersColumn) {
  int x = -35;
  r.MePrint(5, x, "12");
  EXPECT_EQ(x, 35);
  EXPECT_EQ(r.MerkinLeveys, 105);
  EXPECT_EQ(r.RivinKorkeus, 195);
  const Piirto p = sivu.piirrot.at(0);
  EXPECT_EQ(p.x + 2 * 105, 3675);  // ends at 35 columns
  EXPECT_EQ(p.y, 5 * 195);
  // After a right-aligned write, ViimeX is the text's right edge and ViimeY its row top.
  EXPECT_EQ(r.ViimeX, 3675);
  EXPECT_EQ(r.ViimeY, 975);

  // A positive column left-aligns at 3 × 105 = 315, and ViimeX moves to that text's end, 315 +
  // 210.
  r.MePrint(6, 3, "ok");
  EXPECT_EQ(sivu.piirrot.at(1).x, 315);
  EXPECT_EQ(r.ViimeX, 315 + 210);
  EXPECT_EQ(r.ViimeY, 6 * 195);
}

TEST_F(Kirjoitin, BoldForOneTextOnly) {
  r.Lihavoi = true;
  r.MePrint(0, -10, "Otsikko");
  // Bold switches itself off after one text.
  EXPECT_FALSE(r.Lihavoi);
  r.MePrint(1, 0, "Leipä");
  ASSERT_EQ(sivu.piirrot.size(), 2);
  EXPECT_TRUE(sivu.piirrot[0].lihava);
  // Measured bold: 7 letters of 120 twips end at column 10.
  EXPECT_EQ(sivu.piirrot[0].x, 1050 - 7 * 120);
  EXPECT_FALSE(sivu.piirrot[1].lihava);
}

// The page is the last row's top plus 200 twips. Row 32 gives 6440 with no bar, while row 33 gives
// 6635 and a bar whose maximum is 6635 − 6615 + 1000 = 1020. Row 40 gives 7800 + 200 = 8000 and
// 2385.
TEST_F(Kirjoitin, PageHeightAndScrollBarFromTheLastRow) {
  struct Tapaus {
    int viimeinenRivi;
    qint32 korkeus;
    bool palkki;
    qint32 maksimi;
  };
  // Row tops at 195 twips a row; the scroll bar comes past 6255 twips.
  const Tapaus tapaukset[] = {
      {20, 3900 + 200, false, 0},
      {32, 6240 + 200, false, 0},
      {33, 6435 + 200, true, 6635 - 6615 + 1000},
      {40, 8000, true, 2385},
      // Far beyond 16 bits of twips.
      {200, 39200, true, 39200 - 6615 + 1000},
  };
  for (const Tapaus& t : tapaukset) {
    Tallennuspinta s;
    // A fresh surface and report for each case, so no case inherits another's height.
    Raportti rr(s);
    // Rows are written every fourth row, then the last row itself, so only the last row decides
    // the height.
    for (int y = 0; y <= t.viimeinenRivi; y += 4) rr.MePrint(y, 3, "rivi");
    rr.MePrint(t.viimeinenRivi, 3, "loppu");
    // The page height and scroll bar are settled here.
    rr.MePrintLoppu();
    EXPECT_EQ(rr.SivunKorkeus, t.korkeus) << t.viimeinenRivi;
    EXPECT_EQ(rr.VierityspalkkiNäkyy, t.palkki) << t.viimeinenRivi;
    EXPECT_EQ(rr.VierityspalkinMaksimi, t.maksimi) << t.viimeinenRivi;
    EXPECT_EQ(rr.ViimeY, t.viimeinenRivi * 195) << t.viimeinenRivi;
  }
}

TEST_F(Kirjoitin, PageHoldsTheLastRowOfATallFont) {
  sivu.korkeus = 240;
  r.MePrint(10, 3, "alin");
  r.MePrintLoppu();
  // With a 240-twip font, the row sits at 10 × 240 and the tail is the font's 240 rather than 200.
  EXPECT_EQ(r.SivunKorkeus, 2400 + 240);
}

// With a 198-twip font, row 49's top at 9702 plus 200 stays within the first 10000. Row 50's top
// at 9900 needs 10100, so the surface is given a page of 10200 before that row is drawn.
TEST_F(Kirjoitin, PageGrowsBeforeTheRowIsWritten) {
  sivu.korkeus = 198;
  r.MePrint(0, 0, "alku");
  EXPECT_EQ(r.SivunKorkeus, 10000);  // the page once writing starts
  r.MePrint(49, 0, "9702");          // 9702 + 200 still fits
  EXPECT_EQ(r.SivunKorkeus, 10000);
  r.MePrint(50, 0, "9900");
  EXPECT_EQ(sivu.sivunKorkeudet.last(), 10200);
}

TEST_F(Kirjoitin, BarMovesThePagePositionToItsLowerCorner) {
  r.MePrint(9, 3, "A");
  // A bar drawn in colour 12 moves ViimeY to its lower edge, so the page ends 200 twips below the
  // bar, not below the text row.
  r.MePrintLine(3000, r.ViimeY + 50, 4600, r.ViimeY + 100, 12);
  const Piirto p = sivu.palkit().at(0);
  EXPECT_EQ(p.x, 3000);
  EXPECT_EQ(p.x2, 4600);
  EXPECT_EQ(p.y, 9 * 195 + 50);
  EXPECT_EQ(p.y2, 9 * 195 + 100);
  EXPECT_EQ(p.väri, 12);
  r.MePrintLoppu();
  EXPECT_EQ(r.SivunKorkeus, 9 * 195 + 100 + 200);
}

// While printing, columns are still counted in the screen's 105-twip grid (35 × 105 = 3675), but
// the text is measured in the printer's 90-twip letters. Finishing completes one printed page and
// drops printing back to 0, while the screen's drawings, height and bar are untouched.
TEST_F(Kirjoitin, PrintingLeavesThePageAlone) {
  r.MePrint(40, 3, "näytölle");
  r.MePrintLoppu();
  const qint32 korkeus = r.SivunKorkeus, maksimi = r.VierityspalkinMaksimi;

  Tallennuspinta paperi;
  paperi.leveys = 90;  // the printer's font is its own
  r.asetaKirjoitin(&paperi);
  r.Kirjoittimelle = 1;
  r.MePrint(60, -35, "123");
  EXPECT_EQ(r.ViimeX, 3675);
  EXPECT_EQ(paperi.piirrot.at(0).x, 3675 - 3 * 90);
  r.MePrintLine(0, 0, 10, 10, 12);
  r.MePrintLoppu();
  EXPECT_EQ(paperi.valmiita, 1);
  EXPECT_EQ(r.Kirjoittimelle, 0);
  EXPECT_EQ(paperi.piirrot.size(), 2);
  EXPECT_EQ(sivu.piirrot.size(), 1);
  EXPECT_EQ(r.SivunKorkeus, korkeus);
  EXPECT_EQ(r.VierityspalkinMaksimi, maksimi);
}

// A learner in a working folder of their own.
struct Raportit : ::testing::Test {
  QTemporaryDir tmp;
  Hiljainen v;
  Pysähtynyt kello;
  Nolla s;
  // Each test gets its own folder, so text files written by one test cannot be seen by another.
  Sovellus app{QDir(tmp.path()), v, kello, s};
  Tallennuspinta sivu;
  Raportti r{sivu};
  // A fixed moment and the Finnish locale give a dated header and decimal commas.
  const QDateTime nyt{QDate(2007, 3, 5), QTime(9, 7)};
  const QLocale suomi{QLocale::Finnish, QLocale::Finland};

  void SetUp() override {
    app.Käyttäjät = {"Aino", "Liisa"};
    // Learner 1, Liisa, is the one reported; learner 0's results must not show.
    app.KäyttäjäNro = 1;
  }
  Edistyminen& e() { return app.edistyminen; }
  void teksti(const QString& nimi, const QString& otsikko) {
    // Text files are written in Windows-1252 with CRLF line ends; the first line is the title the
    // report lists.
    kirjoitaTavut(QDir(tmp.path()).filePath(nimi), cp1252::encode(otsikko) + "\r\nRivi.\r\n");
  }
  QMap<int, QStringList> tilasto() {
    // Tilasto writes to the fixture's surface, and its rows are read back keyed by row number.
    Tilasto(app, r, nyt, suomi);
    return sivu.rivit();
  }
};

TEST_F(Raportit, NewLearner) {
  const QMap<int, QStringList> odotettu = {
      {0, {"*3:Konekirjoitustilasto: Liisa  05.03.2007"}},
      {3, {"*3:Suoritetut ja kesken olevat näppäinharjoitukset:"}},
      {5, {"15:Yhtään merkkiharjoitusta ei ole suoritettu"}},
      {10, {"*3:Tekstiharjoitukset:"}},
      {12, {"15:Yhtään tekstiharjoitusta ei ole suoritettu"}},
      {16, {"*3:Nopeustestit (kirjoitettu 10:ssä minuutissa):"}},
      {18, {"15:Yhtään nopeustestiä ei ole suoritettu"}},
      {22, {"*3:Heikoimmat näppäimet:"}},
      {24, {"15:Näppäinkohtaisia tuloksia ei ole vielä kertynyt"}},
  };
  EXPECT_EQ(tilasto(), odotettu);
  // The typing report sets report kind 0 and help number 12.
  EXPECT_EQ(app.RaporttiLaji, 0);
  EXPECT_EQ(r.OhjeNro, 12);
  // The last row is 24, so 24 × 195 + 200 = 4880 stays under the scroll-bar threshold.
  EXPECT_EQ(r.SivunKorkeus, 24 * 195 + 200);
  EXPECT_FALSE(r.VierityspalkkiNäkyy);
}

// Lesson 2 for learner 1 has 120 characters and 3 errors, 3 / 120 = 2.5 %. Its last field is 0, so
// there is no "Valmis" mark. The one listed row pushes the text section down by one row, to 11.
TEST_F(Raportit, LessonUnderWay) {
  *e().harjoitus(1, 2) = {4, 7, 120, 3, 0};
  *e().harjoitus(0, 3) = {1, 0, 50, 0, 0};  // another learner's
  const QMap<int, QStringList> rivit = tilasto();
  EXPECT_EQ(rivit[5], QStringList({"3:Harjoitus", "35<Merkkejä", "45<Virhe lkm", "55<Virhe%",
                                   "57:Valmis"}));
  EXPECT_EQ(rivit[6], QStringList({"3:  2: u r", "35< 120", "45< 3", "55<2,5"}));
  EXPECT_FALSE(rivit.contains(7));
  EXPECT_EQ(rivit[11], QStringList({"*3:Tekstiharjoitukset:"}));
  EXPECT_EQ(rivit[13], QStringList({"15:Yhtään tekstiharjoitusta ei ole suoritettu"}));
}

// One error in 16 characters is 6.25 %, shown to one decimal with the C locale's point.
TEST_F(Raportit, PercentageInTheLocalesDecimals) {
  *e().harjoitus(1, 1) = {2, 0, 16, 1, 0};
  Tilasto(app, r, nyt, QLocale::c());
  EXPECT_EQ(sivu.rivit()[6].last(), "55<6.3");  // 6.25 rounded
}

// The last field −1 marks the lesson done ("ok"); with no characters the percentage column is left
// out.
TEST_F(Raportit, LessonCaptionsAsTheListShowsThem) {
  *e().harjoitus(1, 18) = {0, 0, 0, 0, -1};  // completed, nothing counted
  *e().harjoitus(1, 19) = {3, 0, 0, 0, 0};
  const QMap<int, QStringList> rivit = tilasto();
  // One ampersand, as on the lesson's button; no percentage without characters.
  EXPECT_EQ(rivit[6], QStringList({"3:18: ¤ %  & / (  )", "35< 0", "45< 0", "57:ok"}));
  EXPECT_EQ(rivit[7], QStringList({"3:19: ! \" # =", "35< 0", "45< 0"}));
}

// The second text has 30 errors in 300 characters, 10,0 %. The first speed test has 12 in 1520,
// 0.79 %, shown as 0,8; the third text's file is missing, so its stored name is listed.
TEST_F(Raportit, TextsAndSpeedTests) {
  teksti("kevat.Har", "Kevät");
  teksti("pitka.Har", QString(40, 'p'));
  teksti("syksy.Nop", "Syksy");
  teksti("talvi.Nop", "Talvi");
  e().TekstiNimet[1] = "kevat.Har";
  e().TekstiNimet[2] = "pitka.Har";
  e().TekstiNimet[3] = "poistettu.Har";  // the file has gone
  e().TekstiNimiLkm = 3;
  e().NopeustestiNimet[1] = "syksy.Nop";
  e().NopeustestiNimet[2] = "talvi.Nop";
  e().NopeustestiNimiLkm = 2;
  *e().teksti(1, 1) = {9, 0, 2000, 0, -1};
  *e().teksti(1, 2) = {3, 0, 300, 30, 0};
  *e().teksti(1, 3) = {2, 0, 40, 1, 0};
  *e().nopeustesti(1, 1) = {800, 0};
  *e().nopeustesti(1, 2) = {1520, 12};

  const QMap<int, QStringList> odotettu = {
      {0, {"*3:Konekirjoitustilasto: Liisa  05.03.2007"}},
      {3, {"*3:Suoritetut ja kesken olevat näppäinharjoitukset:"}},
      {5, {"15:Yhtään merkkiharjoitusta ei ole suoritettu"}},
      {10, {"*3:Tekstiharjoitukset:"}},
      {12, {"3:Teksti", "35<Merkkejä", "45<Virhe lkm", "55<Virhe%", "57:Valmis"}},
      {13, {"3:Kevät", "35< 2000", "45< 0", "55<0,0", "57:ok"}},
      // A title past column 31 puts the numbers on the next row.
      {14, {"3:" + QString(40, 'p')}},
      {15, {"35< 300", "45< 30", "55<10,0"}},
      {16, {"3:poistettu.Har", "35< 40", "45< 1", "55<2,5"}},
      {20, {"*3:Nopeustestit (kirjoitettu 10:ssä minuutissa):"}},
      {22, {"3:Teksti", "35<Kirjoitettu", "45<Virhe lkm", "55<Virhe%"}},
      // No errors, no percentage.
      {23, {"3:Syksy", "35< 800", "45< 0"}},
      {24, {"3:Talvi", "35< 1520", "45< 12", "55<0,8"}},
      {28, {"*3:Heikoimmat näppäimet:"}},
      {30, {"15:Näppäinkohtaisia tuloksia ei ole vielä kertynyt"}},
  };
  EXPECT_EQ(tilasto(), odotettu);
}

// Halves of a tenth that a binary fraction loses: the report shows what the
// speed test's own box shows.
TEST_F(Raportit, PercentagesAsTheSpeedTestShowsThem) {
  // 3 / 2000 = 0.15 % and 9 / 2000 = 0.45 % round up to 0,2 and 0,5, as the speed test's own
  // result text shows them. The lesson row is 6, the text row 14 and the speed-test row 21.
  teksti("syksy.Nop", "Syksy");
  e().NopeustestiNimet[1] = "syksy.Nop";
  e().NopeustestiNimiLkm = 1;
  e().TekstiNimet[1] = "syksy.Nop";
  e().TekstiNimiLkm = 1;
  for (const auto& [virheet, prosentti] : {std::pair{3, "0,2"}, std::pair{9, "0,5"}}) {
    *e().harjoitus(1, 2) = {4, 0, 2000, virheet, 0};
    *e().teksti(1, 1) = {4, 0, 2000, virheet, 0};
    *e().nopeustesti(1, 1) = {2000, virheet};
    const QMap<int, QStringList> rivit = tilasto();
    EXPECT_EQ(rivit[6].last(), QStringLiteral("55<") + prosentti) << virheet;
    EXPECT_EQ(rivit[14].last(), QStringLiteral("55<") + prosentti) << virheet;
    EXPECT_EQ(rivit[21].last(), QStringLiteral("55<") + prosentti) << virheet;
    EXPECT_TRUE(NopeustestinTulos(2000, virheet, suomi).contains(QStringLiteral(" ") + prosentti + " %"));
    // Cleared so the next case's rows do not pile onto this one's.
    sivu.piirrot.clear();
  }
}

// Text 50 is listed and text 51 is not, while lesson 50 still gets a row with an empty caption.
TEST_F(Raportit, OnlyRegistryNumbersUpTo50) {
  teksti("a.Har", "Viideskymmenes");
  teksti("b.Har", "Viideskymmenesensimmäinen");
  e().TekstiNimet[50] = "a.Har";
  e().TekstiNimet[51] = "b.Har";
  *e().teksti(1, 50) = {2, 0, 10, 0, 0};
  *e().teksti(1, 51) = {2, 0, 10, 0, 0};
  *e().harjoitus(1, 50) = {1, 0, 5, 0, 0};  // room after lesson 19, still listed
  const QMap<int, QStringList> rivit = tilasto();
  EXPECT_EQ(rivit[6].first(), "3:");
  EXPECT_EQ(rivit[14].first(), "3:Viideskymmenes");
  EXPECT_FALSE(rivit.contains(15));
}

// The tables hold eleven learners; the twelfth, who can come with a file
// written elsewhere, has results in the file that the report cannot show.
TEST_F(Raportit, LearnerPastTheTablesIsToldTheTruth) {
  // Twelve learners in all, indices 0 to 11.
  for (int i = 2; i < 12; ++i) app.Käyttäjät << QStringLiteral("Oppilas%1").arg(i);
  // Results held only as a raw line are not shown; the report gives the three-line notice instead.
  e().Ylimääräiset = {{"Harjoitus 1= 0, 0, 500, 5, -1"}};
  app.KäyttäjäNro = 11;
  const QMap<int, QStringList> odotettu = {
      {0, {"*3:Konekirjoitustilasto: Oppilas11  05.03.2007"}},
      {3, {"3:Ohjelma pitää kirjaa vain 11 ensimmäisen käyttäjän edistymisestä,"}},
      {4, {"3:joten tämän käyttäjän tuloksia ei voida näyttää eikä tallentaa."}},
      {5, {"3:Aiemmat tulokset säilyvät tiedostossa."}},
  };
  EXPECT_EQ(tilasto(), odotettu);
  EXPECT_EQ(app.RaporttiLaji, 0);
  EXPECT_EQ(r.OhjeNro, 12);

  // The eleventh is still in the tables.
  sivu.piirrot.clear();
  // Index 10, the eleventh learner, gets the normal report.
  app.KäyttäjäNro = 10;
  EXPECT_EQ(tilasto()[5], QStringList({"15:Yhtään merkkiharjoitusta ei ole suoritettu"}));
}

TEST_F(Raportit, NameThatCannotBeReadShowsAsItIs) {
  // An unreadable name and one that leaves the folder still get their row.
  e().TekstiNimet[1] = "../ulkona.Har";
  *e().teksti(1, 1) = {2, 0, 10, 0, 0};
  // The stored name is printed unchanged as the row's title.
  EXPECT_EQ(tilasto()[13].first(), "3:../ulkona.Har");
}

// The reaction game's example: A averaged 800 ms over four presses with one
// wrong key, B 2500 ms over three.
struct Reaktiot : Raportit {
  void SetUp() override {
    Raportit::SetUp();
    auto& t = app.ReaktioMerkit;
    // Row 0 holds right presses, row 1 wrong ones and row 2 summed milliseconds: 3200 / 4 = 800
    // and 7500 / 3 = 2500.
    t[0]['A'] = 4, t[1]['A'] = 1, t[2]['A'] = 3200;
    t[0]['B'] = 3, t[1]['B'] = 0, t[2]['B'] = 7500;
    app.ReaktioKeskiarvo = 640;
  }
};

TEST_F(Reaktiot, ExampleGame) {
  // With no wrong keys for B, its error column is left empty. The reaction report sets kind 1 and
  // help number 0.
  Reaktionopeustilasto(app, r, nyt, suomi);
  const QMap<int, QStringList> odotettu = {
      {0, {"*2:Reaktionopeustilasto: Liisa  05.03.2007  09:07"}},
      {3, {"*2:Reaktioaika kirjainta kohti oli 0,640 sekuntia, eli 640 millisekuntia"}},
      {6, {"*2:Tilasto merkeittäin:"}},
      {8, {"3:Merkki", "12<Lkm", "19<Virhelkm", "26<Nopeus"}},
      {9, {"3:A", "12< 4", "19< 1", "26<0,800"}},
      {10, {"3:B", "12< 3", "26<2,500"}},
  };
  EXPECT_EQ(sivu.rivit(), odotettu);
  EXPECT_EQ(app.RaporttiLaji, 1);
  EXPECT_EQ(r.OhjeNro, 0);

  const QList<Piirto> palkit = sivu.palkit();
  ASSERT_EQ(palkit.size(), 2);
  // Bars start at 26 × 105 + 500 = 3230 and run 2 twips per millisecond: A's 800 ms gives 1600.
  const double alku = 26 * 105 + 500;  // the end of the speed column
  EXPECT_EQ(palkit[0].x, alku);
  EXPECT_EQ(palkit[0].x2 - palkit[0].x, 1600);
  EXPECT_EQ(palkit[0].y, 9 * 195 + 50);
  EXPECT_EQ(palkit[0].y2, 9 * 195 + 100);
  EXPECT_EQ(palkit[1].x, alku);
  EXPECT_EQ(palkit[1].x2 - palkit[1].x, 4000);  // 2500 ms, at most 2000 counted
  EXPECT_EQ(palkit[1].väri, 12);
}

TEST_F(Reaktiot, PrintingKeepsTheScreensOrder) {
  Reaktionopeustilasto(app, r, nyt, suomi);
  const QMap<int, QStringList> näytöllä = sivu.rivit();
  // A copy of the table as the screen report left it.
  const Reaktiotaulu järjestetty = app.ReaktioMerkit;
  for (int kerta = 0; kerta < 2; ++kerta) {
    Tallennuspinta paperi;
    r.asetaKirjoitin(&paperi);
    r.Kirjoittimelle = 1;
    // Printing twice must give the screen's rows and must not reorder the shared table again.
    Reaktionopeustilasto(app, r, nyt, suomi);
    EXPECT_EQ(paperi.rivit(), näytöllä);
    EXPECT_EQ(app.ReaktioMerkit, järjestetty);
  }
}

// Entries are sorted by average time, the summed time divided by the count, in place, with the
// names sorted alongside; entries without a count gather at the front.
TEST(Reaktiojärjestys, ExchangeSort) {
  struct Merkintä {
    int koodi;
    float lkm, aika;
  };
  struct Tapaus {
    const char* nimi;
    std::vector<Merkintä> merkinnät;
    QString järjestys;  // the counted entries as they end up, left to right
  };
  const Tapaus tapaukset[] = {
      {"slowest last", {{'A', 4, 3200}, {'B', 3, 7500}, {'C', 1, 300}}, "CAB"},
      // ÿ is exchanged with ý; the equal ý and þ end up the other way round.
      {"equal averages as the exchanges leave them", {{253, 2, 1000}, {254, 1, 500}, {255, 1, 300}},
       "ÿþý"},
      {"averages, not sums", {{'K', 10, 5000}, {'L', 1, 600}}, "KL"},
  };
  for (const Tapaus& t : tapaukset) {
    Reaktiotaulu taulu{};
    std::array<QString, 256> nimet;
    // Each code's name is its Windows-1252 character, so the names show where each row ended up.
    for (int i = 0; i < 256; ++i) nimet[i] = cp1252::decode(QByteArray(1, char(i)));
    for (const Merkintä& m : t.merkinnät) taulu[0][m.koodi] = m.lkm, taulu[2][m.koodi] = m.aika;
    JärjestäReaktiot(taulu, nimet);
    const int n = int(t.merkinnät.size());
    QString järjestys;
    for (int i = 0; i < 256; ++i) {
      // The n counted entries end up in the last n slots.
      if (i < 256 - n) {
        EXPECT_EQ(taulu[0][i], 0) << t.nimi << ": the entries without a count come first";
      } else {
        järjestys += nimet[i];
      }
    }
    EXPECT_EQ(järjestys, t.järjestys) << t.nimi;
    // Every row travels with its entry.
    for (int i = 256 - n; i < 256; ++i)
      for (const Merkintä& m : t.merkinnät)
        if (nimet[i] == cp1252::decode(QByteArray(1, char(m.koodi)))) {
          EXPECT_EQ(taulu[2][i], m.aika);
        }
  }
}

// Ten rows of 195 need 1950 twips, and an eleventh would need 2145, so each page takes ten rows,
// twenty drawings with their bars.
TEST(Sivutus, RowsNeverSplitAndNoneLost) {
  // 200 rows of 195 twips with a bar inside every row, on pages of 2000 twips.
  QList<Piirto> piirrot;
  for (int rivi = 0; rivi < 200; ++rivi) {
    Piirto t;
    t.rivi = rivi;
    t.y = rivi * 195;
    t.korkeus = 195;
    t.teksti = QString::number(rivi);
    piirrot << t;
    Piirto b;
    b.laji = Piirto::Laji::Palkki;
    b.y = rivi * 195 + 50;
    b.y2 = rivi * 195 + 100;
    piirrot << b;
  }
  const QList<QList<Piirto>> sivut = JaaSivuille(piirrot, 2000);
  ASSERT_EQ(sivut.size(), 20);  // 10 rows fit in 2000 twips
  int seuraava = 0;
  for (const QList<Piirto>& sivu : sivut) {
    // Positions are shifted so each page's first row sits at 0.
    EXPECT_EQ(sivu.first().y, 0) << "each page starts the grid at its top";
    for (const Piirto& p : sivu) {
      EXPECT_GE(p.ylä(), 0);
      EXPECT_LE(p.ala(), 2000);
      if (p.laji == Piirto::Laji::Teksti) {
        EXPECT_EQ(p.teksti, QString::number(seuraava++));
      }
    }
    EXPECT_EQ(sivu.size(), 20);
  }
  EXPECT_EQ(seuraava, 200);
}

TEST(Sivutus, ARowTallerThanThePageGetsAPageOfItsOwn) {
  Piirto pieni, iso, seuraava;
  pieni.korkeus = 100;
  iso.y = 100, iso.korkeus = 5000;
  seuraava.y = 5100, seuraava.korkeus = 100;
  // The 5000-twip row cannot share a 1000-twip page, so the small row, the tall row and the next
  // row each start a page of their own.
  const QList<QList<Piirto>> sivut = JaaSivuille({pieni, iso, seuraava}, 1000);
  ASSERT_EQ(sivut.size(), 3);
  EXPECT_EQ(sivut[1].first().y, 0);
  EXPECT_EQ(sivut[2].first().y, 0);
}

}  // namespace
