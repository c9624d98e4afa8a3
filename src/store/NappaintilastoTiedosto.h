#pragma once
// Nappaintilasto.csv, the per-key figures of every learner in the working
// folder (Nappaintilasto.h), saved by the rules of the other shared files:
// the one safe writer, the folder's lock, the file read again under it and
// this program's deltas added to it as it stands, the stale-read guard of a
// network share, and a user's removal taken from the folder's bookkeeping
// as a fact, never from rows missing in one read.
//
// A text file for a teacher's spreadsheet: UTF-8 with a byte-order mark, CR
// LF line ends, fields separated by semicolons, one header line:
//   oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan
//   Aino;2025-03-14 09:05:12;r;120;9;110;30250;1;e:6 t:2;1
// A field holding a semicolon, a quote or a blank at either end is quoted
// ("" inside quotes is a quote), so the space bar's row reads " ". A
// character no editor shows is written by its code (U+0009). istunto is the
// start of the program run that practised (local time), or "kooste" for the
// sessions folded into one summary. kirjoitettu_sijaan lists the characters
// typed instead, the most frequent first, "character:count", at most eight;
// muut_sijaan counts the rest. Learner names are those of Kayttaja.Dat,
// written here in UTF-8.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "store/Nappaintilasto.h"
#include "store/Yhteiskaytto.h"

inline constexpr char NappaintilastoTiedosto[] = "Nappaintilasto.csv";

// Reads the file into app.näppäintilasto; what this program recorded and has
// not saved stays. A missing file is an empty one. Returns an empty text when
// everything was read, else what went wrong, in Finnish, for the learner:
// a file that cannot be read, or is not ours, is left out and not saved
// over; damaged lines are left out of the figures and kept in the file.
QString LueNäppäintilasto(Sovellus& app);

// Adds what this program recorded since its last save (and its removals and
// renamings of learners) to the file as it stands now; nothing is written
// when there is nothing of its own. nyt decides which sessions are old
// enough to fold. kysy as in TallennaKäyttäjät. When the file cannot be read
// or is not ours, nothing is written and virhe says why; the deltas stay for
// a later save, as they do after any failure.
Tallennus TallennaNäppäintilasto(Sovellus& app, bool kysy = true,
                                 const QDateTime& nyt = QDateTime::currentDateTime());

// The command line's export: the learner's all-time figures as CSV
// (NäppäintilastoCsv). tila 0 with tuloste, else 1 with virhe in Finnish: no
// such folder, no such learner in its Kayttaja.Dat, a statistics file that
// cannot be read or has damaged lines.
struct Näppäintilastovienti {
  int tila = 0;
  QByteArray tuloste;
  QString virhe;
};
Näppäintilastovienti VieNäppäintilasto(const QString& kansio, const QString& oppilas);
