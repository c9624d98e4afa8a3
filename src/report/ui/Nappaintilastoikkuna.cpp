/*
 * Dialog that shows the current user's per-character typing figures for a chosen period: a
 * coloured keyboard, a sortable table, a list of confusions and a button that drills the weakest
 * letters. The constructor builds the widgets, shows any message from LueNäppäintilasto and calls
 * näytä. näytä fetches the figures for the period relative to nyt, which is fixed when the dialog
 * opens. It keeps only characters with attempts, then feeds the map, the screen-reader
 * description, the table (through järjestä), the confusion list and the button. The sort state,
 * järjestys_ (0 for weakest first, otherwise column + 1) and käänteinen_, is shared by the order
 * combo and the header clicks.
 */
#include "report/ui/Nappaintilastoikkuna.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/Alusta.h"
#include "help/Ohjeaiheet.h"
#include "help/ui/OhjeForm.h"
#include "lessons/ui/NapHalKi.h"
#include "report/Nappaintilastonakyma.h"
#include "report/Tilasto.h"
#include "report/ui/Nappainkartta.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/ui/Kayttoliittyma.h"

namespace {

constexpr int kKuvattaviaNäppäimiä = 5;

// The index of each header is its column number. The order combo lists the same texts after
// "Heikoimmat ensin", so combo index i sorts by column i − 1.
const char* const kSarakkeet[] = {"Merkki", "Yritykset", "Virheet", "Virhe-%", "Keskiaika ms",
                                  "Useimmin sen sijaan"};

// A column's value for sorting; a character without a timed keystroke has
// no mean time and sorts after every one that has.
double arvo(const Merkkiluvut& m, int sarake) {
  // The character and confusion columns fall to 0 here, because järjestä compares them separately.
  switch (sarake) {
    case Näppäintilastoikkuna::Yritykset: return double(m.yritykset);
    case Näppäintilastoikkuna::Virheet: return double(m.virheet);
    case Näppäintilastoikkuna::Virheprosentti: return m.virheprosentti();
    case Näppäintilastoikkuna::Keskiaika: return m.keskiaikaMs().value_or(-1);
    default: return 0;
  }
}

}  // namespace

