#pragma once
// Small helpers shared by the core tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QByteArray lueTavut(const QString& polku) {
  QFile f(polku);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline void kirjoitaTavut(const QString& polku, const QByteArray& data) {
  QFile f(polku);
  if (f.open(QIODevice::WriteOnly)) f.write(data);
}

inline QString fixture(const char* nimi) {
  return QStringLiteral(SORMERI_FIXTURE_DIR "/") + QString::fromLatin1(nimi);
}
