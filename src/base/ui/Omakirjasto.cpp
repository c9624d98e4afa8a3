/*
 * Finds one of the program's own libraries by trying two places in turn, beside the executable and
 * then the library folder one level up, and returns the entry point from the first place that both
 * loads and resolves it.
 */
#include "base/ui/Omakirjasto.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

QFunctionPointer LataaOmaKirjasto(const QString& tiedosto, const char* haku, QString* syy) {
  const QString kansio = QCoreApplication::applicationDirPath();
  const QStringList paikat = {kansio + u'/' + tiedosto,
                              kansio + QStringLiteral("/../" SORMERI_KIRJASTOKANSIO "/") + tiedosto};
  QString syyt;
  for (const QString& paikka : paikat) {
    QLibrary kirjasto(paikka);
    if (!kirjasto.load()) {
      syyt = kirjasto.errorString();
      continue;
    }
    if (const QFunctionPointer f = kirjasto.resolve(haku)) return f;
    syyt = kirjasto.errorString();
  }
  // Each failed place overwrites syyt, so only the last place's loader error is reported.
  if (syy) *syy = syyt;
  return nullptr;
}
