/*
 * Builds a pool of characters from the groups set in the bit mask, then picks one of them with a
 * random number scaled to the pool's length.
 */
#include "games/ArvoMerkki.h"

#include <algorithm>
#include <cmath>

#include "store/Sovellus.h"

QString ArvoMerkkijoukko(const Merkkivarastot& m, Satunnainen& s, bool SuosiYleisiä, int Merkkiryhmät) {
  QString joukko;
  if (Merkkiryhmät & MerkitKirjaimet) {
    if (!SuosiYleisiä)
      joukko += m.KaikkiKirjaimet;
    else if (s.seuraava() <= 0.8)
      joukko += m.YleisetKirjaimet.repeated(5);
    else
      joukko += m.KaikkiKirjaimet;
    // Only letters are in the pool at this point, so only they gain lower-case forms.
    if (Merkkiryhmät & MerkitPienetMyös) joukko += joukko.toLower();
  }
  if (Merkkiryhmät & MerkitVälimerkit) joukko += m.Välimerkit;
  if (Merkkiryhmät & MerkitNumerot) joukko += m.Numeromerkit;
  if (Merkkiryhmät & MerkitErikoiset) joukko += m.Erikoismerkit;
  return joukko;
}

QString ArvoMerkki(const Merkkivarastot& m, Satunnainen& s, bool SuosiYleisiä, int Merkkiryhmät) {
  const QString joukko = ArvoMerkkijoukko(m, s, SuosiYleisiä, Merkkiryhmät);
  if (joukko.isEmpty()) return {};
  // A draw of 0.5 from a pool of 26 gives index 13. A draw that reaches 1 is held to the last
  // index, and a negative one to the first.
  const qsizetype i = std::min<qsizetype>(qsizetype(std::floor(s.seuraava() * joukko.size())), joukko.size() - 1);
  return joukko.mid(std::max<qsizetype>(i, 0), 1);
}

QString ArvoMerkki(Sovellus& app, bool SuosiYleisiä, int Merkkiryhmät) {
  return ArvoMerkki(app.merkit, app.satunnainen, SuosiYleisiä, Merkkiryhmät);
}
