// The reaction game's rules: drawing without replacement across games, the
// per-letter tables, wrong keys, the average, and spans over midnight.
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "Pelivaleet.h"
#include "store/Sovellus.h"
#include "games/Reaktiopeli.h"

namespace {
struct Reaktio : ::testing::Test {
  Kirjuri v;
  Pelikello kello;
  Arvonta s;
  Sovellus app{QDir::temp(), v, kello, s};
  Reaktiopeli peli{app};
  // Both steps are needed before letters are scored: after AloitaLaskenta alone, keys are still
  // ignored, as the first test shows.
  void aloita() {
    peli.AloitaLaskenta();
    peli.AloitaKirjaimet();
  }
  // Returns the first character's UTF-16 code unit, which is also the index into the 256-entry
  // per-letter tables.
  int koodi(const QString& k) const { return k[0].unicode(); }  // the letters are Latin-1
};
using T = Reaktiopeli::Tulos;
}  // namespace

TEST_F(Reaktio, KeysBeforeTheFirstLetterAreIgnored) {
  peli.AloitaLaskenta();
  // Starting the count already fixes the game at 100 letters.
  EXPECT_EQ(app.ReaktioKirjainLkm, 100);
  EXPECT_EQ(peli.Näppäin(u'a'), T::Ohitettu);
  EXPECT_FALSE(peli.PeliKäynnissä);
}

TEST_F(Reaktio, ThreeWrongKeysThenTheRightOneAfterASecondAndAFifth) {
  app.ReaktioMerkit[0][65] = 7;  // last game's counts are cleared at the start
  // With oletus at 0, the first letter shown is A.
  s.oletus = 0;
  aloita();
  ASSERT_EQ(peli.NäytettyKirjain, QStringLiteral("A"));
  EXPECT_EQ(app.ReaktioMerkit[0][65], 0);
  for (QChar c : QStringLiteral("sx ")) {
    kello.siirrä(0.4);
    EXPECT_EQ(peli.Näppäin(c), T::Väärin);
  }
  EXPECT_EQ(peli.NäytettyKirjain, QStringLiteral("A"));
  EXPECT_EQ(peli.Näppäin(u'a'), T::Oikein);  // lower case counts
  // Row 1 counts wrong presses (s, x and the blank) and row 0 right ones, both for the letter
  // shown, A, at 65.
  EXPECT_FLOAT_EQ(app.ReaktioMerkit[1][65], 3);
  EXPECT_FLOAT_EQ(app.ReaktioMerkit[0][65], 1);
  // Row 2 sums milliseconds from the letter's appearance to the right key, not from the last wrong
  // key: 3 × 0.4 s = 1200 ms.
  EXPECT_NEAR(app.ReaktioMerkit[2][65], 1200, 1e-3);
  EXPECT_EQ(peli.Vastatut, 1);
  EXPECT_EQ(peli.NäytettyKirjain, QStringLiteral("B"));
}

TEST_F(Reaktio, ALetterAnsweredOverMidnightCountsItsRealTime) {
  kello.päivä = 86399.8;  // 23:59:59.8
  s.oletus = 0;
  aloita();
  kello.siirrä(0.5);  // 00:00:00.3
  ASSERT_LT(kello.päivä, 1);
  peli.Näppäin(u'A');
  // The day clock wrapped from 86399.8 to 0.3, yet the letter's time is the real 0.5 s rather than
  // a negative difference.
  EXPECT_NEAR(peli.KokonaisAika, 500, 1e-6);
  EXPECT_NEAR(app.ReaktioMerkit[2][65], 500, 1e-3);
}

// The sum divided by the count, rounded half up: 53450 / 100 = 534.5 gives 535, 53449.9 gives 534
// and 1 / 3 gives 0.
TEST(ReaktioKeskiarvo, TheAverageInMillisecondsRoundsHalvesUp) {
  const struct {
    double summa;
    int lkm;
    double keskiarvo;
  } tapaukset[] = {{53456.1, 100, 535}, {53450, 100, 535}, {53449.9, 100, 534}, {640, 1, 640}, {1, 3, 0}};
  for (const auto& t : tapaukset) EXPECT_EQ(Reaktiopeli::Keskiarvo(t.summa, t.lkm), t.keskiarvo) << t.summa;
}

TEST_F(Reaktio, The100thRightKeyEndsTheGameWithTheAverage) {
  aloita();
  for (int i = 0; i < 100; ++i) {
    // Fifty presses at 625 ms and fifty at 500 ms sum to 56250 ms, and 562.5 rounds up to 563.
    kello.siirrä(i % 2 ? 0.5 : 0.625);  // 562.5 ms on average
    const T tulos = peli.Näppäin(peli.NäytettyKirjain[0]);
    ASSERT_EQ(tulos, i < 99 ? T::Oikein : T::Valmis) << i;
  }
  EXPECT_EQ(peli.KokonaisAika, 56250);
  EXPECT_EQ(app.ReaktioKeskiarvo, 563);
  // Once the game is done, further keys are passed over.
  EXPECT_EQ(peli.Näppäin(u'A'), T::Ohitettu);
}

TEST_F(Reaktio, EachPassShowsEveryLetterOnceAndTheNextGameContinuesIt) {
  s.oletus = 0.37;
  std::vector<QString> näytetyt;
  auto pelaa = [&] {
    Reaktiopeli p{app};
    p.AloitaLaskenta();
    p.AloitaKirjaimet();
    for (int i = 0; i < 100; ++i) {
      näytetyt.push_back(p.NäytettyKirjain);
      kello.siirrä(0.3);
      p.Näppäin(p.NäytettyKirjain[0]);
    }
    EXPECT_FLOAT_EQ(app.ReaktioKeskiarvo, 300);
  };
  pelaa();
  const QString jäljellä = app.JäljelläOlevat;
  EXPECT_EQ(jäljellä.size(), 29 * 4 - 100);  // 16 letters of the fourth pass unshown
  pelaa();
  ASSERT_EQ(näytetyt.size(), 200u);
  // The 200 letters form six whole passes of 29, so a pass begun in the first game ends in the
  // second without repeats.
  for (int kierros = 0; kierros < 6; ++kierros) {
    std::set<QString> kierroksen(näytetyt.begin() + 29 * kierros, näytetyt.begin() + 29 * (kierros + 1));
    EXPECT_EQ(kierroksen.size(), 29u) << kierros;
  }
  // The second game opens with the letters the first one left unshown.
  std::set<QString> alku(näytetyt.begin() + 100, näytetyt.begin() + 116), odotettu;
  for (QChar c : jäljellä) odotettu.insert(QString(c));
  EXPECT_EQ(alku, odotettu);
  // The shared tables hold only the second game: 100 right presses.
  float yhteensä = 0;
  // The first game's 100 presses were cleared when the second began.
  for (float x : app.ReaktioMerkit[0]) yhteensä += x;
  EXPECT_FLOAT_EQ(yhteensä, 100);
}
