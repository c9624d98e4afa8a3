/*
 * Turns each key press and each committed input-method character into a Näppäily and hands it to
 * the näppäinAlas callback, and never inserts it into the text itself. The drill changes the text
 * only through lisää, poistaViimeinen, tyhjennä and asetaTeksti, and each of these works at the
 * end of the text. The mouse handlers take no part in editing: a press only gives the box focus.
 */
#include "base/ui/Syottoruutu.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "base/ui/Alusta.h"

Syottoruutu::Syottoruutu(QWidget* parent) : QPlainTextEdit(parent) {
  setAttribute(Qt::WA_InputMethodEnabled, true);
  setAcceptDrops(false);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(false);
  setAccessibleName(QStringLiteral("Kirjoitusruutu"));
  setAccessibleDescription(QStringLiteral("Kirjoita tähän harjoitustekstin rivi. Enter päättää rivin."));
}

// Called first by every editing method, so the caret is at the end before any change and text is
// only ever added or removed at the end.
void Syottoruutu::loppuun() {
  QTextCursor c = textCursor();
  c.movePosition(QTextCursor::End);
  setTextCursor(c);
}

void Syottoruutu::lisää(const QString& teksti) {
  loppuun();
  QTextCursor c = textCursor();
  c.insertText(teksti);
  setTextCursor(c);
  ensureCursorVisible();
}

void Syottoruutu::poistaViimeinen() {
  loppuun();
  QTextCursor c = textCursor();
  c.deletePreviousChar();
  setTextCursor(c);
}

void Syottoruutu::tyhjennä() { clear(); }

void Syottoruutu::asetaTeksti(const QString& teksti) {
  setPlainText(teksti);
  loppuun();
}

void Syottoruutu::keyPressEvent(QKeyEvent* e) {
  Näppäily n;
  n.vk = Virtuaalinäppäin(*e);
  n.shift = e->modifiers() & Qt::ShiftModifier;
  n.ctrl = e->modifiers() & Qt::ControlModifier;
  // AltGr is not Alt: it only picks the third character of a key.
  n.alt = (e->modifiers() & Qt::AltModifier) && e->key() != Qt::Key_AltGr;
  const QString t = e->text();
  // A character is kept only when the key gives exactly one printable character and Ctrl is up, so
  // Ctrl+letter reaches the drill as a bare code.
  if (t.size() == 1 && t[0].isPrint() && !n.ctrl) n.merkki = t;
  // Enter never carries a character, and Space always carries " ", even with Ctrl held, when the
  // rule above would have dropped it.
  if (n.vk == 13) n.merkki.clear();
  if (n.vk == 32) n.merkki = QStringLiteral(" ");
  // Accepted without calling the base class, so the key never edits the box. With no callback set,
  // the key is simply lost.
  e->accept();
  if (näppäinAlas) näppäinAlas(n);
}

void Syottoruutu::inputMethodEvent(QInputMethodEvent* e) {
  // Dead keys and compose sequences arrive here as a finished character.
  const QString t = e->commitString();
  e->accept();
  for (QChar c : t) {
    if (!c.isPrint()) continue;
    Näppäily n;
    // Each committed character goes out on its own, with code 32 for a space as in keyPressEvent
    // and the fixed code 229 for anything else; characters that are not printable are skipped.
    n.vk = c == u' ' ? 32 : 229;
    n.merkki = QString(c);
    if (näppäinAlas) näppäinAlas(n);
  }
}

// Does not call the base class, so a click neither moves the caret nor starts a selection.
void Syottoruutu::mousePressEvent(QMouseEvent*) { setFocus(Qt::MouseFocusReason); }
void Syottoruutu::mouseMoveEvent(QMouseEvent*) {}
void Syottoruutu::mouseReleaseEvent(QMouseEvent*) {}
void Syottoruutu::mouseDoubleClickEvent(QMouseEvent*) {}
// Accepted so that no context menu opens, and with it no paste.
void Syottoruutu::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }
