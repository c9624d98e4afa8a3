// The library of texts: listing by title, the columns of the two selection
// windows, loading a text into the buffer and the status-line texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Apu.h"
#include "base/Cp1252.h"
#include "store/Edistyminen.h"
#include "store/Sovellus.h"
#include "texts/Tekstikirjasto.h"

namespace {

// A temporary text folder whose teksti writes each line in Windows-1252 with CR LF after it, as
// the shipped files are stored.
struct Kansio {
  QTemporaryDir tmp;
  QDir dir() const { return QDir(tmp.path()); }
  QString polku(const QString& n) const { return dir().filePath(n); }
  void teksti(const QString& nimi, const QStringList& rivit) {
    QByteArray b;
    for (const QString& r : rivit) b += cp1252::encode(r) + "\r\n";
    kirjoitaTavut(polku(nimi), b);
  }
};

// n letters cycling through a to z, so 28 gives the alphabet and then "ab". Used to reach title
// and first-line length limits exactly.
QString merkkejä(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(u'a' + i % 26);
  return s;
}

TEST(Tekstilista, SortedByTitleWhateverTheFileNames) {
  Kansio k;
  k.teksti("b.Har", {"Syksy", "Lehdet putoavat."});
  k.teksti("a.Har", {"Kevät", "Lumi sulaa."});
  k.teksti("c.Nop", {"Nopeus"});
  const Tekstilista l = LueTekstitiedostojenNimet(k.dir(), "*.Har", 100);
  EXPECT_EQ(l.Otsikot, QStringList({"Kevät", "Syksy"}));
  EXPECT_EQ(l.Tiedostonimet, QStringList({"a.Har", "b.Har"}));
  EXPECT_EQ(l.poisjätetyt, 0);
  EXPECT_EQ(ValinnanTeksti(1, l.Otsikot[0]), "1: Kevät");
}

TEST(Tekstilista, TitlesCompareByCharacterCodes) {
  // Upper case before lower case; Ä (196), Å (197), Ö (214) after Z and
  // after every lower-case letter a to z.
  QStringList otsikot = {"Ökkö", "auto", "Åland", "Zeppeliini", "Äiti", "Auto", "Öljy"};
  QStringList nimet = {"1", "2", "3", "4", "5", "6", "7"};
  // The file names are reordered in step with their titles, so both lists stay aligned.
  JärjestäOtsikoittain(otsikot, nimet);
  EXPECT_EQ(otsikot, QStringList({"Auto", "Zeppeliini", "auto", "Äiti", "Åland", "Ökkö", "Öljy"}));
  EXPECT_EQ(nimet, QStringList({"6", "4", "2", "5", "3", "1", "7"}));
}

TEST(Tekstilista, TitlesCompareInTheWindows1252CodeOrder) {
  // The bytes 0x80..0x9F come after z and before Ä, Å, Ö, although their
  // Unicode numbers are far above them; a character outside the code page
  // comes last.
  QStringList otsikot = {"Öljy", "\u2013viiva", "\u201cLainaus\u201d", "Ämpäri", "\u0160akki",
                         "\u20acuro", "zeta", "\u3042"};
  QStringList nimet = {"1", "2", "3", "4", "5", "6", "7", "8"};
  JärjestäOtsikoittain(otsikot, nimet);
  // In Windows-1252 order: z, then € (0x80), Š (0x8A), “ (0x93) and – (0x96), then Ä and Ö. The
  // Japanese character, outside the code page, comes last.
  EXPECT_EQ(nimet, QStringList({"7", "6", "5", "3", "2", "4", "1", "8"}));
}

TEST(Tekstilista, EqualTitlesFollowTheExchangeSort) {
  // Equal titles are never exchanged with each other, but a smaller title
  // from behind can still reorder them.
  QStringList otsikot = {"B", "B", "A"};
  QStringList nimet = {"eka", "toka", "kolmas"};
  JärjestäOtsikoittain(otsikot, nimet);
  // The A is exchanged with the first B, which moves "eka" behind "toka" even though their titles
  // are equal.
  EXPECT_EQ(nimet, QStringList({"kolmas", "toka", "eka"}));
}

// 49 characters is still a title, while 50 falls back to the file name. Blanks around the title
// are trimmed. An empty or missing file also gives the file name. Byte 0x84 reads as ä.
TEST(Tekstilista, TitleLengthAndBlanks) {
  Kansio k;
  k.teksti("nelkytyhdeksan.Har", {merkkejä(49)});
  k.teksti("viisikymmentä.Har", {merkkejä(50)});
  k.teksti("talvi.Har", {"   Talvi   ", "Lunta."});
  kirjoitaTavut(k.polku("tyhja.Har"), "");
  kirjoitaTavut(k.polku("dos.Har"), "K\x84vely\r\n");  // DOS ä
  EXPECT_EQ(TekstinOtsikko(k.dir(), "nelkytyhdeksan.Har"), merkkejä(49));
  EXPECT_EQ(TekstinOtsikko(k.dir(), "viisikymmentä.Har"), "viisikymmentä.Har");
  EXPECT_EQ(TekstinOtsikko(k.dir(), "talvi.Har"), "Talvi");
  EXPECT_EQ(TekstinOtsikko(k.dir(), "tyhja.Har"), "tyhja.Har");
  EXPECT_EQ(TekstinOtsikko(k.dir(), "dos.Har"), "Kävely");
  EXPECT_EQ(TekstinOtsikko(k.dir(), "puuttuu.Har"), "puuttuu.Har");
}

TEST(Tekstilista, UnreadableFilesAreListedUnderTheirNames) {
  Kansio k;
  k.teksti("hyva.Har", {"Hyvä"});
  k.teksti("lukukielto.Har", {"Salainen"});
  QFile::setPermissions(k.polku("lukukielto.Har"), QFileDevice::WriteOwner);
  // Root ignores file modes, so the unreadable case cannot be made and the test is skipped.
  if (QFile(k.polku("lukukielto.Har")).open(QIODevice::ReadOnly)) GTEST_SKIP() << "running as root";
  const Tekstilista l = LueTekstitiedostojenNimet(k.dir(), "*.Har", 100);
  EXPECT_EQ(l.Otsikot, QStringList({"Hyvä", "lukukielto.Har"}));
}

// The zero-padded numbers make title order match numeric order.
TEST(Tekstilista, TheCapacityKeepsTheFirstTitles) {
  Kansio k;
  for (int i = 0; i < 33; ++i) k.teksti(QString("t%1.nop").arg(i), {QString("Otsikko %1").arg(i, 2, 10, QChar(u'0'))});
  // The pattern *.Nop matches the lowercase t*.nop files. The kept 30 are the smallest titles, and
  // the other 3 are only counted.
  const Tekstilista l = LueTekstitiedostojenNimet(k.dir(), "*.Nop", 30);
  EXPECT_EQ(l.TekstiLkm(), 30);
  EXPECT_EQ(l.poisjätetyt, 3);
  EXPECT_EQ(l.Otsikot.front(), "Otsikko 00");
  EXPECT_EQ(l.Otsikot.back(), "Otsikko 29");
  EXPECT_EQ(l.Tiedostonimet.back(), "t29.nop");
}

// Rows are 525 apart: the 375 height plus 150. Columns are 3715 apart: the 3615 width plus 100.
// The window grows to the last column's right edge plus 200: 3835 + 3615 + 200 = 7650.
TEST(Valintapaikat, TenTextExercisesMakeASecondColumn) {
  // TeHaVa: buttons 3615 x 375 from (120, 240), Aloita at top 5400, 7440 wide.
  const Valintapaikat v = AsetteleValinnat(10, {120, 240}, 3615, 375, 5400, 7440);
  ASSERT_EQ(v.paikat.size(), 10);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(v.paikat[k], QPoint(120, 240 + 525 * k)) << k;
  EXPECT_EQ(v.paikat[8].y(), 4440);
  EXPECT_EQ(v.paikat[9], QPoint(3835, 240));
  EXPECT_EQ(v.ikkunanLeveys, 7650);
}

// The Aloita top, 4920, is higher than in the ten-button case, so a column holds eight rows
// instead of nine. The third column starts at 7310, and 7310 + 3495 + 200 = 11005.
TEST(Valintapaikat, TwentySpeedTextsMakeThreeColumns) {
  // NopTekstivalinta: 3495 x 375 from (120, 240), Aloita at top 4920, 7470 wide.
  const Valintapaikat v = AsetteleValinnat(20, {120, 240}, 3495, 375, 4920, 7470);
  ASSERT_EQ(v.paikat.size(), 20);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(v.paikat[k], QPoint(120, 240 + 525 * k));
    EXPECT_EQ(v.paikat[8 + k], QPoint(3715, 240 + 525 * k));
  }
  EXPECT_EQ(v.paikat[7].y(), 3915);
  for (int k = 16; k < 20; ++k) EXPECT_EQ(v.paikat[k], QPoint(7310, 240 + 525 * (k - 16)));
  EXPECT_EQ(v.ikkunanLeveys, 11005);
  // The second column still fits the window as it was.
  EXPECT_EQ(AsetteleValinnat(16, {120, 240}, 3495, 375, 4920, 7470).ikkunanLeveys, 7470);
}

