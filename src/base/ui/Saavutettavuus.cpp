#include "base/ui/Saavutettavuus.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QTabBar>
#include <QVariant>
#include <algorithm>

#include "base/ui/Kuvake.h"
#include "base/ui/LuettavanSaavutettavuus.h"
#include "base/ui/Luettelosaavutettavuus.h"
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
    if (nimi == pressAction() && k->isEnabled() && k->klikattu) k->painaMyöhemmin();
  }
};

// The page of a drill: its lines as text, as the learner sees them; the
// caret stands where the learner is, at the next character to type.
class SivunSaavutettavuus : public LuettavanSaavutettavuus {
public:
  explicit SivunSaavutettavuus(Sivuruutu* s) : LuettavanSaavutettavuus(s, QAccessible::StaticText) {}
  using LuettavanSaavutettavuus::text;
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty()) return QStringLiteral("Harjoitusteksti");
    return LuettavanSaavutettavuus::text(t);
  }
  QString kaikki() const override { return sivu()->luettavaTeksti(); }
  int kohta() const override { return sivu()->kohtaTekstissä(); }

private:
  const Sivuruutu* sivu() const { return static_cast<const Sivuruutu*>(widget()); }
};

// A label whose text is a figure that changes (a counter): read as text
// under a name of its own, not only as a name that keeps changing.
class LuvunSaavutettavuus : public LuettavanSaavutettavuus {
public:
  explicit LuvunSaavutettavuus(QLabel* l) : LuettavanSaavutettavuus(l, QAccessible::StaticText) {}
  QString kaikki() const override { return static_cast<const QLabel*>(widget())->text(); }
};

// A drawn document (the report page): its text, for reading through.
class AsiakirjanSaavutettavuus : public LuettavanSaavutettavuus {
public:
  AsiakirjanSaavutettavuus(QWidget* w, const Luettava* l) : LuettavanSaavutettavuus(w, QAccessible::Document), l_(l) {}
  QString kaikki() const override { return l_->luettavaTeksti(); }
  // A reader may move the caret through the document as it reads.
  int kohta() const override { return kohta_; }
  void setCursorPosition(int k) override { kohta_ = std::clamp(k, 0, characterCount()); }

private:
  const Luettava* l_;
  int kohta_ = 0;
};

// A picture that shows an amount (the time bar): read as a value in per
// cent.
class MääränSaavutettavuus : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  explicit MääränSaavutettavuus(QWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                            : QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QStringLiteral("%1 %").arg(currentValue().toInt());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Hidden when the bar has run out, yet still a figure to read.
    s.invisible = false;
    return s;
  }
  QVariant currentValue() const override { return widget()->property(MääräOminaisuus); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }
};

// A widget whose focus passes to another (a scroll area's viewport, a tab
// widget, a message box's button row) reads that one's focus as its own, so
// a screen reader saw two focused objects: only the one with the keyboard
// is. A viewport is no stop of its own either.
class VälittäjänSaavutettavuus : public QAccessibleWidget {
public:
  VälittäjänSaavutettavuus(QWidget* w, QAccessible::Role rooli, bool näkymä)
      : QAccessibleWidget(w, rooli), näkymä_(näkymä) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = s.focused && QApplication::focusWidget() == widget();
    if (näkymä_) s.focusable = s.focused = false;
    return s;
  }

private:
  bool näkymä_;
};

bool onNäkymä(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  const auto* alue = w ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
  return alue && alue->viewport() == w;
}

QAccessibleInterface* tehdas(const QString& luokka, QObject* o) {
  if (luokka == QStringLiteral("QListWidget") || luokka == QStringLiteral("QTableWidget"))
    return LuettelonSaavutettavuus(static_cast<QAbstractItemView*>(o));
  if (luokka == QStringLiteral("QTabBar")) return VälilehtienSaavutettavuus(static_cast<QTabBar*>(o));
  // Any plain widget may be given a focus proxy after its interface is
  // made (a chart's page), so each one checks the focus when asked. Not
  // while a widget of ours is still being made (it is asked for as its
  // parent is set): then it only looks plain, and its interface would stay.
  if (luokka == QStringLiteral("QWidget") && !static_cast<QWidget*>(o)->isWindow() &&
      (onNäkymä(o) || static_cast<QWidget*>(o)->focusProxy() ||
       static_cast<QWidget*>(o)->testAttribute(Qt::WA_WState_Polished)))
    return new VälittäjänSaavutettavuus(static_cast<QWidget*>(o), QAccessible::Client, onNäkymä(o));
  if (luokka == QStringLiteral("QDialogButtonBox"))
    return new VälittäjänSaavutettavuus(static_cast<QWidget*>(o), QAccessible::Grouping, false);
  if (auto* k = dynamic_cast<Kuvake*>(o)) return new KuvakkeenSaavutettavuus(k);
  if (auto* s = dynamic_cast<Sivuruutu*>(o)) return new SivunSaavutettavuus(s);
  if (auto* l = dynamic_cast<Luettava*>(o)) return new AsiakirjanSaavutettavuus(static_cast<QWidget*>(o), l);
  if (auto* w = qobject_cast<QWidget*>(o); w && w->property(MääräOminaisuus).isValid())
    return new MääränSaavutettavuus(w);
  if (auto* l = qobject_cast<QLabel*>(o); l && l->property(LukuOminaisuus).toBool())
    return new LuvunSaavutettavuus(l);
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

void AsetaMäärä(QWidget* w, int prosentti) {
  const QVariant ennen = w->property(MääräOminaisuus);
  w->setProperty(MääräOminaisuus, prosentti);
  if (QAccessible::isActive() && ennen.toInt() != prosentti) {
    QAccessibleValueChangeEvent muutos(w, prosentti);
    QAccessible::updateAccessibility(&muutos);
  }
}

void MerkitseLuvuksi(QLabel* l, const QString& nimi) {
  l->setProperty(LukuOminaisuus, true);
  l->setAccessibleName(nimi);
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
