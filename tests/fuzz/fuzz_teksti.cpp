// A text exercise or speed text: its title, its loading into the buffer and
// the rewrap to the page's 70 characters.
#include "Sumea.h"
#include "store/Sovellus.h"
#include "texts/Rivitys.h"
#include "texts/Tekstikirjasto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t koko) {
  const QString nimi = QStringLiteral("teksti.Har");
  const QString polku = sumeaTiedosto(data, koko, "teksti.Har");
  const QString otsikko = TekstinOtsikko(QDir(sumeaKansio().path()), nimi);
  VARMISTA(otsikko.size() < 50 || otsikko == nimi);

  Harjoituspuskuri p;
  const Lataus l = LataaTeksti(polku, p);
  VARMISTA(l.luettu && p.RiviLkm <= Harjoituspuskuri::Koko);
  VARMISTA(l.poisjätetyt == 0 || p.RiviLkm == Harjoituspuskuri::Koko);
  const int pois = RivitäPuskuri(p);
  VARMISTA(pois >= 0 && p.RiviLkm <= Harjoituspuskuri::Koko);
  for (int k = 1; k <= p.RiviLkm; ++k) VARMISTA(!p.rivi(k).isEmpty() && p.rivi(k).size() <= PisinTekstirivi);
  VARMISTA(p.rivi(p.RiviLkm + 1).isEmpty());
  return 0;
}
