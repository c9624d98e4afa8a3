#include "texts/Rivitys.h"

#include "store/Sovellus.h"

namespace {

// Hands the pieces of one line to pala in order, as views into the line. Each cut is found by
// looking back at most 70 characters from where the piece starts, so a line
// of any length costs its length, never its square.
template <typename Pala>
void paloittele(const QString& l, Pala&& pala) {
  const qsizetype n = l.size();
  qsizetype a = 0;
  while (n - a > PisinTekstirivi) {
    qsizetype väli = a + PisinTekstirivi - 1;  // the 70th character of the rest
    while (väli > a && l[väli] != u' ') --väli;
    if (väli > a) {
      pala(QStringView(l).sliced(a, väli - a));
      a = väli + 1;  // the blank is dropped
    } else {
      pala(QStringView(l).sliced(a, PisinTekstirivi));
      a += PisinTekstirivi;
    }
  }
  if (a < n) pala(QStringView(l).sliced(a));
}

}  // namespace

QStringList Rivitä(const QStringList& rivit) {
  QStringList tulos;
  for (const QString& l : rivit) paloittele(l, [&tulos](QStringView pala) { tulos << pala.toString(); });
  return tulos;
}

int RivitäPuskuri(Harjoituspuskuri& puskuri) {
  std::array<QString, Harjoituspuskuri::Koko + 1> uudet;
  int lkm = 0, pois = 0;
  for (int j = 1; j <= puskuri.RiviLkm; ++j)
    paloittele(puskuri.rivi(j), [&](QStringView pala) {
      if (lkm < Harjoituspuskuri::Koko)
        uudet[++lkm] = pala.toString();
      else
        ++pois;  // past the buffer's 200 lines only the count matters
    });
  puskuri.HarjoitusRivit = std::move(uudet);
  puskuri.RiviLkm = qint16(lkm);
  return pois;
}
