// The class overview: each learner's row from the user file, the history and
// the per-key figures; its order; the three export files and the command
// line's export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "Apu.h"
#include "base/Hiljainen.h"
#include "Pelivaleet.h"
#include "report/Luokkayhteenveto.h"
#include "store/Sovellus.h"

namespace {

// The header row of the key statistics file: a UTF-8 byte order mark, ten semicolon-separated
// field names and CR LF.
const QByteArray kTilastoOtsikko =
    "\xEF\xBB\xBFoppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;"
    "muut_sijaan\r\n";

// Builds a history entry from an ISO date-time; the duration is given in minutes and stored in
// milliseconds, so 10 becomes 600000.
Historiamerkintä merkintä(const QString& aika, Harjoituslaji laji, const QString& harjoitus, qint64 merkit,
                          qint64 virheet, qint64 minuutit, bool kesken = false) {
  Historiamerkintä m;
  m.aika = QDateTime::fromString(aika, Qt::ISODate);
  m.laji = laji;
  m.harjoitus = harjoitus;
  m.merkit = merkit;
  m.virheet = virheet;
  m.kestoMs = minuutit * 60000;
  m.kesken = kesken;
  return m;
}

// A folder with its files, and a program that has read it.
struct Luokka {
  QTemporaryDir tmp;
  Hiljainen v;
  Pelikello kello;
  Arvonta satunnainen;
  // app is declared after the objects passed to its constructor, so it is destroyed before them.
  std::unique_ptr<Sovellus> app;
  QStringList viestit;

  // Writes the user file, and the statistics file only when rows are given, with the header put in
  // front. It then builds the program on the folder and keeps PäivitäLuokka's messages.
  Luokka(const QByteArray& käyttäjät, const QByteArray& tilasto = {}) {
    kirjoitaTavut(polku("Kayttaja.Dat"), käyttäjät);
    if (!tilasto.isEmpty()) kirjoitaTavut(polku("Nappaintilasto.csv"), kTilastoOtsikko + tilasto);
    app = std::make_unique<Sovellus>(QDir(tmp.path()), v, kello, satunnainen);
    viestit = PäivitäLuokka(*app);
  }
  QString polku(const QString& nimi) const { return QDir(tmp.path()).filePath(nimi); }
  // Each cell is formatted in the Finnish locale, which gives decimal commas such as "200,0".
  QStringList solut(int rivi) const {
    const QList<Luokkarivi> rivit = Luokkayhteenveto(*app);
    QStringList s;
    for (int c = 0; c < LuokkasarakkeitaLkm; ++c) s << Luokkasolu(rivit.at(rivi), c, QLocale(QLocale::Finnish));
    return s;
  }
};

// V is the dash shown for a missing figure.
const QString V = QString(Viiva);

}  // namespace

