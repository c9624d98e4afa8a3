/*
 * The class summary dialog. päivitä loads every learner's results into rivit_, and näytä copies
 * them into näkyvät_, sorts that copy by the chosen column and direction, and fills the table from
 * it. A file watcher and a periodic timer both restart one short single-shot timer. When it fires,
 * the files' sizes and times are compared with the stamp from the last load, and the data is
 * loaded again only if they differ. The print button prints näkyvät_ through TulostaRaportti, and
 * the export button writes rivit_ as files into a folder the user picks.
 */
#include "report/ui/Luokkaikkuna.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/ui/Alusta.h"
#include "base/ui/Tyyli.h"
#include "help/Ohjeaiheet.h"
#include "help/ui/OhjeForm.h"
#include "report/Raportti.h"
#include "report/ui/Kirjoitinpinta.h"
#include "report/ui/Tulostinkirjasto.h"
#include "store/HistoriaTiedosto.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/ui/Kayttoliittyma.h"

namespace {

// The point size of the printed summary.
constexpr double kTulosteenPisteet = 10;

// Text columns are left-aligned, and for them the sort arrow is read the other way round from the
// figure columns.
bool onTekstisarake(int s) {
  return s == int(Luokkasarake::Nimi) || s == int(Luokkasarake::Heikoimmat) || s == int(Luokkasarake::Huomautus);
}

// The three files whose change makes the window load the data again.
QStringList seurattavat() {
  return {QString::fromLatin1(KayttajaTiedosto), QString::fromLatin1(NappaintilastoTiedosto),
          QString::fromLatin1(HistoriaTiedosto)};
}

}  // namespace

