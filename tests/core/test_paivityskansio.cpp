// Where the program update looks for its files: the folder dialog opens on
// the user's removable media, and the working folder itself is no update.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Paivitys.h"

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
