/*
 * Keeps each learner's lesson, text and speed-test results in fixed tables and converts them to
 * and from the lines of the user file. While reading, a "Nimi=" line starts the next user, and
 * each progress line goes through lueEdistymisrivi. That function registers text and test names in
 * the shared registries and stores values only through the bounds-checked accessors. Users beyond
 * the tables' eleven keep their raw lines in Ylimääräiset. KäyttäjäRivit writes those lines back,
 * and poistaKäyttäjä re-reads them into slot 10 once a place frees.
 */
#include "store/Edistyminen.h"

#include <cmath>
#include <limits>

#include "base/Cp1252.h"
#include "base/Yleiset.h"
#include "store/Tallennus.h"

namespace {

// Bounds check shared by the accessors: a registry answer of -1, or the user -1 before the first
// Nimi= line, gives null and the value is dropped.
template <typename Taulu>
auto* haeTaulusta(Taulu& t, int käyttäjä, int nro) {
  using Tietue = std::remove_reference_t<decltype(t[0][0])>;
  if (käyttäjä < 0 || käyttäjä >= int(t.size()) || nro < 0 || nro >= int(t[0].size()))
    return static_cast<Tietue*>(nullptr);
  return &t[käyttäjä][nro];
}

// Registry numbers start at 1 because lkm is raised before the name is stored, so slot 0 never
// holds a name. Lookups use capitals, so "Kevät" after "KEVÄT" gets the same number. A new name
// gets -1 once lkm reaches Rekisterinkoko, or when the file could not store it.
qint16 indeksi(std::array<QString, Edistyminen::Rekisterinkoko + 1>& nimet, qint16& lkm,
               QHash<QString, qint16>& haku, const QString& nimi) {
  const QString iso = nimi.toUpper();
  if (const auto it = haku.constFind(iso); it != haku.constEnd()) return *it;
  if (lkm >= Edistyminen::Rekisterinkoko || !NimiVoidaanTallentaa(nimi)) return -1;
  ++lkm;
  nimet[lkm] = nimi;
  haku.insert(iso, lkm);
  return lkm;
}

// A value outside 32 bits gives 0; NaN fails both comparisons and also gives 0.
qint32 kokonaisluvuksi(QStringView kentta) {
  const double r = PyoristaParilliseen(LuvunAlku(kentta));
  if (!(r >= std::numeric_limits<qint32>::min() && r <= std::numeric_limits<qint32>::max()))
    return 0;
  return static_cast<qint32>(r);
}

// The values after the "=": fields split at ",", the last taking the rest.
// Views into the line: a file of many lines makes no copies of its pieces.
std::array<qint32, 5> kentat(QStringView loput, int lkm) {
  std::array<qint32, 5> arvot{};
  for (int i = 0; i < lkm; ++i) {
    // With lkm 5 and "3,40,120", fields 3 and 40 end at commas. The third finds no comma and takes
    // "120", and the last two read from an empty view.
    const qsizetype pilkku = i == lkm - 1 ? -1 : loput.indexOf(u',');
    arvot[i] = kokonaisluvuksi(pilkku < 0 ? loput : loput.first(pilkku));
    loput = pilkku < 0 ? QStringView() : loput.sliced(pilkku + 1);
  }
  return arvot;
}

// The name between the first two apostrophes of the head, trimmed; empty when
// the line is to be skipped.
QString nimiPäästä(QStringView pää) {
  const qsizetype a = pää.indexOf(u'\'');
  if (a < 0) return {};
  const qsizetype b = pää.indexOf(u'\'', a + 1);
  if (b < 0) return {};
  // For the head "Tekstiharjoitus ' Kevät ' " the name is "Kevät".
  return Trimmaa(pää.mid(a + 1, b - a - 1).toString());
}

Harjoitustulos tulokseksi(const std::array<qint32, 5>& a) {
  return {a[0], a[1], a[2], a[3], a[4]};
}

bool lueEdistymisrivi(Edistyminen& e, int u, const QString& rivi);

QString arvot(const Harjoitustulos& t) {
  return nLuku(t.RiviNro) + u',' + nLuku(t.RivinPituus) + u',' + nLuku(t.MerkkiLkm) + u',' +
         nLuku(t.VirheLkm) + u',' + nLuku(t.Valmis);
}

}  // namespace

