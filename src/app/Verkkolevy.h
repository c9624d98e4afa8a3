#pragma once
// A working folder on a network share (NFS, SMB/CIFS, an SFTP or other FUSE
// mount): there another machine's save may not show at once, because the
// mount caches a file's size and attributes by its name for a while.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

bool OnVerkkolevy(const QDir& kansio);

// Reads the file as the server now holds it: through a new hard link of
// its own (a name no cache has seen), removed at once. Where the mount makes
// no links, an ordinary read.
std::optional<QByteArray> LueTuoreena(const QString& polku);
