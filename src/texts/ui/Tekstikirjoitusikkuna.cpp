#include "texts/ui/Tekstikirjoitusikkuna.h"

#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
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
}

void Tekstikirjoitusikkuna::näppäinAlas(const Näppäily& n) {
  const Tekstiaskel a = kirjoitus_->näppäin(tilanne(n, {}, {}, false, false), n.merkki);
  switch (a.laji) {
    case Tekstiaskel::Ohitettu:
      return;
    case Tekstiaskel::Hylätty:
      if (a.piippaa) app_.vuorovaikutus.Piippaa();
      return;
    case Tekstiaskel::Merkki:
      Syöttöruutu->lisää(a.merkki);
      KirjoitettuTekstiLkmAseta();
      return;
    case Tekstiaskel::Askelpalautin:
      Syöttöruutu->poistaViimeinen();
      KirjoitettuTekstiLkmAseta();
      return;
    case Tekstiaskel::Rivinvaihto:
      rivinVaihto(a);
      return;
  }
}

void Tekstikirjoitusikkuna::rivinVaihto(const Tekstiaskel& a) {
  const QPointF alku = Tekstiruutu->tekstinAlku();
  for (const QLineF& v : a.viivat)
    Tekstiruutu->lisääViiva(QLineF(alku + v.p1() / TwipsPerPikseli, alku + v.p2() / TwipsPerPikseli));
  if (a.loppu) {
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
