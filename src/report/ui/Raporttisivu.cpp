/*
 * Keeps every drawing a report hands to piirrä, and widens oikeaReuna_ to the rightmost one.
 * paintEvent replays those drawings from twips into pixels, and luettavaTeksti reads them back as
 * text. Measuring and painting both use fontti, so the report lays out text in the font it is
 * shown in. Focus changes repaint the page so its focus frame appears or disappears.
 */
#include "report/ui/Raporttisivu.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/ui/Alusta.h"

Raporttisivu::Raporttisivu(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Reachable with Tab, so that a screen reader can read the report and the
  // keys can scroll it.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Tilasto"));
}

QString Raporttisivu::luettavaTeksti() const {
  QList<const Piirto*> tekstit;
  for (const Piirto& p : piirrot_)
    if (p.laji == Piirto::Laji::Teksti && !p.teksti.trimmed().isEmpty()) tekstit << &p;
  // Rows by their tops, each row's texts from the left.
  std::stable_sort(tekstit.begin(), tekstit.end(), [](const Piirto* a, const Piirto* b) {
    // Tops that round to the same whole twip make one row, ordered by x. For example, y 99.6 and
    // 100.4 both round to 100, so they share a row.
    return std::lround(a->y) != std::lround(b->y) ? a->y < b->y : a->x < b->x;
  });
  QString tulos;
  long rivi = 0;
  bool ensimmäinen = true;
  for (const Piirto* p : tekstit) {
    // A new rounded top starts a new line; texts on the same row are joined by two spaces.
    if (ensimmäinen || std::lround(p->y) != rivi) {
      if (!ensimmäinen) tulos += u'\n';
      rivi = std::lround(p->y);
    } else {
      tulos += QStringLiteral("  ");
    }
    ensimmäinen = false;
    tulos += p->teksti.trimmed();
  }
  return tulos;
}

void Raporttisivu::focusInEvent(QFocusEvent* e) {
  // Repaints so that paintEvent draws the focus frame.
  update();
  QWidget::focusInEvent(e);
}

void Raporttisivu::focusOutEvent(QFocusEvent* e) {
  update();
  QWidget::focusOutEvent(e);
}

QFont Raporttisivu::fontti(bool lihava) const {
  QFont f = font();
  f.setBold(lihava);
  return f;
}

QSizeF Raporttisivu::mittaa(const QString& teksti, bool lihava) {
  const QFontMetricsF m(fontti(lihava), this);
  // Returned in twips, the unit of the drawings' coordinates.
  return QSizeF(twipseiksi(m.horizontalAdvance(teksti)), twipseiksi(m.height()));
}

void Raporttisivu::piirrä(const Piirto& p) {
  piirrot_.append(p);
  // Only grows as drawings are added.
  oikeaReuna_ = std::max(oikeaReuna_, p.oikea());
  update();
}

void Raporttisivu::paintEvent(QPaintEvent* e) {
  QPainter maalari(this);
  maalari.fillRect(e->rect(), Qt::white);
  // Widened by a pixel so drawings touching the exposed edge are still painted.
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
      // drawText places the baseline: the top plus the chosen font's ascent (ylä[0] normal, ylä[1]
      // bold) puts the text's top at the drawing's top.
      maalari.drawText(QPointF(p.x / TwipsPerPikseli, y1 + ylä[p.lihava]), p.teksti);
    }
  }
  if (hasFocus() && parentWidget()) {
    // The keyboard is on the page: a frame round the part that is seen.
    const QRect näkyvä = rect().intersected(QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size()));
    maalari.setPen(QPen(palette().color(QPalette::Highlight), 2));
    maalari.setBrush(Qt::NoBrush);
    maalari.drawRect(QRectF(näkyvä).adjusted(1, 1, -1, -1));
  }
}
