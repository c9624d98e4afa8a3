#pragma once
// The data files shared by every program on the working folder: read at
// start, saved under the folder's lock with only this program's changes
// applied over the file as it stands, and taken in again when another
// program has saved. On a network share the file is read as the server holds
// it, and a read the folder's bookkeeping shows to be stale is waited out:
// no save writes an older picture of the folder over a newer one.
#include <QString>
#include <QStringList>
#include <optional>

#include "store/Kirjanpito.h"
#include "store/Lukitus.h"
#include "store/Sovellus.h"

// Start-up: the settings, then the users (their names appended to the list),
// each noted as read.
void LueAsetukset(Sovellus& app);
void LueKäyttäjät(Sovellus& app);

// Removes user d (its name gone from the list, its progress from the
// tables, its per-key figures and history at the next save of those) and keeps the fact
// for the next save, which records it for the other programs on the folder.
void PoistaKäyttäjä(Sovellus& app, int d);

// A data file of the folder read as a save reads it (around a network
// mount's caches, waiting for a save in place); nullopt when it is missing or
// cannot be read. The bookkeeping as it stands.
std::optional<QByteArray> LueKansiosta(Sovellus& app, const QString& tiedosto);
Kirjanpito LueKirjanpito(Sovellus& app);

// Start-up: removes what a killed save or read left in the folder.
void SiivoaKansio(Sovellus& app);

struct Tallennus {
  QString virhe;          // empty on success, else the reason in Finnish
  bool muuttui = false;   // another program's changes came in: show them anew
};

// Saves the user file when this program changed something since it last
// read or wrote it (an empty user list writes nothing). kysy: the learner
// may be asked about a long wait for another program's save; at a session's
// end nobody is, and the save waits for the lock.
Tallennus TallennaKäyttäjät(Sovellus& app, bool kysy = true);
// Saves the settings window's values: those the learner changed win, the
// others come from the file as it stands. app.asetukset takes the result.
Tallennus TallennaAsetukset(Sovellus& app, const Asetukset& uudet, bool kysy = true);

// Take in what another program saved since this one last read or wrote the
// file; true when something shown changed. Never waits for the lock.
bool PäivitäKäyttäjät(Sovellus& app);
bool PäivitäAsetukset(Sovellus& app);

// One save of a shared file: the folder's lock (the learner asked about a
// long wait), then the file and the bookkeeping as they stand now. When
// virhe() is not empty nothing may be written.
class Yhteistallennus {
public:
  Yhteistallennus(Sovellus& app, const char* tiedosto, Tiedostotila& tila, bool kysy);
  Yhteistallennus(const Yhteistallennus&) = delete;
  Yhteistallennus& operator=(const Yhteistallennus&) = delete;

  const QString& virhe() const { return virhe_; }
  const std::optional<QByteArray>& levyllä() const { return levyllä_; }
  const Kirjanpito& kirjanpito() const { return kirjanpito_; }
  // Writes the file, then its version and the removals into the
  // bookkeeping; the reason in Finnish when the file was not written.
  QString kirjoita(const QByteArray& tavut, const QStringList& poistetut = {});

private:
  Sovellus& app_;
  QString nimi_, polku_;
  Tiedostotila& tila_;
  Lukitus lukko_;
  Kirjanpito kirjanpito_;
  std::optional<QByteArray> levyllä_;
  QString virhe_;
  bool kysy_;
};
