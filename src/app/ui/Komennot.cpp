#include "app/ui/Komennot.h"

#include "app/ui/Kayttoliittyma.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/TeHaVa.h"

Komennot OhjelmanKomennot(Käyttöliittymä& ui) {
  Komennot k;
  (void)ui;
  k.Tekstiharjoitukset = [&ui] { TeHaVa::Aloitus(ui); };
  k.Nopeustestit = [&ui] { NopTekstivalinta::Aloitus(ui); };
  return k;
}