Näppäintilastoikkuna::Näppäintilastoikkuna(Käyttöliittymä& ui, QWidget* parent)
    : QDialog(parent), nyt(QDateTime::currentDateTime()), ui_(ui) {
  setWindowTitle(QStringLiteral("Näppäintilasto"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Näppäintilasto);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Sovellus& app = ui.app;
  oppilas_ = app.Käyttäjät.value(app.KäyttäjäNro);

  Otsikko = new QLabel(QStringLiteral("Näppäintilasto: ") + oppilas_, this);
  Otsikko->setFont(SansFontti(12, true));

  // The ampersand marks the Alt shortcut; setBuddy sends the focus to the combo.
  JaksoOtsikko = new QLabel(QStringLiteral("Ja&kso:"), this);
  Jakso = new QComboBox(this);
  Jakso->addItems({QStringLiteral("Kaikki"), QStringLiteral("Viimeiset 7 päivää"),
                   QStringLiteral("Viimeisin harjoituskerta")});
  JaksoOtsikko->setBuddy(Jakso);
  AsetaOhjeteksti(Jakso, QStringLiteral("Miltä ajalta luvut lasketaan"));

  auto* värit = new QGroupBox(QStringLiteral("Näppäinten värit"), this);
  Virhevärit = new QRadioButton(QStringLiteral("&Virheet"), värit);
  Nopeusvärit = new QRadioButton(QStringLiteral("&Nopeus"), värit);
  // The errors view is checked first, matching the map's own starting view.
  Virhevärit->setChecked(true);
  AsetaOhjeteksti(Virhevärit, QStringLiteral("Värittää näppäimet virheprosentin mukaan"));
  AsetaOhjeteksti(Nopeusvärit, QStringLiteral("Värittää näppäimet keskimääräisen lyöntiajan mukaan"));
  auto* väriRivi = new QHBoxLayout(värit);
  väriRivi->addWidget(Virhevärit);
  väriRivi->addWidget(Nopeusvärit);

  Kartta = new Näppäinkartta(this);
  Kartta->setAccessibleName(QStringLiteral("Näppäimistön värikartta"));
  AsetaOhjeteksti(Kartta, QStringLiteral("Näppäimet väritettyinä: vihreä hyvä, keltainen kohtalainen, "
                                         "punainen heikko, harmaa liian vähän yrityksiä"));

  TaulukkoOtsikko = new QLabel(QStringLiteral("&Merkit:"), this);
  JärjestysOtsikko = new QLabel(QStringLiteral("&Järjestys:"), this);
  Järjestys = new QComboBox(this);
  Järjestys->addItem(QStringLiteral("Heikoimmat ensin"));
  for (const char* s : kSarakkeet) Järjestys->addItem(QString::fromUtf8(s));
  JärjestysOtsikko->setBuddy(Järjestys);
  AsetaOhjeteksti(Järjestys, QStringLiteral("Minkä sarakkeen mukaan merkit järjestetään"));

  Taulukko = new QTableWidget(0, Sarakkeita, this);
  QStringList otsakkeet;
  for (const char* s : kSarakkeet) otsakkeet << QString::fromUtf8(s);
  Taulukko->setHorizontalHeaderLabels(otsakkeet);
  MuotoileLukutaulukko(Taulukko);
  // The arrow is hidden at first; järjestä shows it only when the table is sorted by a column.
  Taulukko->horizontalHeader()->setSortIndicatorShown(false);
  Taulukko->setAccessibleName(QStringLiteral("Merkit"));
  TaulukkoOtsikko->setBuddy(Taulukko);
  AsetaOhjeteksti(Taulukko, QStringLiteral("Jokaisen harjoitellun merkin yritykset, virheet ja keskiaika; "
                                           "sarakkeen otsikko järjestää taulukon"));
  // EiLukuja takes the table's place when there are no figures. Both have stretch 1, and only one
  // of them is visible at a time.
  EiLukuja = new QLabel(this);
  EiLukuja->setWordWrap(true);
  EiLukuja->setAlignment(Qt::AlignCenter);
  EiLukuja->setFont(SansFontti(10, true));

  SekaannusOtsikko = new QLabel(QStringLiteral("&Sekaannukset:"), this);
  Sekaannukset = new QListWidget(this);
  Sekaannukset->setAccessibleName(QStringLiteral("Sekaannukset"));
  SekaannusOtsikko->setBuddy(Sekaannukset);
  AsetaOhjeteksti(Sekaannukset, QStringLiteral("Mitä merkkiä kirjoitettiin toisen sijaan, yleisin ensin"));

  Huomautus = new QLabel(this);
  Huomautus->setWordWrap(true);
  Huomautus->setStyleSheet(QStringLiteral("color: #a00000"));
  Huomautus->hide();

  HarjoitteleHeikoimpia = new QPushButton(QStringLiteral("&Harjoittele heikoimpia"), this);
  AsetaOhjeteksti(HarjoitteleHeikoimpia,
                  QStringLiteral("Avaa harjoituksen halutuista merkeistä heikoimmat kirjaimet valittuina"));
  Sulje = new QPushButton(QStringLiteral("Sulje"), this);
  AsetaOhjeteksti(Sulje, QStringLiteral("Sulkee näppäintilaston"));
  for (QPushButton* b : {HarjoitteleHeikoimpia, Sulje}) b->setFont(SansFontti(10, true));
  // With autoDefault off, Enter does not press a button just because it last had the focus.
  Sulje->setAutoDefault(false);
  HarjoitteleHeikoimpia->setAutoDefault(false);

  // Left the period and the keyboard, right the table and the confusions,
  // the buttons under both.
  auto* vasen = new QVBoxLayout;
  auto* jaksoRivi = new QHBoxLayout;
  jaksoRivi->addWidget(JaksoOtsikko);
  jaksoRivi->addWidget(Jakso);
  jaksoRivi->addSpacing(16);
  jaksoRivi->addWidget(värit);
  jaksoRivi->addStretch();
  vasen->addLayout(jaksoRivi);
  vasen->addWidget(Kartta);
  vasen->addWidget(SekaannusOtsikko);
  vasen->addWidget(Sekaannukset, 1);
  auto* oikea = new QVBoxLayout;
  auto* järjestysRivi = new QHBoxLayout;
  järjestysRivi->addWidget(TaulukkoOtsikko);
  järjestysRivi->addStretch();
  järjestysRivi->addWidget(JärjestysOtsikko);
  järjestysRivi->addWidget(Järjestys);
  oikea->addLayout(järjestysRivi);
  oikea->addWidget(Taulukko, 1);
  oikea->addWidget(EiLukuja, 1);
  auto* napit = new QHBoxLayout;
  napit->addWidget(Huomautus, 1);
  napit->addStretch();
  napit->addWidget(HarjoitteleHeikoimpia);
  napit->addWidget(Sulje);
  for (QPushButton* b : {HarjoitteleHeikoimpia, Sulje}) b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Close is kept at least half as wide as the drill button.
  Sulje->setMinimumWidth(HarjoitteleHeikoimpia->sizeHint().width() / 2);
  auto* koko = new QGridLayout(this);
  koko->addWidget(Otsikko, 0, 0, 1, 2);
  koko->addLayout(vasen, 1, 0);
  koko->addLayout(oikea, 1, 1);
  koko->addLayout(napit, 2, 0, 1, 2);
  // The right column, with the table, takes any extra width.
  koko->setColumnStretch(1, 1);
  Sekaannukset->setMinimumHeight(120);
  // This is only the starting minimum; järjestä may raise it but never lowers it.
  Taulukko->setMinimumWidth(440);

  // The tab order follows the layout: the left column first, then the table side, then the
  // buttons.
  setTabOrder(Jakso, Virhevärit);
  setTabOrder(Virhevärit, Nopeusvärit);
  setTabOrder(Nopeusvärit, Kartta);
  setTabOrder(Kartta, Sekaannukset);
  setTabOrder(Sekaannukset, Järjestys);
  setTabOrder(Järjestys, Taulukko);
  setTabOrder(Taulukko, HarjoitteleHeikoimpia);
  setTabOrder(HarjoitteleHeikoimpia, Sulje);

  connect(Jakso, &QComboBox::currentIndexChanged, this, [this](int) { näytä(); });
  // Only Virhevärit is connected. The two radio buttons are auto-exclusive, so any change also
  // toggles it, and the view is read from Nopeusvärit.
  connect(Virhevärit, &QRadioButton::toggled, this, [this](bool) { valitseNäkymä(Nopeusvärit->isChecked()); });
  connect(Järjestys, &QComboBox::currentIndexChanged, this, [this](int i) { järjestä(i); });
  connect(Taulukko->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int sarake) { otsakettaNapsautettu(sarake); });
  connect(HarjoitteleHeikoimpia, &QPushButton::clicked, this, [this] { HarjoitteleHeikoimpia_Click(); });
  connect(Sulje, &QPushButton::clicked, this, [this] { reject(); });

  // A non-empty returned text is shown in red beside the buttons; an empty one keeps the label
  // hidden. näytä runs after this call.
  const QString viesti = LueNäppäintilasto(app);
  Huomautus->setText(viesti);
  Huomautus->setVisible(!viesti.isEmpty());
  näytä();
  Jakso->setFocus();
}

