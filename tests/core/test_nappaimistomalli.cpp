/*
 * Checks the keyboard model that LuoNäppäimistö builds from a character size. At full size it
 * checks each key's label, rectangle in twips, shape and colour. At smaller sizes the key sizes
 * scale while the origin (240, 120) and the 50-twip row gap stay. It also covers how a size picks
 * its scale row, the free lookups from label to key and from key to colour, and hit testing, where
 * a point goes to the front key in draw order and follows a key moved by siirrä. Each test builds
 * its own model through luo, since a model ignores a second build.
 */
#include <gtest/gtest.h>

#include "keyboard/Nappaimistomalli.h"

namespace {

using K = Näppäinkuva;
// Short names so that each table row fits on one line.
constexpr K N = K::Normaali, K2 = K::Näppäin2, K3 = K::Näppäin3, K4 = K::Näppäin4, K5 = K::Näppäin5;

// One expected key: its index, label, full-size left, top, width and height, shape and label
// colour.
struct Rivi {
  int i;
  const char16_t* kirjain;
  double vasen, ylä, leveys, korkeus;
  Näppäinkuva kuva;
  int väri;
};

// The keyboard at full size (font sizes 12 and 14), key by key.
const Rivi Täysikokoinen[NäppäinLkm] = {
      {0, u"§", 240, 120, 675, 705, N, 9},
      {1, u"1", 915, 120, 675, 705, N, 9},
      {2, u"2", 1590, 120, 675, 705, N, 9},
      {3, u"3", 2265, 120, 675, 705, N, 13},
      {4, u"4", 2940, 120, 675, 705, N, 12},
      {5, u"5", 3615, 120, 675, 705, N, 1},
      {6, u"6", 4290, 120, 675, 705, N, 1},
      {7, u"7", 4965, 120, 675, 705, N, 1},
      {8, u"8", 5640, 120, 675, 705, N, 1},
      {9, u"9", 6315, 120, 675, 705, N, 12},
      {10, u"0", 6990, 120, 675, 705, N, 13},
      {11, u"+", 7665, 120, 675, 705, N, 9},
      {12, u"´", 8340, 120, 675, 705, N, 9},
      {13, u"<--", 9015, 120, 1350, 600, K4, 9},
      {14, u"Enter", 9352.5, 875, 900, 1200, K5, 9},
      {15, u"-->|", 240, 875, 1012.5, 600, K2, 9},
      {16, u"Q", 1252.5, 875, 675, 705, N, 9},
      {17, u"W", 1927.5, 875, 675, 705, N, 13},
      {18, u"E", 2602.5, 875, 675, 705, N, 12},
      {19, u"R", 3277.5, 875, 675, 705, N, 1},
      {20, u"T", 3952.5, 875, 675, 705, N, 1},
      {21, u"Y", 4627.5, 875, 675, 705, N, 1},
      {22, u"U", 5302.5, 875, 675, 705, N, 1},
      {23, u"I", 5977.5, 875, 675, 705, N, 12},
      {24, u"O", 6652.5, 875, 675, 705, N, 13},
      {25, u"P", 7327.5, 875, 675, 705, N, 9},
      {26, u"Å", 8002.5, 875, 675, 705, N, 9},
      {27, u"^", 8677.5, 875, 675, 705, N, 9},
      {28, u"Caps", 240, 1475, 1224, 600, K2, 9},
      {29, u"A", 1464, 1475, 675, 705, N, 9},
      {30, u"S", 2139, 1475, 675, 705, N, 13},
      {31, u"D", 2814, 1475, 675, 705, N, 12},
      {32, u"F", 3489, 1475, 675, 705, N, 1},
      {33, u"G", 4164, 1475, 675, 705, N, 1},
      {34, u"H", 4839, 1475, 675, 705, N, 1},
      {35, u"J", 5514, 1475, 675, 705, N, 1},
      {36, u"K", 6189, 1475, 675, 705, N, 12},
      {37, u"L", 6864, 1475, 675, 705, N, 13},
      {38, u"Ö", 7539, 1475, 675, 705, N, 9},
      {39, u"Ä", 8214, 1475, 675, 705, N, 9},
      {40, u"'", 8889, 1475, 675, 705, N, 9},
      {41, u"Shift", 240, 2075, 1485, 600, K4, 9},
      {42, u"Z", 1725, 2075, 675, 705, N, 9},
      {43, u"X", 2400, 2075, 675, 705, N, 13},
      {44, u"C", 3075, 2075, 675, 705, N, 12},
      {45, u"V", 3750, 2075, 675, 705, N, 1},
      {46, u"B", 4425, 2075, 675, 705, N, 1},
      {47, u"N", 5100, 2075, 675, 705, N, 1},
      {48, u"M", 5775, 2075, 675, 705, N, 1},
      {49, u",", 6450, 2075, 675, 705, N, 12},
      {50, u".", 7125, 2075, 675, 705, N, 13},
      {51, u"-", 7800, 2075, 675, 705, N, 9},
      {52, u"Shift", 8475, 2075, 1890, 600, K4, 9},
      {53, u"Ctrl", 240, 2675, 1012.5, 600, K2, 9},
      {54, u"Alt", 1927.5, 2675, 1012.5, 600, K2, 13},
      {55, u" ", 2940, 2675, 4725, 600, K3, 0},
      {56, u"Alt gr", 7665, 2675, 1012.5, 600, K2, 9},
};

// Returns a newly built model, because LuoNäppäimistö on an already built model keeps the first
// keyboard.
Näppäimistömalli luo(float merkkikoko) {
  Näppäimistömalli m;
  m.LuoNäppäimistö(merkkikoko);
  return m;
}

}  // namespace

