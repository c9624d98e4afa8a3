/*
 * A dialog showing the learner's history charts. Jakso picks the period and Sisältö shows either
 * the tab widget or a single centred text. näytä recomputes kaaviot_ for the period and rebuilds
 * the tabs as empty pages. rakenna fills a page the first time it is shown and marks it done by
 * setting its focus proxy. focusNextPrevChild replaces Qt's Tab chain with a fixed order that
 * includes whichever chart is built.
 */
#include "report/ui/Edistymisikkuna.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/Alusta.h"
#include "help/Ohjeaiheet.h"
#include "help/ui/OhjeForm.h"
#include "report/ui/Kaaviokirjasto.h"
#include "store/HistoriaTiedosto.h"
#include "store/ui/Kayttoliittyma.h"

namespace {

// Shared by the window's empty-history message and by tabs that show text in place of a chart; the
// accessible name repeats the text so a screen reader reads it.
QLabel* keskitettyTeksti(const QString& teksti, QWidget* parent) {
  auto* l = new QLabel(teksti, parent);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(SansFontti(10, true));
  l->setFocusPolicy(Qt::StrongFocus);  // a screen reader reaches it as it reaches a chart
  l->setAccessibleName(teksti);
  return l;
}

}  // namespace

Edistymisikkuna::Edistymisikkuna(Käyttöliittymä& ui, QWidget* parent)
    : QDialog(parent), nyt(QDateTime::currentDateTime()), ui_(ui) {
  setWindowTitle(QStringLiteral("Edistyminen"));
  setProperty(OhjenumeroOminaisuus, Ohjenumero::Edistyminen);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  Sovellus& app = ui.app;
  oppilas_ = app.Käyttäjät.value(app.KäyttäjäNro);

  Otsikko = new QLabel(QStringLiteral("Edistyminen: ") + oppilas_, this);
  Otsikko->setFont(SansFontti(12, true));

  // The ampersand makes K the mnemonic; through the buddy it moves the focus to the combo box.
  JaksoOtsikko = new QLabel(QStringLiteral("Ja&kso:"), this);
  Jakso = new QComboBox(this);
  Jakso->addItems({QStringLiteral("Kaikki"), QStringLiteral("Viimeiset 30 päivää"),
                   QStringLiteral("Viimeiset 7 päivää")});
  JaksoOtsikko->setBuddy(Jakso);
  Jakso->setAccessibleName(QStringLiteral("Jakso"));
  Jakso->setAccessibleDescription(QStringLiteral("Miltä ajalta harjoitukset näytetään"));
  AsetaOhjeteksti(Jakso, QStringLiteral("Miltä ajalta harjoitukset näytetään"));

  Välilehdet = new QTabWidget(this);
  Välilehdet->setAccessibleName(QStringLiteral("Kaaviot"));
  Välilehdet->setAccessibleDescription(QStringLiteral("Valitse kaavio nuolinäppäimillä"));
  AsetaOhjeteksti(Välilehdet, QStringLiteral("Vie osoitin kaavion pisteen päälle: näet sen päivän, harjoituksen "
                                             "ja tuloksen"));
  // Its text is set by näytä, which also decides whether it or the tabs are shown.
  EiHarjoituksia = keskitettyTeksti(QString(), this);
  Sisältö = new QStackedWidget(this);
  Sisältö->addWidget(Välilehdet);
  Sisältö->addWidget(EiHarjoituksia);

  Huomautus = new QLabel(this);
  Huomautus->setWordWrap(true);
  Huomautus->setStyleSheet(QStringLiteral("color: #a00000"));
  Huomautus->hide();

  Sulje = new QPushButton(QStringLiteral("Sulje"), this);
  Sulje->setFont(SansFontti(10, true));
  // Without auto-default the button never becomes the default button, so Enter pressed elsewhere
  // in the dialog does not close it.
  Sulje->setAutoDefault(false);
  Sulje->setMinimumWidth(Sulje->sizeHint().width() * 3 / 2);
  Sulje->setAccessibleDescription(QStringLiteral("Sulkee edistymisikkunan"));
  AsetaOhjeteksti(Sulje, QStringLiteral("Sulkee edistymisikkunan"));

  auto* jaksoRivi = new QHBoxLayout;
  jaksoRivi->addWidget(Otsikko);
  jaksoRivi->addStretch();
  jaksoRivi->addWidget(JaksoOtsikko);
  jaksoRivi->addWidget(Jakso);
  auto* napit = new QHBoxLayout;
  napit->addWidget(Huomautus, 1);
  napit->addStretch();
  napit->addWidget(Sulje);
  auto* koko = new QVBoxLayout(this);
  koko->addLayout(jaksoRivi);
  koko->addWidget(Sisältö, 1);
  koko->addLayout(napit);

  setTabOrder(Jakso, Välilehdet);
  setTabOrder(Välilehdet, Sulje);

  // Changing the period rebuilds everything through näytä; changing the tab only builds that tab's
  // chart if it is not built yet.
  connect(Jakso, &QComboBox::currentIndexChanged, this, [this](int) { näytä(); });
  connect(Välilehdet, &QTabWidget::currentChanged, this, [this](int i) { rakenna(i); });
  connect(Sulje, &QPushButton::clicked, this, [this] { reject(); });

  // The history file is read once per window. Its error text is kept so that each näytä can show
  // it in Huomautus.
  lukuvirhe_ = LueHistoria(app);
  näytä();

  // Room for the charts' dates side by side, within a small laptop's screen.
  QSize koko0(860, 560);
  // The window is kept 40 by 60 pixels smaller than the screen's free area. For example, an
  // available area of 800 by 600 bounds it to 760 by 540, so only the height shrinks.
  if (const QScreen* näyttö = screen()) koko0 = koko0.boundedTo(näyttö->availableGeometry().size() - QSize(40, 60));
  resize(koko0);
  Jakso->setFocus();
}

