#pragma once
// A random character from the shared pools, for the games.
#include <QString>

struct Merkkivarastot;
struct Sovellus;
class Satunnainen;

// Bits of Merkkiryhmät.
enum : int {
  MerkitKirjaimet = 1,   // KaikkiKirjaimet, or five copies of YleisetKirjaimet
  MerkitVälimerkit = 2,
  MerkitNumerot = 4,
  MerkitErikoiset = 8,
  MerkitPienetMyös = 16  // with bit 1: the lower-case letters appended
};

// The pool that ArvoMerkki draws from; with SuosiYleisiä and bit 1 it draws
// once for the choice of letters (common letters with probability 0.8).
QString ArvoMerkkijoukko(const Merkkivarastot& m, Satunnainen& s, bool SuosiYleisiä, int Merkkiryhmät);

// One character of that pool, drawn uniformly; empty for an empty pool.
QString ArvoMerkki(const Merkkivarastot& m, Satunnainen& s, bool SuosiYleisiä, int Merkkiryhmät);
QString ArvoMerkki(Sovellus& app, bool SuosiYleisiä, int Merkkiryhmät);
