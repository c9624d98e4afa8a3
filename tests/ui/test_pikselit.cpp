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
