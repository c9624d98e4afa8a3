#pragma once
// The program update: every regular file of the update medium is copied into
// the working folder.
#include <QDir>
#include <QStringList>

// The folder that the update's folder dialog opens in: the user's own folder
// of removable media under juuri (media/<user>, where the desktop mounts
// memory sticks and discs, or run/media/<user>) when there is one, else the
// home folder.
QString PäivityksenAlkukansio(const QDir& juuri, const QString& käyttäjä, const QString& koti);
// The same for this machine and the user running the program.
QString PäivityksenAlkukansio();

// True when kansio is the working folder itself, by whatever path: copying it
// onto itself would update nothing.
bool OnTyökansio(const QString& kansio, const QDir& työkansio);

// Copies each regular file of lähde into kohde, replacing files of the same
// name; each copy lands whole or not at all. The folder's lock is held while
// copying (waited for up to lukonOdotusMs, then the copy goes on), so that
// another program's save in between does not put back the file it read
// before. Returns one Finnish line per file that could not be copied.
QStringList KopioiPäivitys(const QDir& lähde, const QDir& kohde, int lukonOdotusMs = 3000);
