#include "store/Yhdistaminen.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "base/Yleiset.h"

namespace {

// A progress record by its table (0 lessons, 1 texts, 2 speed tests) and its
// number there; only the records that the file keeps.
struct Avain {
  int taulu;
  int nro;
  auto operator<=>(const Avain&) const = default;
};
using Arvot = std::array<qint32, 5>;
using Tietueet = std::map<Avain, Arvot>;

struct Käyttäjä {
  QString nimi;
  Tietueet tietueet;
  bool operator==(const Käyttäjä&) const = default;
};

Arvot arvot(const Harjoitustulos& t) { return {t.RiviNro, t.RivinPituus, t.MerkkiLkm, t.VirheLkm, t.Valmis}; }

Tietueet tietueet(const Edistyminen& e, int u) {
  Tietueet t;
  if (u >= Edistyminen::Käyttäjiä) return t;
  for (int n = 0; n < Edistyminen::Harjoituksia; ++n)
    if (e.HarjoitusTulokset[u][n].onKirjattu()) t[{0, n}] = arvot(e.HarjoitusTulokset[u][n]);
  for (int n = 0; n <= Edistyminen::Rekisterinkoko; ++n) {
    if (e.TekstiTulokset[u][n].onKirjattu()) t[{1, n}] = arvot(e.TekstiTulokset[u][n]);
    const Nopeustulos& s = e.NopeustestiTulokset[u][n];
    if (s.MerkkiLkm != 0) t[{2, n}] = {s.MerkkiLkm, s.VirheLkm, 0, 0, 0};
  }
  return t;
}

// The tables of user u from the records; a user past the tables' eleven has
// no place for them.
void aseta(Edistyminen& e, int u, const Tietueet& t) {
  if (u >= Edistyminen::Käyttäjiä) return;
  for (const auto& [a, v] : t) {
    if (a.taulu == 2) {
      if (Nopeustulos* s = e.nopeustesti(u, a.nro)) *s = {v[0], v[1]};
    } else if (Harjoitustulos* h = a.taulu == 0 ? e.harjoitus(u, a.nro) : e.teksti(u, a.nro)) {
      *h = {v[0], v[1], v[2], v[3], v[4]};
    }
  }
}

// Empty tables with the names of e's registries under the same numbers.
Edistyminen rekisterit(const Edistyminen& e) {
  Edistyminen r;
  for (int k = 1; k <= e.TekstiNimiLkm; ++k) TekstiharjoitusIndeksi(r, e.TekstiNimet[k]);
  for (int k = 1; k <= e.NopeustestiNimiLkm; ++k) NopeustestiIndeksi(r, e.NopeustestiNimet[k]);
  return r;
}

QStringList nimirivi(const QString& nimi) { return {QStringLiteral("Nimi=") + nimi}; }

// A user's records from its progress lines, read as the file's would be.
Tietueet luetut(const Edistyminen& rekisteri, const QStringList& rivit, const QString& nimi) {
  Edistyminen apu = rekisteri;
  QStringList nimet;
  LueKäyttäjätavut(RivienTavut(nimirivi(nimi) + rivit), apu, nimet);
  return tietueet(apu, 0);
}

// A user's progress lines, written as the file's would be.
QStringList kirjoitetut(const Edistyminen& rekisteri, const Tietueet& t, const QString& nimi) {
  Edistyminen apu = rekisteri;
  aseta(apu, 0, t);
  return KäyttäjäRivit(apu, {nimi}).mid(1);
}

QList<Käyttäjä> käyttäjät(const Käyttäjätiedot& k) {
  QList<Käyttäjä> tulos;
  tulos.reserve(k.nimet.size());
  for (int u = 0; u < k.nimet.size() && u < Edistyminen::Käyttäjiä; ++u)
    tulos.append({k.nimet[u], tietueet(k.edistyminen, u)});
  if (k.nimet.size() <= Edistyminen::Käyttäjiä) return tulos;
  // Past the tables' eleven, what is kept of a user is its lines in the
  // file: read them back into records.
  const Edistyminen rekisteri = rekisterit(k.edistyminen);
  const QStringList rivit = KäyttäjäRivit(k.edistyminen, k.nimet);
  int u = -1;
  QStringList omat;
  auto valmis = [&] {
    if (u >= Edistyminen::Käyttäjiä) tulos.append({k.nimet[u], luetut(rekisteri, omat, k.nimet[u])});
    omat.clear();
  };
  for (const QString& r : rivit) {
    if (r.startsWith(u"Nimi=")) {
      valmis();
      ++u;
    } else if (u >= Edistyminen::Käyttäjiä) {
      omat << r;
    }
  }
  valmis();
  return tulos;
}

// How many records two users hold alike: which of two users of one name a
// user of a later list continues.
int samat(const Tietueet& a, const Tietueet& b) {
  int n = 0;
  for (const auto& [k, v] : a)
    if (const auto it = b.find(k); it != b.end() && it->second == v) ++n;
  return n;
}

// Past this many pairs the alignment goes by names alone.
constexpr qint64 kSuurinVertailu = 250000;

// For each user of x, the user of p it continues, or -1 for one added since.
// Users keep their order, so this is the longest common subsequence of the
// names; where names repeat, the pairing that keeps the most records alike.
QList<int> vastaavuus(const QList<Käyttäjä>& p, const QList<Käyttäjä>& x) {
  const int n = int(p.size()), m = int(x.size());
  QList<int> tulos(m, -1);
  bool samatNimet = n == m;
  for (int i = 0; samatNimet && i < n; ++i) samatNimet = p[i].nimi == x[i].nimi;
  if (samatNimet) {
    for (int i = 0; i < m; ++i) tulos[i] = i;
    return tulos;
  }
  if (qint64(n + 1) * (m + 1) > kSuurinVertailu) {
    // A damaged file of thousands of names: each user takes the next unused
    // user of its name.
    QHash<QString, QList<int>> paikat;
    for (int i = 0; i < n; ++i) paikat[p[i].nimi].append(i);
    int viimeisin = -1;
    for (int j = 0; j < m; ++j) {
      const QList<int>& l = paikat.value(x[j].nimi);
      const auto it = std::upper_bound(l.begin(), l.end(), viimeisin);
      if (it == l.end()) continue;
      tulos[j] = viimeisin = *it;
    }
    return tulos;
  }
  // paras[i][j]: (pairs, records alike) over p[i..] and x[j..].
  using Pisteet = std::pair<int, int>;
  const int leveys = m + 1;
  std::vector<Pisteet> paras(size_t(n + 1) * leveys, {0, 0});
  std::vector<int> pari(size_t(n + 1) * leveys, -1);  // records alike when names agree
  auto at = [leveys](int i, int j) { return size_t(i) * leveys + j; };
  for (int i = n - 1; i >= 0; --i) {
    for (int j = m - 1; j >= 0; --j) {
      Pisteet b = std::max(paras[at(i + 1, j)], paras[at(i, j + 1)]);
      if (p[i].nimi == x[j].nimi) {
        pari[at(i, j)] = samat(p[i].tietueet, x[j].tietueet);
        const Pisteet d = paras[at(i + 1, j + 1)];
        b = std::max(b, Pisteet{d.first + 1, d.second + pari[at(i, j)]});
      }
      paras[at(i, j)] = b;
    }
  }
  for (int i = 0, j = 0; i < n && j < m;) {
    const Pisteet nyt = paras[at(i, j)];
    const int s = pari[at(i, j)];
    if (s >= 0 && nyt == Pisteet{paras[at(i + 1, j + 1)].first + 1, paras[at(i + 1, j + 1)].second + s}) {
      tulos[j] = i;
      ++i;
      ++j;
    } else if (nyt == paras[at(i + 1, j)]) {
      ++i;
    } else {
      ++j;
    }
  }
  return tulos;
}

// The keys whose records differ between two states of one user.
std::vector<Avain> muutetut(const Tietueet& ennen, const Tietueet& nyt) {
  std::vector<Avain> tulos;
  for (const auto& [k, v] : nyt)
    if (const auto it = ennen.find(k); it == ennen.end() || it->second != v) tulos.push_back(k);
  for (const auto& [k, v] : ennen)
    if (!nyt.contains(k)) tulos.push_back(k);
  return tulos;
}

void sovella(Tietueet& kohde, const Tietueet& omat, const std::vector<Avain>& avaimet) {
  for (const Avain& k : avaimet) {
    if (const auto it = omat.find(k); it != omat.end())
      kohde[k] = it->second;
    else
      kohde.erase(k);
  }
}

}  // namespace

