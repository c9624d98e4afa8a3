/*
 * Serves as the window and drawing surface for the Sadepisarat rules. The constructor picks a
 * scale at which the area fits the screen, loads the sprites and their erasers at that scale, and
 * creates the rules with this window as their surface. The rules' drawing calls paint into alue_
 * through one QPainter that stays open between calls. Päivitä, Tyhjennä, saving the lower part and
 * closing each end that painter before the image is shown, filled or copied. Timer1 drives the
 * rules' ticks; when the rules set ohi, the score is saved and the window closes.
 */
#include "games/ui/Peli_PutoavatLaatikot.h"

#include <algorithm>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "help/Ohjeaiheet.h"
#include "store/Sovellus.h"
#include "base/ui/Alusta.h"
#include "base/ui/Ikkunat.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/Pelikangas.h"
#include "games/ui/Pelisaavutettavuus.h"
#include "games/ui/TopTen.h"
#include "help/ui/OhjeForm.h"

namespace {
// The playing area stands 80 pixels down, inside a 2-pixel sunken border.
constexpr int AlueenYlä = 80, Reunus = 2;
}  // namespace

// Height left is the screen's available height less the frame, the 80-pixel counter strip and both
// borders; width is worked out the same way without the strip. An 800-pixel-high screen with a
// 38-pixel frame leaves 678, so an area 720 pixels high gets about 0.94. The result is kept
// between 0.25 and 1, and an empty screen rectangle gives 1.
double Peli_PutoavatLaatikot::Mittakaava(const QRect& näyttöalue, const QMargins& kehys) {
  const Sademitat mitat;
  if (näyttöalue.isEmpty()) return 1;
  const double korkeus = näyttöalue.height() - kehys.top() - kehys.bottom() - AlueenYlä - 2 * Reunus;
  const double leveys = näyttöalue.width() - kehys.left() - kehys.right() - 2 * Reunus;
  return std::clamp(std::min(korkeus / mitat.korkeus, leveys / mitat.leveys), 0.25, 1.0);
}

