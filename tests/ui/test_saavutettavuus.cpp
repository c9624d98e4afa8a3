// Every window of the program as a screen reader meets it: each one that the
// main window's menus and icons open is opened, looked at and measured (the
// watch in main.cpp fails any window that any test shows with a control a
// screen reader could not name), and the trees of the main window and a key
// drill hold what a learner must hear.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QSet>
#include <QTimer>
#include <set>

#include "Saavutettavuus.h"
#include "Valeet.h"
#include "help/ui/F1Ohje.h"
#include "frame/ui/Komennot.h"
#include "base/ui/Kuvake.h"
#include "frame/ui/Nappaimisto.h"
#include "base/ui/Syottoruutu.h"
#include "lessons/ui/NapHarj.h"
#include "base/ui/Sivuruutu.h"
#include "frame/ui/ParametriForm.h"
#include <QLabel>
#include <QRadioButton>

namespace {

struct Ohjelma : Testiympäristö {
  Ohjelma() {
    for (const QString& n : QDir(SORMERI_DATA_DIR).entryList(QDir::Files))
      QFile::copy(QDir(SORMERI_DATA_DIR).filePath(n), polku(n));
    kirjoita(polku("Kayttaja.Dat"), "Nimi=Testi\r\n");
  }
};

void keräätoiminnot(QMenu* m, QList<QAction*>& tulos) {
  for (QAction* a : m->actions()) {
    if (a->menu())
      keräätoiminnot(a->menu(), tulos);
    else if (!a->isSeparator() && a->isEnabled())
      tulos << a;
  }
}

// Runs avaa and closes every modal window that comes up meanwhile, noting
// its title.
QStringList avaaJaSulje(const std::function<void()>& avaa) {
  QStringList otsikot;
  QTimer sulkija;
  sulkija.setInterval(10);
  QObject::connect(&sulkija, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    otsikot << w->windowTitle();
    // Sizes are logical pixels: at any QT_SCALE_FACTOR a window fits the
    // 1920 x 1080 logical screen (less a panel and a title bar).
    EXPECT_LE(w->frameGeometry().width(), 1920) << qPrintable(w->windowTitle());
    EXPECT_LE(w->frameGeometry().height(), 1080 - 80) << qPrintable(w->windowTitle());
    w->close();
  });
  QSet<QWidget*> ennen;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ennen.insert(w);
  sulkija.start();
  avaa();
  sulkija.stop();
  // A window that is not modal (the help) stays open after avaa returns.
  QCoreApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !ennen.contains(w) && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup) {
      otsikot << w->windowTitle();
      w->close();
    }
  return otsikot;
}

}  // namespace

TEST(Saavutettavuus, EveryWindowOfTheMenusAndIconsIsLookedAt) {
  Ohjelma t;
  F1Ohje f1(*t.ui);  // the help, as the program installs it
  Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
  pää.Käynnistä();
  pää.show();
  EXPECT_EQ(Nimettömät(&pää), QStringList());

  QList<QAction*> toiminnot;
  for (QAction* a : pää.menuBar()->actions())
    if (a->menu()) keräätoiminnot(a->menu(), toiminnot);
  std::set<QString> avatut;
  for (QAction* a : toiminnot) {
    if (a->text() == "Lopetus") continue;
    // The menu is used from the main window, which is active then.
    const QStringList otsikot = avaaJaSulje([a, &pää] {
      QApplication::setActiveWindow(&pää);
      a->trigger();
    });
    EXPECT_FALSE(otsikot.isEmpty()) << a->text().toStdString() << " opened no window";
    avatut.insert(otsikot.begin(), otsikot.end());
  }
  for (auto [i, k] : pää.Käynnistyskuvake)
    if (i != 9 && k->isEnabled()) {
      // A structured binding cannot be captured by clang 14.
      auto* kuvake = k;
      const QStringList otsikot = avaaJaSulje([kuvake] { QTest::mouseClick(kuvake, Qt::LeftButton); });
      avatut.insert(otsikot.begin(), otsikot.end());
    }
  for (const char* o : {"Parametrit", "Näppäimistöharjoitukset", "Tekstiharjoitukset", "Nopeustekstit",
                        "Tulostusruutu", "Rivitekstipeli", "Pelivalinnat", "Sormerin ohje - Pääikkuna",
                        "Näppäintilasto", "Edistyminen"})
    EXPECT_TRUE(avatut.count(QString::fromUtf8(o))) << o;
}

