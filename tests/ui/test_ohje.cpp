// Hover tips, F1 help and the About window offscreen: the pointer moved as a
// real one, time on the test's clock, what the learner sees read from the
// windows and their pixels.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "Valeet.h"
#include "help/Ohjeaiheet.h"
#include "help/ui/About.h"
#include "help/ui/F1Ohje.h"
#include "base/ui/Kuvake.h"
#include "frame/ui/Nappaimisto.h"
#include "help/ui/OhjeForm.h"
#include "help/ui/Ohjeikkuna.h"
#include "frame/ui/ParametriForm.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Pelivalinnat.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli2.h"
#include "games/ui/TopTen.h"
#include "lessons/ui/NapHaVa.h"
#include "lessons/ui/NapHalKi.h"
#include "lessons/ui/NapHarj.h"
#include "report/ui/Tulostusruutu.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/Nopeustesti.h"
#include "texts/ui/TeHaVa.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

// A test environment with the user "Liisa", an F1Ohje attached to the ui for the fixture's
// lifetime, and a tip window that runs on the fake clock. The destructor deletes that tip window
// and removes the help window, so neither carries over from one test to the next.
struct Ohjeympäristö : Testiympäristö {
  F1Ohje f1{*ui};
  Ohjeympäristö() {
    app->Käyttäjät = {QStringLiteral("Liisa")};
    app->KäyttäjäNro = 0;
    // Because the form gets the test's clock, the tip's delays follow kello.siirrä rather than
    // real time.
    ui->Ohje = new OhjeForm(kello);
  }
  ~Ohjeympäristö() {
    delete ui->Ohje.data();
    ui->PoistaOhjeikkuna();
  }
  // Returns nullptr until a help window has been opened, which is why the tests check it before
  // use. The cast relies on the ui's help window being an Ohjeikkuna.
  Ohjeikkuna* ohje() const { return static_cast<Ohjeikkuna*>(ui->Ohjeikkuna.data()); }
};

// Both the activation request and setActiveWindow are made, and pending events are then processed,
// so the window counts as active before the test sends keys or checks
// QApplication::activeWindow().
void aktivoi(QWidget* w) {
  w->show();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QCoreApplication::processEvents();
}

// The pointer from beside the control onto it and on across it, each step a
// move of the real pointer.
void viePäälle(QWidget* kohde) {
  QWidget* ikkuna = kohde->window();
  const int y = kohde->height() / 2;
  // The path starts 3 px left of the control, then goes just inside its left edge, to its middle,
  // and finally a nudge 2 px right and 1 px down, so a move made inside the control is seen as
  // well. Each point is mapped to the window, because the moves are sent to the window.
  const QPoint polku[] = {{-3, y}, {1, y}, {kohde->width() / 2, y}, {kohde->width() / 2 + 2, y + 1}};
  for (const QPoint& p : polku) QTest::mouseMove(ikkuna, kohde->mapTo(ikkuna, p));
  QCoreApplication::processEvents();
}

// Rests the pointer on a control for a little over a second and answers the
// tip then seen, or an empty text when none shows; the pointer then leaves.
QString vihjeKohdalla(Ohjeympäristö& t, QWidget* kontrolli) {
  OhjeForm& f = *t.ui->Ohje;
  viePäälle(kontrolli);
  // 22 steps of 50 ms give 1.1 s. The handler is called by hand only while Timer1 is active, just
  // as the real timer would fire.
  for (int i = 0; i < 22; ++i) {
    t.kello.siirrä(0.05);
    if (f.Timer1.isActive()) f.Timer1_Timer();
  }
  // The text is read before the pointer leaves, since the tip goes once it does.
  const QString näkyvä = f.isVisible() ? f.Ohjetekstikentta->text() : QString();
  if (f.isVisible()) {
    // Under the control, where the learner looks for it.
    const QRect k(kontrolli->mapToGlobal(QPoint(0, 0)), kontrolli->size());
    EXPECT_NEAR(f.geometry().top(), k.bottom(), 6) << näkyvä.toStdString();
    EXPECT_GT(f.geometry().right(), k.left()) << näkyvä.toStdString();
  }
  // The pointer moves to a point 2 px inside the window's bottom-right corner. Three seconds then
  // pass and one more look runs, so the tip is gone and the next control starts from a quiet
  // state.
  QTest::mouseMove(kontrolli->window(), QPoint(kontrolli->window()->width() - 2, kontrolli->window()->height() - 2));
  t.kello.siirrä(3);
  if (f.Timer1.isActive()) f.Timer1_Timer();
  return näkyvä;
}

