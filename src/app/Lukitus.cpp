#include "app/Lukitus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save holds the lock for milliseconds; a lock this old is left by a
// program that stopped, on another machine of a network share where its
// process cannot be looked up.
constexpr int kVanhentuu = 30000;
constexpr int kAskel = 5;  // ms between tries

}  // namespace

Lukitus::Lukitus(const QDir& kansio, const QString& tiedosto)
    : lukko_(kansio.filePath(QString::fromLatin1(LukkoTiedosto))), tiedosto_(tiedosto) {
  lukko_.setStaleLockTime(kVanhentuu);
}

Lukitus::~Lukitus() {
  if (fd_ >= 0) ::close(fd_);  // lets go of the file's lock
}

bool Lukitus::avaaTiedosto() {
  if (tiedosto_.isEmpty()) return false;
  // Read-only is enough for the lock; O_NONBLOCK so that a FIFO does not wait.
  const int fd = ::open(QFile::encodeName(tiedosto_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

Lukitus::Tila Lukitus::yritä(int odotusMs) {
  // QLockFile's own wait sleeps 100, 200, 400 ms and longer between tries:
  // a save of a few milliseconds would keep the next one waiting for most of
  // a second. Short steps hand the lock on at once.
  QDeadlineTimer loppu(odotusMs);
  for (;;) {
    if (fd_ < 0) {
      if (lukko_.tryLock(0)) return Tila::Lukittu;
      if (lukko_.error() != QLockFile::LockFailedError) {
        if (!avaaTiedosto()) return Tila::EiVoida;
        continue;
      }
    } else {
      // Another program's lock on its own open file conflicts with ours, even
      // within one program: an advisory lock belongs to an open file.
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Tila::Lukittu;
      if (errno != EWOULDBLOCK && errno != EINTR) return Tila::EiVoida;
    }
    if (loppu.hasExpired()) return Tila::Varattu;
    QThread::msleep(kAskel);
  }
}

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
