#pragma once
// Small questions and commands about windows that several windows need.
class QWidget;

// When the focused control of the active window is a text box, selects its
// whole text, so that typing replaces a proposed answer.
void ValitseKokoTeksti();
// True when ikkuna is the application's active window; true also when that
// cannot be asked.
bool OnAktiivinenForm(const QWidget* ikkuna);
// Closes and destroys the window; nothing is reported.
void PoistaForm(QWidget* ikkuna);
