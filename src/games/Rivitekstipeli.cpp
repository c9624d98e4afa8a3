/*
 * Keeps the row text game's state between the window's timer ticks and key presses: Aloita resets
 * it, Näppäin scores typed letters against the row, and Tikki appends one random capital per tick
 * and ends the game once the row's measured width passes the row's width.
 */
#include "games/Rivitekstipeli.h"

#include "store/Sovellus.h"
#include "games/ArvoMerkki.h"

void Rivitekstipeli::Aloita() {
  Väli = AlkuVäli;
  KirjainRivi.clear();
  Pistemäärä = 0;
  Tikit = 0;
  käynnissä_ = true;
}

Rivitekstipeli::Näppäintulos Rivitekstipeli::Näppäin(QChar merkki) {
  if (!käynnissä_) return Näppäintulos::Ohitettu;
  // The last copy is the one removed: with the row "ABA" and a typed a, p is 2 and the row becomes
  // "AB".
  const qsizetype p = KirjainRivi.lastIndexOf(merkki.toUpper());
  if (p >= 0) {
    KirjainRivi.remove(p, 1);
    Pistemäärä += 1;
    return Näppäintulos::Osui;
  }
  Pistemäärä -= 10;
  return Näppäintulos::Virhe;
}

Rivitekstipeli::Tikkitulos Rivitekstipeli::Tikki(const std::function<double(const QString&)>& leveys,
                                                  double rivinLeveys) {
  if (Käsittelyssä || !käynnissä_) return Tikkitulos::Ohitettu;
  Käsittelyssä = true;
  KirjainRivi += ArvoMerkki(app_, true, MerkitKirjaimet);
  // The game is over: Käsittelyssä stays set, so ticks that come while the
  // score is offered pass over.
  if (leveys(KirjainRivi) > rivinLeveys) return Tikkitulos::Täynnä;
  if (++Tikit >= TikitNopeutukseen) {
    Tikit = 0;
    // Every ninth tick the interval shrinks by five per cent, so 500 ms becomes 475 ms.
    Väli = int(PyoristaParilliseen(Väli * 0.95));
  }
  Käsittelyssä = false;
  return Tikkitulos::Jatkuu;
}
