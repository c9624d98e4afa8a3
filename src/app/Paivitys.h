#pragma once
// The program update: every regular file of the update medium is copied into
// the working folder.
#include <QDir>
#include <QStringList>

// Copies each regular file of lähde into kohde, replacing files of the same
// name; each copy lands whole or not at all. Returns one Finnish line per file
// that could not be copied.
QStringList KopioiPäivitys(const QDir& lähde, const QDir& kohde);