TEST(Nappaimistomalli, FullSizeKeysMatchTheTable) {
  const Näppäimistömalli m = luo(12);
  for (const Rivi& r : Täysikokoinen) {
    SCOPED_TRACE(r.i);
    const Näppäin& k = m.näppäin(r.i);
    EXPECT_EQ(k.kirjain, QString::fromUtf16(r.kirjain));
    EXPECT_DOUBLE_EQ(k.vasen, r.vasen);
    EXPECT_DOUBLE_EQ(k.ylä, r.ylä);
    EXPECT_DOUBLE_EQ(k.leveys, r.leveys);
    EXPECT_DOUBLE_EQ(k.korkeus, r.korkeus);
    EXPECT_EQ(k.kuva, r.kuva);
    EXPECT_EQ(k.väri, r.väri);
  }
}

// Both sizes use the full-size geometry: identical rectangles, window height and pen width. Only
// the label font size (10 against 12) and the label offset (180 against 200) differ.
TEST(Nappaimistomalli, SizesFourteenAndTwelveDifferOnlyInTheLabels) {
  const Näppäimistömalli m12 = luo(12), m14 = luo(14);
  for (int i = 0; i < NäppäinLkm; ++i) EXPECT_EQ(m12.näppäin(i).alue(), m14.näppäin(i).alue()) << i;
  EXPECT_EQ(m12.ikkunanKorkeus(), m14.ikkunanKorkeus());
  EXPECT_EQ(m12.mittakaava().kirjainkoko, 10);
  EXPECT_EQ(m14.mittakaava().kirjainkoko, 12);
  EXPECT_EQ(m12.mittakaava().KirjainSiirtymä, 180);
  EXPECT_EQ(m14.mittakaava().KirjainSiirtymä, 200);
  EXPECT_EQ(m12.mittakaava().kynänleveys, m14.mittakaava().kynänleveys);
}

// Row keys touch edge to edge, so a row's right edge is 240 plus its scaled widths: at size 8 (s
// 0.6), 240 + 13 × 405 + 810 = 6315, and at full size 240 + 13 × 675 + 1350 = 10365.
TEST(Nappaimistomalli, SmallerSizesScaleTheKeysButNotTheOriginOrGaps) {
  struct Tapaus {
    float merkkikoko;
    double s, korkeus, oikeaReuna;
    int kynä;
  };
  const Tapaus tapaukset[] = {
      {8, 0.6, 2533, 6315, 3}, {10, 0.8, 3154, 8340, 6}, {12, 1, 3775, 10365, 8}, {14, 1, 3775, 10365, 8}};
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.merkkikoko);
    const Näppäimistömalli m = luo(t.merkkikoko);
    EXPECT_NEAR(m.ikkunanKorkeus(), t.korkeus, 1e-9);
    EXPECT_NEAR(m.oikeaReuna(), t.oikeaReuna, 1e-9);
    // Backspace and the right Shift must end on the same right edge at every size.
    EXPECT_NEAR(m.näppäin(13).vasen + m.näppäin(13).leveys, t.oikeaReuna, 1e-9);
    EXPECT_NEAR(m.näppäin(52).vasen + m.näppäin(52).leveys, t.oikeaReuna, 1e-9);
    EXPECT_EQ(m.mittakaava().kynänleveys, t.kynä);
    EXPECT_EQ(m.näppäin(0).vasen, 240);
    EXPECT_EQ(m.näppäin(0).ylä, 120);
    // The gap between the number row and the Tab row stays 50 and does not scale.
    EXPECT_NEAR(m.näppäin(15).ylä - (m.näppäin(0).ylä + m.näppäin(0).korkeus), 50, 1e-9);
    for (const Rivi& r : Täysikokoinen) {
      EXPECT_NEAR(m.näppäin(r.i).leveys, r.leveys * t.s, 1e-9) << r.i;
      EXPECT_NEAR(m.näppäin(r.i).korkeus, r.korkeus * t.s, 1e-9) << r.i;
      EXPECT_EQ(m.näppäin(r.i).kuva, r.kuva) << r.i;
    }
  }
}

