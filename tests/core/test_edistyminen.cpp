#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Apu.h"
#include "store/Edistyminen.h"

class KayttajatTest : public ::testing::Test {
protected:
  QTemporaryDir tmp;
  Edistyminen e;
  QStringList nimet;
  QString polku() const { return QDir(tmp.path()).filePath("Kayttaja.Dat"); }
  void lue(const QByteArray& sisalto) {
    kirjoitaTavut(polku(), sisalto);
    LueKäyttäjätiedot(polku(), e, nimet);
  }
};

TEST_F(KayttajatTest, ReadsAndWritesTheFixtureByteForByte) {
  LueKäyttäjätiedot(fixture("Kayttaja_kolme.Dat"), e, nimet);
  EXPECT_EQ(nimet, QStringList({"Mikko", QString::fromUtf8("Sää-Äijä"), "Liisa"}));
  EXPECT_EQ(*e.harjoitus(0, 1), (Harjoitustulos{31, 0, 1200, 14, -1}));
  EXPECT_EQ(*e.harjoitus(0, 3), (Harjoitustulos{5, 7, 180, 3, 0}));
  const qint16 kevat = TekstiharjoitusIndeksi(e, "KEVAT.har");
  EXPECT_EQ(kevat, 1);
  EXPECT_EQ(*e.teksti(0, kevat), (Harjoitustulos{9, 12, 640, 4, 0}));
  EXPECT_EQ(*e.teksti(2, kevat), (Harjoitustulos{40, 0, 3000, 2, -1}));
  EXPECT_EQ(*e.nopeustesti(0, NopeustestiIndeksi(e, "juna.Nop")), (Nopeustulos{1520, 12}));
  EXPECT_EQ(*e.harjoitus(1, 1), Harjoitustulos{});
  ASSERT_EQ(KirjoitaKäyttäjätiedot(polku(), e, nimet), "");
  EXPECT_EQ(lueTavut(polku()), lueTavut(fixture("Kayttaja_kolme.Dat")));
}

TEST_F(KayttajatTest, WriterRules) {
  nimet = {"A"};
  e.harjoitus(0, 2)->Valmis = -1;            // completed only: still written
  *e.harjoitus(0, 4) = {0, 5, 10, 1, 0};     // RiviNro and Valmis 0: not written
  *e.nopeustesti(0, NopeustestiIndeksi(e, "x.Nop")) = {0, 3};  // not taken: not written
  *e.teksti(0, TekstiharjoitusIndeksi(e, "a.Har")) = {3, 0, 50, -2, 0};
  EXPECT_EQ(KäyttäjäRivit(e, nimet),
            QStringList({"Nimi=A", "Harjoitus 2= 0, 0, 0, 0,-1", "Tekstiharjoitus 'a.Har' = 3, 0, 50,-2, 0"}));
}

TEST_F(KayttajatTest, RoundTripKeepsUsersAndRecords) {
  nimet = {"Eka", "Toka", QString::fromUtf8("Kolmas €")};
  *e.harjoitus(1, 50) = {3, 2, 1, 0, 0};
  *e.harjoitus(2, 0) = {0, 0, 0, 0, -1};
  *e.teksti(2, TekstiharjoitusIndeksi(e, "b.Har")) = {7, 1, 2, 3, -1};
  *e.nopeustesti(0, NopeustestiIndeksi(e, "n.Nop")) = {900, 0};
  ASSERT_EQ(KirjoitaKäyttäjätiedot(polku(), e, nimet), "");
  Edistyminen luettu;
  QStringList luetut;
  LueKäyttäjätiedot(polku(), luettu, luetut);
  EXPECT_EQ(luetut, nimet);
  EXPECT_EQ(luettu.HarjoitusTulokset, e.HarjoitusTulokset);
  EXPECT_EQ(luettu.TekstiTulokset, e.TekstiTulokset);
  EXPECT_EQ(luettu.NopeustestiTulokset, e.NopeustestiTulokset);
}

