/*
 * Gives painted game widgets and label tables a face for screen readers. Each widget's description
 * is kept in one of three static hash tables, and an installed Qt accessibility factory builds an
 * interface from whichever table holds the widget. KuvaaSaavutettavuus and KuvaaTaulukko fill the
 * tables and drop any interface Qt has already cached, so the next query goes through the factory;
 * a registered widget's destruction removes its entries. IlmoitaMuutos compares a described
 * widget's text with the text last reported and sends the difference, then the caret, then the
 * value, and every event also reaches an optional listener. Kohdistuskehys paints a focus frame
 * over the widget's own painting.
 */
#include "games/ui/Pelisaavutettavuus.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QVariant>
#include <optional>

#include "base/ui/LuettavanSaavutettavuus.h"

namespace {

// A description plus the baseline that IlmoitaMuutos compares against; the baseline is set again
// each time the widget is described.
struct Kuvattu {
  Saavutettavakuvaus kuvaus;
  std::optional<QString> luettu;  // the text the reader was last told
};

// The table's headings and cell widgets; each of those widgets also has an entry in solut() giving
// its place in this table.
struct Taulukko {
  QString nimi;
  QList<QWidget*> otsikot;
  QList<QList<QWidget*>> solut;
  std::function<QString(int)> rivinOtsikko;
  std::function<QString()> kuvaus;
};

struct Solu {
  // The table widget whose entry in taulukot() the cell reads.
  const QWidget* taulukko;
  int rivi, sarake;  // rivi -1 for a column heading
};

// Empty until KuunteleSaavutettavuutta sets it; a function-local static, so it exists on first
// use.
std::function<void(QAccessibleEvent*)>& kuuntelija() {
  static std::function<void(QAccessibleEvent*)> k;
  return k;
}

// The listener gets the event first; Qt is told in every case, listener or not.
void lähetä(QAccessibleEvent& e) {
  if (kuuntelija()) kuuntelija()(&e);
  QAccessible::updateAccessibility(&e);
}

QHash<const QObject*, Kuvattu>& kuvatut() {
  static QHash<const QObject*, Kuvattu> h;
  return h;
}
QHash<const QObject*, Taulukko>& taulukot() {
  static QHash<const QObject*, Taulukko> h;
  return h;
}
QHash<const QObject*, Solu>& solut() {
  static QHash<const QObject*, Solu> h;
  return h;
}

// Connects destroyed only once per widget, however often it is described again. The handler also
// drops the pointer from seurattu, so a new widget at the same address is tracked anew.
void unohdaKuollessa(QWidget* w) {
  static QSet<const QObject*> seurattu;
  if (seurattu.contains(w)) return;
  seurattu.insert(w);
  QObject::connect(w, &QObject::destroyed, [](QObject* o) {
    kuvatut().remove(o);
    taulukot().remove(o);
    solut().remove(o);
    seurattu.remove(o);
  });
}

// Every method looks the description up afresh, so a widget whose entry is gone falls back to the
// plain widget behaviour.
class KuvatunSaavutettavuus : public LuettavanSaavutettavuus, public QAccessibleValueInterface {
public:
  explicit KuvatunSaavutettavuus(QWidget* w) : LuettavanSaavutettavuus(w) {}

