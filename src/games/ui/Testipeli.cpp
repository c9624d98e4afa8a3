/*
 * Runs the letter-shooting game in a modal window, driving a Kirjainammunta with four precise
 * timers: Timer1 redraws the bombs, Timer2 shrinks the time bar and catches a finished level or
 * the game's end, Timer3 runs at the game's own interval, and Timer4 steps the explosions only
 * while one is under way. Each tick is guarded by its own busy flag through pelaa. Bombs are
 * painted into kenttä_; kokoa copies that into ruutu_ and adds the tank, barrel, shots and
 * explosions, and Pelikangas shows ruutu_. Typed keys go to the game; at the end the tank
 * explodes, the score is saved, and the window closes.
 */
#include "games/ui/Testipeli.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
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
// The barrel: 5 pixels wide, this long from the turret's centre.
constexpr double PiipunPituus = 48;
constexpr double PiipunLeveys = 5;
// Radius of the hatch circle drawn over the barrel's root at the turret's centre, in the same
// scaled units as the barrel.
constexpr double LuukunSäde = 7;

// The timer is parented to omistaja, so it goes with the window; PreciseTimer keeps the intervals
// close to the requested milliseconds.
QTimer* ajastin(QObject* omistaja, int väli) {
  auto* t = new QTimer(omistaja);
  t->setTimerType(Qt::PreciseTimer);
  t->setInterval(väli);
  return t;
}

// The explosion's picture in each of its ten phases: flash, fire, smoke.
int räjähdyksenKehys(int n) { return n <= 3 ? 0 : n <= 7 ? 1 : 2; }
}  // namespace

Testipeli::Testipeli(Käyttöliittymä& ui, QWidget* parent)
    : Peliikkuna(ui, QStringLiteral("Kirjainammuntapeli"), parent) {
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Testipeli);
  setFocusPolicy(Qt::StrongFocus);
  // A default Ammuntamitat sets the window and sprite sizes; the same mitat is handed to the game,
  // so the drawing and the rules share one geometry.
  const Ammuntamitat mitat;
  setFixedSize(mitat.leveys, mitat.korkeus);
  // Rasteri is built for the screen's pixel ratio, so the images below are in device pixels.
  rasteri_ = Rasteri(devicePixelRatioF());
  // The window's background colour backs every sprite and clears kenttä_ before each redraw.
  tausta_ = palette().color(QPalette::Window);

  // Created before the button and labels, the canvas lies beneath them, since later siblings are
  // stacked above.
  kangas_ = new Pelikangas(this);
  kangas_->setGeometry(0, 0, mitat.leveys, mitat.korkeus);
  Komento = new QPushButton(QStringLiteral("Aloita peli"), this);
  sijoita(Komento, 120, 120, 1155, 375);
  Aika = new QLabel(QStringLiteral("Aika"), this);
  sijoita(Aika, 1680, 120, 3000, 375);
  // The red label is the time bar; its width is set from the game's AikaLeveys.
  Aika->setAutoFillBackground(true);
  QPalette pa = Aika->palette();
  pa.setColor(QPalette::Window, QColor(255, 0, 0));
  pa.setColor(QPalette::WindowText, Qt::black);
  Aika->setPalette(pa);
  Label1 = new QLabel(QStringLiteral("Pisteet:"), this);
  sijoita(Label1, 4800, 120, 1095, 255);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label1->setFont(SansFontti(9.75, true));
  Pistelkm = new QLabel(QStringLiteral("0"), this);
  sijoita(Pistelkm, 6000, 120, 855, 255);
  Pistelkm->setFont(SansFontti(9.75, true));
  connect(Komento, &QPushButton::clicked, this, [this] { Komento_Click(); });

  Timer1 = ajastin(this, Kirjainammunta::Timer1Väli);
  Timer2 = ajastin(this, Kirjainammunta::Timer2Väli);
  // The 1000 ms is replaced by Timer3Väli whenever the timers start.
  Timer3 = ajastin(this, 1000);
  Timer4 = ajastin(this, Kirjainammunta::Timer4Väli);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
  connect(Timer4, &QTimer::timeout, this, [this] { Timer4_Timer(); });

  // The pictures load now, with the game.
  tankki_ = rasteri_.sprite(QStringLiteral("tankki"), mitat.kohde.size(), tausta_);
  pommipohja_ = rasteri_.sprite(QStringLiteral("pommi"), mitat.pommi, tausta_);
  ammus_ = rasteri_.sprite(QStringLiteral("ammus"), mitat.ammus, tausta_);
  for (int i = 0; i < 3; ++i)
    räjähdykset_[i] = rasteri_.sprite(QStringLiteral("rajahdys%1").arg(i + 1), QSize(64, 64), tausta_);
  // ruutu_ is a copy of kenttä_, with the same size and format, which is what lets kokoa memcpy
  // one into the other.
  kenttä_ = rasteri_.kuva(size(), tausta_);
  ruutu_ = kenttä_.copy();
  // The canvas keeps ruutu_'s address, so kokoa draws straight into the image it shows.
  kangas_->asetaKuva(&ruutu_);

  app_.satunnainen.siemenKellosta();
  Sovellus& app = app_;
  // The game draws its letters through this lambda, which takes the first character of each
  // ArvoMerkki result; it holds app by reference and so must not outlive the application.
  peli_ = std::make_unique<Kirjainammunta>(
      app.satunnainen, app.kello, app.vuorovaikutus,
      [&app] { return ArvoMerkki(app, true, MerkitKirjaimet)[0]; },
      mitat);
  // kokoa draws the first frame, the tank alone, before the game starts.
  Kuvaa();
  kokoa();
}

