#include "app/Siemennys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray natiivi(const QString& polku) { return QFile::encodeName(polku); }

QString syy(int virhe) {
  switch (virhe) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("levy on täynnä");
    case EACCES:
    case EPERM: return QStringLiteral("kirjoitusoikeus puuttuu");
    case EROFS: return QStringLiteral("levylle ei voi kirjoittaa");
    case EFBIG: return QStringLiteral("tiedosto kasvaisi suuremmaksi kuin järjestelmä sallii");
    default: return QString::fromLocal8Bit(std::strerror(virhe));
  }
}

bool kirjoitaKaikki(int fd, const QByteArray& data) {
  qsizetype tehty = 0;
  while (tehty < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + tehty, size_t(data.size() - tehty));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    tehty += n;
  }
  return true;
}

// Gives the finished temporary file its name unless that name is taken.
// A hard link fails on a taken name; file systems without links (a FAT
// stick) get a rename that refuses to replace, or failing that a rename
// after a last look.
bool nimeä(const QByteArray& väliaikainen, const QByteArray& kohde) {
  if (::link(väliaikainen.constData(), kohde.constData()) == 0) {
    ::unlink(väliaikainen.constData());
    return true;
  }
  if (errno == EEXIST) return false;
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, väliaikainen.constData(), AT_FDCWD, kohde.constData(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno == EEXIST) return false;
#endif
  struct stat st;
  if (::lstat(kohde.constData(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(väliaikainen.constData(), kohde.constData()) == 0;
}

// Writes one file's bytes to a fresh temporary file beside kohde; its name
// in väliaikainen. An empty text on success.
QString kirjoitaVäliaikainen(const QString& lähde, const QString& kohde, QByteArray& väliaikainen) {
  QFile sisään(lähde);
  if (!sisään.open(QIODevice::ReadOnly)) return QStringLiteral("tiedostoa ei voi lukea");
  const QByteArray data = sisään.readAll();
  if (sisään.error() != QFileDevice::NoError) return QStringLiteral("tiedostoa ei voi lukea");

  static const char kMerkit[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  int fd = -1;
  for (int yritys = 0; yritys < 100 && fd < 0; ++yritys) {
    väliaikainen = natiivi(kohde + QStringLiteral(".sormeri-"));
    for (int i = 0; i < 6; ++i)
      väliaikainen += kMerkit[QRandomGenerator::global()->bounded(int(sizeof kMerkit - 1))];
    fd = ::open(väliaikainen.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return syy(errno);
  }
  if (fd < 0) return syy(EEXIST);
  const bool kirjoitettu = kirjoitaKaikki(fd, data);
  const int virhe = errno;
  if (::close(fd) != 0 || !kirjoitettu) {
    const int e = kirjoitettu ? errno : virhe;
    ::unlink(väliaikainen.constData());
    return syy(e);
  }
  return {};
}

}  // namespace

QStringList Siemennä(const QString& lähde, const QString& kohde) {
  QStringList virheet;
  const QFileInfoList tiedostot =
      QDir(lähde).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  const QDir kohdekansio(kohde);
  // Every copy is written first, then all reach the disk with one sync of
  // the file system (one flush instead of one per lesson), and only then do
  // they get their names.
  QList<std::pair<QByteArray, QString>> valmiit;  // temporary file, place
  for (const QFileInfo& fi : tiedostot) {
    const QString paikka = kohdekansio.filePath(fi.fileName());
    struct stat st;
    if (::lstat(natiivi(paikka).constData(), &st) == 0) continue;  // the learner's, whatever it is
    QByteArray väliaikainen;
    const QString s = kirjoitaVäliaikainen(fi.absoluteFilePath(), paikka, väliaikainen);
    if (s.isEmpty())
      valmiit.append({väliaikainen, paikka});
    else
      virheet << fi.fileName() + QStringLiteral(": ") + s;
  }
  if (valmiit.isEmpty()) return virheet;
  const int kfd = ::open(natiivi(kohde).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (kfd >= 0 && ::syncfs(kfd) != 0) {
    const int e = errno;
    for (const auto& [väliaikainen, paikka] : valmiit) {
      ::unlink(väliaikainen.constData());
      virheet << QFileInfo(paikka).fileName() + QStringLiteral(": ") + syy(e);
    }
    ::close(kfd);
    return virheet;
  }
  for (const auto& [väliaikainen, paikka] : valmiit) {
    if (nimeä(väliaikainen, natiivi(paikka))) continue;
    const int e = errno;
    ::unlink(väliaikainen.constData());
    if (e != EEXIST) virheet << QFileInfo(paikka).fileName() + QStringLiteral(": ") + syy(e);
  }
  // The new names reach the disk with the folder.
  if (kfd >= 0) {
    ::fsync(kfd);
    ::close(kfd);
  }
  virheet.sort();
  return virheet;
}