// A first line under 40 characters is a title and is skipped, while one of exactly 40 is kept as
// the first exercise line. Empty lines are dropped, kept lines are trimmed, and stored lines are
// 1-based. Loading also clears the typed lines left in the buffer.
TEST(Tekstinlataus, FirstLineRuleEmptyLinesAndConversion) {
  Kansio k;
  k.teksti("lyhyt.Har", {merkkejä(39), "", "  Ensimmäinen rivi.  ", "", "", "Toinen."});
  k.teksti("pitka.Har", {merkkejä(40), "Toinen."});
  kirjoitaTavut(k.polku("dos.Har"), "Otsikko\r\nP\x84iv\x84\r\n");
  Harjoituspuskuri p;
  p.SyötetytRivit[5] = "vanha";
  Lataus l = LataaTeksti(k.polku("lyhyt.Har"), p);
  EXPECT_TRUE(l.luettu);
  EXPECT_EQ(p.RiviLkm, 2);
  EXPECT_EQ(p.HarjoitusRivit[1], "Ensimmäinen rivi.");
  EXPECT_EQ(p.HarjoitusRivit[2], "Toinen.");
  EXPECT_TRUE(p.SyötetytRivit[5].isEmpty());

  LataaTeksti(k.polku("pitka.Har"), p);
  EXPECT_EQ(p.RiviLkm, 2);
  EXPECT_EQ(p.HarjoitusRivit[1], merkkejä(40));

  LataaTeksti(k.polku("dos.Har"), p);
  EXPECT_EQ(p.RiviLkm, 1);
  EXPECT_EQ(p.HarjoitusRivit[1], "Päivä");
}