void Testipeli::Kuvaa() {
  AsetaOhjeteksti(Komento, QStringLiteral("Enter tai välilyönti aloittaa pelin. ") + Lopetusohje);
  Komento->setFocus();
  pelikentäksi(kangas_);
  setTabOrder(Komento, kangas_);
  Saavutettavakuvaus kenttä;
  kenttä.nimi = [] { return QStringLiteral("Pelikenttä"); };
  kenttä.vainLuku = true;
  // The letters of the flying bombs, the oldest first: the order a typed
  // letter shoots them.
  kenttä.teksti = [this] {
    const Kirjainammunta& g = *peli_;
    QStringList kirjaimet;
    // k counts from 1 because piirretään and the bomb positions are 1-based, while PommiKirjaimet
    // is indexed from 0; the loop stops at whichever of the count and the string runs out first,
    // and blank letters are skipped.
    for (int k = 1; k <= g.PommiLkm && k <= g.PommiKirjaimet.size(); ++k)
      if (g.piirretään(k) && g.PommiKirjaimet[k - 1] != u' ') kirjaimet << QString(g.PommiKirjaimet[k - 1]);
    return kirjaimet.join(u' ');
  };
  kenttä.kuvaus = [this] {
    return QStringLiteral("Pommien kirjaimet vanhimmasta alkaen. Kirjoita pommin kirjain ampuaksesi sen. Taso %1. ")
               .arg(peli_->TasoNro) +
           Lopetusohje;
  };
  KuvaaSaavutettavuus(kangas_, kenttä);
  Saavutettavakuvaus pisteet;
  pisteet.nimi = [] { return QStringLiteral("Pisteet"); };
  pisteet.teksti = [this] { return Pistelkm->text(); };
  pisteet.arvo = [this] { return double(peli_->Pistemäärä); };
  // The wide limits let any score fall within the range a reader reports.
  pisteet.minimi = -1e9;
  pisteet.maksimi = 1e9;
  KuvaaSaavutettavuus(Pistelkm, pisteet);
  // The time bar shrinks a pixel every tenth of a second.
  Saavutettavakuvaus aika;
  aika.rooli = QAccessible::ProgressBar;
  aika.nimi = [] { return QStringLiteral("Aika"); };
  aika.teksti = [this] { return QStringLiteral("%1 sekuntia").arg(aikaaJäljellä()); };
  aika.arvo = [this] { return double(aikaaJäljellä()); };
  // The bar loses a pixel per tenth, so its full width divided by 10 is its length in seconds.
  aika.maksimi = double(Kirjainammunta::AikapalkinLeveys) / 10;
  KuvaaSaavutettavuus(Aika, aika);
}