TEST_F(KayttajatTest, NamesDifferingInCaseShareOneNumber) {
  lue("Nimi=A\r\nTekstiharjoitus 'Kevat.Har' = 3, 0, 1, 0, 0\r\n"
      "Nimi=B\r\nTekstiharjoitus 'KEVAT.HAR' = 4, 0, 2, 0, 0\r\n");
  EXPECT_EQ(e.TekstiNimiLkm, 1);
  EXPECT_EQ(e.teksti(1, 1)->RiviNro, 4);
  const QStringList rivit = KäyttäjäRivit(e, nimet);
  EXPECT_TRUE(rivit.contains("Tekstiharjoitus 'Kevat.Har' = 4, 0, 2, 0, 0"));
}

TEST_F(KayttajatTest, ReaderSkipsWhatHasNoPlace) {
  lue("Tekstiharjoitus 'ennen.Har' = 3, 0, 1, 0, 0\r\n"  // before any name: registered, dropped
      "Nimi=   \r\n"                                      // a user with an empty name
      " Harjoitus 1= 9, 0, 0, 0, 0\r\n"                   // begins with a blank: ignored
      "Harjoitus 51= 9, 0, 0, 0, 0\r\n"                   // no such lesson
      "Harjoitus 2= 4,x\r\n"                              // fields missing or not numbers read 0
      "Harjoitus 3=2.5, 3.5\r\n"                          // halves to even
      "Tekstiharjoitus 'a=b.Har' = 5, 0, 0, 0, 0\r\n"     // "=" in the name: skipped
      "Tekstiharjoitus 'o'malley.Har' = 6, 0, 0, 0, 0\r\n"  // apostrophe cuts the name
      "Tekstiharjoitus '' = 6, 0, 0, 0, 0\r\n"            // empty name: skipped
      "Nopeustesti ilman = 5, 0\r\n"                      // no apostrophes: skipped
      "Kommentti\r\n");
  EXPECT_EQ(nimet, QStringList({""}));
  EXPECT_EQ(e.TekstiNimiLkm, 2);
  EXPECT_EQ(e.TekstiNimet[1], "ennen.Har");
  EXPECT_EQ(e.TekstiNimet[2], "o");
  EXPECT_EQ(e.teksti(0, 1)->RiviNro, 0);
  EXPECT_EQ(e.teksti(0, 2)->RiviNro, 6);
  EXPECT_EQ(e.harjoitus(0, 1)->RiviNro, 0);
  EXPECT_EQ(*e.harjoitus(0, 2), (Harjoitustulos{4, 0, 0, 0, 0}));
  EXPECT_EQ(*e.harjoitus(0, 3), (Harjoitustulos{2, 4, 0, 0, 0}));
  EXPECT_EQ(e.NopeustestiNimiLkm, 0);
}

// The tables hold eleven users; the twelfth and later users of a file keep
// their lines exactly as read, and get a place when one frees up.
TEST_F(KayttajatTest, UsersPastTheEleventhKeepTheirLines) {
  QByteArray s;
  for (int i = 0; i < 13; ++i)
    s += "Nimi=K" + QByteArray::number(i) + "\r\nHarjoitus 1=" + QByteArray::number(i + 3) +
         ", 0, 1, 0, 0\r\n";
  // Kept as they stand, oddities included; other lines go as for everyone.
  s += "Tekstiharjoitus 'Kev\x84t.Har' = 2,0,5,1,0\r\nMuu rivi\r\nNopeustesti 'n.Nop' = 9, 1\r\n";
  lue(s);
  ASSERT_EQ(nimet.size(), 13);
  EXPECT_EQ(e.harjoitus(10, 1)->RiviNro, 13);
  EXPECT_EQ(e.harjoitus(11, 1), nullptr);
  const QStringList rivit = KäyttäjäRivit(e, nimet);
  EXPECT_EQ(rivit.mid(rivit.indexOf("Nimi=K11")),
            QStringList({"Nimi=K11", "Harjoitus 1=14, 0, 1, 0, 0", "Nimi=K12", "Harjoitus 1=15, 0, 1, 0, 0",
                         QString::fromUtf8("Tekstiharjoitus 'Kevät.Har' = 2,0,5,1,0"),
                         "Nopeustesti 'n.Nop' = 9, 1"}));
  // Their names are registered all the same.
  EXPECT_EQ(TekstiharjoitusIndeksi(e, QString::fromUtf8("KEVÄT.HAR")), 1);

  // Deleting user 0: the twelfth becomes the eleventh, with its progress in
  // the tables; deleting a user past the tables drops its lines.
  nimet.removeAt(0);
  e.poistaKäyttäjä(0);
  EXPECT_EQ(e.harjoitus(10, 1)->RiviNro, 14);
  nimet.removeAt(11);
  e.poistaKäyttäjä(11);
  EXPECT_TRUE(e.Ylimääräiset.isEmpty());
  // Now in the tables, its line is written as the store writes every line.
  EXPECT_EQ(KäyttäjäRivit(e, nimet).mid(KäyttäjäRivit(e, nimet).indexOf("Nimi=K11")),
            QStringList({"Nimi=K11", "Harjoitus 1= 14, 0, 1, 0, 0"}));
}