TEST(Tekstinlataus, ShortTitleOnlyGivesAnEmptyExercise) {
  Kansio k;
  k.teksti("otsikko.Har", {"Pelkkä otsikko"});
  Harjoituspuskuri p;
  EXPECT_TRUE(LataaTeksti(k.polku("otsikko.Har"), p).luettu);
  EXPECT_EQ(p.RiviLkm, 0);
}

// The blank-only lines between text lines are dropped like empty ones. Of 205 text lines, 200 are
// stored and 5 are counted in poisjätetyt.
TEST(Tekstinlataus, LinesPastTwoHundredAreCountedNotStored) {
  Kansio k;
  QStringList rivit = {"Otsikko"};
  for (int i = 1; i <= 205; ++i) rivit << QString("Rivi %1.").arg(i) << "  ";
  k.teksti("pitka.Har", rivit);
  Harjoituspuskuri p;
  const Lataus l = LataaTeksti(k.polku("pitka.Har"), p);
  EXPECT_EQ(l.poisjätetyt, 5);
  EXPECT_EQ(p.RiviLkm, 200);
  EXPECT_EQ(p.HarjoitusRivit[200], "Rivi 200.");
}

// When the file cannot be read, luettu is false and the previous exercise stays in the buffer.
TEST(Tekstinlataus, AMissingFileLeavesTheBufferAlone) {
  Kansio k;
  Harjoituspuskuri p;
  p.lisää("Ennallaan");
  EXPECT_FALSE(LataaTeksti(k.polku("ei-ole.Har"), p).luettu);
  EXPECT_EQ(p.RiviLkm, 1);
  EXPECT_EQ(p.HarjoitusRivit[1], "Ennallaan");
}