void Näppäintilastoikkuna::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  // The dialog lives on the stack, and exec blocks until it is closed.
  Näppäintilastoikkuna ikkuna(ui, parent ? parent : QApplication::activeWindow());
  ikkuna.exec();
}

// The combo's index signal then runs näytä; the period's value is used directly as the index.
void Näppäintilastoikkuna::valitseJakso(Näppäintilasto::Jakso jakso) { Jakso->setCurrentIndex(int(jakso)); }

void Näppäintilastoikkuna::valitseNäkymä(bool nopeus) {
  // The radio is set only when it differs. Its toggle comes back here through the connection with
  // the same value, which is harmless.
  if (Nopeusvärit->isChecked() != nopeus) (nopeus ? Nopeusvärit : Virhevärit)->setChecked(true);
  Kartta->asetaNäkymä(nopeus ? Värinäkymä::Nopeus : Värinäkymä::Virheet);
}

void Näppäintilastoikkuna::näytä() {
  // currentIndex is −1 when nothing is selected, which is clamped to the first period.
  const auto jakso = Näppäintilasto::Jakso(std::max(0, Jakso->currentIndex()));
  taulu_ = ui_.app.näppäintilasto.luvut(oppilas_, jakso, nyt);
  // Characters without attempts are dropped here, so the map, the table, the confusions and the
  // empty check all see the same set.
  std::erase_if(taulu_, [](const auto& rivi) { return rivi.second.yritykset <= 0; });
  // The leading :: reaches the global Keskiaika, which the class's column constant of the same
  // name would otherwise hide.
  Kartta->asetaLuvut(Näppäinluvut(taulu_), ::Keskiaika(taulu_));
  kuvaileKartta(taulu_);

  const bool tyhjä = taulu_.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{Taulukko, TaulukkoOtsikko, Järjestys, JärjestysOtsikko})
    w->setVisible(!tyhjä);
  EiLukuja->setVisible(tyhjä);
  if (tyhjä)
    EiLukuja->setText(jakso == Näppäintilasto::Jakso::Kaikki
                          ? QStringLiteral("Käyttäjällä %1 ei ole vielä näppäinkohtaisia tuloksia. Ne kertyvät "
                                           "harjoituksista, tekstiharjoituksista ja nopeustesteistä.")
                                .arg(oppilas_)
                          : QStringLiteral("Tältä jaksolta ei ole näppäinkohtaisia tuloksia."));
  // Calling with the current order keeps both the order and any reversal when the period changes.
  järjestä(järjestys_);

  Sekaannukset->clear();
  for (const Sekaannusrivi& s : Sekaannuslista(taulu_)) Sekaannukset->addItem(SekaannusTeksti(s));
  // A placeholder line keeps the list from looking empty by mistake.
  if (Sekaannukset->count() == 0) Sekaannukset->addItem(QStringLiteral("Ei sekaannuksia"));

  heikoimmat_ = HeikoimmatKirjaimet(taulu_);
  // The drill button is usable only when HeikoimmatKirjaimet returned letters.
  HarjoitteleHeikoimpia->setEnabled(!heikoimmat_.isEmpty());
}

