#pragma once
// What a screen reader gets from a window: its controls' accessible names,
// and the whole accessible tree as text.
#include <QAccessible>
#include <QMetaEnum>
#include <QStringList>
#include <QWidget>

// The controls of ikkuna that take the keyboard focus, or that react to a
// click like a button, and have no accessible name: a screen reader would
// announce them without a word. One line each, with its class and place.
inline QStringList Nimettömät(QWidget* ikkuna) {
  QStringList tulos;
  QList<QWidget*> kaikki = ikkuna->findChildren<QWidget*>();
  kaikki.prepend(ikkuna);
  for (QWidget* w : kaikki) {
    if (w != ikkuna && (w->isWindow() || !w->isVisibleTo(ikkuna))) continue;
    if (w->focusProxy()) continue;  // its proxy is the control
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) continue;
    const bool kohdistuva = w->focusPolicy() != Qt::NoFocus && w->isEnabled();
    const bool painike = a->role() == QAccessible::Button || a->role() == QAccessible::PushButton;
    if (w != ikkuna && !kohdistuva && !painike) continue;
    if (!a->text(QAccessible::Name).trimmed().isEmpty()) continue;
    QString polku;
    for (QWidget* p = w; p && p != ikkuna; p = p->parentWidget())
      polku.prepend(QStringLiteral("/") + QString::fromLatin1(p->metaObject()->className()) +
                    (p->objectName().isEmpty() ? QString() : u':' + p->objectName()));
    tulos << u'"' + ikkuna->windowTitle() + u'"' + polku +
                 QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
  }
  return tulos;
}

// The accessible tree under ikkuna, one object a line, indented by depth:
// role, "name", the description in brackets and the value or text.
inline QString Saavutettavuuspuu(QAccessibleInterface* a, int syvyys = 0) {
  if (!a || syvyys > 12 || a->state().invisible) return {};
  QString rivi = QString(syvyys * 2, u' ') + QAccessible::staticMetaObject.enumerator(
                     QAccessible::staticMetaObject.indexOfEnumerator("Role")).valueToKey(a->role());
  rivi += QStringLiteral(" \"") + a->text(QAccessible::Name) + u'"';
  if (!a->text(QAccessible::Description).isEmpty()) rivi += QStringLiteral(" [") + a->text(QAccessible::Description) + u']';
  QString arvo = a->text(QAccessible::Value);
  if (auto* t = a->textInterface()) arvo = t->text(0, t->characterCount());
  if (!arvo.isEmpty()) rivi += QStringLiteral(" = ") + arvo.replace(u'\n', QStringLiteral("\\n"));
  if (a->state().focused) rivi += QStringLiteral(" (kohdistus)");
  QString tulos = rivi + u'\n';
  for (int i = 0; i < a->childCount(); ++i) tulos += Saavutettavuuspuu(a->child(i), syvyys + 1);
  return tulos;
}
