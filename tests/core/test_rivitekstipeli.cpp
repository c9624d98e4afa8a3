// The row text game's rules: hits and misses, the speed-up every 9 ticks and
// the end when the row is full.
#include <gtest/gtest.h>

#include <QDir>

#include "Pelivaleet.h"
#include "store/Sovellus.h"
#include "games/Rivitekstipeli.h"

namespace {
struct Rivipeli : ::testing::Test {
  Kirjuri v;
  Pelikello kello;
  Arvonta s;
  Sovellus app{QDir::temp(), v, kello, s};
  Rivitekstipeli peli{app};
  // Each letter one unit wide; the row holds 20.
  static double leveys(const QString& t) { return t.size(); }
  Rivitekstipeli::Tikkitulos tikki(double rivi = 20) { return peli.Tikki(leveys, rivi); }
};
using N = Rivitekstipeli::Näppäintulos;
using T = Rivitekstipeli::Tikkitulos;
}  // namespace

TEST_F(Rivipeli, KeysBeforeTheStartChangeNothing) {
  EXPECT_EQ(peli.Näppäin(u'a'), N::Ohitettu);
  EXPECT_EQ(tikki(), T::Ohitettu);
  EXPECT_EQ(peli.Pistemäärä, 0);
  EXPECT_EQ(peli.KirjainRivi, QString());
  EXPECT_EQ(peli.Väli, 0);
}

TEST_F(Rivipeli, HitsRemoveTheLastCopyAndMissesCostTen) {
  peli.Aloita();
  peli.KirjainRivi = QStringLiteral("KALA");
  struct Askel {
    QChar merkki;
    N tulos;
    const char* rivi;
    int pisteet;
  } askeleet[] = {
      {u'a', N::Osui, "KAL", 1},     // lower case; the last A goes
      {u'a', N::Osui, "KL", 2},
      {u'a', N::Virhe, "KL", -8},    // the same letter once more: not on the row
      {u' ', N::Virhe, "KL", -18},
      {u'\r', N::Virhe, "KL", -28},  // Enter and Backspace count too
      {u'\b', N::Virhe, "KL", -38},
      {u'k', N::Osui, "L", -37},
  };
  for (const Askel& a : askeleet) {
    EXPECT_EQ(peli.Näppäin(a.merkki), a.tulos);
    EXPECT_EQ(peli.KirjainRivi, QString::fromUtf8(a.rivi));
    EXPECT_EQ(peli.Pistemäärä, a.pisteet);
  }
  EXPECT_EQ(peli.pisteteksti(), QStringLiteral("-37"));
  peli.KirjainRivi = QString::fromUtf8("ÄÖ");
  EXPECT_EQ(peli.Näppäin(QChar(0xE4)), N::Osui);  // ä takes Ä
  EXPECT_EQ(peli.KirjainRivi, QString::fromUtf8("Ö"));
}

TEST_F(Rivipeli, TheIntervalShrinksByFivePercentEveryNinthTick) {
  peli.Aloita();
  s.oletus = 0;  // always A
  const int odotettu[] = {500, 475, 451, 428, 407, 387, 368, 350, 332, 315, 299};
  std::vector<int> välit;
  for (int i = 0; i < 10 * 9; ++i) {
    if (i % 9 == 0) välit.push_back(peli.Väli);
    ASSERT_EQ(tikki(1000), T::Jatkuu);
    peli.KirjainRivi.clear();
  }
  välit.push_back(peli.Väli);
  EXPECT_EQ(välit, std::vector<int>(std::begin(odotettu), std::end(odotettu)));
  EXPECT_EQ(peli.Tikit, 0);
  tikki(1000);
  EXPECT_EQ(peli.Tikit, 1);
}

TEST_F(Rivipeli, TheGameEndsWhenTheRowNoLongerFits) {
  peli.Aloita();
  for (int i = 0; i < 20; ++i) ASSERT_EQ(tikki(), T::Jatkuu) << i;  // 20 letters fit exactly
  EXPECT_EQ(peli.KirjainRivi.size(), 20);
  EXPECT_EQ(tikki(), T::Täynnä);
  EXPECT_EQ(peli.KirjainRivi.size(), 21);
  // While the score is offered, later ticks pass over.
  EXPECT_EQ(tikki(), T::Ohitettu);
  EXPECT_EQ(peli.KirjainRivi.size(), 21);
}

TEST_F(Rivipeli, LettersArriveFromTheFavouredPool) {
  peli.Aloita();
  s.arvot = {0.5, 0.0, 0.9, 28.5 / 29};  // common letters: A; all letters: Ö
  tikki();
  tikki();
  EXPECT_EQ(peli.KirjainRivi, QString::fromUtf8("AÖ"));
}
