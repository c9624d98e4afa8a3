#pragma once
// Historia.csv, every learner's dated exercises (Historia.h), saved by the
// rules of the other shared files: the one safe writer, the folder's lock,
// the file read again under it and this program's new entries added to it
// as it stands, the stale-read guard of a network share, and a learner's
// removal taken from the folder's bookkeeping as a fact, never from entries
// missing in one read.
//
// A text file for a teacher's spreadsheet: UTF-8 with a byte-order mark, CR
// LF line ends, fields separated by semicolons, one header line:
//   oppilas;aika;laji;harjoitus;merkit;virheet;kesto_ms;nopeus_mrk_min;virheprosentti;pisteet;kesken;kerrat
//   Aino;2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98500;251,0;2,2;;0;1
// aika is local time (in the hour the clocks repeat, with its UTC offset:
// "2026-10-25T03:10:00+02:00"); laji is a word of Lajisana;
// nopeus_mrk_min and virheprosentti (decimal comma) follow from the counts
// and are ignored when read; pisteet is empty without a score; kesken is 1
// for an exercise closed before its end; kerrat is how many exercises the
// line stands for (more for old ones summed, dated at the month's start).
// Fields are quoted as in Nappaintilasto.csv.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "store/Historia.h"
#include "store/Yhteiskaytto.h"

inline constexpr char HistoriaTiedosto[] = "Historia.csv";

// Reads the file into app.historia; the entries this program added and has
// not saved stay. A missing file is an empty one. Returns an empty text when
// everything was read, else what went wrong, in Finnish.
QString LueHistoria(Sovellus& app);

// Adds this program's new entries (and its removals and renamings of
// learners) to the file as it stands now; nothing is written when there is
// nothing of its own. As TallennaNäppäintilasto.
Tallennus TallennaHistoria(Sovellus& app, bool kysy = true, const QDateTime& nyt = QDateTime::currentDateTime());

// A learner's entries for a script, oldest first, UTF-8 without a
// byte-order mark, LF line ends, under the header
//   aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet
// with ISO 8601 local times without a zone ("2026-03-14T09:05:12"), and
// kesto_s, nopeus_mrk_min and virheprosentti with a decimal comma and one
// decimal; pisteet is empty without a score. An entry that sums a month's
// old exercises is one line, dated at the month's first day 00:00.
QByteArray HistoriaCsv(const Historiamerkinnät& merkinnät);

// The command line's export (--historia NIMI): tila 0 with tuloste, else 1
// with virhe in Finnish: no such folder, no such learner in its
// Kayttaja.Dat, a history file that cannot be read or has damaged lines.
struct Historiavienti {
  int tila = 0;
  QByteArray tuloste;
  QString virhe;
};
Historiavienti VieHistoria(const QString& kansio, const QString& oppilas);
