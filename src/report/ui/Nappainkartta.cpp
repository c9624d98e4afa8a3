/*
 * Paints the learner's keyboard as a heat map with a colour legend under it. The constructor
 * builds the keyboard model once, at a fixed letter size. asetaLuvut and asetaNäkymä store the
 * figures or the view and then schedule a repaint. Each key's colour passes from Väripisteet
 * through Asteikonväri, except keys that type no character, which stay white. paintEvent draws the
 * keys in the model's drawing order and then the legend, whose texts come from selitteet. event
 * answers tooltip requests with the figures of the key under the pointer.
 */
#include "report/ui/Nappainkartta.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "base/ui/Alusta.h"
#include "report/Tilasto.h"

namespace {

constexpr int kMerkkikoko = 12;  // the keyboard of the default font size
constexpr int kSelitteenVäli = 10;
constexpr int kPalkinLeveys = 240;
constexpr int kPalkinKorkeus = 14;

const QColor kVihreä(88, 184, 88);
const QColor kKeltainen(240, 208, 56);
const QColor kPunainen(222, 64, 48);
const QColor kHarmaa(200, 200, 200);

// Blends each RGB channel linearly: t = 0 gives a and t = 1 gives b. For example, green and yellow
// at t = 0.5 give (164, 196, 72).
QColor sekoita(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Formats in the Finnish locale, so the map's figures use the same decimal comma as the statistics
// table.
QString luku(double x, int desimaalit) { return Desimaaliluku(x, desimaalit, QLocale(QLocale::Finnish)); }

}  // namespace

Näppäinkartta::Näppäinkartta(QWidget* parent) : QWidget(parent) {
  // The fonts are taken from the model's scale, so the key labels keep in step with the key sizes.
  malli_.LuoNäppäimistö(kMerkkikoko);
  const Mittakaavarivi& m = malli_.mittakaava();
  fontti_ = SansFontti(m.kirjainkoko, true);
  pieniFontti_ = SansFontti(m.kirjainkoko * 0.8, true);
  // Qt does not clear the background for an opaque widget, so paintEvent must fill the whole
  // rectangle before drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Reached with Tab, so a screen reader reads its description.
  setFocusPolicy(Qt::TabFocus);
  // A fixed policy keeps the widget at exactly sizeHint, because the keyboard does not stretch.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Näppäinkartta::asetaLuvut(const std::array<Merkkiluvut, NäppäinLkm>& luvut, std::optional<double> keskiaikaMs) {
  luvut_ = luvut;
  keskiaika_ = keskiaikaMs;
  update();
}

void Näppäinkartta::asetaNäkymä(Värinäkymä näkymä) {
  näkymä_ = näkymä;
  update();
}

// For example, a point halfway to VäriasteikonKeskikohta gives t = 0.5, a colour midway between
// green and yellow. Points between the middle and the top end blend yellow into red, and points at
// or above the top end are plain red.
QColor Näppäinkartta::Asteikonväri(std::optional<double> pisteet) {
  if (!pisteet) return kHarmaa;
  const double p = *pisteet;
  if (p <= 0) return kVihreä;
  if (p <= VäriasteikonKeskikohta) return sekoita(kVihreä, kKeltainen, p / VäriasteikonKeskikohta);
  if (p < VäriasteikonYläpää)
    return sekoita(kKeltainen, kPunainen,
                   (p - VäriasteikonKeskikohta) / (VäriasteikonYläpää - VäriasteikonKeskikohta));
  return kPunainen;
}

QColor Näppäinkartta::EiMerkkiä() { return Qt::white; }

bool Näppäinkartta::merkitön(int i) const {
  // BackSpace, Caps, the Shifts, Ctrl and the Alts type no character.
  switch (i) {
    case 13: case 28: case Näppäinnro::VasenShift: case Näppäinnro::OikeaShift: case 53: case 54: case 56:
      return true;
    default:
      return false;
  }
}

QColor Näppäinkartta::näppäimenVäri(int i) const {
  if (merkitön(i)) return EiMerkkiä();
  return Asteikonväri(Väripisteet(luvut_[i], näkymä_, keskiaika_));
}

QRect Näppäinkartta::näppäimenRuutu(int i) const {
  const Näppäin& k = malli_.näppäin(i);
  const int vasen = px(k.vasen), ylä = px(k.ylä);
  // The normal cap hangs over the row below as a shadow; the face alone.
  const double korkeus = k.kuva == Näppäinkuva::Normaali ? 600 : k.korkeus;
  // Both edges go through px, so neighbouring keys round to the same pixel. The one-pixel inset
  // then leaves a gap between them.
  return QRect(vasen, ylä, px(k.vasen + k.leveys) - vasen, px(k.ylä + korkeus) - ylä).adjusted(1, 1, -1, -1);
}

int Näppäinkartta::näppäimistönKorkeus() const {
  int alin = 0;
  // Every key is checked, because the lowest key is not known in advance.
  for (int i = 0; i < NäppäinLkm; ++i) alin = std::max(alin, näppäimenRuutu(i).bottom());
  // Adds the top offset of key 0 as a bottom margin, so the keyboard has the same margin above and
  // below.
  return alin + px(malli_.näppäin(0).ylä);
}

QSize Näppäinkartta::sizeHint() const {
  const QFontMetrics fm(font());
  // The width adds the left offset of key 0 as a right margin. The height adds the legend gap, the
  // bar, 4 px, one text line and another 4 px.
  return QSize(px(malli_.oikeaReuna() + malli_.näppäin(0).vasen),
               näppäimistönKorkeus() + kSelitteenVäli + kPalkinKorkeus + 4 + fm.height() + 4);
}

QStringList Näppäinkartta::selitteet() const {
  QStringList t;
  // The list always has four entries, because paintEvent reads t[0] to t[3] without checking.
  if (näkymä_ == Värinäkymä::Virheet) {
    t << QStringLiteral("0 %") << luku(VäriasteikonKeskikohta, 0) + QStringLiteral(" %")
      << luku(VäriasteikonYläpää, 0) + QStringLiteral(" % tai yli");
  } else if (keskiaika_) {
    // KeskiaikaPisteille turns the scale's middle and top points back into milliseconds relative
    // to the learner's mean time.
    t << QStringLiteral("%1 ms tai alle").arg(luku(*keskiaika_, 0))
      << QStringLiteral("%1 ms").arg(luku(KeskiaikaPisteille(VäriasteikonKeskikohta, *keskiaika_), 0))
      << QStringLiteral("%1 ms tai yli").arg(luku(KeskiaikaPisteille(VäriasteikonYläpää, *keskiaika_), 0));
  } else {
    // Without a mean time there are no figures to show, so the middle label is left empty.
    t << QStringLiteral("nopea") << QString() << QStringLiteral("hidas");
  }
  t << QStringLiteral("liian vähän yrityksiä");
  return t;
}

void Näppäinkartta::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setRenderHint(QPainter::Antialiasing);
  const double siirtymä = malli_.mittakaava().KirjainSiirtymä;
  // Keys later in piirtojärjestys are painted over earlier ones where they overlap.
  for (const qint8 i : malli_.piirtojärjestys()) {
    const QRect r = näppäimenRuutu(i);
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.setBrush(näppäimenVäri(i));
    // The half-pixel inset puts the 1-pixel pen on whole pixels.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const Näppäin& k = malli_.näppäin(i);
    // Labels longer than three characters use the smaller font so that they fit on the cap.
    p.setFont(k.kirjain.size() > 3 ? pieniFontti_ : fontti_);
    p.setPen(Qt::black);
    // The text box runs from the label's offset inside the key to the key's bottom-right corner.
    const QRect teksti(QPoint(px(k.vasen + siirtymä), px(k.ylä + siirtymä)), r.bottomRight());
    p.drawText(teksti, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, k.kirjain);
  }

