#pragma once
// What the learner sees and does with the pointer: colours read from painted
// pixels, and the pointer moved as a real one moves.
#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <algorithm>

// The colour painted at a point of w, in w's logical pixels, whatever the
// screen's scale.
inline QColor pikseli(QWidget* w, QPointF kohta) {
  const QImage kuva = w->grab().toImage();
  const qreal dpr = kuva.devicePixelRatio();
  return kuva.pixelColor(QPointF(kohta * dpr).toPoint());
}

// The background of a control: near its right end, where no caption stands.
inline QColor taustanVäri(QWidget* w) { return pikseli(w, QPointF(w->width() - 3, w->height() / 2.0)); }

// An option button's circle stands out of a coloured bar by a grey rim: some
// pixel of the indicator is a neutral grey, darker than the white inside,
// not a shade of the bar's colour.
inline bool harmaaReunus(QAbstractButton* b) {
  QStyleOptionButton o;
  o.initFrom(b);
  const QRect r = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b);
  const QImage kuva = b->grab().toImage();
  const qreal dpr = kuva.devicePixelRatio();
  const QRect alue(QPointF(r.topLeft() * dpr).toPoint(), QSizeF(r.size() * dpr).toSize());
  for (int y = alue.top(); y <= alue.bottom(); ++y)
    for (int x = alue.left(); x <= alue.right(); ++x) {
      const QColor c = kuva.pixelColor(x, y);
      const int korkein = std::max({c.red(), c.green(), c.blue()});
      if (korkein < 200 && korkein - std::min({c.red(), c.green(), c.blue()}) < 16) return true;
    }
  return false;
}

// The pointer brought onto a control the way a real one comes: from the
// control's container beside it, onto its left edge, then on across it. Each
// step goes through the window as a move of the real pointer, so the enter
// and leave events and the moves that a control passes on to its parents
// arrive as on the desktop.
inline void viePäälle(QWidget* kohde) {
  QWidget* ikkuna = kohde->window();
  const int y = kohde->height() / 2;
  const QPoint polku[] = {{-3, y}, {1, y}, {kohde->width() / 2, y}, {kohde->width() / 2 + 2, y + 1}};
  for (const QPoint& p : polku) QTest::mouseMove(ikkuna, kohde->mapTo(ikkuna, p));
  QCoreApplication::processEvents();
}

// The pointer over a point of the window's own background.
inline void vieTaustalle(QWidget* ikkuna, QPoint kohta) {
  QTest::mouseMove(ikkuna, kohta + QPoint(-1, 0));
  QTest::mouseMove(ikkuna, kohta);
  QCoreApplication::processEvents();
}
