#include "keyboard/ui/NappaimistoForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "help/Ohjeaiheet.h"
#include "base/Yleiset.h"
#include "base/ui/Alusta.h"
#include "base/ui/Ikkunat.h"
#include "store/ui/Kayttoliittyma.h"

namespace {

// How far a key goes down when it blinks or is clicked, right and down.
constexpr double Painallus = 50;
constexpr double Vilkahdus = 0.3;  // seconds down, then as long up
constexpr int PainalluksiaKlikkauksesta = 10;

// The normal cap is taller than the row pitch; its lowest 105 of 705 twips
// hang over the row below as a soft shadow, so every row shows a face of the
// same height as the 600-twip caps beside it.
constexpr double KannenPinta = 600.0 / 705.0;

// A neutral key cap: grey sides, a lighter top face, rounded corners and a
// one-pixel gap all round so that neighbours stand apart. Bevels are in
// pixels, not proportions, so a stretched cap (the space bar, Enter) keeps
// the same edges as a normal one.
QPixmap piirräKansi(QSize koko, bool varjo, qreal dpr) {
  QPixmap kuva(koko * dpr);
  kuva.setDevicePixelRatio(dpr);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);

  const qreal w = koko.width();
  const qreal h = koko.height();
  const qreal rungonKorkeus = varjo ? std::round(h * KannenPinta) + 1 : h;
  const QRectF runko(1, 0.5, w - 2, rungonKorkeus - 1.5);
  const qreal säde = std::clamp(std::min(runko.width(), runko.height()) * 0.14, 2.0, 6.0);

  if (varjo) {
    QLinearGradient g(0, runko.bottom() - säde, 0, h);
    g.setColorAt(0, QColor(0, 0, 0, 60));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(runko.left() + 1, runko.bottom() - säde, runko.width() - 2, h - runko.bottom() + säde),
                      säde, säde);
  }

  QLinearGradient sivut(0, runko.top(), 0, runko.bottom());
  sivut.setColorAt(0, QColor(212, 212, 214));
  sivut.setColorAt(1, QColor(150, 150, 154));
  p.setPen(QPen(QColor(105, 105, 110), 1));
  p.setBrush(sivut);
  p.drawRoundedRect(runko, säde, säde);

  const qreal sivu = std::clamp(std::min(w, rungonKorkeus) * 0.08, 2.0, 5.0);
  const qreal ala = std::clamp(rungonKorkeus * 0.14, 3.0, 8.0);
  const QRectF pinta = runko.adjusted(sivu, 1.5, -sivu, -ala);
  QLinearGradient valo(0, pinta.top(), 0, pinta.bottom());
  valo.setColorAt(0, QColor(253, 253, 253));
  valo.setColorAt(1, QColor(230, 230, 232));
  p.setPen(QPen(QColor(188, 188, 192), 1));
  p.setBrush(valo);
  p.drawRoundedRect(pinta, säde * 0.8, säde * 0.8);
  return kuva;
}

QLineF pikseleiksi(const QLineF& l) {
  return QLineF(l.x1() / TwipsPerPikseli, l.y1() / TwipsPerPikseli, l.x2() / TwipsPerPikseli,
                l.y2() / TwipsPerPikseli);
}

}  // namespace

NäppäimistöForm::NäppäimistöForm(Käyttöliittymä& ui) : QWidget(nullptr), ui_(ui) {
  setWindowTitle(QStringLiteral("Näppäimistö"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::NäppäimistöForm);
  // A fixed tool window without close, minimise or maximise box, left out of
  // the task bar, that never takes the focus from the drill above it.
  setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);

  timer1_.setSingleShot(true);
  timer1_.setInterval(500);
  QObject::connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  timer2_.setInterval(1000);
  QObject::connect(&timer2_, &QTimer::timeout, this, [this] { Timer2_Timer(); });

  LuoNäppäimistö();
  move(px(75), px(1125));
  setFixedHeight(asiakaskorkeus());
  resize(px(9375), asiakaskorkeus());
}

NäppäimistöForm::~NäppäimistöForm() {
  timer2_.stop();
  malli_.Luotu = false;
}

NäppäimistöForm* NäppäimistöForm::hae(Käyttöliittymä& ui) {
  if (!ui.NäppäimistöForm) ui.NäppäimistöForm = new NäppäimistöForm(ui);
  return static_cast<NäppäimistöForm*>(ui.NäppäimistöForm.data());
}

