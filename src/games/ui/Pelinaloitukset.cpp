#include "games/ui/Pelinaloitukset.h"

#include "games/ui/NumeroidenOhjausPeli.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Peli_PutoavatLaatikot.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli.h"
#include "games/ui/Testipeli2.h"

const Pelinaloitus Pelinaloitukset[PelienLkm] = {
    &Testipeli2::Avaa,                               // 0 row text game
    &Testipeli::Avaa,                                // 1 letter-shooting game
    &Peli3Kirjainlaatikko::Avaa,                     // 2 letter box game
    &NumeroidenOhjausPeli::NumeroidenOhjausAloita,   // 3 number steering game
    &Reaktionopeus::Avaa,                            // 4 reaction game
    &Peli_PutoavatLaatikot::Aloitus,                 // 5 raindrops game
};
