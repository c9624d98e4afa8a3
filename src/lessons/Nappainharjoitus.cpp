#include "lessons/Nappainharjoitus.h"

#include <algorithm>

#include "store/Edistyminen.h"
#include "keyboard/Nappainsaannot.h"
#include "store/Sovellus.h"
#include "base/Yleiset.h"

Näppäinharjoitus::Näppäinharjoitus(Harjoituspuskuri& puskuri, const Asetukset& asetukset)
    : p_(puskuri), asetukset_(asetukset) {
  // A page needs at least one line.
  asetukset_.rivejäSivulla = std::max(1, asetukset_.rivejäSivulla);
}

QStringList Näppäinharjoitus::liianPitkätRivit() const {
  QStringList pitkät;
  for (int i = 1; i <= p_.RiviLkm; ++i)
    if (p_.rivi(i).size() > NäytettäväLeveys) pitkät << p_.rivi(i);
  return pitkät;
}

QStringList Näppäinharjoitus::pituusilmoitukset() const {
  QStringList ilmoitukset;
  for (const QString& r : liianPitkätRivit()) {
    // A message box of a whole megabyte line would take half a minute to lay
    // out; the start of the line tells which one it is.
    const QString näytetään = r.size() > NäytettäväPituus ? r.left(NäytettäväPituus) + QStringLiteral(" …") : r;
    ilmoitukset << QStringLiteral("Rivin pituus liian pitkä:\n") + näytetään;
  }
  return ilmoitukset;
}

void Näppäinharjoitus::aloita() {
  for (auto& r : p_.SyötetytRivit) r.clear();
  p_.KäsiteltäväRivi = 1;
  MerkkiLkm = 0;
  VirheLkm = 0;
  MerkkejäYhteensä = 0;
  for (int i = 1; i <= p_.RiviLkm; ++i) MerkkejäYhteensä += qint32(p_.rivi(i).size());
  valmis_ = p_.rivi(1).isEmpty();
}

bool Näppäinharjoitus::jatkaTallenteesta(Harjoitustulos* tulos, int harjoitusNro,
                                         const std::function<bool()>& kysy) {
  if (!tulos) return false;
  if (harjoitusNro <= 0 || tulos->RiviNro == 0) {
    tulos->Valmis = 0;
    return false;
  }
  if (!kysy()) {
    *tulos = Harjoitustulos{};
    return false;
  }
  // A record from a longer version of the lesson, or a damaged one, must not
  // lead past the buffer: the place stays within the lines and just past them.
  const int k = int(std::clamp<qint64>(tulos->RiviNro, 1, p_.RiviLkm + 1));
  p_.KäsiteltäväRivi = qint16(k);
  for (int i = 1; i < k; ++i) p_.SyötetytRivit[i] = p_.HarjoitusRivit[i];
  if (k <= Harjoituspuskuri::Koko) {
    const qsizetype n = std::clamp<qint64>(tulos->RivinPituus, 0, p_.rivi(k).size());
    p_.SyötetytRivit[k] = p_.rivi(k).left(n);
  }
  MerkkiLkm = tulos->MerkkiLkm;
  VirheLkm = tulos->VirheLkm;
  // Resumed after the last line: there is nothing left to type.
  valmis_ = p_.rivi(k).isEmpty();
  return true;
}

