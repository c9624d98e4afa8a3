#include "report/ui/Kaaviokirjasto.h"

#include "base/ui/Omakirjasto.h"

// Linked in where the library's code is part of the program itself (the
// tests, the benchmarks); else unresolved, and the library is loaded.
extern "C" const Kaaviotoiminnot* sormeri_kaaviot() __attribute__((weak));

const Kaaviotoiminnot* Kaaviot(QString* syy) {
  if (sormeri_kaaviot) return sormeri_kaaviot();
  static const Kaaviotoiminnot* toiminnot = nullptr;
  static QString virhe;
  if (!toiminnot && virhe.isEmpty()) {
    QString syyt;
    using Haku = const Kaaviotoiminnot* (*)();
    if (const auto haku = reinterpret_cast<Haku>(
            LataaOmaKirjasto(QStringLiteral("libsormeri_kaaviot.so"), "sormeri_kaaviot", &syyt)))
      toiminnot = haku();
    if (!toiminnot) virhe = QStringLiteral("Kaavioita ei voitu näyttää: kaaviokirjastoa ei löytynyt (") + syyt + u')';
  }
  if (syy) *syy = virhe;
  return toiminnot;
}
