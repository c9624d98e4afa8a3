/*
 * Turns a learner's per-key table into what the key statistics show: figures summed onto keys,
 * characters named for display, characters and confusions ordered worst first, colour points and
 * the drill's letters. Each function reads only the table it is given and returns a new value;
 * none keeps state between calls.
 */
#include "report/Nappaintilastonakyma.h"

#include <QChar>
#include <algorithm>

#include "keyboard/Merkinnappain.h"
#include "lessons/Kirjainvalinta.h"

std::array<Merkkiluvut, NäppäinLkm> Näppäinluvut(const Merkkitaulu& taulu) {
  std::array<Merkkiluvut, NäppäinLkm> n{};
  for (const auto& [merkki, luvut] : taulu)
    if (const qint16 i = MerkinNäppäin(merkki); i >= 0) n[i].lisää(luvut);
  return n;
}

QString MerkinNimi(char32_t merkki) {
  if (merkki == U' ') return QStringLiteral("välilyönti");
  // Control characters, the range 0x7F to 0x9F, the line and paragraph separators, surrogates and
  // values beyond Unicode are shown by code. A tab (0x09) becomes "U+0009": four hex digits at
  // least, zero-padded and upper-cased.
  const bool näkymätön = merkki < 0x20 || (merkki >= 0x7F && merkki < 0xA0) || merkki == 0x2028 ||
                         merkki == 0x2029 || merkki > 0x10FFFF || (merkki >= 0xD800 && merkki < 0xE000);
  if (näkymätön) return QStringLiteral("U+%1").arg(uint(merkki), 4, 16, QLatin1Char('0')).toUpper();
  return QString::fromUcs4(&merkki, 1);
}

QList<char32_t> HeikoimmatEnsin(const Merkkitaulu& taulu) {
  QList<char32_t> järjestys;
  // Heikoimmat is asked for as many entries as the table holds, so every scored character comes
  // back in its order. The characters with some attempts but too few to score are appended after
  // them.
  for (const Heikkous& h : Heikoimmat(taulu, int(taulu.size()))) järjestys.append(h.merkki);
  QList<char32_t> vähät;
  for (const auto& [merkki, m] : taulu)
    if (m.yritykset > 0 && m.yritykset < HeikkoudenVähimmäisyritykset) vähät.append(merkki);
  // A tie on error rate goes to the character with more attempts; stable_sort keeps the table's
  // iteration order among full ties.
  std::stable_sort(vähät.begin(), vähät.end(), [&taulu](char32_t a, char32_t b) {
    const Merkkiluvut& x = taulu.at(a);
    const Merkkiluvut& y = taulu.at(b);
    if (x.virheprosentti() != y.virheprosentti()) return x.virheprosentti() > y.virheprosentti();
    return x.yritykset > y.yritykset;
  });
  return järjestys + vähät;
}

QList<Sekaannusrivi> Sekaannuslista(const Merkkitaulu& taulu) {
  QList<Sekaannusrivi> lista;
  for (const auto& [merkki, m] : taulu)
    for (const Sekaannus& s : m.sekaannukset) lista.append({merkki, s.merkki, s.määrä});
  std::stable_sort(lista.begin(), lista.end(), [](const Sekaannusrivi& a, const Sekaannusrivi& b) {
    if (a.määrä != b.määrä) return a.määrä > b.määrä;
    if (a.odotettu != b.odotettu) return a.odotettu < b.odotettu;
    return a.kirjoitettu < b.kirjoitettu;
  });
  return lista;
}

QString SekaannusTeksti(const Sekaannusrivi& s) {
  const QString kertaa = s.määrä == 1 ? QStringLiteral("kerran") : QStringLiteral("%1 kertaa").arg(s.määrä);
  return QStringLiteral("kirjoitettu %1, pitäisi olla %2 (%3)")
      .arg(MerkinNimi(s.kirjoitettu), MerkinNimi(s.odotettu), kertaa);
}

std::optional<double> Väripisteet(const Merkkiluvut& näppäin, Värinäkymä näkymä,
                                  std::optional<double> kaikkienKeskiaikaMs) {
  if (näppäin.yritykset < HeikkoudenVähimmäisyritykset) return std::nullopt;
  if (näkymä == Värinäkymä::Virheet) return näppäin.virheprosentti();
  const std::optional<double> oma = näppäin.keskiaikaMs();
  // There is no speed point without the key's own mean or the overall mean, when the overall mean
  // is zero or less (the ratio below would divide by it), or when the key has too few timed
  // keystrokes.
  if (!oma || !kaikkienKeskiaikaMs || *kaikkienKeskiaikaMs <= 0 ||
      näppäin.ajastetut < HitaudenVähimmäisajastetut)
    return std::nullopt;
  // Example: a key mean of 280 ms against 200 ms gives 1.4 − 1 = 0.4, times HitaudenPaino.
  return HitaudenPaino * (*oma / *kaikkienKeskiaikaMs - 1.0);
}

double KeskiaikaPisteille(double p, double kaikkienKeskiaikaMs) {
  // This inverts the speed formula by solving p = HitaudenPaino × (m / mean − 1) for m. p = 0
  // gives the mean itself.
  return kaikkienKeskiaikaMs * (1.0 + p / HitaudenPaino);
}

QString HeikoimmatKirjaimet(const Merkkitaulu& taulu) {
  // A letter's figures in both cases together: the drill practises the key.
  Merkkitaulu kirjaimet;
  for (const auto& [merkki, m] : taulu)
    if (QChar::isLetter(merkki)) kirjaimet[QChar::toUpper(merkki)].lisää(m);
  // The mean of the whole table, so a letter is slow against every key.
  const std::optional<double> keskiaika = Keskiaika(taulu);
  QList<Heikkous> h;
  for (const auto& [merkki, m] : kirjaimet) {
    const QString teksti = QString::fromUcs4(&merkki, 1);
    // A letter is skipped when its upper case does not fit in one UTF-16 unit or when it is on the
    // home row.
    if (teksti.size() != 1 || Perusrivi.contains(teksti)) continue;
    if (const std::optional<double> p = Heikkouspisteet(m, keskiaika)) h.append({merkki, *p});
  }
  std::stable_sort(h.begin(), h.end(), [](const Heikkous& a, const Heikkous& b) {
    return a.pisteet != b.pisteet ? a.pisteet > b.pisteet : a.merkki < b.merkki;
  });
  QString valitut;
  for (const Heikkous& k : h) {
    if (valitut.size() >= HeikoimpiaEnintään) break;
    // Example: scores 7, 3, −1, −2, −4 give four letters. The two negatives are taken only to
    // reach HeikoimpiaVähintään, and −4 then ends the list.
    if (k.pisteet <= 0 && valitut.size() >= HeikoimpiaVähintään) break;
    valitut += QString::fromUcs4(&k.merkki, 1);
  }
  return valitut;
}
