#include "store/Tallennus.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Yleiset.h"

// Our own small writer rather than QSaveFile: Qt 6.4's commit() renames an
// empty file into place when its final flush fails on a full disk, its
// direct-write fallback truncates the old file before writing, and its
// temporary names ("Kayttaja.Dat.AbCdEf") cannot be told from a teacher's
// "Kayttaja.Dat.backup", so stale ones could never be cleaned up safely.

namespace {

constexpr int kHäntä = 6;  // random characters after the prefix

QByteArray natiivi(const QString& polku) { return QFile::encodeName(polku); }

// A sync that the file system does not offer is no failure.
bool synkronoi(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP; }

bool kansioOttaaTiedostoja(const QString& kansio) {
  return ::access(natiivi(kansio).constData(), W_OK | X_OK) == 0;
}

// The file written in place. Its room is reserved before the first byte
// changes, so that a full disk is found while the old content is whole.
QString kirjoitaPaikallaan(const QString& polku, const QByteArray& sisältö) {
  const int fd = ::open(natiivi(polku).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Kirjoitusvirhe(errno);
  auto virhe = [fd](int e) {
    ::close(fd);
    return Kirjoitusvirhe(e);
  };
  struct stat st;
  if (::fstat(fd, &st) != 0) return virhe(errno);
  if (!S_ISREG(st.st_mode)) return virhe(EINVAL);
  const off_t koko = off_t(sisältö.size());
  if (koko > st.st_size) {
    const int r = ::posix_fallocate(fd, 0, koko);
    if (r != 0 && r != EOPNOTSUPP && r != EINVAL) {
      // Whatever was reserved goes; the old content never changed.
      [[maybe_unused]] const int t = ::ftruncate(fd, st.st_size);
      return virhe(r);
    }
  }
  if (!KirjoitaKaikki(fd, sisältö)) return virhe(errno);
  if (koko < st.st_size && ::ftruncate(fd, koko) != 0) return virhe(errno);
  if (!synkronoi(fd)) return virhe(errno);
  if (::close(fd) != 0) return Kirjoitusvirhe(errno);
  return {};
}

}  // namespace

QString Kirjoitusvirhe(int virhe, bool luettaessa) {
  switch (virhe) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("levy on täynnä");
    case EFBIG: return QStringLiteral("tiedosto kasvaisi suuremmaksi kuin järjestelmä sallii");
    case EACCES:
    case EPERM: return luettaessa ? QStringLiteral("lukuoikeus puuttuu") : QStringLiteral("kirjoitusoikeus puuttuu");
    case EROFS: return QStringLiteral("levylle ei voi kirjoittaa");
    case EIO: return luettaessa ? QStringLiteral("levyn lukuvirhe") : QStringLiteral("levyn kirjoitusvirhe");
    case ESTALE: return QStringLiteral("verkkolevyn yhteys tiedostoon on katkennut");
    case ENOENT:
    case ENOTDIR: return luettaessa ? QStringLiteral("tiedostoa ei löydy") : QStringLiteral("kansiota ei löydy");
    case EISDIR:
    case EINVAL: return QStringLiteral("samanniminen kansio tai erikoistiedosto on tiellä");
    default: return QString::fromLocal8Bit(std::strerror(virhe));
  }
}

bool KirjoitaKaikki(int fd, const QByteArray& data) {
  qsizetype tehty = 0;
  while (tehty < data.size()) {
    const ssize_t n = ::pwrite(fd, data.constData() + tehty, size_t(data.size() - tehty), off_t(tehty));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    tehty += n;
  }
  return true;
}

