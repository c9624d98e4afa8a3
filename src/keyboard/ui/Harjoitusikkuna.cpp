#include "keyboard/ui/Harjoitusikkuna.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <cmath>

#include "base/ui/Alusta.h"
#include "base/ui/Saavutettavuus.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Sivuruutu.h"
#include "store/Sovellus.h"
#include "base/ui/Syottoruutu.h"

Harjoitusikkuna::Harjoitusikkuna(Käyttöliittymä& ui, const QString& otsikko,
                                 const Drillimitat& mitat, QWidget* parent)
    : QDialog(parent), ui_(ui), app_(ui.app), mitat_(mitat) {
  setWindowTitle(otsikko);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  Tekstiruutu = new Sivuruutu(this);
  Syöttöruutu = new Syottoruutu(this);
  Syöttöruutu->document()->setDocumentMargin(4);
  KirjoitettulkmTeksti = new QLabel(this);
  VirhelkmTeksti = new QLabel(this);
  // A count wider than its label ("Kirjoitettu: 12345/12345") wraps after
  // the colon instead of being cut.
  Nopeusnäyttö = new QLabel(this);
  Tarkkuusnäyttö = new QLabel(this);
  for (QLabel* l : {KirjoitettulkmTeksti, VirhelkmTeksti, Nopeusnäyttö, Tarkkuusnäyttö}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  MerkitseLuvuksi(KirjoitettulkmTeksti, QStringLiteral("Kirjoitettu"));
  MerkitseLuvuksi(VirhelkmTeksti, QStringLiteral("Virheitä"));
  MerkitseLuvuksi(Nopeusnäyttö, QStringLiteral("Nopeus"));
  MerkitseLuvuksi(Tarkkuusnäyttö, QStringLiteral("Tarkkuus"));
  // The text only now: a label given text before it is marked would keep the
  // plain label's interface, which a screen reader reads no text from.
  Nopeusnäyttö->setText(NopeusTeksti(0, 0));
  Tarkkuusnäyttö->setText(TarkkuusTeksti(0, 0));
  // A few times a second at most: a key never waits for the figures, and a
  // pause costs nothing.
  nopeudenPäivitys_ = new QTimer(this);
  nopeudenPäivitys_->setSingleShot(true);
  nopeudenPäivitys_->setInterval(250);
  connect(nopeudenPäivitys_, &QTimer::timeout, this, [this] { päivitäNopeus(); });
  Lopeta = new QPushButton(QStringLiteral("Lopeta"), this);
  Lopeta->setAutoDefault(false);
  Lopeta->setFocusPolicy(Qt::NoFocus);  // keys always go to the input box
  connect(Lopeta, &QPushButton::clicked, this, [this] { close(); });
  // Esc and every key that gives a character are typed here; Alt+L is not,
  // and ends the drill from the keyboard as the button does.
  auto* lopetus = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this);
  connect(lopetus, &QShortcut::activated, Lopeta, &QPushButton::click);
  Lopeta->setAccessibleDescription(QStringLiteral("Lopettaa harjoituksen. Pikanäppäin Alt+L."));
  Syöttöruutu->setAccessibleName(QStringLiteral("Kirjoitusruutu"));
  syötönKuvaus_ = Syöttöruutu->accessibleDescription();
  asetaFontti(0);
}

void Harjoitusikkuna::asetaFontti(float koko) {
  AsetaKiinteäFontti(Tekstiruutu, koko);
  AsetaKiinteäFontti(Syöttöruutu, koko);
  const QFontMetricsF fm(Syöttöruutu->font());
  cw_ = twipseiksi(fm.horizontalAdvance(QLatin1Char('X')));
  lh_ = twipseiksi(fm.lineSpacing());
}

void Harjoitusikkuna::asettele(double sarakkeet, double korkeusRiveinä) {
  sarakkeet_ = int(std::floor(sarakkeet));
  // The box's frame and inner margins come on top of the text's own width.
  const double reunat = twipseiksi(2 * (1 + 4) + 2);
  const double leveys = sarakkeet * cw_ + reunat;
  const double korkeus = korkeusRiveinä * lh_ + reunat;
  const double x = 120, ylä = 120;
  sijoita(Tekstiruutu, x, ylä, leveys, korkeus);
  const double syöttöYlä = ylä + korkeus + 200;
  sijoita(Syöttöruutu, x, syöttöYlä, leveys, korkeus);
  const double vasen = x + leveys + 100;
  sijoita(Lopeta, vasen, 120, mitat_.lopetaLeveys, mitat_.lopetaKorkeus);
  // Each counter has room for two lines, in case it wraps; and it is as wide
  // as its text with five digits on each side of the "/", so that it does
  // not wrap and jump as the count grows.
  const double laskurinKorkeus =
      std::max(mitat_.laskurinKorkeus, twipseiksi(rivienKorkeus(KirjoitettulkmTeksti->font(), 2)));
  auto mahtuu = [](const QLabel* l, double suunniteltu, const char* pisin) {
    const double teksti = QFontMetricsF(l->font()).horizontalAdvance(QString::fromUtf8(pisin));
    return std::max(suunniteltu, twipseiksi(std::ceil(teksti) + 1));
  };
  const double laskuri1 = mahtuu(KirjoitettulkmTeksti, mitat_.laskuri1Leveys, "Kirjoitettu: 00000/00000");
  const double laskuri2 = mahtuu(VirhelkmTeksti, mitat_.laskuri2Leveys, "Virheitä: 00000");
  sijoita(KirjoitettulkmTeksti, vasen, mitat_.laskuri1Ylä, laskuri1, laskurinKorkeus);
  sijoita(VirhelkmTeksti, vasen, mitat_.laskuri2Ylä, laskuri2, laskurinKorkeus);
  // The live figures in a column of their own to the right of the counters,
  // at their heights: nothing that was there moves, and the speed test's
  // time bar under the counters stays clear.
  const double oikea = vasen + std::max(laskuri1, laskuri2) + 100;
  const double nopeus = mahtuu(Nopeusnäyttö, 0, "Nopeus: 0000 mrk/min");
  const double tarkkuus = mahtuu(Tarkkuusnäyttö, 0, "Tarkkuus: 100,0 %");
  sijoita(Nopeusnäyttö, oikea, mitat_.laskuri1Ylä, nopeus, laskurinKorkeus);
  sijoita(Tarkkuusnäyttö, oikea, mitat_.laskuri2Ylä, tarkkuus, laskurinKorkeus);
  setFixedSize(px(oikea + std::max(nopeus, tarkkuus) + 200), px(syöttöYlä + korkeus + 200));
}