TEST(Nappaimistomalli, SizesWithoutARowTakeTheNearestOne) {
  // A size between two rows takes the larger one (9 gives 10, 13 gives 14). A size above 14 takes
  // 14, and zero or a negative size takes the full-size row 12 rather than the nearest.
  const std::pair<float, float> tapaukset[] = {{8, 8},  {10, 10}, {12, 12}, {14, 14}, {6, 8},  {9, 10},
                                               {11, 12}, {13, 14}, {24, 14}, {0, 12}, {-3, 12}};
  for (auto [koko, rivi] : tapaukset) EXPECT_EQ(MittakaavaRivi(koko).Merkkikoko, rivi) << koko;
}

// The second build is ignored: the size-8 row and its 2533 height stay. Building sets Luotu and
// leaves Piirretään false.
TEST(Nappaimistomalli, BuildingTwiceKeepsTheFirstKeyboard) {
  Näppäimistömalli m;
  EXPECT_FALSE(m.Luotu);
  m.LuoNäppäimistö(8);
  EXPECT_TRUE(m.Luotu);
  EXPECT_FALSE(m.Piirretään);
  m.LuoNäppäimistö(12);
  EXPECT_EQ(m.mittakaava().Merkkikoko, 8);
  EXPECT_NEAR(m.ikkunanKorkeus(), 2533, 1e-9);
}

TEST(Nappaimistomalli, KeyOfALabel) {
  // The match is exact and case-sensitive, so "a", "", and "AS" find nothing. "Shift" names both
  // 41 and 52 and gives the lower index 41.
  const std::pair<const char16_t*, int> tapaukset[] = {
      {u"A", 29},  {u" ", 55},  {u"§", 0},      {u"Shift", 41}, {u"a", -1}, {u"!", -1},
      {u"Ö", 38},  {u"Å", 26},  {u"'", 40},     {u"-", 51},     {u"´", 12}, {u"Enter", 14},
      {u"Alt gr", 56}, {u"", -1}, {u"AS", -1}};
  for (auto [kirjain, näppäin] : tapaukset)
    EXPECT_EQ(KirjaimenNäppäin(QString::fromUtf16(kirjain)), näppäin) << QString::fromUtf16(kirjain).toStdString();
}

TEST(Nappaimistomalli, LabelColourByFinger) {
  // Indexes outside the table (-1 and 57) give 0, as the space bar does. The other values agree
  // with the table's colour column.
  const std::pair<int, int> tapaukset[] = {{54, 13}, {55, 0},  {13, 9}, {57, 0}, {-1, 0}, {0, 9},  {5, 1},
                                           {8, 1},   {35, 1},  {48, 1}, {4, 12}, {49, 12}, {3, 13}, {50, 13},
                                           {29, 9},  {56, 9},  {14, 9}};
  for (auto [näppäin, väri] : tapaukset) EXPECT_EQ(NäppäimenVäri(näppäin), väri) << näppäin;
}

// The draw order starts with Enter and then runs from 56 down to 0, so a lower index is painted
// later and lies in front.
TEST(Nappaimistomalli, LowerIndexIsInFrontAndEnterBehindAll) {
  Näppäimistömalli m = luo(12);
  const auto& j = m.piirtojärjestys();
  EXPECT_EQ(j.front(), 14);
  EXPECT_EQ(j[1], 56);
  EXPECT_EQ(j.back(), 0);
  struct Tapaus {
    double x, y;
    int näppäin;
  };
  // At (1500, 1520) Q spans x 1252.5–1927.5 and y 875–1580, and A spans x 1464–2139 and y
  // 1475–2180. Both contain the point, and Q (16) wins as the lower index. Likewise ' (40) wins
  // over Enter (14) at (9400, 1600).
  const Tapaus tapaukset[] = {
      {1500, 1520, 16},   // Q hangs over the top of A
      {1500, 1600, 29},   // below Q's overhang
      {9400, 1600, 40},   // ' covers the left of Enter
      {10000, 1600, 14},  // the uncovered part of Enter
      {9400, 900, 14},    // Enter in the Tab row
      {5000, 2900, 55},   // space bar
      {100, 100, -1},     // margin
      {9000, 850, -1},    // the gap under the number row
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(m.näppäinKohdassa(QPointF(t.x, t.y)), t.näppäin) << t.x << "," << t.y;

  // A pressed key is hit where it stands now.
  m.siirrä(55, 50, 50);
  // siirrä shifts the space bar by 50 twips on both axes, so its left moves from 2940 to 2990.
  EXPECT_EQ(m.näppäin(55).vasen, 2990);
  // The moved bottom edge is 2675 + 50 + 600 = 3325, so y 3300 is still on the key.
  EXPECT_EQ(m.näppäinKohdassa(QPointF(3000, 3300)), 55);
  // x 2960 lies left of the moved key and right of Alt, which ends at 2940, so no key is hit.
  EXPECT_EQ(m.näppäinKohdassa(QPointF(2960, 3000)), -1);
  // Moving back by the opposite amounts restores the exact original rectangle.
  m.siirrä(55, -50, -50);
  EXPECT_EQ(m.näppäin(55).alue(), QRectF(2940, 2675, 4725, 600));
}
