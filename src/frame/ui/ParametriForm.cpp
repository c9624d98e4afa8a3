/*
 * Builds the settings dialog from fixed-position widgets, fills it from the application's
 * settings, and on Ok writes the chosen values back and has the keyboard window discarded. The
 * hash tilateksti_ maps each explained control to its explanation text, which drives the status
 * line along the bottom: the event filter shows a control's text on focus or hover, while moves
 * over empty space and deactivation clear it. The update button saves the users, copies the chosen
 * folder's files into the working folder and then ends the program. The constructor calls lataa
 * last, once every control exists.
 */
#include "frame/ui/ParametriForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "help/Ohjeaiheet.h"
#include "store/Paivitys.h"
#include "store/Yhteiskaytto.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "help/ui/OhjeForm.h"

namespace {

// The values behind the four radio buttons of each group: button i stands for entry i, both in
// lataa and in TallennaParametrit. For example, a stored Merkkikoko of 10 checks
// MerkkikokoOptionButton[1].
const int kKoot[4] = {8, 10, 12, 14};
const int kNäppäinrivit[4] = {3, 4, 5, 6};
const int kTekstirivit[4] = {6, 7, 8, 10};

// Each checkbox is owned by its group box and placed with the same sijoita coordinates as every
// other control.
QCheckBox* valinta(QWidget* parent, const char* teksti, double x, double y, double w, double h) {
  auto* c = new QCheckBox(QString::fromUtf8(teksti), parent);
  sijoita(c, x, y, w, h);
  return c;
}

// nimi: what a screen reader calls the group, before each button's number.
void napit(QWidget* parent, QRadioButton* (&napit)[4], const int (&arvot)[4], double leveys,
           const QString& nimi) {
  // The group is owned by the parent widget, so the focus handler below lives as long as the
  // buttons.
  auto* ryhmä = new QButtonGroup(parent);
  // All four buttons sit on row 720, the row of the group's label, at fixed x positions.
  const double xs[4] = {2280, 2880, 3480, 4080};
  for (int i = 0; i < 4; ++i) {
    napit[i] = new QRadioButton(QString::number(arvot[i]), parent);
    napit[i]->setAccessibleName(nimi + u' ' + QString::number(arvot[i]));
    // No button is a Tab stop until one is checked. If lataa finds no button for a stored value,
    // no button of that group is a Tab stop.
    napit[i]->setFocusPolicy(Qt::ClickFocus);
    sijoita(napit[i], xs[i], 720, leveys, 255);
    ryhmä->addButton(napit[i]);
  }
  // Only the chosen button is a Tab stop, as in every group of choices; the
  // arrows move among them.
  QObject::connect(ryhmä, &QButtonGroup::buttonToggled, parent, [](QAbstractButton* b, bool valittu) {
    b->setFocusPolicy(valittu ? Qt::StrongFocus : Qt::ClickFocus);
  });
}

}  // namespace

