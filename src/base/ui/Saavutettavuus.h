#pragma once
// What a screen reader (through Qt's AT-SPI bridge) learns of our windows.
// Qt names buttons, labels, check boxes and windows from their captions, and
// controls from the label whose buddy they are; this layer adds the rest:
// the launch icons as buttons named by their hover text, the drill page as
// readable text, and for every control of every window, when it is shown,
// its hover text as its description (or as its name when nothing else
// names it).
#include <QString>

class QLabel;
class QWidget;

inline constexpr char MääräOminaisuus[] = "sormeriMaara";
inline constexpr char LukuOminaisuus[] = "sormeriLuku";

// A widget that draws text for the eye (a report page) and can give the same
// text to a screen reader: it is read as a document with that text.
class Luettava {
public:
  virtual ~Luettava() = default;
  virtual QString luettavaTeksti() const = 0;
};

// A widget that shows an amount as a picture (the time bar) reads as a
// value in per cent; each change is told to a screen reader.
void AsetaMäärä(QWidget* w, int prosentti);
// A label that shows a changing figure reads as text under the name nimi.
// Mark it before its first text: setting a text while a screen reader
// listens makes the label's interface, which then stays the plain one.
void MerkitseLuvuksi(QLabel* l, const QString& nimi);

// Once, after the application object exists; the tests install it too.
void AsennaSaavutettavuus();

// Fills in the names and descriptions of ikkuna's controls; the installed
// layer does this whenever a window is shown.
void TäydennäSaavutettavuus(QWidget* ikkuna);

// The hover text of a control: the tip text the program shows for it.
QString Vihjeteksti(const QWidget* w);