TEST(Saavutettavuus, TheMainWindowAndADrillReadAsTheLearnerSeesThem) {
  Ohjelma t;
  Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
  pää.Käynnistä();
  pää.show();
  const QString puu = Saavutettavuuspuu(QAccessible::queryAccessibleInterface(&pää));
  std::printf("%s\n", qPrintable(puu));
  for (const char* rivi : {"Button \"Näppäinharjoitukset\"", "Button \"Lopetus\"", "Button \"Tilasto\"",
                           "List \"Käyttäjä\" [Valitse klikkaamalla käyttäjä]", "ListItem \"Testi\"",
                           "Button \"Lisää käyttäjä\" [Uuden käyttäjän lisäys]", "MenuItem \"Tiedosto\""})
    EXPECT_TRUE(puu.contains(QString::fromUtf8(rivi))) << rivi;

  t.app->KäyttäjäNro = 0;
  t.app->HarjoitusNro = 1;
  t.app->puskuri.tyhjennä();
  t.app->puskuri.lisää("asdf jklö");
  t.app->puskuri.lisää("fdsa ölkj");
  NapHarj drilli(*t.ui);
  ASSERT_TRUE(drilli.valmistele());
  drilli.show();
  QTest::keyClicks(drilli.Syöttöruutu, "asx");
  const QString drillinPuu = Saavutettavuuspuu(QAccessible::queryAccessibleInterface(&drilli));
  std::printf("%s\n", qPrintable(drillinPuu));
  // Where the learner is and how the last key went, as the page's caret,
  // the input box's description, the marks' names; the counters as text.
  for (const char* rivi : {"StaticText \"Harjoitusteksti\" = asdf jklö\\nfdsa ölkj",
                           "EditableText \"Kirjoitusruutu\" [Väärin: kirjoitettu x, pitäisi olla d. Seuraava "
                           "merkki: f. Kirjoita tähän harjoitustekstin rivi. Enter päättää rivin.] = asx",
                           "StaticText \"Kirjoitettu\" = Kirjoitettu: 3", "StaticText \"Virheitä\" = Virheitä: 1",
                           "Button \"Lopeta\" [Lopettaa harjoituksen. Pikanäppäin Alt+L.]",
                           "StaticText \"Seuraavan merkin osoitin: rivi 1, merkki 4, f\"",
                           "StaticText \"Virhemerkki: rivi 1, merkki 3\""})
    EXPECT_TRUE(drillinPuu.contains(QString::fromUtf8(rivi))) << rivi;
  QAccessibleTextInterface* sivu = QAccessible::queryAccessibleInterface(drilli.Tekstiruutu)->textInterface();
  ASSERT_TRUE(sivu);
  EXPECT_EQ(sivu->cursorPosition(), 3);
  EXPECT_EQ(sivu->text(sivu->cursorPosition(), sivu->cursorPosition() + 1), "f");
  QTest::keyClicks(drilli.Syöttöruutu, "f ");
  EXPECT_EQ(sivu->text(sivu->cursorPosition(), sivu->cursorPosition() + 1), "j");
  EXPECT_TRUE(drilli.Syöttöruutu->accessibleDescription().startsWith("Oikein. Seuraava merkki: j"))
      << drilli.Syöttöruutu->accessibleDescription().toStdString();
  EXPECT_EQ(Nimettömät(&drilli), QStringList());
  drilli.close();
}

TEST(Saavutettavuus, SettingsChoicesAreNamedByTheirGroupAndTabLandsOnTheChosenOne) {
  Ohjelma t;
  t.app->asetukset.Merkkikoko = 12;
  ParametriForm w(*t.ui);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.MerkkikokoOptionButton[2]->accessibleName(), "Merkkikoko 12");
  EXPECT_EQ(w.MerkkikokoOptionButton[2]->accessibleDescription(),
            "Mitä merkkikokoa käytetään (pienemmällä mahtuu enemmän tekstiä)");
  // Once round the Tab order: of each group of choices only the chosen one.
  QStringList kohdat;
  QWidget* alku = QApplication::focusWidget();
  ASSERT_TRUE(alku);
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* f = QApplication::focusWidget();
    const QString nimi = QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name);
    kohdat << nimi;
    if (f == alku) break;
  }
  EXPECT_TRUE(kohdat.contains("Merkkikoko 12")) << kohdat.join(", ").toStdString();
  for (const char* ei : {"Merkkikoko 8", "Merkkikoko 10", "Merkkikoko 14"})
    EXPECT_FALSE(kohdat.contains(ei)) << ei;
  // The arrows choose; the status line follows the focus.
  w.MerkkikokoOptionButton[2]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.Huomautusteksti->text(), "Mitä merkkikokoa käytetään (pienemmällä mahtuu enemmän tekstiä)");
  QTest::keyClick(w.MerkkikokoOptionButton[2], Qt::Key_Right);
  EXPECT_TRUE(w.MerkkikokoOptionButton[3]->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), w.MerkkikokoOptionButton[3]);
  EXPECT_EQ(w.MerkkikokoOptionButton[3]->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(w.MerkkikokoOptionButton[2]->focusPolicy(), Qt::ClickFocus);
}

TEST(Saavutettavuus, TabReachesEveryLaunchIconWhichShowsItsFocusAndOpensWithSpace) {
  Ohjelma t;
  Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
  pää.Käynnistä();
  pää.show();
  QApplication::setActiveWindow(&pää);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pää));
  QStringList kohdat;
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    kohdat << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
  }
  for (const char* n : {"Näppäinharjoitukset", "Tekstiharjoitukset", "Nopeustekstit", "Parametrit", "Tilasto",
                        "Peliharjoitukset", "Lopetus", "Lisää käyttäjä", "Käyttäjä"})
    EXPECT_TRUE(kohdat.contains(QString::fromUtf8(n))) << n << " in " << kohdat.join(", ").toStdString();
  // The focused icon wears a frame in the selection colour; Space opens it.
  Kuvake* k = pää.Käynnistyskuvake[5];
  k->setFocus(Qt::TabFocusReason);
  const QImage kuva = k->grab().toImage();
  EXPECT_EQ(kuva.pixelColor(QPoint(1, k->height() / 2) * kuva.devicePixelRatio()),
            k->palette().color(QPalette::Highlight));
  const QStringList avatut = avaaJaSulje([k] { QTest::keyClick(k, Qt::Key_Space); });
  EXPECT_EQ(avatut, QStringList({"Tulostusruutu"}));
}
