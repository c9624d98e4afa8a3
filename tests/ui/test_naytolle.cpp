// The windows on the most common school laptop screen, 1366 x 768: every game
// window, and the key drill with its keyboard at their largest setting,
// stand whole on the screen's available area, their frames included. Runs
// on the screens of naytto1366.json (scale 1) and naytto1366x2.json (scale
// 2), which ctest gives it; on any other screen it is skipped.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "Valeet.h"
#include "games/ui/NumeroidenOhjausPeli.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Peli_PutoavatLaatikot.h"
#include "games/ui/Pelivalinnat.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli.h"
#include "games/ui/Testipeli2.h"
#include "games/ui/TopTen.h"
#include "lessons/ui/NapHarj.h"
#include "report/ui/Edistymisikkuna.h"
#include "report/ui/Luokkaikkuna.h"
#include "report/ui/Nappaintilastoikkuna.h"

namespace {

// The frame as a desktop draws it: the offscreen screen reports only a thin
// border, so a common title bar and border are taken where it says less. A
// window is placed by its frame's corner.
QRect kehys(const QWidget* w) {
  const QRect f = w->frameGeometry(), g = w->geometry();
  const QMargins ilmoitettu(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
  const QMargins vähintään(4, 30, 4, 4);
  const QMargins m(std::max(ilmoitettu.left(), vähintään.left()), std::max(ilmoitettu.top(), vähintään.top()),
                   std::max(ilmoitettu.right(), vähintään.right()),
                   std::max(ilmoitettu.bottom(), vähintään.bottom()));
  return QRect(f.topLeft(), g.marginsAdded(m).size());
}

QString teksti(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool laptopinNäyttö() {
  const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
  return alue.size() == QSize(1366, 768);
}

}  // namespace

TEST(Naytolle, EveryGameWindowStandsWholeOnTheScreen) {
  if (!laptopinNäyttö()) GTEST_SKIP() << "needs the 1366 x 768 screen of naytto1366.json";
  const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
  Testiympäristö t;
  t.app->Käyttäjät = {QStringLiteral("Testi")};
  t.app->KäyttäjäNro = 0;
  // The chooser where the program opens it, and each game over it.
  Pelivalinnat valitsin(*t.ui);
  valitsin.show();
  EXPECT_TRUE(alue.contains(kehys(&valitsin))) << teksti(kehys(&valitsin)).toStdString();
  using Luoja = std::function<std::unique_ptr<QWidget>()>;
  const std::vector<std::pair<const char*, Luoja>> pelit = {
      {"Rivitekstipeli", [&] { return std::make_unique<Testipeli2>(*t.ui, &valitsin); }},
      {"Kirjainammuntapeli", [&] { return std::make_unique<Testipeli>(*t.ui, &valitsin); }},
      {"Kirjainlaatikkopeli", [&] { return std::make_unique<Peli3Kirjainlaatikko>(*t.ui, &valitsin); }},
      {"Numeroiden ohjaus", [&] { return std::make_unique<NumeroidenOhjausPeli>(*t.ui, &valitsin); }},
      {"Reaktionopeus", [&] { return std::make_unique<Reaktionopeus>(*t.ui, &valitsin); }},
      {"Peli: Sadepisarat", [&] { return std::make_unique<Peli_PutoavatLaatikot>(*t.ui, &valitsin); }},
      {"Parhaat tulokset", [&] { return std::make_unique<TopTen>(&valitsin); }},
      {"Näppäintilasto", [&] { return std::make_unique<Näppäintilastoikkuna>(*t.ui, &valitsin); }},
      {"Edistyminen", [&] { return std::make_unique<Edistymisikkuna>(*t.ui, &valitsin); }},
      {"Luokan yhteenveto", [&] { return std::make_unique<Luokkaikkuna>(*t.ui, &valitsin); }},
  };
  for (const auto& [nimi, luo] : pelit) {
    std::unique_ptr<QWidget> w = luo();
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(nimi));
    EXPECT_TRUE(alue.contains(kehys(w.get()))) << nimi << ": " << teksti(kehys(w.get())).toStdString();
  }
}

// The raindrops game on this screen: its playing area is drawn smaller as a
// whole, the soil strip where points are made included, and the rules keep
// their pixels.
TEST(Naytolle, TheRaindropsAreaShrinksAsAWhole) {
  if (!laptopinNäyttö()) GTEST_SKIP() << "needs the 1366 x 768 screen of naytto1366.json";
  Testiympäristö t;
  Peli_PutoavatLaatikot w(*t.ui);
  const Sademitat mitat;
  const double s = w.mittakaava();
  EXPECT_LT(s, 1.0);
  EXPECT_GT(s, 0.85);
  const QImage& alue = w.alue();
  const qreal d = w.devicePixelRatioF();
  EXPECT_NEAR(alue.width(), mitat.leveys * s * d, 1);
  EXPECT_NEAR(alue.height(), mitat.korkeus * s * d, 1);
  EXPECT_EQ(w.peli().mitat().korkeus, mitat.korkeus);
  EXPECT_EQ(w.peli().mitat().multamaaYlä, mitat.multamaaYlä);
  // On a screen where it fits it keeps its size.
  EXPECT_EQ(Peli_PutoavatLaatikot::Mittakaava(QRect(0, 0, 1920, 1080), QMargins(4, 30, 4, 4)), 1.0);
}

// The key drill at 6 rows and 14 points with the keyboard under it is taller
// than this screen: the drill moves up to the top, and the keyboard stands
// whole at the bottom, above the drill's lower edge.
TEST(Naytolle, TheKeyboardUnderTheLargestDrillStaysOnTheScreen) {
  if (!laptopinNäyttö()) GTEST_SKIP() << "needs the 1366 x 768 screen of naytto1366.json";
  const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
  Testiympäristö t;
  t.app->Käyttäjät = {QStringLiteral("Testi")};
  t.app->KäyttäjäNro = 0;
  t.app->HarjoitusNro = 3;
  t.app->asetukset.Merkkikoko = 14;
  t.app->asetukset.RivimääräRuudussa = 6;
  t.app->asetukset.NäppäimistöNäkyvillä = -1;
  t.app->puskuri.tyhjennä();
  for (int i = 0; i < 12; ++i) t.app->puskuri.lisää(QStringLiteral("asdf jklö asdf jklö"));
  NapHarj d(*t.ui);
  ASSERT_TRUE(d.valmistele());
  QWidget* k = t.ui->NäppäimistöForm.data();
  ASSERT_TRUE(k && k->isVisible());
  EXPECT_TRUE(alue.contains(kehys(&d))) << teksti(kehys(&d)).toStdString();
  EXPECT_TRUE(alue.contains(kehys(k))) << teksti(kehys(k)).toStdString();
  EXPECT_EQ(kehys(&d).top(), alue.top());
  EXPECT_EQ(k->frameGeometry().left(), d.frameGeometry().left());
  EXPECT_EQ(k->frameGeometry().width(), d.frameGeometry().width());
  // Over the drill's lower edge it stays above the modal drill.
  EXPECT_LE(k->frameGeometry().top(), d.frameGeometry().bottom());
  EXPECT_TRUE(k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  d.close();
}