  // The legend: the scale from green through yellow to red, its three
  // figures under it, then the grey of too few attempts.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QStringList t = selitteet();
  const QFontMetrics fm(font());
  p.setFont(font());
  const int y = näppäimistönKorkeus() + kSelitteenVäli;
  const int x = px(malli_.näppäin(0).vasen);
  QLinearGradient g(x, 0, x + kPalkinLeveys, 0);
  g.setColorAt(0, kVihreä);
  g.setColorAt(0.5, kKeltainen);
  g.setColorAt(1, kPunainen);
  const QRect palkki(x, y, kPalkinLeveys, kPalkinKorkeus);
  p.fillRect(palkki, g);
  p.setPen(QColor(90, 90, 96));
  p.setBrush(Qt::NoBrush);
  p.drawRect(palkki.adjusted(0, 0, -1, -1));
  p.setPen(palette().windowText().color());
  const int ty = y + kPalkinKorkeus + 2;
  // The three texts share one rectangle, aligned left, centre and right, so they fall under the
  // bar's two ends and its middle.
  p.drawText(QRect(x, ty, kPalkinLeveys, fm.height()), Qt::AlignLeft, t[0]);
  p.drawText(QRect(x, ty, kPalkinLeveys, fm.height()), Qt::AlignHCenter, t[1]);
  p.drawText(QRect(x, ty, kPalkinLeveys, fm.height()), Qt::AlignRight, t[2]);
  // The grey sample sits 40 px after the bar and is twice the bar's height in width.
  const int hx = x + kPalkinLeveys + 40;
  const QRect harmaa(hx, y, kPalkinKorkeus * 2, kPalkinKorkeus);
  p.fillRect(harmaa, kHarmaa);
  p.setPen(QColor(90, 90, 96));
  p.drawRect(harmaa.adjusted(0, 0, -1, -1));
  p.setPen(palette().windowText().color());
  p.drawText(QRect(harmaa.right() + 6, y - 2, width(), fm.height()), Qt::AlignLeft,
             t[3] + QStringLiteral(" (alle %1)").arg(HeikkoudenVähimmäisyritykset));

  // The widget is reached with Tab, so a dotted frame shows when it has the focus.
  if (hasFocus()) {
    p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

bool Näppäinkartta::event(QEvent* e) {
  // Over a key its figures, as the table tells them.
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    // Adding 0.5 takes the centre of the pixel before it is converted to model coordinates for the
    // hit test.
    const int i = malli_.näppäinKohdassa(QPointF(twipseiksi(h->pos().x() + 0.5), twipseiksi(h->pos().y() + 0.5)));
    // Spots between keys and keys without a character of their own hide any tip. Returning true
    // stops QWidget from handling the event further.
    if (i < 0 || merkitön(i)) {
      QToolTip::hideText();
      e->ignore();
      return true;
    }
    const Merkkiluvut& m = luvut_[i];
    QString teksti = malli_.näppäin(i).kirjain.trimmed();
    if (teksti.isEmpty()) teksti = QStringLiteral("Välilyönti");
    // The mean time is added only when keskiaikaMs has a value.
    if (m.yritykset == 0) {
      teksti += QStringLiteral(": ei yrityksiä");
    } else {
      teksti += QStringLiteral(": %1 yritystä, virheitä %2 %").arg(m.yritykset).arg(luku(m.virheprosentti(), 1));
      if (const auto aika = m.keskiaikaMs()) teksti += QStringLiteral(", keskiaika %1 ms").arg(luku(*aika, 0));
    }
    QToolTip::showText(h->globalPos(), teksti, this);
    return true;
  }
  return QWidget::event(e);
}
