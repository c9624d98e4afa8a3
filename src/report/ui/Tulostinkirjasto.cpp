#include "report/ui/Tulostinkirjasto.h"

#include "base/ui/Omakirjasto.h"

// Linked in where the library's code is part of the program itself (the
// tests, the help's pictures); else unresolved, and the library is loaded.
extern "C" const Tulostintoiminnot* sormeri_tulostin() __attribute__((weak));

const Tulostintoiminnot* Tulostin(QString* syy) {
  if (sormeri_tulostin) return sormeri_tulostin();
  static const Tulostintoiminnot* toiminnot = nullptr;
  static QString virhe;
  if (!toiminnot && virhe.isEmpty()) {
    QString syyt;
    using Haku = const Tulostintoiminnot* (*)();
    if (const auto haku = reinterpret_cast<Haku>(
            LataaOmaKirjasto(QStringLiteral("libsormeri_tulostin.so"), "sormeri_tulostin", &syyt)))
      toiminnot = haku();
    if (!toiminnot) virhe = QStringLiteral("Tulostus ei onnistu: tulostinkirjastoa ei löytynyt (") + syyt + u')';
  }
  if (syy) *syy = virhe;
  return toiminnot;
}
