/*
 * Builds the accessibility trees that screen readers see for item views and tab bars. Luettelo
 * shows a list or table as one flat run of children numbered row by row, with the corner, column
 * headings and row headings where Qt puts them. It makes each Otsakesolu or Solu only when first
 * asked for, registers it and keeps its id by child number. Välilehdet does the same for a
 * QTabBar's tabs through Välilehti, and lists the bar's direct tool-button children after them.
 * Leaf items hold a QPointer to their widget, so they turn invalid once it is gone.
 */
#include "base/ui/Luettelosaavutettavuus.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace {

// Only a QTableView has headings. A table always has both header objects, even hidden ones, so a
// table always has heading slots among its children and state() reports their visibility. A list
// gives null, which callers count as no heading row or column.
QHeaderView* vaakaotsake(const QAbstractItemView* v) {
  auto* t = qobject_cast<const QTableView*>(v);
  return t ? t->horizontalHeader() : nullptr;
}
QHeaderView* pystyotsake(const QAbstractItemView* v) {
  auto* t = qobject_cast<const QTableView*>(v);
  return t ? t->verticalHeader() : nullptr;
}

// Accessible rectangles are in screen coordinates: only the corner is mapped from w's coordinates,
// and the size is kept.
QRect globaalisti(const QWidget* w, const QRect& r) {
  return QRect(w->mapToGlobal(r.topLeft()), r.size());
}

// A name set for the reader wins; e.g. an empty AccessibleTextRole with DisplayRole "Sum" gives
// "Sum".
QString nimi(const QVariant& oma, const QVariant& näkyvä) {
  const QString t = oma.toString();
  return t.isEmpty() ? näkyvä.toString() : t;
}

// An item that a widget shows and that has no object or children of its
// own: a heading, a list item, a tab.
template <class W>
class Lehti : public QAccessibleInterface {
public:
  // These items are not QObjects, so object() is null and the registry knows them by id alone; the
  // parent is looked up from the widget each time.
  explicit Lehti(W* w) : w_(w) {}
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(w_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

protected:
  // Becomes null when the widget is destroyed, which each subclass's isValid checks before using
  // it.
  QPointer<W> w_;
};

// A row's or a column's heading, or (otsake < 0) the corner between them.
class Otsakesolu : public Lehti<QAbstractItemView> {
public:
  // kohta is the model row or column; the corner is made with -1 and Horizontal.
  Otsakesolu(QAbstractItemView* v, int kohta, Qt::Orientation suunta) : Lehti(v), kohta_(kohta), suunta_(suunta) {}
  QHeaderView* otsake() const { return suunta_ == Qt::Horizontal ? vaakaotsake(w_) : pystyotsake(w_); }
  bool kulma() const { return kohta_ < 0; }

  // A heading at or past the model's current count is left over from removed rows or columns; the
  // corner stays valid while the view and its model exist.
  bool isValid() const override {
    if (!w_ || !w_->model()) return false;
    if (kulma()) return true;
    const int määrä = suunta_ == Qt::Horizontal ? w_->model()->columnCount() : w_->model()->rowCount();
    return kohta_ < määrä;
  }
  QAccessible::Role role() const override {
    if (kulma()) return QAccessible::Pane;
    return suunta_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
  }
  QString text(QAccessible::Text t) const override {
    // Only the name is given; the corner has none.
    if (t != QAccessible::Name || kulma() || !isValid()) return {};
    const QAbstractItemModel* m = w_->model();
    return nimi(m->headerData(kohta_, suunta_, Qt::AccessibleTextRole), m->headerData(kohta_, suunta_));
  }
  QRect rect() const override {
    QHeaderView* h = otsake();
    if (!h || kulma() || !h->isVisible()) return {};
    // sectionViewportPosition already allows for scrolling, so the rectangle follows the heading
    // as the table scrolls; it is mapped from the header's viewport.
    const int alku = h->sectionViewportPosition(kohta_), koko = h->sectionSize(kohta_);
    const QRect r = suunta_ == Qt::Horizontal ? QRect(alku, 0, koko, h->height()) : QRect(0, alku, h->width(), koko);
    return globaalisti(h->viewport(), r);
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    QHeaderView* h = otsake();
    // The corner lies between the two headings, so it counts as shown only when both are visible.
    s.invisible = kulma() ? !(vaakaotsake(w_) && vaakaotsake(w_)->isVisible() && pystyotsake(w_) &&
                              pystyotsake(w_)->isVisible())
                          : !h || !h->isVisible();
    return s;
  }

private:
  int kohta_;
  Qt::Orientation suunta_;
};

// One item of the view: a list item or a table cell.
class Solu : public Lehti<QAbstractItemView>, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
  // The index is kept as a QPersistentModelIndex, so it follows its item when rows move and turns
  // invalid when the item is removed.
  Solu(QAbstractItemView* v, const QModelIndex& i, QAccessible::Role rooli) : Lehti(v), i_(i), rooli_(rooli) {}

