/*
 * Widget platform helpers: placing a widget by the rectangle twipsRect makes from four values,
 * picking sans and fixed-pitch fonts, measuring the height of several text lines, a 16-colour
 * palette, turning Qt key events into numeric key codes laid out for the Finnish keyboard, and
 * setting up a read-only table that selects whole rows.
 */
#include "base/ui/Alusta.h"

#include <QHeaderView>
#include <QTableView>

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "base/Yleiset.h"

void sijoita(QWidget* w, double x, double y, double leveys, double korkeus) {
  w->setGeometry(twipsRect(x, y, leveys, korkeus));
}

QFont SansFontti(double pisteet, bool lihava) {
  QFont f(QStringLiteral("Liberation Sans"));
  // The style hint lets font matching pick another sans family when the named one is missing.
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(pisteet);
  f.setBold(lihava);
  return f;
}

int rivienKorkeus(const QFont& f, int rivit) {
  // At least one line: rivit 0 or negative measures one line of "X".
  const QString rivejä = QStringList(qsizetype(std::max(rivit, 1)), QStringLiteral("X")).join(u'\n');
  // A 10000-pixel box keeps the measured lines from wrapping; the height includes the spacing
  // between lines.
  return QFontMetrics(f).boundingRect(QRect(0, 0, 10000, 10000), 0, rivejä).height();
}

namespace {
// Tries the slash-separated families in order and stops at the first that resolves to fixed pitch;
// when none does, the last family tried is kept.
QFont kiinteäPerhe(const QFont& pohja) {
  QString perheet = QStringLiteral("Courier New/Courier/LinePrinter/Arial");
  QFont f = pohja;
  while (!perheet.isEmpty()) {
    QString perhe;
    ErotaAlku(perhe, perheet, QStringLiteral("/"));
    f.setFamilies({perhe});
    f.setStyleHint(QFont::TypeWriter);
    if (QFontInfo(f).fixedPitch()) break;
  }
  return f;
}
}  // namespace

QFont KiinteäFontti(float koko) {
  QFont f = kiinteäPerhe(QFont());
  // A size of 0 or less keeps the default font's size.
  if (koko > 0) f.setPointSizeF(koko);
  return f;
}

void AsetaKiinteäFontti(QWidget* kontrolli, float koko) {
  // Starts from the widget's own font, so its weight and style survive; only family, hint and
  // maybe size change.
  QFont f = kiinteäPerhe(kontrolli->font());
  if (koko > 0) f.setPointSizeF(koko);
  kontrolli->setFont(f);
}

QColor Paletti(int n) {
  static const QRgb taulu[16] = {
      qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
      qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
      qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
  // Only the low four bits count: 17 gives entry 1, −1 gives entry 15.
  return QColor(taulu[n & 15]);
}

int Virtuaalinäppäin(const QKeyEvent& e) {
  const int k = e.key();
  const bool numpad = e.modifiers() & Qt::KeypadModifier;
  // The keypad is checked first so its keys get their own codes: keypad 5 gives 101 while the main
  // 5 gives 53, and keypad slash gives 111 but the main slash 55.
  if (numpad) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
    switch (k) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period:
      case Qt::Key_Comma: return 110;
      case Qt::Key_Slash: return 111;
      case Qt::Key_Enter: return 13;
      default: break;  // keypad arrows and the like: as their main keys
    }
  }
  // Letters, digits and function keys map by offset: A gives 65, 7 gives 55, F3 gives 114.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // The shifted digits of the Finnish layout come from the digit keys.
    case Qt::Key_Exclam: return 49;
    case Qt::Key_QuoteDbl: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_currency: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_Ampersand: return 54;
    case Qt::Key_Slash: return 55;
    case Qt::Key_ParenLeft: return 56;
    case Qt::Key_ParenRight: return 57;
    // Shift+0 types "=" on this layout, so it maps to the 0 key, 48.
    case Qt::Key_Equal: return 48;
    // AltGr on the digit row.
    case Qt::Key_At: return 50;
    case Qt::Key_sterling: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_BraceLeft: return 55;
    case Qt::Key_BracketLeft: return 56;
    case Qt::Key_BracketRight: return 57;
    case Qt::Key_BraceRight: return 48;
    // The Finnish punctuation and letter keys, by their place on the board.
    case Qt::Key_Dead_Diaeresis:
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_Dead_Tilde:
    case Qt::Key_diaeresis:
    case Qt::Key_AsciiCircum:
    case Qt::Key_AsciiTilde: return 186;  // ¨ ^ ~ beside Å
    // Plus here is only the main key; the keypad plus was taken above as 107.
    case Qt::Key_Plus:
    case Qt::Key_Question:
    case Qt::Key_Backslash: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Semicolon: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Colon: return 190;
    case Qt::Key_Apostrophe:
    case Qt::Key_Asterisk: return 191;
    case Qt::Key_Odiaeresis: return 192;
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Grave:
    case Qt::Key_acute:
    case Qt::Key_QuoteLeft: return 219;  // ´ ` beside +
    case Qt::Key_section:
    case Qt::Key_onehalf: return 220;
    case Qt::Key_Aring: return 221;
    case Qt::Key_Adiaeresis: return 222;
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Bar: return 226;
    default: break;
  }
  // Anything else that types a character (a letter of another layout, €...).
  const QString t = e.text();
  // A printable character from a key not listed gives 229; anything else, such as a bare modifier
  // not listed, gives 0.
  if (!t.isEmpty() && t[0].isPrint()) return 229;
  return 0;
}

void MuotoileLukutaulukko(QTableView* t) {
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table instead of moving between cells.
  t->setTabKeyNavigation(false);
  t->setAlternatingRowColors(true);
  // Rows are the font's height plus 6 pixels, so they follow the table's font.
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->horizontalHeader()->setSectionsClickable(true);
  t->horizontalHeader()->setStretchLastSection(true);
}
