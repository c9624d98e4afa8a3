/*
 * Carries out the letter box rules on the grid state the header exposes. TäytäTaulukko fills the
 * squares and greens ten of them through ValitseYksi. KeyPress moves the cursor, then either
 * greens two more on a hit or whitens up to four on a miss through PalautaYksiValittuihin. Tikki
 * turns the monotonic clock into the seconds left. ValitsemattomatRuudut and the Valittu bit of
 * RuutuTila change together: a square leaves the list when it turns green and returns when it is
 * whitened. Keys and ticks count only after AloitaPeli, and ohi_ stops both after a win or when
 * time runs out.
 */
#include "games/Kirjainlaatikkopeli.h"

#include <algorithm>
#include <cmath>

#include "store/Sovellus.h"
#include "games/ArvoMerkki.h"

namespace {
// Picks an index 0..n-1 from the shared sequence; callers pass n > 0. The clamp keeps a draw of
// exactly 1 inside: with n = 5, floor(5 * 1.0) = 5 is clamped to 4.
int arvo(Satunnainen& s, qsizetype n) {
  return int(std::clamp<qsizetype>(qsizetype(std::floor(s.seuraava() * n)), 0, n - 1));
}
}  // namespace

Kirjainlaatikkopeli::Kirjainlaatikkopeli(Sovellus& app) : app_(app) {}

void Kirjainlaatikkopeli::TäytäTaulukko() {
  // The pool is emptied first so that a repeated fill does not add any index twice.
  ValitsemattomatRuudut.clear();
  for (int i = 0; i < Ruutuja; ++i) {
    RuutuTila[i] = 0;
    ValitsemattomatRuudut.append(i);
    Kirjain[i] = ArvoMerkki(app_, true, MerkitKirjaimet | MerkitNumerot);
  }
  // The cursor is set before the greens are drawn, because ValitseYksi skips the square under the
  // cursor.
  KohdistinRivi = 4;
  KohdistinSarake = 4;
  for (int i = 0; i < 10; ++i) ValitseYksi();
}

void Kirjainlaatikkopeli::ValitseYksi() {
  const qsizetype n = ValitsemattomatRuudut.size();
  if (n == 0) return;
  int p = arvo(app_.satunnainen, n);
  // Never under the cursor; a list of only the cursor's square gives none.
  while (ValitsemattomatRuudut[p] == ruutu()) {
    if (n == 1) return;
    p = arvo(app_.satunnainen, n);
  }
  RuutuTila[ValitsemattomatRuudut[p]] = Valittu;
  // The square leaves the pool, so it cannot be drawn again while it is green.
  ValitsemattomatRuudut.removeAt(p);
}

void Kirjainlaatikkopeli::PalautaYksiValittuihin() {
  QList<int> vihreät;
  for (int i = 0; i < Ruutuja; ++i)
    if (RuutuTila[i] == Valittu) vihreät.append(i);
  // A miss never whitens the last green: with two greens one returns, and with one nothing
  // changes.
  if (vihreät.size() < 2) return;
  const int r = vihreät[arvo(app_.satunnainen, vihreät.size())];
  ValitsemattomatRuudut.append(r);
  RuutuTila[r] = 0;
}

void Kirjainlaatikkopeli::AloitaPeli() {
  TäytäTaulukko();
  AloitusAika = app_.kello.monotoninen();
  käynnissä_ = true;
}

void Kirjainlaatikkopeli::KeyDown(bool shift, bool ctrl, bool alt) {
  // Shift, Ctrl or Alt pressed before the start belongs to no key of the
  // game.
  if (!käynnissä_) return;
  if (shift || ctrl || alt) Käänteinen = true;
}

Kirjainlaatikkopeli::Näppäintulos Kirjainlaatikkopeli::KeyPress(QChar merkki) {
  if (!käynnissä_ || ohi_) return Näppäintulos::Ohitettu;
  // Space only sets the reverse order for the next character; the cursor stays put.
  if (merkki == u' ') {
    Käänteinen = true;
    return Näppäintulos::Käänteinen;
  }
  const QString avain(merkki.toUpper());
  const int r = KohdistinRivi, s = KohdistinSarake;
  struct Suunta {
    bool sallittu;
    int rivi, sarake;
  };
  // Neighbours come in the order up, right, down, left. sallittu is false at the grid's edge, so
  // an index outside 0..143 is never read; for example, on row 0 there is no up.
  std::array<Suunta, 4> suunnat = {{{r > 0, r - 1, s},
                                    {s < Sivu - 1, r, s + 1},
                                    {r < Sivu - 1, r + 1, s},
                                    {s > 0, r, s - 1}}};
  // Reversed, the order is left, down, right, up. The flag is used up by this one key, whether or
  // not the cursor moves.
  if (Käänteinen) std::reverse(suunnat.begin(), suunnat.end());
  Käänteinen = false;
  const Suunta* kohde = nullptr;
  // The first neighbour that holds the key wins, so when two neighbours match, the order decides.
  for (const Suunta& su : suunnat)
    if (su.sallittu && Kirjain[su.rivi * Sivu + su.sarake] == avain) {
      kohde = &su;
      break;
    }
  if (!kohde) {
    for (int i = 0; i < 4; ++i) PalautaYksiValittuihin();
    return Näppäintulos::Virhe;
  }
  KohdistinRivi = qint16(kohde->rivi);
  KohdistinSarake = qint16(kohde->sarake);
  const int uusi = ruutu();
  // A white square, or one already hit (Valittu | Osuttu = 3), only moves the cursor.
  if (RuutuTila[uusi] != Valittu) return Näppäintulos::Liikkui;
  RuutuTila[uusi] |= Osuttu;
  ++Osumat;
  ValitseYksi();
  ValitseYksi();
  if (Osumat >= Ruutuja) {
    ohi_ = true;
    return Näppäintulos::Voitti;
  }
  return Näppäintulos::Osui;
}

Kirjainlaatikkopeli::Tikkitulos Kirjainlaatikkopeli::Tikki() {
  if (!käynnissä_ || ohi_ || Osumat >= Ruutuja) return Tikkitulos::Ohitettu;
  // Only whole elapsed seconds count: 12.7 s after the start gives 500 - 12 = 488.
  JäljelläAika = Aikaraja - std::floor(app_.kello.monotoninen() - AloitusAika);
  if (JäljelläAika < 1) {
    ohi_ = true;
    return Tikkitulos::AikaLoppui;
  }
  // AikaTeksti shows nothing until this first tick.
  aikaNäkyy_ = true;
  return Tikkitulos::Jatkuu;
}

int Kirjainlaatikkopeli::väri(int i) const {
  // While the game runs, the cursor's red hides the square's own state.
  if (käynnissä_ && i == ruutu()) return Punainen;
  if (RuutuTila[i] & Osuttu) return Keltainen;
  if (RuutuTila[i] & Valittu) return Vihreä;
  return Valkoinen;
}

QString Kirjainlaatikkopeli::OsumaTeksti() const {
  return Osumat > 0 ? nLuku(Osumat) + QStringLiteral(" osumaa") : QString();
}

QString Kirjainlaatikkopeli::AikaTeksti() const {
  return aikaNäkyy_ ? nLuku(qint64(JäljelläAika)) + QStringLiteral(" sekuntia") : QString();
}
