#include "lessons/ui/NapHalKi.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "help/Ohjeaiheet.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "lessons/Kirjainvalinta.h"
#include "base/ui/Saavutettavuus.h"
#include "lessons/ui/NapHarj.h"

NapHalKi::NapHalKi(Käyttöliittymä& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Näppäinharjoitus halutuista kirjaimista"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::NapHalKi);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The outer 6510 x 3465 less the caption bar, with the status line whole.
  setFixedSize(px(6510 - 60), px(3000 + 375 + 60));

  Label2 = new QLabel(
      QStringLiteral("Syötä kirjaimet, joita haluat harjoitella. Perusrivi (asdfjklö) on aina mukana."),
      this);
  sijoita(Label2, 360, 240, 5415, 735);
  Label1 = new QLabel(QStringLiteral("Valitut kirjaimet:"), this);
  sijoita(Label1, 480, 1440, 1935, 375);
  ValitutKirjaimet = new QLabel(this);
  MerkitseLuvuksi(ValitutKirjaimet, QStringLiteral("Valitut kirjaimet"));
  // Down to the buttons: a long choice takes a third line.
  sijoita(ValitutKirjaimet, 2640, 1440, 3255, 2280 - 1440 - 60);
  for (QLabel* l : {Label1, Label2, ValitutKirjaimet}) {
    l->setFont(SansFontti(9.75, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(l == Label2);
  }
  Aloita = new QPushButton(QStringLiteral("Aloita harjoitus"), this);
  sijoita(Aloita, 3600, 2280, 2415, 495);
  Sulje = new QPushButton(QStringLiteral("Sulje"), this);
  sijoita(Sulje, 360, 2280, 2415, 495);
  for (QPushButton* b : {Aloita, Sulje}) {
    b->setFont(SansFontti(12, true));
    // Every typed character belongs to the choice; Enter and Esc reach the
    // buttons through the dialog.
    b->setFocusPolicy(Qt::NoFocus);
  }
  Aloita->setDefault(true);
  Sulje->setAutoDefault(false);
  Huomautusteksti = new QLabel(this);
  sijoita(Huomautusteksti, 120, 3000, 6015, 375);
  Huomautusteksti->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The window itself takes the keys, dead keys included.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, true);
  valitut_ = AlkuperäinenValinta();
  näytäValinta();

  connect(Aloita, &QPushButton::clicked, this, [this] { HarjoituksenAloitus(); });
  connect(Sulje, &QPushButton::clicked, this, [this] { reject(); });
}

void NapHalKi::Avaa(Käyttöliittymä& ui, QWidget* parent) { Avaa(ui, parent, QString()); }

void NapHalKi::Avaa(Käyttöliittymä& ui, QWidget* parent, const QString& esivalinta) {
  if (!parent) parent = QApplication::activeWindow();
  NapHalKi ikkuna(ui, parent);
  ikkuna.Esivalitse(esivalinta);
  ikkuna.setFocus();
  if (ikkuna.exec() != QDialog::Accepted) return;
  ui.app.HarjoitusNro = 0;
  NapHarj::AloitaNäppäilyharjoitus(ui, parent, ikkuna.valitut());
  QCoreApplication::processEvents();
}

void NapHalKi::näytäValinta() {
  // The chosen characters have no blanks to wrap at: a long choice is broken
  // into lines that fit the label.
  const QFontMetrics fm(ValitutKirjaimet->font());
  const int leveys = ValitutKirjaimet->contentsRect().width();
  QString näkyvä, rivi;
  for (const QChar c : valitut_) {
    if (c == u'\r') continue;
    if (c == u'\n' || (!rivi.isEmpty() && fm.size(0, rivi + c).width() > leveys)) {
      näkyvä += rivi + u'\n';
      rivi.clear();
    }
    if (c != u'\n') rivi += c;
  }
  ValitutKirjaimet->setText(näkyvä + rivi);
  // The window itself has the keyboard: its description tells a screen
  // reader what the typing chose, each time it changes.
  QString luettava;
  for (const QChar c : valitut_)
    if (c != u'\r' && c != u'\n') luettava += c;
  setAccessibleDescription(QStringLiteral("Valitut kirjaimet: ") + luettava);
}

void NapHalKi::Esivalitse(const QString& merkit) {
  for (const QChar c : merkit)
    if (c.isPrint() && !c.isSpace() && !valitut_.contains(c.toUpper())) valitut_ = ValitseMerkki(valitut_, c).valitut;
  näytäValinta();
}

void NapHalKi::KirjainSyötetty(QChar merkki) {
  if (tehdään_) return;
  const Valintatulos t = ValitseMerkki(valitut_, merkki);
  if (!t.ilmoitus.isEmpty()) ui_.app.vuorovaikutus.Ilmoita(t.ilmoitus);
  valitut_ = t.valitut;
  näytäValinta();
}

void NapHalKi::HarjoituksenAloitus() {
  // Events are handled while the files are read; a second start must wait.
  if (tehdään_) return;
  Sovellus& app = ui_.app;
  Vuorovaikutus& v = app.vuorovaikutus;
  tehdään_ = true;
  Aloita->setEnabled(false);
  Sulje->setEnabled(false);
  v.TiimalasiPäälle();
  TeeAineisto(app.kansio, Harjoiteltavat(valitut_), app.puskuri, [this](int harjoitus, int rivejä) {
    Huomautusteksti->setText(AineistonTilateksti(harjoitus, rivejä));
    QCoreApplication::processEvents();
  });
  v.TiimalasiPois();
  tehdään_ = false;
  Aloita->setEnabled(true);
  Sulje->setEnabled(true);
  if (suljettu_) return;  // closed while the material was made
  if (app.puskuri.RiviLkm == 0) {
    Huomautusteksti->clear();
    v.Ilmoita(QStringLiteral("Valituista kirjaimista ei saatu yhtään harjoitusriviä. "
                             "Valitse lisää kirjaimia."));
    return;
  }
  accept();
}

void NapHalKi::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  const bool ctrlTaiAlt = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (t.size() == 1 && t[0].isPrint() && !t[0].isSpace() && !ctrlTaiAlt) {
    KirjainSyötetty(t[0]);
    e->accept();
    return;
  }
  // Enter and Esc: the default and cancel buttons.
  QDialog::keyPressEvent(e);
}

void NapHalKi::inputMethodEvent(QInputMethodEvent* e) {
  for (QChar c : e->commitString())
    if (c.isPrint() && !c.isSpace()) KirjainSyötetty(c);
  e->accept();
}

void NapHalKi::reject() {
  suljettu_ = true;
  QDialog::reject();
}
