/*
 * Aligns an expected word with the typed one by filling a full edit-distance table, then walks it
 * back from the bottom-right corner to read off one step per edit. KirjaaSana turns each step into
 * a keystroke record for the per-key figures, or into an extra-key record for typed characters
 * left over.
 */
#include "keyboard/Kohdistus.h"

#include <algorithm>
#include <vector>

#include "store/Nappaintilasto.h"

QList<Kohdistettu> Kohdista(const QString& odotettu, const QString& kirjoitettu) {
  const QList<uint> a = odotettu.toUcs4(), b = kirjoitettu.toUcs4();
  const qsizetype n = a.size(), m = b.size();
  // Each row has m + 1 cells because column 0 stands for the empty prefix of the typed word.
  const qsizetype leveys = m + 1;
  // d[i * leveys + j]: the fewest edits that turn a[0, i) into b[0, j).
  std::vector<int> d(size_t((n + 1) * leveys));
  auto at = [&](qsizetype i, qsizetype j) -> int& { return d[size_t(i * leveys + j)]; };
  for (qsizetype i = 0; i <= n; ++i) at(i, 0) = int(i);
  for (qsizetype j = 0; j <= m; ++j) at(0, j) = int(j);
  for (qsizetype i = 1; i <= n; ++i)
    for (qsizetype j = 1; j <= m; ++j)
      at(i, j) = std::min({at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1), at(i - 1, j) + 1, at(i, j - 1) + 1});

  QList<Kohdistettu> askeleet;
  askeleet.reserve(std::max(n, m));
  qsizetype i = n, j = m;
  // For "ab" typed as "b": at(2,1) = 1 equals at(1,0) + 0, so "b" is taken as right, then at(1,0)
  // = 1 gives "a" as missing; reversed, the steps are Puuttuu a, Oikein b.
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1)) {
      const bool sama = a[i - 1] == b[j - 1];
      askeleet.append({sama ? Kohdistettu::Laji::Oikein : Kohdistettu::Laji::Vaihdettu, a[i - 1], b[j - 1]});
      --i;
      --j;
    } else if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
      askeleet.append({Kohdistettu::Laji::Puuttuu, a[i - 1], 0});
      --i;
    } else {
      askeleet.append({Kohdistettu::Laji::Ylimääräinen, 0, b[j - 1]});
      --j;
    }
  }
  // Steps were gathered last character first.
  std::reverse(askeleet.begin(), askeleet.end());
  return askeleet;
}

void KirjaaSana(Näppäintilasto& tilasto, const QString& oppilas, const QString& odotettu,
                const QString& kirjoitettu) {
  for (const Kohdistettu& k : Kohdista(odotettu, kirjoitettu)) {
    if (k.laji == Kohdistettu::Laji::Ylimääräinen) {
      tilasto.kirjaaYlimääräinen(oppilas, k.kirjoitettu);
      continue;
    }
    Näppäinlyönti l;
    l.odotettu = k.odotettu;
    if (k.laji != Kohdistettu::Laji::Puuttuu) l.kirjoitettu = k.kirjoitettu;
    l.oikein = k.laji == Kohdistettu::Laji::Oikein;
    tilasto.kirjaa(oppilas, l);
  }
}
