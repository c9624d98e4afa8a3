#pragma once
// Which characters of a word went wrong. The text drill and the speed test
// judge whole words; to tell the per-key figures what happened to each
// expected character, a wrong word is aligned with what was typed by the
// fewest edits (Levenshtein): each expected character is right, typed as
// another character, or missing, and what is left over of the typed word is
// extra.
#include <QList>
#include <QString>

class Näppäintilasto;

struct Kohdistettu {
  enum class Laji {
    Oikein,       // the expected character was typed
    Vaihdettu,    // another character stood in its place (a wrong case too)
    Puuttuu,      // nothing was typed for it
    Ylimääräinen  // typed where nothing was expected
  };
  Laji laji = Laji::Oikein;
  char32_t odotettu = 0;     // 0 for Ylimääräinen
  char32_t kirjoitettu = 0;  // 0 for Puuttuu
  bool operator==(const Kohdistettu&) const = default;
};

// The steps in typing order. Leaving out the extra ones, there is exactly one
// step per expected character, in order. Characters are whole code points.
//
// Of the alignments with the fewest edits the one chosen is found from the
// end of the words, preferring at every step a character for a character
// (right or substituted), then a missing one, then an extra one. So two
// neighbours typed the other way round ("ab" as "ba") come out as two
// substitutions, never as a missing and an extra letter; of a letter typed
// twice the later copy is matched and the earlier one is the extra. The cost grows with the product of
// the lengths: meant for words and lines, not for whole texts.
QList<Kohdistettu> Kohdista(const QString& odotettu, const QString& kirjoitettu);

// Records a word judged as a whole for oppilas: each expected character as a
// keystroke without a time (the word's keystrokes were not timed one by
// one), the extra ones as such.
void KirjaaSana(Näppäintilasto& tilasto, const QString& oppilas, const QString& odotettu,
                const QString& kirjoitettu);
