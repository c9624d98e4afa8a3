#pragma once
// Lists, tables and tab bars as a screen reader sees them.
//
// Qt's own item interfaces mark the current item focused whenever it is
// current, also while another control has the keyboard, so a reader saw two
// focused objects once Tab had left the learner list. This interface gives
// the same tree as Qt's (the same child numbers, which the views' own focus
// and selection events use), with an item focused only while its view has
// the keyboard.
//
// A tab bar's current tab the same: focused only while the bar has the
// keyboard.
class QAbstractItemView;
class QAccessibleInterface;
class QTabBar;

QAccessibleInterface* LuettelonSaavutettavuus(QAbstractItemView* näkymä);
QAccessibleInterface* VälilehtienSaavutettavuus(QTabBar* palkki);
