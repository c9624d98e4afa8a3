#include "base/ui/Saavutettavuus.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QVariant>

#include "base/ui/Kuvake.h"
#include "base/ui/Sivuruutu.h"

namespace {

// The launch icons are pictures that act as buttons.
class KuvakkeenSaavutettavuus : public QAccessibleWidget {
public:
  explicit KuvakkeenSaavutettavuus(Kuvake* k) : QAccessibleWidget(k, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    const QString oma = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && oma.isEmpty()) return Vihjeteksti(widget());
    if (t == QAccessible::Description && oma == Vihjeteksti(widget())) return {};
    return oma;
  }
  QStringList actionNames() const override {
    return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& nimi) override {
    auto* k = static_cast<Kuvake*>(widget());
    if (nimi == pressAction() && k->isEnabled() && k->klikattu) k->klikattu();
  }
};

// The page of a drill: its lines as text, as the learner sees them.
class SivunSaavutettavuus : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit SivunSaavutettavuus(Sivuruutu* s) : QAccessibleWidget(s, QAccessible::StaticText) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                           : QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    const QString oma = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && oma.isEmpty()) return QStringLiteral("Harjoitusteksti");
    if (t == QAccessible::Value) return kaikki();
    return oma;
  }
  QString kaikki() const { return SivunTeksti(static_cast<const Sivuruutu*>(widget())); }

  void selection(int, int* a, int* l) const override { *a = *l = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int alku, int loppu) const override { return kaikki().mid(alku, loppu - alku); }
  int characterCount() const override { return int(kaikki().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* a, int* l) const override {
    *a = *l = 0;
    return {};
  }

  // The lines of the page without the empty rows between and after them.
  static QString SivunTeksti(const Sivuruutu* s) {
    QStringList rivit;
    for (const QString& r : s->rivit())
      if (!r.trimmed().isEmpty()) rivit << QString(r).replace(QStringLiteral("&&"), QStringLiteral("&"));
    return rivit.join(u'\n');
  }
};

QAccessibleInterface* tehdas(const QString&, QObject* o) {
  if (auto* k = dynamic_cast<Kuvake*>(o)) return new KuvakkeenSaavutettavuus(k);
  if (auto* s = dynamic_cast<Sivuruutu*>(o)) return new SivunSaavutettavuus(s);
  return nullptr;
}

class Täydentäjä : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      TäydennäSaavutettavuus(static_cast<QWidget*>(o));
    return false;
  }
};

}  // namespace

QString Vihjeteksti(const QWidget* w) {
  // The hover tip's own text where the window gives one, else the tooltip.
  const QString oma = w->property("ohjeteksti").toString();
  return oma.isEmpty() ? w->toolTip() : oma;
}

void AsennaSaavutettavuus() {
  static bool asennettu = false;
  if (asennettu) return;
  asennettu = true;
  QAccessible::installFactory(tehdas);
  qApp->installEventFilter(new Täydentäjä(qApp));  // goes with the application
}

void TäydennäSaavutettavuus(QWidget* ikkuna) {
  const QList<QWidget*> kaikki = ikkuna->findChildren<QWidget*>();
  // The labels that caption a control; lists and tables do not read theirs.
  QHash<const QWidget*, QString> otsikot;
  for (QWidget* w : kaikki)
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
      QString t = l->text().remove(u'&').trimmed();
      if (t.endsWith(u':')) t.chop(1);
      otsikot.insert(l->buddy(), t);
    }
  for (QWidget* w : kaikki) {
    const QString vihje = Vihjeteksti(w);
    if (!vihje.isEmpty() && w->accessibleDescription().isEmpty())
      w->setAccessibleDescription(vihje);
    if (w->focusPolicy() == Qt::NoFocus || !w->accessibleName().isEmpty()) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a || !a->text(QAccessible::Name).trimmed().isEmpty()) continue;
    const QString nimi = otsikot.value(w, vihje);
    if (!nimi.isEmpty()) w->setAccessibleName(nimi);
  }
}
