/*
 * Checks the base UI pieces: how Virtuaalinäppäin turns Qt key events from the Finnish layout into
 * numeric key codes, and how Syottoruutu passes keys and input-method commits to its näppäinAlas
 * callback without editing its own text. It also checks that Syottoruutu keeps the caret at the
 * end and refuses pasting, and covers the twip conversion, fixed-pitch font and palette helpers.
 * Each test builds its widgets afresh, and the typing-box tests show the box before sending it
 * events.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include "base/ui/Alusta.h"
#include "base/ui/Syottoruutu.h"

namespace {
// The event carries only key, modifiers and text, with no native scan code, so each expected code
// in the table must follow from these three values alone.
QKeyEvent painallus(int key, Qt::KeyboardModifiers mod, const QString& teksti) {
  return QKeyEvent(QEvent::KeyPress, key, mod, teksti);
}
}  // namespace

// Key events as Qt delivers them on the Finnish layout, and the codes the
// drills' key filters expect.
TEST(Virtuaalinappain, FinnishLayoutKeys) {
  // mikä labels a case in failure output and vk is the expected code. The pairs show the rules:
  // "5" gives 53 but keypad 5 gives 101, so the keypad modifier changes the code; "a" and Shift+a
  // both give 65, so Shift does not; Shift+2 and AltGr+2 both give 50, the code of the same
  // physical key.
  struct Tapaus {
    const char* mikä;
    int key;
    Qt::KeyboardModifiers mod;
    const char* teksti;
    int vk;
  } tapaukset[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
      {"space", Qt::Key_Space, Qt::NoModifier, " ", 32},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", 9},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 9},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
      {"left", Qt::Key_Left, Qt::NoModifier, "", 37},
      {"down", Qt::Key_Down, Qt::NoModifier, "", 40},
      {"Home", Qt::Key_Home, Qt::NoModifier, "", 36},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 46},
      {"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", 16},
      {"Ctrl", Qt::Key_Control, Qt::ControlModifier, "", 17},
      {"Alt", Qt::Key_Alt, Qt::AltModifier, "", 18},
      {"AltGr", Qt::Key_AltGr, Qt::NoModifier, "", 18},
      {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, "", 20},
      {"a", Qt::Key_A, Qt::NoModifier, "a", 65},
      {"Shift+a", Qt::Key_A, Qt::ShiftModifier, "A", 65},
      {"z", Qt::Key_Z, Qt::NoModifier, "z", 90},
      {"5", Qt::Key_5, Qt::NoModifier, "5", 53},
      {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", 101},
      {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, "+", 107},
      {"Shift+2 gives \"", Qt::Key_QuoteDbl, Qt::ShiftModifier, "\"", 50},
      {"Shift+4 gives ¤", Qt::Key_currency, Qt::ShiftModifier, "¤", 52},
      {"Shift+0 gives =", Qt::Key_Equal, Qt::ShiftModifier, "=", 48},
      {"AltGr+2 gives @", Qt::Key_At, Qt::GroupSwitchModifier, "@", 50},
      {"AltGr+7 gives {", Qt::Key_BraceLeft, Qt::GroupSwitchModifier, "{", 55},
      {"ö", Qt::Key_Odiaeresis, Qt::NoModifier, "ö", 192},
      {"Ä", Qt::Key_Adiaeresis, Qt::ShiftModifier, "Ä", 222},
      {"å", Qt::Key_Aring, Qt::NoModifier, "å", 221},
      {"§", Qt::Key_section, Qt::NoModifier, "§", 220},
      {"+", Qt::Key_Plus, Qt::NoModifier, "+", 187},
      {"?", Qt::Key_Question, Qt::ShiftModifier, "?", 187},
      {"AltGr++ gives \\", Qt::Key_Backslash, Qt::GroupSwitchModifier, "\\", 187},
      {",", Qt::Key_Comma, Qt::NoModifier, ",", 188},
      {";", Qt::Key_Semicolon, Qt::ShiftModifier, ";", 188},
      {"-", Qt::Key_Minus, Qt::NoModifier, "-", 189},
      {"_", Qt::Key_Underscore, Qt::ShiftModifier, "_", 189},
      {".", Qt::Key_Period, Qt::NoModifier, ".", 190},
      {":", Qt::Key_Colon, Qt::ShiftModifier, ":", 190},
      {"'", Qt::Key_Apostrophe, Qt::NoModifier, "'", 191},
      {"*", Qt::Key_Asterisk, Qt::ShiftModifier, "*", 191},
      {"<", Qt::Key_Less, Qt::NoModifier, "<", 226},
      {"dead acute", Qt::Key_Dead_Acute, Qt::NoModifier, "", 219},
      {"dead diaeresis", Qt::Key_Dead_Diaeresis, Qt::NoModifier, "", 186},
      {"dead tilde (AltGr)", Qt::Key_Dead_Tilde, Qt::GroupSwitchModifier, "", 186},
      {"€ (AltGr+E)", 0x20ac, Qt::GroupSwitchModifier, "€", 229},
      {"F1", Qt::Key_F1, Qt::NoModifier, "", 112},
      {"unknown silent key", Qt::Key_LaunchMail, Qt::NoModifier, "", 0},
  };
  for (const auto& t : tapaukset) {
    const QKeyEvent e = painallus(t.key, t.mod, QString::fromUtf8(t.teksti));
    // Streaming mikä names the failing case, since the loop would otherwise report only the two
    // numbers.
    EXPECT_EQ(Virtuaalinäppäin(e), t.vk) << t.mikä;
  }
}

TEST(Syottoruutu, KeysAndInputMethodCommitsReachTheDrillAlike) {
  Syottoruutu s;
  QList<Näppäily> saapuneet;
  s.näppäinAlas = [&](const Näppäily& n) { saapuneet << n; };
  s.show();
  // sendEvent is used instead of QTest so that the Shift key's own press arrives with
  // ShiftModifier set, as it does from a real keyboard.
  QKeyEvent shift = painallus(Qt::Key_Shift, Qt::ShiftModifier, "");
  QKeyEvent isoA = painallus(Qt::Key_A, Qt::ShiftModifier, "A");
  QCoreApplication::sendEvent(&s, &shift);
  QCoreApplication::sendEvent(&s, &isoA);
  QTest::keyClick(&s, Qt::Key_Return);
  QTest::keyClick(&s, Qt::Key_Space);
  // A dead key followed by e arrives as one committed character.
  QInputMethodEvent ime;
  // A commit string with no preedit text is how a finished dead-key sequence reaches the widget.
  ime.setCommitString(QString::fromUtf8("é"));
  QCoreApplication::sendEvent(&s, &ime);
  QStringList nähty;
  for (const Näppäily& n : saapuneet)
    nähty << QString("%1:%2%3").arg(n.vk).arg(n.merkki).arg(n.shift ? "+S" : "");
  ASSERT_EQ(nähty.size(), 5);
  // Only the code is pinned for Shift, because the character it carries is left open.
  EXPECT_EQ(nähty[0].left(3), "16:");
  EXPECT_EQ(nähty[1], "65:A+S");
  EXPECT_EQ(nähty[2], "13:");
  EXPECT_EQ(nähty[3], "32: ");
  // For the committed é, the test only checks that its code is no lower than 48, the lowest
  // character-key code in the table above.
  EXPECT_GE(saapuneet[4].vk, 48);
  EXPECT_EQ(saapuneet[4].merkki, QString::fromUtf8("é"));
  // The box itself changed nothing: the drill decides what is written.
  EXPECT_EQ(s.teksti(), "");
}

TEST(Syottoruutu, CaretStaysAtTheEndAndPasteIsRefused) {
  Syottoruutu s;
  s.show();
  s.asetaTeksti("kala\n\nsal");
  // A click near the top-left would put a normal caret in the first line, but lisää still appends
  // at the end.
  QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, QPoint(3, 3));
  s.lisää("a");
  EXPECT_EQ(s.teksti(), "kala\n\nsala");
  QMimeData liitos;
  liitos.setText("huijaus");
  EXPECT_FALSE(s.canPaste());
  // poistaViimeinen takes back only the "a" just added, and the caret must stay at the new end.
  s.poistaViimeinen();
  EXPECT_EQ(s.teksti(), "kala\n\nsal");
  EXPECT_EQ(s.textCursor().position(), s.teksti().size());
}

TEST(Alusta, TwipsAndTheFixedPitchFont) {
  // 1440 twips make one inch, or 96 pixels, so 15 twips make one pixel; 7/15 ≈ 0.47 rounds to 0
  // and 8/15 ≈ 0.53 rounds to 1.
  EXPECT_EQ(px(1440), 96);
  EXPECT_EQ(px(7), 0);
  EXPECT_EQ(px(8), 1);
  QLabel l;
  AsetaKiinteäFontti(&l, 12);
  EXPECT_TRUE(QFontInfo(l.font()).fixedPitch());
  EXPECT_EQ(l.font().pointSizeF(), 12.0);
  const double koko = l.font().pointSizeF();
  // A size of 0 keeps the point size the label already has.
  AsetaKiinteäFontti(&l, 0);
  EXPECT_EQ(l.font().pointSizeF(), koko);
  EXPECT_EQ(Paletti(12), QColor(255, 0, 0));
  EXPECT_EQ(Paletti(14), QColor(255, 255, 0));
}
