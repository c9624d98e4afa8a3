#include "app/ui/Komennot.h"

#include "app/ui/Kayttoliittyma.h"

Komennot OhjelmanKomennot(Käyttöliittymä& ui) {
  Komennot k;
  (void)ui;
  return k;
}
