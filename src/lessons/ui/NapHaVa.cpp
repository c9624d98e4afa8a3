#include "lessons/ui/NapHaVa.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "help/ui/OhjeForm.h"
#include "lessons/Harjoitusaineisto.h"
#include "lessons/ui/NapHarj.h"

namespace {
// The dialog's result when a lesson was loaded and its drill is to start.
constexpr int kAloitetaan = 2;

}  // namespace

QColor Taustaväri(Harjoitusväri v) {
  switch (v) {
    case Harjoitusväri::Vihreä: return Paletti(10);
    case Harjoitusväri::Keltainen: return Paletti(14);
    case Harjoitusväri::Painikepinta: break;
  }
  return QApplication::palette().color(QPalette::Button);
}

NapHaVa::NapHaVa(Käyttöliittymä& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Näppäimistöharjoitukset"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::NapHaVa);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The outer 6420 x 5745 less the caption bar; the status line at the bottom
  // edge is kept whole.
  setFixedSize(px(6420), px(5280 + 375 + 30));
  setMouseTracking(true);

  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n) {
    auto* b = new QRadioButton(HarjoituksenNimi(n), this);
    const Luettelopaikka p = HarjoituksenPaikka(n);
    sijoita(b, p.vasen, p.ylä, 2655, 255);
    b->setFont(SansFontti(9.75, true));
    // The progress colour fills the background through a role of its own:
    // the style draws the circle's rim from the window colour, which on the
    // green of a completed lesson would sink into the bar.
    b->setAutoFillBackground(true);
    b->setBackgroundRole(QPalette::AlternateBase);
    Harjoitusvalinta[n] = b;
  }
  Harjoitusvalinta[1]->setChecked(true);

  Aloita = new QPushButton(QStringLiteral("&Aloita harjoitus"), this);
  sijoita(Aloita, 3720, 3960, 2415, 495);
  Aloita->setFont(SansFontti(12, true));
  Aloita->setDefault(true);
  AsetaOhjeteksti(Aloita, QStringLiteral("Valitun harjoituksen aloitus"));
  Sulje = new QPushButton(QStringLiteral("&Sulje"), this);
  sijoita(Sulje, 3720, 4560, 2415, 495);
  Sulje->setFont(SansFontti(12, true));
  AsetaOhjeteksti(Sulje, QStringLiteral("Poistutaan harjoituksista"));
  Huomautusteksti = new QLabel(this);
  sijoita(Huomautusteksti, 120, 5280, 6255, 375);
  Huomautusteksti->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  for (QWidget* w : findChildren<QWidget*>()) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  connect(Aloita, &QPushButton::clicked, this, [this] { Aloita_Click(); });
  connect(Sulje, &QPushButton::clicked, this, [this] { reject(); });
}

void NapHaVa::Aloitus(Käyttöliittymä& ui, QWidget* parent) {
  Vuorovaikutus& v = ui.app.vuorovaikutus;
  v.TiimalasiPäälle();
  NapHaVa lista(ui, parent ? parent : QApplication::activeWindow());
  lista.MerkitseKäsitellytHarjoitukset();
  v.TiimalasiPois();
  lista.suorita();
}

void NapHaVa::suorita() {
  // Hiding a modal dialog ends its loop, so the list leaves its loop for the
  // drill and enters it again afterwards.
  while (exec() == kAloitetaan) {
    NapHarj::AloitaNäppäilyharjoitus(ui_, parentWidget());
    QCoreApplication::processEvents();
    MerkitseKäsitellytHarjoitukset();
  }
}

void NapHaVa::MerkitseKäsitellytHarjoitukset() {
  const Sovellus& app = ui_.app;
  merkintä_ = ::MerkitseKäsitellytHarjoitukset(app.edistyminen, app.KäyttäjäNro, valittu());
  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n) {
    QPalette p = Harjoitusvalinta[n]->palette();
    p.setColor(QPalette::AlternateBase, Taustaväri(merkintä_.väri[n]));
    Harjoitusvalinta[n]->setPalette(p);
  }
  if (merkintä_.valittu >= 1) Harjoitusvalinta[merkintä_.valittu]->setChecked(true);
  // The progress that the colour shows, for a screen reader as well.
  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n)
    Harjoitusvalinta[n]->setAccessibleDescription(
        HarjoituksenTilateksti(app.edistyminen.harjoitus(app.KäyttäjäNro, n), n));
}

int NapHaVa::valittu() const {
  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n)
    if (Harjoitusvalinta[n]->isChecked()) return n;
  return 0;
}

void NapHaVa::Aloita_Click() {
  Sovellus& app = ui_.app;
  Vuorovaikutus& v = app.vuorovaikutus;
  app.HarjoitusNro = 0;
  const int n = valittu();
  if (n == 0) {
    v.Ilmoita(QStringLiteral("Valitse ensin harjoitus"));
    return;
  }
  app.HarjoitusNro = qint16(n);
  v.TiimalasiPäälle();
  const QString tiedosto = HarjoituksenTiedosto(n);
  const Lataustulos tulos = LataaHarjoitus(app.polku(tiedosto), app.puskuri);
  const Latausilmoitus ilmoitus = LatauksenIlmoitus(tiedosto, tulos);
  if (!ilmoitus.teksti.isEmpty()) {
    v.TiimalasiPois();
    v.Ilmoita(ilmoitus.teksti);
    if (ilmoitus.estääAloituksen) return;
    v.TiimalasiPäälle();
  }
  done(kAloitetaan);
}

void NapHaVa::näytäTila(QObject* o) {
  for (int n = 1; n <= HarjoituksiaLuettelossa; ++n)
    if (o == Harjoitusvalinta[n]) {
      const Sovellus& app = ui_.app;
      Huomautusteksti->setText(
          HarjoituksenTilateksti(app.edistyminen.harjoitus(app.KäyttäjäNro, n), n));
      return;
    }
  if (o == Aloita) Huomautusteksti->setText(QStringLiteral("Komennolla aloitetaan valittu harjoitus"));
}

bool NapHaVa::eventFilter(QObject* o, QEvent* e) {
  // The status line follows the keyboard's focus as it follows the pointer.
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter || e->type() == QEvent::FocusIn) näytäTila(o);
  return QDialog::eventFilter(o, e);
}

void NapHaVa::mouseMoveEvent(QMouseEvent* e) {
  // Moves that a button lets through arrive here too; only the background
  // (and the status line itself) empties the status line.
  QWidget* alla = childAt(e->position().toPoint());
  if (!alla || alla == Huomautusteksti) Huomautusteksti->clear();
  QDialog::mouseMoveEvent(e);
}

void NapHaVa::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) Huomautusteksti->clear();
  QDialog::changeEvent(e);
}