// Rounds up to whole seconds: a width of 95 gives (95 + 9) / 10 = 10, 90 gives 9, and a negative
// width counts as 0.
int Testipeli::aikaaJäljellä() const { return (std::max(peli_->AikaLeveys, 0) + 9) / 10; }

Testipeli::~Testipeli() = default;

void Testipeli::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  Testipeli ikkuna(ui, parent);
  ikkuna.exec();
}

bool Testipeli::pelaa(bool& kiire) {
  // A timer that ticks again while its previous tick waits (a message box,
  // the explosion) returns at once.
  if (kiire || suljettu()) return false;
  // The caller must clear the flag when its work is done, or that timer never acts again.
  kiire = true;
  return true;
}

void Testipeli::Komento_Click() {
  Vuorovaikutus& v = app_.vuorovaikutus;
  v.TiimalasiPäälle();
  Komento->hide();
  kangas_->setFocus();
  // The cache of lettered bomb pictures is emptied at every start.
  pommit_.clear();
  peli_->Aloita();
  näytäPisteet();
  Aika->resize(peli_->AikaLeveys, Aika->height());
  käynnistäAjastimet();
  v.TiimalasiPois();
}

void Testipeli::käynnistäAjastimet() {
  // The interval is read from the game at every start, the start of each new level included.
  Timer3->setInterval(peli_->Timer3Väli());
  Timer1->start();
  Timer2->start();
  Timer3->start();
  Timer4->start();
}

void Testipeli::pysäytäAjastimet() {
  Timer1->stop();
  Timer2->stop();
  Timer3->stop();
  Timer4->stop();
}

void Testipeli::Timer1_Timer() {
  if (!pelaa(kiire1_)) return;
  MuutaPaikat();
  kiire1_ = false;
}

void Testipeli::Timer2_Timer() {
  if (!pelaa(kiire2_)) return;
  // The bar is resized and announced on every tick, before any ending is handled.
  const Kirjainammunta::Tila t = peli_->Timer2();
  Aika->resize(peli_->AikaLeveys, Aika->height());
  IlmoitaMuutos(Aika);
  // Both handlers run with kiire2_ still set, so a Timer2 tick delivered during their
  // processEvents returns at once.
  if (t == Kirjainammunta::Tila::TasoSuoritettu)
    KierrosSuoritettu();
  else if (t == Kirjainammunta::Tila::PeliOhi)
    PeliOhi();
  kiire2_ = false;
}

void Testipeli::Timer3_Timer() {
  if (!pelaa(kiire3_)) return;
  peli_->Timer3();
  kiire3_ = false;
}

void Testipeli::Timer4_Timer() {
  if (!pelaa(kiire4_)) return;
  bool lentää = false;
  // Timer4 steps the explosions and redraws only while some slot has a non-zero phase.
  for (const auto& r : peli_->Räjähdykset) lentää = lentää || r.vaihe != 0;
  if (lentää) {
    peli_->Timer4();
    kokoa();
  }
  kiire4_ = false;
}

void Testipeli::KeyPress(QChar c) {
  // Keys are ignored before the start and after the end.
  if (!peli_->käynnissä || peli_->ohi) return;
  // The frame is rebuilt only when Näppäin reports a change; the score label is refreshed on every
  // key.
  if (peli_->Näppäin(c)) kokoa();
  näytäPisteet();
}