Luokkaikkuna::Luokkaikkuna(Käyttöliittymä& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setWindowTitle(QStringLiteral("Luokan yhteenveto"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Luokkayhteenveto);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  Sovellus& app = ui.app;

  Otsikko = new QLabel(this);
  Otsikko->setFont(SansFontti(12, true));
  // Selectable so the folder path can be copied.
  Otsikko->setTextInteractionFlags(Qt::TextSelectableByMouse);

  TaulukkoOtsikko = new QLabel(QStringLiteral("&Oppilaat:"), this);
  JärjestysOtsikko = new QLabel(QStringLiteral("&Järjestys:"), this);
  Järjestys = new QComboBox(this);
  // One entry per column, in column order, so a combo index is a column number.
  for (int s = 0; s < LuokkasarakkeitaLkm; ++s) Järjestys->addItem(Luokkaotsake(s));
  JärjestysOtsikko->setBuddy(Järjestys);
  AsetaOhjeteksti(Järjestys, QStringLiteral("Minkä sarakkeen mukaan oppilaat järjestetään"));
  Käänteinen = new QCheckBox(QStringLiteral("&Käänteinen"), this);
  AsetaOhjeteksti(Käänteinen, QStringLiteral("Pienimmät luvut ensin tai nimet lopusta alkuun"));

  Taulukko = new QTableWidget(0, LuokkasarakkeitaLkm, this);
  // Two-line headings keep the figures' columns narrow; a screen reader
  // reads each as one line.
  static const char* const otsakkeet[] = {"Oppilas",           "Näppäin-\nharjoituksia", "Teksti-\nharjoituksia",
                                          "Nopeus-\ntestejä",  "Paras\nmrk/min",         "Paras\nvirhe-%",
                                          "Viimeisin\nmrk/min", "Viimeisin\nvirhe-%",     "Harjoitus-\naika",
                                          "Viimeksi",          "Heikoimmat\nnäppäimet",  "Huomautus"};
  for (int s = 0; s < LuokkasarakkeitaLkm; ++s) {
    auto* otsake = new QTableWidgetItem(QString::fromUtf8(otsakkeet[s]));
    // A screen reader gets the one-line heading from Luokkaotsake in place of the two-line label.
    otsake->setData(Qt::AccessibleTextRole, Luokkaotsake(s));
    Taulukko->setHorizontalHeaderItem(s, otsake);
  }
  MuotoileLukutaulukko(Taulukko);
  Taulukko->setWordWrap(false);
  Taulukko->setAccessibleName(QStringLiteral("Oppilaat"));
  TaulukkoOtsikko->setBuddy(Taulukko);
  AsetaOhjeteksti(Taulukko, QStringLiteral("Jokaisen oppilaan harjoitukset, nopeustestit, harjoitusaika ja "
                                           "heikoimmat näppäimet; sarakkeen otsikko järjestää taulukon"));

  Huomautus = new QLabel(this);
  Huomautus->setWordWrap(true);
  Huomautus->setStyleSheet(QStringLiteral("color: #a00000"));
  Huomautus->hide();

  Tulosta = new QPushButton(QStringLiteral("&Tulosta"), this);
  AsetaOhjeteksti(Tulosta, QStringLiteral("Tulostaa yhteenvedon kirjoittimelle tai PDF-tiedostoon"));
  Vie = new QPushButton(QStringLiteral("&Vie tulokset…"), this);
  AsetaOhjeteksti(Vie, QStringLiteral("Kirjoittaa kaikkien oppilaiden tulokset valittuun kansioon "
                                      "taulukkolaskentaohjelmalle (luokka.csv, historia.csv, nappaimet.csv)"));
  Sulje = new QPushButton(QStringLiteral("Sulje"), this);
  AsetaOhjeteksti(Sulje, QStringLiteral("Sulkee luokan yhteenvedon"));
  // Every button gets the width of the widest label plus 24 pixels, so the three have the same
  // width.
  for (QPushButton* b : {Tulosta, Vie, Sulje}) {
    b->setFont(SansFontti(10, true));
    b->setAutoDefault(false);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("Vie tulokset…")) + 24);
  }

  auto* järjestysRivi = new QHBoxLayout;
  järjestysRivi->addWidget(TaulukkoOtsikko);
  järjestysRivi->addStretch();
  järjestysRivi->addWidget(JärjestysOtsikko);
  järjestysRivi->addWidget(Järjestys);
  järjestysRivi->addWidget(Käänteinen);
  auto* napit = new QHBoxLayout;
  napit->addWidget(Huomautus, 1);
  napit->addStretch();
  napit->addWidget(Tulosta);
  napit->addWidget(Vie);
  napit->addWidget(Sulje);
  auto* koko = new QVBoxLayout(this);
  koko->addWidget(Otsikko);
  koko->addLayout(järjestysRivi);
  koko->addWidget(Taulukko, 1);
  koko->addLayout(napit);

  setTabOrder(Järjestys, Käänteinen);
  setTabOrder(Käänteinen, Taulukko);
  setTabOrder(Taulukko, Tulosta);
  setTabOrder(Tulosta, Vie);
  setTabOrder(Vie, Sulje);

  // järjestä blocks these two controls' signals while it sets them, so their handlers do not call
  // it again.
  connect(Järjestys, &QComboBox::currentIndexChanged, this, [this](int s) { järjestä(s, Käänteinen->isChecked()); });
  connect(Käänteinen, &QCheckBox::toggled, this, [this](bool k) { järjestä(Järjestys->currentIndex(), k); });
  connect(Taulukko->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int s) { otsakettaNapsautettu(s); });
  connect(Tulosta, &QPushButton::clicked, this, [this] { Tulosta_Click(); });
  connect(Vie, &QPushButton::clicked, this, [this] { Vie_Click(); });
  connect(Sulje, &QPushButton::clicked, this, [this] { reject(); });

  // Another program's save: the watcher tells at once on a local disk (a
  // short wait lets a save's rename and bookkeeping finish); a network
  // share tells nothing, so the files' sizes and times are looked at now
  // and then as well.
  viive_ = new QTimer(this);
  viive_->setSingleShot(true);
  // Each restart postpones the check, so a burst of changes within 300 ms leads to one check.
  viive_->setInterval(300);
  connect(viive_, &QTimer::timeout, this, [this] {
    // Watches are renewed first, and the data is loaded only when the stamp differs.
    seuraa();
    if (tiedostojenLeima() != leima_) päivitä();
  });
  vahti_ = new QFileSystemWatcher(this);
  // qOverload picks the argument-free start, which restarts a running timer.
  connect(vahti_, &QFileSystemWatcher::directoryChanged, viive_, qOverload<>(&QTimer::start));
  connect(vahti_, &QFileSystemWatcher::fileChanged, viive_, qOverload<>(&QTimer::start));
  tarkistus_ = new QTimer(this);
  tarkistus_->setInterval(TarkistusvaliMs);
  // The periodic check goes through the same delay as a watcher signal.
  connect(tarkistus_, &QTimer::timeout, viive_, qOverload<>(&QTimer::start));
  tarkistus_->start();
  // The watches are set before the first load.
  seuraa();

  Otsikko->setText(QStringLiteral("Luokan yhteenveto: ") + QDir::toNativeSeparators(app.kansio.absolutePath()));
  päivitä();
  Taulukko->setFocus();

  // Wide enough for every column, within the screen.
  int leveys = 2 * Taulukko->frameWidth() + 40;
  // The columns were sized to their contents by päivitä, so the width of their sum fits the table.
  // The result is at least 900 and at most the screen minus 40 by 80.
  for (int s = 0; s < LuokkasarakkeitaLkm; ++s) leveys += Taulukko->horizontalHeader()->sectionSize(s);
  QSize koko2(std::max(leveys + 24, 900), 560);
  if (const QScreen* näyttö = screen()) koko2 = koko2.boundedTo(näyttö->availableGeometry().size() - QSize(40, 80));
  resize(koko2);
}

