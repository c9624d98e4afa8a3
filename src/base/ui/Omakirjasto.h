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

// The entry point's table of functions: linkattu when the library's code is
// linked into this program (the tests), else the library's, loaded on the
// first call. Null when it cannot be loaded, with eiLöydy and the loader's
// reason in parentheses in syy.
template <class Toiminnot>
const Toiminnot* OmatToiminnot(const Toiminnot* (*linkattu)(), const QString& tiedosto, const char* haku,
                               const QString& eiLöydy, QString* syy) {
  if (linkattu) return linkattu();
  static const Toiminnot* toiminnot = nullptr;
  static QString virhe;
  if (!toiminnot && virhe.isEmpty()) {
    QString syyt;
    using Haku = const Toiminnot* (*)();
    if (const auto f = reinterpret_cast<Haku>(LataaOmaKirjasto(tiedosto, haku, &syyt))) toiminnot = f();
    if (!toiminnot) virhe = eiLöydy + QStringLiteral(" (") + syyt + u')';
  }
  if (syy) *syy = virhe;
  return toiminnot;
}