void Testipeli::näytäPisteet() {
  Pistelkm->setText(QString::number(peli_->Pistemäärä));
  IlmoitaMuutos(Pistelkm);
  IlmoitaMuutos(kangas_);
}

void Testipeli::MuutaPaikat() {
  // The window's persistent drawing: cleared, every live bomb through its mask.
  kenttä_.fill(tausta_.rgb());
  {
    QPainter p(&kenttä_);
    const Kirjainammunta& g = *peli_;
    // Bomb k's position comes from the 1-based PommiX and PommiY, and its letter from
    // PommiKirjaimet[k - 1].
    for (int k = 1; k <= g.PommiLkm; ++k) {
      if (!g.piirretään(k)) continue;
      rasteri_.piirrä(p, pommi(g.PommiKirjaimet[k - 1]), QPoint(g.PommiX[k], g.PommiY[k]));
    }
  }
  // The fresh bomb layer needs kokoa to put the tank and shots back over it.
  kokoa();
  IlmoitaMuutos(kangas_);
}

const Rasteri::Sprite& Testipeli::pommi(QChar kirjain) {
  // Each letter's picture is made once and then taken from pommit_.
  auto it = pommit_.find(kirjain);
  if (it != pommit_.end()) return *it;
  // The bomb's picture with its letter printed in white, 12-point bold, at
  // (220, 270) twips from its corner; made once a letter and then reused.
  Rasteri::Sprite s = pommipohja_;
  // Gives s its own pixels, so that the letter drawn next does not show up in pommipohja_.
  s.kuva.detach();
  {
    QPainter p(&s.kuva);
    p.setRenderHint(QPainter::TextAntialiasing);
    // With the density scale, twips divided by TwipsPerPikseli place the letter in logical pixels.
    p.scale(rasteri_.tiheys(), rasteri_.tiheys());
    QFont f = SansFontti(12, true);
    // The pixel size replaces the 12-point size the font was made with.
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(Qt::white);
    // drawText places the baseline, so adding the ascent puts the top of the letter at 270 twips.
    p.drawText(QPointF(220.0 / TwipsPerPikseli, 270.0 / TwipsPerPikseli + QFontMetricsF(f).ascent()),
               QString(kirjain));
  }
  Rasteri::rajaa(s.kuva, s.maski);
  return *pommit_.insert(kirjain, s);
}

const Rasteri::Sprite& Testipeli::räjähdys(int kehys, QSize koko) {
  // The key packs the frame above bit 40, the width above bit 20, and the height below: frame 2 at
  // 64 x 64 gives (2 << 40) | (64 << 20) | 64, distinct as long as both sides stay below 2^20.
  const quint64 avain = (quint64(kehys) << 40) | (quint64(koko.width()) << 20) | quint64(koko.height());
  auto it = skaalatut_.find(avain);
  if (it != skaalatut_.end()) return *it;
  return *skaalatut_.insert(avain, rasteri_.skaalattu(räjähdykset_[kehys], koko));
}