  const Saavutettavakuvaus* kuvaus() const {
    auto it = kuvatut().constFind(object());
    return it == kuvatut().cend() ? nullptr : &it->kuvaus;
  }
  // Empty when the description gives no teksti function.
  QString kaikki() const override {
    const Saavutettavakuvaus* k = kuvaus();
    return k && k->teksti ? k->teksti() : QString();
  }
  // The caret where the description puts it, else after the text.
  int kohta() const override {
    const Saavutettavakuvaus* k = kuvaus();
    // With no kohta function the text "abc" gives a caret of 3.
    return k && k->kohta ? k->kohta() : int(kaikki().size());
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    const Saavutettavakuvaus* k = kuvaus();
    // Without teksti this returns null rather than the base class's answer, so such a widget
    // offers no text interface at all.
    if (t == QAccessible::TextInterface) return k && k->teksti ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    if (t == QAccessible::ValueInterface && k && k->arvo) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QAccessible::Role role() const override {
    const Saavutettavakuvaus* k = kuvaus();
    // StaticText unless the description sets another role.
    return k ? k->rooli : QAccessibleWidget::role();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (const Saavutettavakuvaus* k = kuvaus(); k && k->vainLuku) s.readOnly = true;
    return s;
  }
  using LuettavanSaavutettavuus::text;
  // Name, Description and Value come from the description where it gives a function; Value reads
  // the same teksti as the text interface.
  QString text(QAccessible::Text t) const override {
    const Saavutettavakuvaus* k = kuvaus();
    if (!k) return QAccessibleWidget::text(t);
    if (t == QAccessible::Name && k->nimi) return k->nimi();
    if (t == QAccessible::Description && k->kuvaus) return k->kuvaus();
    if (t == QAccessible::Value && k->teksti) return k->teksti();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    const Saavutettavakuvaus* k = kuvaus();
    QStringList n = QAccessibleWidget::actionNames();
    // Listed first and only while the widget is enabled; doAction checks the same condition, so a
    // disabled control cannot be pressed through the reader.
    if (k && k->paina && widget()->isEnabled()) n.prepend(pressAction());
    return n;
  }
  void doAction(const QString& nimi) override {
    const Saavutettavakuvaus* k = kuvaus();
    if (nimi == pressAction() && k && k->paina && widget()->isEnabled())
      k->paina();
    else
      QAccessibleWidget::doAction(nimi);
  }

  // Value: the counter's figure.
  QVariant currentValue() const override {
    const Saavutettavakuvaus* k = kuvaus();
    return k && k->arvo ? QVariant(k->arvo()) : QVariant();
  }
  // Ignored: the reader cannot change a counter.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override {
    const Saavutettavakuvaus* k = kuvaus();
    // Given whenever a description exists, but the value interface is only offered when arvo is
    // set.
    return k ? QVariant(k->maksimi) : QVariant();
  }
  QVariant minimumValue() const override {
    const Saavutettavakuvaus* k = kuvaus();
    return k ? QVariant(k->minimi) : QVariant();
  }
  QVariant minimumStepSize() const override { return 1.0; }
};

// The trimmed text of a label; any other widget gives an empty string.
QString teksti(const QObject* o) {
  auto* l = qobject_cast<const QLabel*>(o);
  return l ? l->text().trimmed() : QString();
}

// The table's children are its heading and cell widgets; each cell's own interface comes from
// SolunSaavutettavuus.
class TaulukonSaavutettavuus : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit TaulukonSaavutettavuus(QWidget* w) : QAccessibleWidget(w, QAccessible::Table) {}

