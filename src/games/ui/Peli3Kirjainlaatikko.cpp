/*
 * Runs the letter box game's window around a Kirjainlaatikkopeli. The constructor places the
 * button and labels in twips, fills the table and sets up what a screen reader reads.
 * Komento_Click starts the game and a one-second timer. Each typed character goes to the game, and
 * then only the squares whose colour changed are repainted. A win saves the time left as the score
 * and closes the window. Timer1_Timer passes each tick to the game and ends it, without a score,
 * when time runs out.
 */
#include "games/ui/Peli3Kirjainlaatikko.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "games/ui/Pelisaavutettavuus.h"
#include "games/ui/TopTen.h"
#include "help/ui/OhjeForm.h"

namespace {
// The grid's left and top edges and a square's side, in twips. With 12 squares to a side, square
// 13 is row 1, column 1, and spans 1020 to 1440 twips across.
constexpr double kVasen = 600, kYlä = 840, kRuutu = 420;
}

Peli3Kirjainlaatikko::Peli3Kirjainlaatikko(Käyttöliittymä& ui, QWidget* parent)
    : Peliikkuna(ui, QStringLiteral("Kirjainlaatikkopeli"), parent), peli_(ui.app) {
  // The outer 6855 x 6360 less the frame and the caption bar.
  setFixedSize(px(6855 - 90), px(6360 - 360));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Peli3Kirjainlaatikko);
  Komento = new QPushButton(QStringLiteral("Aloita peli"), this);
  sijoita(Komento, 120, 120, 1155, 375);
  OsumaLabel = new QLabel(this);
  sijoita(OsumaLabel, 2760, 120, 1575, 375);
  KulunutAikaCaption = new QLabel(this);
  // Wide enough for the longest text, " 500 sekuntia", in the window's font.
  const double aikaleveys =
      std::max(1095.0, twipseiksi(KulunutAikaCaption->fontMetrics().horizontalAdvance(QStringLiteral(" 500 sekuntia")) + 4));
  sijoita(KulunutAikaCaption, 4680, 120, aikaleveys, 375);
  ruutuFontti_ = KiinteäFontti(24);
  ruutuFontti_.setBold(true);

  Timer1 = new QTimer(this);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Komento, &QPushButton::clicked, this, [this] { Komento_Click(); });

  // The table is filled here so that the first paint already shows characters; the game itself
  // starts only in Komento_Click.
  peli_.TäytäTaulukko();
  Kuvaa();
}

void Peli3Kirjainlaatikko::Kuvaa() {
  AsetaOhjeteksti(Komento, QStringLiteral("Enter tai välilyönti aloittaa pelin. ") + Lopetusohje);
  Komento->setFocus();
  // The grid is painted on the window; a clear widget over it is the field
  // that takes the focus and that a reader follows.
  Ruudukko = new QWidget(this);
  // The union of the first and last squares is the whole grid; it is grown by 4 pixels on every
  // side.
  Ruudukko->setGeometry(Kirjain(0).united(Kirjain(Kirjainlaatikkopeli::Ruutuja - 1)).adjusted(-4, -4, 4, 4));
  pelikentäksi(Ruudukko);
  // Tab goes from the start button to the grid field.
  setTabOrder(Komento, Ruudukko);
  Saavutettavakuvaus ruudukko;
  ruudukko.nimi = [] { return QStringLiteral("Kirjainruudukko"); };
  ruudukko.teksti = [this] { return Naapurit(); };
  ruudukko.vainLuku = true;
  ruudukko.kuvaus = [] {
    return QStringLiteral("Kirjoita viereisen ruudun merkki siirtyäksesi sinne; vihreään ruutuun osuminen "
                          "antaa osuman. Välilyönti ennen merkkiä kääntää hakujärjestyksen. ") +
           Lopetusohje;
  };
  KuvaaSaavutettavuus(Ruudukko, ruudukko);
  Saavutettavakuvaus osumat;
  osumat.nimi = [] { return QStringLiteral("Osumat"); };
  osumat.teksti = [this] { return OsumaLabel->text().trimmed(); };
  osumat.arvo = [this] { return double(peli_.Osumat); };
  // Hits run from 0 up to the number of squares.
  osumat.maksimi = Kirjainlaatikkopeli::Ruutuja;
  KuvaaSaavutettavuus(OsumaLabel, osumat);
  Saavutettavakuvaus aika;
  aika.nimi = [] { return QStringLiteral("Aikaa jäljellä"); };
  aika.teksti = [this] { return KulunutAikaCaption->text().trimmed(); };
  aika.arvo = [this] { return peli_.JäljelläAika; };
  aika.maksimi = Kirjainlaatikkopeli::Aikaraja;
  KuvaaSaavutettavuus(KulunutAikaCaption, aika);
}

