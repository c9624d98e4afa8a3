#include "app/Lukitus.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// A save holds the lock for milliseconds; a lock this old is left by a
// program that stopped, on another machine of a network share where its
// process cannot be looked up.
constexpr int kVanhentuu = 30000;
constexpr int kAskel = 5;  // ms between tries

}  // namespace

Lukitus::Lukitus(const QDir& kansio) : lukko_(kansio.filePath(QString::fromLatin1(LukkoTiedosto))) {
  lukko_.setStaleLockTime(kVanhentuu);
}

Lukitus::Tila Lukitus::yritä(int odotusMs) {
  // QLockFile's own wait sleeps 100, 200, 400 ms and longer between tries:
  // a save of a few milliseconds would keep the next one waiting for most of
  // a second. Short steps hand the lock on at once.
  QDeadlineTimer loppu(odotusMs);
  for (;;) {
    if (lukko_.tryLock(0)) return Tila::Lukittu;
    if (lukko_.error() != QLockFile::LockFailedError) return Tila::EiVoida;
    if (loppu.hasExpired()) return Tila::Varattu;
    QThread::msleep(kAskel);
  }
}

QString Lukitus::haltija() const {
  qint64 pid = 0;
  QString kone, ohjelma;
  if (!lukko_.getLockInfo(&pid, &kone, &ohjelma)) return {};
  QStringList osat;
  if (!ohjelma.isEmpty()) osat << QStringLiteral("ohjelma ") + ohjelma;
  osat << QStringLiteral("prosessi %1").arg(pid);
  if (!kone.isEmpty()) osat << QStringLiteral("kone ") + kone;
  return osat.join(QStringLiteral(", "));
}
