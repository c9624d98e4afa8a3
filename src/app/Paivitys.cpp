/*
 * Finds the folder where the update is first looked for, tells whether a chosen folder is the
 * working folder itself, and copies each regular file of one folder into another, one Finnish
 * error line per failed file.
 */
#include "app/Paivitys.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// media/ is tried before run/media/, and the first existing directory wins; an empty user name
// goes straight to koti.
QString PäivityksenAlkukansio(const QDir& juuri, const QString& käyttäjä, const QString& koti) {
  if (!käyttäjä.isEmpty())
    for (const QString& media : {QStringLiteral("media/"), QStringLiteral("run/media/")})
      if (const QFileInfo f(juuri.filePath(media + käyttäjä)); f.isDir()) return f.absoluteFilePath();
  return koti;
}

QString PäivityksenAlkukansio() {
  QString käyttäjä = qEnvironmentVariable("USER");
  if (käyttäjä.isEmpty()) käyttäjä = qEnvironmentVariable("LOGNAME");
  return PäivityksenAlkukansio(QDir::root(), käyttäjä, QDir::homePath());
}

bool OnTyökansio(const QString& kansio, const QDir& työkansio) {
  // canonicalFilePath is empty for a missing path, so a folder that does not exist never counts as
  // the working folder.
  const QString a = QFileInfo(kansio).canonicalFilePath();
  return !a.isEmpty() && a == QFileInfo(työkansio.absolutePath()).canonicalFilePath();
}

QStringList KopioiPäivitys(const QDir& lähde, const QDir& kohde) {
  QStringList virheet;
  const QFileInfoList tiedostot =
      lähde.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& fi : tiedostot) {
    if (!fi.isFile()) continue;
    QFile sisään(fi.absoluteFilePath());
    // A failed file leaves the old one untouched, and the remaining files are still copied.
    QSaveFile ulos(kohde.filePath(fi.fileName()));
    QString syy;
    if (!sisään.open(QIODevice::ReadOnly)) {
      syy = sisään.errorString();
    } else if (!ulos.open(QIODevice::WriteOnly)) {
      syy = ulos.errorString();
    } else {
      const QByteArray data = sisään.readAll();
      if (ulos.write(data) != data.size() || !ulos.commit()) syy = ulos.errorString();
    }
    if (!syy.isEmpty()) virheet << fi.fileName() + QStringLiteral(": ") + syy;
  }
  return virheet;
}
