// The user file: any bytes read without harm, and what the store writes
// reads back as the same users with the same records.
#include <algorithm>

#include "Sumea.h"
#include "store/Edistyminen.h"
#include "base/Yleiset.h"
#include "store/Tallennus.h"

namespace {

// Registry numbers are handed out afresh at each read, so the order of a
// user's text lines may change between reads; each user's lines are sorted.
QStringList käyttäjittäin(const QStringList& rivit) {
  QStringList tulos, lohko;
  auto pura = [&] {
    std::sort(lohko.begin(), lohko.end());
    tulos << lohko;
    lohko.clear();
  };
  for (const QString& r : rivit) {
    if (r.startsWith(u"Nimi=")) {
      pura();
      tulos << r;
    } else {
      lohko << r;
    }
  }
  pura();
  return tulos;
}

// What the writer keeps: a record with neither a line reached nor the
// completed flag (a speed test without characters) has no line of its own.
void kirjattavat(Edistyminen& e) {
  for (auto& käyttäjä : e.HarjoitusTulokset)
    for (auto& t : käyttäjä)
      if (!t.onKirjattu()) t = {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t koko) {
  const QString polku = sumeaTiedosto(data, koko, "Kayttaja.Dat");
  Edistyminen e;
  QStringList nimet;
  LueKäyttäjätiedot(polku, e, nimet);
  VARMISTA(e.TekstiNimiLkm <= Edistyminen::Rekisterinkoko);
  VARMISTA(e.NopeustestiNimiLkm <= Edistyminen::Rekisterinkoko);
  VARMISTA(e.Ylimääräiset.size() == std::max<qsizetype>(0, nimet.size() - Edistyminen::Käyttäjiä));
  if (nimet.isEmpty()) return 0;

  const QStringList kirjoitettu = KäyttäjäRivit(e, nimet);
  VARMISTA(KirjoitaRivit(polku, kirjoitettu).isEmpty());
  Edistyminen luettu;
  QStringList luetut;
  LueKäyttäjätiedot(polku, luettu, luetut);
  VARMISTA(luetut == nimet);
  kirjattavat(e);
  VARMISTA(luettu.HarjoitusTulokset == e.HarjoitusTulokset);
  VARMISTA(käyttäjittäin(KäyttäjäRivit(luettu, luetut)) == käyttäjittäin(kirjoitettu));

  // Deleting the first user moves every later one down, a kept user into
  // the tables' last slot.
  luetut.removeFirst();
  luettu.poistaKäyttäjä(0);
  VARMISTA(luettu.Ylimääräiset.size() == std::max<qsizetype>(0, luetut.size() - Edistyminen::Käyttäjiä));
  for (int u = 0; u + 1 < std::min<int>(int(nimet.size()), Edistyminen::Käyttäjiä); ++u)
    VARMISTA(luettu.HarjoitusTulokset[u] == e.HarjoitusTulokset[u + 1]);
  return 0;
}
