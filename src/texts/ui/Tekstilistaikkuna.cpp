#include "texts/ui/Tekstilistaikkuna.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "texts/Tekstikirjasto.h"

namespace {
constexpr int kValintaX = 120, kValintaY = 240, kValinnanKorkeus = 375;
}

Tekstilistaikkuna::Tekstilistaikkuna(Käyttöliittymä& ui, const Listalaji& laji, QWidget* parent)
    : QDialog(parent), ui_(ui), app_(ui.app), laji_(laji) {
  setWindowTitle(laji.otsikko);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setMouseTracking(true);

  // The option buttons lie on a sheet that scrolls sideways only when their
  // columns would not fit on the screen.
  alue_ = new QScrollArea(this);
  alue_->setFrameShape(QFrame::NoFrame);
  alue_->setAccessibleName(QStringLiteral("Tekstit"));
  // The sheet itself has nothing to do with the keyboard; its buttons do.
  alue_->setFocusPolicy(Qt::NoFocus);
  alue_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  alue_->setWidgetResizable(false);
  sisältö_ = new QWidget;
  sisältö_->setMouseTracking(true);
  sisältö_->installEventFilter(this);
  alue_->setWidget(sisältö_);

  Aloita = new QPushButton(laji.aloitaTeksti, this);
  Sulje = new QPushButton(QStringLiteral("&Sulje"), this);
  for (QPushButton* b : {Aloita, Sulje}) {
    b->setFont(SansFontti(12, true));
    b->installEventFilter(this);
  }
  // Enter presses the button that has the focus; in the text exercises,
  // Aloita takes it when no button has.
  Aloita->setDefault(laji.aloitaOletuksena);
  sijoita(Aloita, laji.aloita.x(), laji.aloita.y(), laji.aloita.width(), laji.aloita.height());
  sijoita(Sulje, laji.sulje.x(), laji.sulje.y(), laji.sulje.width(), laji.sulje.height());
  // A long status text (a long title and file name) takes a second line.
  Huomautusteksti = new QLabel(this);
  Huomautusteksti->setWordWrap(true);
  Huomautusteksti->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  connect(Aloita, &QPushButton::clicked, this, [this] { Aloita_Click(); });
  connect(Sulje, &QPushButton::clicked, this, [this] { close(); });

  sijoita(alue_, 0, 0, laji.leveys, laji.aloita.y());
  asetteleLeveyteen(px(laji.leveys));
}

void Tekstilistaikkuna::asetteleLeveyteen(int leveys) {
  // The status line keeps its margin from the right edge as the window widens.
  const QRect h = twipsRect(laji_.huomautus.x(), laji_.huomautus.y(), laji_.huomautus.width(),
                            laji_.huomautus.height());
  const int oikeaReuna = px(laji_.leveys) - h.right() - 1;
  const int korkeus = std::max(h.height(), rivienKorkeus(Huomautusteksti->font(), 2));
  Huomautusteksti->setGeometry(h.x(), h.y(), leveys - oikeaReuna - h.x(), korkeus);
  // A line that starts at the window's edge (the speed-test list's) keeps its
  // text as far in as the buttons' margin.
  Huomautusteksti->setContentsMargins(std::max(px(120) - h.x(), 0), 0, 0, 0);
  setFixedSize(leveys, px(laji_.korkeus) + korkeus - h.height());
}

void Tekstilistaikkuna::valmistele() {
  app_.vuorovaikutus.TiimalasiPäälle();
  if (!ListaLuettu) {
    LueTekstitiedostojenNimet();
    ListaLuettu = true;
  }
  MerkitseKäsitellytHarjoitukset();
  kerroTilat();
  // The keyboard starts on the chosen text, or on the first.
  const int k = valittu();
  if (!Tekstivalinta.isEmpty()) Tekstivalinta[std::max(k, 0)]->setFocus();
  app_.vuorovaikutus.TiimalasiPois();
}

