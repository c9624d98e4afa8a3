// The settings file: any bytes give settings within what the settings
// window offers, and what is written reads back the same.
#include "Sumea.h"
#include "store/Asetukset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t koko) {
  const QString polku = sumeaTiedosto(data, koko, "Paramet.Dat");
  const Asetukset a = LueParametrit(polku);
  VARMISTA(a.Merkkikoko == 0 || (a.Merkkikoko >= 8 && a.Merkkikoko <= 14));
  VARMISTA(a.RivimääräRuudussa == 0 || (a.RivimääräRuudussa >= 3 && a.RivimääräRuudussa <= 6));
  VARMISTA(a.RivimääräRuudussaTeksteissä == 0 ||
           (a.RivimääräRuudussaTeksteissä >= 6 && a.RivimääräRuudussaTeksteissä <= 10));
  VARMISTA(a.näppäinrivit() >= 3 && a.tekstirivit() >= 6);
  VARMISTA(TallennaParametrit(a, polku).isEmpty());
  VARMISTA(LueParametrit(polku) == a);
  return 0;
}
