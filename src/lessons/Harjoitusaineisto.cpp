#include "lessons/Harjoitusaineisto.h"

#include "app/Sovellus.h"
#include "app/Yleiset.h"

QString HarjoituksenTiedosto(int nro) {
  return QStringLiteral("Harj") + QString::number(nro) + QStringLiteral(".txt");
}

Lataustulos LataaHarjoitus(const QString& polku, Harjoituspuskuri& puskuri) {
  Lataustulos t;
  puskuri.tyhjennä();
  const auto rivit = LueRaakarivit(polku);
  if (!rivit) return t;
  t.luettu = true;
  for (const QByteArray& raaka : *rivit) {
    const QString rivi = Trimmaa(MuunnaMerkit(raaka));
    if (rivi.isEmpty()) continue;
    if (puskuri.lisää(rivi))
      ++t.rivejä;
    else
      ++t.pudotettu;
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
  if (t.pudotettu > 0)
    return {QStringLiteral("Harjoitustiedostossa ") + tiedosto + QStringLiteral(" on yli ") +
                QString::number(Harjoituspuskuri::Koko) + QStringLiteral(" riviä. Vain ") +
                QString::number(Harjoituspuskuri::Koko) + QStringLiteral(" ensimmäistä otetaan mukaan (") +
                QString::number(t.pudotettu) + QStringLiteral(" riviä jää pois)."),
            false};
  return {};
}
