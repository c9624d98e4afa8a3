// A key lesson's file: loaded into the buffer, typed in the key drill, read
// word by word by the drill from chosen letters.
#include "Sumea.h"
#include "store/Edistyminen.h"
#include "store/Sovellus.h"
#include "base/Yleiset.h"
#include "lessons/Harjoitusaineisto.h"
#include "lessons/Kirjainvalinta.h"
#include "lessons/Nappainharjoitus.h"

namespace {
void tarkistaPuskuri(const Harjoituspuskuri& p) {
  VARMISTA(p.RiviLkm >= 0 && p.RiviLkm <= Harjoituspuskuri::Koko);
  for (int k = 1; k <= p.RiviLkm; ++k) VARMISTA(!p.rivi(k).isEmpty());
  VARMISTA(p.rivi(p.RiviLkm + 1).isEmpty());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t koko) {
  const QString polku = sumeaTiedosto(data, koko, "Harj2.txt");
  Harjoituspuskuri p;
  const Lataustulos t = LataaHarjoitus(polku, p);
  VARMISTA(t.luettu && t.rivejä == p.RiviLkm);
  tarkistaPuskuri(p);
  for (int k = 1; k <= p.RiviLkm; ++k) VARMISTA(Trimmaa(p.rivi(k)) == p.rivi(k));

  Näppäinharjoitus h(p, {});
  for (const QString& ilmoitus : h.pituusilmoitukset())
    VARMISTA(ilmoitus.size() <= 30 + Näppäinharjoitus::NäytettäväPituus);
  h.aloita();
  (void)h.sivunTeksti();
  // The first lines typed as they stand, then the drill closed.
  for (int k = 1; k <= std::min<int>(p.RiviLkm, 3) && !h.valmis(); ++k) {
    for (QChar c : p.rivi(k).left(80)) h.näppäin({65, false, false, false, QString(c)});
    h.näppäin({13, false, false, false, {}});
    (void)h.osoittimenKohta();
    (void)h.seuraavaMerkki();
  }
  Harjoitustulos tulos;
  h.suljettaessa(&tulos, 2);
  VARMISTA(tulos.RiviNro >= 0 && tulos.RiviNro <= p.RiviLkm + 1);

  Harjoituspuskuri aineisto;
  TeeAineisto(QDir(sumeaKansio().path()), Harjoiteltavat(AlkuperäinenValinta() + QStringLiteral("UREIHGÄTYVMBNCWOQPZÅ.,")),
              aineisto);
  tarkistaPuskuri(aineisto);
  return 0;
}
