#pragma once
// The user and settings files shared by every program on the working folder:
// read at start, saved under the folder's lock with only this program's
// changes applied over the file as it stands, and taken in again when another
// program has saved.
#include <QString>

#include "app/Sovellus.h"

// Start-up: the settings, then the users (their names appended to the list),
// each noted as read.
void LueAsetukset(Sovellus& app);
void LueKäyttäjät(Sovellus& app);

struct Tallennus {
  QString virhe;          // empty on success, else the reason in Finnish
  bool muuttui = false;   // another program's changes came in: show them anew
};

// Saves the user file (an empty user list writes nothing). kysy: the learner
// may be asked whether to wait for another program's save; at a session's end
// nobody is, and the save goes on after the wait.
Tallennus TallennaKäyttäjät(Sovellus& app, bool kysy = true);
// Saves the settings window's values: those the learner changed win, the
// others come from the file as it stands. app.asetukset takes the result.
Tallennus TallennaAsetukset(Sovellus& app, const Asetukset& uudet, bool kysy = true);

// Take in what another program saved since this one last read or wrote the
// file; true when something shown changed. Never waits for the lock.
bool PäivitäKäyttäjät(Sovellus& app);
bool PäivitäAsetukset(Sovellus& app);
