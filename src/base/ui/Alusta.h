#pragma once
// The platform layer: twips, fonts, palette colours and virtual-key codes.
#include <QColor>
#include <QFont>
#include <QRect>
#include <cmath>

class QKeyEvent;
class QTableView;
class QWidget;

// 15 twips make one logical pixel; Qt scales logical pixels on dense screens.
constexpr int TwipsPerPikseli = 15;
inline int px(double twips) { return int(std::lround(twips / TwipsPerPikseli)); }
inline double twipseiksi(double pikselit) { return pikselit * TwipsPerPikseli; }
inline QRect twipsRect(double x, double y, double w, double h) {
  return QRect(px(x), px(y), px(w), px(h));
}
// Places w at a rectangle given in twips within its parent.
void sijoita(QWidget* w, double x, double y, double leveys, double korkeus);

// "MS Sans Serif" of the old desktop: a sans face at the given size.
QFont SansFontti(double pisteet, bool lihava = false);

// A table of figures to read and sort, not to edit: whole rows chosen one at
// a time, a click on a heading sorts, Tab leaves it, rows one line high.
void MuotoileLukutaulukko(QTableView* t);

// Pixels that rivit lines of text take in the font f, as a label lays them out.
int rivienKorkeus(const QFont& f, int rivit);

// Gives kontrolli the first fixed-pitch family of "Courier New/Courier/
// LinePrinter/Arial" that fontconfig resolves to a fixed-pitch face (Courier
// New resolves to Liberation Mono); the last family is kept when none does.
// koko 0 leaves the size as it was.
void AsetaKiinteäFontti(QWidget* kontrolli, float koko);
QFont KiinteäFontti(float koko);

// The 16-colour palette: 0 black, 1 blue ... 9 light blue, 10 light green,
// 12 light red, 13 light magenta, 14 yellow, 15 white.
QColor Paletti(int numero);

// Windows virtual-key code of a key event (13 Enter, 32 Space, 8 Backspace,
// 65..90 letters, 186.. the punctuation and Nordic keys ...). Any other key
// that carries a printable character maps to a code of 48 or above.
int Virtuaalinäppäin(const QKeyEvent& e);
