/*
 * These tests cover how the working folder is chosen: from an option, an environment value, the
 * current folder, or the learner's own data folder. An own folder is filled from the installed
 * data only until a learner is stored, and files already present are left untouched. A classroom
 * folder is used as found. An unusable folder yields an error text, and missing installed data
 * yields a warning. The last test covers command-line parsing into an action, the folder and name
 * values, and the message text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Apu.h"
#include "base/Komentorivi.h"
#include "store/Siemennys.h"
#include "store/Tyokansio.h"

namespace {

// A home, a current folder and an installed data folder of two lessons.
struct Kansiot {
  // The temporary root is declared first because the later members are initialised from it in
  // declaration order.
  QTemporaryDir juuri;
  QString koti = juuri.filePath("koti");
  // The current folder lies inside the home folder.
  QString nykyinen = juuri.filePath("koti/tyo");
  QString data = juuri.filePath("usr/share/sormeri");
  Kansiot() {
    QDir().mkpath(nykyinen);
    QDir().mkpath(data);
    // The installed data holds one lesson and one text, the two files seeding is expected to copy.
    kirjoitaTavut(data + "/Harj1.txt", "asdf jklö\r\n");
    kirjoitaTavut(data + "/kesa.Har", "Kesä\r\nAurinko paistaa.\r\n");
  }
};

}  // namespace

// The cases run in priority order. First the option, with a relative one resolved against the
// current folder. Next the environment value, with its path cleaned. Then the current folder, when
// it holds Kayttaja.Dat or Harj1.txt. Last the own folder under an absolute XDG_DATA_HOME, or else
// under home/.local/share.
TEST(Tyokansio, ChoosesTheFolderInItsOrder) {
  using L = Työkansio::Laji;
  struct Tapaus {
    const char* mitä;
    QString valitsin, ympäristö, xdg;
    const char* nykyisessä;  // a file in the current folder, or nullptr
    QString odotettu;        // relative to the temporary root
    L laji;
  } tapaukset[] = {
      {"option first", "/luokka", "/muu", "", "Kayttaja.Dat", "/luokka", L::Valitsin},
      {"relative option from the current folder", "oma", "", "", nullptr, "koti/tyo/oma", L::Valitsin},
      {"environment", "", "/yhteinen/../luokka", "", "Harj1.txt", "/luokka", L::Ympäristö},
      {"classroom folder with users", "", "", "", "Kayttaja.Dat", "koti/tyo", L::Nykyinen},
      {"classroom folder with lessons", "", "", "", "Harj1.txt", "koti/tyo", L::Nykyinen},
      {"other files do not make a classroom", "", "", "", "muistio.txt", "koti/.local/share/sormeri", L::Oma},
      {"own folder by default", "", "", "", nullptr, "koti/.local/share/sormeri", L::Oma},
      {"own folder under XDG_DATA_HOME", "", "", "/xdg", nullptr, "/xdg/sormeri", L::Oma},
      {"a relative XDG_DATA_HOME is ignored", "", "", "xdg", nullptr, "koti/.local/share/sormeri", L::Oma},
  };
  for (const Tapaus& t : tapaukset) {
    Kansiot k;
    // A fresh set of folders for each case, so a file written for one case cannot decide the next.
    if (t.nykyisessä) kirjoitaTavut(k.nykyinen + "/" + t.nykyisessä, "x\r\n");
    // The arguments are, in order: option, environment value, current folder, XDG_DATA_HOME and
    // home.
    const Työkansio valinta = Työkansio::Valitse({t.valitsin, t.ympäristö, k.nykyinen, t.xdg, k.koti});
    // Absolute expectations are used as given, and relative ones are joined to the temporary root.
    const QString odotettu = t.odotettu.startsWith('/') ? t.odotettu : k.juuri.filePath(t.odotettu);
    EXPECT_EQ(valinta.polku, odotettu) << t.mitä;
    EXPECT_EQ(valinta.laji, t.laji) << t.mitä;
  }
}

TEST(Tyokansio, SeedsAFreshOwnFolderAndNeverOverwritesTheLearnersFiles) {
  Kansiot k;
  const Työkansio oma = Työkansio::Valitse({"", "", k.nykyinen, "", k.koti});
  // An own folder with no stored learner is one to seed.
  ASSERT_TRUE(oma.siemennetäänkö());
  auto v = oma.valmistele(k.data);
  EXPECT_TRUE(v.virhe.isEmpty() && v.varoitus.isEmpty()) << v.virhe.toStdString() << v.varoitus.toStdString();
  EXPECT_EQ(lueTavut(oma.polku + "/Harj1.txt"), "asdf jklö\r\n");
  EXPECT_EQ(lueTavut(oma.polku + "/kesa.Har"), "Kesä\r\nAurinko paistaa.\r\n");
  // Exactly the two copied files, so no temporary file from the copy remains.
  EXPECT_EQ(QDir(oma.polku).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";

  // The learner changed a lesson and removed a text; a newer install brings
  // a new text. Before the first learner is stored, what is missing comes.
  kirjoitaTavut(oma.polku + "/Harj1.txt", "oma harjoitus\r\n");
  QFile::remove(oma.polku + "/kesa.Har");
  kirjoitaTavut(k.data + "/talvi.Har", "Talvi\r\n");
  // Seeding again copies only what is missing: the learner's changed Harj1.txt stays, while the
  // removed kesa.Har and the new talvi.Har arrive.
  v = oma.valmistele(k.data);
  EXPECT_TRUE(v.varoitus.isEmpty());
  EXPECT_EQ(lueTavut(oma.polku + "/Harj1.txt"), "oma harjoitus\r\n");
  EXPECT_TRUE(QFile::exists(oma.polku + "/kesa.Har"));
  EXPECT_TRUE(QFile::exists(oma.polku + "/talvi.Har"));

  // Once a learner is stored, the folder is the learners' own: nothing comes back.
  kirjoitaTavut(oma.polku + "/Kayttaja.Dat", "Nimi=Aino\r\n");
  QFile::remove(oma.polku + "/kesa.Har");
  // A Kayttaja.Dat in the folder ends seeding for good.
  EXPECT_FALSE(oma.siemennetäänkö());
  v = oma.valmistele(k.data);
  EXPECT_TRUE(v.virhe.isEmpty() && v.varoitus.isEmpty());
  EXPECT_FALSE(QFile::exists(oma.polku + "/kesa.Har"));
}

// A current folder holding Harj1.txt is a classroom folder. It gets no copies, and the teacher's
// lesson stays as it is.
TEST(Tyokansio, AClassroomFolderIsUsedAsItIs) {
  Kansiot k;
  kirjoitaTavut(k.nykyinen + "/Harj1.txt", "opettajan\r\n");
  const Työkansio luokka = Työkansio::Valitse({"", "", k.nykyinen, "", k.koti});
  EXPECT_FALSE(luokka.siemennetäänkö());
  const auto v = luokka.valmistele(k.data);
  EXPECT_TRUE(v.virhe.isEmpty() && v.varoitus.isEmpty());
  EXPECT_FALSE(QFile::exists(k.nykyinen + "/kesa.Har"));
  EXPECT_EQ(lueTavut(k.nykyinen + "/Harj1.txt"), "opettajan\r\n");
}

TEST(Tyokansio, AFolderThatCannotBeUsedIsTold) {
  Kansiot k;
  kirjoitaTavut(k.juuri.filePath("tiedosto"), "x");
  // An option naming a plain file is refused as not a folder.
  auto v = Työkansio::Valitse({k.juuri.filePath("tiedosto"), "", k.nykyinen, "", k.koti}).valmistele(k.data);
  EXPECT_EQ(v.virhe, "Työkansioksi annettu " + k.juuri.filePath("tiedosto") + " ei ole kansio.");

  // A path below a plain file cannot be created, which gives the second error text.
  v = Työkansio::Valitse({k.juuri.filePath("tiedosto/alla"), "", k.nykyinen, "", k.koti}).valmistele(k.data);
  EXPECT_EQ(v.virhe, "Työkansiota " + k.juuri.filePath("tiedosto/alla") + " ei voitu luoda.");

  // No installed data: the program starts, and says why the lessons are missing.
  v = Työkansio::Valitse({k.juuri.filePath("uusi"), "", k.nykyinen, "", k.koti}).valmistele("");
  EXPECT_TRUE(v.virhe.isEmpty());
  EXPECT_TRUE(v.varoitus.startsWith("Harjoituksia ja tekstejä ei löytynyt")) << v.varoitus.toStdString();
  EXPECT_TRUE(QFileInfo(k.juuri.filePath("uusi")).isDir());
}

// An entry already present keeps seeding from writing that name, even when it is a folder or a
// link to nothing. No messages are returned in that case.
TEST(Siemennys, LeavesEveryKindOfExistingEntryAlone) {
  Kansiot k;
  const QString kohde = k.juuri.filePath("kohde");
  QDir().mkpath(kohde + "/kesa.Har");                                        // a folder
  ASSERT_EQ(::symlink("/ei/ole", QFile::encodeName(kohde + "/Harj1.txt").constData()), 0);  // a dangling link
  EXPECT_TRUE(Siemennä(k.data, kohde).isEmpty());
  EXPECT_TRUE(QFileInfo(kohde + "/kesa.Har").isDir());
  EXPECT_EQ(QFileInfo(kohde + "/Harj1.txt").symLinkTarget(), "/ei/ole");
}

TEST(Siemennys, AFolderThatTakesNoFilesIsToldFileByFile) {
  Kansiot k;
  const QString kohde = k.juuri.filePath("kohde");
  QDir().mkpath(kohde);
  // Root writes anywhere: the copy runs in a child as nobody.
  for (const QString& p : {k.juuri.path(), k.juuri.filePath("usr"), k.juuri.filePath("usr/share"), k.data})
    ::chmod(QFile::encodeName(p).constData(), 0755);
  ::chmod(QFile::encodeName(kohde).constData(), 0555);
  // The drop of privileges happens in a child, so the test process keeps its own user. _exit ends
  // the child without running destructors, so the child's copy of the temporary root is not
  // removed.
  const pid_t lapsi = ::fork();
  ASSERT_GE(lapsi, 0);
  if (lapsi == 0) {
    // Exit code 3 marks a failed drop of privileges, 1 a wrong message list and 0 a match.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    const QStringList odotettu = {"Harj1.txt: kirjoitusoikeus puuttuu", "kesa.Har: kirjoitusoikeus puuttuu"};
    ::_exit(Siemennä(k.data, kohde) == odotettu ? 0 : 1);
  }
  // The folder's mode is restored before checking, so the temporary root can be removed
  // afterwards.
  int tila = 0;
  ::waitpid(lapsi, &tila, 0);
  ::chmod(QFile::encodeName(kohde).constData(), 0755);
  EXPECT_TRUE(WIFEXITED(tila) && WEXITSTATUS(tila) == 0) << "child status " << tila;
  // Both files were refused, so the folder stays empty.
  EXPECT_TRUE(QDir(kohde).isEmpty());
}

// The Qt options -platform and -style with their values, and -reverse, are passed over. --help
// wins even after other options. On any error the folder and name values stay empty, as the
// --kansio /luokka --vie case shows.
TEST(Komentorivi, ReadsTheOptions) {
  using T = Komentorivi::Toiminto;
  struct Tapaus {
    QStringList argumentit;
    T toiminto;
    QString kansio;
    QString tekstinAlku;
    // Defaults let the cases that need no learner name or export folder leave these out.
    QString oppilas = {};
    QString vientikansio = {};
  } tapaukset[] = {
      {{"sormeri"}, T::Käynnistä, "", ""},
      {{"sormeri", "--kansio", "/luokka"}, T::Käynnistä, "/luokka", ""},
      {{"sormeri", "--kansio=/luokka"}, T::Käynnistä, "/luokka", ""},
      {{"sormeri", "-k", "oma"}, T::Käynnistä, "oma", ""},
      {{"sormeri", "-platform", "xcb", "-style", "fusion", "-reverse"}, T::Käynnistä, "", ""},
      {{"sormeri", "--help"}, T::Ohje, "", "Käyttö: sormeri [VALITSIN]\n"},
      {{"sormeri", "-h"}, T::Ohje, "", "Käyttö: sormeri"},
      {{"sormeri", "--kansio", "x", "--help"}, T::Ohje, "", "Käyttö: sormeri"},
      {{"sormeri", "--version"}, T::Versio, "", "Sormeri 1.4\n"},
      {{"sormeri", "-v"}, T::Versio, "", "Sormeri 1.4\n"},
      {{"sormeri", "--kansio"}, T::Virhe, "", "sormeri: valitsimen --kansio jälkeen puuttuu kansio\n"},
      {{"sormeri", "--kansio", ""}, T::Virhe, "", "sormeri: valitsimen --kansio kansio on tyhjä\n"},
      {{"sormeri", "--tuntematon"}, T::Virhe, "", "sormeri: tuntematon valitsin --tuntematon\n"},
      {{"sormeri", "-x"}, T::Virhe, "", "sormeri: tuntematon valitsin -x\n"},
      {{"sormeri", "luokka"}, T::Virhe, "", "sormeri: ylimääräinen argumentti luokka\n"},
      {{"sormeri", "--kansio", "/luokka", "--nappaintilasto", "Väinö"}, T::Näppäintilasto, "/luokka", "", "Väinö"},
      {{"sormeri", "--nappaintilasto=Aino Ahonen"}, T::Näppäintilasto, "", "", "Aino Ahonen"},
      {{"sormeri", "--nappaintilasto", "Aino", "--help"}, T::Ohje, "", "Käyttö: sormeri"},
      {{"sormeri", "--nappaintilasto"}, T::Virhe, "",
       "sormeri: valitsimen --nappaintilasto jälkeen puuttuu käyttäjän nimi\n"},
      {{"sormeri", "--nappaintilasto", ""}, T::Virhe, "", "sormeri: valitsimen --nappaintilasto käyttäjän nimi on tyhjä\n"},
      {{"sormeri", "--kansio", "/luokka", "--vie", "/tulokset"}, T::Vie, "/luokka", "", "", "/tulokset"},
      {{"sormeri", "--kansio", "/luokka", "--vie"}, T::Virhe, "", "sormeri: valitsimen --vie jälkeen puuttuu kansio\n"},
      {{"sormeri", "--vie", ""}, T::Virhe, "", "sormeri: valitsimen --vie kansio on tyhjä\n"},
      {{"sormeri", "--kansio", "/luokka", "--historia", "Väinö"}, T::Historia, "/luokka", "", "Väinö"},
      {{"sormeri", "--historia"}, T::Virhe, "", "sormeri: valitsimen --historia jälkeen puuttuu käyttäjän nimi\n"},
      {{"sormeri", "--historia="}, T::Virhe, "", "sormeri: valitsimen --historia käyttäjän nimi on tyhjä\n"},
      {{"sormeri", "--historia", "Aino", "--nappaintilasto", "Aino"}, T::Virhe, "",
       "sormeri: valitsimia --nappaintilasto ja --historia ei voi käyttää yhdessä\n"},
  };
  for (const Tapaus& t : tapaukset) {
    const Komentorivi k = Komentorivi::Jäsennä(t.argumentit);
    const std::string mitä = t.argumentit.join(' ').toStdString();
    EXPECT_EQ(k.toiminto, t.toiminto) << mitä;
    EXPECT_EQ(k.kansio, t.kansio) << mitä;
    EXPECT_EQ(k.oppilas, t.oppilas) << mitä;
    EXPECT_EQ(k.vientikansio, t.vientikansio) << mitä;
    // An empty expected start means the parse must produce no text at all.
    if (t.tekstinAlku.isEmpty())
      EXPECT_TRUE(k.teksti.isEmpty()) << mitä;
    else
      EXPECT_TRUE(k.teksti.startsWith(t.tekstinAlku)) << mitä << ": " << k.teksti.toStdString();
    // Every error text ends by pointing to --help.
    if (t.toiminto == T::Virhe) {
      EXPECT_TRUE(k.teksti.endsWith("Ohjeet saat komennolla: sormeri --help\n")) << mitä;
    }
  }
  // The help text lists each of the three less common options with its argument.
  EXPECT_TRUE(Komentorivi::Jäsennä({"sormeri", "--help"}).teksti.contains("  --nappaintilasto NIMI\n"));
  EXPECT_TRUE(Komentorivi::Jäsennä({"sormeri", "--help"}).teksti.contains("  --vie KANSIO "));
  EXPECT_TRUE(Komentorivi::Jäsennä({"sormeri", "--help"}).teksti.contains("  --historia NIMI "));
}
