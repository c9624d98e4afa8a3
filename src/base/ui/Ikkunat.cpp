#include "base/ui/Ikkunat.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

void ValitseKokoTeksti() {
  QWidget* aktiivinen = QApplication::activeWindow();
  QWidget* kohde = aktiivinen ? aktiivinen->focusWidget() : nullptr;
  if (auto* rivi = qobject_cast<QLineEdit*>(kohde))
    rivi->selectAll();
  else if (auto* laatikko = qobject_cast<QPlainTextEdit*>(kohde))
    laatikko->selectAll();
}

bool OnAktiivinenForm(const QWidget* ikkuna) {
  if (!ikkuna) return true;
  const QWidget* aktiivinen = QApplication::activeWindow();
  return !aktiivinen || aktiivinen == ikkuna->window();
}

void PoistaForm(QWidget* ikkuna) {
  if (!ikkuna) return;
  ikkuna->close();
  ikkuna->deleteLater();
}
