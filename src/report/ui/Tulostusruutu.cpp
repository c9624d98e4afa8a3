#include "report/ui/Tulostusruutu.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "base/ui/Alusta.h"
#include "base/ui/Tyyli.h"
#include "store/HistoriaTiedosto.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/ui/Kayttoliittyma.h"
#include "help/ui/OhjeForm.h"
#include "report/Reaktionopeustilasto.h"
#include "report/Tilasto.h"
#include "report/ui/Edistymisikkuna.h"
#include "report/ui/Kaaviokirjasto.h"
#include "report/ui/Kirjoitinpinta.h"
#include "report/ui/Nappaintilastoikkuna.h"
#include "report/ui/Raporttisivu.h"
#include "report/ui/Tulostinkirjasto.h"

namespace {

constexpr double kSivunVasen = 120;
constexpr double kSivunLeveys = 6735;

}  // namespace

Tulostusruutu::Tulostusruutu(Käyttöliittymä& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Tulostusruutu"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  move(px(180), px(330));

  Picture1 = new QWidget(this);
  Picture2 = new Raporttisivu(Picture1);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setSingleStep(100);
  VScroll1->setPageStep(1000);
  VScroll1->hide();
  Sulje = new QPushButton(QStringLiteral("Sulje"), this);
  Sulje->setFont(SansFontti(12, true));
  Tulosta = new QPushButton(QStringLiteral("Tulosta"), this);
  Tulosta->setFont(SansFontti(12, true));
  AsetaOhjeteksti(Tulosta, QStringLiteral("Tulostaa tilaston kirjoittimelle"));
  NäppäintilastoNappi = new QPushButton(QStringLiteral("&Näppäintilasto"), this);
  NäppäintilastoNappi->setFont(SansFontti(8.25, true));
  NäppäintilastoNappi->setAutoDefault(false);
  NäppäintilastoNappi->hide();
  AsetaOhjeteksti(NäppäintilastoNappi, QStringLiteral("Näyttää, mitkä näppäimet ovat heikoimpia"));
  EdistyminenNappi = new QPushButton(QStringLiteral("&Edistyminen"), this);
  EdistyminenNappi->setFont(SansFontti(8.25, true));
  EdistyminenNappi->setAutoDefault(false);
  EdistyminenNappi->hide();
  AsetaOhjeteksti(EdistyminenNappi, QStringLiteral("Näyttää nopeuden, virheet ja harjoitusajan kaavioina ajan mittaan"));
  asettele(kSivunLeveys);
  Sulje->setFocus();

  connect(Sulje, &QPushButton::clicked, this, [this] { Sulje_Click(); });
  connect(Tulosta, &QPushButton::clicked, this, [this] { Tulosta_Click(); });
  connect(NäppäintilastoNappi, &QPushButton::clicked, this, [this] { Näppäintilastoikkuna::Avaa(ui_, this); });
  connect(EdistyminenNappi, &QPushButton::clicked, this, [this] { Edistymisikkuna::Avaa(ui_, this); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
  Picture1->installEventFilter(this);
  Picture2->installEventFilter(this);

  raportti_ = std::make_unique<Raportti>(*Picture2);
}

Tulostusruutu::~Tulostusruutu() = default;

void Tulostusruutu::AvaaTilasto(Käyttöliittymä& ui, QWidget* parent) {
  // The section of the weakest keys shows the file as it stands now, with
  // what this program has added.
  if (const QString syy = LueNäppäintilasto(ui.app); !syy.isEmpty()) ui.app.vuorovaikutus.Varoita(syy);
  // The printed report ends with the speed tests' chart from the history.
  if (const QString syy = LueHistoria(ui.app); !syy.isEmpty()) ui.app.vuorovaikutus.Varoita(syy);
  Tulostusruutu ruutu(ui, parent ? parent : QApplication::activeWindow());
  ruutu.Tilasto();
}

void Tulostusruutu::AvaaReaktionopeustilasto(Käyttöliittymä& ui, QWidget* parent) {
  Tulostusruutu ruutu(ui, parent ? parent : QApplication::activeWindow());
  ruutu.Reaktionopeustilasto();
}

void Tulostusruutu::Tilasto() {
  const bool näytölle = raportti_->Kirjoittimelle == 0;
  ::Tilasto(ui_.app, *raportti_, QDateTime::currentDateTime());
  if (näytölle) näytä();
}

void Tulostusruutu::Reaktionopeustilasto() {
  const bool näytölle = raportti_->Kirjoittimelle == 0;
  ::Reaktionopeustilasto(ui_.app, *raportti_, QDateTime::currentDateTime());
  if (näytölle) näytä();
}

void Tulostusruutu::kirjoita() {
  if (ui_.app.RaporttiLaji == 1)
    Reaktionopeustilasto();
  else
    Tilasto();
}

void Tulostusruutu::asettele(double sivunLeveys) {
  // The page is made wide enough for the widest line of the report (the bars
  // of the reaction report reach past the designed page); the scroll bar and
  // the buttons move right by as much.
  double lisä = sivunLeveys - kSivunLeveys;
  // On a screen too narrow for that, the window keeps within the screen and
  // the widest lines are cut at the page's edge.
  if (const QScreen* näyttö = screen()) {
    const double tilaa = twipseiksi(näyttö->availableGeometry().width() - 40) - (7560 + 1455 + 120);
    lisä = std::clamp(lisä, 0.0, std::max(0.0, tilaa));
    sivunLeveys = kSivunLeveys + lisä;
  }
  sijoita(Picture1, 120, 120, 6975 + lisä, 6615);
  sijoita(Picture2, kSivunVasen, 120, sivunLeveys, 6255);
  sijoita(VScroll1, 7080 + lisä, 240, 375, 6255);
  sijoita(Sulje, 7560 + lisä, 120, 1455, 495);
  sijoita(Tulosta, 7560 + lisä, 720, 1455, 495);
  sijoita(NäppäintilastoNappi, 7560 + lisä, 1320, 1455, 495);
  sijoita(EdistyminenNappi, 7560 + lisä, 1920, 1455, 495);
  // The same margin all round, so that the viewport's lower edge is whole.
  setFixedSize(px(7560 + lisä + 1455 + 120), px(120 + 6615 + 120));
}

void Tulostusruutu::näytä() {
  const Raportti& r = *raportti_;
  const double leveys = std::max(kSivunLeveys, Picture2->oikeaReuna() + kSivunVasen);
  if (px(leveys) != Picture2->width()) asettele(leveys);
  Picture2->resize(Picture2->width(), px(r.SivunKorkeus));
  if (r.VierityspalkkiNäkyy) {
    VScroll1->setRange(0, r.VierityspalkinMaksimi);
    VScroll1->show();
  }
  NäppäintilastoNappi->setVisible(ui_.app.RaporttiLaji == 0);
  EdistyminenNappi->setVisible(ui_.app.RaporttiLaji == 0);
  // F1 opens the help at this topic.
  setProperty("ohjenumero", r.OhjeNro);
  ui_.app.vuorovaikutus.TiimalasiPois();
  if (!isVisible()) exec();
}

void Tulostusruutu::VScroll1_Change() {
  Picture2->move(Picture2->x(), -px(VScroll1->value()));
  if (Picture2->hasFocus()) Picture2->update();  // its focus frame stays on the part seen
}

void Tulostusruutu::Sulje_Click() { reject(); }

void Tulostusruutu::Tulosta_Click() {
  Sovellus& app = ui_.app;
  Tulostettava t;
  t.nimi = app.RaporttiLaji == 1 ? QStringLiteral("Reaktionopeustilasto") : QStringLiteral("Tilasto");
  t.pdfTiedosto = app.kansio.absoluteFilePath(t.nimi + QStringLiteral(".pdf"));
  // The typing statistics end with a page of the speed tests' chart, when
  // the learner has taken any.
  const Kaavio kaavio = Nopeustestikaavio(app.historia.merkinnät(app.Käyttäjät.value(app.KäyttäjäNro)));
  const Kaaviotoiminnot* kirjasto = app.RaporttiLaji == 0 && !kaavio.tyhjä() ? Kaaviot() : nullptr;
  const Tulostustulos tulos = TulostaRaportti(ui_, this, t, Picture2->font(), [&](Kirjoitinpinta& pinta) {
    if (kirjasto)
      pinta.loppusivu = [&](QPainter& maalari, const QRectF& alue) {
        // As wide as the page, in the proportions of the window's chart.
        kirjasto->piirrä(kaavio, maalari, QRectF(alue.topLeft(), QSizeF(alue.width(), std::min(alue.height(), alue.width() * 0.7))));
      };
    raportti_->asetaKirjoitin(&pinta);
    raportti_->Kirjoittimelle = 1;
    kirjoita();
    raportti_->Kirjoittimelle = 0;
    raportti_->asetaKirjoitin(nullptr);
  });
  const QString syy = [&]() -> QString {
    switch (tulos.laji) {
      case Tulostustulos::Onnistui:
      case Tulostustulos::Peruttu:
        return {};
      case Tulostustulos::EiKirjastoa:
        return tulos.syy;
      case Tulostustulos::EiPiirretty:
        if (tulos.pdf) return QStringLiteral("Tilastosta ei voitu tehdä PDF-tiedostoa.");
        return QStringLiteral("Tilastoa ei voitu tulostaa: kirjoitin ") + tulos.kirjoitin +
               QStringLiteral(" ei ole käytettävissä.");
      case Tulostustulos::EiTallennettu:
        return QStringLiteral("Tilastoa ei voitu tallentaa tiedostoon ") + tulos.tiedosto + QStringLiteral(":\n") +
               tulos.syy;
      case Tulostustulos::KirjoitinVirhe:
        return QStringLiteral("Tilastoa ei voitu tulostaa: kirjoitin ") + tulos.kirjoitin +
               QStringLiteral(" ilmoitti virheestä.");
    }
    return {};
  }();
  if (!syy.isEmpty()) app.vuorovaikutus.Varoita(syy);
}

void Tulostusruutu::keyPressEvent(QKeyEvent* e) {
  // Tulosta is the window's cancel button: Esc prints.
  if (e->key() == Qt::Key_Escape) {
    Tulosta_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool Tulostusruutu::eventFilter(QObject* o, QEvent* e) {
  // The page, when it has the keyboard, scrolls with the arrows and the page
  // keys as the scroll bar would.
  if (o == Picture2 && e->type() == QEvent::KeyPress && VScroll1->isVisible()) {
    switch (static_cast<QKeyEvent*>(e)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
        QCoreApplication::sendEvent(VScroll1, e);
        return true;
      default:
        break;
    }
  }
  // The wheel over the page scrolls it, as over any long document.
  if (e->type() == QEvent::Wheel && VScroll1->isVisible()) {
    QCoreApplication::sendEvent(VScroll1, e);
    return true;
  }
  return QDialog::eventFilter(o, e);
}