void Näppäintilastoikkuna::kuvaileKartta(const Merkkitaulu& taulu) {
  // The five weakest keys, as the colours show them, for a screen reader.
  const std::array<Merkkiluvut, NäppäinLkm> näppäimet = Näppäinluvut(taulu);
  const std::optional<double> keskiaika = ::Keskiaika(taulu);
  QList<Heikkous> h;
  Näppäimistömalli malli;
  // A separate model at size 12 is built only to read the key labels; it matches the map's own
  // kMerkkikoko.
  malli.LuoNäppäimistö(12);
  for (int i = 0; i < NäppäinLkm; ++i)
    if (const auto p = Heikkouspisteet(näppäimet[i], keskiaika)) h.append({char32_t(i), *p});
  // The stable sort keeps keys with equal points in key-number order.
  std::stable_sort(h.begin(), h.end(), [](const Heikkous& a, const Heikkous& b) { return a.pisteet > b.pisteet; });
  QStringList osat;
  // At most kKuvattaviaNäppäimiä entries are read, fewer when fewer keys have points.
  for (qsizetype k = 0; k < std::min<qsizetype>(h.size(), kKuvattaviaNäppäimiä); ++k) {
    const int i = int(h[k].merkki);
    const Merkkiluvut& m = näppäimet[i];
    QString nimi = malli.näppäin(i).kirjain.trimmed();
    if (nimi.isEmpty()) nimi = QStringLiteral("välilyönti");
    QString osa = nimi + QStringLiteral(" virheitä ") + Desimaaliluku(m.virheprosentti(), 1, kieli_) +
                  QStringLiteral(" %");
    if (const auto aika = m.keskiaikaMs()) osa += QStringLiteral(", keskiaika ") + Desimaaliluku(*aika, 0, kieli_) + QStringLiteral(" ms");
    osat << osa;
  }
  Kartta->setAccessibleDescription(
      osat.isEmpty() ? QStringLiteral("Yhdelläkään näppäimellä ei ole vielä tarpeeksi yrityksiä.")
                     : QStringLiteral("Heikoimmat näppäimet: ") + osat.join(QStringLiteral("; ")) + u'.');
}

void Näppäintilastoikkuna::otsakettaNapsautettu(int sarake) {
  // For example, clicking the Virheet header (column 2) gives order 3; clicking it again reverses
  // the order. Any other column starts unreversed.
  if (järjestys_ == 1 + sarake) käänteinen_ = !käänteinen_;
  else käänteinen_ = false;
  järjestä(1 + sarake);
}