Askeltulos Näppäinharjoitus::näppäin(const Näppäinpainallus& n) {
  if (valmis_) return {};
  const int k = K();
  Näppäintilanne t;
  t.vk = n.vk;
  t.shift = n.shift;
  t.ctrl = n.ctrl;
  t.alt = n.alt;
  t.kirjoitettu = p_.syötetty(k);
  t.odotettu = p_.rivi(k);
  t.välilyöntiLopettaa = asetukset_.välilyöntiLopettaa;
  t.virheestäPiippaus = asetukset_.virheestäPiippaus;
  t.leveysMerkkeinä = asetukset_.leveysMerkkeinä;
  const Näppäinpäätös päätös = NäppäinAlas(Drilli::Näppäin, t);

  switch (päätös.laji) {
    case Näppäinpäätös::Hylätty:
    case Näppäinpäätös::Askelpalautin:
      return {Askeltulos::Hylätty, päätös.piippaa, false};
    case Näppäinpäätös::Rivinvaihto: {
      const qsizetype puuttuu = Trimmaa(t.odotettu).size() - Trimmaa(t.kirjoitettu).size();
      if (puuttuu > 0) VirheLkm += qint32(puuttuu);
      p_.KäsiteltäväRivi = qint16(k + 1);
      if (p_.rivi(k + 1).isEmpty()) {
        valmis_ = true;
        return {Askeltulos::Valmis, false, false};
      }
      if (aloittaaSivun(k + 1, asetukset_.rivejäSivulla)) return {Askeltulos::UusiSivu, false, false};
      return {Askeltulos::Rivinvaihto, false, false};
    }
    case Näppäinpäätös::Merkki:
      break;
  }
  // Alt with a key is a command, not typing; keys without a character type nothing.
  if (n.merkki.isEmpty() || n.alt) return {Askeltulos::EiMerkkiä, false, false};
  QString& rivi = p_.SyötetytRivit[k];
  const qsizetype kohta = rivi.size();
  rivi += n.merkki;
  ++MerkkiLkm;
  // Past the end of the expected line the expected character is empty.
  const bool virhe = n.merkki != t.odotettu.mid(kohta, n.merkki.size());
  if (virhe) ++VirheLkm;
  return {Askeltulos::Merkki, virhe && asetukset_.virheestäPiippaus, virhe};
}

void Näppäinharjoitus::suljettaessa(Harjoitustulos* tulos, int harjoitusNro) const {
  if (!tulos) return;
  if (valmis_) tulos->Valmis = -1;
  const int k = K();
  if (harjoitusNro <= 0 || k <= 2) return;
  if (p_.rivi(k + 1).isEmpty()) {
    // On the last line or past it: the lesson counts as completed and the
    // partly typed line is dropped.
    if (k <= Harjoituspuskuri::Koko) p_.SyötetytRivit[k].clear();
    tulos->Valmis = -1;
  }
  tulos->RiviNro = k;
  tulos->RivinPituus = qint32(p_.syötetty(k).size());
  tulos->MerkkiLkm = MerkkiLkm;
  tulos->VirheLkm = VirheLkm;
}

int Näppäinharjoitus::K() const { return p_.KäsiteltäväRivi; }

int Näppäinharjoitus::sivunRivi() const { return ::sivunRivi(K(), asetukset_.rivejäSivulla); }

QString Näppäinharjoitus::sivunTeksti() const {
  const int eka = sivunEnsimmäinen(K(), asetukset_.rivejäSivulla);
  QString teksti;
  // The page shows 60 columns: of a line of megabytes only its start is
  // laid out, and the page changes as quickly as for any other.
  for (int i = 0; i < asetukset_.rivejäSivulla; ++i)
    teksti += KorvaaKaikki(p_.rivi(eka + i).left(NäytettäväPituus), QStringLiteral("&"), QStringLiteral("&&")) +
              QStringLiteral("\r\n\r\n");
  return teksti;
}

QString Näppäinharjoitus::syötönTeksti() const {
  const int eka = sivunEnsimmäinen(K(), asetukset_.rivejäSivulla);
  QStringList rivit;
  for (int i = eka; i <= K(); ++i) rivit << p_.syötetty(i);
  return rivit.join(QStringLiteral("\n\n"));
}

QString Näppäinharjoitus::kirjoitettuTeksti() const {
  return QStringLiteral("Kirjoitettu:") + nLuku(qint64(MerkkiLkm)) + QStringLiteral("/") +
         QString::number(MerkkejäYhteensä);
}

QString Näppäinharjoitus::virheTeksti() const {
  return QStringLiteral("Virheitä:") + nLuku(qint64(VirheLkm));
}

Ruutukohta Näppäinharjoitus::osoittimenKohta() const {
  return {2 * sivunRivi() + 1, int(p_.syötetty(K()).size())};
}

Ruutukohta Näppäinharjoitus::virhemerkinKohta() const {
  return {2 * sivunRivi(), int(p_.syötetty(K()).size()) - 1};
}

QString Näppäinharjoitus::seuraavaMerkki() const {
  return p_.rivi(K()).mid(p_.syötetty(K()).size(), 1);
}
