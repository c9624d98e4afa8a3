/*
 * Maps each help topic number to the name of its page file in one fixed table, and looks a number
 * up in it, falling back to the contents page.
 */
#include "help/Ohjeaiheet.h"

const QList<Ohjeaihe>& Ohjeaiheet() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. Numbers 1 to 24 each appear once, so the first match in a lookup is the only one.
  static const QList<Ohjeaihe> aiheet = {
      {Ohjenumero::Näppäimistö, "paaikkuna.html"},
      {Ohjenumero::ParametriForm, "parametrit.html"},
      {Ohjenumero::NapHaVa, "nappainharjoitukset.html"},
      {Ohjenumero::NapHarj, "nappainharjoitus.html"},
      {Ohjenumero::NäppäimistöForm, "nappaimistokuva.html"},
      {Ohjenumero::NapHalKi, "halutut-merkit.html"},
      {Ohjenumero::TeHaVa, "tekstiharjoitukset.html"},
      {Ohjenumero::Tekstiharjoitukset, "tekstiharjoitus.html"},
      {Ohjenumero::NopTekstivalinta, "nopeustestit.html"},
      {Ohjenumero::Nopeustesti, "nopeustesti.html"},
      {Ohjenumero::About, "tietoja.html"},
      {Ohjenumero::Tilasto, "tilasto.html"},
      {Ohjenumero::Pelivalinnat, "pelit.html"},
      {Ohjenumero::TopTen, "parhaat-tulokset.html"},
      {Ohjenumero::Testipeli2, "rivitekstipeli.html"},
      {Ohjenumero::Testipeli, "kirjainammunta.html"},
      {Ohjenumero::Peli3Kirjainlaatikko, "kirjainlaatikko.html"},
      {Ohjenumero::NumeroidenOhjausPeli, "numeroiden-ohjaus.html"},
      {Ohjenumero::Reaktionopeus, "reaktionopeus.html"},
      {Ohjenumero::Peli_PutoavatLaatikot, "sadepisarat.html"},
      {Ohjenumero::Ohjeikkuna, "ohjeen-kaytto.html"},
      {Ohjenumero::Näppäintilasto, "nappaintilasto.html"},
      {Ohjenumero::Edistyminen, "edistyminen.html"},
      {Ohjenumero::Luokkayhteenveto, "luokka.html"},
  };
  return aiheet;
}

// A linear scan of the table: 0, negative numbers and any number without an entry all fall through
// to the contents page.
QString OhjesivuAiheelle(int numero) {
  for (const Ohjeaihe& a : Ohjeaiheet())
    if (a.numero == numero) return QString::fromLatin1(a.sivu);
  return QString::fromLatin1(Sisällyssivu);
}
