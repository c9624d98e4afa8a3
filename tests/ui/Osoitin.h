#pragma once
// What the learner sees and does with the pointer: colours read from painted
// pixels, and the pointer moved as a real one moves.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

// The colour painted at a point of w, in w's logical pixels, whatever the
// screen's scale.
inline QColor pikseli(QWidget* w, QPointF kohta) {
  const QImage kuva = w->grab().toImage();
  const qreal dpr = kuva.devicePixelRatio();
  return kuva.pixelColor(QPointF(kohta * dpr).toPoint());
}

// The background of a control: near its right end, where no caption stands.
inline QColor taustanVäri(QWidget* w) { return pikseli(w, QPointF(w->width() - 3, w->height() / 2.0)); }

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
