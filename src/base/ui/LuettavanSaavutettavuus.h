#pragma once
// The accessible interface of a widget that a screen reader reads as text
// the program alone changes: shared by the drill page, the counters, the
// report and help pages, and the games' pictures.
#include <QAccessibleWidget>

// A widget read as a text that only the program changes: the whole text
// (kaikki), the caret where kohta puts it, and no selection.
class LuettavanSaavutettavuus : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  using QAccessibleWidget::QAccessibleWidget;
  virtual QString kaikki() const = 0;
  virtual int kohta() const { return 0; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                           : QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? kaikki() : QAccessibleWidget::text(t);
  }
  void selection(int, int* a, int* l) const override { *a = *l = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return kohta(); }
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
};
