#include "store/Siemennys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Tallennus.h"

namespace {

QByteArray natiivi(const QString& polku) { return QFile::encodeName(polku); }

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

// A copy written to its temporary file and waiting for its name; the open
// descriptor keeps the file locked against the start-up's cleaning.
struct Valmis {
  int fd;
  QString väliaikainen;
  QString paikka;
};

// Writes one file's bytes to a fresh temporary file beside paikka. An empty
// text on success.
QString kirjoitaVäliaikainen(const QString& lähde, const QString& paikka, Valmis& valmis) {
  QFile sisään(lähde);
  if (!sisään.open(QIODevice::ReadOnly)) return QStringLiteral("tiedostoa ei voi lukea");
  const QByteArray data = sisään.readAll();
  if (sisään.error() != QFileDevice::NoError) return QStringLiteral("tiedostoa ei voi lukea");
  valmis.paikka = paikka;
  valmis.fd = LuoVäliaikainen(paikka, valmis.väliaikainen, 0666);
  if (valmis.fd < 0) return Kirjoitusvirhe(errno);
  if (!KirjoitaKaikki(valmis.fd, data)) {
    const int e = errno;
    ::unlink(natiivi(valmis.väliaikainen).constData());
    ::close(valmis.fd);
    return Kirjoitusvirhe(e);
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
  QList<Valmis> valmiit;
  for (const QFileInfo& fi : tiedostot) {
    const QString paikka = kohdekansio.filePath(fi.fileName());
    struct stat st;
    if (::lstat(natiivi(paikka).constData(), &st) == 0) continue;  // the learner's, whatever it is
    Valmis valmis;
    const QString s = kirjoitaVäliaikainen(fi.absoluteFilePath(), paikka, valmis);
    if (s.isEmpty())
      valmiit.append(valmis);
    else
      virheet << fi.fileName() + QStringLiteral(": ") + s;
  }
  if (valmiit.isEmpty()) return virheet;
  const int kfd = ::open(natiivi(kohde).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int synkronoitu = kfd < 0 || ::syncfs(kfd) == 0 ? 0 : errno;
  for (const Valmis& v : valmiit) {
    const QByteArray väliaikainen = natiivi(v.väliaikainen);
    if (synkronoitu == 0 && nimeä(väliaikainen, natiivi(v.paikka))) {
      ::close(v.fd);
      continue;
    }
    const int e = synkronoitu != 0 ? synkronoitu : errno;
    ::unlink(väliaikainen.constData());
    ::close(v.fd);
    if (e != EEXIST) virheet << QFileInfo(v.paikka).fileName() + QStringLiteral(": ") + Kirjoitusvirhe(e);
  }
  // The new names reach the disk with the folder.
  if (kfd >= 0) {
    ::fsync(kfd);
    ::close(kfd);
  }
  virheet.sort();
  return virheet;
}
