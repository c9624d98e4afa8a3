/*
 * Tells whether a folder lies on a network share by its file system type, and reads a file through
 * a fresh hard link so that a cached name on the mount cannot return stale bytes. Tuorelukija
 * keeps each link it makes until it is destroyed, and only then unlinks them.
 */
#include "app/Verkkolevy.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <sys/vfs.h>
#include <unistd.h>

#include "app/Tallennus.h"
#include "app/Yleiset.h"

// A folder that statfs cannot examine, such as a missing one, counts as local.
bool OnVerkkolevy(const QDir& kansio) {
  struct statfs s;
  if (::statfs(QFile::encodeName(kansio.absolutePath()).constData(), &s) != 0) return false;
  switch (static_cast<unsigned long>(s.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE: sshfs, smbnetfs, ...
    case 0x01021997:  // 9p
    case 0x00C36400:  // Ceph
    case 0x5346414F:  // AFS
    case 0x73757245:  // Coda
    case 0x7461636F:  // OCFS2
    case 0x47504653:  // GPFS
    case 0x0BD00BD0:  // Lustre
      return true;
    default:
      return false;
  }
}

Tuorelukija::~Tuorelukija() {
  // Failures of unlink are ignored, so a link that is already gone costs nothing.
  for (const QByteArray& l : linkit_) ::unlink(l.constData());
}

// Tries up to ten random six-character names drawn from 62 letters and digits (sizeof counts the
// terminating NUL, hence the minus one). A taken name is retried, a missing original gives
// nullopt, and any other link error or a failed read through the link falls back to reading polku
// itself.
std::optional<QByteArray> Tuorelukija::lue(const QString& polku) {
  static const char kMerkit[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const QFileInfo tieto(polku);
  const QByteArray alkuperäinen = QFile::encodeName(polku);
  // Named as a save's temporary file, so that one left by a kill is cleaned.
  const QString etuliite = tieto.dir().filePath(VäliaikaisenEtuliite(tieto.fileName()));
  for (int yritys = 0; yritys < 10; ++yritys) {
    QString nimi = etuliite;
    for (int i = 0; i < 6; ++i)
      nimi += QLatin1Char(kMerkit[QRandomGenerator::global()->bounded(int(sizeof kMerkit - 1))]);
    const QByteArray linkki = QFile::encodeName(nimi);
    if (::link(alkuperäinen.constData(), linkki.constData()) != 0) {
      if (errno == EEXIST) continue;
      if (errno == ENOENT) return std::nullopt;
      break;  // no links here
    }
    // Recorded before the read, so the destructor removes the link even when reading through it
    // fails.
    linkit_.append(linkki);
    if (auto tavut = LueTavut(nimi)) return tavut;
    break;
  }
  return LueTavut(polku);
}
