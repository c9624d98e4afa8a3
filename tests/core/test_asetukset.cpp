/*
 * Tests the reading and writing of the settings file through LueParametrit and TallennaParametrit,
 * using a file in a fresh temporary directory. The fixture writes the given raw bytes to that file
 * and reads them back as Asetukset. The tests cover several cases. A missing file gives the
 * defaults, and the defaults are written byte for byte like a stored fixture. Only the keys
 * present in a file are set. Keys must match exactly, and the value of the last line wins. Sizes
 * and row counts are clamped to fixed ranges, and a failed write returns a non-empty reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Apu.h"
#include "store/Asetukset.h"

class AsetuksetTest : public ::testing::Test {
protected:
  // Each test gets its own empty temporary directory, so no file one test writes is seen by
  // another, and every path below lies inside it.
  QTemporaryDir tmp;
  QString polku() const { return QDir(tmp.path()).filePath("Paramet.Dat"); }
  // Overwrites the one settings file with exactly these bytes before reading, so each table case
  // below starts from nothing but its own lines.
  Asetukset lue(const QByteArray& sisalto) {
    kirjoitaTavut(polku(), sisalto);
    return LueParametrit(polku());
  }
};

TEST_F(AsetuksetTest, MissingFileGivesTheDefaults) {
  // Nothing has been written to the directory yet, so this reads a file that does not exist.
  const Asetukset a = LueParametrit(polku());
  EXPECT_EQ(a, Asetukset::oletukset());
  EXPECT_EQ(a.NäpHarjKirjoitusvirheestäMerkkiääni, -1);
  EXPECT_EQ(a.NäytetäänKäsKirjain, 0);
  EXPECT_EQ(a.Merkkikoko, 12.0f);
  EXPECT_EQ(a.RivimääräRuudussa, 3);
  EXPECT_EQ(a.RivimääräRuudussaTeksteissä, 6);
}

TEST_F(AsetuksetTest, DefaultsAreWrittenByteForByte) {
  // An empty returned string means the write succeeded; a failure returns its reason instead.
  EXPECT_EQ(TallennaParametrit(Asetukset::oletukset(), polku()), "");
  EXPECT_EQ(lueTavut(polku()), lueTavut(fixture("Paramet_oletus.Dat")));
  EXPECT_EQ(LueParametrit(fixture("Paramet_oletus.Dat")), Asetukset::oletukset());
}

TEST_F(AsetuksetTest, OnlyTheKeysInTheFileAreSet) {
  const Asetukset a = lue("Merkkikoko= 10\r\n");
  // Fields the file does not name keep their default-constructed values, which differ from those
  // of oletukset().
  Asetukset odotettu;
  odotettu.Merkkikoko = 10;
  EXPECT_EQ(a, odotettu);
  // Without row counts the drills fall back to the defaults.
  EXPECT_EQ(a.näppäinrivit(), 3);
  EXPECT_EQ(a.tekstirivit(), 6);
}

TEST_F(AsetuksetTest, ReaderRules) {
  struct Tapaus {
    const char* nimi;
    QByteArray sisalto;
    // A pointer to member lets one table check a different field in each case.
    qint16 Asetukset::*kentta;
    qint16 odotettu;
  } tapaukset[] = {
      {"exact key", "Rivim\xe4\xe4r\xe4Ruudussa= 5\r\n", &Asetukset::RivimääräRuudussa, 5},
      {"blank before =", "Rivim\xe4\xe4r\xe4Ruudussa = 5\r\n", &Asetukset::RivimääräRuudussa, 0},
      {"other letter case", "rivim\xe4\xe4r\xe4ruudussa= 5\r\n", &Asetukset::RivimääräRuudussa, 0},
      {"later line wins", "Rivim\xe4\xe4r\xe4Ruudussa= 5\r\nRivim\xe4\xe4r\xe4Ruudussa= 4\r\n",
       &Asetukset::RivimääräRuudussa, 4},
      {"too large for 16 bits", "Rivim\xe4\xe4r\xe4Ruudussa= 5\r\nRivim\xe4\xe4r\xe4Ruudussa= 40000\r\n",
       &Asetukset::RivimääräRuudussa, 5},
      {"no number reads 0", "Rivim\xe4\xe4r\xe4Ruudussa= 5\r\nRivim\xe4\xe4r\xe4Ruudussa=kolme\r\n",
       &Asetukset::RivimääräRuudussa, 0},
      {"half to even", "Rivim\xe4\xe4r\xe4Ruudussa= 4.5\r\n", &Asetukset::RivimääräRuudussa, 4},
      {"surrounding blanks", "   Rivim\xe4\xe4r\xe4Ruudussa=6   \r\n", &Asetukset::RivimääräRuudussa, 6},
      {"DOS letters in the key", "N\x84pp\x84imist\x94N\x84kyvill\x84=-1\r\n",
       &Asetukset::NäppäimistöNäkyvillä, -1},
      {"line without =", "NopeustestissaKuluvaAika\r\n", &Asetukset::NopeustestissaKuluvaAika, 0},
      {"LF line ends", "NopeustestissaKuluvaAika=-1\n", &Asetukset::NopeustestissaKuluvaAika, -1},
  };
  // As two worked cases, 40000 is beyond qint16's 32767, so that line is passed over and the
  // earlier 5 stays. "kolme" is no number, so it overwrites the 5 with 0.
  for (const auto& t : tapaukset) EXPECT_EQ(lue(t.sisalto).*(t.kentta), t.odotettu) << t.nimi;
}

// A file may hold any size or row count; what is read comes within what the
// settings window offers, so that no drill overflows, fills the screen or
// turns unreadable. 0 keeps its meaning: the drill's own size or rows.
TEST_F(AsetuksetTest, SizesAndRowCountsAreKeptInRange) {
  const QByteArray koko = "Merkkikoko=";
  const QByteArray rivit = "Rivim\xe4\xe4r\xe4Ruudussa=";
  const QByteArray tekstirivit = "Rivim\xe4\xe4r\xe4RuudussaTeksteiss\xe4=";
  const struct {
    QByteArray rivi;
    float koko;
    qint16 rivit, tekstirivit;
  } tapaukset[] = {
      {koko + "1" + QByteArray(44, '0'), 14, 0, 0},  // 1e44 overflowed the float
      {koko + "5000", 14, 0, 0},
      {koko + "0.001", 8, 0, 0},
      {koko + "9", 9, 0, 0},
      {koko + "10.1", 10.1f, 0, 0},
      {koko + "0", 0, 0, 0},
      {koko + "-3", 0, 0, 0},
      {rivit + "1", 0, 3, 0},
      {rivit + "100", 0, 6, 0},
      {rivit + "-5", 0, 0, 0},
      {tekstirivit + "2", 0, 0, 6},
      {tekstirivit + "30000", 0, 0, 10},
  };
  // The table gives the ranges. Font size runs from 8 to 14, row counts from 3 to 6 and text row
  // counts from 6 to 10. A value of 0 or below reads as 0, and 10.1 is kept as it is.
  for (const auto& t : tapaukset) {
    const Asetukset a = lue(t.rivi + "\r\n");
    EXPECT_EQ(a.Merkkikoko, t.koko) << t.rivi.toStdString();
    EXPECT_EQ(a.RivimääräRuudussa, t.rivit) << t.rivi.toStdString();
    EXPECT_EQ(a.RivimääräRuudussaTeksteissä, t.tekstirivit) << t.rivi.toStdString();
  }
}

TEST_F(AsetuksetTest, FontSizeIsWrittenInItsShortestForm) {
  // The value follows "= " and must come out as 10.1, not as the longer decimal expansion of the
  // float nearest to 10.1; the leading CR LF shows the key is not on the first line.
  ASSERT_EQ(TallennaParametrit(lue("Merkkikoko=10.1\r\n"), polku()), "");
  EXPECT_TRUE(lueTavut(polku()).contains("\r\nMerkkikoko= 10.1\r\n"));
}

TEST_F(AsetuksetTest, OddFontSizeSurvivesARoundTrip) {
  Asetukset a = Asetukset::oletukset();
  a.Merkkikoko = 9;
  a.NäytetäänKäsKirjain = -1;
  ASSERT_EQ(TallennaParametrit(a, polku()), "");
  const QByteArray tavut = lueTavut(polku());
  EXPECT_TRUE(tavut.contains("\r\nMerkkikoko= 9\r\n"));
  // In these bytes a negative value follows "=" directly, while a non-negative one is preceded by
  // a blank.
  EXPECT_TRUE(tavut.contains("K\xe4sKirjain=-1\r\n"));
  EXPECT_EQ(LueParametrit(polku()), a);
}

TEST_F(AsetuksetTest, UnwritableFileReportsTheReason) {
  // The folders x and y do not exist and are not created, so the write fails and has to report
  // why.
  EXPECT_NE(TallennaParametrit(Asetukset::oletukset(), QDir(tmp.path()).filePath("x/y/Paramet.Dat")), "");
}
