#include "texts/ui/Tekstikirjoitusikkuna.h"

#include <algorithm>

#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "keyboard/Kohdistus.h"
#include "store/Nappaintilasto.h"
#include "texts/Tekstikirjasto.h"

Tekstikirjoitusikkuna::Tekstikirjoitusikkuna(Käyttöliittymä& ui, const QString& otsikko,
                                             const Drillimitat& mitat,
                                             std::unique_ptr<Tekstikirjoitus> kirjoitus,
                                             QWidget* parent)
    : Harjoitusikkuna(ui, otsikko, mitat, parent), kirjoitus_(std::move(kirjoitus)) {
  Syöttöruutu->näppäinAlas = [this](const Näppäily& n) { näppäinAlas(n); };
}

void Tekstikirjoitusikkuna::valmisteleIkkuna() {
  asetaFontti(app_.asetukset.Merkkikoko);
  asettele(72, app_.asetukset.tekstirivit() + 0.5);
}

void Tekstikirjoitusikkuna::AsetaTekstirivi() {
  // An ampersand in the text is shown as itself.
  Tekstiruutu->asetaTeksti(QString(kirjoitus_->sivu()).replace(u'&', QStringLiteral("&&")));
  Tekstiruutu->poistaViivat();
  kerroKohta();
}

void Tekstikirjoitusikkuna::kirjaaRivi(const QString& odotettu, const QString& kirjoitettu) {
  // Words are judged at the line's end: the typed line is aligned with the
  // expected one character by character, so that a word left out or a
  // letter too many reads as such and not as a run of wrong keys.
  if (app_.KäyttäjäNro < 0 || app_.KäyttäjäNro >= app_.Käyttäjät.size() || odotettu.isEmpty()) return;
  KirjaaSana(app_.näppäintilasto, app_.Käyttäjät[app_.KäyttäjäNro], odotettu, kirjoitettu);
}

void Tekstikirjoitusikkuna::merkitseAlku() {
  alkuMerkit_ = kirjoitus_->MerkkiLkm;
  alkuVirheet_ = kirjoitus_->VirheLkm;
}

Harjoitusikkuna::Luvut Tekstikirjoitusikkuna::elävätLuvut() const {
  return {kirjoitus_->MerkkiLkm - alkuMerkit_, kirjoitus_->VirheLkm - alkuVirheet_};
}

void Tekstikirjoitusikkuna::näppäinAlas(const Näppäily& n) {
  const QString odotettuRivi = kirjoitus_->rivi(kirjoitus_->K());
  const QString kirjoitettuRivi = kirjoitus_->kirjoitettu();
  const Tekstiaskel a = kirjoitus_->näppäin(tilanne(n, {}, {}, false, false), n.merkki);
  switch (a.laji) {
    case Tekstiaskel::Ohitettu:
      return;
    case Tekstiaskel::Hylätty:
      if (a.piippaa) app_.vuorovaikutus.Piippaa();
      return;
    case Tekstiaskel::Merkki:
      lyöntiMitattu();
      Syöttöruutu->lisää(a.merkki);
      KirjoitettuTekstiLkmAseta();
      kerroKohta();
      return;
    case Tekstiaskel::Askelpalautin:
      lyöntiMitattu();
      Syöttöruutu->poistaViimeinen();
      KirjoitettuTekstiLkmAseta();
      kerroKohta();
      return;
    case Tekstiaskel::Rivinvaihto:
      lyöntiMitattu();
      kirjaaRivi(odotettuRivi, kirjoitettuRivi);
      rivinVaihto(a);
      if (!a.loppu) kerroKohta();
      return;
  }
}

void Tekstikirjoitusikkuna::kerroKohta() {
  // Words are judged at the line's end, so only the place and the next
  // character are told while typing.
  const QString& rivi = kirjoitus_->rivi(kirjoitus_->K());
  const int sarake = int(kirjoitus_->kirjoitettu().size());
  const int r = std::max(1, kirjoitus_->R());
  Harjoitusikkuna::kerroKohta((kirjoitus_->K() - 1) % r, sarake, rivi.mid(sarake, 1), edellinen_);
  edellinen_.clear();
}

void Tekstikirjoitusikkuna::rivinVaihto(const Tekstiaskel& a) {
  // The speed test strikes nothing; its errors are told at its end.
  if (!a.viivat.isEmpty()) edellinen_ = QStringLiteral("Rivillä virheellisiä sanoja: %1").arg(a.viivat.size());
  const QPointF alku = Tekstiruutu->tekstinAlku();
  for (const QLineF& v : a.viivat)
    Tekstiruutu->lisääViiva(QLineF(alku + v.p1() / TwipsPerPikseli, alku + v.p2() / TwipsPerPikseli));
  if (a.loppu) {
    päivitäNopeus();
    loppu();
    return;
  }
  if (a.uusiSivu) {
    AsetaTekstirivi();
    Syöttöruutu->tyhjennä();
    KirjoitettuTekstiLkmAseta();
    return;
  }
  KirjoitettuTekstiLkmAseta();
  Syöttöruutu->lisää(QStringLiteral("\n"));
}