void Luokkaikkuna::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  Luokkaikkuna ikkuna(ui, parent ? parent : QApplication::activeWindow());
  ikkuna.exec();
}

void Luokkaikkuna::seuraa() {
  Sovellus& app = ui_.app;
  const QString kansio = app.kansio.absolutePath();
  // Watching the folder catches files that appear or are replaced.
  if (!vahti_->directories().contains(kansio)) vahti_->addPath(kansio);
  // A file replaced by a rename is no longer watched: watch the new one.
  for (const QString& f : seurattavat()) {
    const QString polku = app.polku(f);
    // Only a file that exists can be watched; one that appears later is added on the next check.
    if (QFile::exists(polku) && !vahti_->files().contains(polku)) vahti_->addPath(polku);
  }
}

QString Luokkaikkuna::tiedostojenLeima() const {
  QString leima;
  for (const QString& f : seurattavat()) {
    const QFileInfo tieto(ui_.app.polku(f));
    // Exists, size and modification time per file, with time 0 for a missing file, so creating,
    // deleting or saving a file changes the stamp.
    leima += QStringLiteral("%1:%2:%3;")
                 .arg(tieto.exists())
                 .arg(tieto.size())
                 .arg(tieto.exists() ? tieto.lastModified().toMSecsSinceEpoch() : 0);
  }
  return leima;
}

void Luokkaikkuna::päivitä() {
  Sovellus& app = ui_.app;
  // The stamp is taken before reading, so a save made during the read shows as a difference at the
  // next check and the data is loaded again.
  leima_ = tiedostojenLeima();
  app.vuorovaikutus.TiimalasiPäälle();
  bool käyttäjätMuuttuivat = false;
  const QStringList viestit = PäivitäLuokka(app, &käyttäjätMuuttuivat);
  rivit_ = Luokkayhteenveto(app);
  app.vuorovaikutus.TiimalasiPois();
  // The main window's callback is optional and runs only when the learner list changed.
  if (käyttäjätMuuttuivat && ui_.KäyttäjätMuuttuivat) ui_.KäyttäjätMuuttuivat();
  Huomautus->setText(viestit.join(u'\n'));
  Huomautus->setVisible(!viestit.isEmpty());
  näytä();
}

void Luokkaikkuna::otsakettaNapsautettu(int sarake) {
  // Clicking the current column again reverses the order; a new column starts in its normal order.
  järjestä(sarake, sarake == sarake_ ? !käänteinen_ : false);
}

void Luokkaikkuna::järjestä(int sarake, bool käänteinen) {
  // The clamp turns a -1 from an empty combo box, or any out-of-range column, into a valid one.
  sarake_ = std::clamp(sarake, 0, LuokkasarakkeitaLkm - 1);
  käänteinen_ = käänteinen;
  {
    const QSignalBlocker e1(Järjestys), e2(Käänteinen);
    Järjestys->setCurrentIndex(sarake_);
    Käänteinen->setChecked(käänteinen_);
  }
  näytä();
}

