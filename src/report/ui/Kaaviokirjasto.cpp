#include "report/ui/Kaaviokirjasto.h"

#include "base/ui/Omakirjasto.h"

// Linked in where the library's code is part of the program itself (the
// tests, the benchmarks); else unresolved, and the library is loaded.
extern "C" const Kaaviotoiminnot* sormeri_kaaviot() __attribute__((weak));

const Kaaviotoiminnot* Kaaviot(QString* syy) {
  return OmatToiminnot(sormeri_kaaviot, QStringLiteral("libsormeri_kaaviot.so"), "sormeri_kaaviot",
                       QStringLiteral("Kaavioita ei voitu näyttää: kaaviokirjastoa ei löytynyt"), syy);
}