Peli_PutoavatLaatikot::Peli_PutoavatLaatikot(Käyttöliittymä& ui, QWidget* parent)
    : Peliikkuna(ui, QStringLiteral("Peli: Sadepisarat"), parent) {
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Peli_PutoavatLaatikot);
  setFocusPolicy(Qt::StrongFocus);
  const Sademitat mitat;
  // The whole playing area shows, soil and flowers included, with the
  // window's frame on the screen: where it would not, the area is drawn
  // smaller as a whole, and the rules keep their pixels.
  mittakaava_ = Mittakaava(Näyttöalue(parent ? parent : this), Kehys(this));
  // This one colour is the window's fill, the area's fill, and the colour of every eraser.
  tausta_ = palette().color(QPalette::HighlightedText);
  QPalette pa = palette();
  pa.setColor(QPalette::Window, tausta_);
  setPalette(pa);
  setAutoFillBackground(true);
  // The raster density is the device ratio times the scale, so the rules' pixel coordinates land
  // on scaled device pixels.
  rasteri_ = Rasteri(devicePixelRatioF() * mittakaava_);
  alue_ = rasteri_.kuva(QSize(mitat.leveys, mitat.korkeus), tausta_);
  // The surface shows the image one to one; a part of a logical pixel left
  // over at the edge is cut.
  const QSize näkyvä(int(alue_.width() / devicePixelRatioF()), int(alue_.height() / devicePixelRatioF()));
  // The counters above keep their places; a narrower area stands centred.
  const int leveys = std::max(mitat.leveys, näkyvä.width()) + 2 * Reunus;
  setFixedSize(leveys, AlueenYlä + näkyvä.height() + 2 * Reunus);

  TaustaPicture = new QFrame(this);
  TaustaPicture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  TaustaPicture->setLineWidth(Reunus);
  // The sunken frame is centred across the window at the strip's lower edge.
  TaustaPicture->setGeometry((leveys - näkyvä.width()) / 2 - Reunus, AlueenYlä, näkyvä.width() + 2 * Reunus,
                             näkyvä.height() + 2 * Reunus);
  kangas_ = new Pelikangas(TaustaPicture);
  kangas_->setGeometry(Reunus, Reunus, näkyvä.width(), näkyvä.height());
  Tilanneruutu = new QLabel(QStringLiteral("Tilanneruutu"), this);
  sijoita(Tilanneruutu, 3600, 120, 2535, 975);
  Tilanneruutu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PisteLabel = new QLabel(QStringLiteral("0"), this);
  sijoita(PisteLabel, 6840, 120, 3615, 615);
  PisteLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  PisteLabel->setWordWrap(true);
  PisteLabel->setFont(SansFontti(12, true));
  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  // The pictures load now, with the game; erasers in the background colour.
  pisara_ = rasteri_.sprite(QStringLiteral("pisara"), mitat.pisara, tausta_);
  pisaraPyyhin_ = Rasteri::pyyhin(pisara_.maski, tausta_);
  for (int f = 0; f < 4; ++f) {
    tulipallot_[f] = rasteri_.sprite(QStringLiteral("tulipallo%1").arg(f), mitat.tulipallo, tausta_);
    tulipalloPyyhin_[f] = Rasteri::pyyhin(tulipallot_[f].maski, tausta_);
  }
  // Grass, soil and flower load without a background colour; only the grass gets an eraser.
  nurmikko_ = rasteri_.sprite(QStringLiteral("nurmikko"), mitat.nurmikko);
  nurmikkoPyyhin_ = Rasteri::pyyhin(nurmikko_.maski, tausta_);
  multamaa_ = rasteri_.sprite(QStringLiteral("multamaa"), mitat.multamaa);
  kukka_ = rasteri_.sprite(QStringLiteral("kukka"), mitat.kukka);
  // The saved lower part starts as a blank image of its size until the rules save it.
  alaosa_ = rasteri_.kuva(mitat.alaosa.size(), tausta_);
  kangas_->asetaKuva(&alue_);

  // Pictures and the area exist before the rules receive this window as their surface.
  peli_ = std::make_unique<Sadepisarat>(app_.satunnainen, app_.vuorovaikutus, app_.merkit, *this,
                                        app_.NurmikkoX, mitat);
  Kuvaa();
}

void Peli_PutoavatLaatikot::Kuvaa() {
  // The game runs from the start: the playing area has the focus as soon as
  // the window is up, and it is the field a reader follows.
  pelikentäksi(kangas_);
  kangas_->setFocus();
  const QString ohje = QStringLiteral("Pidä pisaran vasemman kirjaimen näppäintä pohjassa siirtääksesi sitä "
                                      "vasemmalle, oikean kirjaimen näppäintä oikealle. ") +
                       Lopetusohje;
  AsetaOhjeteksti(kangas_, ohje);
  Saavutettavakuvaus alue;
  alue.nimi = [] { return QStringLiteral("Sadepisarat"); };
  alue.vainLuku = true;
  // The drops in play, the oldest first: their letters and the third of the
  // area they fall in.
  alue.teksti = [this] {
    const Sadepisarat& g = *peli_;
    const int leveys = g.mitat().leveys;
    QStringList pisarat;
    // Drops are counted from 1, as in KirjoitaPisara.
    for (int i = 1; i < int(g.Pisarat.size()); ++i) {
      if (!g.pelissä(i)) continue;
      // With an area 600 wide, a drop at x 250 gives 750 / 600 = 1, "keskellä". The max guards a
      // zero width.
      const int kolmannes = std::clamp(g.Pisarat[i].x * 3 / std::max(leveys, 1), 0, 2);
      const char* kohta[] = {"vasemmalla", "keskellä", "oikealla"};
      pisarat << g.Pisarat[i].kirjaimet + u' ' + QString::fromUtf8(kohta[kolmannes]);
    }
    return pisarat.isEmpty() ? QString() : QStringLiteral("Pisarat: ") + pisarat.join(QStringLiteral(", ")) + u'.';
  };
  alue.kuvaus = [ohje] { return ohje; };
  KuvaaSaavutettavuus(kangas_, alue);
  Saavutettavakuvaus tilanne;
  tilanne.nimi = [] { return QStringLiteral("Tilanne"); };
  tilanne.teksti = [this] { return Tilanneruutu->text(); };
  KuvaaSaavutettavuus(Tilanneruutu, tilanne);
  Saavutettavakuvaus pisteet;
  pisteet.nimi = [] { return QStringLiteral("Pisteet"); };
  pisteet.teksti = [this] { return PisteLabel->text(); };
  pisteet.arvo = [this] { return peli_->Pistemäärä; };
  // Points have no fixed maximum; 1e9 serves as the range's top.
  pisteet.maksimi = 1e9;
  KuvaaSaavutettavuus(PisteLabel, pisteet);
}

