// The games' top-ten file: any bytes open as ten records of 1024 bytes whose
// names and scores show in at most ten characters; a score placed in a table
// keeps the record's size and its bytes after the ranks, and what is written
// reads back the same, the other games' records untouched.
#include "Sumea.h"
#include "games/Pistetulos.h"
#include "games/Tulostiedosto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t koko) {
  const QString polku = sumeaTiedosto(data, koko, "PeliTulo.Dat");
  QString virhe;
  std::optional<Tulostiedosto> t = Tulostiedosto::AvaaTulostiedosto(polku, virhe);
  VARMISTA(t.has_value() && virhe.isEmpty());
  for (int peli = 1; peli <= Tulostiedosto::Tietueita; ++peli) {
    const QByteArray tietue = t->LueTulostietue(peli);
    VARMISTA(tietue.size() == Tulostiedosto::TietueenPituus);
    for (int k = 1; k <= 10; ++k) VARMISTA(SijanNimi(tietue, k).size() <= 10 && SijanPisteet(tietue, k).size() <= 10);
  }

  const int peli = int(koko % Tulostiedosto::Tietueita) + 1;
  const QByteArray vanha = t->LueTulostietue(peli);
  const QByteArray kenttä = Pistekenttä(double(koko % 100000) - 50);
  const int k = Sijoitus(vanha, kenttä, koko % 2 == 1);
  VARMISTA(k >= 0 && k <= 10);
  if (k == 0) return 0;
  const QByteArray uusi = LisääSijoitukseen(vanha, k, QStringLiteral("Pelaaja"), kenttä);
  VARMISTA(uusi.size() == Tulostiedosto::TietueenPituus && uusi.mid(200) == vanha.mid(200));
  VARMISTA(SijanNimi(uusi, k) == QStringLiteral("Pelaaja   ") && uusi.mid(20 * (k - 1) + 10, 10) == kenttä);
  VARMISTA(t->KirjoitaTulostietue(peli, uusi).isEmpty());
  const std::optional<Tulostiedosto> luettu = Tulostiedosto::AvaaTulostiedosto(polku, virhe);
  VARMISTA(luettu.has_value());
  for (int p = 1; p <= Tulostiedosto::Tietueita; ++p)
    VARMISTA(luettu->LueTulostietue(p) == (p == peli ? uusi : t->LueTulostietue(p)));
  return 0;
}
