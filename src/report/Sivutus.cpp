/*
 * Splits a report's drawing operations into pages, sorted stably by top edge, each shifted up to
 * its page's top.
 */
#include "report/Sivutus.h"

#include <algorithm>

QList<QList<Piirto>> JaaSivuille(QList<Piirto> piirrot, double sivunKorkeus) {
  std::stable_sort(piirrot.begin(), piirrot.end(),
                   [](const Piirto& a, const Piirto& b) { return a.ylä() < b.ylä(); });
  QList<QList<Piirto>> sivut;
  double alku = 0;
  for (Piirto p : piirrot) {
    if (sivut.isEmpty()) {
      sivut.append(QList<Piirto>());
    } else if (p.ala() - alku > sivunKorkeus && p.ylä() > alku) {
      alku = p.ylä();
      sivut.append(QList<Piirto>());
    }
    p.y -= alku;
    if (p.laji == Piirto::Laji::Palkki) p.y2 -= alku;
    sivut.last().append(p);
  }
  return sivut;
}