// In the "every kind" case, key lessons 1 and 2 count but the lesson under way does not, giving
// 2/19. Kissa.Har and kissa.har count as one text exercise. The best speed is 2000 characters in
// 10 minutes, 200,0 with 1,0 % errors; the latest is 1800 in 10, 180,0 with 2,0 %. The time sums
// every entry, 49 minutes, the one in progress included.
TEST(Luokkayhteenveto, EachLearnersFiguresFromEverySource) {
  struct Tapaus {
    const char* mitä;
    QByteArray käyttäjä;  // the learner's lines of Kayttaja.Dat after "Nimi=Aino"
    QList<Historiamerkintä> historia;
    QByteArray tilasto;   // rows of Nappaintilasto.csv
    QStringList odotettu;
  } tapaukset[] = {
      {"no practice anywhere", "", {}, "", {"Aino", V, V, V, V, V, V, V, V, V, V, ""}},
      {"only key lessons of the user file: done ones of 1 to 19 count, one under way and 25 do not",
       "Harjoitus 1 = 3, 0, 400, 4,-1\r\nHarjoitus 2 = 9, 0, 900, 9,-1\r\nHarjoitus 3 = 4, 2, 100, 1, 0\r\n"
       "Harjoitus 25 = 9, 0, 900, 9,-1\r\n",
       {}, "",
       {"Aino", "2/19", "0", "0", V, V, V, V, V, V, V, ""}},
      {"every kind: the user file and the history together, each exercise once",
       "Harjoitus 1 = 3, 0, 400, 4,-1\r\nTekstiharjoitus 'Kissa.Har' = 9, 0, 900, 9,-1\r\n"
       "Nopeustesti 'Testi.Nop' = 1500, 30\r\n",
       {merkintä("2025-03-14T09:00:00", Harjoituslaji::Näppäinharjoitus, "2", 300, 3, 10),
        merkintä("2025-03-14T10:00:00", Harjoituslaji::Näppäinharjoitus, "1", 300, 3, 2),
        merkintä("2025-03-15T09:00:00", Harjoituslaji::Näppäinharjoitus, "3", 100, 1, 5, true),
        merkintä("2025-03-16T09:00:00", Harjoituslaji::Tekstiharjoitus, "kissa.har", 900, 9, 7),
        merkintä("2025-03-17T09:00:00", Harjoituslaji::Nopeustesti, "Toinen.Nop", 2000, 20, 10),
        merkintä("2025-03-20T09:00:00", Harjoituslaji::Nopeustesti, "Toinen.Nop", 1800, 36, 10),
        merkintä("2025-03-20T10:00:00", Harjoituslaji::Nopeustesti, "Toinen.Nop", 400, 1, 2, true),
        merkintä("2025-03-21T09:00:00", Harjoituslaji::Peli, "Sadepisarat", 0, 0, 3)},
       "Aino;2025-03-14 09:05:12;a;100;1;0;0;0;;0\r\nAino;2025-03-14 09:05:12;s;50;10;0;0;0;;0\r\n"
       "Aino;2025-03-14 09:05:12;d;40;4;0;0;0;;0\r\nAino;2025-03-14 09:05:12;f;30;9;0;0;0;;0\r\n"
       "Aino;2025-03-14 09:05:12;g;10;9;0;0;0;;0\r\n",
       {"Aino", "2/19", "1", "3", "200,0", "1,0", "180,0", "2,0", "49 min", "21.03.2025", "f, s, d", ""}},
      {"one older speed test is both the best and the latest", "Nopeustesti 'Testi.Nop' = 1500, 30\r\n", {}, "",
       {"Aino", "0/19", "0", "1", "150,0", "2,0", "150,0", "2,0", V, V, V, ""}},
      {"of two older speed tests the latest is unknown",
       "Nopeustesti 'Testi.Nop' = 1500, 30\r\nNopeustesti 'Muu.Nop' = 1200, 0\r\n", {}, "",
       {"Aino", "0/19", "0", "2", "150,0", "2,0", V, V, V, V, V, ""}},
      {"only a game: practice time in hours and minutes",
       "",
       {merkintä("2025-03-21T09:00:00", Harjoituslaji::Peli, "Sadepisarat", 0, 0, 65)},
       "",
       {"Aino", "0/19", "0", "0", V, V, V, V, "1 h 05 min", "21.03.2025", V, ""}},
      {"only per-key figures, too few attempts for a weakest key", "", {},
       "Aino;2025-03-14 09:05:12;a;5;1;0;0;0;;0\r\n",
       {"Aino", "0/19", "0", "0", V, V, V, V, V, V, V, ""}},
  };
  // In every case, Aino's lines come first and Eero follows her with no lines of his own.
  for (const Tapaus& t : tapaukset) {
    Luokka l("Nimi=Aino\r\n" + t.käyttäjä + "Nimi=Eero\r\n", t.tilasto);
    // The history is added after the program was built, and the cells still show it, since solut
    // builds the overview anew on each call.
    for (const Historiamerkintä& m : t.historia) l.app->historia.lisää("Aino", m);
    EXPECT_TRUE(l.viestit.isEmpty()) << t.mitä << l.viestit.join('\n').toStdString();
    // Weakest keys rank by error rate: f 30 %, s 20 %, d 10 %. g, with 10 attempts, is left out
    // although its rate is highest.
    EXPECT_EQ(l.solut(0), t.odotettu) << t.mitä;
    EXPECT_EQ(l.solut(1)[1], V) << t.mitä << ": another learner's figures stay his";
  }
}

