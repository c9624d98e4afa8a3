#include "store/Lukitus.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {

constexpr int kAskel = 5;  // ms between tries

QByteArray natiivi(const QString& polku) { return QFile::encodeName(polku); }

struct Lukkotieto {
  qint64 ikäMs = 0;
  bool luettava = false;  // its first line names a process
};

// The lock file's age in ms as the server sees it now, and whether it can
// be read: asked through the open file, round the mount's cache of
// attributes by name; nullopt when there is none.
std::optional<Lukkotieto> tutki(const QString& polku) {
  const int fd = ::open(natiivi(polku).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  char alku[32] = {};
  const bool ok = ::fstat(fd, &st) == 0;
  const ssize_t n = ok ? ::pread(fd, alku, sizeof alku - 1, 0) : -1;
  ::close(fd);
  if (!ok) return std::nullopt;
  const qint64 muutettu = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
  return Lukkotieto{QDateTime::currentMSecsSinceEpoch() - muutettu, n > 0 && std::atoll(alku) > 0};
}

// QLockFile writes its content in the call that makes the file: one still
// unreadable after this long was left by a program killed in between.
constexpr qint64 kRikkinäinenMs = 2000;

}  // namespace

Lukitus::Lukitus(const QDir& kansio, const QString& tiedosto)
    : lukko_(kansio.filePath(QString::fromLatin1(LukkoTiedosto))), kansio_(kansio), tiedosto_(tiedosto) {
  // Qt would take over any lock past this age without a word, also one of a
  // program on another machine that only stalled; that is asked instead.
  lukko_.setStaleLockTime(0);
}

Lukitus::~Lukitus() {
  if (fd_ >= 0) ::close(fd_);  // lets go of the file's lock
}

bool Lukitus::avaaTiedosto() {
  if (tiedosto_.isEmpty()) return false;
  // Read-only is enough for the lock; O_NONBLOCK so that a FIFO does not wait.
  const int fd = ::open(natiivi(tiedosto_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

Lukitus::Syy Lukitus::syy() const {
  // QLockFile names no errno: try the same create. An SFTP share answers a
  // lost race for the file with "permission denied", since its protocol has
  // no "exists"; a full disk or a file-size limit lets the file be made but
  // not written, and a wait would never end.
  const QByteArray polku = natiivi(lukko_.fileName());
  const int fd = ::open(polku.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    switch (errno) {
      case EEXIST:
      case EPERM:
      case EINTR: return Syy::Varattu;
      case EACCES:
      case EROFS:
        return ::access(natiivi(kansio_.absolutePath()).constData(), W_OK | X_OK) != 0 ? Syy::EiTiedostoja
                                                                                      : Syy::Varattu;
      default: return Syy::EiVoida;
    }
  }
  const bool kirjoitettu = ::pwrite(fd, "0", 1, 0) == 1;
  ::close(fd);
  ::unlink(polku.constData());
  return kirjoitettu ? Syy::Varattu : Syy::EiVoida;
}

Lukitus::Tila Lukitus::yritä(int odotusMs) {
  // QLockFile's own wait sleeps 100, 200, 400 ms and longer between tries:
  // a save of a few milliseconds would keep the next one waiting for most of
  // a second. Short steps hand the lock on at once.
  QDeadlineTimer loppu(odotusMs);
  int kierros = 0;
  for (;;) {
    if (fd_ < 0) {
      if (lukko_.tryLock(0)) return Tila::Lukittu;
      if (lukko_.error() != QLockFile::LockFailedError) {
        switch (syy()) {
          case Syy::Varattu: break;
          case Syy::EiTiedostoja:
            if (!avaaTiedosto()) return Tila::EiVoida;
            continue;
          case Syy::EiVoida: return Tila::EiVoida;
        }
      }
    } else {
      // Another program's lock on its own open file conflicts with ours, even
      // within one program: an advisory lock belongs to an open file.
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Tila::Lukittu;
      if (errno != EWOULDBLOCK && errno != EINTR) return Tila::EiVoida;
    }
    if (fd_ < 0 && lukko_.error() == QLockFile::LockFailedError && ++kierros % 100 == 1) {
      // Qt never takes over such a lock: it cannot tell whose it is.
      const std::optional<Lukkotieto> t = tutki(lukko_.fileName());
      if (t && !t->luettava && t->ikäMs > kRikkinäinenMs && lukko_.removeStaleLockFile()) continue;
    }
    if (loppu.hasExpired()) return Tila::Varattu;
    QThread::msleep(kAskel);
  }
}

std::optional<QString> Lukitus::hylätty(int vanhenemisMs) const {
  if (fd_ >= 0) return std::nullopt;
  const std::optional<Lukkotieto> t = tutki(lukko_.fileName());
  if (!t || t->ikäMs < vanhenemisMs) return std::nullopt;
  qint64 pid = 0;
  QString kone, ohjelma;
  if (!lukko_.getLockInfo(&pid, &kone, &ohjelma) || kone.isEmpty()) return QStringLiteral("tuntematon kone");
  return kone;
}

bool Lukitus::poistaHylätty() { return lukko_.removeStaleLockFile() || !QFileInfo::exists(lukko_.fileName()); }

QString Lukitus::haltija() const {
  if (fd_ >= 0) return {};
  qint64 pid = 0;
  QString kone, ohjelma;
  if (!lukko_.getLockInfo(&pid, &kone, &ohjelma)) return {};
  QStringList osat;
  if (!ohjelma.isEmpty()) osat << QStringLiteral("ohjelma ") + ohjelma;
  osat << QStringLiteral("prosessi %1").arg(pid);
  if (!kone.isEmpty()) osat << QStringLiteral("kone ") + kone;
  return osat.join(QStringLiteral(", "));
}
