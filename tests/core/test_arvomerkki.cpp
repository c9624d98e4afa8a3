// ArvoMerkki: the pools that each set of group bits gives, and the weight of
// the common letters over many draws of the real random source.
#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "Pelivaleet.h"
#include "store/Sovellus.h"
#include "base/Todelliset.h"
#include "games/ArvoMerkki.h"

namespace {
const Merkkivarastot kMerkit;
}

TEST(ArvoMerkki, PoolsOfTheGroupBits) {
  const QString yleiset5 = kMerkit.YleisetKirjaimet.repeated(5);
  struct Tapaus {
    bool suosi;
    int ryhmät;
    double valinta;  // the first draw, which picks the letters when it is made
    QString joukko;
  } tapaukset[] = {
      {false, 1, -1, kMerkit.KaikkiKirjaimet},
      {true, 1, 0.8, yleiset5},
      {true, 1, 0.80001, kMerkit.KaikkiKirjaimet},
      {true, 5, 0.3, yleiset5 + kMerkit.Numeromerkit},
      {true, 5, 0.9, kMerkit.KaikkiKirjaimet + kMerkit.Numeromerkit},
      {false, 17, -1, kMerkit.KaikkiKirjaimet + QStringLiteral("abcdefghijklmnopqrstuvwxyzåäö")},
      {true, 17, 0.1, yleiset5 + yleiset5.toLower()},
      {false, 16, -1, QString()},  // lower case alone adds nothing
      {false, 2 | 4 | 8, -1, kMerkit.Välimerkit + kMerkit.Numeromerkit + kMerkit.Erikoismerkit},
      {false, 0, -1, QString()},
  };
  for (const Tapaus& t : tapaukset) {
    Arvonta s;
    if (t.valinta >= 0) s.arvot = {t.valinta};
    EXPECT_EQ(ArvoMerkkijoukko(kMerkit, s, t.suosi, t.ryhmät), t.joukko) << t.ryhmät;
    EXPECT_EQ(s.kutsut, t.valinta >= 0 ? 1 : 0) << t.ryhmät;
  }
  EXPECT_EQ(yleiset5.size() + 9, 104);
}

TEST(ArvoMerkki, PicksThePositionOfTheSecondDraw) {
  Arvonta s;
  s.arvot = {0.9, 0.0, 0.9, 0.99999, 0.2, 103.5 / 104};
  EXPECT_EQ(ArvoMerkki(kMerkit, s, true, 1), QStringLiteral("A"));
  EXPECT_EQ(ArvoMerkki(kMerkit, s, true, 1), QString::fromUtf8("Ö"));
  EXPECT_EQ(ArvoMerkki(kMerkit, s, true, 5), QStringLiteral("9"));  // 95 letters, then 1..9
  Arvonta tyhjä;
  EXPECT_EQ(ArvoMerkki(kMerkit, tyhjä, false, 0), QString());
}

TEST(ArvoMerkki, CommonLettersWeighFiveToOneWithAFixedSeed) {
  TodellinenSatunnainen s;  // the fixed seed of a fresh generator
  std::map<QChar, int> lkm;
  constexpr int kArvontoja = 145 * 400;
  for (int i = 0; i < kArvontoja; ++i) {
    const QString m = ArvoMerkki(kMerkit, s, true, 1);
    ASSERT_EQ(m.size(), 1);
    ASSERT_TRUE(kMerkit.KaikkiKirjaimet.contains(m)) << m.toStdString();
    ++lkm[m[0]];
  }
  // A letter outside the common ones comes from the 20 % of whole alphabets:
  // one draw in 145. B, C, D and the others each about 400 times.
  for (QChar c : QStringLiteral("BCDFGQWXZÅ")) {
    EXPECT_GT(lkm[c], 320) << QString(c).toStdString();
    EXPECT_LT(lkm[c], 480) << QString(c).toStdString();
  }
  // A common letter: 0.8 / 19 + 0.2 / 29 of the draws.
  EXPECT_NEAR(lkm[u'A'] / double(kArvontoja), 0.8 / 19 + 0.2 / 29, 0.004);
}
