#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Apu.h"
#include "store/Tallennus.h"

namespace {

// A limit on the size of files this process writes, as a full disk would
// stop a write half-way; lifted again at the end of the scope.
struct Kokoraja {
  rlimit vanha{};
  explicit Kokoraja(rlim_t tavua) {
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &vanha);
    rlimit r = vanha;
    r.rlim_cur = tavua;
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  ~Kokoraja() { ::setrlimit(RLIMIT_FSIZE, &vanha); }
};

mode_t tila(const QString& polku) {
  struct stat st{};
  ::stat(QFile::encodeName(polku).constData(), &st);
  return st.st_mode & 07777;
}

class Tallennus : public ::testing::Test {
protected:
  QTemporaryDir tmp;
  QDir dir() const { return QDir(tmp.path()); }
  QString polku(const char* nimi) const { return dir().filePath(nimi); }
  QStringList muut(const QString& kansio, const QString& paitsi) const {
    QStringList nimet = QDir(kansio).entryList(QDir::Files | QDir::Hidden);
    nimet.removeAll(paitsi);
    return nimet;
  }
  void SetUp() override { ::chmod(QFile::encodeName(tmp.path()).constData(), 0755); }
};

}  // namespace

TEST_F(Tallennus, ReplacesTheFileKeepingItsModeAndLeavesNothingBeside) {
  const QString p = polku("Kayttaja.Dat");
  kirjoitaTavut(p, "vanha\r\n");
  ::chmod(QFile::encodeName(p).constData(), 0640);
  EXPECT_EQ(KirjoitaTavut(p, "uusi\r\n"), "");
  EXPECT_EQ(lueTavut(p), "uusi\r\n");
  EXPECT_EQ(tila(p), 0640u);
  EXPECT_EQ(muut(tmp.path(), "Kayttaja.Dat"), QStringList());
  // A new file, and a link that stays a link to the file it names.
  EXPECT_EQ(KirjoitaTavut(polku("Paramet.Dat"), "x"), "");
  ASSERT_TRUE(QFile::link(polku("Paramet.Dat"), polku("linkki.Dat")));
  EXPECT_EQ(KirjoitaTavut(polku("linkki.Dat"), "y"), "");
  EXPECT_TRUE(QFileInfo(polku("linkki.Dat")).isSymLink());
  EXPECT_EQ(lueTavut(polku("Paramet.Dat")), "y");
}

// A school folder that takes no new files but whose data files are writable:
// the file is written in place, keeping owner and mode, and a write that
// cannot finish leaves the old content.
TEST_F(Tallennus, AReadOnlyFolderWithWritableFilesIsWrittenInPlace) {
  const QString kansio = polku("luku");
  ASSERT_TRUE(dir().mkdir("luku"));
  const QString p = QDir(kansio).filePath("Kayttaja.Dat");
  const QString vain = QDir(kansio).filePath("Paramet.Dat");
  kirjoitaTavut(p, QByteArray(300, 'v'));
  kirjoitaTavut(vain, "vanha");
  ::chmod(QFile::encodeName(p).constData(), 0666);
  ::chmod(QFile::encodeName(vain).constData(), 0644);  // the writer may not write it
  ::chmod(QFile::encodeName(kansio).constData(), 0555);
  struct stat ennen{};
  ::stat(QFile::encodeName(p).constData(), &ennen);

  const QString tulos = etuoikeudettomana([&] {
    QStringList t;
    t << (VoidaanTallentaa(QDir(kansio), "Kayttaja.Dat") ? "voi" : "ei");
    t << (VoidaanTallentaa(QDir(kansio), "Paramet.Dat") ? "voi" : "ei");
    t << (VoidaanTallentaa(QDir(kansio), "Uusi.Dat") ? "voi" : "ei");
    {
      Kokoraja raja(1000);  // no room to grow
      t << KirjoitaTavut(p, QByteArray(5000, 'x'));
    }
    t << QString::fromLatin1(lueTavut(p).left(3)) + QString::number(lueTavut(p).size());
    t << KirjoitaTavut(p, "lyhyt");
    t << KirjoitaTavut(vain, "uusi");
    t << KirjoitaTavut(QDir(kansio).filePath("Uusi.Dat"), "x");
    return t.join(u'|');
  });
  ::chmod(QFile::encodeName(kansio).constData(), 0755);
  const QString ei = Kirjoitusvirhe(EACCES);
  EXPECT_EQ(tulos, QStringList({"voi", "ei", "ei", Kirjoitusvirhe(EFBIG), "vvv300", "", ei, ei}).join(u'|'));
  EXPECT_EQ(lueTavut(p), "lyhyt");
  EXPECT_EQ(lueTavut(vain), "vanha");
  struct stat jälkeen{};
  ::stat(QFile::encodeName(p).constData(), &jälkeen);
  EXPECT_EQ(jälkeen.st_uid, ennen.st_uid);
  EXPECT_EQ(jälkeen.st_mode, ennen.st_mode);
  EXPECT_EQ(jälkeen.st_ino, ennen.st_ino);
  EXPECT_EQ(muut(kansio, "Kayttaja.Dat"), QStringList({"Paramet.Dat"}));
}

