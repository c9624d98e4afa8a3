// The top-ten tables of PeliTulo.Dat: the score field, where a score goes,
// the name, the file's sizes and the bytes it keeps, and the failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <utility>
#include <vector>

#include "Apu.h"
#include "Pelivaleet.h"
#include "store/Sovellus.h"
#include "store/Tallennus.h"
#include "games/Pistetulos.h"
#include "games/Tulostiedosto.h"

namespace {

using Sijat = std::vector<std::pair<const char*, double>>;

// A record with these ranks from the top, the rest empty, and the unused
// bytes filled with a pattern when täyte is set.
QByteArray tietue(const Sijat& sijat, bool täyte = false) {
  QByteArray t(1024, '\0');
  for (size_t i = 0; i < sijat.size(); ++i) {
    const QByteArray nimi = QByteArray(sijat[i].first).leftJustified(10, ' ');
    t.replace(int(20 * i), 20, nimi + Pistekenttä(sijat[i].second));
  }
  if (täyte)
    for (int i = 200; i < 1024; ++i) t[i] = char(i * 7 + 3);
  return t;
}

struct Pisteet : ::testing::Test {
  QTemporaryDir tmp;
  Kirjuri v;
  Pelikello kello;
  Arvonta s;
  Sovellus app{QDir(tmp.path()), v, kello, s};
  std::vector<QByteArray> näytetyt;

  Pisteet() {
    app.Käyttäjät = {QStringLiteral("Eka"), QStringLiteral("Äijä")};
    app.KäyttäjäNro = 1;
  }
  QString polku() const { return QDir(tmp.path()).filePath("PeliTulo.Dat"); }
  void tarjoa(int peli, double tulos, bool pienempi) {
    TallennaPistetulos(app, qint16(peli), tulos, pienempi, [this](const QByteArray& t) { näytetyt.push_back(t); });
  }
  // A whole file: the given record of the game, the others patterned.
  QByteArray tiedosto(int peli, const QByteArray& oma) const {
    QByteArray f;
    for (int n = 1; n <= 10; ++n) f += n == peli ? oma : tietue({{"Muu", n * 10.0}}, true);
    return f;
  }
};

}  // namespace

TEST(Pistekentta, RightAlignedTextWithTheLeadingBlank) {
  const std::pair<double, const char*> tapaukset[] = {
      {123, "       123"}, {0, "         0"},  {-5, "        -5"},
      {535, "       535"}, {1234567890, " 123456789"}, {0.5, "        .5"},
  };
  for (const auto& [tulos, odotettu] : tapaukset) EXPECT_EQ(Pistekenttä(tulos), QByteArray(odotettu)) << tulos;
}

