/*
 * Builds the main menu's commands, each a callable that opens one part of the program on ui; the
 * lambdas hold ui by reference, so ui must outlive the returned Komennot.
 */
#include "app/ui/Komennot.h"

#include "app/ui/Kayttoliittyma.h"
#include "lessons/ui/NapHaVa.h"
#include "lessons/ui/NapHalKi.h"
#include "report/ui/Tulostusruutu.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/TeHaVa.h"

Komennot OhjelmanKomennot(Käyttöliittymä& ui) {
  Komennot k;
  (void)ui;
  k.Näppäinharjoitukset = [&ui] { NapHaVa::Aloitus(ui); };
  k.HalututMerkit = [&ui] { NapHalKi::Avaa(ui); };
  k.Tekstiharjoitukset = [&ui] { TeHaVa::Aloitus(ui); };
  k.Nopeustestit = [&ui] { NopTekstivalinta::Aloitus(ui); };
  k.Tilasto = [&ui] { Tulostusruutu::AvaaTilasto(ui); };
  return k;
}
