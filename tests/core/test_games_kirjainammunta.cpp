// The letter-shooting game without its window: bombs' start points and steps,
// movement and the tank, shooting by letter, score, levels, shots.
#include <gtest/gtest.h>

#include "Pelivaleet.h"
#include "games/Kirjainammunta.h"

namespace {

struct Ammunta : ::testing::Test {
  Sekoittava s;
  Pelikello kello;
  Kirjuri v;
  Kirjainlähde kirjaimet;
  Ammuntamitat mitat;
  std::unique_ptr<Kirjainammunta> peli;

  void luo() {
    peli = std::make_unique<Kirjainammunta>(s, kello, v, [this] { return kirjaimet(); }, mitat);
  }
  void SetUp() override { luo(); }
  // Random numbers that put the next bomb on the left edge at height y.
  void vasemmalle(int y) {
    s.arvot.push_back(0.5);  // g = 2
    s.arvot.push_back((y - 50 + 0.25) / (mitat.korkeus - 150));
  }
  void pysäytäPommit() {
    for (int k = 1; k <= peli->PommiLkm; ++k) peli->PommiDX[k] = peli->PommiDY[k] = 0;
  }
};

TEST_F(Ammunta, TheTanksCentreIsRoundedHalvesToEven) {
  peli->Aloita();
  EXPECT_EQ(peli->KohdeX, 268);  // 208 + 60.5
  EXPECT_EQ(peli->KohdeY, 260);  // 216 + 44.5
}

// A bomb on the left edge (x = 50) at the tank's height: its sideways step is
// the distance to the tank's centre over 200, halves to even; the first move
// is at factor 1, then at 0.54, and x + 0.54 rounds up.
TEST_F(Ammunta, AStepIsTheDistanceOverTwoHundred) {
  struct Tapaus {
    int keskiX;
    int askel;
    int xViidenSiirronJälkeen;
  };
  const Tapaus tapaukset[] = {
      {300, 1, 55},  // 250 pixels away
      {200, 1, 55},  // 150 pixels
      {140, 0, 50},  // 90 pixels: never moves
      {150, 0, 50},  // 100 pixels: 0.5 rounds to 0
      {350, 2, 56},  // 300 pixels: 1.5 rounds to 2; 2 x 0.54 = 1.08 rounds to 1
  };
  for (const Tapaus& t : tapaukset) {
    mitat.kohde = QRect(t.keskiX - 60, 216, 120, 89);
    luo();
    vasemmalle(260);
    peli->LisääKirjain();
    ASSERT_EQ(peli->PommiLkm, 4) << t.keskiX;
    EXPECT_EQ(peli->PommiX[4], 50);
    EXPECT_EQ(peli->PommiY[4], 260);
    EXPECT_EQ(peli->PommiDY[4], 0);
    EXPECT_EQ(peli->PommiDX[4], t.askel) << t.keskiX;
    peli->TasoNro = 1;
    peli->KohdeX = peli->KohdeY = 2000;  // out of reach
    for (int i = 0; i < 5; ++i) peli->LaskeSiirtymä();
    EXPECT_FLOAT_EQ(peli->Nopeuskerroin, 0.54f);
    EXPECT_EQ(peli->PommiX[4], t.xViidenSiirronJälkeen) << t.keskiX;
  }
}

TEST_F(Ammunta, EdgesComeFromTheFirstDrawAndEachCoordinateFromAFreshOne) {
  struct Tapaus {
    double g, r;
    int x, y;
  };
  // W = 496, H = 460, bombs 49 pixels.
  const Tapaus tapaukset[] = {
      {0.1, 0.5, 223, 50},   // g = 0: top
      {0.25, 0.5, 223, 361}, // g = 1: bottom, H - 50 - 49
      {0.5, 0.5, 50, 205},   // g = 2: left
      {0.75, 0.5, 397, 205}, // g = 3: right, W - 50 - 49
      {0.95, 0.5, 50, 205},  // g = 4: left again
  };
  for (const Tapaus& t : tapaukset) {
    luo();
    s.arvot = {t.g, t.r};
    peli->LisääKirjain();
    EXPECT_EQ(peli->PommiX[4], t.x) << t.g;
    EXPECT_EQ(peli->PommiY[4], t.y) << t.g;
  }
}

TEST_F(Ammunta, APointInAnOccupiedBlockIsDrawnAgain) {
  vasemmalle(260);
  peli->LisääKirjain();
  vasemmalle(270);  // same 100-pixel block as the first: drawn again
  vasemmalle(50);   // the top-left block holds the placeholders: drawn again
  vasemmalle(120);
  peli->LisääKirjain();
  EXPECT_EQ(peli->PommiY[5], 120);
  EXPECT_EQ(s.kutsut, 8);
}

TEST_F(Ammunta, LevelsStartWithMoreBombsAndAddThemFaster) {
  peli->Aloita();
  EXPECT_EQ(peli->TasoNro, 1);
  EXPECT_EQ(peli->PommiLkm, 3 + 6);
  EXPECT_EQ(peli->LentävätKirjaimet, 6);
  EXPECT_EQ(peli->Timer3Väli(), 930);
  EXPECT_EQ(peli->PommiKirjaimet.left(3), QString(3, QChar(0xFF)));
  // From level 7 on there are more bombs at the start than free blocks on
  // the edges; the level still starts.
  for (int i = 0; i < 9; ++i) peli->KierrosSuoritettu();
  EXPECT_EQ(peli->TasoNro, 10);
  EXPECT_EQ(peli->PommiLkm, 3 + 15);
  EXPECT_EQ(peli->Timer3Väli(), 300);
  EXPECT_EQ(v.tapahtumat.value(1), QStringLiteral("Ilmoita: Taso 2 suoritettu"));
  EXPECT_EQ(v.tapahtumat.size(), 9);
}

TEST_F(Ammunta, ALevelLasts199TicksOfTheTimeBar) {
  peli->Aloita();
  peli->Timer3();
  EXPECT_EQ(peli->PommiLkm, 3 + 7);
  pysäytäPommit();
  int tikit = 0;
  Kirjainammunta::Tila t;
  do {
    t = peli->Timer2();
    ++tikit;
  } while (t == Kirjainammunta::Tila::Jatkuu);
  EXPECT_EQ(t, Kirjainammunta::Tila::TasoSuoritettu);
  EXPECT_EQ(tikit, 199);
  EXPECT_EQ(peli->AikaLeveys, 0);
  peli->KierrosSuoritettu();
  EXPECT_EQ(peli->AikaLeveys, 200);
  EXPECT_EQ(peli->TasoNro, 2);
  EXPECT_EQ(peli->LentävätKirjaimet, 7);
  EXPECT_EQ(peli->PommiKirjaimet.size(), 3 + 7);
}

TEST_F(Ammunta, ABombWithinFortyPixelsOfTheCentreEndsTheGameAndFreezesTheScore) {
  peli->Aloita();
  pysäytäPommit();
  peli->PommiX[4] = peli->KohdeX - 41;
  peli->PommiY[4] = peli->KohdeY + 10;
  peli->PommiDX[4] = 1;
  EXPECT_EQ(peli->Timer2(), Kirjainammunta::Tila::Jatkuu);  // 40 away
  EXPECT_EQ(peli->Timer2(), Kirjainammunta::Tila::PeliOhi);  // 39
  EXPECT_TRUE(peli->ohi);
  const qint32 pisteet = peli->Pistemäärä;
  EXPECT_FALSE(peli->Näppäin(u'x'));
  EXPECT_FALSE(peli->Näppäin(peli->PommiKirjaimet[4]));
  EXPECT_EQ(peli->Pistemäärä, pisteet);
  EXPECT_EQ(v.piippaukset, 0);
}

TEST_F(Ammunta, TheOldestBombWithTheLetterIsShot) {
  kirjaimet.jono = {u'K', u'X', u'K'};
  peli->Aloita();
  EXPECT_EQ(peli->PommiKirjaimet.mid(3, 3), QStringLiteral("KXK"));
  const qint32 x6 = peli->PommiX[6];
  EXPECT_TRUE(peli->Näppäin(u'k'));
  EXPECT_EQ(peli->PommiKirjaimet.mid(3, 3), QStringLiteral(" XK"));
  EXPECT_EQ(peli->PommiX[4], 0);
  EXPECT_FALSE(peli->piirretään(4));
  EXPECT_EQ(peli->LentävätKirjaimet, 5);
  EXPECT_TRUE(peli->Näppäin(u'K'));
  EXPECT_DOUBLE_EQ(peli->PiippuX, x6 / 10.0);  // the barrel turned to it
  EXPECT_FALSE(peli->Näppäin(u'k'));
  EXPECT_EQ(peli->Pistemäärä, 1 + 1 - 10);
  EXPECT_EQ(v.piippaukset, 1);
}

TEST_F(Ammunta, AHitIsWorthTheLevelAndAMissTen) {
  peli->Aloita();  // level 1: A..F
  EXPECT_FALSE(peli->Näppäin(u' '));  // the blanks of shot bombs match nothing
  EXPECT_EQ(peli->Pistemäärä, -10);
  peli->Pistemäärä = 0;
  peli->KierrosSuoritettu();  // level 2: G..M
  for (QChar c : QStringLiteral("ghi")) EXPECT_TRUE(peli->Näppäin(c));
  EXPECT_FALSE(peli->Näppäin(u'1'));
  EXPECT_EQ(peli->Pistemäärä, 3 * 2 - 10);
  EXPECT_FALSE(peli->Näppäin(QChar(0xFF)));  // the placeholders' letter
}

TEST_F(Ammunta, AShotFliesHalfASecondThenExplodesGrowingAndShrinking) {
  peli->Aloita();
  const qint32 x = peli->PommiX[4], y = peli->PommiY[4];
  ASSERT_TRUE(peli->Näppäin(peli->PommiKirjaimet[3]));
  const auto& r = peli->Räjähdykset[1];
  struct Vaihe {
    double aika;
    int vaihe;
    QRectF paikka;
  };
  const Vaihe vaiheet[] = {
      {0.0, 1, QRectF(250, 250, 13, 13)},
      {0.19, 1, QRectF(250, 250, 13, 13)},
      {0.2, 2, QRectF(250 + 0.4 * (x - 250), 250 + 0.4 * (y - 250), 13, 13)},
      {0.5, 5, QRectF(x, y, 13, 13)},
      {0.6, 6, QRectF(x, y, 30, 30)},
      {1.0, 10, QRectF(x, y, 50, 50)},
      {1.1, 11, QRectF(x, y, 50, 50)},
      {1.5, 15, QRectF(x, y, 30, 30)},
      {1.6, 0, QRectF()},
  };
  const double alku = kello.mono;
  for (const Vaihe& v : vaiheet) {
    kello.mono = alku + v.aika;
    peli->Timer4();
    EXPECT_EQ(r.vaihe, v.vaihe) << v.aika;
    EXPECT_EQ(r.paikka, v.paikka) << v.aika;
  }
}

TEST_F(Ammunta, WithAllFiftyShotsBusyAHitStillCounts) {
  peli->Aloita();
  for (int k = 1; k <= Kirjainammunta::RäjähdysPaikat; ++k) peli->Räjähdykset[k].vaihe = 3;
  EXPECT_TRUE(peli->Näppäin(u'a'));
  EXPECT_EQ(peli->Pistemäärä, 1);
  peli->KierrosSuoritettu();
  EXPECT_EQ(peli->Räjähdykset[1].vaihe, 0);  // freed with the level
}

TEST_F(Ammunta, CrowdingSpeedsUpTheRestOfTheGame) {
  peli->Aloita();
  pysäytäPommit();
  peli->LentävätKirjaimet = 41;
  peli->LisääKirjain();
  EXPECT_EQ(peli->LisäVaikeus, 1);
  peli->LaskeSiirtymä();
  EXPECT_FLOAT_EQ(peli->Nopeuskerroin, 0.58f);
  peli->KierrosSuoritettu();
  EXPECT_EQ(peli->LisäVaikeus, 1);
  peli->Aloita();
  EXPECT_EQ(peli->LisäVaikeus, 0);
}

TEST_F(Ammunta, TheTanksExplosionGrowsToFiveTimesAroundItsCentre) {
  const QRectF r = peli->TankinRäjähdys(40);
  EXPECT_EQ(r.size(), QSizeF(125, 125));
  EXPECT_EQ(r.center(), QRectF(mitat.räjähdys).center());
}

}  // namespace