// Twelve learners, each with lesson 1 completed in the user file.
TEST(Luokkayhteenveto, LearnersAfterTheEleventhAreListedWithANote) {
  QByteArray käyttäjät;
  for (int i = 1; i <= 12; ++i) {
    käyttäjät += "Nimi=Oppilas" + QByteArray::number(i) + "\r\n";
    käyttäjät += "Harjoitus 1 = 3, 0, 400, 4,-1\r\n";
  }
  Luokka l(käyttäjät);
  l.app->historia.lisää("Oppilas12", merkintä("2025-03-14T09:00:00", Harjoituslaji::Näppäinharjoitus, "4", 300, 3, 10));
  const QList<Luokkarivi> rivit = Luokkayhteenveto(*l.app);
  ASSERT_EQ(rivit.size(), 12);
  // The eleventh learner's lesson comes from the user file.
  EXPECT_EQ(l.solut(10), (QStringList{"Oppilas11", "1/19", "0", "0", V, V, V, V, V, V, V, ""}));
  // The twelfth's lesson line has no room in the tables: only the history counts.
  EXPECT_EQ(l.solut(11), (QStringList{"Oppilas12", "1/19", "0", "0", V, V, V, V, "10 min", "14.03.2025", V,
                                      EiTilaaHuomautus()}));
}

TEST(Luokkayhteenveto, ADamagedStatisticsFileIsToldAndTheRestStillShows) {
  // The second row is short and its time unreadable: one message names the file, and the other
  // rows still rank a, s, d.
  Luokka l("Nimi=Aino\r\nHarjoitus 1 = 3, 0, 400, 4,-1\r\nNimi=Eero\r\n",
           "Aino;2025-03-14 09:05:12;a;100;30;0;0;0;;0\r\nAino;eilen;s;5;1\r\n"
           "Aino;2025-03-14 09:05:12;s;100;20;0;0;0;;0\r\nAino;2025-03-14 09:05:12;d;100;10;0;0;0;;0\r\n");
  ASSERT_EQ(l.viestit.size(), 1);
  EXPECT_TRUE(l.viestit[0].contains("Nappaintilasto.csv")) << l.viestit[0].toStdString();
  EXPECT_EQ(l.solut(0), (QStringList{"Aino", "1/19", "0", "0", V, V, V, V, V, V, "a, s, d", ""}));
  // Both learners are still listed.
  EXPECT_EQ(Luokkayhteenveto(*l.app).size(), 2);
}

TEST(Luokkayhteenveto, SortingByAColumnKeepsMissingFiguresLast) {
  // Builds a row; harjoitellut is true when the flag is set or a speed is given.
  auto r = [](const char* nimi, std::optional<double> paras, bool harjoitellut = true) {
    Luokkarivi x;
    x.nimi = QString::fromUtf8(nimi);
    x.harjoitellut = harjoitellut || paras;
    if (paras) x.paras = Nopeustestitulos{*paras, 1};
    return x;
  };
  // Names mix letter case and Nordic letters, and two rows share the speed 200.
  const QList<Luokkarivi> rivit = {r("Öljy", 120), r("Aino", std::nullopt, false), r("Åke", 200), r("ähkä", 90),
                                   r("Zeta", std::nullopt), r("eero", 200)};
  struct Tapaus {
    int sarake;
    bool käänteinen;
    QStringList odotettu;
  } tapaukset[] = {
      {int(Luokkasarake::Nimi), false, {"Aino", "eero", "Zeta", "Åke", "ähkä", "Öljy"}},
      {int(Luokkasarake::Nimi), true, {"Öljy", "ähkä", "Åke", "Zeta", "eero", "Aino"}},
      // Equal speeds keep their order; rows without a test last either way.
      {int(Luokkasarake::ParasNopeus), false, {"Åke", "eero", "Öljy", "ähkä", "Aino", "Zeta"}},
      {int(Luokkasarake::ParasNopeus), true, {"ähkä", "Öljy", "Åke", "eero", "Aino", "Zeta"}},
      // A learner who practised has 0 lessons; one who did not has a dash.
      {int(Luokkasarake::Näppäinharjoitukset), false, {"Öljy", "Åke", "ähkä", "Zeta", "eero", "Aino"}},
  };
  for (const Tapaus& t : tapaukset) {
    QList<Luokkarivi> x = rivit;
    // Sorts the copy in place.
    JärjestäLuokka(x, t.sarake, t.käänteinen);
    QStringList nimet;
    for (const Luokkarivi& y : x) nimet << y.nimi;
    EXPECT_EQ(nimet, t.odotettu) << t.sarake << " " << t.käänteinen;
  }
}