ParametriForm::ParametriForm(Käyttöliittymä& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Parametrit"));
  // Stores the dialog's help number as a property on the window.
  setProperty(OhjenumeroOminaisuus, Ohjenumero::ParametriForm);
  // Only a title and a close button; no minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The buttons keep a margin from the right edge; the status line runs along
  // the bottom, with the same margin under it.
  setFixedSize(px(7815), px(6015 + 120));
  move(px(195), px(840));
  // Tracking delivers moves without a pressed button, so mouseMoveEvent can clear the status line
  // over the background.
  setMouseTracking(true);

  Frame1 = new QGroupBox(QStringLiteral("Onko näppäimistön kuva ruudussa"), this);
  sijoita(Frame1, 120, 120, 4935, 1455);
  NäppäimistöNäkyvilläCheckBox = valinta(Frame1, "Näppäimistön kuva ruudussa", 120, 360, 3135, 255);
  NäppäimistössäNäppäinrajatCheckBox =
      valinta(Frame1, "Näppäimistöön piirretään sormien rajat", 120, 720, 3735, 255);
  NäytetäänKäsKirjainCheckBox =
      valinta(Frame1, "Näytetään käsiteltävän kirjaimen paikka näppäimistössä", 120, 1080, 4695, 255);

  Näppäinharjoitukset = new QGroupBox(QStringLiteral("Näppäinharjoitukset"), this);
  sijoita(Näppäinharjoitukset, 120, 1680, 4935, 1095);
  // This frame is also filtered (see below), so that moves over its empty space clear the status
  // line.
  Näppäinharjoitukset->setMouseTracking(true);
  KirjoitusvirheestäMerkkiääni =
      valinta(Näppäinharjoitukset, "Kirjoitusvirheestä merkkiääni", 120, 360, 3375, 255);
  auto* label2 = new QLabel(QStringLiteral("Rivimäärä ikkunassa"), Näppäinharjoitukset);
  sijoita(label2, 120, 720, 1815, 255);
  napit(Näppäinharjoitukset, NäpHarRivimääräOptionButton, kNäppäinrivit, 615,
        QStringLiteral("Näppäinharjoitusten rivimäärä"));

  Tekstiharjoitukset = new QGroupBox(QStringLiteral("Tekstiharjoitukset ja nopeustestit"), this);
  sijoita(Tekstiharjoitukset, 120, 2880, 4935, 1575);
  TekstiKirjoitusKorjausnäppäinCheckBox =
      valinta(Tekstiharjoitukset, "Korjausnäppäintä saa käyttää", 120, 360, 3135, 255);
  auto* label3 = new QLabel(QStringLiteral("Rivimäärä ikkunassa"), Tekstiharjoitukset);
  sijoita(label3, 120, 720, 1815, 255);
  napit(Tekstiharjoitukset, TekstiharjRivimääräOptionButton, kTekstirivit, 615,
        QStringLiteral("Tekstiharjoitusten rivimäärä"));
  NopeustestissaKuluvaAikaCheckBox =
      valinta(Tekstiharjoitukset, "Nopeustestissä näytetään kuluva aika", 120, 1080, 4575, 375);

  YleisetFrame = new QGroupBox(QStringLiteral("Yleiset parametrit"), this);
  sijoita(YleisetFrame, 120, 4560, 4935, 1095);
  RivinLopetusVälilyönnilläCheckBox =
      valinta(YleisetFrame, "Rivin lopussa välilyönnillä rivinsiirto", 120, 360, 3735, 255);
  auto* label1 = new QLabel(QStringLiteral("Merkkikoko"), YleisetFrame);
  sijoita(label1, 120, 720, 1095, 255);
  napit(YleisetFrame, MerkkikokoOptionButton, kKoot, 735, QStringLiteral("Merkkikoko"));

  Peruutus = new QPushButton(QStringLiteral("&Peruutus"), this);
  sijoita(Peruutus, 5400, 240, 1095, 495);
  Ok = new QPushButton(QStringLiteral("&Ok"), this);
  sijoita(Ok, 6600, 240, 1095, 495);
  // Enter presses the button that has the focus; Ok takes it when no button
  // has.
  Ok->setDefault(true);
  OhjelmanPäivitys = new QPushButton(QStringLiteral("Ohjelman päivitys"), this);
  sijoita(OhjelmanPäivitys, 5400, 1200, 2295, 375);
  AsetaOhjeteksti(OhjelmanPäivitys, QStringLiteral("Päivityslevykkeen kopiointi"));
  Huomautusteksti = new QLabel(this);
  sijoita(Huomautusteksti, 0, 5760, 7695, 255);
  Huomautusteksti->setContentsMargins(px(120), 0, 0, 0);  // off the window's edge

  // Only these controls and the radio buttons get a status text; labels and frames have none.
  const std::pair<QWidget*, const char*> tekstit[] = {
      {NäppäimistöNäkyvilläCheckBox, "Halutaanko näppäimistön kuva harjoitusruutuihin"},
      {NäppäimistössäNäppäinrajatCheckBox, "Piirretäänkö näppäimistöön rajat sormien kohdalle"},
      {NäytetäänKäsKirjainCheckBox, "Painetaanko seuraava syötettävä kirjain alas näppäimistökuvassa"},
      {KirjoitusvirheestäMerkkiääni, "Kun kirjoitusvirhe, niin antaako kone piip-äänen"},
      {TekstiKirjoitusKorjausnäppäinCheckBox,
       "Saako teksteissä samalla rivillä poistaa edellisen merkin (BackSpace)"},
      {NopeustestissaKuluvaAikaCheckBox, "Näytetäänkö nopeustestissä kuluva aika"},
      {RivinLopetusVälilyönnilläCheckBox, "Jos rivinsiirto halutaan ENTERin tilasta tehdä välilyönnillä"},
      {Ok, "Ok tallentaa parametrit"},
      {OhjelmanPäivitys, "Komennolla kopioidaan päivityslevyke tietokoneeseen"},
  };
  // fromUtf8 because the literals hold ä and ö.
  for (const auto& [w, t] : tekstit) tilateksti_[w] = QString::fromUtf8(t);
  // All four buttons of a group share one explanation.
  for (int i = 0; i < 4; ++i) {
    tilateksti_[NäpHarRivimääräOptionButton[i]] =
        QStringLiteral("Monta riviä näppäinharjoitusruudussa näkyy kerralla");
    tilateksti_[TekstiharjRivimääräOptionButton[i]] =
        QStringLiteral("Monta riviä tekstiruudussa näkyy kerralla");
    tilateksti_[MerkkikokoOptionButton[i]] =
        QStringLiteral("Mitä merkkikokoa käytetään (pienemmällä mahtuu enemmän tekstiä)");
  }
  // Every key was inserted as a widget, so the cast holds. Tracking lets Enter and MouseMove reach
  // the filter without a pressed button.
  for (QObject* o : tilateksti_.keys()) {
    static_cast<QWidget*>(o)->setMouseTracking(true);
    o->installEventFilter(this);
    // The explanation is read with the control, not only seen on hover.
    static_cast<QWidget*>(o)->setAccessibleDescription(tilateksti_.value(o));
  }
  // The frame is not in tilateksti_, so eventFilter handles it on a branch of its own.
  Näppäinharjoitukset->installEventFilter(this);

  connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
  connect(Peruutus, &QPushButton::clicked, this, [this] { reject(); });
  connect(OhjelmanPäivitys, &QPushButton::clicked, this, [this] { OhjelmanPäivitysToiminto(); });
  // Last, because it sets every checkbox and radio button made above.
  lataa();
}

