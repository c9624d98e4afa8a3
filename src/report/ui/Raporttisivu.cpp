#include "report/ui/Raporttisivu.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "base/ui/Alusta.h"

Raporttisivu::Raporttisivu(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont Raporttisivu::fontti(bool lihava) const {
  QFont f = font();
  f.setBold(lihava);
  return f;
}

QSizeF Raporttisivu::mittaa(const QString& teksti, bool lihava) {
  const QFontMetricsF m(fontti(lihava), this);
  return QSizeF(twipseiksi(m.horizontalAdvance(teksti)), twipseiksi(m.height()));
}

void Raporttisivu::piirrä(const Piirto& p) {
  piirrot_.append(p);
  oikeaReuna_ = std::max(oikeaReuna_, p.oikea());
  update();
}

void Raporttisivu::paintEvent(QPaintEvent* e) {
  QPainter maalari(this);
  maalari.fillRect(e->rect(), Qt::white);
  const QRectF alue = QRectF(e->rect()).adjusted(-1, -1, 1, 1);
  const QFont tavallinen = fontti(false), lihava = fontti(true);
  const double ylä[2] = {QFontMetricsF(tavallinen, this).ascent(),
                         QFontMetricsF(lihava, this).ascent()};
  maalari.setPen(Qt::black);
  for (const Piirto& p : piirrot_) {
    const double y1 = p.ylä() / TwipsPerPikseli, y2 = p.ala() / TwipsPerPikseli;
    if (y2 < alue.top() || y1 > alue.bottom()) continue;
    if (p.laji == Piirto::Laji::Palkki) {
      // Whole pixels with the size rounded once, so that bars of equal
      // height look equal on every row.
      const QRectF r = QRectF(QPointF(p.x, p.y) / TwipsPerPikseli, QPointF(p.x2, p.y2) / TwipsPerPikseli)
                           .normalized();
      const QRect pikselit(qRound(r.left()), qRound(r.top()), std::max(1, qRound(r.width())),
                           std::max(1, qRound(r.height())));
      maalari.fillRect(pikselit, Paletti(p.väri));
    } else {
      maalari.setFont(p.lihava ? lihava : tavallinen);
      maalari.drawText(QPointF(p.x / TwipsPerPikseli, y1 + ylä[p.lihava]), p.teksti);
    }
  }
}