TEST(Luokkayhteenveto, TheExportFilesReadBackWithLettersAndDecimalCommasWhole) {
  // The name contains a semicolon and quotes, so in the statistics row it is quoted with doubled
  // quotes.
  Luokka l("Nimi=V\xE4in\xF6; \"\xD6\"\r\nNopeustesti 'Testi.Nop' = 1505, 31\r\nNimi=Eero\r\n",
           "\"V\xC3\xA4in\xC3\xB6; \"\"\xC3\x96\"\"\";2025-03-14 09:05:12;\xC3\xA4;40;2;0;0;0;;0\r\n");
  const QString väinö = QString::fromUtf8("Väinö; \"Ö\"");
  l.app->historia.lisää(väinö, merkintä("2025-03-17T09:00:00", Harjoituslaji::Tekstiharjoitus, "Äiti.Har", 2000, 26, 10));
  ASSERT_TRUE(l.viestit.isEmpty()) << l.viestit.join('\n').toStdString();

  QTemporaryDir kohde;
  QStringList kirjoitetut;
  // An empty string means success. No replace question is given, and the names of files written
  // are collected.
  ASSERT_EQ(KirjoitaVienti(kohde.path(), Vientitiedostot(*l.app, Luokkayhteenveto(*l.app)), {}, &kirjoitetut), "");
  EXPECT_EQ(kirjoitetut, (QStringList{"luokka.csv", "historia.csv", "nappaimet.csv"}));

  struct Tiedosto {
    const char* nimi;
    QString otsikko;
    QList<QStringList> alku;  // the leading fields of each row
  } tiedostot[] = {
      {"luokka.csv",
       "oppilas;nappainharjoituksia;tekstiharjoituksia;nopeustesteja;paras_nopeus_mrk_min;paras_virheprosentti;"
       "viimeisin_nopeus_mrk_min;viimeisin_virheprosentti;harjoitusaika_min;viimeksi;heikoimmat_nappaimet;huomautus",
       {{väinö, "0", "1", "1", "150,5", "2,1", "150,5", "2,1", "10,0", "2025-03-17", "ä", ""},
        {"Eero", "", "", "", "", "", "", "", "", "", "", ""}}},
      {"historia.csv",
       "oppilas;aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet",
       {{väinö, "2025-03-17T09:00:00", "teksti", "Äiti.Har", "2000", "26"}}},
      {"nappaimet.csv", "oppilas;merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan",
       {{väinö, "ä", "40", "2", "5,0", "", ""}}},
  };
  for (const Tiedosto& t : tiedostot) {
    const QByteArray tavut = lueTavut(QDir(kohde.path()).filePath(t.nimi));
    ASSERT_TRUE(tavut.startsWith("\xEF\xBB\xBF")) << t.nimi;
    ASSERT_TRUE(tavut.endsWith("\r\n")) << t.nimi;
    // Every line must end in CR LF, with no lone LF anywhere.
    EXPECT_EQ(tavut.count('\n'), tavut.count("\r\n")) << t.nimi << ": every line ends in CR LF";
    // Text after the byte order mark is split on CR LF, and the empty piece after the final CR LF
    // is removed.
    QStringList rivit = QString::fromUtf8(tavut.mid(3)).split(QStringLiteral("\r\n"));
    rivit.removeLast();
    ASSERT_EQ(rivit.size(), 1 + t.alku.size()) << t.nimi;
    EXPECT_EQ(rivit[0], t.otsikko) << t.nimi;
    for (int i = 0; i < t.alku.size(); ++i)
      EXPECT_EQ(CsvKentät(rivit[i + 1]).mid(0, t.alku[i].size()), t.alku[i]) << t.nimi << " row " << i;
  }
}