void Edistymisikkuna::Avaa(Käyttöliittymä& ui, QWidget* parent) {
  // A modal dialog on the stack: exec returns when it closes, and it is destroyed on leaving.
  Edistymisikkuna ikkuna(ui, parent ? parent : QApplication::activeWindow());
  ikkuna.exec();
}

// The cast relies on the combo box's entries being in the same order as Kaaviojakso. A changed
// index emits currentIndexChanged, which runs näytä.
void Edistymisikkuna::valitseJakso(Kaaviojakso jakso) { Jakso->setCurrentIndex(int(jakso)); }

QWidget* Edistymisikkuna::kaavionäkymä(int i) { return rakenna(i); }

QWidget* Edistymisikkuna::rakenna(int i) {
  QWidget* sivu = Välilehdet->widget(i);
  // Returns null for a tab that does not exist or an index beyond the current charts; when there
  // are no tabs this is i = -1.
  if (!sivu || i >= kaaviot_.size()) return nullptr;
  // A focus proxy means the page is already built. The existing widget is returned so a second
  // call does not add another one.
  if (QWidget* valmis = sivu->focusProxy()) return valmis;
  const Kaavio& k = kaaviot_[i];
  const Kaaviotoiminnot* kirjasto = Kaaviot();
  QWidget* w = nullptr;
  // A real chart is made only when there is data and the library loaded. Otherwise the text is
  // tyhjänä for an empty chart or kuvaus when there is no library, with kuvaus as the description
  // in both cases.
  if (!k.tyhjä() && kirjasto) {
    w = kirjasto->näkymä(k, sivu);
  } else {
    w = keskitettyTeksti(k.tyhjä() ? k.tyhjänä : k.kuvaus, sivu);
    w->setAccessibleDescription(k.kuvaus);
  }
  AsetaOhjeteksti(w, QStringLiteral("Vie osoitin pisteen päälle: näet sen päivän, harjoituksen ja tuloksen"));
  // The page's layout is the zero-margin QVBoxLayout that näytä gave it.
  sivu->layout()->addWidget(w);
  w->show();  // at once, not on the next turn of the event loop: Tab may come first
  // The proxy both marks the page as built and sends focus given to the page on to its chart.
  sivu->setFocusProxy(w);
  return w;
}

