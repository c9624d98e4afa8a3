/*
 * Holds the caption and button position of each of the nineteen lessons and derives the list's
 * colours, default selection and status text from a user's records. Entry 0 of the table is an
 * unused blank so that lesson numbers index it directly; every lookup goes through sisällä, so
 * numbers outside 1..19 give an empty caption, the origin or an empty text.
 */
#include "lessons/Harjoitusluettelo.h"

#include "store/Edistyminen.h"
#include "base/Yleiset.h"

namespace {

struct Luettelorivi {
  const char* nimi;
  double vasen, ylä;
};

// Left edges of the two columns: lessons 1..14 stand in the first, 15..19 in the second, each row
// 360 twips below the one before.
constexpr double kVasen = 360, kOikea = 3480;

// Lessons 1..9 begin with two blanks so that the numbers line up.
const Luettelorivi kLuettelo[HarjoituksiaLuettelossa + 1] = {
    {"", 0, 0},
    {"  1: a s d f j k l ö", kVasen, 120},
    {"  2: u r", kVasen, 480},
    {"  3: x .", kVasen, 840},
    {"  4: vaihtonäppäin", kVasen, 1200},
    {"  5: i e", kVasen, 1560},
    {"  6: h g ä", kVasen, 1920},
    {"  7: t  y", kVasen, 2280},
    {"  8: v m", kVasen, 2640},
    {"  9: b n", kVasen, 3000},
    {"10: c ja pilkku", kVasen, 3360},
    {"11: w o", kVasen, 3720},
    {"12: q p", kVasen, 4080},
    {"13: z å -", kVasen, 4440},
    {"14:   :   ;   _", kVasen, 4800},
    {"15: 5 6 7 8", kOikea, 120},
    {"16: 3 4 9 0", kOikea, 480},
    {"17: 1 2 + ?", kOikea, 840},
    {"18: ¤ %  && / (  )", kOikea, 1200},
    {"19: ! \" # =", kOikea, 1560},
};

bool sisällä(int nro) { return nro >= 1 && nro <= HarjoituksiaLuettelossa; }

}  // namespace

QString HarjoituksenNimi(int nro) {
  return sisällä(nro) ? QString::fromUtf8(kLuettelo[nro].nimi) : QString();
}

Luettelopaikka HarjoituksenPaikka(int nro) {
  return sisällä(nro) ? Luettelopaikka{kLuettelo[nro].vasen, kLuettelo[nro].ylä} : Luettelopaikka{0, 0};
}

Harjoitusväri EdistymisenVäri(const Harjoitustulos* t) {
  // Valmis is checked first, so a completed record is green whatever its RiviNro.
  if (t && t->Valmis != 0) return Harjoitusväri::Vihreä;
  return !t || t->RiviNro < 1 ? Harjoitusväri::Painikepinta : Harjoitusväri::Keltainen;
}

Luettelomerkintä MerkitseKäsitellytHarjoitukset(const Edistyminen& e, int käyttäjä, int valittu) {
  Luettelomerkintä m;
  m.valittu = valittu;
  bool valittiin = false;
  // Every lesson is coloured even after the choice is made; valittiin keeps only the first
  // non-green one, so greens for 1..3 and yellow for 4 select lesson 4.
  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n) {
    m.väri[n] = EdistymisenVäri(e.harjoitus(käyttäjä, n));
    if (m.väri[n] != Harjoitusväri::Vihreä && !valittiin) {
      m.valittu = n;
      valittiin = true;
    }
  }
  return m;
}

QString HarjoituksenTilateksti(const Harjoitustulos* tulos, int nro) {
  if (!tulos || !sisällä(nro)) return {};
  if (tulos->Valmis != 0)
    return QStringLiteral("Harjoitus") + nLuku(nro) + QStringLiteral(" on suoritettu loppuun");
  // RiviNro is one past the lines entered: a RiviNro of 5 reads as 4 lines typed.
  if (tulos->RiviNro != 0)
    return QStringLiteral("Harjoitus") + nLuku(nro) + QStringLiteral(" on kesken (") +
           QString::number(qint64(tulos->RiviNro) - 1) + QStringLiteral(" riviä syötetty)");
  return QStringLiteral("Harjoitusta") + nLuku(nro) + QStringLiteral(" ei ole suoritettu");
}
