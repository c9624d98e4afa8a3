#pragma once
// Seeding a working folder with the installed lessons and texts.
#include <QString>
#include <QStringList>

// Copies every regular file of lähde that kohde lacks into kohde. A file that
// kohde has, under any kind of entry, is never touched, also when it appears
// while the copy is made (a second copy of the program starting at the same
// time). Each copy is written to a temporary file beside its place, synced,
// and only then given its name, so that a full disk or a kill never leaves a
// torn lesson under a real name; a killed copy's temporary file carries the
// name that the start-up's cleaning removes. Returns one Finnish line per
// file that could not be copied.
QStringList Siemennä(const QString& lähde, const QString& kohde);
