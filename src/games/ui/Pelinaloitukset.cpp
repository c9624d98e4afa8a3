#include "games/ui/Pelinaloitukset.h"

#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli2.h"

const Pelinaloitus Pelinaloitukset[PelienLkm] = {
    &Testipeli2::Avaa,            // 0 row text game
    nullptr,                      // 1 letter-shooting game
    &Peli3Kirjainlaatikko::Avaa,  // 2 letter box game
    nullptr,                      // 3 number steering game
    &Reaktionopeus::Avaa,         // 4 reaction game
    nullptr,                      // 5 raindrops game
};