void NäppäimistöForm::LuoNäppäimistö() {
  if (malli_.Luotu) return;
  ui_.app.vuorovaikutus.TiimalasiPäälle();
  malli_.LuoNäppäimistö(ui_.app.asetukset.Merkkikoko);

  const Mittakaavarivi& m = malli_.mittakaava();
  fontti_ = SansFontti(m.kirjainkoko, true);
  pieniFontti_ = SansFontti(m.kirjainkoko * 0.8, true);
  const QFontMetrics mitat(fontti_), pienetMitat(pieniFontti_);
  for (int i = 0; i < NäppäinLkm; ++i) {
    const QString& k = malli_.näppäin(i).kirjain;
    kirjainKoot_[i] = (k.size() > 3 ? pienetMitat : mitat).size(Qt::TextSingleLine, k);
  }
  päivitäViivat();
}

// --- Showing and following -------------------------------------------------

void NäppäimistöForm::Näppäimistöruutuun(QWidget* formi) {
  ui_.app.vuorovaikutus.TiimalasiPäälle();
  seurattava_ = formi;
  opastus_.NäytetytNuolet.clear();
  if (ui_.app.asetukset.NäppäimistöNäkyvillä) {
    // The keyboard belongs to the drill window: the window manager then keeps
    // it above the drill and the drill's own owner, and minimises and
    // restores it only together with them.
    if (formi && parentWidget() != formi) setParent(formi, windowFlags());
    SijoitaAlle(formi);
    show();
    SijoitaAlle(formi);  // again, now that the frame is known
    TeeTilaa(formi);
    QPointer<NäppäimistöForm> itse(this);
    QCoreApplication::processEvents();
    if (!itse) return;
    PiirräNäppäimistörajat();
  }
  opastus_.NäytetytNuolet.clear();
  PiirräViivatHarjoituksesta(ui_.app.HarjoitusNro);
  päivitäViivat();
  update();
  if (isVisible()) timer2_.start();
}

void NäppäimistöForm::Irrota() {
  hide();
  if (parentWidget()) setParent(nullptr, windowFlags());
}

void NäppäimistöForm::SijoitaAlle(QWidget* formi) {
  if (!formi) return;
  const QRect ylempi = formi->frameGeometry();
  // Under the drill, unless that would take the keyboard past the bottom of
  // the screen: then it stands over the drill's lower edge, whole.
  const QRect alue = Näyttöalue(formi);
  int ylä = ylempi.bottom() + 1;
  if (!alue.isEmpty()) ylä = std::max(alue.top(), std::min(ylä, alue.bottom() + 1 - ulkokorkeus()));
  const QPoint paikka(ylempi.left(), ylä);
  if (frameGeometry().topLeft() != paikka) move(paikka);
  const int leveys = ylempi.width() - (frameGeometry().width() - width());
  const int korkeus = asiakaskorkeus();
  if (width() != leveys || height() != korkeus) {
    setFixedHeight(korkeus);
    resize(leveys, korkeus);
  }
  // Over the drill's edge the keyboard must stay above the drill, which a
  // window manager may keep, being modal, above the windows it owns.
  if (isVisible()) PysyPäällä(ylä <= ylempi.bottom());
}

void NäppäimistöForm::PysyPäällä(bool päällä) {
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == päällä) return;
  // New window flags hide the window.
  const bool näkyi = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, päällä);
  if (näkyi) show();
}

void NäppäimistöForm::TeeTilaa(QWidget* formi) {
  if (!formi || !isVisible()) return;
  const QRect ylempi = formi->frameGeometry();
  const int päällekkäin = ylempi.bottom() + 1 - frameGeometry().top();
  if (päällekkäin <= 0) return;
  const int ylä = std::max(Näyttöalue(formi).top(), ylempi.top() - päällekkäin);
  if (ylä >= ylempi.top()) return;
  SiirräKehys(formi, QPoint(ylempi.left(), ylä));
  SijoitaAlle(formi);
}

int NäppäimistöForm::ulkokorkeus() const {
  const QMargins k = Kehys(this);
  return asiakaskorkeus() + k.top() + k.bottom();
}

void NäppäimistöForm::Timer2_Timer() {
  if (!isVisible() || !seurattava_) return;
  SijoitaAlle(seurattava_);
}

// The window's outer height is the model's; the title bar comes out of the
// 500-twip margin under the last row, but never more than leaves a margin as
// wide as the one above the first row.
int NäppäimistöForm::asiakaskorkeus() const {
  const Näppäin& alin = malli_.näppäin(56);
  const int kehys = frameGeometry().height() - height();
  const int vähintään = px(alin.ylä + alin.korkeus + malli_.näppäin(0).ylä);
  return std::max(px(malli_.ikkunanKorkeus()) - kehys, vähintään);
}

void NäppäimistöForm::showEvent(QShowEvent*) { timer2_.start(); }

// The keyboard has no close box of its own; one that the window manager adds
// anyway does nothing, and the drill hides the keyboard when it closes.
void NäppäimistöForm::closeEvent(QCloseEvent* e) {
  if (e->spontaneous())
    e->ignore();
  else
    e->accept();
}

