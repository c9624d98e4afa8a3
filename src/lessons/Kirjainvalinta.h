#pragma once
// The drill from chosen letters: the choice of letters and the material made
// from them (letter pairs, then words of the lesson files that use only the
// allowed letters).
#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

struct Harjoituspuskuri;

// The home row, always practised.
inline const QString Perusrivi = QStringLiteral("ASDFJKLÖ");

// The text of the choice: the home row, CR LF, the chosen characters.
QString AlkuperäinenValinta();

struct Valintatulos {
  QString valitut;   // the new text of the choice
  QString ilmoitus;  // a message for the learner, or empty
};
// A character typed in the window: added in upper case when new, removed
// when chosen before; a home-row letter is answered with a message.
Valintatulos ValitseMerkki(const QString& valitut, QChar merkki);

// "ASDFJKLÖ" followed by the chosen characters.
QString Harjoiteltavat(const QString& valitut);

// One group per chosen character c: the eight pairs home-row letter + c in
// lower case, a blank after every second pair ("aese defe jeke leöe").
QStringList TeeKirjainparit(const QString& harjoiteltavat);

// The first lesson file worth reading: 2 with U or R, else 3 with X or the
// full stop, else 5.
int EnsimmäinenLuettava(const QString& harjoiteltavat);

// Adds a word to the material: on the last line when it still fits in 57
// characters, else on a new line. False when the buffer is full.
bool LisääAineistoon(Harjoituspuskuri& p, const QString& sana);

// Adds the words of a lesson-file line that use only allowed characters,
// except "on" and "ja". Empty pieces between blanks are not words.
void PoimiSanat(const QString& rivi, const QString& harjoiteltavat, Harjoituspuskuri& p);

// Generation stops after the lesson-file line that brings the material to
// this many lines.
inline constexpr int AineistonRivit = 50;

// Fills the buffer from the pair groups and the lesson files Harj<L>.txt in
// kansio, from the first worth reading up to 19; a missing file is skipped.
// edistyminen(L, lines so far) is called before each file.
void TeeAineisto(const QDir& kansio, const QString& harjoiteltavat, Harjoituspuskuri& p,
                 const std::function<void(int, int)>& edistyminen = {});

// The status line while lesson L is read: "Tehdään aineistoa harjoituksesta 5 12".
QString AineistonTilateksti(int harjoitus, int rivejä);