// A letter outside Windows-1252 would be stored as "?" and a line break
// would split the line: such a name is never registered, so it can never be
// written.
TEST_F(KayttajatTest, NamesTheFileCannotStoreAreNotRegistered) {
  const struct {
    const char* nimi;
    bool voidaan;
  } tapaukset[] = {
      {"kevät €.Har", true}, {"Łódź.Har", false},   {"a\nNimi=b.Har", false},
      {"a\rb.Har", false},    {"tab\there.Har", true}, {"😀.Har", false},
  };
  for (const auto& t : tapaukset) {
    const QString nimi = QString::fromUtf8(t.nimi);
    EXPECT_EQ(NimiVoidaanTallentaa(nimi), t.voidaan) << t.nimi;
    EXPECT_EQ(TekstiharjoitusIndeksi(e, nimi) > 0, t.voidaan) << t.nimi;
    EXPECT_EQ(NopeustestiIndeksi(e, nimi) > 0, t.voidaan) << t.nimi;
  }
  EXPECT_EQ(TallentumattomatMerkit(QString::fromUtf8("Łukasz Łódź\n")),
            QStringList({QString::fromUtf8("Ł"), QString::fromUtf8("ź"), "rivinvaihto"}));
  EXPECT_EQ(TallentumattomatMerkit(QString::fromUtf8("x😀")), QStringList({QString::fromUtf8("😀")}));
}

TEST_F(KayttajatTest, RegistryHoldsAHundredNames) {
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(TekstiharjoitusIndeksi(e, QString("t%1.Har").arg(i)), i);
  EXPECT_EQ(TekstiharjoitusIndeksi(e, "uusi.Har"), -1);
  EXPECT_EQ(TekstiharjoitusIndeksi(e, "T7.HAR"), 7);
  EXPECT_EQ(e.teksti(0, -1), nullptr);
}

TEST_F(KayttajatTest, DeletingAUserMovesTheLaterOnesDown) {
  for (int u = 0; u < 11; ++u) {
    *e.harjoitus(u, 1) = {u + 1, 0, 0, 0, 0};
    *e.teksti(u, 100) = {u + 1, 0, 0, 0, 0};
    *e.nopeustesti(u, 5) = {u + 1, 0};
  }
  e.poistaKäyttäjä(0);
  for (int u = 0; u < 10; ++u) {
    EXPECT_EQ(e.harjoitus(u, 1)->RiviNro, u + 2);
    EXPECT_EQ(e.teksti(u, 100)->RiviNro, u + 2);
    EXPECT_EQ(e.nopeustesti(u, 5)->MerkkiLkm, u + 2);
  }
  EXPECT_EQ(*e.harjoitus(10, 1), Harjoitustulos{});
  EXPECT_EQ(*e.nopeustesti(10, 5), Nopeustulos{});
  e.poistaKäyttäjä(11);  // outside the tables, no kept lines: nothing happens
  EXPECT_EQ(e.harjoitus(0, 1)->RiviNro, 2);
}

TEST_F(KayttajatTest, EmptyListWritesNothingAndFailuresAreReported) {
  kirjoitaTavut(polku(), "Nimi=Vanha\r\n");
  EXPECT_EQ(KirjoitaKäyttäjätiedot(polku(), e, {}), "");
  EXPECT_EQ(lueTavut(polku()), "Nimi=Vanha\r\n");
  EXPECT_NE(KirjoitaKäyttäjätiedot(QDir(tmp.path()).filePath("ei/Kayttaja.Dat"), e, {"A"}), "");
}

TEST_F(KayttajatTest, MissingFileReadsAsNothing) {
  LueKäyttäjätiedot(polku(), e, nimet);
  EXPECT_TRUE(nimet.isEmpty());
}
