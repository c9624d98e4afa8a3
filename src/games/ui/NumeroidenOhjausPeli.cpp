/*
 * Hosts the number steering game in a dialog: the NumeroidenOhjaus rules object holds the state,
 * and the window draws it on two images laid out in twips scaled to device pixels. rata_ holds the
 * track, its crossings and targets, and is redrawn only when a crossing turns; ruutu_ is the
 * picture shown, rebuilt from rata_ by kokoa with the result balls and moving numbers on top.
 * Timer1 moves the numbers and ends levels and the game, Timer2 adds numbers until the rules
 * report enough, and key presses turn crossings.
 */
#include "games/ui/NumeroidenOhjausPeli.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "help/Ohjeaiheet.h"
#include "store/Sovellus.h"
#include "base/Yleiset.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ArvoMerkki.h"
#include "games/ui/Pelikangas.h"
#include "games/ui/Pelisaavutettavuus.h"
#include "games/ui/TopTen.h"
#include "help/ui/OhjeForm.h"

namespace {
// The window is 6690 x 5940 twips with its frame.
constexpr double Leveys = 6690 - 60, Korkeus = 5940 - 420;
// The result balls' picture.
constexpr double PalloX = 3840, PalloY = 480, PalloL = 2775, PalloK = 615;

// PreciseTimer asks Qt for millisecond accuracy instead of the default coarse timer's slack.
QTimer* ajastin(QObject* omistaja) {
  auto* t = new QTimer(omistaja);
  t->setTimerType(Qt::PreciseTimer);
  return t;
}

// Text that stays readable on the darker colours of the palette.
QColor tekstinVäri(const QColor& tausta) {
  // A weighted brightness below 140 of 255 gets white text: pure blue (0, 0, 255) scores 29 and
  // gets white, yellow (255, 255, 0) scores 226 and gets black.
  return 0.299 * tausta.red() + 0.587 * tausta.green() + 0.114 * tausta.blue() < 140 ? Qt::white
                                                                                     : Qt::black;
}
}  // namespace

NumeroidenOhjausPeli::NumeroidenOhjausPeli(Käyttöliittymä& ui, QWidget* parent)
    : Peliikkuna(ui, QStringLiteral("Numeroiden ohjaus"), parent) {
  setProperty(OhjenumeroOminaisuus, Ohjenumero::NumeroidenOhjausPeli);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(px(Leveys), px(Korkeus));
  rasteri_ = Rasteri(devicePixelRatioF());
  tausta_ = palette().color(QPalette::Window);

  kangas_ = new Pelikangas(this);
  kangas_->setGeometry(rect());
  Komento = new QPushButton(QStringLiteral("Aloita peli"), this);
  sijoita(Komento, 240, 120, 1155, 375);
  Label1 = new QLabel(QStringLiteral("Pisteet:"), this);
  sijoita(Label1, 4440, 120, 1095, 255);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label1->setFont(SansFontti(9.75, true));
  Pistelkm = new QLabel(QStringLiteral("0"), this);
  sijoita(Pistelkm, 5640, 120, 855, 255);
  Pistelkm->setFont(SansFontti(9.75, true));
  connect(Komento, &QPushButton::clicked, this, [this] { Komento_Click(); });
  Timer1 = ajastin(this);
  Timer2 = ajastin(this);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

  // Both images come from one call of the same size and format, which the byte copy in kokoa
  // requires.
  rata_ = rasteri_.kuva(size(), tausta_);
  ruutu_ = rata_.copy();
  // The canvas keeps a pointer to ruutu_; kokoa rewrites its pixels in place, so the pointer stays
  // valid.
  kangas_->asetaKuva(&ruutu_);
  Sovellus& app = app_;
  // The rules get their crossing letters through this call: the first character of a random
  // capital.
  peli_ = std::make_unique<NumeroidenOhjaus>(
      app.satunnainen, app.vuorovaikutus,
      [&app] { return ArvoMerkki(app, true, MerkitKirjaimet)[0]; }, app.merkit.KaikkiKirjaimet,
      app.ArvottavatNumerot);
  // The rules lay out the track first, then the window draws it; kokoa copies rata_, so it must
  // come after PiirräRata.
  peli_->PiirräRata();
  PiirräRata();
  Kuvaa();
  kokoa();
}