void Harjoitusikkuna::lyöntiMitattu() {
  mittari_.lyönti(app_.kello.monotoninen());
  if (!nopeudenPäivitys_->isActive()) nopeudenPäivitys_->start();
}

void Harjoitusikkuna::kirjaaHistoriaan(Harjoituslaji laji, const QString& harjoitus, bool kesken) {
  const Luvut l = elävätLuvut();
  if (l.merkit <= 0 || app_.KäyttäjäNro < 0 || app_.KäyttäjäNro >= app_.Käyttäjät.size()) return;
  Historiamerkintä m;
  m.aika = app_.kello.nyt();
  m.laji = laji;
  m.harjoitus = harjoitus;
  m.merkit = l.merkit;
  m.virheet = l.virheet;
  m.kestoMs = mittari_.aikaMs();
  m.kesken = kesken;
  app_.historia.lisää(app_.Käyttäjät[app_.KäyttäjäNro], m);
}

void Harjoitusikkuna::päivitäNopeus() {
  nopeudenPäivitys_->stop();
  const Luvut l = elävätLuvut();
  const QString nopeus = NopeusTeksti(l.merkit, mittari_.aikaMs());
  const QString tarkkuus = TarkkuusTeksti(l.merkit, l.virheet);
  if (Nopeusnäyttö->text() != nopeus) Nopeusnäyttö->setText(nopeus);
  if (Tarkkuusnäyttö->text() != tarkkuus) Tarkkuusnäyttö->setText(tarkkuus);
}

QString Harjoitusikkuna::merkinNimi(const QString& merkki) {
  if (merkki.isEmpty()) return QStringLiteral("rivinvaihto");
  if (merkki == QStringLiteral(" ")) return QStringLiteral("välilyönti");
  return merkki;
}

void Harjoitusikkuna::kerroKohta(int rivi, int sarake, const QString& seuraava, const QString& edellinen) {
  Tekstiruutu->asetaKohta(rivi, sarake);
  QString kuvaus = edellinen;
  if (!kuvaus.isEmpty()) kuvaus += QStringLiteral(". ");
  kuvaus += QStringLiteral("Seuraava merkki: ") + merkinNimi(seuraava);
  // What the box is for is read after the place.
  if (!syötönKuvaus_.isEmpty()) kuvaus += QStringLiteral(". ") + syötönKuvaus_;
  Syöttöruutu->setAccessibleDescription(kuvaus);
}

QPoint Harjoitusikkuna::sivunKohta(int rivi, double merkki) const {
  const QFontMetricsF fm(Tekstiruutu->font());
  return Tekstiruutu->geometry().topLeft() + Tekstiruutu->tekstinAlku() +
         QPoint(int(std::lround(merkki * fm.horizontalAdvance(QLatin1Char('X')))),
                int(std::lround(rivi * fm.lineSpacing())));
}

QPoint Harjoitusikkuna::syötönKohta(int rivi, double merkki) const {
  const QFontMetricsF fm(Syöttöruutu->font());
  const int reunus = Syöttöruutu->frameWidth() + int(Syöttöruutu->document()->documentMargin());
  return Syöttöruutu->geometry().topLeft() + QPoint(reunus, reunus) +
         QPoint(int(std::lround(merkki * fm.horizontalAdvance(QLatin1Char('X')))),
                int(std::lround(rivi * fm.lineSpacing())));
}

Näppäintilanne Harjoitusikkuna::tilanne(const Näppäily& n, const QString& kirjoitettu,
                                        const QString& odotettu, bool virheestäPiippaus,
                                        bool korjausSallittu) const {
  Näppäintilanne t;
  t.vk = n.vk;
  t.shift = n.shift;
  t.ctrl = n.ctrl;
  t.alt = n.alt;
  t.kirjoitettu = kirjoitettu;
  t.odotettu = odotettu;
  t.välilyöntiLopettaa = app_.asetukset.RivinLopetusVälilyönnillä != 0;
  t.virheestäPiippaus = virheestäPiippaus;
  t.korjausSallittu = korjausSallittu;
  t.leveysMerkkeinä = sarakkeet_;
  return t;
}

void Harjoitusikkuna::sulje() {
  if (suljettu_) return;
  suljettu_ = true;
  suljettaessa();
}

void Harjoitusikkuna::closeEvent(QCloseEvent* e) {
  e->accept();
  done(QDialog::Rejected);
}

void Harjoitusikkuna::reject() {
  // Esc is a typing key here; only the stop button and the close box close.
}

void Harjoitusikkuna::done(int r) {
  sulje();
  QDialog::done(r);
}
