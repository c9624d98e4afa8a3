/*
 * Runs the text drill window. The constructor gives the shared typing window a new exercise and
 * keeps a typed pointer to it. valmistele lays out the page, rewraps the text, fills the counters
 * and asks whether to resume. suljettaessa records the session when the window closes.
 * AloitaTekstiharjoitus builds, prepares and runs the window modally, in that order.
 */
#include "texts/ui/Tekstiharjoitukset.h"

#include <QFontMetricsF>
#include <QLabel>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "texts/Tekstikirjasto.h"

namespace {
const Drillimitat kMitat{960, 1440, 1935, 1935, 375, 1335, 495};
}

Tekstiharjoitukset::Tekstiharjoitukset(Käyttöliittymä& ui, QWidget* parent)
    : Tekstikirjoitusikkuna(ui, QStringLiteral("Tekstiharjoitus"), kMitat,
                            std::make_unique<Tekstiharjoitus>(ui.app), parent) {
  // The base owns the exercise through kirjoitus_, and this cast holds because the constructor
  // passed a Tekstiharjoitus; harjoitus_ lives only as long as that owner.
  harjoitus_ = static_cast<Tekstiharjoitus*>(kirjoitus_.get());
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Tekstiharjoitukset);
}

void Tekstiharjoitukset::AloitaTekstiharjoitus(Käyttöliittymä& ui, QWidget* parent) {
  Tekstiharjoitukset ikkuna(ui, parent);
  ikkuna.valmistele();
  ikkuna.exec();
}

void Tekstiharjoitukset::valmistele() {
  Vuorovaikutus& v = app_.vuorovaikutus;
  v.TiimalasiPäälle();
  valmisteleIkkuna();
  // Two thirds down the row is the foot of the letters in this font, where a
  // 3-pixel line merges with them; the strike runs through the middle of the
  // small letters instead.
  const QFontMetricsF fm(Tekstiruutu->font());
  harjoitus_->asetaMitat(cw(), lh(), twipseiksi(fm.ascent() - fm.xHeight() / 2));
  // The count of left-out lines is kept and told only after the busy pointer is off.
  const int pois = harjoitus_->valmistele();
  AsetaTekstirivi();
  Syöttöruutu->tyhjennä();
  KirjoitettuTekstiLkmAseta();
  v.TiimalasiPois();
  if (pois > 0) v.Ilmoita(PoisjätetytRivit(pois));

  if (harjoitus_->voiJatkaa()) {
    const bool jatketaan = v.KysyKylläEi(
        QStringLiteral("Tekstiharjoituksesta on osa suoritettu aikaisemmin, jatketaanko siitä?"), 1);
    // jatka runs on both branches, so the exercise always learns the answer.
    harjoitus_->jatka(jatketaan);
    if (jatketaan) {
      // On resume, the page, the input box and the counters are shown again from the saved place,
      // replacing the fresh start drawn above.
      AsetaTekstirivi();
      Syöttöruutu->asetaTeksti(harjoitus_->sivunSyötetyt());
      KirjoitettuTekstiLkmAseta();
    }
  } else {
    harjoitus_->jatka(false);
  }
  // This comes last, so the live counts start from the resumed record.
  merkitseAlku();
}

void Tekstiharjoitukset::KirjoitettuTekstiLkmAseta() {
  KirjoitettulkmTeksti->setText(QStringLiteral("Kirjoitettu:") + nLuku(qint64(harjoitus_->MerkkiLkm)) +
                                u'/' + QString::number(harjoitus_->MerkkejäYhteensä));
  VirhelkmTeksti->setText(QStringLiteral("Virheitä:") + nLuku(qint64(harjoitus_->VirheLkm)));
}

void Tekstiharjoitukset::loppu() {
  loppui_ = true;
  app_.vuorovaikutus.Ilmoita(QStringLiteral("Loppu"));
  close();
}

void Tekstiharjoitukset::suljettaessa() {
  // The record is marked unfinished unless loppu set loppui_.
  kirjaaHistoriaan(Harjoituslaji::Tekstiharjoitus, app_.edistyminen.TekstiNimet.at(std::clamp<int>(app_.TekstiNro, 0, Edistyminen::Rekisterinkoko)),
                   !loppui_);
  // Progress is saved only when sulje returns true.
  if (harjoitus_->sulje()) ui_.TallennaEdistyminen();
  ui_.TallennaNäppäintilastoDrillinJälkeen();
  // The keyboard window is built afresh, with the settings of the moment,
  // by the next key drill.
  if (app_.asetukset.NäppäimistöNäkyvillä) ui_.PoistaNäppäimistö();
}