void NäppäimistöForm::hideEvent(QHideEvent*) { timer2_.stop(); }

// --- Guidance --------------------------------------------------------------

void NäppäimistöForm::PiirräNäppäimistörajat() {
  if (opastus_.PiirräNäppäimistörajat(ui_.app.asetukset.NäppäimistössäNäppäinrajat)) {
    päivitäViivat();
    update();
  }
}

void NäppäimistöForm::PiirräViivatHarjoituksesta(int harjoitusnro) {
  if (opastus_.PiirräViivatHarjoituksesta(harjoitusnro)) {
    päivitäViivat();
    update();
  }
}

// The lines are painted with the keys on every repaint, so this redraw finds
// them in place; it keeps the guard that stops a repaint during a redraw from
// scheduling another one.
void NäppäimistöForm::Timer1_Timer() {
  QPointer<NäppäimistöForm> itse(this);
  malli_.Piirretään = true;
  QCoreApplication::processEvents();
  if (!itse) return;
  opastus_.PiirräUudelleen = true;
  PiirräViivatHarjoituksesta(ui_.app.HarjoitusNro);
  PiirräNäppäimistörajat();
  malli_.Piirretään = false;
  timer1_.stop();
}

void NäppäimistöForm::päivitäViivat() {
  rajaviivat_ = opastus_.Rajat ? Näppäimistörajat(malli_) : QList<QLineF>();
  nuoliviivat_.clear();
  // Arrows run clear of the labels of their keys, half the pen and a pixel
  // away, as the labels stand now.
  Kirjainalueet kirjaimet;
  for (int i = 0; i < NäppäinLkm; ++i) {
    const QRectF r = kirjaimenRuutu(i);
    kirjaimet[i] = QRectF(r.topLeft() * TwipsPerPikseli, r.size() * TwipsPerPikseli);
  }
  const double säde = (malli_.mittakaava().kynänleveys / 2.0 + 1) * TwipsPerPikseli;
  for (const Nuoli& n : Nuolet(malli_, opastus_.NäytetytNuolet)) {
    const Nuoli v = KirjaimetVäistävä(malli_, n, kirjaimet, säde);
    nuoliviivat_ << v.varsi << v.kärki1 << v.kärki2;
  }
}

// --- Blinking and pressing -------------------------------------------------

// Repaints only what moved: the key, its label, and the lines that start or
// end at it.
void NäppäimistöForm::siirrä(int näppäin, double dx, double dy) {
  QRegion alue = QRegion(näppäimenRuutu(näppäin)) | kirjaimenRuutu(näppäin);
  const QList<QLineF> rajat = rajaviivat_, nuolet = nuoliviivat_;
  malli_.siirrä(näppäin, dx, dy);
  päivitäViivat();
  alue |= QRegion(näppäimenRuutu(näppäin)) | kirjaimenRuutu(näppäin);

  const int reuna = malli_.mittakaava().kynänleveys / 2 + 2;
  auto viivanAlue = [reuna](const QLineF& l) {
    const QLineF p = pikseleiksi(l);
    return QRectF(p.p1(), p.p2()).normalized().toAlignedRect().adjusted(-reuna, -reuna, reuna, reuna);
  };
  auto lisääMuuttuneet = [&](const QList<QLineF>& ennen, const QList<QLineF>& nyt) {
    for (qsizetype k = 0; k < std::min(ennen.size(), nyt.size()); ++k)
      if (ennen[k] != nyt[k]) alue |= QRegion(viivanAlue(ennen[k])) | viivanAlue(nyt[k]);
  };
  lisääMuuttuneet(rajat, rajaviivat_);
  lisääMuuttuneet(nuolet, nuoliviivat_);
  update(alue);
}

void NäppäimistöForm::VilkutaNäppäintä(const QString& kirjain) {
  if (!isVisible() || !ui_.app.asetukset.NäytetäänKäsKirjain || vilkkuu_) return;
  const int näppäin = VilkutettavaNäppäin(kirjain);
  if (näppäin < 0) return;

  QPointer<NäppäimistöForm> itse(this);
  vilkkuu_ = true;
  for (const double suunta : {1.0, -1.0}) {
    siirrä(näppäin, suunta * Painallus, suunta * Painallus);
    Timer1_Timer();
    if (!itse) return;
    Odota(Vilkahdus, ui_.app.kello);
    if (!itse) return;
  }
  QCoreApplication::processEvents();
  if (!itse) return;
  vilkkuu_ = false;
}

