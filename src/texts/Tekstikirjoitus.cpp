#include "texts/Tekstikirjoitus.h"

#include <QStringList>

#include "store/Sovellus.h"
#include "texts/Rivitys.h"

Tekstikirjoitus::Tekstikirjoitus(Sovellus& app, Drilli laji) : app_(app), laji_(laji) {}

int Tekstikirjoitus::valmistele() {
  // The page height must be set before siirry and sivu, which both page by R_.
  R_ = app_.asetukset.tekstirivit();
  const int pois = RivitäPuskuri(app_.puskuri);
  MerkkiLkm = 0;
  VirheLkm = 0;
  siirry(1);
  return pois;
}

const QString& Tekstikirjoitus::rivi(int k) const { return app_.puskuri.rivi(k); }

void Tekstikirjoitus::siirry(int k) {
  // A line is always begun afresh, as the input box shows it.
  K_ = k;
  app_.puskuri.KäsiteltäväRivi = qint16(k);
  kirjoitettu_.clear();
  asetaSyötetty(k, kirjoitettu_);
}

void Tekstikirjoitus::asetaSyötetty(int k, const QString& s) {
  // A k outside 0 to Koko is ignored, so callers need not check the line number.
  if (k >= 0 && k <= Harjoituspuskuri::Koko) app_.puskuri.SyötetytRivit[k] = s;
}

QString Tekstikirjoitus::sivu() const {
  const int alku = sivunEnsimmäinen(K_, R_);
  QString s;
  // Lines past the text's end are empty, so the last page still has R_ rows.
  for (int i = 0; i < R_; ++i) s += rivi(alku + i) + QStringLiteral("\r\n");
  return s;
}

QString Tekstikirjoitus::sivunSyötetyt() const {
  QStringList rivit;
  // Lines before K are read from the buffer; the line being typed comes from kirjoitettu_, which
  // can differ from its slot.
  for (int i = sivunEnsimmäinen(K_, R_); i < K_; ++i) rivit << app_.puskuri.syötetty(i);
  rivit << kirjoitettu_;
  return rivit.join(u'\n');
}

Tekstiaskel Tekstikirjoitus::näppäin(Näppäintilanne t, const QString& merkki) {
  // The caller's t supplies the key; the line and the rules are always overwritten from the
  // drill's own state.
  t.kirjoitettu = kirjoitettu_;
  t.odotettu = rivi(K_);
  t.välilyöntiLopettaa = app_.asetukset.RivinLopetusVälilyönnillä != 0;
  t.korjausSallittu = app_.asetukset.TekstiKirjoitusKorjausnäppäin != 0;
  t.virheestäPiippaus = false;
  const Näppäinpäätös p = NäppäinAlas(laji_, t);
  Tekstiaskel a;
  switch (p.laji) {
    case Näppäinpäätös::Hylätty:
      a.laji = Tekstiaskel::Hylätty;
      a.piippaa = p.piippaa;
      break;
    case Näppäinpäätös::Askelpalautin:
      // A backspace takes one character off the line and lowers the character count by one.
      kirjoitettu_.chop(1);
      asetaSyötetty(K_, kirjoitettu_);
      --MerkkiLkm;
      a.laji = Tekstiaskel::Askelpalautin;
      break;
    case Näppäinpäätös::Merkki:
      // Shift, Caps Lock, a dead key: nothing typed yet. Alt with a key is a
      // command, not typing, as in the key drill.
      if (merkki.isEmpty() || t.alt) break;
      kirjoitettu_ += merkki;
      asetaSyötetty(K_, kirjoitettu_);
      MerkkiLkm += qint32(merkki.size());
      a.laji = Tekstiaskel::Merkki;
      a.merkki = merkki;
      break;
    case Näppäinpäätös::Rivinvaihto:
      a.laji = Tekstiaskel::Rivinvaihto;
      // The step kind is set first, so rivinLoppu only adds the strike lines and the page flags.
      rivinLoppu(a);
      break;
  }
  return a;
}