void Näppäintilastoikkuna::järjestä(int järjestys) {
  // A new order clears the reversal. The header path sets käänteinen_ first and passes the same
  // order, so a flip made there survives.
  if (järjestys != järjestys_) käänteinen_ = false;
  // The order is clamped to 0..Sarakkeita, that is, weakest first or one of the columns.
  järjestys_ = std::clamp(järjestys, 0, int(Sarakkeita));
  if (Järjestys->currentIndex() != järjestys_) {
    // Blocking the combo's signals keeps setCurrentIndex from calling järjestä again.
    const QSignalBlocker esto(Järjestys);
    Järjestys->setCurrentIndex(järjestys_);
  }
  // The weakest-first list is shown as it is for order 0, and it sets the tie order for the stable
  // sort.
  QList<char32_t> merkit = ::HeikoimmatEnsin(taulu_);
  const int sarake = järjestys_ - 1;
  if (sarake >= 0) {
    // Numbers largest first, the characters and the confusions by code.
    std::stable_sort(merkit.begin(), merkit.end(), [&](char32_t a, char32_t b) {
      const Merkkiluvut& x = taulu_.at(a);
      const Merkkiluvut& y = taulu_.at(b);
      if (sarake == Merkki) return a < b;
      if (sarake == SenSijaan) {
        // A character with no confusion gets U+10FFFF, the highest code point, so it sorts last.
        const char32_t sa = x.sekaannukset.isEmpty() ? U'\U0010FFFF' : x.sekaannukset.first().merkki;
        const char32_t sb = y.sekaannukset.isEmpty() ? U'\U0010FFFF' : y.sekaannukset.first().merkki;
        return sa < sb;
      }
      // Numbers sort largest first. A missing mean time, which arvo gives as −1, sorts after every
      // real time.
      return arvo(x, sarake) > arvo(y, sarake);
    });
    // Reversing the whole list also reverses the order of ties.
    if (käänteinen_) std::reverse(merkit.begin(), merkit.end());
  }
  // clearContents deletes the old items; the table owns the new ones set below.
  Taulukko->clearContents();
  Taulukko->setRowCount(int(merkit.size()));
  for (int rivi = 0; rivi < merkit.size(); ++rivi) {
    const char32_t c = merkit[rivi];
    const Merkkiluvut& m = taulu_.at(c);
    const auto aika = m.keskiaikaMs();
    // The array follows the column numbers, so cell s goes to column s.
    const QString solut[Sarakkeita] = {
        MerkinNimi(c),
        QString::number(m.yritykset),
        QString::number(m.virheet),
        Desimaaliluku(m.virheprosentti(), 1, kieli_),
        aika ? Desimaaliluku(*aika, 0, kieli_) : QString(),
        m.sekaannukset.isEmpty() ? QString() : MerkinNimi(m.sekaannukset.first().merkki)};
    for (int s = 0; s < Sarakkeita; ++s) {
      auto* solu = new QTableWidgetItem(solut[s]);
      // Text columns are aligned left and number columns right.
      solu->setTextAlignment(s == Merkki || s == SenSijaan ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
      Taulukko->setItem(rivi, s, solu);
    }
  }
  QHeaderView* h = Taulukko->horizontalHeader();
  h->setSortIndicatorShown(sarake >= 0);
  if (sarake >= 0) {
    const bool numero = sarake != Merkki && sarake != SenSijaan;
    // The arrow shows the order actually used: descending for numbers and ascending for
    // characters, each flipped when reversed.
    h->setSortIndicator(sarake, numero != käänteinen_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  Taulukko->resizeColumnsToContents();
  // Every column whole without scrolling sideways; the table only grows, so
  // that another period or order never makes the window jump.
  int leveys = 2 * Taulukko->frameWidth() + Taulukko->verticalScrollBar()->sizeHint().width();
  for (int s = 0; s < Sarakkeita; ++s)
    leveys += std::max(static_cast<const QAbstractItemView*>(Taulukko)->sizeHintForColumn(s), h->sectionSizeHint(s));
  // The width only grows, so changing the period or the order never makes the window shrink.
  Taulukko->setMinimumWidth(std::max(Taulukko->minimumWidth(), leveys));
}

void Näppäintilastoikkuna::HarjoitteleHeikoimpia_Click() {
  // This is a guard for direct calls; the button itself is disabled when the list is empty.
  if (heikoimmat_.isEmpty()) return;
  NapHalKi::Avaa(ui_, this, heikoimmat_);
  // Back from the drill, with what it recorded.
  näytä();
}
