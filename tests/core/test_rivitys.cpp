// Rewrapping the text to lines of at most 70 characters.
#include <gtest/gtest.h>

#include <QStringList>

#include "store/Sovellus.h"
#include "texts/Rivitys.h"

namespace {

QString toistaen(QChar c, int n) { return QString(n, c); }

TEST(Tekstinrivitys, CutsAtTheLastBlankWithinSeventy) {
  // 75 characters, the last blank within the first 70 at position 66.
  const QString rivi = toistaen(u'a', 30) + u' ' + toistaen(u'b', 34) + u' ' + toistaen(u'c', 9);
  ASSERT_EQ(rivi.size(), 75);
  ASSERT_EQ(rivi.lastIndexOf(u' '), 65);
  EXPECT_EQ(Rivitä({rivi}), QStringList({rivi.left(65), toistaen(u'c', 9)}));
}

TEST(Tekstinrivitys, ShortLinesStayAsTheyAre) {
  const QString kuusikymmentä = toistaen(u'x', 29) + u' ' + toistaen(u'y', 30);
  const QString seitsemänkymmentä = toistaen(u'z', 70);
  EXPECT_EQ(Rivitä({kuusikymmentä, seitsemänkymmentä}), QStringList({kuusikymmentä, seitsemänkymmentä}));
}

TEST(Tekstinrivitys, LinesWithoutABlankAreCutAfterSeventyCharacters) {
  QString rivi;
  for (int i = 0; i < 150; ++i) rivi += QChar(u'a' + i % 26);
  const QStringList palat = Rivitä({rivi});
  EXPECT_EQ(palat, QStringList({rivi.left(70), rivi.mid(70, 70), rivi.mid(140)}));
  EXPECT_EQ(palat.join(QString()), rivi);  // no character lost
}

TEST(Tekstinrivitys, ABlankOnlyAtTheStartDoesNotCutAnEmptyPiece) {
  const QString rivi = u' ' + toistaen(u'q', 79);
  EXPECT_EQ(Rivitä({rivi}), QStringList({rivi.left(70), rivi.mid(70)}));
}

TEST(Tekstinrivitys, PiecesKeepTheirBlanksAroundADoubleBlank) {
  // Two blanks at 70 and 71: the cut drops the one at 70 and keeps the other.
  const QString rivi = toistaen(u'a', 69) + QStringLiteral("  ") + toistaen(u'b', 10);
  EXPECT_EQ(Rivitä({rivi}), QStringList({toistaen(u'a', 69), u' ' + toistaen(u'b', 10)}));
  const QString toinen = toistaen(u'a', 68) + QStringLiteral("  ") + toistaen(u'b', 10);
  EXPECT_EQ(Rivitä({toinen}), QStringList({toistaen(u'a', 68) + u' ', toistaen(u'b', 10)}));
}

TEST(Tekstinrivitys, TheBufferKeepsTwoHundredLinesAndCountsTheRest) {
  Harjoituspuskuri p;
  // 150 lines of 100 characters make 300 lines after rewrapping.
  const QString pitkä = toistaen(u'k', 60) + u' ' + toistaen(u'l', 39);
  for (int i = 0; i < 150; ++i) p.lisää(pitkä);
  EXPECT_EQ(RivitäPuskuri(p), 100);
  EXPECT_EQ(p.RiviLkm, 200);
  EXPECT_EQ(p.HarjoitusRivit[1], toistaen(u'k', 60));
  EXPECT_EQ(p.HarjoitusRivit[200], toistaen(u'l', 39));

  Harjoituspuskuri lyhyt;
  lyhyt.lisää(pitkä);
  lyhyt.lisää(QStringLiteral("Loppu."));
  EXPECT_EQ(RivitäPuskuri(lyhyt), 0);
  EXPECT_EQ(lyhyt.RiviLkm, 3);
  EXPECT_EQ(lyhyt.HarjoitusRivit[3], QStringLiteral("Loppu."));
  EXPECT_TRUE(lyhyt.HarjoitusRivit[4].isEmpty());
}

TEST(Tekstinrivitys, ALineOfMegabytesFillsTheBufferAndCountsTheRest) {
  // Each cut looks back from where its piece starts, so such a line costs
  // its length; copying the rest for every piece made it take minutes.
  QString sanat;
  while (sanat.size() < (1 << 20)) sanat += QStringLiteral("kissa ");
  const QString ilman(1 << 20, u'x');
  for (const QString& rivi : {sanat, ilman}) {
    Harjoituspuskuri p;
    p.lisää(rivi);
    const int pois = RivitäPuskuri(p);
    EXPECT_EQ(p.RiviLkm, 200);
    EXPECT_EQ(p.HarjoitusRivit[1].size(), rivi == ilman ? 70 : 65);
    EXPECT_EQ(pois + 200, Rivitä({rivi}).size());
  }
}

}  // namespace
