// Where a strike line lands over a missed word of the text drill's page.
#include <gtest/gtest.h>

#include "texts/Tekstiharjoitus.h"

namespace {

struct Viiva {
  int P, r;
  double cw, lh;
  QLineF odotettu;
};

TEST(Viivanpaikka, FromTheFirstCharacterToTheBlankAfterTheWord) {
  const QString E = QStringLiteral("Kissa istuu puussa");
  for (const Viiva& v : {
           // istuu: characters 7..11, the blank at 12
           Viiva{7, 0, 120, 240, QLineF(780, 160, 1380, 160)},
           Viiva{1, 0, 120, 240, QLineF(60, 160, 660, 160)},
           // the last word has no blank after it: the line still ends half a
           // character past it
           Viiva{13, 2, 120, 240, QLineF(1500, 640, 2220, 640)},
           // past the end of the line: a stroke of five characters
           Viiva{20, 5, 120, 240, QLineF(2340, 1360, 2940, 1360)},
           // measurements are rounded to whole twips
           Viiva{7, 1, 117.2, 250, QLineF(762, 417, 1348, 417)},
       }) {
    EXPECT_EQ(ViivanPaikka(E, v.P, v.r, v.cw, v.lh), v.odotettu) << v.P << " " << v.r;
  }
  // A height given by the window's font: that far down the row.
  EXPECT_EQ(ViivanPaikka(E, 7, 0, 120, 240, 130.4), QLineF(780, 130, 1380, 130));
  EXPECT_EQ(ViivanPaikka(E, 7, 2, 120, 240, 130.4), QLineF(780, 610, 1380, 610));
}

TEST(Viivanpaikka, AWordAfterADoubleBlank) {
  // The wrap can leave a blank at the start of a line.
  EXPECT_EQ(ViivanPaikka(QStringLiteral(" sana  toinen"), 2, 0, 100, 200), QLineF(150, 133, 550, 133));
  EXPECT_EQ(ViivanPaikka(QStringLiteral(" sana  toinen"), 8, 0, 100, 200), QLineF(750, 133, 1350, 133));
}

}  // namespace
