#pragma once
// A working folder on a network share (NFS, SMB/CIFS, an SFTP or other FUSE
// mount): there another machine's save may not show at once, because the
// mount caches a file's size and attributes by its name for a while.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <optional>

bool OnVerkkolevy(const QDir& kansio);

// Reads files as the server now holds them: each through a new hard link
// of its own, a name that no cache of the mount has seen (sshfs caches a
// file's size and pages by name, so that a file another machine replaced
// reads cut or old). Where the mount makes no links, an ordinary read.
//
// The links go when this object does: removed at once after the read, a
// name still counted open on a FUSE mount (its release comes later) would
// be kept as ".fuse_hidden*" and could stay.
class Tuorelukija {
public:
  Tuorelukija() = default;
  ~Tuorelukija();
  Tuorelukija(const Tuorelukija&) = delete;
  Tuorelukija& operator=(const Tuorelukija&) = delete;

  std::optional<QByteArray> lue(const QString& polku);

private:
  QList<QByteArray> linkit_;
};
