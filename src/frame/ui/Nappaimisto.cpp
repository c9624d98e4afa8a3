#include "frame/ui/Nappaimisto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "help/Ohjeaiheet.h"
#include "store/Tallennus.h"
#include "store/Verkkolevy.h"
#include "store/Yhteiskaytto.h"
#include "base/ui/Alusta.h"
#include "store/ui/Kayttoliittyma.h"
#include "base/ui/Kuvake.h"
#include "help/ui/OhjeForm.h"
#include "frame/ui/ParametriForm.h"

namespace {

struct Kuvakepaikka {
  int indeksi;
  const char* kuva;
  double x, y, leveys, korkeus;
  const char* vihje;
};

const Kuvakepaikka kKuvakkeet[] = {
    {0, "lessons", 120, 120, 1440, 1185, "Näppäinharjoitukset"},
    {1, "texts", 1800, 120, 1575, 1200, "Tekstiharjoitukset"},
    {2, "letters", 3600, 120, 1455, 1230, "Haluttujen kirjainten harjoitus"},
    {3, "speed", 5280, 120, 1605, 1260, "Nopeustekstit"},
    {9, "quit", 7200, 120, 1245, 1155, "Lopetus"},
    {4, "settings", 120, 1680, 1425, 1200, "Parametrit"},
    {5, "statistics", 1800, 1680, 1530, 1185, "Tilasto"},
    {6, "games", 3600, 1680, 1575, 1200, "Peliharjoitukset"},
};

constexpr int kEnintäänKäyttäjiä = 11;
constexpr int kListassaEnintään = 1000;

}  // namespace