  const Taulukko* t() const {
    auto it = taulukot().constFind(object());
    return it == taulukot().cend() ? nullptr : &*it;
  }
  void* interface_cast(QAccessible::InterfaceType tyyppi) override {
    return tyyppi == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                 : QAccessibleWidget::interface_cast(tyyppi);
  }
  QString text(QAccessible::Text laji) const override {
    if (const Taulukko* a = t()) {
      if (laji == QAccessible::Name) return a->nimi;
      if (laji == QAccessible::Description && a->kuvaus) return a->kuvaus();
    }
    return QAccessibleWidget::text(laji);
  }
  // The headings first, then the cells row by row.
  QList<QWidget*> lapset() const {
    // With 3 headings and 2 rows of 3 cells there are 9 children, and cell (1,0) is child 6.
    QList<QWidget*> l;
    if (const Taulukko* a = t()) {
      l = a->otsikot;
      for (const auto& rivi : a->solut) l += rivi;
    }
    return l;
  }
  int childCount() const override { return int(lapset().size()); }
  QAccessibleInterface* child(int i) const override {
    const QList<QWidget*> l = lapset();
    return i >= 0 && i < l.size() ? QAccessible::queryAccessibleInterface(l[i]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    // -1 for a null interface or an object that is not among the children.
    return c ? int(lapset().indexOf(c->object())) : -1;
  }

  // The table offers no caption, no summary and no selection; every selection request below is
  // refused.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int r, int c) const override {
    const Taulukko* a = t();
    if (!a || r < 0 || r >= a->solut.size() || c < 0 || c >= a->solut[r].size()) return nullptr;
    return QAccessible::queryAccessibleInterface(a->solut[r][c]);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int c) const override {
    const Taulukko* a = t();
    return a && c >= 0 && c < a->otsikot.size() ? teksti(a->otsikot[c]) : QString();
  }
  int columnCount() const override {
    const Taulukko* a = t();
    return a ? int(a->otsikot.size()) : 0;
  }
  QString rowDescription(int r) const override {
    const Taulukko* a = t();
    // Called with the row as given, with no range check here.
    return a && a->rivinOtsikko ? a->rivinOtsikko(r) : QString();
  }
  int rowCount() const override {
    const Taulukko* a = t();
    return a ? int(a->solut.size()) : 0;
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

class SolunSaavutettavuus : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
  explicit SolunSaavutettavuus(QWidget* w) : QAccessibleWidget(w) {}

  // An unregistered widget reads as row -1, column -1, with no table.
  Solu s() const { return solut().value(object(), Solu{nullptr, -1, -1}); }
  const Taulukko* t() const {
    auto it = taulukot().constFind(s().taulukko);
    return it == taulukot().cend() ? nullptr : &*it;
  }
  void* interface_cast(QAccessible::InterfaceType tyyppi) override {
    // A heading (row -1) offers no table cell interface.
    return tyyppi == QAccessible::TableCellInterface && s().rivi >= 0
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : QAccessibleWidget::interface_cast(tyyppi);
  }
  QAccessible::Role role() const override {
    return s().rivi < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QString text(QAccessible::Text laji) const override {
    if (laji == QAccessible::Name) return teksti(object());
    return QAccessibleWidget::text(laji);
  }
  // The table's interface, not that of the widget's own parent.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(s().taulukko));
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    const Taulukko* a = t();
    const int c = s().sarake;
    if (!a || c < 0 || c >= a->otsikot.size()) return {};
    return {QAccessible::queryAccessibleInterface(a->otsikot[c])};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return s().sarake; }
  int rowIndex() const override { return s().rivi; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }
};

// The class name is ignored. A widget in more than one table is built as a described widget first,
// then as a table, then as a cell; any other object gets null, leaving it to Qt's own interfaces.
QAccessibleInterface* tehdas(const QString&, QObject* o) {
  if (!o || !o->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(o);
  if (kuvatut().contains(o)) return new KuvatunSaavutettavuus(w);
  if (taulukot().contains(o)) return new TaulukonSaavutettavuus(w);
  if (solut().contains(o)) return new SolunSaavutettavuus(w);
  return nullptr;
}

// Qt makes an object's interface once and keeps it: one asked before its
// description was given is made again.
void unohdaValmis(QWidget* w) {
  // An interface that is already one of this file's classes stays; any other is deleted by its id
  // so the factory makes a new one.
  if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      a && !dynamic_cast<KuvatunSaavutettavuus*>(a) && !dynamic_cast<TaulukonSaavutettavuus*>(a) &&
      !dynamic_cast<SolunSaavutettavuus*>(a))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
}

// An event filter that lets the widget paint itself and then draws a frame over it while the
// widget has focus.
class Kohdistuskehys : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = static_cast<QWidget*>(o);
    // A focus change repaints the widget, so the frame appears and disappears.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) w->update();
    if (e->type() != QEvent::Paint || maalaa_) return false;
    maalaa_ = true;
    // maalaa_ is set while the widget paints, so a paint event that reaches this filter meanwhile
    // passes on untouched.
    static_cast<QObject*>(w)->event(e);  // the widget's own painting first
    maalaa_ = false;
    if (w->hasFocus()) {
      QPainter p(w);
      // Around the children where they lie inside, else along the edge.
      QRect r = w->rect();
      const QRect lapset = w->childrenRect();
      // A 200 x 100 widget with children in (10,10) 50 x 30 gets a frame at (6,6) 58 x 38, clipped
      // to the widget.
      if (!lapset.isEmpty()) r = lapset.adjusted(-4, -4, 4, 4).intersected(w->rect());
      p.setPen(QPen(w->palette().color(QPalette::Highlight), 2));
      p.setBrush(Qt::NoBrush);
      // A 2-wide pen inset by one pixel keeps the stroke inside r.
      p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    }
    // Consumed, so the widget is not painted a second time.
    return true;
  }

private:
  bool maalaa_ = false;
};

}  // namespace

// The flag keeps the factory from being installed twice.
void AsennaPelienSaavutettavuus() {
  static bool asennettu = false;
  if (asennettu) return;
  asennettu = true;
  QAccessible::installFactory(tehdas);
}