Harjoitustulos* Edistyminen::harjoitus(int k, int n) { return haeTaulusta(HarjoitusTulokset, k, n); }
Harjoitustulos* Edistyminen::teksti(int k, int n) { return haeTaulusta(TekstiTulokset, k, n); }
Nopeustulos* Edistyminen::nopeustesti(int k, int n) { return haeTaulusta(NopeustestiTulokset, k, n); }
// The const forms reuse the mutable ones for their bounds check; none of them changes the tables.
const Harjoitustulos* Edistyminen::harjoitus(int k, int n) const {
  return const_cast<Edistyminen*>(this)->harjoitus(k, n);
}
const Harjoitustulos* Edistyminen::teksti(int k, int n) const {
  return const_cast<Edistyminen*>(this)->teksti(k, n);
}
const Nopeustulos* Edistyminen::nopeustesti(int k, int n) const {
  return const_cast<Edistyminen*>(this)->nopeustesti(k, n);
}

// An index past the tables removes only that user's kept lines; a negative index does nothing.
void Edistyminen::poistaKäyttäjä(int d) {
  if (d >= Käyttäjiä) {
    if (d - Käyttäjiä < Ylimääräiset.size()) Ylimääräiset.removeAt(d - Käyttäjiä);
    return;
  }
  if (d < 0) return;
  for (int u = d; u < Käyttäjiä - 1; ++u) {
    HarjoitusTulokset[u] = HarjoitusTulokset[u + 1];
    TekstiTulokset[u] = TekstiTulokset[u + 1];
    NopeustestiTulokset[u] = NopeustestiTulokset[u + 1];
  }
  HarjoitusTulokset[Käyttäjiä - 1] = {};
  TekstiTulokset[Käyttäjiä - 1] = {};
  NopeustestiTulokset[Käyttäjiä - 1] = {};
  // The first kept user becomes user 10: its lines are parsed again into the emptied slot,
  // registering any new names, and that user leaves Ylimääräiset.
  if (!Ylimääräiset.isEmpty())
    for (const QString& rivi : Ylimääräiset.takeFirst()) lueEdistymisrivi(*this, Käyttäjiä - 1, rivi);
}

bool NimiVoidaanTallentaa(const QString& nimi) {
  return cp1252::encodable(nimi) && !nimi.contains(u'\r') && !nimi.contains(u'\n');
}

QStringList TallentumattomatMerkit(const QString& nimi) {
  QStringList merkit;
  for (qsizetype i = 0; i < nimi.size(); ++i) {
    // A letter outside the Basic Multilingual Plane is two code units.
    const qsizetype n = nimi[i].isHighSurrogate() && i + 1 < nimi.size() ? 2 : 1;
    const QString merkki = nimi.sliced(i, n);
    i += n - 1;
    // A line break is listed under the word "rivinvaihto". Both \r and \n map to it, so the
    // contains check reports it once.
    const QString näkyvä = merkki == u"\r" || merkki == u"\n" ? QStringLiteral("rivinvaihto") : merkki;
    if (!NimiVoidaanTallentaa(merkki) && !merkit.contains(näkyvä)) merkit << näkyvä;
  }
  return merkit;
}

qint16 TekstiharjoitusIndeksi(Edistyminen& e, const QString& nimi) {
  return indeksi(e.TekstiNimet, e.TekstiNimiLkm, e.TekstiHaku, nimi);
}

qint16 NopeustestiIndeksi(Edistyminen& e, const QString& nimi) {
  return indeksi(e.NopeustestiNimet, e.NopeustestiNimiLkm, e.NopeustestiHaku, nimi);
}

namespace {

// A progress line of user u into the tables; values without a place are
// dropped, names registered all the same. False when the line is of no
// progress kind.
bool lueEdistymisrivi(Edistyminen& e, int u, const QString& rivi) {
  // A line with none of the three prefixes is not a progress line, and for users past eleven it is
  // not kept either.
  const bool teksti = rivi.startsWith(u"Tekstiharjoitus");
  const bool harjoitus = !teksti && rivi.startsWith(u"Harjoitus");
  const bool nopeus = !teksti && !harjoitus && rivi.startsWith(u"Nopeustesti");
  if (!teksti && !harjoitus && !nopeus) return false;
  // Every progress line is a head, "=", and the values.
  const qsizetype yhtä = rivi.indexOf(u'=');
  const QStringView pää = yhtä < 0 ? QStringView(rivi) : QStringView(rivi).first(yhtä);
  const QStringView loput = yhtä < 0 ? QStringView() : QStringView(rivi).sliced(yhtä + 1);
  if (teksti) {
    const QString nimi = nimiPäästä(pää);
    if (nimi.isEmpty()) return true;
    // The name is registered even when its values have no place.
    const qint16 nro = TekstiharjoitusIndeksi(e, nimi);
    if (auto* t = e.teksti(u, nro)) *t = tulokseksi(kentat(loput, 5));
  } else if (harjoitus) {
    // Skips the nine letters of "Harjoitus", so "Harjoitus12=..." is lesson 12; a number outside
    // 0..50 is dropped.
    const double nro = PyoristaParilliseen(LuvunAlku(rivi.mid(9)));
    if (nro >= 0 && nro < Edistyminen::Harjoituksia)
      if (auto* t = e.harjoitus(u, int(nro))) *t = tulokseksi(kentat(loput, 5));
  } else {
    const QString nimi = nimiPäästä(pää);
    if (nimi.isEmpty()) return true;
    const qint16 nro = NopeustestiIndeksi(e, nimi);
    if (auto* t = e.nopeustesti(u, nro)) {
      const auto a = kentat(loput, 2);
      *t = {a[0], a[1]};
    }
  }
  return true;
}

}  // namespace