// Every command is set to a lambda that does nothing, so the main window is given a command for
// each entry while a click starts nothing.
Komennot kaikkiKomennot() {
  Komennot k;
  for (auto* f : {&k.Näppäinharjoitukset, &k.Tekstiharjoitukset, &k.HalututMerkit, &k.Nopeustestit, &k.Tilasto,
                  &k.Pelivalinnat, &k.Ohje, &k.Tietoja})
    *f = [] {};
  return k;
}

TEST(Vihjeet, EveryControlWithAHoverTextShowsItLetterForLetter) {
  Ohjeympäristö t;
  Näppäimistö pää(*t.ui, kaikkiKomennot());
  pää.Käynnistä();
  aktivoi(&pää);
  // Only these icon indexes are checked; icons 7 and 8 are not part of this list.
  const std::pair<int, const char*> kuvakkeet[] = {
      {0, "Näppäinharjoitukset"}, {1, "Tekstiharjoitukset"}, {2, "Haluttujen kirjainten harjoitus"},
      {3, "Nopeustekstit"},       {4, "Parametrit"},         {5, "Tilasto"},
      {6, "Peliharjoitukset"},    {9, "Lopetus"}};
  for (const auto& [i, teksti] : kuvakkeet)
    EXPECT_EQ(vihjeKohdalla(t, pää.Käynnistyskuvake[i]), QString::fromUtf8(teksti)) << "icon " << i;
  EXPECT_EQ(vihjeKohdalla(t, pää.Käyttäjälista), QStringLiteral("Valitse klikkaamalla käyttäjä"));
  EXPECT_EQ(vihjeKohdalla(t, pää.LisääKäyttäjä), QStringLiteral("Uuden käyttäjän lisäys"));
  EXPECT_EQ(vihjeKohdalla(t, pää.PoistaKäyttäjä), QStringLiteral("Poistaa käyttäjän"));
  EXPECT_EQ(vihjeKohdalla(t, pää.Label2), QString()) << "the advertising text has no tip";
  // The offscreen pointer finds the first window under it: the main window
  // steps aside for the others.
  pää.hide();

  // Each window is opened over the main window, activated, and closed before the next one is
  // opened, so only one stands under the pointer at a time.
  ParametriForm asetukset(*t.ui, &pää);
  aktivoi(&asetukset);
  EXPECT_EQ(vihjeKohdalla(t, asetukset.OhjelmanPäivitys), QStringLiteral("Päivityslevykkeen kopiointi"));
  EXPECT_EQ(vihjeKohdalla(t, asetukset.Ok), QString());
  asetukset.close();

  NapHaVa lista(*t.ui, &pää);
  aktivoi(&lista);
  EXPECT_EQ(vihjeKohdalla(t, lista.Aloita), QStringLiteral("Valitun harjoituksen aloitus"));
  EXPECT_EQ(vihjeKohdalla(t, lista.Sulje), QStringLiteral("Poistutaan harjoituksista"));
  lista.close();

  Tulostusruutu ruutu(*t.ui, &pää);
  aktivoi(&ruutu);
  EXPECT_EQ(vihjeKohdalla(t, ruutu.Tulosta), QStringLiteral("Tulostaa tilaston kirjoittimelle"));
  ruutu.close();

  Pelivalinnat valinnat(*t.ui, &pää);
  aktivoi(&valinnat);
  // The last icon has an empty expected text, so for it the test asks that no tip shows.
  const char* const pelit[6] = {"Rivitekstipeli", "Tankkipeli", "Kirjainlaatikko", "Numeroiden ohjaus",
                                "Reaktionopeus", ""};
  for (int i = 0; i < 6; ++i) {
    // A game not yet in the program has its icon greyed out; its text is
    // checked all the same.
    valinnat.PelivalintaKuvake[i]->setEnabled(true);
    EXPECT_EQ(vihjeKohdalla(t, valinnat.PelivalintaKuvake[i]), QString::fromUtf8(pelit[i])) << "game icon " << i;
  }
  EXPECT_EQ(vihjeKohdalla(t, valinnat.Sulje), QString());
  valinnat.close();
}