Peli_PutoavatLaatikot::~Peli_PutoavatLaatikot() { lopetaMaalaus(); }

void Peli_PutoavatLaatikot::Aloitus(Käyttöliittymä& ui, QWidget* parent) {
  Peli_PutoavatLaatikot ikkuna(ui, parent);
  // The game starts before exec, so the timer runs from the moment the window shows.
  ikkuna.UusiPeli();
  ikkuna.exec();
  QCoreApplication::processEvents();
}

void Peli_PutoavatLaatikot::UusiPeli() {
  // The random source is reseeded from the clock for each new game.
  app_.satunnainen.siemenKellosta();
  peli_->UusiPeli();
  Päivitä();
  // The tick interval comes from the rules.
  Timer1->start(int(peli_->AjastinVäli));
}

void Peli_PutoavatLaatikot::Timer1_Timer() {
  // Ticks arriving after the window has begun to close are dropped.
  if (suljettu()) return;
  peli_->Tick();
  // Closing is checked again after the tick. Painting ends before the score is saved so the area
  // holds its last frame.
  if (peli_->ohi && !suljettu()) {
    Timer1->stop();
    lopetaMaalaus();
    TallennaPistetulos(ui_, Sadepisarat::PeliNro, peli_->Pistemäärä, false, this);
    close();
  }
}

QPainter& Peli_PutoavatLaatikot::maalari() {
  // One painter is opened on the first draw call and kept until lopetaMaalaus.
  if (!maalari_) maalari_ = std::make_unique<QPainter>(&alue_);
  return *maalari_;
}

void Peli_PutoavatLaatikot::lopetaMaalaus() { maalari_.reset(); }

const QImage& Peli_PutoavatLaatikot::kuva(Sadekuva k) const {
  // Fireball frames are clamped to the four loaded ones.
  const int f = std::clamp(k.n, 0, 3);
  switch (k.laji) {
    case Sadekuva::Pisara:
      // Drop n shows its lettered picture once KirjoitaPisara has made one; otherwise the plain
      // drop shows.
      return k.n >= 1 && k.n < int(pisarat_.size()) && !pisarat_[k.n].isNull() ? pisarat_[k.n] : pisara_.kuva;
    case Sadekuva::PisaraMaski: return pisara_.maski;
    case Sadekuva::PisaraTyhjennys: return pisaraPyyhin_;
    case Sadekuva::Tulipallo: return tulipallot_[f].kuva;
    case Sadekuva::TulipalloMaski: return tulipallot_[f].maski;
    case Sadekuva::TulipalloTyhjennys: return tulipalloPyyhin_[f];
    case Sadekuva::Nurmikko: return nurmikko_.kuva;
    case Sadekuva::NurmikkoMaski: return nurmikko_.maski;
    case Sadekuva::NurmikkoTyhjennys: return nurmikkoPyyhin_;
    case Sadekuva::Multamaa: return multamaa_.kuva;
    case Sadekuva::MultamaaMaski: return multamaa_.maski;
    case Sadekuva::Kukka: return kukka_.kuva;
    case Sadekuva::KukkaMaski: return kukka_.maski;
    case Sadekuva::AlaosanTausta: return alaosa_;
  }
  // A value that no case names gets the lower-part image.
  return alaosa_;
}

void Peli_PutoavatLaatikot::SpritePiirrä(Sadekuva sprite, Sadekuva maski, int x, int y) {
  rasteri_.piirrä(maalari(), kuva(sprite), kuva(maski), QPoint(x, y));
}

