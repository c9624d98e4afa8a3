#include "app/Lukitus.h"

namespace {

// A save holds the lock for milliseconds; a lock this old is left by a
// program that stopped, on another machine of a network share where its
// process cannot be looked up.
constexpr int kVanhentuu = 30000;

}  // namespace

Lukitus::Lukitus(const QDir& kansio) : lukko_(kansio.filePath(QString::fromLatin1(LukkoTiedosto))) {
  lukko_.setStaleLockTime(kVanhentuu);
}

Lukitus::Tila Lukitus::yritä(int odotusMs) {
  if (lukko_.tryLock(odotusMs)) return Tila::Lukittu;
  return lukko_.error() == QLockFile::LockFailedError ? Tila::Varattu : Tila::EiVoida;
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
