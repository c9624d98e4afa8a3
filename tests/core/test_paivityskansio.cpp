// The program update: where it looks for its files (the folder dialog opens on
// the user's removable media, and the working folder itself is no update),
// and its copy beside other programs working on the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "Apu.h"
#include "store/Paivitys.h"

TEST(Paivityskansio, TheDialogOpensOnTheUsersRemovableMediaElseAtHome) {
  struct Tapaus {
    const char* kansiot;  // folders under the root, separated by blanks
    const char* odotus;   // under the root, or "HOME"
  };
  const Tapaus tapaukset[] = {
      {"media/aino run/media/aino", "media/aino"},
      {"run/media/aino", "run/media/aino"},
      {"media/eero run/media/eero", "HOME"},  // another user's media
      {"media", "HOME"},
      {"", "HOME"},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.kansiot);
    QTemporaryDir juuri;
    const QDir j(juuri.path());
    for (const QString& k : QString::fromLatin1(t.kansiot).split(u' ', Qt::SkipEmptyParts)) j.mkpath(k);
    const QString odotus = QString::fromLatin1(t.odotus) == "HOME" ? QStringLiteral("/koti/aino")
                                                                   : j.filePath(QString::fromLatin1(t.odotus));
    EXPECT_EQ(PäivityksenAlkukansio(j, QStringLiteral("aino"), QStringLiteral("/koti/aino")), odotus);
  }
  // A file where the folder would be is not a folder; no user name, no media.
  QTemporaryDir juuri;
  const QDir j(juuri.path());
  j.mkpath(QStringLiteral("media"));
  QFile(j.filePath(QStringLiteral("media/aino"))).open(QIODevice::WriteOnly);
  EXPECT_EQ(PäivityksenAlkukansio(j, QStringLiteral("aino"), QStringLiteral("/koti")), "/koti");
  j.mkpath(QStringLiteral("run/media"));
  EXPECT_EQ(PäivityksenAlkukansio(j, QString(), QStringLiteral("/koti")), "/koti");
}

TEST(Paivityskansio, TheWorkingFolderByAnyPathIsNoUpdate) {
  QTemporaryDir juuri;
  const QDir j(juuri.path());
  j.mkpath(QStringLiteral("ohjelma/paivitys"));
  const QDir työ(j.filePath(QStringLiteral("ohjelma")));
  EXPECT_TRUE(OnTyökansio(työ.path(), työ));
  EXPECT_TRUE(OnTyökansio(työ.path() + QStringLiteral("/paivitys/.."), työ));
  ASSERT_TRUE(QFile::link(työ.path(), j.filePath(QStringLiteral("linkki"))));
  EXPECT_TRUE(OnTyökansio(j.filePath(QStringLiteral("linkki")), työ));
  EXPECT_FALSE(OnTyökansio(työ.filePath(QStringLiteral("paivitys")), työ));
  EXPECT_FALSE(OnTyökansio(j.path(), työ));
  EXPECT_FALSE(OnTyökansio(j.filePath(QStringLiteral("puuttuu")), työ));
}

TEST(Paivityskansio, TheCopyWaitsForAnotherProgramsSave) {
  QTemporaryDir levy, kansio;
  auto polku = [](const QTemporaryDir& d, const char* nimi) { return QDir(d.path()).filePath(nimi); };
  kirjoitaTavut(polku(levy, "Kayttaja.Dat"), "Nimi=Uusi\r\n");
  kirjoitaTavut(polku(levy, "Sormeri.lock"), "1\nsormeri\nluokka-3\n");
  kirjoitaTavut(polku(kansio, "Kayttaja.Dat"), "Nimi=Vanha\r\n");
  // Another program in the middle of its save: had the copy gone on now, the
  // other's rename would put back the file it read before.
  auto toinen = std::make_unique<QLockFile>(polku(kansio, "Sormeri.lock"));
  ASSERT_TRUE(toinen->tryLock(0));
  auto kopio = std::async(std::launch::async, [&] { return KopioiPäivitys(QDir(levy.path()), QDir(kansio.path())); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(lueTavut(polku(kansio, "Kayttaja.Dat")), "Nimi=Vanha\r\n");
  toinen.reset();
  EXPECT_EQ(kopio.get(), QStringList());
  EXPECT_EQ(lueTavut(polku(kansio, "Kayttaja.Dat")), "Nimi=Uusi\r\n");
  // The medium's lock is not copied over the folder's.
  EXPECT_FALSE(QFile::exists(polku(kansio, "Sormeri.lock")));
}
