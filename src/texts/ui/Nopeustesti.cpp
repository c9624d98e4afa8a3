/*
 * Speed-test window around Nopeustestaus. AloitaNopeustesti calls valmistele, käynnistä and exec
 * in that order. A one-second timer asks tikitä for the bar height and whether time is up.
 * NopeustestiLoppu stops the clock, takes the result from lopeta, reports it and closes the
 * window. suljettaessa then logs the session and saves progress when a result was stored.
 */
#include "texts/ui/Nopeustesti.h"

#include <QLabel>
#include <QTimer>
#include <cmath>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "base/ui/Saavutettavuus.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Syottoruutu.h"
#include "texts/Tekstikirjasto.h"

namespace {
const Drillimitat kMitat{960, 1440, 1335, 1335, 375, 1335, 495};
}

Nopeustesti::Nopeustesti(Käyttöliittymä& ui, QWidget* parent)
    : Tekstikirjoitusikkuna(ui, QStringLiteral("Nopeustesti"), kMitat,
                            std::make_unique<Nopeustestaus>(ui.app), parent) {
  // kirjoitus_ owns the Nopeustestaus made in the initialiser list; testi_ is only a typed view of
  // it, valid while the window lives.
  testi_ = static_cast<Nopeustestaus*>(kirjoitus_.get());
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Nopeustesti);
  Aika = new QLabel(this);
  Aika->setAutoFillBackground(true);
  QPalette p = Aika->palette();
  p.setColor(QPalette::Window, QColor(0, 255, 0));
  Aika->setPalette(p);
  Aika->hide();
  Aika->setAccessibleName(QStringLiteral("Jäljellä oleva aika"));
  // The bar starts full; each tick sets this to the percentage of time left.
  AsetaMäärä(Aika, 100);
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Nopeustesti::AloitaNopeustesti(Käyttöliittymä& ui, QWidget* parent) {
  Nopeustesti ikkuna(ui, parent);
  ikkuna.valmistele();
  ikkuna.käynnistä();
  ikkuna.exec();
}

void Nopeustesti::valmistele() {
  Vuorovaikutus& v = app_.vuorovaikutus;
  v.TiimalasiPäälle();
  valmisteleIkkuna();
  if (app_.asetukset.NopeustestissaKuluvaAika) {
    const QRect s = Syöttöruutu->geometry();
    // The bar's full height is the input box's height, in twips; tikitä scales the remaining time
    // against it.
    AikapalkinKorkeus = int(std::lround(twipseiksi(s.height())));
    // The bar sits 200 twips to the right of the input box, level with its top, and is 375 wide.
    sijoita(Aika, twipseiksi(s.x() + s.width()) + 200, twipseiksi(s.y()), 375, AikapalkinKorkeus);
    Aika->show();
  } else {
    Aika->hide();
  }
  // The rewrap and counter reset come after the layout, so the first page and counters are shown
  // in the placed controls.
  const int pois = testi_->valmistele();
  AsetaTekstirivi();
  Syöttöruutu->tyhjennä();
  KirjoitettuTekstiLkmAseta();
  v.TiimalasiPois();
  // Lines left out are reported only after the hourglass is gone.
  if (pois > 0) v.Ilmoita(PoisjätetytRivit(pois));
}

void Nopeustesti::käynnistä() {
  app_.vuorovaikutus.Ilmoita(QStringLiteral("Nopeustesti alkaa, kun painat OK (välilyönti tai enter)"));
  testi_->käynnistä();
  // The timer starts after the test's own start, so the first tick counts from that point.
  Timer1->start();
}

void Nopeustesti::KirjoitettuTekstiLkmAseta() {
  KirjoitettulkmTeksti->setText(QStringLiteral("Kirjoitettu:") + nLuku(qint64(testi_->MerkkiLkm)));
  VirhelkmTeksti->setText(QStringLiteral("Virheitä:") + nLuku(qint64(testi_->VirheLkm)));
}

void Nopeustesti::Timer1_Timer() {
  const Nopeustestaus::Tikitys t = testi_->tikitä(AikapalkinKorkeus);
  if (app_.asetukset.NopeustestissaKuluvaAika) {
    // The top stays; the bar shortens from its lower end.
    Aika->resize(Aika->width(), px(t.palkki));
    Aika->setVisible(t.palkki > 0);
    // Example: 600 of 1200 twips left gives 50. The check skips the division when the bar was
    // never sized.
    if (AikapalkinKorkeus > 0) AsetaMäärä(Aika, int(std::lround(100.0 * t.palkki / AikapalkinKorkeus)));
  }
  if (t.loppu) NopeustestiLoppu();
}

void Nopeustesti::NopeustestiLoppu() {
  Timer1->stop();
  päivitäNopeus();
  // The flag is set before close, so suljettaessa logs the session as run to its end rather than
  // broken off.
  loppui_ = true;
  const Nopeustestaus::Loppu l = testi_->lopeta();
  tallennettu_ = l.tallennettu;
  if (l.varoitus)
    app_.vuorovaikutus.Varoita(l.viesti);
  else
    app_.vuorovaikutus.Ilmoita(l.viesti);
  close();
}

void Nopeustesti::suljettaessa() {
  // The timer is stopped here as well, for a window closed before the time is up.
  Timer1->stop();
  kirjaaHistoriaan(Harjoituslaji::Nopeustesti,
                   app_.edistyminen.NopeustestiNimet.at(std::clamp<int>(app_.NopeustestiNro, 0, Edistyminen::Rekisterinkoko)),
                   !loppui_);
  // Progress is saved only when lopeta stored a result; key statistics are saved after every test.
  if (tallennettu_) ui_.TallennaEdistyminen();
  ui_.TallennaNäppäintilastoDrillinJälkeen();
}