void LueKäyttäjätiedot(const QString& polku, Edistyminen& e, QStringList& käyttäjät) {
  // A file that cannot be opened or that breaks off half-way reads as nothing.
  if (const auto tavut = LueTavut(polku)) LueKäyttäjätavut(*tavut, e, käyttäjät);
}

void LueKäyttäjätavut(const QByteArray& tavut, Edistyminen& e, QStringList& käyttäjät) {
  // u stays -1 until the first Nimi= line, so progress lines before it register names but store no
  // values.
  int u = -1;
  JaaRiveiksi(tavut, [&](QByteArrayView raaka) {
    const QString rivi = MuunnaMerkit(raaka);
    if (rivi.startsWith(u"Nimi=")) {
      ++u;
      käyttäjät.append(Trimmaa(rivi.sliced(5)));
      if (u >= Edistyminen::Käyttäjiä) e.Ylimääräiset.append(QStringList());
      return true;
    }
    // A user past the tables' eleven keeps the lines as they stand.
    if (lueEdistymisrivi(e, u, rivi) && u >= Edistyminen::Käyttäjiä) e.Ylimääräiset.last().append(rivi);
    return true;
  });
}

QStringList KäyttäjäRivit(const Edistyminen& e, const QStringList& käyttäjät) {
  QStringList rivit;
  for (int u = 0; u < käyttäjät.size(); ++u) {
    rivit << QStringLiteral("Nimi=") + käyttäjät[u];
    if (u >= Edistyminen::Käyttäjiä) {
      // Users beyond the tables' eleven: their lines as they were read.
      if (u - Edistyminen::Käyttäjiä < e.Ylimääräiset.size()) rivit << e.Ylimääräiset[u - Edistyminen::Käyttäjiä];
      continue;
    }
    for (int n = 0; n < Edistyminen::Harjoituksia; ++n) {
      const Harjoitustulos& t = e.HarjoitusTulokset[u][n];
      // Only records for which onKirjattu is true are written, so an untouched lesson leaves no
      // line.
      if (t.onKirjattu()) rivit << QStringLiteral("Harjoitus") + nLuku(qint64(n)) + u'=' + arvot(t);
    }
    for (int n = 0; n <= Edistyminen::Rekisterinkoko; ++n) {
      const Harjoitustulos& t = e.TekstiTulokset[u][n];
      if (t.onKirjattu())
        rivit << QStringLiteral("Tekstiharjoitus '") + e.TekstiNimet[n] + QStringLiteral("' =") +
                     arvot(t);
    }
    for (int n = 0; n <= Edistyminen::Rekisterinkoko; ++n) {
      const Nopeustulos& t = e.NopeustestiTulokset[u][n];
      if (t.MerkkiLkm != 0)
        rivit << QStringLiteral("Nopeustesti '") + e.NopeustestiNimet[n] + QStringLiteral("' =") +
                     nLuku(t.MerkkiLkm) + u',' + nLuku(t.VirheLkm);
    }
  }
  return rivit;
}

QByteArray KäyttäjäTavut(const Edistyminen& e, const QStringList& käyttäjät) {
  return RivienTavut(KäyttäjäRivit(e, käyttäjät));
}

QString KirjoitaKäyttäjätiedot(const QString& polku, const Edistyminen& e,
                               const QStringList& käyttäjät) {
  // With no users nothing is written, and the empty text reports success.
  if (käyttäjät.isEmpty()) return {};
  return KirjoitaTavut(polku, KäyttäjäTavut(e, käyttäjät));
}