// RiviNro 13 is reported as 12 lines typed. Valmis set to -1 gives the finished text, and a
// default result or a null pointer gives the not-done text.
TEST(Tekstitilarivi, TextExercises) {
  Harjoitustulos kesken;
  kesken.RiviNro = 13;
  Harjoitustulos valmis;
  valmis.RiviNro = 20;
  valmis.Valmis = -1;
  EXPECT_EQ(TekstiharjoituksenTila(2, &kesken, "kevat.Har", "Kevät"),
            "Harjoitusteksti 2 on kesken (12 riviä syötetty) (tiedosto: kevat.Har, Kevät)");
  EXPECT_EQ(TekstiharjoituksenTila(3, &valmis, "syksy.Har", "Syksy"),
            "Harjoitusteksti 3 on suoritettu loppuun (tiedosto: syksy.Har, Syksy)");
  const Harjoitustulos koskematon;
  EXPECT_EQ(TekstiharjoituksenTila(4, &koskematon, "talvi.Har", "Talvi"),
            "Harjoitustateksti 4 ei ole suoritettu (tiedosto: talvi.Har, Talvi)");
  EXPECT_EQ(TekstiharjoituksenTila(4, nullptr, "talvi.Har", "Talvi"),
            "Harjoitustateksti 4 ei ole suoritettu (tiedosto: talvi.Har, Talvi)");
}

// The percentage is errors over characters times 100 with one decimal: 12/1520 gives 0,8 and
// 3000/10 gives 30000,0. The decimal separator comes from the locale passed in.
TEST(Tekstitilarivi, SpeedTextsInTheFinnishFormat) {
  const QLocale fi(QLocale::Finnish, QLocale::Finland);
  const Nopeustulos virheitä{1520, 12}, virheetön{800, 0}, paljon{10, 3000}, tekemättä{};
  EXPECT_EQ(NopeustekstinTila(1, &virheitä, fi),
            "Nopeustestissä 1 kirjoitit 1520 merkkiä, virheitä oli 12, eli virheprosentti 0,8 %");
  EXPECT_EQ(NopeustekstinTila(2, &virheetön, fi),
            "Nopeustestissä 2 kirjoitit 800 merkkiä, yhtään virhettä ei ollut");
  EXPECT_EQ(NopeustekstinTila(5, &paljon, fi),
            "Nopeustestissä 5 kirjoitit 10 merkkiä, virheitä oli 3000, eli virheprosentti 30000,0 %");
  EXPECT_EQ(NopeustekstinTila(3, &tekemättä, fi), "Nopeustekstiä 3 ei ole suoritettu");
  EXPECT_EQ(NopeustekstinTila(1, &virheitä, QLocale::c()),
            "Nopeustestissä 1 kirjoitit 1520 merkkiä, virheitä oli 12, eli virheprosentti 0.8 %");
}

}  // namespace
