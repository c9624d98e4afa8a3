#pragma once
// Reading a key lesson's file into the shared exercise buffer.
#include <QString>

struct Harjoituspuskuri;

// "Harj7.txt" for lesson 7.
QString HarjoituksenTiedosto(int nro);

struct Lataustulos {
  bool luettu = false;  // false: the file is missing or unreadable
  int rivejä = 0;       // lines stored
  int pudotettu = 0;    // non-blank lines beyond the buffer's 200, left out
};

// Empties the buffer, then stores the file's lines: DOS letters converted,
// blanks trimmed at both ends, empty lines skipped, at most 200 lines.
Lataustulos LataaHarjoitus(const QString& polku, Harjoituspuskuri& puskuri);

// What the learner is told about a load, or an empty text when the lesson can
// start without a word. estääAloituksen: no drill may start.
struct Latausilmoitus {
  QString teksti;
  bool estääAloituksen = false;
};
Latausilmoitus LatauksenIlmoitus(const QString& tiedosto, const Lataustulos& t);
