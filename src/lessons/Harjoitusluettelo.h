#pragma once
// The nineteen key lessons as the lesson list shows them: captions, places,
// the progress colours, the selection and the status-line texts.
#include <QString>
#include <array>

struct Edistyminen;
struct Harjoitustulos;

inline constexpr int HarjoituksiaLuettelossa = 19;

// Caption of lesson nro as its choice button stores it ("&&" in lesson 18 is
// one ampersand on the button); empty outside 1..19.
QString HarjoituksenNimi(int nro);

// Top-left corner of lesson nro's choice button, in twips.
struct Luettelopaikka {
  double vasen, ylä;
};
Luettelopaikka HarjoituksenPaikka(int nro);

enum class Harjoitusväri { Painikepinta, Keltainen, Vihreä };

// Completed green, under way yellow, otherwise the plain button face; a
// missing record counts as not started.
Harjoitusväri EdistymisenVäri(const Harjoitustulos* tulos);

struct Luettelomerkintä {
  std::array<Harjoitusväri, HarjoituksiaLuettelossa + 1> väri{};  // index 1..19
  int valittu = 1;
};

// Colours every lesson from the user's records and selects the first lesson
// not completed; when all are completed the selection stays at valittu. A user
// without records (none chosen) shows every lesson as not started.
Luettelomerkintä MerkitseKäsitellytHarjoitukset(const Edistyminen& e, int käyttäjä, int valittu);

// The status line for the pointer over lesson nro; empty when the record
// cannot be read.
QString HarjoituksenTilateksti(const Harjoitustulos* tulos, int nro);
