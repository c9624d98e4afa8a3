/*
 * Runs the row text game in a modal window: letters arrive on a yellow row and each typed or
 * clicked letter found on it scores. Clicks on the alphabet labels, caught by the event filter,
 * and screen reader presses both go through KeyPress, the same path as typed keys. Komento_Click
 * starts peli_ and Timer1 at its Väli; each tick hands peli_ a width-measuring function and the
 * row's width, shows the row, follows any change in Väli, and on a full row saves the score and
 * closes.
 */
#include "games/ui/Testipeli2.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/Pelisaavutettavuus.h"
#include "games/ui/TopTen.h"
#include "help/ui/OhjeForm.h"

Testipeli2::Testipeli2(Käyttöliittymä& ui, QWidget* parent)
    : Peliikkuna(ui, QStringLiteral("Rivitekstipeli"), parent), peli_(ui.app) {
  // The outer 8730 x 3075 less the frame, so that the row and the alphabet
  // keep a margin from the edges.
  setFixedSize(px(120 + 8535 + 120), px(2520 + 435 + 120));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Testipeli2);
  // The window's font, 12-point bold, is inherited by Tekstirivi, and rivinLeveys measures with
  // that font.
  setFont(SansFontti(12, true));

  Komento = new QPushButton(QStringLiteral("Aloita peli"), this);
  // The button overrides the window's larger font.
  Komento->setFont(SansFontti(8.25));
  sijoita(Komento, 120, 120, 1155, 375);
  Ohje = new QLabel(QStringLiteral(
                        "Pelissä on tarkoitus kerätä pisteitä kirjoittamalla keltaiselle riville tulevia "
                        "kirjaimia. Jos kirjain on rivillä, niin saat yhden pisteen. Virheellisestä merkistä "
                        "menetät 10 pistettä. Peli loppuu, kun rivi on täynnä merkkejä. Kirjain voidaan "
                        "syöttää näppäimistöltä tai hiirellä klikkaamalla alareunan vastaavaa kirjainta."),
                    this);
  Ohje->setFont(SansFontti(9.75));
  Ohje->setWordWrap(true);
  Ohje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sijoita(Ohje, 120, 600, 8415, 1095);
  Tekstirivi = new QLabel(QStringLiteral("Tekstirivi"), this);
  Tekstirivi->setAutoFillBackground(true);
  // Light yellow, as the instructions above it call it "keltainen rivi".
  QPalette rivi = Tekstirivi->palette();
  rivi.setColor(QPalette::Window, Rivinkeltainen);
  rivi.setColor(QPalette::WindowText, Paletti(0));
  Tekstirivi->setPalette(rivi);
  Tekstirivi->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The row's pixel width from this placement is the limit each Tikki checks against.
  sijoita(Tekstirivi, 120, 1920, 8535, 375);
  Label1 = new QLabel(QStringLiteral("Pisteet:"), this);
  Label1->setFont(SansFontti(9.75, true));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sijoita(Label1, 6360, 120, 1095, 255);
  Pistelkm = new QLabel(QStringLiteral("0"), this);
  Pistelkm->setFont(SansFontti(9.75, true));
  Pistelkm->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  sijoita(Pistelkm, 7680, 120, 855, 255);
  // Kuvaa runs before the timer exists; its lambdas use only the labels and peli_.
  Kuvaa();

  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);
  // The timer gets its interval only when Komento_Click starts it with peli_.Väli.
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Komento, &QPushButton::clicked, this, [this] { Komento_Click(); });

  app_.satunnainen.siemenKellosta();
  // Kirjain has 29 slots, and AakkosetRuutuun fills one per letter of KaikkiKirjaimet.
  AakkosetRuutuun();
}

void Testipeli2::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  Testipeli2 peli(ui, parent);
  peli.exec();
}

void Testipeli2::AakkosetRuutuun() {
  const QString& kirjaimet = app_.merkit.KaikkiKirjaimet;
  const QFont fontti = SansFontti(18, true);
  const QFontMetrics mitat(fontti);
  // Each label starts where the one before it ends, from a left margin of 120.
  int vasen = px(120);
  for (int i = 0; i < kirjaimet.size(); ++i) {
    auto* l = new QLabel(kirjaimet.mid(i, 1), this);
    l->setFont(fontti);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    // Sized to its letter: the alphabet forms one gap-free row. A bold
    // letter's ink may reach a pixel past its advance; the label takes that
    // in too, so that no letter is cut.
    const int leveys =
        std::max({mitat.horizontalAdvance(l->text()), mitat.size(0, l->text()).width(), 1});
    l->setGeometry(vasen, px(2520), leveys, px(435));
    // The filter sends this label's clicks to eventFilter.
    l->installEventFilter(this);
    // A reader presses the letter as the pointer clicks it.
    Saavutettavakuvaus painike;
    painike.rooli = QAccessible::Button;
    painike.nimi = [l] { return l->text(); };
    painike.paina = [this, l] { KeyPress(l->text().at(0)); };
    KuvaaSaavutettavuus(l, painike);
    vasen += leveys;
    Kirjain[i] = l;
  }
}