// Any nonzero stored flag counts as checked, which matches the -1 and 0 that TallennaParametrit
// writes.
void ParametriForm::lataa() {
  const Asetukset& a = ui_.app.asetukset;
  NäppäimistöNäkyvilläCheckBox->setChecked(a.NäppäimistöNäkyvillä != 0);
  NäppäimistössäNäppäinrajatCheckBox->setChecked(a.NäppäimistössäNäppäinrajat != 0);
  NäytetäänKäsKirjainCheckBox->setChecked(a.NäytetäänKäsKirjain != 0);
  KirjoitusvirheestäMerkkiääni->setChecked(a.NäpHarjKirjoitusvirheestäMerkkiääni != 0);
  TekstiKirjoitusKorjausnäppäinCheckBox->setChecked(a.TekstiKirjoitusKorjausnäppäin != 0);
  NopeustestissaKuluvaAikaCheckBox->setChecked(a.NopeustestissaKuluvaAika != 0);
  RivinLopetusVälilyönnilläCheckBox->setChecked(a.RivinLopetusVälilyönnillä != 0);
  for (int i = 0; i < 4; ++i) {
    // An exact float comparison, which holds for the whole values 8, 10, 12 and 14. Any other
    // stored size leaves every size button unchecked.
    if (a.Merkkikoko == float(kKoot[i])) MerkkikokoOptionButton[i]->setChecked(true);
    if (a.RivimääräRuudussa == kNäppäinrivit[i]) NäpHarRivimääräOptionButton[i]->setChecked(true);
    if (a.RivimääräRuudussaTeksteissä == kTekstirivit[i])
      TekstiharjRivimääräOptionButton[i]->setChecked(true);
  }
}

// Works on a copy of the current settings, so fields the dialog does not show keep their values. A
// group with no button checked also keeps its stored value, because no branch of the loop below
// assigns it.
void ParametriForm::TallennaParametrit() {
  Sovellus& app = ui_.app;
  app.vuorovaikutus.TiimalasiPäälle();
  Asetukset a = app.asetukset;
  // Checked is stored as -1 and unchecked as 0.
  auto tosi = [](QCheckBox* c) { return qint16(c->isChecked() ? -1 : 0); };
  a.NäppäimistöNäkyvillä = tosi(NäppäimistöNäkyvilläCheckBox);
  a.NäppäimistössäNäppäinrajat = tosi(NäppäimistössäNäppäinrajatCheckBox);
  a.NäytetäänKäsKirjain = tosi(NäytetäänKäsKirjainCheckBox);
  a.NäpHarjKirjoitusvirheestäMerkkiääni = tosi(KirjoitusvirheestäMerkkiääni);
  a.TekstiKirjoitusKorjausnäppäin = tosi(TekstiKirjoitusKorjausnäppäinCheckBox);
  a.NopeustestissaKuluvaAika = tosi(NopeustestissaKuluvaAikaCheckBox);
  a.RivinLopetusVälilyönnillä = tosi(RivinLopetusVälilyönnilläCheckBox);
  for (int i = 0; i < 4; ++i) {
    if (MerkkikokoOptionButton[i]->isChecked()) a.Merkkikoko = float(kKoot[i]);
    if (NäpHarRivimääräOptionButton[i]->isChecked()) a.RivimääräRuudussa = qint16(kNäppäinrivit[i]);
    if (TekstiharjRivimääräOptionButton[i]->isChecked())
      a.RivimääräRuudussaTeksteissä = qint16(kTekstirivit[i]);
  }
  // The settings changed here win; the others come from the file as another
  // program may have saved it meanwhile.
  const QString syy = TallennaAsetukset(app, a).virhe;
  // The hourglass goes off before any warning, so the warning is shown with the normal cursor.
  app.vuorovaikutus.TiimalasiPois();
  if (!syy.isEmpty())
    app.vuorovaikutus.Varoita(QStringLiteral("Asetuksia ei voitu tallentaa tiedostoon ") +
                              QString::fromLatin1(ParametriTiedosto) + QStringLiteral(":\n") + syy);
}

