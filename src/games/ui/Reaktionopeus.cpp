/*
 * Runs a reaction test in a modal window: a start button and instructions, then a light cyan
 * square that shows a countdown and then one letter at a time. PelinAloitus hides the start
 * controls, counts down with waits that end early if the window closes, and asks peli_ for the
 * first letter. KeyPress hands each key to peli_ and acts on its verdict: ignore it, beep, show
 * the next letter, or finish by saving the average, showing the statistics hook if one is set, and
 * closing. The screen reader texts in Kuvaa depend on which labels are visible and on the last
 * reaction time.
 */
#include "games/ui/Reaktionopeus.h"

#include <QLabel>
#include <cmath>
#include <QPushButton>

#include "help/Ohjeaiheet.h"
#include "base/Yleiset.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/Pelisaavutettavuus.h"
#include "games/ui/TopTen.h"
#include "help/ui/OhjeForm.h"

namespace {
// Fills the label's background with c and keeps its text black; without setAutoFillBackground the
// palette's Window colour would not be painted.
void taustaväri(QLabel* l, const QColor& c) {
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
}
}  // namespace

// Every placement below goes through sijoita in the same units that px converts for the window
// size.
Reaktionopeus::Reaktionopeus(Käyttöliittymä& ui, QWidget* parent)
    : Peliikkuna(ui, QStringLiteral("Reaktionopeus"), parent), peli_(ui.app) {
  // The outer 7620 x 5130 less the frame and the caption bar.
  setFixedSize(px(7620 - 90), px(5130 - 360));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Reaktionopeus);

  // Its click starts the countdown through PelinAloitus.
  Komento = new QPushButton(QStringLiteral("Aloita peli"), this);
  sijoita(Komento, 240, 120, 1155, 375);
  Ohje = new QLabel(QStringLiteral("Ohjelma testaa reaktionopeutesi kirjaimilla. Ruutuun tulee sata "
                                   "kirjainta vuorotellen. Kun ruutuun tulee kirjain, niin paina sitä "
                                   "mahdollisimman nopeasti."),
                    this);
  Ohje->setWordWrap(true);
  Ohje->setFrameStyle(QFrame::Box | QFrame::Plain);
  Ohje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Ohje->setMargin(2);
  taustaväri(Ohje, Paletti(15));
  sijoita(Ohje, 600, 600, 6375, 735);
  Label2 = new QLabel(this);
  taustaväri(Label2, QColor(192, 255, 255));
  sijoita(Label2, 3000, 1800, 1455, 1455);
  Kirjain = new QLabel(this);
  Kirjain->setFont(SansFontti(18, true));
  Kirjain->setAlignment(Qt::AlignCenter);
  sijoita(Kirjain, 3480, 2280, 495, 615);
  // Kirjain stays hidden until the countdown ends; the reader text in Kuvaa uses its visibility to
  // choose between the letter and the countdown.
  Kirjain->hide();
  Aloitusteksti = new QLabel(this);
  Aloitusteksti->setFont(SansFontti(13.5, true));
  Aloitusteksti->setAlignment(Qt::AlignCenter);
  sijoita(Aloitusteksti, 2520, 3600, 2415, 495);

  connect(Komento, &QPushButton::clicked, this, [this] { PelinAloitus(); });
  // Runs after every label exists, because its lambdas capture them.
  Kuvaa();
}

void Reaktionopeus::Kuvaa() {
  AsetaOhjeteksti(Komento, QStringLiteral("Enter tai välilyönti aloittaa pelin. ") + Lopetusohje);
  Komento->setFocus();
  // The square is the field a reader follows: the countdown, then the
  // letter to press; the last reaction time in its description.
  pelikentäksi(Label2);
  setTabOrder(Komento, Label2);
  Saavutettavakuvaus ruutu;
  ruutu.nimi = [] { return QStringLiteral("Näytetty kirjain"); };
  ruutu.teksti = [this] {
    // isVisibleTo(this) judges visibility relative to the window, so the answer is the same
    // whether or not the window is showing yet; before the start both labels give way to an empty
    // text.
    if (Kirjain->isVisibleTo(this)) return peli_.NäytettyKirjain;
    return Aloitusteksti->isVisibleTo(this) ? Aloitusteksti->text() : QString();
  };
  ruutu.kuvaus = [this] {
    QString k;
    // viimeisinAika_ stays at -1 until the first right press, so until then only the instruction
    // and the closing hint are read.
    if (viimeisinAika_ >= 0)
      k = QStringLiteral("Edellinen reaktioaika %1 ms. Vastattu %2/%3. ")
              .arg(viimeisinAika_)
              .arg(peli_.Vastatut)
              .arg(Reaktiopeli::KirjaimiaPelissä);
    return k + QStringLiteral("Paina näytetyn kirjaimen näppäintä. ") + Lopetusohje;
  };
  KuvaaSaavutettavuus(Label2, ruutu);
}

void Reaktionopeus::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  // The window lives on the stack and exec blocks until it closes, so it is destroyed when Avaa
  // returns.
  Reaktionopeus peli(ui, parent);
  peli.exec();
}

void Reaktionopeus::PelinAloitus() {
  Komento->hide();
  Ohje->hide();
  Label2->setFocus();
  peli_.AloitaLaskenta();
  // With LaskentaAlku 3 the square shows 3, 2 and 1, each for LaskennanVäli, and each number is
  // announced.
  for (int n = Reaktiopeli::LaskentaAlku; n >= 1; --n) {
    Aloitusteksti->setText(QString::number(n));
    IlmoitaMuutos(Label2);
    // The wait keeps the window alive; closing it ends the game here.
    Odota(float(Reaktiopeli::LaskennanVäli), app_.kello);
    // A closed window returns here before any letter is drawn from peli_.
    if (suljettu()) return;
  }
  Aloitusteksti->hide();
  Kirjain->show();
  peli_.AloitaKirjaimet();
  Kirjain->setText(peli_.NäytettyKirjain);
  IlmoitaMuutos(Label2);
}

void Reaktionopeus::KeyPress(QChar merkki) {
  // The reaction time is the growth of KokonaisAika across the press: 1234.0 before and 1561.6
  // after rounds to 328 ms.
  const double ennen = peli_.KokonaisAika;
  const Reaktiopeli::Tulos t = peli_.Näppäin(merkki);
  // Only right presses, the last one included, change the time that is read out.
  if (t == Reaktiopeli::Tulos::Oikein || t == Reaktiopeli::Tulos::Valmis) {
    viimeisinAika_ = int(std::lround(peli_.KokonaisAika - ennen));
    IlmoitaKuvausmuutos(Label2);
  }
  switch (t) {
    case Reaktiopeli::Tulos::Ohitettu: return;
    case Reaktiopeli::Tulos::Väärin: app_.vuorovaikutus.Piippaa(); return;
    case Reaktiopeli::Tulos::Oikein:
      Kirjain->setText(peli_.NäytettyKirjain);
      IlmoitaMuutos(Label2);
      return;
    // The last right press falls through to save the score.
    case Reaktiopeli::Tulos::Valmis: break;
  }
  // true makes the smaller average the better one, and the score comes from app_.ReaktioKeskiarvo,
  // not from peli_.
  TallennaPistetulos(ui_, Reaktiopeli::PeliNro, app_.ReaktioKeskiarvo, true, this);
  // The statistics hook is called only when one is set.
  if (ui_.Reaktionopeustilasto) ui_.Reaktionopeustilasto(this);
  close();
}