Käyttäjätiedot LueRekistereillä(const QByteArray& tavut, const Edistyminen& rekisteri) {
  Käyttäjätiedot t{{}, rekisterit(rekisteri)};
  LueKäyttäjätavut(tavut, t.edistyminen, t.nimet);
  return t;
}

Yhdistetyt YhdistäKäyttäjätiedot(const Käyttäjätiedot& pohja, const Käyttäjätiedot& omat,
                                  const Käyttäjätiedot& levyllä, const QHash<QString, int>& poistetutMuualla) {
  const QList<Käyttäjä> P = käyttäjät(pohja), O = käyttäjät(omat), L = käyttäjät(levyllä);
  QList<Käyttäjä> tulos;
  QList<int> paikat(O.size(), -1);

  if (L == P) {
    // Nobody else changed anything: ours as they are.
    tulos = O;
    for (int o = 0; o < O.size(); ++o) paikat[o] = o;
  } else {
    const QList<int> oP = vastaavuus(P, O), lP = vastaavuus(P, L);
    QHash<QString, int> poistettavat = poistetutMuualla;
    QList<int> pO(P.size(), -1), pL(P.size(), -1);
    for (int o = 0; o < O.size(); ++o)
      if (oP[o] >= 0) pO[oP[o]] = o;
    for (int l = 0; l < L.size(); ++l)
      if (lP[l] >= 0) pL[lP[l]] = l;
    auto omatMuutokset = [&](int o) {
      return oP[o] >= 0 ? muutetut(P[oP[o]].tietueet, O[o].tietueet) : muutetut({}, O[o].tietueet);
    };

    // The file's users in its order, with what changed here.
    QList<bool> lisättyMuualla;
    for (int l = 0; l < L.size(); ++l) {
      const int p = lP[l];
      if (p >= 0 && pO[p] < 0) continue;  // deleted here
      Käyttäjä k = L[l];
      if (p >= 0) {
        const int o = pO[p];
        sovella(k.tietueet, O[o].tietueet, omatMuutokset(o));
        paikat[o] = int(tulos.size());
      }
      tulos.append(std::move(k));
      lisättyMuualla.append(p < 0);
    }
    // Ours that the file lacks: added here, or deleted elsewhere.
    for (int o = 0; o < O.size(); ++o) {
      if (paikat[o] >= 0) continue;
      const std::vector<Avain> muutokset = omatMuutokset(o);
      if (oP[o] >= 0) {
        // Removed elsewhere: gone, unless its learner practised here since.
        // Missing with no such fact, it stays.
        int& poistoja = poistettavat[O[o].nimi];
        if (poistoja > 0) {
          --poistoja;
          if (muutokset.empty()) continue;
        }
      } else {
        // Added in two programs at once: one learner, one user.
        const auto sama = std::find_if(tulos.begin(), tulos.end(), [&](const Käyttäjä& k) {
          const qsizetype r = &k - tulos.data();
          return lisättyMuualla[r] && k.nimi == O[o].nimi && !paikat.contains(int(r));
        });
        if (sama != tulos.end()) {
          sovella(sama->tietueet, O[o].tietueet, muutokset);
          paikat[o] = int(sama - tulos.begin());
          continue;
        }
      }
      paikat[o] = int(tulos.size());
      tulos.append(O[o]);
      lisättyMuualla.append(false);
    }
    // Each program deleted the users that the other kept: there must be one
    // user at least, and ours are the ones this learner sees.
    if (tulos.isEmpty()) {
      tulos = O;
      for (int o = 0; o < O.size(); ++o) paikat[o] = o;
    }
  }

  Yhdistetyt y{{{}, rekisterit(levyllä.edistyminen)}, paikat};
  for (const Käyttäjä& k : tulos) y.tiedot.nimet.append(k.nimi);
  if (tulos.size() > Edistyminen::Käyttäjiä) {
    // Users past the tables' eleven keep their records as lines, the way
    // reading the file keeps them.
    const Edistyminen rekisteri = y.tiedot.edistyminen;
    QStringList rivit;
    for (int r = 0; r < tulos.size(); ++r) {
      rivit << nimirivi(tulos[r].nimi);
      if (r >= Edistyminen::Käyttäjiä) rivit << kirjoitetut(rekisteri, tulos[r].tietueet, tulos[r].nimi);
    }
    QStringList luetutNimet;
    LueKäyttäjätavut(RivienTavut(rivit), y.tiedot.edistyminen, luetutNimet);
  }
  for (int r = 0; r < tulos.size() && r < Edistyminen::Käyttäjiä; ++r)
    aseta(y.tiedot.edistyminen, r, tulos[r].tietueet);
  return y;
}

Asetukset YhdistäAsetukset(const Asetukset& pohja, const Asetukset& omat, const Asetukset& levyllä) {
  Asetukset a = levyllä;
  auto ota = [&](auto Asetukset::*kenttä) {
    if (omat.*kenttä != pohja.*kenttä) a.*kenttä = omat.*kenttä;
  };
  ota(&Asetukset::NäpHarjKirjoitusvirheestäMerkkiääni);
  ota(&Asetukset::NäppäimistöNäkyvillä);
  ota(&Asetukset::NäppäimistössäNäppäinrajat);
  ota(&Asetukset::NäytetäänKäsKirjain);
  ota(&Asetukset::RivinLopetusVälilyönnillä);
  ota(&Asetukset::Merkkikoko);
  ota(&Asetukset::RivimääräRuudussa);
  ota(&Asetukset::RivimääräRuudussaTeksteissä);
  ota(&Asetukset::TekstiKirjoitusKorjausnäppäin);
  ota(&Asetukset::NopeustestissaKuluvaAika);
  return a;
}
