// Strike lines as the learner sees them, read from painted pixels: a stroke
// past the end of a long line runs on over the page's frame, whole. ctest
// runs this suite at scale 1 and again with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QTest>

#include "Osoitin.h"
#include "Valeet.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

// Light red combined by AND with what is beneath: white paper and the grey
// window turn red, a grey button edge dark red; no green or blue is left.
bool punainen(const QColor& c) { return c.red() >= 120 && c.green() <= 40 && c.blue() <= 40; }

}  // namespace

TEST(Pikselit, AStrokePastTheEndOfALongLineIsDrawnWhole) {
  for (const float koko : {8.0f, 12.0f, 14.0f}) {
    SCOPED_TRACE(koko);
    Testiympäristö t;
    t.app->Käyttäjät = {"Testi"};
    t.app->KäyttäjäNro = 0;
    t.app->asetukset.Merkkikoko = koko;
    t.app->asetukset.RivinLopetusVälilyönnillä = 0;
    // 68 characters: the stroke for a word typed after the last one ends
    // 6.5 characters further, past the page's 72 columns.
    const QString rivi = QString("Kissa istuu puussa ja katselee alas pihalle, jossa koira haukkuu nyt").left(68);
    ASSERT_EQ(rivi.size(), 68);
    t.app->puskuri.lisää(rivi);
    t.app->puskuri.lisää("Toinen rivi.");
    Tekstiharjoitukset d(*t.ui);
    d.valmistele();
    d.show();
    QTest::keyClicks(d.Syöttöruutu, rivi + " x");
    QTest::keyClick(d.Syöttöruutu, Qt::Key_Return);
    ASSERT_EQ(t.app->VirheKohdat, "70 ");
    ASSERT_EQ(d.Tekstiruutu->viivat().size(), 1);

    const QLineF viiva = d.Tekstiruutu->viivat()[0].translated(d.Tekstiruutu->pos());
    const int kehys = d.Tekstiruutu->geometry().right();
    ASSERT_GT(viiva.x2() - 3, kehys + 3) << "the stroke must reach past the page's frame";
    const int y = int(viiva.y1());
    for (int x = int(viiva.x1()) + 2; x <= int(viiva.x2()) - 2; ++x) {
      if (std::abs(x - kehys) <= 1) continue;  // the frame itself stays black
      EXPECT_TRUE(punainen(pikseli(&d, QPoint(x, y)))) << "x " << x << ": " << pikseli(&d, QPoint(x, y)).name().toStdString();
    }
    d.close();
  }
}

// The strike over a missed word runs through the middle of the small
// letters, so that it reads as a strike: not at their feet, where the
// 3-pixel line merged with them and cut them off.
TEST(Pikselit, AStrikeRunsThroughTheMiddleOfTheSmallLetters) {
  for (const float koko : {8.0f, 10.0f, 12.0f, 14.0f}) {
    SCOPED_TRACE(koko);
    Testiympäristö t;
    t.app->Käyttäjät = {"Testi"};
    t.app->KäyttäjäNro = 0;
    t.app->asetukset.Merkkikoko = koko;
    t.app->asetukset.RivinLopetusVälilyönnillä = 0;
    // Only letters of the small letters' height.
    t.app->puskuri.lisää("sanoma vene ravun");
    t.app->puskuri.lisää("Toinen rivi.");
    Tekstiharjoitukset d(*t.ui);
    d.valmistele();
    d.show();
    QTest::keyClicks(d.Syöttöruutu, "sanoma venx ravun");
    QTest::keyClick(d.Syöttöruutu, Qt::Key_Return);
    ASSERT_EQ(t.app->VirheKohdat, "8 ");

    const QImage kuva = d.grab().toImage();
    const qreal dpr = kuva.devicePixelRatio();
    const int rivi = d.Tekstiruutu->fontMetrics().lineSpacing();
    // Rows of one word on the page's first row that hold something of the
    // kind asked, in the image's pixels.
    auto rivit = [&](int alku, int loppu, auto&& onko) {
      int ylin = 1 << 30, alin = -1;
      const QPoint a = d.sivunKohta(0, alku - 1), b = d.sivunKohta(0, loppu);
      for (int y = int(a.y() * dpr); y < int((a.y() + rivi) * dpr); ++y)
        for (int x = int(a.x() * dpr); x < int(b.x() * dpr); ++x)
          if (onko(kuva.pixelColor(x, y))) ylin = std::min(ylin, y), alin = std::max(alin, y);
      return std::pair{ylin, alin};
    };
    const auto [musteYlä, musteAla] = rivit(1, 6, [](const QColor& c) { return qGray(c.rgb()) < 100; });
    const auto [viivaYlä, viivaAla] = rivit(8, 11, punainen);
    ASSERT_GE(viivaAla, 0) << "no strike";
    EXPECT_GT(viivaYlä, musteYlä);
    EXPECT_LT(viivaAla, musteAla);
    EXPECT_NEAR((viivaYlä + viivaAla) / 2.0, (musteYlä + musteAla) / 2.0, 1.5 * dpr);
    d.close();
  }
}