TEST(Sijoitus, WhereAScoreGoes) {
  const Sijat täysi = {{"a", 100}, {"b", 90}, {"c", 80}, {"d", 70}, {"e", 60},
                       {"f", 50},  {"g", 40}, {"h", 30}, {"i", 20}, {"j", 10}};
  struct Tapaus {
    Sijat taulu;
    double tulos;
    bool pienempi;
    int sija;
  } tapaukset[] = {
      {{{"a", 50}, {"b", 40}, {"c", 40}}, 40, false, 4},  // equal scores go below
      {{{"a", 50}, {"b", 40}, {"c", 40}}, 45, false, 2},
      {{{"a", 50}, {"b", 40}, {"c", 40}}, 60, false, 1},
      {{}, 1, false, 1},
      {täysi, 55, false, 6},
      {täysi, 10, false, 0},  // equal to rank 10 of a full table: nowhere
      {täysi, 5, false, 0},
      {{{"a", 300}, {"b", 350}}, 320, true, 2},
      {{{"a", 300}, {"b", 350}}, 400, true, 3},  // the first empty rank
      {{{"a", 300}, {"b", 350}}, 300, true, 2},
      {{{"a", 300}, {"b", 350}}, 299, true, 1},
      {{{"a", 999}}, 1000, false, 1},  // right-aligned: more digits is more
      {{{"a", 999}}, 1000, true, 2},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(Sijoitus(tietue(t.taulu), Pistekenttä(t.tulos), t.pienempi), t.sija) << t.tulos;
}

TEST(Sijoitus, InsertingMovesRanksDownAndKeepsTheUnusedBytes) {
  const Sijat täysi = {{"a", 100}, {"b", 90}, {"c", 80}, {"d", 70}, {"e", 60},
                       {"f", 50},  {"g", 40}, {"h", 30}, {"i", 20}, {"j", 10}};
  const QByteArray vanha = tietue(täysi, true);
  const QByteArray uusi = LisääSijoitukseen(vanha, 6, QStringLiteral("Uusi"), Pistekenttä(55));
  EXPECT_EQ(uusi, tietue({{"a", 100}, {"b", 90}, {"c", 80}, {"d", 70}, {"e", 60},
                          {"Uusi", 55}, {"f", 50}, {"g", 40}, {"h", 30}, {"i", 20}},
                         true));
  // A name longer than the field is cut; the name's letters are Windows-1252.
  const QByteArray pitkä = LisääSijoitukseen(tietue({}), 1, QString::fromUtf8("Äänekoskelainen"), Pistekenttä(7));
  EXPECT_EQ(pitkä.left(20), QByteArray("\xC4\xE4nekoskel         7"));
  EXPECT_EQ(SijanNimi(pitkä, 1), QString::fromUtf8("Äänekoskel"));
  EXPECT_EQ(SijanPisteet(pitkä, 1), QStringLiteral("         7"));
  EXPECT_EQ(SijanNimi(pitkä, 2), QString());
}

TEST_F(Pisteet, FileSizesOnOpening) {
  // No file, a short file, the least whole file and a full one.
  struct Tapaus {
    const char* nimi;
    std::optional<QByteArray> ennen;
    QByteArray jälkeen;  // with a score of 42 by "Äijä" stored for game 5
  };
  const QByteArray sija1 = tietue({{"\xC4ij\xE4", 42}});
  const QByteArray kaksituhatta = QByteArray(2000, 'x');
  QByteArray kasvanut = kaksituhatta + QByteArray(4096 - 2000, '\0') + sija1;
  const QByteArray täysi = tiedosto(5, tietue({{"Vanha", 50}}, true));
  QByteArray täysiJälkeen = täysi;
  täysiJälkeen.replace(4096, 40, tietue({{"\xC4ij\xE4", 42}, {"Vanha", 50}}).left(40));
  const Tapaus tapaukset[] = {
      {"none", std::nullopt, QByteArray(4096, '\0') + sija1 + QByteArray(5120, '\0')},
      {"empty", QByteArray(), QByteArray(4096, '\0') + sija1 + QByteArray(5120, '\0')},
      {"1999", QByteArray(1999, 'x'), QByteArray(4096, '\0') + sija1 + QByteArray(5120, '\0')},
      {"2000", kaksituhatta, kasvanut},
      {"10240", täysi, täysiJälkeen},
  };
  for (const Tapaus& t : tapaukset) {
    QFile::remove(polku());
    if (t.ennen) kirjoitaTavut(polku(), *t.ennen);
    v.nimet = {QStringLiteral("  ") + QString::fromUtf8("Äijä")};
    tarjoa(5, 42, true);
    EXPECT_EQ(lueTavut(polku()), t.jälkeen) << t.nimi;
    EXPECT_FALSE(app.PistetulosKäsittelyssä);
  }
  EXPECT_EQ(v.oletukset, QStringList(5, QString::fromUtf8("Äijä")));
  EXPECT_TRUE(v.tapahtumat.filter("Varoita").isEmpty());
}

TEST(Tulostiedosto, RecordsBeyondTheEndReadAsZeros) {
  const Tulostiedosto t = Tulostiedosto::tavuista(QByteArray(2500, 'y'));
  EXPECT_FALSE(t.alustettu());
  EXPECT_EQ(t.LueTulostietue(2), QByteArray(1024, 'y'));
  EXPECT_EQ(t.LueTulostietue(3), QByteArray(452, 'y') + QByteArray(572, '\0'));
  EXPECT_EQ(t.LueTulostietue(4), QByteArray(1024, '\0'));
  EXPECT_TRUE(Tulostiedosto::tavuista(QByteArray(1999, 'y')).alustettu());
  EXPECT_EQ(Tulostiedosto::tavuista(QByteArray(1999, 'y')).tavut(), QByteArray(10240, '\0'));
}

TEST_F(Pisteet, TheTableIsAlwaysShownAndOnlyAReachingScoreAsksTheName) {
  const QByteArray vanha = tiedosto(1, tietue({{"a", 50}, {"b", 40}, {"c", 40}}, true));
  struct Tapaus {
    const char* nimi;
    double tulos;
    std::optional<QString> vastaus;
    bool kysytään;
    QByteArray ykkönen;  // record 1 afterwards
  } tapaukset[] = {
      {"zero", 0, QStringLiteral("X"), false, tietue({{"a", 50}, {"b", 40}, {"c", 40}}, true)},
      {"negative", -30, QStringLiteral("X"), false, tietue({{"a", 50}, {"b", 40}, {"c", 40}}, true)},
      {"cancelled", 45, std::nullopt, true, tietue({{"a", 50}, {"b", 40}, {"c", 40}}, true)},
      {"three letters", 40, QStringLiteral("Ode"), true,
       tietue({{"a", 50}, {"b", 40}, {"c", 40}, {"Ode", 40}}, true)},
      {"empty name", 45, QStringLiteral("   "), true, tietue({{"a", 50}, {"", 45}, {"b", 40}, {"c", 40}}, true)},
  };
  for (const Tapaus& t : tapaukset) {
    kirjoitaTavut(polku(), vanha);
    v.tapahtumat.clear();
    näytetyt.clear();
    v.nimet = {t.vastaus};
    tarjoa(1, t.tulos, false);
    EXPECT_EQ(v.tapahtumat, t.kysytään ? QStringList{"Teksti(10): Anna pelaajan nimi"} : QStringList{}) << t.nimi;
    ASSERT_EQ(näytetyt.size(), 1u) << t.nimi;
    EXPECT_EQ(näytetyt[0], t.ykkönen) << t.nimi;
    QByteArray odotettu = vanha;
    odotettu.replace(0, 1024, t.ykkönen);
    EXPECT_EQ(lueTavut(polku()), odotettu) << t.nimi;
  }
  // Ten zero bytes of a name show as nothing; the three-letter name keeps its blanks.
  EXPECT_EQ(SijanNimi(tietue({{"Ode", 1}}), 1), QStringLiteral("Ode       "));
}

TEST_F(Pisteet, ASecondOfferWhileOneRunsDoesNothing) {
  int sisäkkäiset = 0;
  TallennaPistetulos(app, 2, 10, false, [&](const QByteArray&) {
    TallennaPistetulos(app, 2, 20, false, [&](const QByteArray&) { ++sisäkkäiset; });
  });
  EXPECT_EQ(sisäkkäiset, 0);
  EXPECT_FALSE(app.PistetulosKäsittelyssä);
  EXPECT_EQ(v.tapahtumat, QStringList{"Teksti(10): Anna pelaajan nimi"});
}

TEST_F(Pisteet, FilesThatCannotBeUsedAreReportedAndTheFlagCleared) {
  // A folder in the file's place cannot be read.
  QDir(tmp.path()).mkdir("PeliTulo.Dat");
  tarjoa(1, 10, false);
  EXPECT_TRUE(näytetyt.empty());
  ASSERT_EQ(v.tapahtumat.size(), 1);
  EXPECT_TRUE(v.tapahtumat[0].startsWith("Varoita: Parhaiden tulosten tiedostoa PeliTulo.Dat ei voitu lukea"));
  EXPECT_FALSE(app.PistetulosKäsittelyssä);
  QDir(tmp.path()).rmdir("PeliTulo.Dat");

  // A folder where nothing can be created (root may write anywhere).
  Sovellus poissa{QDir(tmp.path() + "/ei/ole"), v, kello, s};
  v.tapahtumat.clear();
  TallennaPistetulos(poissa, 1, 10, false, [this](const QByteArray& t) { näytetyt.push_back(t); });
  EXPECT_TRUE(näytetyt.empty());
  ASSERT_EQ(v.tapahtumat.size(), 1);
  EXPECT_TRUE(v.tapahtumat[0].startsWith("Varoita: Parhaiden tulosten tiedostoa PeliTulo.Dat ei voitu luoda:\n"));
  EXPECT_FALSE(poissa.PistetulosKäsittelyssä);
}

// A file that is there but cannot be read is reported with the reason that
// the system gave, in Finnish, by the file's own reader and by the offer of
// a score alike; nothing is shown and the flag is cleared.
TEST_F(Pisteet, AnUnreadableFileIsReportedWithItsRealReason) {
  struct Tapaus {
    const char* nimi;
    bool lukuoikeus;  // false: the file has none, and the check runs as nobody
    int virhe;
  } tapaukset[] = {
      {"no read right", false, EACCES},
      // Reading /proc/self/mem from its start fails with an I/O error.
      {"read fails", true, EIO},
  };
  for (const Tapaus& t : tapaukset) {
    QFile::remove(polku());
    if (t.lukuoikeus) {
      ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), polku())) << t.nimi;
    } else {
      kirjoitaTavut(polku(), tiedosto(1, tietue({{"a", 50}})));
      QFile::setPermissions(polku(), QFileDevice::WriteOwner);
      QFile::setPermissions(tmp.path(), QFileDevice::Permissions(0x7777));
    }
    auto tarkista = [&] {
      QString virhe;
      const bool avattu = Tulostiedosto::AvaaTulostiedosto(polku(), virhe).has_value();
      v.tapahtumat.clear();
      näytetyt.clear();
      tarjoa(1, 60, false);
      return QStringList{avattu ? "avattu" : virhe, v.tapahtumat.join(u'|'), QString::number(näytetyt.size()),
                         app.PistetulosKäsittelyssä ? "kesken" : "vapaa"}
          .join(u'#');
    };
    const QString tulos = t.lukuoikeus ? tarkista() : etuoikeudettomana(tarkista);
    const QString syy = QStringLiteral("Parhaiden tulosten tiedostoa PeliTulo.Dat ei voitu lukea:\n") +
                        Kirjoitusvirhe(t.virhe, true);
    EXPECT_EQ(tulos.toStdString(), QStringList({syy, "Varoita: " + syy, "0", "vapaa"}).join(u'#').toStdString())
        << t.nimi;
    QFile::setPermissions(polku(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  EXPECT_EQ(Kirjoitusvirhe(EACCES, true), QString::fromUtf8("lukuoikeus puuttuu"));
  EXPECT_EQ(Kirjoitusvirhe(EIO, true), QString::fromUtf8("levyn lukuvirhe"));
}

TEST_F(Pisteet, AFullDiskKeepsTheOldFileWholeAndTheTableShowsIt) {
  const QByteArray vanha = tiedosto(1, tietue({{"a", 50}}, true));
  kirjoitaTavut(polku(), vanha);
  // A file-size limit below the file's size fails the write as a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit ennen{};
  getrlimit(RLIMIT_FSIZE, &ennen);
  rlimit raja = ennen;
  raja.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &raja);
  v.nimet = {QStringLiteral("Uusi")};
  tarjoa(1, 60, false);
  setrlimit(RLIMIT_FSIZE, &ennen);
  EXPECT_EQ(lueTavut(polku()), vanha);
  ASSERT_EQ(v.tapahtumat.size(), 2);
  EXPECT_TRUE(v.tapahtumat[1].startsWith("Varoita: Tulosta ei voitu tallentaa tiedostoon PeliTulo.Dat:\n"));
  ASSERT_EQ(näytetyt.size(), 1u);
  EXPECT_EQ(näytetyt[0], tietue({{"a", 50}}, true));
  EXPECT_FALSE(app.PistetulosKäsittelyssä);
  const QStringList jäljellä = QDir(tmp.path()).entryList(QDir::Files);
  EXPECT_EQ(jäljellä, QStringList{"PeliTulo.Dat"});
}