TEST(Luokkayhteenveto, AnExistingFileIsReplacedOnlyWhenTheAnswerIsYes) {
  QTemporaryDir kohde;
  const QString polku = QDir(kohde.path()).filePath("historia.csv");
  // Only historia.csv exists beforehand, so only it can bring the question.
  const QList<Vientitiedosto> tiedostot = {{"luokka.csv", "uusi"}, {"historia.csv", "uusi"}};
  for (const bool kyllä : {false, true}) {
    kirjoitaTavut(polku, "vanha");
    // luokka.csv is removed each round so that it is always new.
    QFile::remove(QDir(kohde.path()).filePath("luokka.csv"));
    QStringList kysytyt, kirjoitetut;
    EXPECT_EQ(KirjoitaVienti(kohde.path(), tiedostot,
                             [&](const QString& nimi) {
                               kysytyt << nimi;
                               return kyllä;
                             },
                             &kirjoitetut),
              "");
    EXPECT_EQ(kysytyt, QStringList{"historia.csv"}) << "a new file is written without asking";
    EXPECT_EQ(lueTavut(polku), kyllä ? "uusi" : "vanha");
    // A file refused is left out of the list of files written.
    EXPECT_EQ(kirjoitetut, kyllä ? (QStringList{"luokka.csv", "historia.csv"}) : QStringList{"luokka.csv"});
  }
}

TEST(Luokkayhteenveto, TheCommandLinesExportAndItsFailures) {
  QTemporaryDir lähde, kohde;
  const QString l = lähde.path(), k = kohde.path();
  kirjoitaTavut(QDir(l).filePath("Kayttaja.Dat"), "Nimi=Aino\r\nHarjoitus 1 = 3, 0, 400, 4,-1\r\n");
  struct Tapaus {
    const char* mitä;
    QString lähde, kohde;
    QByteArray tilasto;  // the whole Nappaintilasto.csv; empty: none
    QString virhe;       // a part of the message; empty: success
    QByteArray historia = {};  // the whole Historia.csv; empty: none
  } tapaukset[] = {
      {"success", l, k, "", ""},
      {"no source folder", l + "/ei", k, "", "Kansiota " + l + "/ei ei ole."},
      {"no user file", k, l, "", "ei ole käyttäjätiedostoa Kayttaja.Dat"},
      {"no target folder", l, k + "/ei", "", "Kansiota " + k + "/ei ei ole."},
      {"the target is a file", l, QDir(l).filePath("Kayttaja.Dat"), "", "ei ole kansio"},
      {"a damaged statistics file", l, k, kTilastoOtsikko + "Aino;eilen;s;5;1\r\n", "vioittunutta riviä"},
      {"a statistics file that is not ours", l, k, "merkki;yritykset\r\n", "otsikkorivi"},
      {"a history file that is not ours", l, k, "", "Historia.csv", "aika;merkit\r\n"},
  };
  // Each case first removes both optional files, then writes the ones it needs.
  for (const Tapaus& t : tapaukset) {
    QFile::remove(QDir(l).filePath("Nappaintilasto.csv"));
    if (!t.tilasto.isEmpty()) kirjoitaTavut(QDir(l).filePath("Nappaintilasto.csv"), t.tilasto);
    QFile::remove(QDir(l).filePath("Historia.csv"));
    if (!t.historia.isEmpty()) kirjoitaTavut(QDir(l).filePath("Historia.csv"), t.historia);
    // tila is 0 on success and 1 on failure. An empty expected part matches any message, because
    // contains("") is true.
    const Luokkavienti v = VieLuokka(t.lähde, t.kohde);
    EXPECT_EQ(v.tila, t.virhe.isEmpty() ? 0 : 1) << t.mitä;
    EXPECT_TRUE(v.virhe.contains(t.virhe)) << t.mitä << ": " << v.virhe.toStdString();
    if (t.virhe.isEmpty()) {
      for (const char* f : {"luokka.csv", "historia.csv", "nappaimet.csv"})
        EXPECT_TRUE(QFile::exists(QDir(k).filePath(f))) << f;
    }
  }
  // A folder that takes no files, where permissions apply.
  const auto avoin = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
  // Others may read both folders and the user file, while suljettu gives no one write permission,
  // so the only refusal left is writing into suljettu.
  for (const QString& kansio : {l, k}) QFile::setPermissions(kansio, avoin);
  QFile::setPermissions(QDir(l).filePath("Kayttaja.Dat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  QDir(k).mkdir("suljettu");
  const QString suljettu = QDir(k).filePath("suljettu");
  QFile::setPermissions(suljettu, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  // The export runs through etuoikeudettomana, and its message is kept for the check after the
  // permissions are restored.
  const QString virhe = etuoikeudettomana([&] { return VieLuokka(l, suljettu).virhe; });
  QFile::setPermissions(suljettu, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(virhe.contains("ei voi kirjoittaa")) << virhe.toStdString();
}
