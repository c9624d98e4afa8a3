/*
 * Times how fast shown letters are typed. AsetaKirjain draws a letter from a pool kept in the app
 * and notes the time; Näppäin checks each key and tallies rights, wrongs and milliseconds per
 * letter in app_.ReaktioMerkit. The game stops after app_.ReaktioKirjainLkm right answers and
 * stores their rounded mean.
 */
#include "games/Reaktiopeli.h"

#include <algorithm>
#include <cmath>

#include "base/Cp1252.h"
#include "store/Sovellus.h"

namespace {
// A letter's column in the tables is its one-byte code; an empty string goes to column 0.
int koodi(const QString& kirjain) {
  const QByteArray b = cp1252::encode(kirjain);
  return b.isEmpty() ? 0 : static_cast<unsigned char>(b[0]);
}
}  // namespace

double Reaktiopeli::Keskiarvo(double kokonaisMs, int vastatut) {
  // Halves round up: 1234 ms over 4 answers is 308.5, which becomes 309.
  return vastatut > 0 ? std::floor(kokonaisMs / vastatut + 0.5) : 0;
}

void Reaktiopeli::AloitaLaskenta() { app_.ReaktioKirjainLkm = KirjaimiaPelissä; }

void Reaktiopeli::AloitaKirjaimet() {
  for (auto& rivi : app_.ReaktioMerkit) rivi.fill(0);
  Vastatut = 0;
  KokonaisAika = 0;
  PeliKäynnissä = true;
  AsetaKirjain();
}

void Reaktiopeli::AsetaKirjain() {
  QString& jäljellä = app_.JäljelläOlevat;
  // An empty pool refills with every letter, so each letter comes once per pass.
  if (jäljellä.isEmpty()) jäljellä = app_.merkit.KaikkiKirjaimet;
  const qsizetype i = std::clamp<qsizetype>(qsizetype(std::floor(app_.satunnainen.seuraava() * jäljellä.size())), 0,
                                            jäljellä.size() - 1);
  NäytettyKirjain = jäljellä.mid(i, 1);
  jäljellä.remove(i, 1);
  NäyttöAika = app_.kello.monotoninen();
}

Reaktiopeli::Tulos Reaktiopeli::Näppäin(QChar merkki) {
  if (!PeliKäynnissä) return Tulos::Ohitettu;
  auto& taulu = app_.ReaktioMerkit;
  const int c = koodi(NäytettyKirjain);
  // A wrong key leaves the same letter shown, and its time keeps running.
  if (QString(merkki.toUpper()) != NäytettyKirjain) {
    taulu[1][c] += 1;
    return Tulos::Väärin;
  }
  // The monotonic clock never runs back, so a letter answered over midnight
  // counts its real time.
  const double ms = std::max(0.0, (app_.kello.monotoninen() - NäyttöAika) * 1000.0);
  KokonaisAika += ms;
  taulu[0][c] += 1;
  taulu[2][c] += float(ms);
  ++Vastatut;
  if (Vastatut >= app_.ReaktioKirjainLkm) {
    app_.ReaktioKeskiarvo = Keskiarvo(KokonaisAika, Vastatut);
    PeliKäynnissä = false;
    return Tulos::Valmis;
  }
  AsetaKirjain();
  return Tulos::Oikein;
}
