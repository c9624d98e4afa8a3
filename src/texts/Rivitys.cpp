#include "texts/Rivitys.h"

#include "app/Sovellus.h"

QStringList Rivitä(const QStringList& rivit) {
  QStringList tulos;
  for (QString l : rivit) {
    while (l.size() > PisinTekstirivi) {
      const qsizetype väli = l.lastIndexOf(u' ', PisinTekstirivi - 1);  // 0-based
      if (väli >= 1) {
        tulos << l.left(väli);
        l = l.mid(väli + 1);
      } else {
        tulos << l.left(PisinTekstirivi);
        l = l.mid(PisinTekstirivi);
      }
    }
    if (!l.isEmpty()) tulos << l;
  }
  return tulos;
}

int RivitäPuskuri(Harjoituspuskuri& puskuri) {
  QStringList rivit;
  for (int j = 1; j <= puskuri.RiviLkm; ++j) rivit << puskuri.rivi(j);
  const QStringList uudet = Rivitä(rivit);
  const int mahtuu = std::min<int>(int(uudet.size()), Harjoituspuskuri::Koko);
  for (int j = 1; j <= Harjoituspuskuri::Koko; ++j)
    puskuri.HarjoitusRivit[j] = j <= mahtuu ? uudet[j - 1] : QString();
  puskuri.RiviLkm = qint16(mahtuu);
  return int(uudet.size()) - mahtuu;
}
