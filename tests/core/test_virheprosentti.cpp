// The error percentage of the reports and the speed test, worked out in
// whole tenths.
#include <gtest/gtest.h>

#include "texts/Nopeustestaus.h"
#include "texts/Virheprosentti.h"

namespace {

const QLocale suomi(QLocale::Finnish, QLocale::Finland);

TEST(Virheprosentti, TenthsWithoutBinaryFractions) {
  struct Tapaus {
    qint32 virheet, merkit;
    const char* odotettu;
  };
  const Tapaus tapaukset[] = {
      {3, 2000, "0,2"},   // exactly 0,15: a double holds 0,1499...
      {9, 2000, "0,5"},   // exactly 0,45: 9 / 2000 · 100 lands at 0,4499...
      {1, 2000, "0,1"},   // 0,05
      {1, 16, "6,3"},     // 6,25
      {7, 8, "87,5"},     // exact, nothing to round
      {1, 3, "33,3"},
      {2, 3, "66,7"},
      {12, 1520, "0,8"},
      {1, 20000, "0,0"},  // 0,005
      {0, 2000, "0,0"},
      {5, 0, "0,0"},  // no characters: nothing to divide by
      {0, 0, "0,0"},
      {3000, 10, "30000,0"},
      {2147483647, 1, "214748364700,0"},
      {1, 2147483647, "0,0"},
      {2147483647, 2147483647, "100,0"},
      {2147483647, 2000000000, "107,4"},
      {-1, 20000, "0,0"},  // never a negative zero
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(Virheprosentti(t.virheet, t.merkit, suomi), QString::fromUtf8(t.odotettu))
        << t.virheet << " / " << t.merkit;
  // Negative counts only come from a hand-edited file: the locale's minus
  // sign before the same figure.
  EXPECT_EQ(Virheprosentti(-3, 2000, suomi), suomi.negativeSign() + "0,2");
  EXPECT_EQ(Virheprosentti(3, -2000, QLocale::c()), "-0.2");
  EXPECT_EQ(Virheprosentti(3, 2000, QLocale::c()), "0.2");
  EXPECT_EQ(Virheprosentti(12345, 10, QLocale::c()), "123450.0");  // no group separator
}

// The speed test's own box shows the same figure as its list and the report.
TEST(Virheprosentti, SpeedTestBoxUsesIt) {
  EXPECT_EQ(NopeustestinTulos(2000, 9, suomi),
            "Kirjoitit nopeustestissä 2000 merkkiä,\r\nvirheitä oli 9, eli virheprosentti 0,5 %\r\n");
  EXPECT_EQ(Virheosuus(2000, 3, suomi), "virheitä oli 3, eli virheprosentti 0,2 %");
}

}  // namespace
