#pragma once
// What the fuzz targets share: the input as a file in a private folder (the
// readers take paths, as the program does) and a check that stops the run.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// In memory where the system offers it: every save syncs its file.
inline QTemporaryDir& sumeaKansio() {
  static QTemporaryDir kansio(QDir(QStringLiteral("/dev/shm")).exists()
                                  ? QStringLiteral("/dev/shm/sormeri-sumea-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/sormeri-sumea-XXXXXX"));
  return kansio;
}

// Writes the input as the named file of the folder and returns its path.
inline QString sumeaTiedosto(const uint8_t* data, size_t koko, const char* nimi) {
  const QString polku = QDir(sumeaKansio().path()).filePath(QString::fromLatin1(nimi));
  QFile f(polku);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(reinterpret_cast<const char*>(data), qint64(koko));
  return polku;
}

// A property that must hold for every input.
#define VARMISTA(ehto)                                                   \
  do {                                                                   \
    if (!(ehto)) {                                                       \
      std::fprintf(stderr, "%s:%d: %s ei pidä\n", __FILE__, __LINE__, #ehto); \
      std::abort();                                                      \
    }                                                                    \
  } while (0)
