// Every window of the program as a screen reader meets it: each one that the
// main window's menus and icons open is opened, looked at and measured (the
// watch in main.cpp fails any window that any test shows with a control a
// screen reader could not name), and the trees of the main window and a key
// drill hold what a learner must hear.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTabBar>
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
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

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

namespace {
QStringList kohdistetut(QWidget* ikkuna) {
  QStringList tulos;
  std::function<void(QAccessibleInterface*)> käy = [&](QAccessibleInterface* a) {
    if (!a) return;
    if (a->state().focused) tulos << a->text(QAccessible::Name);
    for (int i = 0; i < a->childCount(); ++i) käy(a->child(i));
  };
  käy(QAccessible::queryAccessibleInterface(ikkuna));
  return tulos;
}
}  // namespace

// An item is focused only while its list or table has the keyboard; the
// headings and the reader's own moves point at the right item, also after
// rows come and go. (The views tell their focus events only to a listening
// bridge, which the screen reader walk has.)
TEST(Saavutettavuus, AnItemIsFocusedOnlyWhileItsViewHasTheKeyboard) {
  struct Tapaus {
    const char* nimi;
    std::function<QAbstractItemView*(QWidget*)> tee;
  };
  const Tapaus tapaukset[] = {
      {"list",
       [](QWidget* w) -> QAbstractItemView* {
         auto* l = new QListWidget(w);
         l->addItems({"Aino", "Eero", "Ilona"});
         l->setAccessibleName("Käyttäjä");
         return l;
       }},
      {"table", [](QWidget* w) -> QAbstractItemView* {
         auto* t = new QTableWidget(3, 2, w);
         t->verticalHeader()->hide();
         t->setHorizontalHeaderLabels({"Nimi", "Pisteet"});
         t->horizontalHeaderItem(1)->setData(Qt::AccessibleTextRole, "Pisteet yhteensä");
         const char* nimet[] = {"Aino", "Eero", "Ilona"};
         for (int r = 0; r < 3; ++r) {
           t->setItem(r, 0, new QTableWidgetItem(nimet[r]));
           t->setItem(r, 1, new QTableWidgetItem(QString::number(10 * r)));
         }
         t->setSelectionBehavior(QAbstractItemView::SelectRows);
         t->setSelectionMode(QAbstractItemView::SingleSelection);
         t->setTabKeyNavigation(false);
         t->setAccessibleName("Tulokset");
         return t;
       }}};
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(c.nimi);
    QWidget w;
    w.setWindowTitle("Luettelo");
    auto* asettelu = new QVBoxLayout(&w);
    QAbstractItemView* v = c.tee(&w);
    auto* nappi = new QPushButton("Ok", &w);
    asettelu->addWidget(v);
    asettelu->addWidget(nappi);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    v->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v, Qt::Key_Down);
    const QString nyt = v->currentIndex().data().toString();
    EXPECT_EQ(kohdistetut(&w), QStringList({v->accessibleName(), nyt}));

    // Tab leaves the view: the item stays chosen but has no keyboard.
    QTest::keyClick(v, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), nappi);
    EXPECT_EQ(kohdistetut(&w), QStringList({"Ok"}));
    QAccessibleInterface* näkymä = QAccessible::queryAccessibleInterface(v);
    QAccessibleTableInterface* taulu = näkymä->tableInterface();
    ASSERT_TRUE(taulu);
    QAccessibleInterface* valittu = taulu->cellAt(v->currentIndex().row(), 0);
    ASSERT_TRUE(valittu);
    EXPECT_TRUE(valittu->state().selected);
    EXPECT_EQ(näkymä->child(näkymä->indexOfChild(valittu)), valittu);

    // A row that goes moves the later ones up; the children follow.
    QAccessibleInterface* viimeinen = taulu->cellAt(2, 0);
    ASSERT_EQ(viimeinen->text(QAccessible::Name), "Ilona");
    v->model()->removeRow(0);
    EXPECT_EQ(taulu->rowCount(), 2);
    EXPECT_EQ(taulu->cellAt(1, 0)->text(QAccessible::Name), "Ilona");
    EXPECT_EQ(taulu->cellAt(0, 0)->text(QAccessible::Name), "Eero");

    // The reader's own move: the item becomes current and chosen, and the
    // view takes the keyboard.
    QAccessibleInterface* ilona = taulu->cellAt(1, 0);
    QAccessibleActionInterface* toiminnot = ilona->actionInterface();
    ASSERT_TRUE(toiminnot);
    toiminnot->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(QApplication::focusWidget(), v);
    EXPECT_TRUE(ilona->state().selected);
    EXPECT_EQ(kohdistetut(&w), QStringList({v->accessibleName(), "Ilona"}));

    if (taulu->columnCount() == 2) {
      QAccessibleTableCellInterface* solu = taulu->cellAt(1, 1)->tableCellInterface();
      ASSERT_TRUE(solu);
      ASSERT_EQ(solu->columnHeaderCells().size(), 1);
      EXPECT_EQ(solu->columnHeaderCells()[0]->text(QAccessible::Name), "Pisteet yhteensä");
      EXPECT_EQ(solu->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
      EXPECT_EQ(taulu->columnDescription(0), "Nimi");
      // The hidden row headings are children but not seen.
      EXPECT_TRUE(solu->rowHeaderCells().value(0)->state().invisible);
    }
  }
}