// What a killed save leaves is ours by its name and unlocked; anything else
// that merely looks alike stays.
TEST_F(Tallennus, StaleTemporaryFilesAreRemovedAtStart) {
  const struct {
    const char* nimi;
    bool poistetaan;
  } tapaukset[] = {
      {"Kayttaja.Dat.sormeri-AbC123", true},  {"Paramet.Dat.sormeri-zzzzzz", true},
      {"PeliTulo.Dat.sormeri-Q1w2E3", true},  {"Kayttaja.Dat.backup", false},
      {"Kayttaja.Dat.AbCdEf", false},         {"Kayttaja.Dat.sormeri-AbC12", false},
      {"Kayttaja.Dat.sormeri-AbC1234", false}, {"Kayttaja.Dat", false},
      // A seed of a new folder killed before the names were given.
      {"Harj1.txt.sormeri-AbC123", true},     {"kesa.Har.sormeri-xYz789", true},
  };
  for (const auto& t : tapaukset) kirjoitaTavut(polku(t.nimi), "x");
  // A save in progress in another copy of the program holds its lock.
  kirjoitaTavut(polku("Kayttaja.Dat.sormeri-Lukitt"), "x");
  const int lukko = ::open(QFile::encodeName(polku("Kayttaja.Dat.sormeri-Lukitt")).constData(), O_RDONLY);
  ASSERT_EQ(::flock(lukko, LOCK_EX), 0);
  ASSERT_TRUE(dir().mkdir("Kansio.Dat.sormeri-abcdef"));
  // So does every temporary file the writer or the seed is still writing.
  QString kesken;
  const int auki = LuoVäliaikainen(polku("Harj2.txt"), kesken, 0644);
  ASSERT_GE(auki, 0);
  EXPECT_TRUE(QFileInfo(kesken).fileName().startsWith("Harj2.txt.sormeri-")) << kesken.toStdString();

  EXPECT_EQ(PoistaKeskeneräisetTallennukset(dir()), 5);
  for (const auto& t : tapaukset) EXPECT_EQ(QFile::exists(polku(t.nimi)), !t.poistetaan) << t.nimi;
  EXPECT_TRUE(QFile::exists(polku("Kayttaja.Dat.sormeri-Lukitt")));
  EXPECT_TRUE(QFile::exists(kesken));
  EXPECT_TRUE(QFileInfo(polku("Kansio.Dat.sormeri-abcdef")).isDir());
  ::close(lukko);
  ::close(auki);
  EXPECT_EQ(PoistaKeskeneräisetTallennukset(dir()), 2);
}