// A second click during the animation starts the count again; the first
// click's loop then finds the count run out and stops, and since every step
// moves by a difference, each key ends where it began.
void NäppäimistöForm::Näppäin_Click(int näppäin) {
  if (näppäin < 0 || näppäin >= NäppäinLkm) return;
  QPointer<NäppäimistöForm> itse(this);
  for (painallusNro_ = 1; painallusNro_ <= PainalluksiaKlikkauksesta; ++painallusNro_) {
    siirrä(näppäin, Painallus, Painallus);
    Odota(Vilkahdus, ui_.app.kello);
    if (!itse) return;
    siirrä(näppäin, -Painallus, -Painallus);
    Odota(Vilkahdus, ui_.app.kello);
    if (!itse) return;
    QCoreApplication::processEvents();
    if (!itse) return;
  }
}

void NäppäimistöForm::mousePressEvent(QMouseEvent* e) {
  painettu_ = e->button() == Qt::LeftButton ? näppäinKohdassa(e->position().toPoint()) : -1;
}

void NäppäimistöForm::mouseReleaseEvent(QMouseEvent* e) {
  const int näppäin = painettu_;
  painettu_ = -1;
  if (näppäin >= 0 && e->button() == Qt::LeftButton && näppäinKohdassa(e->position().toPoint()) == näppäin)
    Näppäin_Click(näppäin);
}

void NäppäimistöForm::keyPressEvent(QKeyEvent* e) {
  if (!e->text().isEmpty()) VilkutaNäppäintä(e->text());
}

void NäppäimistöForm::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty()) VilkutaNäppäintä(e->commitString());
}

// Labels stand in front of every cap, so they are hit first.
int NäppäimistöForm::näppäinKohdassa(QPoint piste) const {
  for (int i = 0; i < NäppäinLkm; ++i)
    if (kirjaimenRuutu(i).contains(piste)) return i;
  return malli_.näppäinKohdassa(QPointF(twipseiksi(piste.x() + 0.5), twipseiksi(piste.y() + 0.5)));
}

// --- Painting --------------------------------------------------------------

// Edges are rounded separately, so keys that meet in twips meet in pixels.
QRect NäppäimistöForm::näppäimenRuutu(int i) const {
  const Näppäin& k = malli_.näppäin(i);
  const int vasen = px(k.vasen), ylä = px(k.ylä);
  return QRect(vasen, ylä, px(k.vasen + k.leveys) - vasen, px(k.ylä + k.korkeus) - ylä);
}

QRect NäppäimistöForm::kirjaimenRuutu(int i) const {
  const Näppäin& k = malli_.näppäin(i);
  const double siirtymä = malli_.mittakaava().KirjainSiirtymä;
  return QRect(QPoint(px(k.vasen + siirtymä), px(k.ylä + siirtymä)), kirjainKoot_[i]);
}

const QPixmap& NäppäimistöForm::kansi(int näppäin, QSize koko) {
  const bool varjo = malli_.näppäin(näppäin).kuva == Näppäinkuva::Normaali;
  const qreal dpr = devicePixelRatioF();
  const quint64 avain = quint64(koko.width()) | quint64(koko.height()) << 16 | quint64(varjo) << 32 |
                        quint64(std::lround(dpr * 100)) << 33;
  auto it = kannet_.find(avain);
  if (it == kannet_.end()) it = kannet_.insert(avain, piirräKansi(koko, varjo, dpr));
  return *it;
}

void NäppäimistöForm::paintEvent(QPaintEvent* e) {
  if (!malli_.Piirretään) timer1_.start();

  QPainter p(this);
  const QRect alue = e->rect();
  p.fillRect(alue, Qt::white);
  for (const qint8 i : malli_.piirtojärjestys()) {
    const QRect r = näppäimenRuutu(i);
    if (r.intersects(alue)) p.drawPixmap(r.topLeft(), kansi(i, r.size()));
  }
  for (int i = 0; i < NäppäinLkm; ++i) {
    const QRect r = kirjaimenRuutu(i);
    if (!r.intersects(alue)) continue;
    const Näppäin& k = malli_.näppäin(i);
    p.setFont(k.kirjain.size() > 3 ? pieniFontti_ : fontti_);
    p.setPen(Paletti(k.väri));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, k.kirjain);
  }

  // Borders and arrows combine with what is beneath by bitwise AND: blue
  // over a red label turns black, over the white background stays blue.
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  const int kynä = malli_.mittakaava().kynänleveys;
  auto piirrä = [&](const QList<QLineF>& viivat, int väri) {
    p.setPen(QPen(Paletti(väri), kynä, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF& l : viivat) p.drawLine(pikseleiksi(l));
  };
  piirrä(rajaviivat_, 9);
  // A long arrow may still cross the label of a key on its way (A to 1 over
  // Q): it passes behind every label, which stays whole.
  QRegion nuolille(rect());
  for (int i = 0; i < NäppäinLkm; ++i) nuolille -= kirjaimenRuutu(i).adjusted(-1, -1, 1, 1);
  p.setClipRegion(nuolille);
  piirrä(nuoliviivat_, 12);
}