QString Peli3Kirjainlaatikko::Naapurit() const {
  // Before the start there are no neighbours to name, and the field reads as empty.
  if (!peli_.käynnissä()) return {};
  constexpr int S = Kirjainlaatikkopeli::Sivu;
  const int rivi = peli_.KohdistinRivi, sarake = peli_.KohdistinSarake;
  auto ruutu = [this](const char* suunta, int i) {
    QString t = QString::fromUtf8(suunta) + u' ' + peli_.Kirjain[i];
    if (peli_.väri(i) == Kirjainlaatikkopeli::Vihreä) t += QStringLiteral(" vihreä");
    return t;
  };
  // In the order a key tries them.
  QStringList osat;
  // Up, right, down, left, each only where that neighbour exists; square index is row times the
  // side plus column.
  if (rivi > 0) osat << ruutu("ylhäällä", (rivi - 1) * S + sarake);
  if (sarake < S - 1) osat << ruutu("oikealla", rivi * S + sarake + 1);
  if (rivi < S - 1) osat << ruutu("alhaalla", (rivi + 1) * S + sarake);
  if (sarake > 0) osat << ruutu("vasemmalla", rivi * S + sarake - 1);
  QString t = osat.join(QStringLiteral(", ")) + u'.';
  // The nearest green square, counted in steps down and across.
  int paras = -1;
  for (int i = 0; i < Kirjainlaatikkopeli::Ruutuja; ++i)
    if (peli_.väri(i) == Kirjainlaatikkopeli::Vihreä) {
      const int d = std::abs(i / S - rivi) + std::abs(i % S - sarake);
      const int p = paras < 0 ? 1 << 30 : std::abs(paras / S - rivi) + std::abs(paras % S - sarake);
      if (d < p) paras = i;
    }
  // From the cursor at row 0, column 0, a green square 14 (row 1, column 2) reads as "1 alas, 2
  // oikealle". With no green square the sentence is left out.
  if (paras >= 0) {
    const int alas = paras / S - rivi, oikealle = paras % S - sarake;
    QStringList askeleet;
    if (alas < 0) askeleet << QStringLiteral("%1 ylös").arg(-alas);
    if (alas > 0) askeleet << QStringLiteral("%1 alas").arg(alas);
    if (oikealle > 0) askeleet << QStringLiteral("%1 oikealle").arg(oikealle);
    if (oikealle < 0) askeleet << QStringLiteral("%1 vasemmalle").arg(-oikealle);
    t += QStringLiteral(" Lähin vihreä: ") + askeleet.join(QStringLiteral(", ")) + u'.';
  }
  return t;
}

void Peli3Kirjainlaatikko::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  // The window lives on the stack; exec shows it modally and returns when it closes.
  Peli3Kirjainlaatikko peli(ui, parent);
  peli.exec();
}