void Tekstilistaikkuna::kerroTilat() {
  // The progress that the colour shows, for a screen reader as well.
  for (int k = 0; k < Tekstivalinta.size() && k < TekstiLkm; ++k)
    Tekstivalinta[k]->setAccessibleDescription(tilateksti(k));
}

void Tekstilistaikkuna::LueTekstitiedostojenNimet() {
  const Tekstilista lista = ::LueTekstitiedostojenNimet(app_.kansio, laji_.kuvio, laji_.kapasiteetti);
  Tiedostonimet = lista.Tiedostonimet;
  Otsikot = lista.Otsikot;
  TekstiLkm = lista.TekstiLkm();

  qDeleteAll(Tekstivalinta);
  Tekstivalinta.clear();
  const Valintapaikat paikat =
      AsetteleValinnat(TekstiLkm, {kValintaX, kValintaY}, laji_.valinnanLeveys, kValinnanKorkeus,
                       laji_.aloita.y(), laji_.leveys);
  int alin = 0;
  for (int k = 0; k < TekstiLkm; ++k) {
    auto* b = new QRadioButton(sisältö_);
    // An ampersand in a title is shown, not taken for an access key.
    b->setText(ValinnanTeksti(k + 1, Otsikot[k]).replace(u'&', QStringLiteral("&&")));
    sijoita(b, paikat.paikat[k].x(), paikat.paikat[k].y(), laji_.valinnanLeveys, kValinnanKorkeus);
    b->installEventFilter(this);
    b->setMouseTracking(true);
    b->show();
    Tekstivalinta << b;
    alin = std::max(alin, paikat.paikat[k].y() + kValinnanKorkeus);
  }
  // The window widens for every further column, but never past the screen:
  // then the columns scroll sideways. It never gets narrower than its buttons
  // need, whatever the screen.
  const int leveys = px(paikat.ikkunanLeveys);
  sisältö_->resize(leveys, px(alin + 100));
  int suurin = leveys;
  if (const QScreen* näyttö = screen())
    suurin = std::max(std::min(leveys, näyttö->availableGeometry().width() - 40), px(laji_.leveys));
  alue_->setGeometry(0, 0, suurin, px(laji_.aloita.y()));
  asetteleLeveyteen(suurin);

  if (lista.poisjätetyt > 0)
    app_.vuorovaikutus.Ilmoita(
        QStringLiteral("Kansiossa on enemmän tekstejä kuin luetteloon mahtuu (%1). Luettelosta "
                       "jätettiin pois %2 tekstiä.")
            .arg(laji_.kapasiteetti)
            .arg(lista.poisjätetyt));
}

void Tekstilistaikkuna::väritä(int k, const QColor& väri) {
  // The progress colour fills the button's background through a role of its
  // own, as in the lesson list: the style draws the circle's rim from the
  // window colour, which on green would sink into the bar.
  QRadioButton* b = Tekstivalinta[k];
  QPalette p = b->palette();
  p.setColor(QPalette::AlternateBase, väri);
  b->setPalette(p);
  b->setBackgroundRole(QPalette::AlternateBase);
  b->setAutoFillBackground(true);
}

int Tekstilistaikkuna::valittu() const {
  for (int k = 0; k < Tekstivalinta.size(); ++k)
    if (Tekstivalinta[k]->isChecked()) return k;
  return -1;
}