TEST(Saavutettavuus, TheLearnerListsItemHasNoKeyboardOnceTabLeavesTheList) {
  Ohjelma t;
  kirjoita(t.polku("Kayttaja.Dat"), "Nimi=Testi\r\nNimi=Toinen\r\n");
  Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
  pää.Käynnistä();
  pää.show();
  QApplication::setActiveWindow(&pää);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pää));
  pää.Käyttäjälista->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(kohdistetut(&pää), QStringList({"Käyttäjä", pää.Käyttäjälista->currentItem()->text()}));
  QTest::keyClick(pää.Käyttäjälista, Qt::Key_Tab);
  const QStringList nyt = kohdistetut(&pää);
  ASSERT_EQ(nyt.size(), 1) << nyt.join(", ").toStdString();
  EXPECT_NE(nyt[0], pää.Käyttäjälista->currentItem()->text());
}

// A widget whose focus passes to another must not say it has the keyboard
// too: the message box's button row, a tab widget.
TEST(Saavutettavuus, OnlyTheControlWithTheKeyboardSaysSo) {
  QMessageBox box(QMessageBox::NoIcon, "Sormeri", "Vähintään yksi käyttäjä", QMessageBox::Ok);
  box.show();
  QApplication::setActiveWindow(&box);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  EXPECT_EQ(kohdistetut(&box), QStringList({"OK"}));
  box.close();

  QWidget ikkuna;
  ikkuna.setWindowTitle("Edistyminen");
  auto* asettelu = new QVBoxLayout(&ikkuna);
  QTabWidget välilehdet;
  asettelu->addWidget(&välilehdet);
  välilehdet.setAccessibleName("Välilehdet");
  välilehdet.addTab(new QWidget, "&Nopeus");
  välilehdet.addTab(new QWidget, "Virheet");
  ikkuna.show();
  QApplication::setActiveWindow(&ikkuna);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ikkuna));
  välilehdet.tabBar()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(kohdistetut(&ikkuna), QStringList({"Nopeus", "Nopeus"}));
  // The reader's press chooses a tab.
  QAccessibleInterface* palkki = QAccessible::queryAccessibleInterface(välilehdet.tabBar());
  ASSERT_EQ(palkki->child(1)->text(QAccessible::Name), "Virheet");
  palkki->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(välilehdet.currentIndex(), 1);
  EXPECT_EQ(palkki->indexOfChild(palkki->child(1)), 1);
  EXPECT_EQ(kohdistetut(&ikkuna), QStringList({"Virheet", "Virheet"}));

  // A page read before it is given a focus proxy.
  QWidget* sivu = välilehdet.widget(0);
  sivu->setAccessibleName("Sivu");
  QAccessible::queryAccessibleInterface(sivu)->state();
  auto* kaavio = new QPushButton("Kaavio", sivu);
  kaavio->show();
  sivu->setFocusProxy(kaavio);
  kaavio->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(kohdistetut(&ikkuna), QStringList({"Kaavio"}));
}
