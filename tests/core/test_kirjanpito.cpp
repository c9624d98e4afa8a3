// The folder's bookkeeping of versions and removals: its text form, how a
// stale version is told from the newest, and its bounds.
#include <gtest/gtest.h>

#include "store/Kirjanpito.h"

TEST(Kirjanpito, ReadsBackWhatItWritesAndCountsDamagedLines) {
  Kirjanpito k;
  k.lisääVersio("Kayttaja.Dat", "Nimi=A\r\n");
  const qint64 g = k.lisääVersio("Kayttaja.Dat", "Nimi=A\r\nNimi=Åsa\r\n");
  k.lisääPoisto(g, QStringLiteral("Åsa; toinen"));
  k.lisääVersio("Paramet.Dat", "x", 40);
  const Kirjanpito luettu = Kirjanpito::tavuista(k.tavut());
  EXPECT_EQ(luettu.versiot, k.versiot);
  EXPECT_EQ(luettu.poistot, k.poistot);
  EXPECT_EQ(luettu.vioittuneetRivit, 0);
  EXPECT_EQ(luettu.viimeisin("Paramet.Dat")->sukupolvi, 41);
  EXPECT_TRUE(k.tavut().contains("\nVersio=Kayttaja.Dat;2;"));

  const struct {
    const char* rivi;
    int vioittuneita;
  } rivit[] = {
      {"Versio=Kayttaja.Dat;3;10;00ff00ff", 0}, {"Poistettu=4;Eero", 0},  {"# huomautus", 0},
      {"", 0},                                  {"Versio=Kayttaja.Dat;x;10;1", 1},
      {"Versio=Kayttaja.Dat;3;10", 1},          {"Versio=;3;10;1", 1},    {"Poistettu=Eero", 1},
      {"Poistettu=-1;Eero", 1},                 {"roskaa\x01\xff", 1},   {"Versio=Kayttaja.Dat;3;10;zz", 1},
  };
  for (const auto& r : rivit)
    EXPECT_EQ(Kirjanpito::tavuista(QByteArray(r.rivi) + "\n").vioittuneetRivit, r.vioittuneita) << r.rivi;
}

TEST(Kirjanpito, AStaleReadIsAnOlderVersionThatIsNotTheNewest) {
  Kirjanpito k;
  k.lisääVersio("Kayttaja.Dat", "v1");
  k.lisääVersio("Kayttaja.Dat", "v2");
  k.lisääVersio("Kayttaja.Dat", "v1");  // back to what it was: the newest again
  k.lisääVersio("Paramet.Dat", "v3");
  const struct {
    const char* tiedosto;
    const char* sisältö;
    bool vanha;
  } tapaukset[] = {
      {"Kayttaja.Dat", "v1", false},  {"Kayttaja.Dat", "v2", true},  {"Kayttaja.Dat", "uusi", false},
      {"Kayttaja.Dat", "v3", false},  {"Paramet.Dat", "v3", false},  {"PeliTulo.Dat", "v2", false},
  };
  for (const auto& t : tapaukset)
    EXPECT_EQ(k.onVanhentunut(t.tiedosto, Tarkiste::laske(t.sisältö)), t.vanha) << t.tiedosto << " " << t.sisältö;
  EXPECT_EQ(Tarkiste::laske("123456789").crc, 0xCBF43926u);  // the CRC-32 check value
}

TEST(Kirjanpito, RemovalsAfterAGenerationAndBoundedSize) {
  Kirjanpito k;
  k.lisääPoisto(3, "A");
  k.lisääPoisto(5, "B");
  k.lisääPoisto(6, "B");
  EXPECT_EQ(k.poistetutJälkeen(0), (QHash<QString, int>{{"A", 1}, {"B", 2}}));
  EXPECT_EQ(k.poistetutJälkeen(5), (QHash<QString, int>{{"B", 1}}));
  EXPECT_TRUE(k.poistetutJälkeen(6).isEmpty());

  for (int i = 0; i < 3 * Kirjanpito::Poistoja; ++i) k.lisääPoisto(10 + i, "N");
  for (int i = 0; i < 3 * Kirjanpito::VersioitaTiedostolle; ++i) {
    k.lisääVersio("Kayttaja.Dat", QByteArray::number(i));
    k.lisääVersio("Paramet.Dat", QByteArray::number(i));
  }
  EXPECT_EQ(k.poistot.size(), Kirjanpito::Poistoja);
  EXPECT_EQ(k.poistot.last().sukupolvi, 10 + 3 * Kirjanpito::Poistoja - 1);
  EXPECT_EQ(k.versiot.size(), 2 * Kirjanpito::VersioitaTiedostolle);
  EXPECT_EQ(k.viimeisin("Kayttaja.Dat")->tarkiste, Tarkiste::laske(QByteArray::number(3 * Kirjanpito::VersioitaTiedostolle - 1)));
}

#include "store/Verkkolevy.h"

// A network mount is safe for several machines when the saves can read
// through fresh links, or when it caches no attributes; otherwise the
// teacher is told the option it needs.
TEST(Verkkolevy, AMountWithoutLinksNeedsItsCacheOff) {
  const struct {
    const char* tyyppi;
    const char* valinnat;
    bool linkit;
    const char* tarvitaan;  // nullptr: safe
  } tapaukset[] = {
      {"nfs4", "rw,relatime,vers=4.2", true, nullptr},
      {"nfs4", "rw,relatime,vers=4.2", false, "noac"},
      {"nfs", "rw,noac", false, nullptr},
      {"cifs", "rw,relatime,cache=strict", false, "actimeo=0"},
      {"cifs", "rw,actimeo=0", false, nullptr},
      {"fuse.sshfs", "rw,user_id=0", false, "cache=no"},
      {"fuse.sshfs", "rw,user_id=0", true, nullptr},
  };
  for (const auto& t : tapaukset) {
    const QString puute =
        LiitoksenPuute({QString::fromLatin1(t.tyyppi), QString::fromLatin1(t.valinnat).split(u',')}, t.linkit);
    if (!t.tarvitaan) {
      EXPECT_EQ(puute, QString()) << t.tyyppi << " " << t.valinnat;
    } else {
      EXPECT_TRUE(puute.endsWith(QStringLiteral("liittämään levy valinnalla %1.").arg(t.tarvitaan)))
          << puute.toStdString();
      EXPECT_TRUE(puute.contains(QString::fromLatin1(t.tyyppi)));
    }
  }
  // A local folder needs nothing, and its mount is found.
  EXPECT_EQ(VerkkolevynPuute(QDir::temp()), QString());
  ASSERT_TRUE(KansionLiitos(QDir::temp()).has_value());
  EXPECT_FALSE(KansionLiitos(QDir::temp())->tyyppi.isEmpty());
}
