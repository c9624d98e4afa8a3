#pragma once
// Historia.csv, every learner's dated exercises (Historia.h), saved by the
// rules of the other shared files: the one safe writer, the folder's lock,
// the file read again under it and this program's new entries added to it
// as it stands, the stale-read guard of a network share, and a learner's
// removal taken from the folder's bookkeeping as a fact, never from entries
// missing in one read.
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

// A learner's entries for a script, oldest first, UTF-8, under the header
//   aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet
// with ISO 8601 local times and a decimal comma.
QByteArray HistoriaCsv(const Historiamerkinnät& merkinnät);

// The command line's export (--historia NIMI): tila 0 with tuloste, else 1
// with virhe in Finnish.
struct Historiavienti {
  int tila = 0;
  QByteArray tuloste;
  QString virhe;
};
Historiavienti VieHistoria(const QString& kansio, const QString& oppilas);
