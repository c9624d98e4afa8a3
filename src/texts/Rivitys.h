#pragma once
// Long text lines are cut into pieces that fit the drill's page.
#include <QStringList>

struct Harjoituspuskuri;

inline constexpr int PisinTekstirivi = 70;

// Each line longer than 70 characters is cut at its last blank within the
// first 70 characters, the blank dropped; a piece without such a blank is cut
// after its 70th character, so no character is lost. Empty rests vanish.
QStringList Rivitä(const QStringList& rivit);

// Rewraps lines 1..RiviLkm of the buffer in place; what does not fit its 200
// slots is left out. Returns the number of lines left out.
int RivitäPuskuri(Harjoituspuskuri& puskuri);