// The dialog closes even when saving failed; the failure has already been shown as a warning.
void ParametriForm::Ok_Click() {
  TallennaParametrit();
  accept();
  // Built anew with the new settings when it is next shown.
  ui_.PoistaNäppäimistö();
}

// Confirms first, then asks for a folder, saves the users, copies the update and ends the program
// whatever the result. Cancelling either question leaves everything untouched.
void ParametriForm::OhjelmanPäivitysToiminto() {
  Sovellus& app = ui_.app;
  Vuorovaikutus& v = app.vuorovaikutus;
  // The update comes on a memory stick or a disc, not on a diskette.
  if (!v.KysyOkPeruuta(
          QStringLiteral("Onko Sormeri-ohjelman päivitysmuistitikku tai -levy liitetty koneeseen?"),
          QStringLiteral("Sormeri 10-sormiopetusohjelman päivitys")))
    return;
  QString lähde;
  // Asks again until the chosen folder is not the working folder; an empty answer means the choice
  // was cancelled.
  for (;;) {
    lähde = v.ValitseKansio(QStringLiteral("Valitse päivityksen kansio"), PäivityksenAlkukansio());
    if (lähde.isEmpty()) return;
    if (!OnTyökansio(lähde, app.kansio)) break;
    v.Varoita(QStringLiteral("Valittu kansio on ohjelman oma kansio, eikä siitä voi päivittää. Valitse "
                             "kansio, jossa päivityksen tiedostot ovat, esimerkiksi muistitikulta."));
  }
  v.Ilmoita(QStringLiteral("Nyt päivitys kopioidaan. Päivityksen jälkeen ohjelman suoritus lopetetaan."));
  v.TiimalasiPäälle();
  QStringList virheet;
  // The callback may be empty and is called only when set. The users are saved before the copy,
  // and a failure is collected with the copy errors instead of stopping the update.
  if (ui_.TallennaKäyttäjätiedot) {
    const QString syy = ui_.TallennaKäyttäjätiedot();
    if (!syy.isEmpty())
      virheet << QString::fromLatin1(KayttajaTiedosto) + QStringLiteral(": ") + syy;
  }
  // KopioiPäivitys's error texts join the list, and all errors are shown in one warning.
  virheet << KopioiPäivitys(QDir(lähde), app.kansio, app.lukonOdotusMs);
  v.TiimalasiPois();
  if (!virheet.isEmpty())
    v.Varoita(QStringLiteral("Päivityksessä kaikkia tiedostoja ei voitu kopioida:\n") +
              virheet.join(u'\n'));
  // Rejected, so closing the dialog this way never counts as Ok.
  ui_.Lopeta();
  done(QDialog::Rejected);
}

// Always passes the event on to the base class, so the controls still get their own events.
bool ParametriForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // The status line follows the keyboard's focus as it follows the pointer.
    if (auto it = tilateksti_.find(o); it != tilateksti_.end()) Huomautusteksti->setText(*it);
  } else if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
    // The frame's own moves empty the line; moves that its controls pass on
    // to it do not.
    if (o == Näppäinharjoitukset) {
      // Entering the frame always clears the line. A move clears it only when the point hits none
      // of the frame's children, so a move passed up from a checkbox keeps that checkbox's text.
      if (e->type() == QEvent::Enter ||
          !Näppäinharjoitukset->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
        Huomautusteksti->clear();
    } else if (auto it = tilateksti_.find(o); it != tilateksti_.end())
      Huomautusteksti->setText(*it);
  }
  return QDialog::eventFilter(o, e);
}

void ParametriForm::mouseMoveEvent(QMouseEvent* e) {
  // Over the window's own background; a button passes its moves on to here.
  if (!childAt(e->position().toPoint())) Huomautusteksti->clear();
  QDialog::mouseMoveEvent(e);
}

void ParametriForm::changeEvent(QEvent* e) {
  // Losing activation clears the line, so no stale text waits for the window's return.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) Huomautusteksti->clear();
  QDialog::changeEvent(e);
}
