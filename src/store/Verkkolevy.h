#pragma once
// A working folder on a network share (NFS, SMB/CIFS, an SFTP or other FUSE
// mount): there another machine's save may not show at once, because the
// mount caches a file's size and attributes by its name for a while.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QString>
#include <optional>

bool OnVerkkolevy(const QDir& kansio);

// Reads files as the server now holds them: each through a new hard link
// of its own, a name that no cache of the mount has seen (sshfs caches a
// file's size and pages by name, so that a file another machine replaced
// reads cut or old). Where the mount makes no links, an ordinary read.
//
// The links go a while after the read (siivoa) or when this object does:
// removed at once, a name still counted open on a FUSE mount (the kernel
// tells it of the close later) is kept as ".fuse_hidden*", which can stay.
class Tuorelukija {
public:
  Tuorelukija() = default;
  ~Tuorelukija();
  Tuorelukija(const Tuorelukija&) = delete;
  Tuorelukija& operator=(const Tuorelukija&) = delete;

  std::optional<QByteArray> lue(const QString& polku);
  // Removes the links made more than vanhempiKuinMs ago.
  void siivoa(qint64 vanhempiKuinMs);

private:
  struct Linkki {
    QByteArray nimi;
    qint64 tehty;
  };
  QList<Linkki> linkit_;
};

// What a mount is, as /proc/self/mountinfo tells it.
struct Liitos {
  QString tyyppi;     // "nfs4", "cifs", "fuse.sshfs" ...
  QStringList valinnat;  // its options, the file system's own among them
};

// The mount the folder lies on; nullopt when it cannot be told.
std::optional<Liitos> KansionLiitos(const QDir& kansio);

// A network mount on which a save cannot be sure to read what another
// machine wrote: it makes no hard links (the fresh reads) and caches a
// file's attributes by name. The teacher's message in Finnish naming the
// option the mount needs; empty when the mount is safe.
QString LiitoksenPuute(const Liitos& liitos, bool linkitToimivat);

// The same for the working folder, trying a hard link there.
QString VerkkolevynPuute(const QDir& kansio);
