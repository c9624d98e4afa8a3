#include "store/Historia.h"

#include <algorithm>

namespace {

struct Laji {
  Harjoituslaji laji;
  const char* sana;
};
constexpr Laji lajit[] = {
    {Harjoituslaji::Näppäinharjoitus, "nappain"}, {Harjoituslaji::Kirjainharjoitus, "kirjain"},
    {Harjoituslaji::Tekstiharjoitus, "teksti"},   {Harjoituslaji::Nopeustesti, "nopeustesti"},
    {Harjoituslaji::Peli, "peli"},
};

void järjestä(Historiamerkinnät& m) {
  std::stable_sort(m.begin(), m.end(),
                   [](const Historiamerkintä& a, const Historiamerkintä& b) { return a.aika < b.aika; });
}

void lisääMerkintöihin(Historiamerkinnät& kohde, const Historiamerkinnät& lisättävät) {
  kohde += lisättävät;
  järjestä(kohde);
}

}  // namespace

QString Lajisana(Harjoituslaji laji) {
  for (const Laji& l : lajit)
    if (l.laji == laji) return QString::fromLatin1(l.sana);
  return {};
}

std::optional<Harjoituslaji> LajiSanasta(const QString& sana) {
  for (const Laji& l : lajit)
    if (sana == QLatin1String(l.sana)) return l.laji;
  return std::nullopt;
}

double MerkkejäMinuutissa(qint64 merkit, qint64 kestoMs) {
  return kestoMs > 0 ? double(merkit) * 60000.0 / double(kestoMs) : 0.0;
}

double VirheitäProsentteina(qint64 merkit, qint64 virheet) {
  return merkit > 0 ? double(virheet) * 100.0 / double(merkit) : 0.0;
}

void Historia::lisää(const QString& oppilas, Historiamerkintä merkintä) {
  if (oppilas.isEmpty()) return;
  // Whole seconds: the file keeps no more, and what is shown before a save
  // must be what is shown after it.
  merkintä.aika = merkintä.aika.addMSecs(-merkintä.aika.time().msec());
  Historiamerkinnät& m = lisätyt_[oppilas];
  m.append(std::move(merkintä));
  järjestä(m);
}

void Historia::sovella(Historiat& h, const Muutos& m) {
  const auto it = h.find(m.nimi);
  if (it == h.end()) return;
  if (m.uusi.isEmpty()) {
    h.erase(it);
    return;
  }
  if (m.uusi == m.nimi) return;
  const Historiamerkinnät vanhat = std::move(it->second);
  h.erase(it);
  lisääMerkintöihin(h[m.uusi], vanhat);
}

void Historia::poistaOppilas(const QString& nimi) {
  const Muutos m{nimi, {}};
  sovella(levyllä_, m);
  sovella(lisätyt_, m);
  muutokset_.append(m);
}

void Historia::nimeäUudelleen(const QString& vanha, const QString& uusi) {
  if (vanha == uusi || uusi.isEmpty()) return;
  const Muutos m{vanha, uusi};
  sovella(levyllä_, m);
  sovella(lisätyt_, m);
  muutokset_.append(m);
}

Historiamerkinnät Historia::merkinnät(const QString& oppilas) const {
  Historiamerkinnät m;
  if (const auto it = levyllä_.find(oppilas); it != levyllä_.end()) m = it->second;
  if (const auto it = lisätyt_.find(oppilas); it != lisätyt_.end()) lisääMerkintöihin(m, it->second);
  return m;
}

QStringList Historia::oppilaat() const {
  QStringList n;
  for (const auto& [nimi, m] : levyllä_) n << nimi;
  for (const auto& [nimi, m] : lisätyt_)
    if (!levyllä_.count(nimi)) n << nimi;
  n.sort();
  return n;
}

Historiat Historia::yhdistä(Historiat levy, const QStringList& poistetutMuualla, const QDateTime& nyt) const {
  for (const Muutos& m : muutokset_) sovella(levy, m);
  // Only the entries this program saw of a learner removed elsewhere: a
  // learner of the same name added after the removal keeps what it has.
  for (const QString& nimi : poistetutMuualla) {
    const auto nähty = levyllä_.find(nimi);
    const auto it = levy.find(nimi);
    if (nähty == levyllä_.end() || it == levy.end()) continue;
    it->second.removeIf([&](const Historiamerkintä& m) { return nähty->second.contains(m); });
    if (it->second.isEmpty()) levy.erase(it);
  }
  for (const auto& [nimi, m] : lisätyt_) lisääMerkintöihin(levy[nimi], m);
  tiivistä(levy, nyt);
  return levy;
}

void Historia::tallennettu(Historiat kirjoitettu) {
  levyllä_ = std::move(kirjoitettu);
  lisätyt_.clear();
  muutokset_.clear();
}

void Historia::luettu(Historiat levy) {
  levyllä_ = std::move(levy);
  for (const Muutos& m : muutokset_) sovella(levyllä_, m);
}

// Summing of old entries: written with the file's code.
void Historia::tiivistä(Historiat&, const QDateTime&) {}