Näppäimistö::Näppäimistö(Käyttöliittymä& ui, Komennot komennot)
    : ui_(ui), komennot_(std::move(komennot)) {
  setWindowTitle(QStringLiteral("Sormeri-kymmensormiharjoitusohjelma (versio 1.4) - Sormeri-työryhmä"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Näppäimistö);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* keskus = new QWidget(this);
  setCentralWidget(keskus);
  // The client area holds every control at its place in twips.
  keskus->setFixedSize(px(8655), px(5850));

  luoKuvakkeet();
  ui_.KäyttäjätMuuttuivat = [ikkuna = QPointer<Näppäimistö>(this)] {
    if (ikkuna) ikkuna->näytäKäyttäjät();
  };

  Label1 = new QLabel(QStringLiteral("Käyttäjä:"), keskus);
  sijoita(Label1, 720, 3480, 1935, 255);
  Käyttäjälista = new QListWidget(keskus);
  Label1->setBuddy(Käyttäjälista);
  sijoita(Käyttäjälista, 720, 3720, 1935, 2010);
  AsetaOhjeteksti(Käyttäjälista, QStringLiteral("Valitse klikkaamalla käyttäjä"));
  Käyttäjälista->setUniformItemSizes(true);  // one font: no need to measure every name
  LisääKäyttäjä = new QPushButton(QStringLiteral("Lisää käyttäjä"), keskus);
  sijoita(LisääKäyttäjä, 3120, 3840, 1575, 375);
  AsetaOhjeteksti(LisääKäyttäjä, QStringLiteral("Uuden käyttäjän lisäys"));
  PoistaKäyttäjä = new QPushButton(QStringLiteral("Poista käyttäjä"), keskus);
  sijoita(PoistaKäyttäjä, 3120, 4320, 1575, 375);
  AsetaOhjeteksti(PoistaKäyttäjä, QStringLiteral("Poistaa käyttäjän"));
  PoistaKäyttäjä->setEnabled(false);
  // Enter presses the focused button here as in the dialogs.
  for (QPushButton* b : {LisääKäyttäjä, PoistaKäyttäjä}) b->setAutoDefault(true);

  Label2 = new QLabel(keskus);
  Label2->setText(QStringLiteral(
      "Sormeri-työryhmältä myös:\n\nSormeri-pelipaketti kotiin\nLisätekstejä kouluille\n"
      "Luokkalisenssi koko koululle\n\nKysy lisää opettajaltasi!"));
  Label2->setFont(SansFontti(9.75, true));
  // Through the palette: a style sheet would cost the first window a style
  // of its own.
  QPalette harmaa = Label2->palette();
  harmaa.setColor(QPalette::WindowText, QColor(64, 64, 64));
  Label2->setPalette(harmaa);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->setWordWrap(true);
  sijoita(Label2, 5760, 2760, 2775, 1935);

  connect(Käyttäjälista, &QListWidget::currentRowChanged, this, [this] { Käyttäjälista_Click(); });
  connect(Käyttäjälista, &QListWidget::itemClicked, this, [this] { Käyttäjälista_Click(); });
  // The current user always stays selected: a click on the empty part of the
  // list, or Ctrl with a click on the user, would take the highlight away.
  connect(Käyttäjälista, &QListWidget::itemSelectionChanged, this, [this] {
    const int nyt = ui_.app.KäyttäjäNro;
    if (Käyttäjälista->selectedItems().isEmpty() && nyt >= 0 && nyt < Käyttäjälista->count())
      Käyttäjälista->setCurrentRow(nyt);
  });
  connect(LisääKäyttäjä, &QPushButton::clicked, this, [this] { LisääKäyttäjä_Click(); });
  connect(PoistaKäyttäjä, &QPushButton::clicked, this, [this] { PoistaKäyttäjä_Click(); });

  luoValikot();
  ui_.TallennaKäyttäjätiedot = [this] { return TallennaKäyttäjätiedot(); };

  // A save elsewhere touches the folder several times (a temporary file, its
  // rename, the lock): one look once it has settled.
  vahdinViive_ = new QTimer(this);
  vahdinViive_->setSingleShot(true);
  vahdinViive_->setInterval(150);
  connect(vahdinViive_, &QTimer::timeout, this, [this] { kansioMuuttui(); });
  vahti_ = new QFileSystemWatcher(this);
  connect(vahti_, &QFileSystemWatcher::directoryChanged, vahdinViive_, qOverload<>(&QTimer::start));
  connect(vahti_, &QFileSystemWatcher::fileChanged, vahdinViive_, qOverload<>(&QTimer::start));
  adjustSize();
  setFixedSize(sizeHint());
  move(px(345), px(735));
}

void Näppäimistö::luoKuvakkeet() {
  const std::function<void()> toiminnot[10] = {
      komennot_.Näppäinharjoitukset, komennot_.Tekstiharjoitukset, komennot_.HalututMerkit,
      komennot_.Nopeustestit,        [this] { AvaaParametrit(); },  komennot_.Tilasto,
      komennot_.Pelivalinnat ? std::function<void()>([this] {
        ui_.app.vuorovaikutus.TiimalasiPäälle();
        komennot_.Pelivalinnat();
      })
                             : std::function<void()>(),
      {}, {}, [this] { close(); }};
  for (const Kuvakepaikka& p : kKuvakkeet) {
    auto* k = new Kuvake(QString::fromLatin1(p.kuva), centralWidget());
    sijoita(k, p.x, p.y, p.leveys, p.korkeus);
    AsetaOhjeteksti(k, QString::fromUtf8(p.vihje));
    k->klikattu = toiminnot[p.indeksi];
    k->setEnabled(bool(toiminnot[p.indeksi]));
    Käynnistyskuvake[p.indeksi] = k;
  }
}

void Näppäimistö::luoValikot() {
  auto toiminto = [this](QMenu* m, const QString& nimi, const std::function<void()>& f) {
    QAction* a = m->addAction(nimi);
    if (f)
      connect(a, &QAction::triggered, this, [f] { f(); });
    else
      a->setEnabled(false);
    return a;
  };
  QMenu* tiedosto = menuBar()->addMenu(QStringLiteral("&Tiedosto"));
  Tiedostovalikko[0] = toiminto(tiedosto, QStringLiteral("Määritykset (parametrit)"),
                                [this] { AvaaParametrit(); });
  Tiedostovalikko[1] = toiminto(tiedosto, QStringLiteral("Tilasto"), komennot_.Tilasto);
  LuokanYhteenvetoValikko = toiminto(tiedosto, QStringLiteral("Luokan yhteenveto"), komennot_.LuokanYhteenveto);
  Tiedostovalikko[2] = toiminto(tiedosto, QStringLiteral("Lopetus"), [this] { close(); });

  QMenu* harjoitukset = menuBar()->addMenu(QStringLiteral("&Harjoitukset"));
  Harjoitusvalikko[0] = toiminto(harjoitukset, QStringLiteral("Näppäinharjoitukset"),
                                 komennot_.Näppäinharjoitukset);
  Harjoitusvalikko[1] = toiminto(harjoitukset, QStringLiteral("Tekstiharjoitukset"),
                                 komennot_.Tekstiharjoitukset);
  QMenu* pelit = harjoitukset->addMenu(QStringLiteral("&Peliharjoitukset"));
  Harjoitusvalikko[2] = pelit->menuAction();
  static const char* const kPelit[6] = {"Rivitekstipeli",     "Kirjainammuntapeli",
                                        "Kirjainlaatikkopeli", "Numeroiden ohjaus",
                                        "Reaktionopeus",       "Sadepisarat"};
  for (int i = 0; i < 6; ++i)
    Pelit[i] = toiminto(pelit, QString::fromUtf8(kPelit[i]), komennot_.Pelit[i]);
  Harjoitusvalikko[3] = toiminto(harjoitukset, QStringLiteral("Näppäinharjoitus halutuista merkeistä"),
                                 komennot_.HalututMerkit);
  Harjoitusvalikko[4] = toiminto(harjoitukset, QStringLiteral("Näppäintilasto"), komennot_.Näppäintilasto);
  Harjoitusvalikko[5] = toiminto(harjoitukset, QStringLiteral("Edistyminen"), komennot_.Edistyminen);

  QMenu* nopeus = menuBar()->addMenu(QStringLiteral("&Nopeustestit"));
  Nopeustestivalikko[0] = toiminto(nopeus, QStringLiteral("Nopeustestit"), komennot_.Nopeustestit);

  QMenu* ohje = menuBar()->addMenu(QStringLiteral("&Ohje"));
  Ohjevalikko[0] = toiminto(ohje, QStringLiteral("Ohjeen aiheet"), komennot_.Ohje);
  Ohjevalikko[1] = ohje->addSeparator();
  Ohjevalikko[2] = toiminto(ohje, QStringLiteral("Tietoja sormerista"), komennot_.Tietoja);
}

void Näppäimistö::Käynnistä() {
  Sovellus& app = ui_.app;
  app.vuorovaikutus.TiimalasiPäälle();
  if (!ui_.Ohje) ui_.Ohje = new OhjeForm(app.kello, this);
  ui_.Ohje->OhjetietoPoisRuudusta();
  app.HelpTiedosto = QString::fromLatin1(Ohjekansio);
  app.satunnainen.siemenKellosta();
  // What a save killed half-way left behind, once the window is up: taking
  // the folder's lock and looking through the folder would keep the first
  // window waiting, and nothing before a save needs the folder clean (a save
  // leaves alone what another program is still writing).
  QTimer::singleShot(0, this, [this] { SiivoaKansio(ui_.app); });
  LueAsetukset(app);
  app.KäyttäjäNro = -1;
  LueKäyttäjät(app);
  // A damaged or foreign file of a million names would freeze the start for
  // a minute in the list alone: it shows the first thousand, and the others
  // stay in the file as they were.
  Käyttäjälista->addItems(app.Käyttäjät.mid(0, kListassaEnintään));
  if (app.Käyttäjät.size() > kListassaEnintään) {
    app.vuorovaikutus.TiimalasiPois();
    app.vuorovaikutus.Ilmoita(QStringLiteral("Käyttäjätiedostossa on %1 nimeä. Luettelossa näytetään "
                                             "niistä %2 ensimmäistä; muut säilyvät tiedostossa.")
                                  .arg(app.Käyttäjät.size())
                                  .arg(kListassaEnintään));
    app.vuorovaikutus.TiimalasiPäälle();
  }
  // The folder itself, for saves by rename, and the two files, for saves in
  // place where the folder takes no new files.
  vahti_->addPath(app.kansio.absolutePath());
  for (const char* f : {KayttajaTiedosto, ParametriTiedosto})
    if (QFile::exists(app.polku(QString::fromLatin1(f)))) vahti_->addPath(app.polku(QString::fromLatin1(f)));
  // Told now, not after a lesson's work is lost at its end.
  if (!VoidaanTallentaa(app.kansio, QString::fromLatin1(KayttajaTiedosto))) {
    app.vuorovaikutus.TiimalasiPois();
    app.vuorovaikutus.Varoita(QStringLiteral("Kansioon %1 ei voi kirjoittaa, joten harjoitusten "
                                             "tuloksia ei voida tallentaa.")
                                  .arg(QDir::toNativeSeparators(app.kansio.absolutePath())));
    app.vuorovaikutus.TiimalasiPäälle();
  }
  // A network mount on which saves could not be sure to see the others'
  // is told at once, with the option the mount needs.
  if (const QString puute = VerkkolevynPuute(app.kansio); !puute.isEmpty()) {
    app.vuorovaikutus.TiimalasiPois();
    app.vuorovaikutus.Varoita(puute);
    app.vuorovaikutus.TiimalasiPäälle();
  }
  // Start-up cannot go on without a user: a cancelled prompt comes back.
  while (Käyttäjälista->count() == 0 && !ui_.lopetetaan) LisääKäyttäjä_Click();
  if (ui_.lopetetaan) return;
  valitse(0);
  // The keyboard starts on the learners, not on the first launch icon.
  Käyttäjälista->setFocus();
  app.vuorovaikutus.TiimalasiPois();
}

void Näppäimistö::valitse(int rivi) {
  Käyttäjälista->setCurrentRow(rivi);
  Käyttäjälista_Click();
}

void Näppäimistö::Käyttäjälista_Click() {
  const int rivi = Käyttäjälista->currentRow();
  if (rivi < 0) return;
  PoistaKäyttäjä->setEnabled(true);
  ui_.app.KäyttäjäNro = qint16(rivi);
  // A user past the tables' eleven (from a file written elsewhere) can
  // practise, but nothing new is kept; the learner is told once per choice.
  if (rivi >= Edistyminen::Käyttäjiä && rivi != ilmoitettuRivi_)
    ui_.app.vuorovaikutus.Ilmoita(
        QStringLiteral("Käyttäjän %1 harjoitusten tuloksia ei tallenneta: ohjelma pitää kirjaa vain "
                       "%2 ensimmäisen käyttäjän edistymisestä. Aiemmat tulokset säilyvät tiedostossa.")
            .arg(Käyttäjälista->item(rivi)->text())
            .arg(Edistyminen::Käyttäjiä));
  ilmoitettuRivi_ = rivi;
}

void Näppäimistö::LisääKäyttäjä_Click() {
  Sovellus& app = ui_.app;
  Vuorovaikutus& v = app.vuorovaikutus;
  v.TiimalasiPois();
  // The progress tables hold eleven users; a twelfth would have nowhere to go.
  if (Käyttäjälista->count() >= kEnintäänKäyttäjiä) {
    v.Varoita(QStringLiteral("Käyttäjiä voi olla enintään %1. Poista ensin jokin käyttäjä, "
                             "jos haluat lisätä uuden.")
                  .arg(kEnintäänKäyttäjiä));
    return;
  }
  QString nimi;
  if (v.KysyTeksti(QStringLiteral("Anna uuden käyttäjän nimi"), nimi, 10)) return;
  nimi = Trimmaa(nimi);
  if (!NimiVoidaanTallentaa(nimi)) {
    // Stored as "?" the name would come back changed; refused while the
    // learner can still choose another spelling.
    const QStringList merkit = TallentumattomatMerkit(nimi);
    v.Ilmoita((merkit.size() == 1 ? QStringLiteral("Nimessä on merkki, jota ei voi tallentaa: ")
                                  : QStringLiteral("Nimessä on merkkejä, joita ei voi tallentaa: ")) +
              merkit.join(u' ') + QStringLiteral(". Kirjoita nimi ilman ") +
              (merkit.size() == 1 ? QStringLiteral("sitä.") : QStringLiteral("niitä.")));
    return;
  }
  if (nimi.isEmpty()) {
    v.Ilmoita(QStringLiteral("Käyttäjän nimi ei saa olla tyhjä"));
    nimi = QStringLiteral("Ykköskäyttäjä");
  }
  app.Käyttäjät.append(nimi);
  Käyttäjälista->addItem(nimi);
  valitse(Käyttäjälista->count() - 1);
}

void Näppäimistö::PoistaKäyttäjä_Click() {
  Sovellus& app = ui_.app;
  Vuorovaikutus& v = app.vuorovaikutus;
  if (Käyttäjälista->count() <= 1) {
    v.Varoita(QStringLiteral("Vähintään yksi käyttäjä on määriteltävä, ei voi poistaa"));
    return;
  }
  const int d = Käyttäjälista->currentRow();
  if (d < 0) return;
  if (!v.KysyKylläEi(QStringLiteral("Poistetaanko käyttäjä '") + Käyttäjälista->item(d)->text() +
                         QStringLiteral("'"),
                     0))
    return;
  {
    const QSignalBlocker esto(Käyttäjälista);
    delete Käyttäjälista->takeItem(d);
    // The removal is kept as a fact that the next save records for the
    // other programs on the folder.
    ::PoistaKäyttäjä(app, d);
  }
  if (Käyttäjälista->count() > 0) {
    valitse(0);
  } else {
    PoistaKäyttäjä->setEnabled(false);
    app.KäyttäjäNro = -1;
  }
}

void Näppäimistö::AvaaParametrit() {
  // The window shows what the file holds now.
  PäivitäTiedostoista();
  ParametriForm lomake(ui_, this);
  lomake.exec();
}

QString Näppäimistö::TallennaKäyttäjätiedot() {
  Sovellus& app = ui_.app;
  app.vuorovaikutus.TiimalasiPäälle();
  // At a session's end nobody is there to answer a question.
  const Tallennus t = TallennaKäyttäjät(app, !ui_.istuntoPäättyy);
  app.vuorovaikutus.TiimalasiPois();
  if (t.muuttui) näytäKäyttäjät();
  return t.virhe;
}

void Näppäimistö::PäivitäTiedostoista() {
  if (ui_.lopetetaan || suljettu_) return;
  // The keyboard picture is built anew with the new settings.
  if (PäivitäAsetukset(ui_.app)) ui_.PoistaNäppäimistö();
  if (PäivitäKäyttäjät(ui_.app)) näytäKäyttäjät();
}

void Näppäimistö::näytäKäyttäjät() {
  const Sovellus& app = ui_.app;
  {
    const QSignalBlocker esto(Käyttäjälista);
    Käyttäjälista->clear();
    Käyttäjälista->addItems(app.Käyttäjät.mid(0, kListassaEnintään));
  }
  if (app.KäyttäjäNro >= 0) valitse(app.KäyttäjäNro);
}

void Näppäimistö::kansioMuuttui() {
  // A file replaced by a rename is no longer watched: watch the new one.
  for (const char* f : {KayttajaTiedosto, ParametriTiedosto}) {
    const QString polku = ui_.app.polku(QString::fromLatin1(f));
    if (QFile::exists(polku) && !vahti_->files().contains(polku)) vahti_->addPath(polku);
  }
  // Not under a drill or a list that holds user and text numbers: the
  // activation after it looks again.
  if (QApplication::activeModalWidget() || !isVisible()) return;
  PäivitäTiedostoista();
}

void Näppäimistö::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
    // Back from a window: no tip of that window stays on the screen, and
    // what another program saved meanwhile shows.
    if (ui_.Ohje) ui_.Ohje->OhjetietoPoisRuudusta();
    if (!QApplication::activeModalWidget()) PäivitäTiedostoista();
  }
  QMainWindow::changeEvent(e);
}

void Näppäimistö::closeEvent(QCloseEvent* e) {
  e->accept();
  if (suljettu_ || ui_.lopetetaan) return;
  suljettu_ = true;
  const QString syy = TallennaKäyttäjätiedot();
  if (!syy.isEmpty())
    ui_.app.vuorovaikutus.Varoita(QStringLiteral("Käyttäjätietoja ei voitu tallentaa tiedostoon ") +
                                  QString::fromLatin1(KayttajaTiedosto) + QStringLiteral(":\n") + syy);
  // A learner removed since the last drill takes their figures and history
  // along.
  ui_.KerroTilastojenVirheet(ui_.KirjoitaNäppäintilasto(), ui_.KirjoitaHistoria());
  ui_.Lopeta();
}
