/*
 * Helps install an update from a removable medium. It picks the folder where choosing the medium
 * starts, tells whether a folder is the working folder, and copies a medium's files into the
 * working folder after trying its lock.
 */
#include "store/Paivitys.h"

#include <QFile>
#include <QFileInfo>

#include "store/Edistyminen.h"
#include "store/Lukitus.h"
#include "store/Tallennus.h"
#include "base/Yleiset.h"

QString PäivityksenAlkukansio(const QDir& juuri, const QString& käyttäjä, const QString& koti) {
  // Tries media/<user>, then run/media/<user>, under juuri; the first directory found wins,
  // otherwise koti.
  if (!käyttäjä.isEmpty())
    for (const QString& media : {QStringLiteral("media/"), QStringLiteral("run/media/")})
      if (const QFileInfo f(juuri.filePath(media + käyttäjä)); f.isDir()) return f.absoluteFilePath();
  return koti;
}

QString PäivityksenAlkukansio() {
  QString käyttäjä = qEnvironmentVariable("USER");
  // When both variables are empty, no medium folder is tried and the home folder is returned.
  if (käyttäjä.isEmpty()) käyttäjä = qEnvironmentVariable("LOGNAME");
  return PäivityksenAlkukansio(QDir::root(), käyttäjä, QDir::homePath());
}

bool OnTyökansio(const QString& kansio, const QDir& työkansio) {
  // A path that does not resolve gives an empty text, so it never counts as the working folder.
  const QString a = QFileInfo(kansio).canonicalFilePath();
  return !a.isEmpty() && a == QFileInfo(työkansio.absolutePath()).canonicalFilePath();
}

QStringList KopioiPäivitys(const QDir& lähde, const QDir& kohde, int lukonOdotusMs) {
  QStringList virheet;
  const QFileInfoList tiedostot =
      lähde.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  Lukitus lukko(kohde, kohde.filePath(QString::fromLatin1(KayttajaTiedosto)));
  lukko.yritä(lukonOdotusMs);
  for (const QFileInfo& fi : tiedostot) {
    if (!fi.isFile()) continue;
    // A medium copied from a running program's folder may hold its lock.
    if (fi.fileName() == QLatin1String(LukkoTiedosto)) continue;
    QFile sisään(fi.absoluteFilePath());
    QString syy;
    if (!AvaaTavallinen(sisään)) {
      syy = QStringLiteral("tiedostoa ei voi lukea");
    } else {
      const QByteArray data = sisään.readAll();
      // A read error after readAll counts like an open failure, so a partly read file is never
      // written.
      syy = sisään.error() != QFileDevice::NoError
                ? QStringLiteral("tiedostoa ei voi lukea")
                : KirjoitaTavut(kohde.filePath(fi.fileName()), data);
    }
    // Each failure is kept as "name: reason", and copying goes on with the remaining files; an
    // empty list means every file was written.
    if (!syy.isEmpty()) virheet << fi.fileName() + QStringLiteral(": ") + syy;
  }
  return virheet;
}
