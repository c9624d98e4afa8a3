#pragma once
// Small questions and commands about windows that several windows need.
#include <QMargins>
#include <QRect>

class QWidget;

// When the focused control of the active window is a text box, selects its
// whole text, so that typing replaces a proposed answer.
void ValitseKokoTeksti();
// True when ikkuna is the application's active window; true also when that
// cannot be asked.
bool OnAktiivinenForm(const QWidget* ikkuna);
// Closes and destroys the window; nothing is reported.
void PoistaForm(QWidget* ikkuna);

// The room the window manager's frame takes around a window: what it
// reported once the window was shown, but never less than a common title
// bar and border, which is all there is to go by before that.
QMargins Kehys(const QWidget* ikkuna);
// The part of the window's screen that windows may cover: without panels.
QRect Näyttöalue(const QWidget* ikkuna);
// Where a frame of koko goes, as near to toive as the area allows: inside
// it, or at its top left corner when the frame is larger.
QPoint Alueelle(QPoint toive, QSize koko, const QRect& alue);
// Puts the window's frame corner at kulma, whether or not the window
// manager has told its frame yet.
void SiirräKehys(QWidget* ikkuna, QPoint kulma);
// Moves a window not yet shown so that its whole frame, with the title bar
// that the window manager will add, lies on the screen's available area as
// far as it fits.
void SijoitaNäytölle(QWidget* ikkuna);
// Places the window's frame centred over omistaja's frame, on the screen.
void KeskitäPäälle(QWidget* ikkuna, const QWidget* omistaja);