void Peli_PutoavatLaatikot::SpritePiirräIlmanMaskia(Sadekuva sprite, int x, int y) {
  rasteri_.kopioi(maalari(), kuva(sprite), QPoint(x, y));
}

void Peli_PutoavatLaatikot::SpritenAllaolevaTietoTalteen(Sadekuva sprite, int x, int y) {
  // Painting ends first, so that everything drawn so far is in the copy. The rectangle starts at
  // (x, y) in device pixels and has the saved part's size.
  if (sprite.laji != Sadekuva::AlaosanTausta) return;  // the only picture that saves
  lopetaMaalaus();
  alaosa_ = alue_.copy(QRect(rasteri_.laite(QPoint(x, y)), alaosa_.size()));
}

void Peli_PutoavatLaatikot::PiirräAlaosaan(Sadekuva sprite, Sadekuva maski, int x, int y) {
  QPainter p(&alaosa_);
  // Coordinates come in area terms and are shifted by the lower part's corner. Before the rules
  // exist, default measures are used.
  const QRect alaosa = peli_ ? peli_->mitat().alaosa : Sademitat().alaosa;
  rasteri_.piirrä(p, kuva(sprite), kuva(maski), QPoint(x, y) - alaosa.topLeft());
}

void Peli_PutoavatLaatikot::Tyhjennä() {
  // The open painter is ended before the whole image is filled.
  lopetaMaalaus();
  alue_.fill(tausta_.rgb());
}

void Peli_PutoavatLaatikot::KirjoitaPisara(int n, const QString& kirjaimet) {
  // Drop numbers below 1 are ignored. The list grows to n + 1, and gaps stay null, which kuva then
  // replaces with the plain drop.
  if (n < 1) return;
  if (int(pisarat_.size()) <= n) pisarat_.resize(n + 1);
  QImage k = pisara_.kuva.copy();
  {
    // The two letters in white, 8.25-point bold, at (100, 200) twips from
    // the drop's corner.
    QPainter p(&k);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The drawing is scaled by the raster density, so the 11-pixel font is in the rules' pixels.
    p.scale(rasteri_.tiheys(), rasteri_.tiheys());
    QFont f = SansFontti(8.25, true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    // The twip offsets are converted to the rules' pixels, and the ascent puts the baseline below
    // the top offset.
    p.drawText(QPointF(100.0 / TwipsPerPikseli, 200.0 / TwipsPerPikseli + QFontMetricsF(f).ascent()),
               kirjaimet);
  }
  // The lettered picture is trimmed with the drop's mask.
  Rasteri::rajaa(k, pisara_.maski);
  pisarat_[n] = std::move(k);
}

void Peli_PutoavatLaatikot::Päivitä() {
  // The painter is ended so that the canvas shows a finished image.
  lopetaMaalaus();
  kangas_->update();
}

void Peli_PutoavatLaatikot::NäytäTilanne(const QString& tilanne, const QString& pisteet) {
  // CR LF pairs become single line breaks for the label.
  Tilanneruutu->setText(QString(tilanne).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  PisteLabel->setText(pisteet);
  IlmoitaMuutos(Tilanneruutu);
  IlmoitaMuutos(PisteLabel);
  IlmoitaMuutos(kangas_);
}

void Peli_PutoavatLaatikot::KeyDown(const QKeyEvent& e) {
  // The desktop's key repeat must not change the pace: a held key is one
  // key down until its key up.
  if (!e.isAutoRepeat()) peli_->NäppäinAlas(Virtuaalinäppäin(e));
}

void Peli_PutoavatLaatikot::keyReleaseEvent(QKeyEvent* e) {
  // A key up that is not an auto-repeat releases the held key in the rules.
  if (!e->isAutoRepeat()) peli_->NäppäinYlös();
  e->accept();
}

bool Peli_PutoavatLaatikot::event(QEvent* e) {
  // A key released in another window (a message box) is never seen here.
  if (e->type() == QEvent::WindowDeactivate) peli_->NäppäinYlös();
  return Peliikkuna::event(e);
}

void Peli_PutoavatLaatikot::suljettaessa() {
  // The timer and the painter both stop once, as the window closes.
  Timer1->stop();
  lopetaMaalaus();
}
