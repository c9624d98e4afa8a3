/*
 * Gives the pointer position and the screen geometry in twips, scaling Qt's logical pixels by
 * TwipsPerPikseli both ways.
 */
#include "base/ui/QtOsoitin.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

#include "base/ui/Alusta.h"

QPoint QtOsoitin::sijainti() { return QCursor::pos() * TwipsPerPikseli; }

QRect QtOsoitin::näyttö(QPoint kohta) {
  // The point comes in twips, so it is turned back into pixels before Qt is asked which screen
  // holds it.
  const QPoint p(px(kohta.x()), px(kohta.y()));
  const QScreen* s = QGuiApplication::screenAt(p);
  if (!s) s = QGuiApplication::primaryScreen();
  // With no screen at all, a 640 by 480 pixel screen at the origin stands in.
  if (!s) return QRect(0, 0, 640 * TwipsPerPikseli, 480 * TwipsPerPikseli);
  const QRect g = s->geometry();
  return QRect(g.topLeft() * TwipsPerPikseli, g.size() * TwipsPerPikseli);
}

bool QtOsoitin::onAktiivinen(const void* ikkuna) {
  // While another program is in front there is no active window, and no tip.
  const QWidget* aktiivinen = QApplication::activeWindow();
  return aktiivinen && static_cast<const void*>(aktiivinen) == ikkuna;
}
