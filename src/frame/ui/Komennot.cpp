/*
 * Fills the command table with lambdas that hold ui by reference, so ui must outlive the table. As
 * a side step it also sets ui's reaction-statistics opener.
 */
#include "frame/ui/Komennot.h"

#include <QApplication>

#include "help/ui/About.h"
#include "help/ui/F1Ohje.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/Pelinaloitukset.h"
#include "games/ui/Pelivalinnat.h"
#include "lessons/ui/NapHaVa.h"
#include "lessons/ui/NapHalKi.h"
#include "report/ui/Edistymisikkuna.h"
#include "report/ui/Luokkaikkuna.h"
#include "report/ui/Nappaintilastoikkuna.h"
#include "report/ui/Tulostusruutu.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/TeHaVa.h"

Komennot OhjelmanKomennot(Käyttöliittymä& ui) {
  Komennot k;
  k.Näppäinharjoitukset = [&ui] { NapHaVa::Aloitus(ui); };
  k.HalututMerkit = [&ui] { NapHalKi::Avaa(ui); };
  k.Tekstiharjoitukset = [&ui] { TeHaVa::Aloitus(ui); };
  k.Nopeustestit = [&ui] { NopTekstivalinta::Aloitus(ui); };
  k.Tilasto = [&ui] { Tulostusruutu::AvaaTilasto(ui); };
  k.Näppäintilasto = [&ui] { Näppäintilastoikkuna::Avaa(ui); };
  k.Edistyminen = [&ui] { Edistymisikkuna::Avaa(ui); };
  k.LuokanYhteenveto = [&ui] { Luokkaikkuna::Avaa(ui); };
  k.Pelivalinnat = [&ui] { Pelivalinnat::Avaa(ui); };
  // A game whose starter is null leaves its slot empty, so its menu entry shows disabled.
  for (int i = 0; i < PelienLkm; ++i)
    if (Pelinaloitus avaa = Pelinaloitukset[i]) k.Pelit[i] = [&ui, avaa] { avaa(ui, QApplication::activeWindow()); };
  // The reaction game ends with its report; the games know no report window.
  ui.Reaktionopeustilasto = [&ui](QWidget* parent) { Tulostusruutu::AvaaReaktionopeustilasto(ui, parent); };
  // Help needs no ui, so nothing is captured.
  k.Ohje = [] { F1Ohje::LähetäF1(); };
  k.Tietoja = [&ui] { About::Avaa(ui); };
  return k;
}