QString VäliaikainenNimi(const QString& kohde) {
  static const char kMerkit[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const QFileInfo tieto(kohde);
  QString nimi = tieto.dir().filePath(VäliaikaisenEtuliite(tieto.fileName()));
  for (int i = 0; i < kHäntä; ++i)
    nimi += QLatin1Char(kMerkit[QRandomGenerator::global()->bounded(int(sizeof kMerkit - 1))]);
  return nimi;
}

int LuoVäliaikainen(const QString& kohde, QString& nimi, unsigned tila) {
  for (int yritys = 0; yritys < 100; ++yritys) {
    nimi = VäliaikainenNimi(kohde);
    const int fd = ::open(natiivi(nimi).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(tila));
    if (fd >= 0) {
      // The lock tells a starting copy of the program that this file is alive.
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

QString VäliaikaisenEtuliite(const QString& tiedosto) { return tiedosto + QStringLiteral(".sormeri-"); }

QString KirjoitaTavut(const QString& polku, const QByteArray& sisältö) {
  // A symbolic link stays; the file it points to is replaced.
  QString kohde = polku;
  const QFileInfo tieto(polku);
  if (tieto.isSymLink() && !tieto.canonicalFilePath().isEmpty()) kohde = tieto.canonicalFilePath();

  struct stat vanha;
  const bool onVanha = ::stat(natiivi(kohde).constData(), &vanha) == 0;
  const QString kansio = QFileInfo(kohde).absolutePath();
  if (onVanha && S_ISREG(vanha.st_mode) && !kansioOttaaTiedostoja(kansio) &&
      ::access(natiivi(kohde).constData(), W_OK) == 0)
    return kirjoitaPaikallaan(kohde, sisältö);

  QString väliaikainen;
  const int fd = LuoVäliaikainen(kohde, väliaikainen, onVanha ? 0600 : 0666);
  if (fd < 0) return Kirjoitusvirhe(errno);
  auto virhe = [&](int e) {
    ::close(fd);
    ::unlink(natiivi(väliaikainen).constData());
    return Kirjoitusvirhe(e);
  };
  if (onVanha) {
    // Only root may give the file back to another owner; the group a member
    // of it may. Otherwise the new file is the writer's, with the old mode.
    if (::fchown(fd, vanha.st_uid, vanha.st_gid) != 0 && ::fchown(fd, uid_t(-1), vanha.st_gid) != 0) {
    }
    if (::fchmod(fd, vanha.st_mode & 07777) != 0) return virhe(errno);
  }
  if (!KirjoitaKaikki(fd, sisältö)) return virhe(errno);
  if (!synkronoi(fd)) return virhe(errno);
  if (::rename(natiivi(väliaikainen).constData(), natiivi(kohde).constData()) != 0) {
    // The folder is there: the temporary file was removed under us (an old
    // copy of the program cleaning a shared folder).
    if (errno == ENOENT && QFileInfo(kansio).isDir()) {
      ::close(fd);
      return QStringLiteral("tallennuksen väliaikainen tiedosto katosi kesken tallennuksen");
    }
    return virhe(errno);
  }
  ::close(fd);
  // The rename itself reaches the disk with the folder.
  const int kfd = ::open(natiivi(kansio).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (kfd >= 0) {
    ::fsync(kfd);
    ::close(kfd);
  }
  return {};
}

int PoistaKeskeneräisetTallennukset(const QDir& kansio, qint64 vähimmäisikäMs, const QStringList& lukonTiedostot) {
  int poistettu = 0;
  const QString kuvio = VäliaikaisenEtuliite(QStringLiteral("*")) + QString(kHäntä, u'?');
  const QStringList nimet =
      kansio.entryList({kuvio}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
  const qint64 nyt = QDateTime::currentMSecsSinceEpoch();
  for (const QString& nimi : nimet) {
    const QByteArray polku = natiivi(kansio.filePath(nimi));
    struct stat st;
    if (::lstat(polku.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const qint64 ikä = nyt - (qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    const QString tiedosto = nimi.left(nimi.size() - kHäntä - VäliaikaisenEtuliite({}).size());
    if (ikä < vähimmäisikäMs && !lukonTiedostot.contains(tiedosto)) continue;
    const int fd = ::open(polku.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(polku.constData()) == 0) ++poistettu;
    ::close(fd);
  }
  return poistettu;
}

bool VoidaanTallentaa(const QDir& kansio, const QString& tiedosto) {
  if (kansioOttaaTiedostoja(kansio.absolutePath())) return true;
  const QByteArray polku = natiivi(kansio.filePath(tiedosto));
  struct stat st;
  return ::stat(polku.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(polku.constData(), W_OK) == 0;
}

QString KirjoitaRivit(const QString& polku, const QStringList& rivit) {
  return KirjoitaTavut(polku, RivienTavut(rivit));
}
