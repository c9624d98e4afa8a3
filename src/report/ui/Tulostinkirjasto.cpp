#include "report/ui/Tulostinkirjasto.h"

#include "base/ui/Omakirjasto.h"

// Linked in where the library's code is part of the program itself (the
// tests); else unresolved, and the library is loaded.
extern "C" const Tulostintoiminnot* sormeri_tulostin() __attribute__((weak));

const Tulostintoiminnot* Tulostin(QString* syy) {
  return OmatToiminnot(sormeri_tulostin, QStringLiteral("libsormeri_tulostin.so"), "sormeri_tulostin",
                       QStringLiteral("Tulostus ei onnistu: tulostinkirjastoa ei löytynyt"), syy);
}
