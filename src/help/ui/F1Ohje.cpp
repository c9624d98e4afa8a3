/*
 * Catches an F1 press without modifiers anywhere in the application and opens the help for the
 * widget that received it. LähetäF1 posts such a press to the focused widget, or else to the
 * active window.
 */
#include "help/ui/F1Ohje.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "help/ui/Ohjeikkuna.h"

F1Ohje::F1Ohje(Käyttöliittymä& ui, QObject* parent) : QObject(parent), ui_(ui) {
  qApp->installEventFilter(this);
}

void F1Ohje::LähetäF1() {
  QWidget* kohde = QApplication::focusWidget();
  if (!kohde) kohde = QApplication::activeWindow();
  if (!kohde) return;
  QCoreApplication::postEvent(kohde, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
  QCoreApplication::postEvent(kohde, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

bool F1Ohje::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier) return false;
  // A key held down opens the page once.
  if (!k->isAutoRepeat()) Ohjeikkuna::Avaa(ui_, Ohjeikkuna::aiheNumero(static_cast<QWidget*>(o)));
  // Auto-repeats are consumed too, so a held F1 never reaches the widget.
  return true;
}