void KuvaaSaavutettavuus(QWidget* w, Saavutettavakuvaus kuvaus) {
  AsennaPelienSaavutettavuus();
  unohdaKuollessa(w);
  // Describing a widget again replaces its description.
  Kuvattu& k = kuvatut()[w];
  k.kuvaus = std::move(kuvaus);
  // The baseline becomes the current text, so the first IlmoitaMuutos reports only changes made
  // after this call.
  k.luettu.reset();
  if (k.kuvaus.teksti) k.luettu = k.kuvaus.teksti();
  unohdaValmis(w);
}

// Headings are stored with row -1 and their column, cells with their row and column; each drops
// its cached interface. The table entry goes in after its cells, and the table widget's cache is
// dropped last.
void KuvaaTaulukko(QWidget* taulukko, const QString& nimi, QList<QWidget*> otsikot,
                   QList<QList<QWidget*>> solutaulu, std::function<QString(int)> rivinOtsikko,
                   std::function<QString()> kuvaus) {
  AsennaPelienSaavutettavuus();
  unohdaKuollessa(taulukko);
  for (int c = 0; c < otsikot.size(); ++c) {
    unohdaKuollessa(otsikot[c]);
    solut().insert(otsikot[c], Solu{taulukko, -1, c});
    unohdaValmis(otsikot[c]);
  }
  for (int r = 0; r < solutaulu.size(); ++r)
    for (int c = 0; c < solutaulu[r].size(); ++c) {
      unohdaKuollessa(solutaulu[r][c]);
      solut().insert(solutaulu[r][c], Solu{taulukko, r, c});
      unohdaValmis(solutaulu[r][c]);
    }
  taulukot().insert(taulukko, Taulukko{nimi, std::move(otsikot), std::move(solutaulu), std::move(rivinOtsikko),
                                       std::move(kuvaus)});
  unohdaValmis(taulukko);
}

void IlmoitaMuutos(QWidget* w) {
  auto it = kuvatut().find(w);
  // A widget never described is ignored; without teksti only the value event is sent.
  if (it == kuvatut().end()) return;
  const Saavutettavakuvaus& k = it->kuvaus;
  if (k.teksti) {
    const QString ennen = it->luettu.value_or(QString());
    const QString jälkeen = k.teksti();
    // An unchanged text returns here, before the value event.
    if (ennen == jälkeen) return;
    it->luettu = jälkeen;
    // The part that changed: what stands between the common beginning and
    // the common end.
    int alku = 0;
    while (alku < ennen.size() && alku < jälkeen.size() && ennen[alku] == jälkeen[alku]) ++alku;
    // For "kissa" to "kassa": alku 1, loppu 3, so "i" is replaced by "a" at 1. The bounds keep the
    // common end from overlapping the common beginning: "aa" to "aaa" gives alku 2, loppu 0, an
    // insertion of "a" at 2.
    int loppu = 0;
    while (loppu < ennen.size() - alku && loppu < jälkeen.size() - alku &&
           ennen[ennen.size() - 1 - loppu] == jälkeen[jälkeen.size() - 1 - loppu])
      ++loppu;
    const QString pois = ennen.mid(alku, ennen.size() - alku - loppu);
    const QString sisään = jälkeen.mid(alku, jälkeen.size() - alku - loppu);
    if (!pois.isEmpty() && !sisään.isEmpty()) {
      QAccessibleTextUpdateEvent e(w, alku, pois, sisään);
      lähetä(e);
    } else if (!pois.isEmpty()) {
      QAccessibleTextRemoveEvent e(w, alku, pois);
      lähetä(e);
    } else {
      QAccessibleTextInsertEvent e(w, alku, sisään);
      lähetä(e);
    }
    // The caret follows every text change.
    QAccessibleTextCursorEvent kursori(w, k.kohta ? k.kohta() : int(jälkeen.size()));
    lähetä(kursori);
  }
  if (k.arvo) {
    QAccessibleValueChangeEvent e(w, k.arvo());
    lähetä(e);
  }
}

// Sent whether or not w was described.
void IlmoitaKuvausmuutos(QWidget* w) {
  QAccessibleEvent e(w, QAccessible::DescriptionChanged);
  lähetä(e);
}

// An empty function clears the listener.
void KuunteleSaavutettavuutta(std::function<void(QAccessibleEvent*)> k) { kuuntelija() = std::move(k); }

void AsennaKohdistuskehys(QWidget* w) {
  // The property keeps a second filter off the same widget; the filter is a child of w and goes
  // with it.
  if (w->property("kohdistuskehys").toBool()) return;
  w->setProperty("kohdistuskehys", true);
  w->installEventFilter(new Kohdistuskehys(w));
}