QRect Peli3Kirjainlaatikko::Kirjain(int i) const {
  const int rivi = i / Kirjainlaatikkopeli::Sivu, sarake = i % Kirjainlaatikkopeli::Sivu;
  // Edges from whole twips, so neighbouring squares share their border.
  const int x0 = px(kVasen + sarake * kRuutu), x1 = px(kVasen + (sarake + 1) * kRuutu);
  const int y0 = px(kYlä + rivi * kRuutu), y1 = px(kYlä + (rivi + 1) * kRuutu);
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

// The whole window is repainted, as the start may recolour any square; the one-second timer counts
// the time left.
void Peli3Kirjainlaatikko::Komento_Click() {
  Komento->hide();
  Ruudukko->setFocus();
  peli_.AloitaPeli();
  Timer1->start(1000);
  update();
  IlmoitaMuutos(Ruudukko);
}

void Peli3Kirjainlaatikko::KeyDown(const QKeyEvent& e) {
  const Qt::KeyboardModifiers m = e.modifiers();
  const bool altGr = e.key() == Qt::Key_AltGr;
  // Alt is passed on as false when the key itself is AltGr, the same rule the base window uses for
  // characters.
  peli_.KeyDown(m & Qt::ShiftModifier, m & Qt::ControlModifier, (m & Qt::AltModifier) && !altGr);
}

void Peli3Kirjainlaatikko::KeyPress(QChar merkki) {
  // Colours before the key, so that afterwards only changed squares are repainted.
  std::array<int, Kirjainlaatikkopeli::Ruutuja> ennen;
  for (int i = 0; i < Kirjainlaatikkopeli::Ruutuja; ++i) ennen[i] = peli_.väri(i);
  const Kirjainlaatikkopeli::Näppäintulos t = peli_.KeyPress(merkki);
  using T = Kirjainlaatikkopeli::Näppäintulos;
  // Ignored keys and the search-order toggle change neither colours nor counts, so nothing is
  // refreshed.
  if (t == T::Ohitettu || t == T::Käänteinen) return;
  // A wrong key beeps but still refreshes the hit label and the reader.
  if (t == T::Virhe) app_.vuorovaikutus.Piippaa();
  OsumaLabel->setText(peli_.OsumaTeksti());
  IlmoitaMuutos(Ruudukko);
  IlmoitaMuutos(OsumaLabel);
  // Only the squares whose colour changed are painted again.
  for (int i = 0; i < Kirjainlaatikkopeli::Ruutuja; ++i)
    if (peli_.väri(i) != ennen[i]) update(Kirjain(i));
  if (t != T::Voitti) return;
  // Pending repaints and notices run before the timer stops and the score dialog opens. The score
  // is the seconds still left.
  QCoreApplication::processEvents();
  Timer1->stop();
  QCoreApplication::processEvents();
  TallennaPistetulos(ui_, Kirjainlaatikkopeli::PeliNro, peli_.JäljelläAika, false, this);
  close();
}

void Peli3Kirjainlaatikko::Timer1_Timer() {
  switch (peli_.Tikki()) {
    case Kirjainlaatikkopeli::Tikkitulos::Ohitettu: return;
    case Kirjainlaatikkopeli::Tikkitulos::Jatkuu:
      KulunutAikaCaption->setText(peli_.AikaTeksti());
      IlmoitaMuutos(KulunutAikaCaption);
      return;
    case Kirjainlaatikkopeli::Tikkitulos::AikaLoppui: break;
  }
  // When time runs out: the timer stops, three beeps sound, a notice is shown, and the window
  // closes without a score.
  Timer1->stop();
  for (int i = 0; i < 3; ++i) app_.vuorovaikutus.Piippaa();
  QCoreApplication::processEvents();
  app_.vuorovaikutus.Ilmoita(QStringLiteral("Aika loppui ==> peli loppui, ei tulosta"));
  close();
}

// No tick can reach a window that is closing.
void Peli3Kirjainlaatikko::suljettaessa() { Timer1->stop(); }

void Peli3Kirjainlaatikko::paintEvent(QPaintEvent* e) {
  Peliikkuna::paintEvent(e);
  QPainter p(this);
  p.setFont(ruutuFontti_);
  const QFontMetrics mitat(ruutuFontti_);
  const QColor viiva(160, 160, 160);
  // One box for the tallest and deepest characters gives every square the same baseline.
  const QRect pysty = mitat.tightBoundingRect(QStringLiteral("ÅÄÖQ"));
  for (int i = 0; i < Kirjainlaatikkopeli::Ruutuja; ++i) {
    const QRect r = Kirjain(i);
    // Squares outside the repainted region are skipped.
    if (!e->region().intersects(r)) continue;
    // Each square paints only itself, so that repainting one square never
    // cuts into its neighbours: the fill, the right and bottom grid lines
    // (the left and top ones at the edge of the grid), and its character
    // centred across on its glyph, on a baseline that keeps the accents of
    // Å Ä Ö and the tail of Q inside the square.
    p.save();
    p.setClipRect(r);
    p.fillRect(r, Paletti(peli_.väri(i)));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), viiva);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), viiva);
    if (i % Kirjainlaatikkopeli::Sivu == 0) p.fillRect(QRect(r.left(), r.top(), 1, r.height()), viiva);
    if (i < Kirjainlaatikkopeli::Sivu) p.fillRect(QRect(r.left(), r.top(), r.width(), 1), viiva);
    const QString& merkki = peli_.Kirjain[i];
    if (!merkki.isEmpty()) {
      // Glyph boxes are measured once per character and cached.
      auto k = kuvat_.find(merkki[0]);
      if (k == kuvat_.end()) k = kuvat_.insert(merkki[0], mitat.tightBoundingRect(merkki));
      const QRect b = *k;
      p.setPen(Qt::black);
      // Each glyph is centred on its own box, with b.left() taking off its side bearing. A
      // 35-pixel square with a glyph 15 wide whose box starts at 1 puts the pen at left + 9.
      p.drawText(QPointF(r.left() + (r.width() - b.width()) / 2.0 - b.left(),
                         r.top() + (r.height() - pysty.height()) / 2.0 - pysty.top()),
                 merkki);
    }
    p.restore();
  }
}