bool Testipeli2::eventFilter(QObject* o, QEvent* e) {
  // A left-button release on one of the alphabet labels plays that label's letter and consumes the
  // event; everything else goes on to Peliikkuna.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
    for (QLabel* l : Kirjain)
      if (o == l) {
        KeyPress(l->text().at(0));
        return true;
      }
  return Peliikkuna::eventFilter(o, e);
}

void Testipeli2::Komento_Click() {
  // Aloita comes first so that Väli holds this game's interval when the timer starts.
  peli_.Aloita();
  Timer1->start(peli_.Väli);
  Tekstirivi->clear();
  Komento->hide();
  Ohje->hide();
  // Focus moves to the row, the field a reader follows.
  Tekstirivi->setFocus();
  IlmoitaMuutos(Tekstirivi);
}

void Testipeli2::Kuvaa() {
  AsetaOhjeteksti(Komento, QStringLiteral("Enter tai välilyönti aloittaa pelin. ") + Lopetusohje);
  Komento->setFocus();
  // The row is the field a reader follows: its letters, the caret where the
  // next one arrives, and how full it is.
  pelikentäksi(Tekstirivi);
  setTabOrder(Komento, Tekstirivi);
  Saavutettavakuvaus rivi;
  rivi.rooli = QAccessible::EditableText;
  rivi.vainLuku = true;
  rivi.nimi = [] { return QStringLiteral("Kirjainrivi"); };
  rivi.teksti = [this] { return peli_.KirjainRivi; };
  rivi.arvo = [this] { return täyttö(); };
  rivi.maksimi = 100;
  rivi.kuvaus = [this] {
    return QStringLiteral("Rivillä %1 kirjainta, rivi %2 % täynnä. Kirjoita rivillä olevia kirjaimia. ")
               .arg(peli_.KirjainRivi.size())
               .arg(täyttö()) +
           Lopetusohje;
  };
  KuvaaSaavutettavuus(Tekstirivi, rivi);
  Saavutettavakuvaus pisteet;
  pisteet.nimi = [] { return QStringLiteral("Pisteet"); };
  pisteet.teksti = [this] { return Pistelkm->text(); };
  pisteet.arvo = [this] { return double(peli_.Pistemäärä); };
  pisteet.minimi = -1e9;
  pisteet.maksimi = 1e9;
  KuvaaSaavutettavuus(Pistelkm, pisteet);
}

int Testipeli2::täyttö() const {
  // Row width 853 px with text 426 px gives 426 * 100 / 853 = 49.9, so 49; wider text stops at
  // 100, and a zero-width row gives 0 rather than dividing by zero.
  const double leveys = Tekstirivi->width();
  return leveys > 0 ? std::min(100, int(rivinLeveys(peli_.KirjainRivi) * 100 / leveys)) : 0;
}

void Testipeli2::KeyPress(QChar merkki) {
  const Rivitekstipeli::Näppäintulos t = peli_.Näppäin(merkki);
  // A skipped key leaves the row, the score and the announcements as they were.
  if (t == Rivitekstipeli::Näppäintulos::Ohitettu) return;
  if (t == Rivitekstipeli::Näppäintulos::Osui)
    Tekstirivi->setText(peli_.KirjainRivi);
  else
    app_.vuorovaikutus.Piippaa();
  // A hit and a miss both change the score, so its text is refreshed either way.
  Pistelkm->setText(peli_.pisteteksti());
  IlmoitaMuutos(Tekstirivi);
  IlmoitaMuutos(Pistelkm);
}

double Testipeli2::rivinLeveys(const QString& teksti) const {
  // The integer advance in the row's font is returned as a double for Tikki's measuring function.
  return QFontMetrics(Tekstirivi->font()).horizontalAdvance(teksti);
}

void Testipeli2::Timer1_Timer() {
  const Rivitekstipeli::Tikkitulos t =
      peli_.Tikki([this](const QString& s) { return rivinLeveys(s); }, Tekstirivi->width());
  // A skipped tick leaves the row as it is.
  if (t == Rivitekstipeli::Tikkitulos::Ohitettu) return;
  Tekstirivi->setText(peli_.KirjainRivi);
  IlmoitaMuutos(Tekstirivi);
  if (t == Rivitekstipeli::Tikkitulos::Täynnä) {
    // false makes the larger score the better one.
    TallennaPistetulos(ui_, Rivitekstipeli::PeliNro, peli_.Pistemäärä, false, this);
    close();
    return;
  }
  // Setting the interval on a running QTimer restarts its count, so it is set only when Väli has
  // changed.
  if (Timer1->interval() != peli_.Väli) Timer1->setInterval(peli_.Väli);
}

// The timer stops on close, so no tick reaches a closing window.
void Testipeli2::suljettaessa() { Timer1->stop(); }