// Two looks one second apart bring the tip up. The main window stays the active one, and the tip
// is a tool tip that takes neither focus nor input. Its pixels are then checked: a black corner, a
// light yellow point at (2, 2) scaled by the device pixel ratio, and at least one dark pixel
// (lightness below 60) in the label's area 3 px inside each edge.
TEST(Vihjeet, TipIsLightYellowWithABlackFrameAndNeverTakesTheFocus) {
  Ohjeympäristö t;
  Näppäimistö pää(*t.ui, kaikkiKomennot());
  pää.Käynnistä();
  aktivoi(&pää);
  viePäälle(pää.Käynnistyskuvake[5]);
  OhjeForm& f = *t.ui->Ohje;
  // The first look records the pointer's arrival; the second one, a second later, shows the tip.
  f.Timer1_Timer();
  t.kello.siirrä(1);
  f.Timer1_Timer();
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &pää);
  EXPECT_TRUE(f.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(f.windowFlags() & Qt::WindowTransparentForInput);
  EXPECT_EQ(f.windowType(), Qt::ToolTip);
  const QImage kuva = f.grab().toImage();
  const qreal s = kuva.devicePixelRatio();
  EXPECT_EQ(kuva.pixelColor(QPoint(0, 0)), QColor(Qt::black)) << "the label's frame";
  EXPECT_EQ(kuva.pixelColor(QPointF(QPointF(2, 2) * s).toPoint()), QColor(255, 255, 128));
  // The text is drawn in black inside the label.
  bool mustaa = false;
  const QRect teksti(QPoint(3, 3) * s, (f.Ohjetekstikentta->size() - QSize(6, 6)) * s);
  for (int y = teksti.top(); y < teksti.bottom() && !mustaa; ++y)
    for (int x = teksti.left(); x < teksti.right() && !mustaa; ++x)
      mustaa = kuva.pixelColor(x, y).lightness() < 60;
  EXPECT_TRUE(mustaa);
  EXPECT_GE(f.width(), f.Ohjetekstikentta->width());
  EXPECT_GE(f.height(), f.Ohjetekstikentta->height());

  // Back from another window, no tip stays behind.
  t.kello.siirrä(0.5);
  // Going to another window and back must leave no tip behind. The test expects the tip's
  // rectangle to stand at top -300 afterwards.
  ParametriForm asetukset(*t.ui, &pää);
  aktivoi(&asetukset);
  aktivoi(&pää);
  EXPECT_EQ(f.vihje().ikkuna().top(), -300);
  asetukset.close();
}

TEST(Vihjeet, InactiveWindowShowsNoTip) {
  Ohjeympäristö t;
  Näppäimistö pää(*t.ui, kaikkiKomennot());
  pää.Käynnistä();
  aktivoi(&pää);
  ParametriForm asetukset(*t.ui, &pää);
  // The settings window is placed so that it covers the main window's right 100 px from the top;
  // the main window's first icon, away from that strip, stays uncovered.
  asetukset.move(pää.frameGeometry().right() - 100, 0);
  aktivoi(&asetukset);
  // With the settings window active, resting on an icon of the inactive main window shows no tip
  // and leaves no timer running.
  EXPECT_EQ(vihjeKohdalla(t, pää.Käynnistyskuvake[0]), QString());
  EXPECT_FALSE(t.ui->Ohje->Timer1.isActive());
}

TEST(Vihjeet, NoTimerRunsWhileThePointerRestsOnlyAtTheTipsDueMoments) {
  Ohjeympäristö t;
  Näppäimistö pää(*t.ui, kaikkiKomennot());
  pää.Käynnistä();
  aktivoi(&pää);
  OhjeForm& f = *t.ui->Ohje;
  QWidget* kuvake = pää.Käynnistyskuvake[0];
  viePäälle(kuvake);
  ASSERT_TRUE(f.Timer1.isActive());
  f.Timer1_Timer();  // the first look takes the pointer's arrival
  // Asleep until the tip is due, not looking every 50 ms.
  ASSERT_TRUE(f.Timer1.isActive());
  // After the first look, the timer is set to the moment the tip is due, about a second away,
  // rather than polling every 50 ms.
  EXPECT_GT(f.Timer1.interval(), 900);
  t.kello.siirrä(1.0);
  f.Timer1_Timer();
  ASSERT_TRUE(f.isVisible());
  EXPECT_GT(f.Timer1.interval(), 4900) << "looked again before the tip was due to shrink";
  t.kello.siirrä(5.0);
  f.Timer1_Timer();
  // After another five seconds, the tip is either hidden or reduced to zero size, and the timer
  // stops because nothing is left to wait for.
  EXPECT_FALSE(f.isVisible() && f.width() > 0 && f.height() > 0);
  EXPECT_FALSE(f.Timer1.isActive()) << "a timer ran with the pointer at rest and nothing due";

  // Away and back: the tip shows at once (one just left), and when the
  // pointer leaves its control the tip goes at the next look, due at once.
  const QPoint tausta(pää.width() - 2, pää.height() - 2);
  QTest::mouseMove(&pää, tausta);
  // A look that is still pending when the pointer leaves is run at once, so the return below
  // starts from a settled state.
  if (f.Timer1.isActive()) f.Timer1_Timer();
  viePäälle(kuvake);
  f.Timer1_Timer();
  ASSERT_TRUE(f.isVisible() && f.height() > 0);
  QTest::mouseMove(&pää, tausta);
  ASSERT_TRUE(f.Timer1.isActive());
  // When the pointer leaves a control whose tip is showing, the next look is due at once (interval
  // 0), and processing events runs it and removes the tip.
  EXPECT_EQ(f.Timer1.interval(), 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.isVisible() && f.height() > 0);
  EXPECT_FALSE(f.Timer1.isActive());
}