void NumeroidenOhjausPeli::Kuvaa() {
  AsetaOhjeteksti(Komento, QStringLiteral("Enter tai välilyönti aloittaa pelin. ") + Lopetusohje);
  Komento->setFocus();
  pelikentäksi(kangas_);
  setTabOrder(Komento, kangas_);
  Saavutettavakuvaus rata;
  rata.nimi = [] { return QStringLiteral("Rata"); };
  rata.vainLuku = true;
  // The crossings from the top, each with its letter and the way the next
  // number turns there; then the numbers on the track and the level's tally.
  rata.teksti = [this] {
    const NumeroidenOhjaus& g = *peli_;
    QStringList osat;
    for (const NumeroidenOhjaus::Risteys& x : g.Risteykset)
      osat << QStringLiteral("%1 %2").arg(x.kirjain, x.suunta == 2 ? QStringLiteral("vasemmalle")
                                                                    : QStringLiteral("oikealle"));
    QString t = QStringLiteral("Risteykset: ") + osat.join(QStringLiteral(", ")) + u'.';
    QStringList numerot;
    for (int j = 1; j <= NumeroidenOhjaus::NumeroPaikat; ++j)
      if (g.Numerot[j].arvo != 0) numerot << QString::number(g.Numerot[j].arvo);
    if (!numerot.isEmpty()) t += QStringLiteral(" Radalla: ") + numerot.join(QStringLiteral(", ")) + u'.';
    // The level's tally is read out only while the game runs.
    if (g.käynnissä)
      t += QStringLiteral(" Taso %1: oikein %2, väärin %3.").arg(g.TasoNro).arg(g.Oikein).arg(g.Väärin);
    return t;
  };
  rata.kuvaus = [] {
    return QStringLiteral("Risteyksen kirjain kääntää risteyksen. Numeron pitää päätyä samannumeroiseen "
                          "maaliin. ") +
           Lopetusohje;
  };
  KuvaaSaavutettavuus(kangas_, rata);
  Saavutettavakuvaus pisteet;
  pisteet.nimi = [] { return QStringLiteral("Pisteet"); };
  pisteet.teksti = [this] { return Pistelkm->text().trimmed(); };
  pisteet.arvo = [this] { return peli_->Pistemäärä; };
  pisteet.minimi = -1e9;
  pisteet.maksimi = 1e9;
  KuvaaSaavutettavuus(Pistelkm, pisteet);
}

NumeroidenOhjausPeli::~NumeroidenOhjausPeli() = default;

void NumeroidenOhjausPeli::NumeroidenOhjausAloita(Käyttöliittymä& ui, QWidget* parent) {
  NumeroidenOhjausPeli ikkuna(ui, parent);
  ikkuna.exec();
}

// Number 1 takes palette entry 3, any other n takes n + 6: 2 gives 8, 5 gives 11.
QColor NumeroidenOhjausPeli::NumeronVäri(int n) { return Paletti(n == 1 ? 3 : n + 6); }

QRect NumeroidenOhjausPeli::laitteessa(double x, double y, double leveys, double korkeus) const {
  // Twips divided by TwipsPerPikseli and multiplied by the density give device pixels; right and
  // bottom are one pixel less, so cells 200 twips apart share no pixel.
  const auto d = [this](double twips) { return int(std::lround(twips / TwipsPerPikseli * rasteri_.tiheys())); };
  return QRect(QPoint(d(x), d(y)), QPoint(d(x + leveys) - 1, d(y + korkeus) - 1));
}

void NumeroidenOhjausPeli::teksti(QPainter& p, double x, double y, double w, double h, const QString& t,
                                  const QColor& tausta, double pisteet, Qt::Alignment tasaus) {
  const QRect r = laitteessa(x, y, w, h);
  p.fillRect(r, tausta);
  QFont f = SansFontti(pisteet, true);
  // The point size is set in pixels at 96 per inch: 9.75 points make 13 pixels, 26 at a density of
  // 2.
  f.setPixelSize(int(std::lround(pisteet * 96 / 72 * rasteri_.tiheys())));
  p.setFont(f);
  p.setPen(tekstinVäri(tausta));
  p.drawText(r, int(tasaus | Qt::AlignTop), t);
}

void NumeroidenOhjausPeli::PiirräRata() {
  const NumeroidenOhjaus& g = *peli_;
  rata_.fill(tausta_.rgb());
  QPainter p(&rata_);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Each track cell marked x is a white square of 200 twips, column c starting at 200c + 1001.
  for (int r = 1; r <= g.RataRiviLkm; ++r)
    for (int c = 1; c <= g.RataRivit[r - 1].size(); ++c)
      if (g.merkki(r, c) == u'x') p.fillRect(laitteessa(200 * c + 1001, 200 * r + 1000, 200, 200), Qt::white);
  for (const NumeroidenOhjaus::Risteys& x : g.Risteykset) {
    const double vasen = 200 * x.sarake + 1000, ylä = 200 * x.rivi + 1000;
    p.fillRect(laitteessa(vasen, ylä, 200, 200), Qt::white);
    // The bar stands on the side the next number will not take.
    if (x.suunta == 2)
      p.fillRect(laitteessa(vasen + 180, ylä, 19, 200), Qt::black);
    else
      p.fillRect(laitteessa(vasen, ylä, 10, 200), Qt::black);
    teksti(p, vasen, ylä + 260, 255, 375, QString(x.kirjain), tausta_, 9.75, Qt::AlignHCenter);
  }
  // The target numbers stand one row below the last track row.
  const double kohdeYlä = 200 * g.RataRiviLkm + 1000 + 200;
  for (const NumeroidenOhjaus::Kohde& k : g.Kohteet)
    teksti(p, 200 * k.sarake + 1000, kohdeYlä, 200, 280, QString::number(k.numero), NumeronVäri(k.numero),
           12, Qt::AlignLeft);
}

