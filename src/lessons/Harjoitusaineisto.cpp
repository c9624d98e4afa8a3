/*
 * Loads a lesson file into the exercise buffer and turns the load's outcome into the text the
 * learner is shown. LataaHarjoitus fills a Lataustulos that LatauksenIlmoitus then reads, so the
 * two are called in that order.
 */
#include "lessons/Harjoitusaineisto.h"

#include "store/Sovellus.h"
#include "base/Yleiset.h"

QString HarjoituksenTiedosto(int nro) {
  return QStringLiteral("Harj") + QString::number(nro) + QStringLiteral(".txt");
}

Lataustulos LataaHarjoitus(const QString& polku, Harjoituspuskuri& puskuri) {
  Lataustulos t;
  puskuri.tyhjennä();
  t.luettu = LueRivit(polku, [&](QByteArrayView raaka) {
    // Blank lines are skipped before the limit check, so pudotettu counts only non-blank lines
    // past the buffer's end.
    if (!EiTyhjä(raaka)) return true;
    // Past the buffer's 200 lines only the count matters.
    if (puskuri.RiviLkm >= Harjoituspuskuri::Koko) {
      ++t.pudotettu;
      return true;
    }
    puskuri.lisää(Trimmaa(MuunnaMerkit(raaka)));
    ++t.rivejä;
    return true;
  });
  // On a failed read both the buffer and the result are reset, so lines stored before the failure
  // are dropped and every count reads zero.
  if (!t.luettu) {
    puskuri.tyhjennä();
    t = {};
  }
  return t;
}

Latausilmoitus LatauksenIlmoitus(const QString& tiedosto, const Lataustulos& t) {
  if (!t.luettu)
    return {QStringLiteral("Harjoitustiedostoa ") + tiedosto +
                QStringLiteral(" ei löydy tai sitä ei voi lukea."),
            true};
  if (t.rivejä == 0)
    return {QStringLiteral("Harjoitustiedostossa ") + tiedosto +
                QStringLiteral(" ei ole yhtään harjoitusriviä."),
            true};
  // An overfull file still lets the drill start: this notice is a warning only, unlike the two
  // above.
  if (t.pudotettu > 0)
    return {QStringLiteral("Harjoitustiedostossa ") + tiedosto + QStringLiteral(" on yli ") +
                QString::number(Harjoituspuskuri::Koko) + QStringLiteral(" riviä. Vain ") +
                QString::number(Harjoituspuskuri::Koko) + QStringLiteral(" ensimmäistä otetaan mukaan (") +
                QString::number(t.pudotettu) + QStringLiteral(" riviä jää pois)."),
            false};
  return {};
}