// F1 in each window opens its own page.
struct Ikkunan {
  const char* nimi;
  std::function<QWidget*(Ohjeympäristö&)> tee;
  const char* sivu;
};

const Ikkunan kIkkunat[] = {
    {"main window",
     [](Ohjeympäristö& t) {
       // Empty commands are enough here, because only F1 is pressed.
       auto* w = new Näppäimistö(*t.ui, Komennot{});
       w->Käynnistä();
       return static_cast<QWidget*>(w);
     },
     "paaikkuna.html"},
    {"settings", [](Ohjeympäristö& t) { return new ParametriForm(*t.ui); }, "parametrit.html"},
    {"lesson list", [](Ohjeympäristö& t) { return new NapHaVa(*t.ui); }, "nappainharjoitukset.html"},
    {"key drill", [](Ohjeympäristö& t) { return new NapHarj(*t.ui); }, "nappainharjoitus.html"},
    {"chosen letters", [](Ohjeympäristö& t) { return new NapHalKi(*t.ui); }, "halutut-merkit.html"},
    {"text list", [](Ohjeympäristö& t) { return new TeHaVa(*t.ui); }, "tekstiharjoitukset.html"},
    {"text drill", [](Ohjeympäristö& t) { return new Tekstiharjoitukset(*t.ui); }, "tekstiharjoitus.html"},
    {"speed list", [](Ohjeympäristö& t) { return new NopTekstivalinta(*t.ui); }, "nopeustestit.html"},
    {"speed test", [](Ohjeympäristö& t) { return new Nopeustesti(*t.ui); }, "nopeustesti.html"},
    {"typing statistics",
     [](Ohjeympäristö& t) {
       auto* w = new Tulostusruutu(*t.ui);
       // The same statistics window is expected to open different pages depending on what it
       // shows: tilasto.html for the typing statistics, and the contents page for the reaction
       // view.
       w->show();
       w->Tilasto();
       return static_cast<QWidget*>(w);
     },
     "tilasto.html"},
    {"reaction statistics have no topic",
     [](Ohjeympäristö& t) {
       auto* w = new Tulostusruutu(*t.ui);
       w->show();
       w->Reaktionopeustilasto();
       return static_cast<QWidget*>(w);
     },
     "sisallys.html"},
    {"about", [](Ohjeympäristö& t) { return new About(*t.ui); }, "tietoja.html"},
    {"game chooser", [](Ohjeympäristö& t) { return new Pelivalinnat(*t.ui); }, "pelit.html"},
    {"top ten", [](Ohjeympäristö&) { return new TopTen; }, "parhaat-tulokset.html"},
    {"row text game", [](Ohjeympäristö& t) { return new Testipeli2(*t.ui); }, "rivitekstipeli.html"},
    {"letter box game", [](Ohjeympäristö& t) { return new Peli3Kirjainlaatikko(*t.ui); }, "kirjainlaatikko.html"},
    {"reaction game", [](Ohjeympäristö& t) { return new Reaktionopeus(*t.ui); }, "reaktionopeus.html"},
    {"help", [](Ohjeympäristö&) { return new Ohjeikkuna(QString::fromLatin1(Ohjekansio)); }, "ohjeen-kaytto.html"},
};

class F1 : public ::testing::TestWithParam<Ikkunan> {};

TEST_P(F1, OpensThePageOfTheWindow) {
  Ohjeympäristö t;
  // The unique_ptr takes ownership of the window the factory returns, so it is deleted before the
  // fixture's destructor runs.
  std::unique_ptr<QWidget> w(GetParam().tee(t));
  aktivoi(w.get());
  // F1 goes to the focused widget when there is one, so it travels the way a real key press would;
  // otherwise it goes to the window.
  QWidget* kohde = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
  QTest::keyClick(kohde, Qt::Key_F1);
  ASSERT_NE(t.ohje(), nullptr);
  EXPECT_TRUE(t.ohje()->isVisible());
  EXPECT_EQ(t.ohje()->sivu(), QString::fromLatin1(GetParam().sivu));
  EXPECT_FALSE(t.ohje()->Selain->document()->isEmpty());
}

// Cases are named window0, window1 and so on by their index, because the row names contain spaces
// and letters that a gtest parameter name cannot hold.
INSTANTIATE_TEST_SUITE_P(Ohje, F1, ::testing::ValuesIn(kIkkunat),
                         [](const auto& i) { return "window" + std::to_string(i.index); });