void Luokkaikkuna::näytä() {
  // The selected learner is remembered by name before the rows are sorted again and is found again
  // by name. With duplicate names the last match is selected.
  const QString valittu = Taulukko->currentRow() >= 0 && Taulukko->currentRow() < näkyvät_.size()
                              ? näkyvät_[Taulukko->currentRow()].nimi
                              : QString();
  // rivit_ keeps the order Luokkayhteenveto gave; only the copy is sorted.
  näkyvät_ = rivit_;
  JärjestäLuokka(näkyvät_, sarake_, käänteinen_);
  Taulukko->clearContents();
  Taulukko->setRowCount(int(näkyvät_.size()));
  for (int rivi = 0; rivi < näkyvät_.size(); ++rivi) {
    const Luokkarivi& r = näkyvät_[rivi];
    for (int s = 0; s < LuokkasarakkeitaLkm; ++s) {
      auto* solu = new QTableWidgetItem(Luokkasolu(r, s, kieli_));
      solu->setTextAlignment(onTekstisarake(s) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      // A row whose eiTilaa flag is set has its notice in dark red.
      if (s == int(Luokkasarake::Huomautus) && r.eiTilaa) solu->setForeground(QColor(0xa0, 0, 0));
      Taulukko->setItem(rivi, s, solu);
    }
    if (r.nimi == valittu) Taulukko->setCurrentCell(rivi, 0);
  }
  QHeaderView* h = Taulukko->horizontalHeader();
  h->setSortIndicatorShown(true);
  // The arrow points the way the values grow down the table.
  const bool nousevaNäkyy = onTekstisarake(sarake_) ? !käänteinen_ : käänteinen_;
  h->setSortIndicator(sarake_, nousevaNäkyy ? Qt::AscendingOrder : Qt::DescendingOrder);
  Taulukko->resizeColumnsToContents();
  setWindowTitle(QStringLiteral("Luokan yhteenveto"));
  TaulukkoOtsikko->setText(QStringLiteral("&Oppilaat (%1):").arg(näkyvät_.size()));
}

void Luokkaikkuna::Tulosta_Click() {
  Sovellus& app = ui_.app;
  Tulostettava t;
  t.nimi = QStringLiteral("Luokan yhteenveto");
  // A PDF is offered under this name in the data folder.
  t.pdfTiedosto = app.kansio.absoluteFilePath(QStringLiteral("Luokan yhteenveto.pdf"));
  t.suunta = QPageLayout::Landscape;
  const QString kansio = QDir::toNativeSeparators(app.kansio.absolutePath());
  QFont fontti = font();
  fontti.setPointSizeF(kTulosteenPisteet);
  // The lambda runs for each printer chosen and prints näkyvät_, in the order the table shows now.
  const Tulostustulos tulos = TulostaRaportti(ui_, this, t, fontti, [&](Kirjoitinpinta& pinta) {
    // The grid is measured in the printer's own font.
    Raportti r(pinta);
    r.asetaKirjoitin(&pinta);
    r.Kirjoittimelle = 1;
    LuokkaRaportti(näkyvät_, r, kansio, QDateTime::currentDateTime(), kieli_);
  });
  QString syy;
  switch (tulos.laji) {
    case Tulostustulos::Onnistui:
    // Success and cancellation give no message.
    case Tulostustulos::Peruttu:
      break;
    case Tulostustulos::EiKirjastoa:
      syy = tulos.syy;
      break;
    case Tulostustulos::EiTallennettu:
      syy = QStringLiteral("Yhteenvetoa ei voitu tallentaa tiedostoon %1:\n%2").arg(tulos.tiedosto, tulos.syy);
      break;
    case Tulostustulos::EiPiirretty:
      // A PDF that could not be drawn has its own message; a printer that could not be drawn on
      // gets the printer message below.
      if (tulos.pdf) {
        syy = QStringLiteral("Yhteenvedosta ei voitu tehdä PDF-tiedostoa.");
        break;
      }
      [[fallthrough]];
    case Tulostustulos::KirjoitinVirhe:
      syy = QStringLiteral("Yhteenvetoa ei voitu tulostaa: kirjoitin %1 ei ole käytettävissä.").arg(tulos.kirjoitin);
      break;
  }
  if (!syy.isEmpty()) app.vuorovaikutus.Varoita(syy);
}

void Luokkaikkuna::Vie_Click() {
  Vuorovaikutus& v = ui_.app.vuorovaikutus;
  const QString kansio = v.ValitseKansio(QStringLiteral("Vie tulokset kansioon"), QDir::homePath());
  // An empty folder means the choice was cancelled.
  if (kansio.isEmpty()) return;
  if (const QString syy = VientikansionVirhe(kansio); !syy.isEmpty()) {
    v.Varoita(QStringLiteral("Tuloksia ei voitu viedä: ") + syy);
    return;
  }
  QStringList kirjoitetut;
  v.TiimalasiPäälle();
  // The export writes rivit_, in load order, whatever the table's sorting.
  const QString syy = KirjoitaVienti(
      kansio, Vientitiedostot(ui_.app, rivit_),
      [&v](const QString& nimi) {
        // The hourglass is off while the user answers whether to replace the file and back on
        // afterwards.
        v.TiimalasiPois();
        const bool kyllä = v.KysyKylläEi(QStringLiteral("Korvataanko tiedosto %1?").arg(nimi), 1);
        v.TiimalasiPäälle();
        return kyllä;
      },
      &kirjoitetut);
  v.TiimalasiPois();
  if (!syy.isEmpty()) {
    v.Varoita(QStringLiteral("Tuloksia ei voitu viedä: ") + syy);
    return;
  }
  // Nothing is written when every existing file was kept.
  if (kirjoitetut.isEmpty())
    v.Ilmoita(QStringLiteral("Tiedostoja ei kirjoitettu."));
  else
    v.Ilmoita(QStringLiteral("Kansioon %1 kirjoitettiin: %2.")
                  .arg(QDir::toNativeSeparators(kansio), kirjoitetut.join(QStringLiteral(", "))));
}