bool Edistymisikkuna::focusNextPrevChild(bool seuraava) {
  // Down the window: the period, the tabs, the chart shown, the button. The
  // charts are made after the other controls, and a chart view brings its
  // viewport and scroll bars into the focus chain: Qt's own chain would put
  // them last and lead back into them from the button.
  QList<QWidget*> järjestys = {Jakso};
  if (Sisältö->currentWidget() == Välilehdet) {
    järjestys << Välilehdet->tabBar();
    if (QWidget* sivu = Välilehdet->currentWidget(); sivu && sivu->focusProxy()) järjestys << sivu->focusProxy();
  } else {
    järjestys << EiHarjoituksia;
  }
  järjestys << Sulje;
  QWidget* nyt = QApplication::focusWidget();
  // If the focus is in none of the widgets, i starts at the last entry, so Tab goes to Jakso. The
  // loop keeps the last match. For example, with the list [Jakso, tab bar, chart, Sulje] and focus
  // in the chart's scroll bar, i is 2: Tab goes to Sulje and Shift+Tab to the tab bar.
  qsizetype i = järjestys.size() - 1;
  for (qsizetype j = 0; j < järjestys.size(); ++j)
    if (nyt && (nyt == järjestys[j] || järjestys[j]->isAncestorOf(nyt))) i = j;
  const qsizetype n = järjestys.size();
  QWidget* kohde = järjestys[(i + (seuraava ? 1 : n - 1)) % n];
  kohde->setFocus(seuraava ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // Returning true keeps Qt from moving the focus itself.
  return true;
}

void Edistymisikkuna::näytä() {
  // An index of -1 (no item chosen) is taken as the first period.
  const auto jakso = Kaaviojakso(std::max(0, Jakso->currentIndex()));
  const Historiamerkinnät merkinnät = ui_.app.historia.merkinnät(oppilas_);
  kaaviot_ = Edistymiskaaviot(merkinnät, jakso, nyt);

  // all_of is true for an empty list, so having no charts at all also shows the text.
  const bool tyhjä = std::all_of(kaaviot_.begin(), kaaviot_.end(), [](const Kaavio& k) { return k.tyhjä(); });
  if (tyhjä) {
    // Having no history at all gets a different explanation from having none in the chosen period.
    const QString teksti =
        merkinnät.isEmpty()
            ? QStringLiteral("Käyttäjällä %1 ei ole vielä yhtään harjoitusta historiassa. Kaaviot syntyvät "
                             "harjoituksista, nopeustesteistä ja peleistä sitä mukaa kuin niitä tehdään.")
                  .arg(oppilas_)
            : QStringLiteral("Tältä ajalta ei ole harjoituksia. Valitse pidempi jakso.");
    EiHarjoituksia->setText(teksti);
    EiHarjoituksia->setAccessibleName(teksti);
    Sisältö->setCurrentWidget(EiHarjoituksia);
  } else {
    Sisältö->setCurrentWidget(Välilehdet);
  }
  // The chart library is loaded only when there is something to chart.
  QString viesti = lukuvirhe_, kirjastonSyy;
  // Kaaviot is called only when something would be charted, so the library is loaded only then.
  // Its reason goes on a new line after any error from reading the history.
  if (!tyhjä && !Kaaviot(&kirjastonSyy)) viesti += (viesti.isEmpty() ? QString() : QStringLiteral("\n")) + kirjastonSyy;
  Huomautus->setText(viesti);
  Huomautus->setVisible(!viesti.isEmpty());

  // The charts are made anew for the period: the same tab stays in front.
  const int valittu = std::max(0, Välilehdet->currentIndex());
  {
    // With signals blocked, removing and adding tabs does not run rakenna for each tab that
    // becomes current in between. It runs once at the end instead.
    const QSignalBlocker esto(Välilehdet);
    while (Välilehdet->count() > 0) {
      QWidget* w = Välilehdet->widget(0);
      Välilehdet->removeTab(0);
      // removeTab leaves the page alive; deleting it also frees the chart built inside it.
      delete w;
    }
    for (const Kaavio& k : kaaviot_) {
      auto* sivu = new QWidget(Välilehdet);
      auto* asettelu = new QVBoxLayout(sivu);
      asettelu->setContentsMargins(0, 0, 0, 0);
      Välilehdet->addTab(sivu, k.otsikko);
    }
    // When the period has fewer tabs, the last one is chosen; with no tabs the index becomes -1.
    Välilehdet->setCurrentIndex(std::min(valittu, Välilehdet->count() - 1));
  }
  // Called directly because currentChanged was blocked while the index changed.
  rakenna(Välilehdet->currentIndex());
}