void Tekstilistaikkuna::Aloita_Click() {
  const int k = valittu();
  if (k < 0) {
    app_.vuorovaikutus.Ilmoita(QStringLiteral("Valitse ensin teksti"));
    return;
  }
  const QString& tiedosto = Tiedostonimet[k];
  const Lataus lataus = LataaTeksti(app_.polku(tiedosto), app_.puskuri);
  if (!lataus.luettu) {
    app_.vuorovaikutus.Varoita(QStringLiteral("Tekstitiedostoa ") + tiedosto +
                               QStringLiteral(" ei voitu lukea."));
    return;
  }
  const qint16 nro = rekisterinNro(tiedosto);
  asetaValittu(nro);
  if (nro < 1 && !NimiVoidaanTallentaa(tiedosto))
    app_.vuorovaikutus.Ilmoita(QStringLiteral("Tiedoston %1 nimessä on merkkejä, joita ei voi "
                                              "tallentaa (%2), joten tämän tekstin tuloksia ei "
                                              "tallenneta. Nimeä tiedosto uudelleen, niin tulokset "
                                              "tallentuvat.")
                                   .arg(tiedosto, TallentumattomatMerkit(tiedosto).join(u' ')));
  else if (nro < 1)
    app_.vuorovaikutus.Ilmoita(QStringLiteral("Tekstejä on kirjattu jo %1, joten tämän tekstin "
                                              "tuloksia ei voida tallentaa.")
                                   .arg(Edistyminen::Rekisterinkoko));
  if (lataus.poisjätetyt > 0) app_.vuorovaikutus.Ilmoita(PoisjätetytRivit(lataus.poisjätetyt));
  aloitaDrilli();
  drillinJälkeen();
  kerroTilat();
}

void Tekstilistaikkuna::Tekstivalinta_MouseMove(int indeksi) {
  if (indeksi >= 0 && indeksi < TekstiLkm) Huomautusteksti->setText(tilateksti(indeksi));
}

void Tekstilistaikkuna::Aloita_MouseMove() { Huomautusteksti->setText(aloitaOhje()); }
void Tekstilistaikkuna::Sulje_MouseMove() { Huomautusteksti->clear(); }
void Tekstilistaikkuna::Form_MouseMove() { Huomautusteksti->clear(); }

bool Tekstilistaikkuna::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // The status line follows the keyboard's focus as it follows the
    // pointer, and the sheet scrolls to the button that has it.
    if (o == Aloita)
      Aloita_MouseMove();
    else if (o == Sulje)
      Sulje_MouseMove();
    else if (auto* b = qobject_cast<QRadioButton*>(o); b && Tekstivalinta.contains(b)) {
      Tekstivalinta_MouseMove(int(Tekstivalinta.indexOf(b)));
      alue_->ensureWidgetVisible(b);
    }
  } else if (e->type() == QEvent::KeyPress) {
    // The arrows choose as they move, even before anything was chosen.
    const int näppäin = static_cast<QKeyEvent*>(e)->key();
    if (qobject_cast<QRadioButton*>(o) &&
        (näppäin == Qt::Key_Up || näppäin == Qt::Key_Down || näppäin == Qt::Key_Left || näppäin == Qt::Key_Right))
      QTimer::singleShot(0, this, [this] {
        if (auto* b = qobject_cast<QRadioButton*>(focusWidget()); b && Tekstivalinta.contains(b)) b->setChecked(true);
      });
  }
  if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
    if (o == Aloita)
      Aloita_MouseMove();
    else if (o == Sulje)
      Sulje_MouseMove();
    else if (o == sisältö_ && !osoitinPainikkeella(e))
      Form_MouseMove();
    else if (const int k = int(Tekstivalinta.indexOf(qobject_cast<QRadioButton*>(o))); k >= 0)
      Tekstivalinta_MouseMove(k);
  }
  return QDialog::eventFilter(o, e);
}

// A move that an option button or a command button ignores is passed on to
// the sheet behind it and to the window; it is not a move over the
// background, and the button's status text stays.
bool Tekstilistaikkuna::osoitinPainikkeella(QEvent* e) const {
  if (e->type() != QEvent::MouseMove) return false;
  const QPoint kohta = static_cast<QMouseEvent*>(e)->position().toPoint();
  return qobject_cast<QAbstractButton*>(sisältö_->childAt(kohta)) != nullptr;
}

void Tekstilistaikkuna::mouseMoveEvent(QMouseEvent* e) {
  if (!qobject_cast<QAbstractButton*>(childAt(e->position().toPoint()))) Form_MouseMove();
  QDialog::mouseMoveEvent(e);
}