void NumeroidenOhjausPeli::kokoa() {
  const NumeroidenOhjaus& g = *peli_;
  // The byte copy puts the track back without repainting it.
  std::memcpy(ruutu_.bits(), rata_.constBits(), size_t(rata_.sizeInBytes()));
  QPainter p(&ruutu_);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The result balls of the level: right ones on the upper row, wrong below.
  p.fillRect(laitteessa(PalloX, PalloY, PalloL, PalloK), tausta_);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // After the translation and scale, the balls are placed in twips from the ball area's corner:
  // ball k is centred at 200k + 200, so the first is at 400 with a radius of 80.
  p.translate(laitteessa(PalloX, PalloY, 1, 1).topLeft());
  p.scale(rasteri_.tiheys() / TwipsPerPikseli, rasteri_.tiheys() / TwipsPerPikseli);
  p.setPen(Qt::NoPen);
  p.setBrush(Paletti(10));
  for (int k = 1; k <= g.Oikein; ++k) p.drawEllipse(QPointF(200 * k + 200, 150), 80, 80);
  p.setBrush(Paletti(12));
  for (int k = 1; k <= g.Väärin; ++k) p.drawEllipse(QPointF(200 * k + 200, 400), 80, 80);
  p.restore();
  for (int j = 1; j <= NumeroidenOhjaus::NumeroPaikat; ++j) {
    const NumeroidenOhjaus::Numero& n = g.Numerot[j];
    if (n.arvo == 0) continue;
    teksti(p, 200 * n.x + 1000, 200 * n.y + 1000, 190, 190, QString::number(n.arvo), NumeronVäri(n.arvo),
           9.75, Qt::AlignHCenter);
  }
  // Painting ends before the canvas is asked to repaint.
  p.end();
  kangas_->update();
  IlmoitaMuutos(kangas_);
}

void NumeroidenOhjausPeli::Komento_Click() {
  // Each start seeds the random numbers from the clock.
  app_.satunnainen.siemenKellosta();
  Komento->hide();
  kangas_->setFocus();
  peli_->Aloita();
  Timer1->start(peli_->Timer1Väli());
  Timer2->start(peli_->Timer2Väli());
  kokoa();
}

void NumeroidenOhjausPeli::Timer1_Timer() {
  // Skipped while the previous tick still runs (its message is open).
  if (kiire_ || suljettu()) return;
  kiire_ = true;
  // SiirräNumerot may open a message, during which the window can be closed; hence the second
  // check of suljettu().
  const NumeroidenOhjaus::Tila t = peli_->SiirräNumerot();
  if (!suljettu()) {
    Pistelkm->setText(nLuku(qint64(peli_->Pistemäärä)));
    IlmoitaMuutos(Pistelkm);
    kokoa();
    if (t == NumeroidenOhjaus::Tila::TasoLoppu) {
      // A new level restarts both timers with its own intervals; Timer2 may have stopped at the
      // end of the last level.
      Timer1->start(peli_->Timer1Väli());
      Timer2->start(peli_->Timer2Väli());
    } else if (t == NumeroidenOhjaus::Tila::PeliLoppu) {
      Timer1->stop();
      Timer2->stop();
      // The score is offered to the table before the window closes.
      TallennaPistetulos(ui_, NumeroidenOhjaus::PeliNro, peli_->Pistemäärä, false, this);
      close();
    }
  }
  kiire_ = false;
}

void NumeroidenOhjausPeli::Timer2_Timer() {
  if (suljettu()) return;
  // LisääNumero returning true stops the adding until the next level restarts the timer.
  if (peli_->LisääNumero()) Timer2->stop();
  kokoa();
}

void NumeroidenOhjausPeli::KeyPress(QChar c) {
  if (!peli_->käynnissä) return;
  // The letter is made uppercase, so case makes no difference; the track is redrawn only when a
  // crossing actually turned.
  if (peli_->TarkastaRisteys(c.toUpper())) {
    PiirräRata();
    kokoa();
  }
}

void NumeroidenOhjausPeli::suljettaessa() {
  // Stopping both timers keeps ticks from arriving after the window has closed.
  Timer1->stop();
  Timer2->stop();
}