// Two programs at the end of a game at once, both in the top ten: the
// second answers its name prompt while the first still has its own open.
// Each record goes into the table as it stands when its name is given.
TEST_F(Pisteet, TwoProgramsReachingTheTableAtOnceBothKeepTheirRecords) {
  kirjoitaTavut(polku(), tiedosto(3, tietue({{"a", 50}, {"b", 30}}, true)));
  // A prompt that lets something happen while it is open.
  struct Välissä : Kirjuri {
    std::function<void()> kysyttäessä;
    bool KysyTeksti(const QString& k, QString& teksti, int pituus) override {
      if (kysyttäessä) std::exchange(kysyttäessä, nullptr)();
      return Kirjuri::KysyTeksti(k, teksti, pituus);
    }
  } toisenV, ekanV;
  Sovellus toinen{QDir(tmp.path()), toisenV, kello, s};
  toisenV.nimet = {QStringLiteral("Toka")};
  Sovellus eka{QDir(tmp.path()), ekanV, kello, s};
  ekanV.nimet = {QStringLiteral("Eka")};
  std::vector<QByteArray> tokanTaulu;
  ekanV.kysyttäessä = [&] {
    TallennaPistetulos(toinen, 3, 40, false, [&](const QByteArray& t) { tokanTaulu.push_back(t); });
  };
  TallennaPistetulos(eka, 3, 45, false, [this](const QByteArray& t) { näytetyt.push_back(t); });
  const QByteArray odotettu = tietue({{"a", 50}, {"Eka", 45}, {"Toka", 40}, {"b", 30}}, true);
  EXPECT_EQ(lueTavut(polku()), tiedosto(3, odotettu));
  ASSERT_EQ(näytetyt.size(), 1u);
  EXPECT_EQ(näytetyt[0], odotettu);
  ASSERT_EQ(tokanTaulu.size(), 1u);
  EXPECT_EQ(tokanTaulu[0], tietue({{"a", 50}, {"Toka", 40}, {"b", 30}}, true));
  EXPECT_TRUE(ekanV.tapahtumat.filter("Varoita").isEmpty()) << ekanV.tapahtumat.join('\n').toStdString();
  EXPECT_FALSE(QFile::exists(QDir(tmp.path()).filePath("Sormeri.lock")));
}
