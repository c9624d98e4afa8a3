#pragma once
// A report surface for the tests: a monospaced font of known size, and every
// drawing kept in order. Bold letters are wider, so a test sees which font
// measured a text.
#include <QMap>
#include <QStringList>

#include "report/Piirtopinta.h"
#include "report/Raportti.h"

struct Tallennuspinta : Piirtopinta {
  double leveys = 105;  // twips per letter
  double lihavaLeveys = 120;
  double korkeus = 195;
  QList<Piirto> piirrot;
  QList<qint32> sivunKorkeudet;  // the page's height when each drawing arrived
  const Raportti* raportti = nullptr;
  int valmiita = 0;

  QSizeF mittaa(const QString& t, bool lihava) override {
    return QSizeF(t.size() * (lihava ? lihavaLeveys : leveys), korkeus);
  }
  void piirrä(const Piirto& p) override {
    piirrot << p;
    sivunKorkeudet << (raportti ? raportti->SivunKorkeus : 0);
  }
  void valmis() override { ++valmiita; }

  QList<Piirto> tekstit() const {
    QList<Piirto> t;
    for (const Piirto& p : piirrot)
      if (p.laji == Piirto::Laji::Teksti) t << p;
    return t;
  }
  QList<Piirto> palkit() const {
    QList<Piirto> t;
    for (const Piirto& p : piirrot)
      if (p.laji == Piirto::Laji::Palkki) t << p;
    return t;
  }
  // Each row as the reader sees it, left to right: "3:Harjoitus" for a text
  // beginning at column 3, "35<Merkkejä" for one ending at column 35, "*" in
  // front of bold text.
  QMap<int, QStringList> rivit() const {
    QMap<int, QList<Piirto>> r;
    for (const Piirto& p : tekstit()) r[p.rivi] << p;
    QMap<int, QStringList> tulos;
    for (auto it = r.begin(); it != r.end(); ++it) {
      std::stable_sort(it->begin(), it->end(),
                       [](const Piirto& a, const Piirto& b) { return a.x < b.x; });
      for (const Piirto& p : *it)
        tulos[it.key()] << (p.lihava ? QStringLiteral("*") : QString()) + QString::number(p.sarake) +
                               (p.oikealle ? QStringLiteral("<") : QStringLiteral(":")) + p.teksti;
    }
    return tulos;
  }
};