// The focused control's own help number decides the page. A control without one falls back to its
// window's number, and when neither has one, F1 opens the contents page.
TEST(Ohje, FocusedControlsNumberComesBeforeItsWindowsAndThenTheContents) {
  Ohjeympäristö t;
  QWidget ikkuna;
  ikkuna.setWindowTitle(QStringLiteral("Testi"));
  auto* oma = new QLineEdit(&ikkuna);
  auto* muu = new QLineEdit(&ikkuna);
  oma->setAccessibleName(QStringLiteral("oma"));
  muu->setAccessibleName(QStringLiteral("muu"));
  // The second field is moved 40 px down so that the two fields do not overlap.
  muu->move(0, 40);
  oma->setProperty(OhjenumeroOminaisuus, Ohjenumero::Tilasto);
  ikkuna.setProperty(OhjenumeroOminaisuus, Ohjenumero::NapHaVa);
  aktivoi(&ikkuna);
  const struct {
    QWidget* kohde;
    const char* sivu;
  } tapaukset[] = {{oma, "tilasto.html"}, {muu, "nappainharjoitukset.html"}};
  for (const auto& c : tapaukset) {
    c.kohde->setFocus();
    QTest::keyClick(c.kohde, Qt::Key_F1);
    EXPECT_EQ(t.ohje()->sivu(), QString::fromLatin1(c.sivu));
  }
  // An empty QVariant clears the window's help number.
  ikkuna.setProperty(OhjenumeroOminaisuus, QVariant());
  aktivoi(&ikkuna);
  muu->setFocus();
  QTest::keyClick(muu, Qt::Key_F1);
  EXPECT_EQ(t.ohje()->sivu(), QStringLiteral("sisallys.html"));
}