void Testipeli::kokoa() {
  const Kirjainammunta& g = *peli_;
  const Ammuntamitat& m = g.mitat();
  // Starts the frame from the bomb layer, byte for byte.
  std::memcpy(ruutu_.bits(), kenttä_.constBits(), size_t(kenttä_.sizeInBytes()));
  QPainter p(&ruutu_);
  rasteri_.piirrä(p, tankki_, m.kohde.topLeft());

  // The barrel turns the way the rules point it: from (25, 25) of the tank's
  // own units towards its end, which is the way from the shots' start to the
  // bomb. It is drawn from the turret's centre so that the turret turns.
  const QPointF suunta(g.PiippuX - 25, g.PiippuY - 25);
  // With PiippuX and PiippuY at (73, 25) the direction is (48, 0) / 48 = (1, 0); when they are
  // (25, 25) the length is 0 and the previous direction is kept.
  const double pituus = std::hypot(suunta.x(), suunta.y());
  if (pituus > 0) piippu_ = suunta / pituus;
  const QPointF keskus = QRectF(m.kohde).center();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::Antialiasing);
  // save and restore limit the scale, pen and brush to the barrel and the hatch.
  p.save();
  p.scale(rasteri_.tiheys(), rasteri_.tiheys());
  p.setPen(QPen(Qt::black, PiipunLeveys, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(keskus, keskus + piippu_ * PiipunPituus);
  p.setPen(QPen(QColor(0x2b, 0x3a, 0x4f), 1.5));
  p.setBrush(QColor(0x7f, 0xae, 0x48));
  // Drawn after the barrel, the hatch covers the barrel's root.
  p.drawEllipse(keskus, LuukunSäde, LuukunSäde);
  p.restore();
  p.setRenderHint(QPainter::Antialiasing, false);

  // A phase of 0 marks an empty slot, 1 to 5 a shot in flight, and anything above 5 an explosion
  // at the slot's size: phase 6 gives frame 0, phase 10 frame 1, and phase 13 frame 2.
  for (int k = 1; k <= Kirjainammunta::RäjähdysPaikat; ++k) {
    const auto& r = g.Räjähdykset[k];
    if (r.vaihe == 0) continue;
    const QPoint kohta(int(std::lround(r.paikka.x())), int(std::lround(r.paikka.y())));
    if (r.vaihe <= 5)
      rasteri_.piirrä(p, ammus_, kohta);
    else
      rasteri_.piirrä(p, räjähdys(räjähdyksenKehys(r.vaihe - 5), r.paikka.size().toSize()), kohta);
  }
  // -1 means no tank explosion; steps 0–5 show the flash, 6–29 the fire, and from 30 on the smoke.
  if (tankinRäjähdys_ >= 0) {
    const QRectF r = g.TankinRäjähdys(tankinRäjähdys_);
    const int kehys = tankinRäjähdys_ < 6 ? 0 : tankinRäjähdys_ < 30 ? 1 : 2;
    rasteri_.piirrä(p, räjähdys(kehys, r.size().toSize()),
                    QPoint(int(std::lround(r.x())), int(std::lround(r.y()))));
  }
  p.end();
  // update only schedules the canvas's repaint from ruutu_.
  kangas_->update();
}

void Testipeli::KierrosSuoritettu() {
  pysäytäAjastimet();
  // Lets pending events and paints run before the level's message; a close in the meantime ends
  // here.
  QCoreApplication::processEvents();
  if (suljettu()) return;
  // Clearing the explosions and redrawing gives the next level a clean field.
  peli_->PoistaRäjähdykset();
  kokoa();
  peli_->KierrosSuoritettu();  // the message, then the next level's bombs
  if (suljettu()) return;
  QCoreApplication::processEvents();
  Aika->resize(peli_->AikaLeveys, Aika->height());
  // Restarting the timers also picks up the next level's Timer3 interval.
  käynnistäAjastimet();
}

void Testipeli::PeliOhi() {
  pysäytäAjastimet();
  QCoreApplication::processEvents();
  if (suljettu()) return;
  // The bombs are drawn in their last places before the tank explodes over them.
  MuutaPaikat();
  TankinRäjähdys();
  // Closing the window during the explosion leaves the game without a score.
  if (suljettu()) return;
  // false makes the larger score the better one.
  TallennaPistetulos(ui_, Kirjainammunta::PeliNro, peli_->Pistemäärä, false, this);
  close();
}

void Testipeli::TankinRäjähdys() {
  tankinRäjähdys_ = 0;
  kokoa();
  // Forty steps of 0.1 s take about four seconds, and closing the window stops them between steps.
  for (int i = 1; i <= 40 && !suljettu(); ++i) {
    Odota(0.1f, app_.kello);
    if (suljettu()) break;
    tankinRäjähdys_ = i;
    kokoa();
  }
}

// Stopping the timers on close keeps any tick from running against a closing window.
void Testipeli::suljettaessa() { pysäytäAjastimet(); }
