#pragma once
// The program's own libraries that are loaded only when first needed (the
// charts, the printer), so that what they link is no cost of the start.
#include <QFunctionPointer>
#include <QString>

// Loads the library (e.g. "libsormeri_kaaviot.so") from beside the program
// in the build folder, or from the library folder once installed, and
// resolves its entry point haku. Null when neither can be had, with the
// loader's reason in syy.
QFunctionPointer LataaOmaKirjasto(const QString& tiedosto, const char* haku, QString* syy);