TEST(Ohje, MenuEntriesOpenTheHelpAsF1DoesAndTheAboutWindow) {
  Ohjeympäristö t;
  // The main window gets the program's real commands, so the help menu entries do their real work.
  Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
  pää.Käynnistä();
  aktivoi(&pää);
  pää.Käyttäjälista->setFocus();
  ASSERT_TRUE(pää.Ohjevalikko[0]->isEnabled());
  ASSERT_TRUE(pää.Ohjevalikko[2]->isEnabled());
  // The first help entry opens the help page of the main window, like F1 does, while the user list
  // has the focus.
  pää.Ohjevalikko[0]->trigger();
  QCoreApplication::processEvents();
  ASSERT_NE(t.ohje(), nullptr);
  EXPECT_EQ(t.ohje()->sivu(), QStringLiteral("paaikkuna.html"));

  QString otsikko;
  // The handler is set before the trigger, because the About window opens as a modal one. The
  // handler reads its title and closes it with Enter, and the check after the trigger expects no
  // modal window left open.
  modaalissa([&otsikko](QWidget* w) {
    otsikko = w->windowTitle();
    QTest::keyClick(w, Qt::Key_Return);
  });
  pää.Ohjevalikko[2]->trigger();
  EXPECT_EQ(otsikko, QStringLiteral("Sormeri"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Enter closed the About window";
}

// Clicks a topic of the help's list through the window system, where a
// window blocked by a modal one would lose the click.
static void napsautaAihetta(Ohjeikkuna* o, const QString& aihe) {
  // value(0) gives null when no row matches exactly, and the ASSERT then returns from this void
  // helper. The row's centre is mapped from the list's viewport to the window, because the click
  // is sent to the QWindow.
  QListWidgetItem* rivi = o->Aiheet->findItems(aihe, Qt::MatchExactly).value(0);
  ASSERT_NE(rivi, nullptr) << aihe.toStdString();
  const QPoint p = o->Aiheet->viewport()->mapTo(o, o->Aiheet->visualItemRect(rivi).center());
  QTest::mouseClick(o->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
}

// F1 pressed inside the modal lesson list opens that list's page, and a click on a topic in the
// help still changes its page while the list is open.
TEST(Ohje, HelpOpenedOverAModalWindowTakesClicks) {
  Ohjeympäristö t;
  NapHaVa lista(*t.ui);
  QString sivu, sitten;
  modaalissa([&](QWidget* w) {
    QTest::keyClick(w, Qt::Key_F1);
    Ohjeikkuna* o = t.ohje();
    sivu = o->sivu();
    napsautaAihetta(o, QStringLiteral("Tilasto"));
    sitten = o->sivu();
    w->close();
  });
  lista.exec();
  EXPECT_EQ(sivu, QStringLiteral("nappainharjoitukset.html"));
  EXPECT_EQ(sitten, QStringLiteral("tilasto.html"));
}

TEST(Ohje, HelpOpenedBeforeAModalWindowStaysUsableBesideIt) {
  Ohjeympäristö t;
  Ohjeikkuna* o = Ohjeikkuna::Avaa(*t.ui, 0);
  aktivoi(o);
  NapHaVa lista(*t.ui);
  QString sitten;
  modaalissa([&](QWidget* w) {
    // The help window was opened before the modal list, and a click on it must still work while
    // the list is open.
    napsautaAihetta(o, QStringLiteral("Tilasto"));
    sitten = o->sivu();
    w->close();
  });
  lista.exec();
  EXPECT_EQ(sitten, QStringLiteral("tilasto.html")) << "the help froze under the modal window";
  // Once the modal window is gone the help belongs to no window again.
  QCoreApplication::processEvents();
  // After the modal window closes, the help window has no transient parent again.
  EXPECT_EQ(o->windowHandle()->transientParent(), nullptr);
}

// The help window: contents, links, back and forward, search.
struct Ohjeselain : ::testing::Test {
  Ohjeikkuna w{QString::fromLatin1(Ohjekansio)};
  Ohjeselain() {
    w.näytäSivu(QStringLiteral("sisallys.html"));
    aktivoi(&w);
  }
  // Clicks the first link to the page, as the learner does.
  void napsautaLinkkiä(const QString& kohde) {
    // Every fragment of every block is checked for an anchor with the wanted target. The cursor is
    // placed one character into the fragment, so its rectangle falls inside the link, and the page
    // is scrolled to it before and after the cursor is set. The click lands in the viewport at the
    // centre of that rectangle; only the first matching link is used.
    QTextDocument* d = w.Selain->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorHref() == kohde) {
          QTextCursor c(d);
          c.setPosition(it.fragment().position() + 1);
          w.Selain->ensureCursorVisible();
          w.Selain->setTextCursor(c);
          w.Selain->ensureCursorVisible();
          const QPoint p = w.Selain->cursorRect(c).center();
          QTest::mouseClick(w.Selain->viewport(), Qt::LeftButton, Qt::NoModifier, p);
          return;
        }
    ADD_FAILURE() << "no link to " << kohde.toStdString();
  }
  // Returns the texts of the topic list's rows in their order.
  QStringList luettelo() const {
    QStringList l;
    for (int i = 0; i < w.Aiheet->count(); ++i) l << w.Aiheet->item(i)->text();
    return l;
  }
};

TEST_F(Ohjeselain, ContentsListsThePagesInTheOrderOfTheContentsPage) {
  const QStringList l = luettelo();
  ASSERT_GE(l.size(), 20);
  // The first four topics must follow the order of the contents page. Clicking the Tilasto row
  // opens its page and updates the window title.
  EXPECT_EQ(l.mid(0, 4), QStringList({"Sisällys", "Aloittaminen", "Hyvä kirjoitusasento",
                                      "Näppäinten opettelujärjestys"}));
  EXPECT_EQ(w.Luetteloteksti->text(), QStringLiteral("Sisällys"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Sormerin ohje - Sisällys"));
  w.Aiheet->setCurrentRow(l.indexOf(QStringLiteral("Tilasto")));
  QTest::mouseClick(w.Aiheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                    w.Aiheet->visualItemRect(w.Aiheet->currentItem()).center());
  EXPECT_EQ(w.sivu(), QStringLiteral("tilasto.html"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Sormerin ohje - Tilasto"));
}

// The history: Back is disabled at the start. Two links lead on, two Backs return to the contents
// page (which disables Back again), and Forward goes on to the first link's page.
TEST_F(Ohjeselain, LinksLeadOnAndBackAndForwardReturn) {
  EXPECT_FALSE(w.Takaisin->isEnabled());
  napsautaLinkkiä(QStringLiteral("aloitus.html"));
  EXPECT_EQ(w.sivu(), QStringLiteral("aloitus.html"));
  napsautaLinkkiä(QStringLiteral("tyoasento.html"));
  EXPECT_EQ(w.sivu(), QStringLiteral("tyoasento.html"));
  ASSERT_TRUE(w.Takaisin->isEnabled());
  QTest::mouseClick(w.Takaisin, Qt::LeftButton);
  EXPECT_EQ(w.sivu(), QStringLiteral("aloitus.html"));
  QTest::mouseClick(w.Takaisin, Qt::LeftButton);
  EXPECT_EQ(w.sivu(), QStringLiteral("sisallys.html"));
  EXPECT_FALSE(w.Takaisin->isEnabled());
  ASSERT_TRUE(w.Eteenpäin->isEnabled());
  QTest::mouseClick(w.Eteenpäin, Qt::LeftButton);
  EXPECT_EQ(w.sivu(), QStringLiteral("aloitus.html"));
}

// A search needs every word of the query to be on a page. The page that opens is the first hit of
// sivut().hae for the same query, and the found word is selected. A query with no hits empties the
// list, and clearing the field brings the contents list back.
TEST_F(Ohjeselain, SearchListsThePagesThatHoldEveryWord) {
  w.Hakukenttä->setText(QStringLiteral("kymmenessä minuutissa"));
  QTest::keyClick(w.Hakukenttä, Qt::Key_Return);
  EXPECT_TRUE(w.Luetteloteksti->text().startsWith(QStringLiteral("Hakutulokset")));
  EXPECT_TRUE(luettelo().contains(QStringLiteral("Nopeustesti")));
  EXPECT_EQ(w.sivu(), w.sivut().hae(QStringLiteral("kymmenessä minuutissa")).first()->tiedosto)
      << "the best hit opens";
  EXPECT_TRUE(w.Selain->textCursor().hasSelection()) << "the word is marked";

  w.Hakukenttä->setText(QStringLiteral("xyzzy"));
  QTest::mouseClick(w.Hae, Qt::LeftButton);
  EXPECT_EQ(w.Luetteloteksti->text(), QStringLiteral("Ei osumia"));
  EXPECT_TRUE(luettelo().isEmpty());

  w.Hakukenttä->clear();
  EXPECT_EQ(w.Luetteloteksti->text(), QStringLiteral("Sisällys"));
  EXPECT_GE(luettelo().size(), 20);
}

TEST_F(Ohjeselain, PicturesShrinkToANarrowWindowAndGrowBack) {
  w.näytäSivu(QStringLiteral("tekstiharjoitus.html"));
  auto kuvanLeveys = [this] {
    for (QTextBlock b = w.Selain->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) return it.fragment().charFormat().toImageFormat().width();
    return 0.0;
  };
  // The picture the browser draws for it: already of the size shown, so that
  // drawing it drops no pixels.
  auto piirrettävä = [this] {
    for (QTextBlock b = w.Selain->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
          return w.Selain->document()
              ->resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()))
              .value<QImage>();
    return QImage();
  };
  // At each width there must be no horizontal scroll and the picture must fit the viewport. When
  // it has been shrunk below the 600 the page gives it, the loaded image has exactly its displayed
  // width times the device pixel ratio; for example, 500 wide at ratio 2 must be 1000 pixels.
  for (int leveys : {520, 1300, 640}) {
    w.resize(leveys, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Selain->horizontalScrollBar()->maximum(), 0) << leveys;
    EXPECT_LE(kuvanLeveys(), w.Selain->viewport()->width()) << leveys;
    if (kuvanLeveys() < 600)
      EXPECT_EQ(piirrettävä().width(), qRound(kuvanLeveys() * w.devicePixelRatioF())) << leveys;
  }
  // Widening the window again gives the picture back its full width of 600.
  w.resize(1300, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(kuvanLeveys(), 600) << "back to the width the page gives";
}

TEST_F(Ohjeselain, PicturesOfThePagesLoad) {
  w.näytäSivu(QStringLiteral("paaikkuna.html"));
  // The picture is found through the page's relative address, and the same file can be loaded with
  // its qrc address.
  const QVariant kuva = w.Selain->document()->resource(QTextDocument::ImageResource,
                                                       QUrl(QStringLiteral("kuvat/paaikkuna.png")));
  EXPECT_TRUE(kuva.isValid());
  EXPECT_FALSE(w.Selain->loadResource(QTextDocument::ImageResource,
                                      QUrl(QStringLiteral("qrc:/ohje/kuvat/paaikkuna.png")))
                   .value<QByteArray>()
                   .isEmpty());
}

// The About window.
TEST(AboutIkkuna, ScrollsOnlyAfterAClickAndStopsAtThePicture) {
  Testiympäristö t;
  About a(*t.ui);
  aktivoi(&a);
  QTest::qWait(100);
  // Before any click, the page stands at 120 and the timer is off. The stop point lies beyond
  // 2415, so the picture begins below the frame.
  EXPECT_EQ(a.Picture2Ylä(), 120) << "nothing moves before a click";
  EXPECT_FALSE(a.Timer1.isActive());
  EXPECT_GT(a.PysähdysKohta, 2415) << "the picture starts below the frame";

  // A click starts the 30 ms timer. Each tick moves the page 10 up, from 120 to 110, and a second
  // click leaves the pace unchanged.
  QTest::mouseClick(a.Picture2, Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
  ASSERT_TRUE(a.Timer1.isActive());
  EXPECT_EQ(a.Timer1.interval(), 30);
  a.Timer1_Timer();
  EXPECT_EQ(a.Picture2Ylä(), 110) << "10 twips a tick";
  QTest::mouseClick(a.Picture3, Qt::LeftButton);
  a.Timer1_Timer();
  EXPECT_EQ(a.Picture2Ylä(), 100) << "a second click neither restarts nor speeds it";
  // 2000 ticks are more than enough to reach the end. The page stops within one 10-step past
  // -PysähdysKohta and stays there while the timer keeps running.
  for (int i = 0; i < 2000; ++i) a.Timer1_Timer();
  EXPECT_LE(a.Picture2Ylä(), -a.PysähdysKohta);
  EXPECT_GT(a.Picture2Ylä(), -a.PysähdysKohta - 10);
  // The picture's top stands at the top of the frame.
  EXPECT_NEAR(a.Image1->mapTo(a.Picture1, QPoint(0, 0)).y(), a.Picture1->contentsRect().top(), 1);
  EXPECT_TRUE(a.Timer1.isActive()) << "the timer runs on, the page stands still";
}

// The frame is one straight line on each side, at any scale: no step where
// the page inside it ends.
TEST(AboutIkkuna, FrameEdgesAreStraight) {
  Testiympäristö t;
  About a(*t.ui);
  aktivoi(&a);
  const QImage kuva = a.Picture1->grab().toImage();
  const auto* kehys = qobject_cast<const QFrame*>(a.Picture1);
  ASSERT_TRUE(kehys);
  // The frame's width in image pixels is its width scaled by the device pixel ratio. Each of those
  // outer rows and columns must be entirely the corner's colour, which must not be white.
  const int l = int(kehys->frameWidth() * kuva.devicePixelRatio());
  ASSERT_GE(l, 1);
  const int w = kuva.width(), h = kuva.height();
  const QRgb reuna = kuva.pixel(0, 0);
  EXPECT_NE(reuna, qRgb(255, 255, 255));
  for (int k = 0; k < l; ++k) {
    for (int x = 0; x < w; ++x) {
      ASSERT_EQ(kuva.pixel(x, k), reuna) << "top, x " << x;
      ASSERT_EQ(kuva.pixel(x, h - 1 - k), reuna) << "bottom, x " << x;
    }
    for (int y = 0; y < h; ++y) {
      ASSERT_EQ(kuva.pixel(k, y), reuna) << "left, y " << y;
      ASSERT_EQ(kuva.pixel(w - 1 - k, y), reuna) << "right, y " << y;
    }
  }
}

TEST(AboutIkkuna, TextsStandWholeOnThePage) {
  Testiympäristö t;
  About a(*t.ui);
  aktivoi(&a);
  // Nothing of the text reaches the page's right edge, where it would be cut.
  const QImage sivu = a.Picture2->grab().toImage();
  // Every pixel of the page's rightmost column must be white.
  const int oikea = sivu.width() - 1;
  for (int y = 0; y < sivu.height(); ++y) ASSERT_EQ(sivu.pixelColor(oikea, y), QColor(Qt::white)) << y;
  // With the timer running, Enter still closes the About window.
  a.Timer1.start();
  QTest::keyClick(&a, Qt::Key_Return);
  EXPECT_FALSE(a.isVisible());
}

}  // namespace

TEST_F(Ohjeselain, TabGoesThroughTheLinksAndOnAndThePageReadsAsCleanText) {
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.näytäSivu(QStringLiteral("paaikkuna.html"));  // links, a table and pictures
  w.Selain->setFocus(Qt::TabFocusReason);
  // Tab leads from link to link and then out of the page; Shift+Tab back in
  // and out the other way; Ctrl+Tab straight on.
  int askelia = 0;
  // Tab presses stop at 300, so a page that keeps the focus fails the test instead of hanging it.
  // More than one press shows that at least one link was visited before the focus left.
  while (w.Selain->hasFocus() && askelia < 300) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ++askelia;
  }
  EXPECT_FALSE(w.Selain->hasFocus()) << "Tab stays in the page";
  EXPECT_GT(askelia, 1) << "no link was visited";
  w.Selain->setFocus(Qt::TabFocusReason);
  askelia = 0;
  while (w.Selain->hasFocus() && askelia < 300) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ++askelia;
  }
  EXPECT_FALSE(w.Selain->hasFocus()) << "Shift+Tab stays in the page";
  w.Selain->setFocus(Qt::TabFocusReason);
  // A single Ctrl+Tab must take the focus out of the page straight away.
  QTest::keyClick(w.Selain, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_FALSE(w.Selain->hasFocus()) << "Ctrl+Tab stays in the page";

  // The accessible text of the page must hold its heading and none of these characters: the object
  // replacement character U+FFFC, the noncharacters U+FDD0 and U+FDD1, and the line and paragraph
  // separators U+2028 and U+2029.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.Selain);
  ASSERT_TRUE(a && a->textInterface());
  const QString teksti = a->textInterface()->text(0, a->textInterface()->characterCount());
  EXPECT_TRUE(teksti.contains(QStringLiteral("Pääikkuna"))) << teksti.left(200).toStdString();
  for (const QChar c : {QChar(0xFFFC), QChar(0xFDD0), QChar(0xFDD1), QChar(0x2028), QChar(0x2029)})
    EXPECT_FALSE(teksti.contains(c)) << "U+" << QString::number(c.unicode(), 16).toStdString();
}