  bool isValid() const override { return w_ && i_.isValid(); }
  QAccessible::Role role() const override { return rooli_; }
  // Only the cell and action interfaces are offered; any other type gets null.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name:
        return nimi(i_.data(Qt::AccessibleTextRole), i_.data(Qt::DisplayRole));
      case QAccessible::Description:
        return i_.data(Qt::AccessibleDescriptionRole).toString();
      default:
        return {};
    }
  }
  QRect rect() const override {
    if (!isValid() || !w_->isVisible()) return {};
    // visualRect is in viewport coordinates, so it is mapped from the viewport rather than the
    // view.
    return globaalisti(w_->viewport(), w_->visualRect(i_));
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    // A cell scrolled out of the view's rectangle on screen counts as invisible; for a hidden view
    // rect() is empty and never intersects.
    const QRect näkymä = globaalisti(w_, w_->rect());
    s.invisible = !w_->isVisible() || !näkymä.intersects(rect());
    const QItemSelectionModel* valinta = w_->selectionModel();
    s.selected = valinta && valinta->isSelected(i_);
    // The current item is where the keyboard is only while its view has
    // the keyboard.
    s.focused = valinta && w_->hasFocus() && valinta->currentIndex() == i_;
    const Qt::ItemFlags liput = i_.flags();
    // A cell is disabled when its item is disabled or when the whole view is.
    s.disabled = !(liput & Qt::ItemIsEnabled) || !w_->isEnabled();
    // Selecting needs both the item's flag and a view mode other than NoSelection; the multi and
    // extended states copy the view's mode.
    if (liput & Qt::ItemIsSelectable && w_->selectionMode() != QAbstractItemView::NoSelection) {
      s.selectable = true;
      s.focusable = true;
      s.multiSelectable = w_->selectionMode() == QAbstractItemView::MultiSelection;
      s.extSelectable = w_->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    if (liput & Qt::ItemIsUserCheckable) {
      s.checkable = true;
      // The check state is read as an int from CheckStateRole, so an item without it reads 0 and
      // reports unchecked.
      const int tila = i_.data(Qt::CheckStateRole).toInt();
      s.checked = tila == Qt::Checked;
      s.checkStateMixed = tila == Qt::PartiallyChecked;
    }
    return s;
  }

  // The cell's place and headings.
  int columnExtent() const override { return 1; }
  // Every cell is reported as one row by one column.
  int rowExtent() const override { return 1; }
  int columnIndex() const override { return i_.column(); }
  int rowIndex() const override { return i_.row(); }
  // Asks the view's selection model directly; no model or an invalid cell gives false.
  bool isSelected() const override { return isValid() && w_->selectionModel() && w_->selectionModel()->isSelected(i_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return otsakkeet(vaakaotsake(w_), i_.column(), Qt::Horizontal);
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    return otsakkeet(pystyotsake(w_), i_.row(), Qt::Vertical);
  }
  // The table is the parent interface, that is the view's Luettelo.
  QAccessibleInterface* table() const override { return parent(); }

  // A reader may move the keyboard to the item: it becomes current and
  // chosen, as an arrow key would make it.
  QStringList actionNames() const override {
    // No action is offered for a stale or unselectable cell, and doAction asks this same list, so
    // such a cell ignores the request.
    if (!isValid() || !(i_.flags() & Qt::ItemIsSelectable) || w_->selectionMode() == QAbstractItemView::NoSelection)
      return {};
    return {setFocusAction()};
  }
  void doAction(const QString& toiminto) override {
    if (toiminto != setFocusAction() || actionNames().isEmpty()) return;
    // ClearAndSelect with Rows in a row-selecting view chooses the whole row, as a click would;
    // setFocus then gives the view the keyboard, which also makes the cell report focused.
    QItemSelectionModel::SelectionFlags tapa = QItemSelectionModel::ClearAndSelect;
    if (w_->selectionBehavior() == QAbstractItemView::SelectRows) tapa |= QItemSelectionModel::Rows;
    w_->selectionModel()->setCurrentIndex(i_, tapa);
    w_->setFocus(Qt::OtherFocusReason);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  // Takes the heading from the parent table's own children instead of making a new one, so the
  // reader gets the object the table lists. Example: with a vertical heading and 3 model columns,
  // each row has 4 children; column 2's heading is child 2+1 = 3, and row 1's heading is child
  // (1+1)*4 = 8, the first of that row after the heading row.
  QList<QAccessibleInterface*> otsakkeet(QHeaderView* h, int kohta, Qt::Orientation suunta) const {
    QAccessibleInterface* t = parent();
    QAccessibleTableInterface* taulukko = t ? t->tableInterface() : nullptr;
    // A list has no heading, and a parent without a table interface has no heading children; both
    // give an empty list.
    if (!h || !taulukko) return {};
    const int pysty = pystyotsake(w_) ? 1 : 0;
    const int sarakkeita = w_->model()->columnCount() + pysty;
    // The headings are the table's own children: the first row, or the
    // first item of each row.
    const int lapsi = suunta == Qt::Horizontal ? kohta + pysty : (kohta + 1) * sarakkeita;
    QAccessibleInterface* o = t->child(lapsi);
    return o ? QList<QAccessibleInterface*>{o} : QList<QAccessibleInterface*>{};
  }

  QPersistentModelIndex i_;
  // Cell for a table, ListItem for a list, as Luettelo chose when making the item.
  QAccessible::Role rooli_;
};

// Role Table for a QTableView and List for any other view. Children are cached in lapset_ by
// number and deleted from the registry when the model's shape changes or this interface goes.
class Luettelo : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit Luettelo(QAbstractItemView* v)
      : QAccessibleWidget(v, qobject_cast<QTableView*>(v) ? QAccessible::Table : QAccessible::List) {}
  // Deleting the view's interface also deletes every child interface it registered, so none
  // outlives its table.
  ~Luettelo() override { unohdaLapset(); }

  QAbstractItemView* näkymä() const { return static_cast<QAbstractItemView*>(widget()); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                            : QAccessibleWidget::interface_cast(t);
  }

  // Named by the program alone: a view does not read its caption label,
  // whose colon the window layer strips into the view's own name.
  QString text(QAccessible::Text t) const override {
    // Name and description come only from what the program set on the widget; other texts go to
    // the base.
    if (t == QAccessible::Name) return widget()->accessibleName();
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }

  // The children in Qt's order: with headings, the corner and the column
  // headings first, and each row led by its heading; then the items row by
  // row.
  int pysty() const { return pystyotsake(näkymä()) ? 1 : 0; }
  int vaaka() const { return vaakaotsake(näkymä()) ? 1 : 0; }
  int lapsinumero(const QModelIndex& i) const {
    const QAbstractItemModel* m = näkymä()->model();
    if (!m || !i.isValid()) return -1;
    // Example: a table of 3 columns with both headings has 4 children a row, and model row 0
    // follows the heading row, so item (0,0) is child (0+1)*4+0+1 = 5 and item (2,1) is
    // (2+1)*4+1+1 = 14. A list without headings gives row*columns+column.
    return (i.row() + vaaka()) * (m->columnCount() + pysty()) + i.column() + pysty();
  }

  int childCount() const override {
    const QAbstractItemModel* m = näkymä()->model();
    // For a table of 2 rows and 3 columns this is (2+1)*(3+1) = 12, the first 4 being the corner
    // and the column headings.
    return m ? (m->rowCount() + vaaka()) * (m->columnCount() + pysty()) : 0;
  }
  QAccessibleInterface* child(int n) const override {
    const QAbstractItemModel* m = näkymä()->model();
    if (!m || n < 0 || n >= childCount()) return nullptr;
    const int sarakkeita = m->columnCount() + pysty();
    if (auto it = lapset_.find(n); it != lapset_.end()) {
      // Without a listening reader the view tells no model changes, so an
      // item kept here may have moved with its row.
      QAccessibleInterface* a = QAccessible::accessibleInterface(*it);
      // A cached heading has no cell interface and is kept while valid; a cell is kept only if its
      // persistent index still gives the number n, otherwise the stale interface is deleted and
      // rebuilt for n.
      QAccessibleTableCellInterface* solu = a && a->isValid() ? a->tableCellInterface() : nullptr;
      if (a && a->isValid() &&
          (!solu || (solu->rowIndex() + vaaka()) * sarakkeita + solu->columnIndex() + pysty() == n))
        return a;
      if (a) QAccessible::deleteAccessibleInterface(*it);
      lapset_.erase(it);
    }
    // Splits n back: with 4 children a row and both headings, n = 5 gives row 1-1 = 0 and column
    // 1-1 = 0. A negative row means the heading row, a negative column a row heading, and both the
    // corner.
    int rivi = n / sarakkeita - vaaka(), sarake = n % sarakkeita - pysty();
    QAccessibleInterface* a = nullptr;
    if (rivi < 0 && sarake < 0)
      a = new Otsakesolu(näkymä(), -1, Qt::Horizontal);
    else if (rivi < 0)
      a = new Otsakesolu(näkymä(), sarake, Qt::Horizontal);
    else if (sarake < 0)
      a = new Otsakesolu(näkymä(), rivi, Qt::Vertical);
    else {
      const QModelIndex i = m->index(rivi, sarake, näkymä()->rootIndex());
      // An index the model refuses gives no child, and nothing is cached for it.
      if (!i.isValid()) return nullptr;
      a = new Solu(näkymä(), i, role() == QAccessible::Table ? QAccessible::Cell : QAccessible::ListItem);
    }
    // Only the id is kept; if the registry deletes the interface, accessibleInterface returns null
    // for the id and the child is made anew on the next request.
    lapset_.insert(n, QAccessible::registerAccessibleInterface(a));
    return a;
  }
  // Only children already made through child() are in the map; any other interface gives -1.
  int indexOfChild(const QAccessibleInterface* lapsi) const override {
    if (!lapsi) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(lapsi));
    for (auto it = lapset_.cbegin(); it != lapset_.cend(); ++it)
      if (*it == id) return it.key();
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QWidget* alue = näkymä()->viewport();
    // The screen point is mapped into the viewport; a heading or empty space has no valid index
    // and gives null.
    const QModelIndex i = näkymä()->indexAt(alue->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? child(lapsinumero(i)) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    // Only the current item, and only while the view has focus, as Solu's focused state also
    // requires.
    if (!näkymä()->hasFocus()) return nullptr;
    const QModelIndex i = näkymä()->currentIndex();
    return i.isValid() ? child(lapsinumero(i)) : nullptr;
  }

  // The table interface.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int rivi, int sarake) const override {
    const QAbstractItemModel* m = näkymä()->model();
    // An index outside the model is invalid, lapsinumero gives -1, and child() then returns null.
    return m ? child(lapsinumero(m->index(rivi, sarake, näkymä()->rootIndex()))) : nullptr;
  }
  int rowCount() const override { return näkymä()->model() ? näkymä()->model()->rowCount() : 0; }
  int columnCount() const override { return näkymä()->model() ? näkymä()->model()->columnCount() : 0; }
  QString columnDescription(int s) const override {
    const QAbstractItemModel* m = näkymä()->model();
    // Column descriptions are the shown heading text from the model's DisplayRole.
    return m ? m->headerData(s, Qt::Horizontal).toString() : QString();
  }
  QString rowDescription(int r) const override {
    const QAbstractItemModel* m = näkymä()->model();
    // A row has a description only where the view has row headings, that is in a table.
    return m && pysty() ? m->headerData(r, Qt::Vertical).toString() : QString();
  }
  QModelIndexList valitut() const {
    return näkymä()->selectionModel() ? näkymä()->selectionModel()->selectedIndexes() : QModelIndexList();
  }
  int selectedCellCount() const override { return int(valitut().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> solut;
    for (const QModelIndex& i : valitut())
      if (QAccessibleInterface* a = child(lapsinumero(i))) solut << a;
    return solut;
  }
  QList<int> selectedRows() const override {
    QList<int> r;
    if (näkymä()->selectionModel())
      for (const QModelIndex& i : näkymä()->selectionModel()->selectedRows()) r << i.row();
    return r;
  }
  QList<int> selectedColumns() const override {
    QList<int> r;
    if (näkymä()->selectionModel())
      for (const QModelIndex& i : näkymä()->selectionModel()->selectedColumns()) r << i.column();
    return r;
  }
  int selectedRowCount() const override { return int(selectedRows().size()); }
  int selectedColumnCount() const override { return int(selectedColumns().size()); }
  bool isRowSelected(int r) const override {
    return näkymä()->selectionModel() && näkymä()->selectionModel()->isRowSelected(r, näkymä()->rootIndex());
  }
  bool isColumnSelected(int s) const override {
    return näkymä()->selectionModel() && näkymä()->selectionModel()->isColumnSelected(s, näkymä()->rootIndex());
  }
  // Shared by the select and unselect calls: refuses with false when there is no model, no
  // selection model, selection is off, or the cell lies outside the model; otherwise asks the
  // selection model to change and returns true.
  bool valitse(int rivi, int sarake, QItemSelectionModel::SelectionFlags tapa) {
    const QAbstractItemModel* m = näkymä()->model();
    if (!m || !näkymä()->selectionModel() || näkymä()->selectionMode() == QAbstractItemView::NoSelection) return false;
    const QModelIndex i = m->index(rivi, sarake, näkymä()->rootIndex());
    if (!i.isValid()) return false;
    näkymä()->selectionModel()->select(i, tapa);
    return true;
  }
  bool selectRow(int r) override {
    const bool yksi = näkymä()->selectionMode() == QAbstractItemView::SingleSelection;
    // In single selection the new row replaces the old one; otherwise it is added. The row is
    // given through its column 0 item with the Rows flag, so the whole row is taken.
    return valitse(r, 0, (yksi ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) | QItemSelectionModel::Rows);
  }
  bool selectColumn(int s) override {
    const bool yksi = näkymä()->selectionMode() == QAbstractItemView::SingleSelection;
    return valitse(0, s, (yksi ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) | QItemSelectionModel::Columns);
  }
  bool unselectRow(int r) override { return valitse(r, 0, QItemSelectionModel::Deselect | QItemSelectionModel::Rows); }
  bool unselectColumn(int s) override {
    return valitse(0, s, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
  }
  void modelChange(QAccessibleTableModelChangeEvent* muutos) override {
    // Rows or columns came or went: the children's numbers moved, so they
    // are made anew when next asked for.
    if (muutos->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) unohdaLapset();
  }

private:
  void unohdaLapset() const {
    const auto tunnukset = lapset_;
    // The map is copied and cleared before any deletion, so a call back into child() while
    // interfaces are being deleted finds an empty cache.
    lapset_.clear();
    for (QAccessible::Id id : tunnukset) QAccessible::deleteAccessibleInterface(id);
  }

  // Child number to registry id; mutable because the const child() fills it.
  mutable QHash<int, QAccessible::Id> lapset_;
};

// One tab of a tab bar.
class Välilehti : public Lehti<QTabBar>, public QAccessibleActionInterface {
public:
  // i_ is the tab's index, fixed when made; the tab is valid while the bar exists and still has
  // more than i_ tabs.
  Välilehti(QTabBar* p, int i) : Lehti(p), i_(i) {}
  bool isValid() const override { return w_ && i_ < w_->count(); }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) {
      const QString oma = w_->accessibleTabName(i_);
      // Without an accessible tab name the shown text is read with every '&' removed, e.g.
      // "&Results" reads "Results".
      return oma.isEmpty() ? QString(w_->tabText(i_)).remove(u'&') : oma;
    }
    if (t == QAccessible::Description) return w_->tabToolTip(i_);
    return {};
  }
  QRect rect() const override {
    if (!isValid() || !w_->isVisible()) return {};
    return globaalisti(w_, w_->tabRect(i_));
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    // A tab that is hidden, or scrolled outside the bar's own rectangle, is invisible.
    s.invisible = !w_->isVisible() || !w_->isTabVisible(i_) || !w_->rect().intersects(w_->tabRect(i_));
    s.disabled = !w_->isEnabled() || !w_->isTabEnabled(i_);
    // Tabs can be chosen only when the bar takes focus; the current tab is the selected one, and
    // is focused only while the bar has the keyboard.
    s.selectable = s.focusable = w_->focusPolicy() != Qt::NoFocus;
    s.selected = w_->currentIndex() == i_;
    s.focused = s.selected && w_->hasFocus();
    return s;
  }
  QStringList actionNames() const override { return isValid() ? QStringList{pressAction()} : QStringList{}; }
  void doAction(const QString& toiminto) override {
    // A disabled tab ignores the press, so the reader cannot choose what a click could not.
    if (toiminto == pressAction() && isValid() && w_->isTabEnabled(i_)) w_->setCurrentIndex(i_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  int i_;
};

// The tabs, then the bar's scroll buttons when it has them.
class Välilehdet : public QAccessibleWidget {
public:
  explicit Välilehdet(QTabBar* p) : QAccessibleWidget(p, QAccessible::PageTabList) {}
  // Only the tabs' interfaces are owned here; the scroll buttons are widgets whose interfaces Qt
  // keeps.
  ~Välilehdet() override {
    for (QAccessible::Id id : std::as_const(välilehdet_)) QAccessible::deleteAccessibleInterface(id);
  }
  QTabBar* palkki() const { return static_cast<QTabBar*>(widget()); }
  // The bar's direct QToolButton children, listed after the tabs in their found order.
  QList<QWidget*> napit() const {
    QList<QWidget*> n;
    for (QToolButton* b : palkki()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) n << b;
    return n;
  }
  // Named by the tab chosen, unless the program names the bar.
  QString text(QAccessible::Text t) const override {
    const QString oma = QAccessibleWidget::text(t);
    // With no name of its own and a tab chosen, the bar reads as that tab's text with '&' removed;
    // with no tab it stays unnamed.
    if (t != QAccessible::Name || !oma.isEmpty() || palkki()->currentIndex() < 0) return oma;
    return QString(palkki()->tabText(palkki()->currentIndex())).remove(u'&');
  }
  int childCount() const override { return palkki()->count() + int(napit().size()); }
  QAccessibleInterface* child(int i) const override {
    if (i < 0) return nullptr;
    // Numbers from count() up are the buttons; a number past them makes value() give null, and no
    // interface follows.
    if (i >= palkki()->count()) return QAccessible::queryAccessibleInterface(napit().value(i - palkki()->count()));
    // A cached tab whose interface still exists is reused; otherwise a new one is made and
    // registered under number i.
    if (auto it = välilehdet_.constFind(i); it != välilehdet_.cend())
      if (QAccessibleInterface* a = QAccessible::accessibleInterface(*it)) return a;
    auto* a = new Välilehti(palkki(), i);
    välilehdet_.insert(i, QAccessible::registerAccessibleInterface(a));
    return a;
  }
  int indexOfChild(const QAccessibleInterface* lapsi) const override {
    if (!lapsi) return -1;
    // Buttons are real widgets, so they are found by their place in napit; tabs have no object and
    // are found by id.
    if (lapsi->object()) {
      const int n = int(napit().indexOf(lapsi->object()));
      return n < 0 ? -1 : palkki()->count() + n;
    }
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(lapsi));
    for (auto it = välilehdet_.cbegin(); it != välilehdet_.cend(); ++it)
      if (*it == id) return it.key();
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int i = palkki()->tabAt(palkki()->mapFromGlobal(QPoint(x, y)));
    // A point off every tab falls back to the base, which can find a scroll button.
    return i >= 0 ? child(i) : QAccessibleWidget::childAt(x, y);
  }
  QAccessibleInterface* focusChild() const override {
    return palkki()->hasFocus() && palkki()->currentIndex() >= 0 ? child(palkki()->currentIndex()) : nullptr;
  }

private:
  // Tab number to registry id; mutable because the const child() fills it.
  mutable QHash<int, QAccessible::Id> välilehdet_;
};

}  // namespace

// Each call makes a new interface for the given widget; nothing is cached at this level.
QAccessibleInterface* LuettelonSaavutettavuus(QAbstractItemView* näkymä) { return new Luettelo(näkymä); }
QAccessibleInterface* VälilehtienSaavutettavuus(QTabBar* palkki) { return new Välilehdet(palkki); }
