#include "report/ui/Kaaviokirjasto.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

// Linked in where the library's code is part of the program itself (the
// tests, the benchmarks); else unresolved, and the library is loaded.
extern "C" const Kaaviotoiminnot* sormeri_kaaviot() __attribute__((weak));

const Kaaviotoiminnot* Kaaviot(QString* syy) {
  if (sormeri_kaaviot) return sormeri_kaaviot();
  static const Kaaviotoiminnot* toiminnot = nullptr;
  static QString virhe;
  if (!toiminnot && virhe.isEmpty()) {
    // Beside the program in the build folder, under the library folder once
    // installed.
    const QString kansio = QCoreApplication::applicationDirPath();
    const QStringList paikat = {kansio + QStringLiteral("/libsormeri_kaaviot.so"),
                                kansio + QStringLiteral("/../" SORMERI_KAAVIOKANSIO "/libsormeri_kaaviot.so")};
    QString syyt;
    for (const QString& paikka : paikat) {
      QLibrary kirjasto(paikka);
      if (!kirjasto.load()) {
        syyt = kirjasto.errorString();
        continue;
      }
      using Haku = const Kaaviotoiminnot* (*)();
      if (const auto haku = reinterpret_cast<Haku>(kirjasto.resolve("sormeri_kaaviot"))) toiminnot = haku();
      break;
    }
    if (!toiminnot) virhe = QStringLiteral("Kaavioita ei voitu näyttää: kaaviokirjastoa ei löytynyt (") + syyt + u')';
  }
  if (syy) *syy = virhe;
  return toiminnot;
}
