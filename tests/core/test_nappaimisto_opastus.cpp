#include <gtest/gtest.h>

#include <algorithm>

#include "keyboard/Opastus.h"

namespace {

Näppäimistömalli täysikokoinen() {
  Näppäimistömalli m;
  m.LuoNäppäimistö(12);
  return m;
}

struct OdotettuNuoli {
  int mistä, mihin;
  double x1, y1, x2, y2;
  QPointF sivu1, sivu2;  // the ends of the head strokes at +30° and −30°
};

void vertaa(const Nuoli& n, const OdotettuNuoli& o) {
  EXPECT_EQ(n.mistä, o.mistä);
  EXPECT_EQ(n.mihin, o.mihin);
  EXPECT_EQ(n.varsi, QLineF(o.x1, o.y1, o.x2, o.y2));
  EXPECT_EQ(n.kärki1.p1(), n.varsi.p2());
  EXPECT_EQ(n.kärki2.p1(), n.varsi.p2());
  EXPECT_NEAR(n.kärki1.x2(), o.sivu1.x(), 1e-3);
  EXPECT_NEAR(n.kärki1.y2(), o.sivu1.y(), 1e-3);
  EXPECT_NEAR(n.kärki2.x2(), o.sivu2.x(), 1e-3);
  EXPECT_NEAR(n.kärki2.y2(), o.sivu2.y(), 1e-3);
}

}  // namespace

TEST(NappaimistoOpastus, LessonsWithoutArrows) {
  for (int nro : {-1, 0, 1, 20, 100}) EXPECT_EQ(HarjoituksenNuolet(nro), "") << nro;
  EXPECT_EQ(HarjoituksenNuolet(2), "JUFR");
  EXPECT_EQ(HarjoituksenNuolet(19), "A1A2D3Ö0");
  const Näppäimistömalli m = täysikokoinen();
  EXPECT_TRUE(Nuolet(m, HarjoituksenNuolet(1)).isEmpty());
}

// Key centres are rounded halves to even: A at (1801.5, 1827.5) gives
// (1802, 1828), left Shift at (982.5, 2375) gives (982, 2375).
TEST(NappaimistoOpastus, LessonFourPointsAtTheShiftKeys) {
  const Näppäimistömalli m = täysikokoinen();
  EXPECT_EQ(HarjoituksenNuolet(4), QString::fromUtf16(u"A\x01Ö\x02"));
  const QList<Nuoli> n = Nuolet(m, HarjoituksenNuolet(4));
  ASSERT_EQ(n.size(), 2);
  // Leftward: the head flips to the right of the tip.
  vertaa(n[0], {29, 41, 1802, 1828, 982, 2375, {1231.477, 2358.840}, {1092.744, 2150.866}});
  vertaa(n[1], {38, 52, 7876, 1828, 9420, 2375, {9257.664, 2184.876}, {9174.180, 2420.525}});
}

TEST(NappaimistoOpastus, LessonThirteenDrawsTwoArrowsFromO) {
  const Näppäimistömalli m = täysikokoinen();
  const QList<Nuoli> n = Nuolet(m, HarjoituksenNuolet(13));
  ASSERT_EQ(n.size(), 3);
  vertaa(n[0], {29, 42, 1802, 1828, 2062, 2428, {2090.610, 2179.642}, {1861.221, 2279.044}});
  vertaa(n[1], {38, 26, 7876, 1828, 8340, 1228, {8108.671, 1322.800}, {8306.434, 1475.736}});
  vertaa(n[2], {38, 51, 7876, 1828, 8138, 2428, {8165.914, 2179.563}, {7936.804, 2279.608}});
}

TEST(NappaimistoOpastus, ArrowEdgeCases) {
  const Näppäimistömalli m = täysikokoinen();
  // Same key: the tip moves a twip right and down so the angle exists.
  vertaa(PiirräNuoli(m, "A", "A"), {29, 29, 1802, 1828, 1803, 1829, {1738.295, 1587.519}, {1561.519, 1764.295}});
  // A label without a key stays at key 0.
  vertaa(PiirräNuoli(m, "!", "A"), {0, 29, 578, 472, 1802, 1828, {1749.718, 1583.528}, {1564.140, 1751.041}});
  // The head is 250 twips long at any size.
  Näppäimistömalli pieni;
  pieni.LuoNäppäimistö(8);
  const Nuoli n = PiirräNuoli(pieni, "J", "U");
  EXPECT_NEAR(n.kärki1.length(), 250, 1e-9);
  EXPECT_NEAR(n.kärki2.length(), 250, 1e-9);
  // Both strokes lean 30° off the shaft, back towards its start.
  const QLineF takaisin(n.varsi.p2(), n.varsi.p1());
  for (const QLineF& sivu : {n.kärki1, n.kärki2}) {
    const double kulma = takaisin.angleTo(sivu);
    EXPECT_NEAR(std::min(kulma, 360 - kulma), 30, 1e-6);
  }
  EXPECT_EQ(Nuolet(m, "JUF").size(), 1);
}

TEST(NappaimistoOpastus, BorderZigZagsDownTheLeftEdges) {
  const Näppäimistömalli m = täysikokoinen();
  const QList<QLineF> odotettu = {
      {2265, 120, 2265, 825},       // down the left of 3 to the bottom of the number row
      {2265, 825, 1927.5, 875},     // across to W
      {1927.5, 875, 1927.5, 1580},  // down W
      {1927.5, 1580, 2139, 1475},   {2139, 1475, 2139, 2180},  // S
      {2139, 2180, 2400, 2075},     {2400, 2075, 2400, 2780},  // X
  };
  EXPECT_EQ(Rajaviivat(m, Sormirajat()[0]), odotettu);
  EXPECT_EQ(Näppäimistörajat(m).size(), 7 * 7);
  EXPECT_EQ(Näppäimistörajat(m).mid(0, 7), odotettu);
}

TEST(NappaimistoOpastus, LinesFollowAPressedKey) {
  Näppäimistömalli m = täysikokoinen();
  m.siirrä(30, 50, 50);
  const QList<QLineF> raja = Rajaviivat(m, Sormirajat()[0]);
  EXPECT_EQ(raja[3], QLineF(1927.5, 1580, 2189, 1525));
  EXPECT_EQ(raja[4], QLineF(2189, 1525, 2189, 2230));
  EXPECT_EQ(PiirräNuoli(m, "S", "X").varsi.p1(), QPointF(2526, 1878));
}

TEST(NappaimistoOpastus, BlinkedKeyOfTheNextCharacter) {
  const std::pair<const char16_t*, int> tapaukset[] = {
      {u"", 14}, {u"a", 29}, {u"A", 29}, {u"ö", 38}, {u" ", 55}, {u"!", -1}, {u"§", 0}, {u"\r", -1}};
  for (auto [merkki, näppäin] : tapaukset) EXPECT_EQ(VilkutettavaNäppäin(QString::fromUtf16(merkki)), näppäin);
}

TEST(NappaimistoOpastus, ShownArrowsAccumulateAndRedrawWithoutGrowing) {
  Opastus o;
  EXPECT_TRUE(o.PiirräViivatHarjoituksesta(2));
  EXPECT_EQ(o.NäytetytNuolet, "JUFR");
  EXPECT_FALSE(o.PiirräViivatHarjoituksesta(1));
  EXPECT_TRUE(o.PiirräViivatHarjoituksesta(3));
  EXPECT_EQ(o.NäytetytNuolet, "JUFRSXL.");

  // A redraw shows what is shown, whatever the lesson, and only once.
  o.PiirräUudelleen = true;
  EXPECT_FALSE(o.PiirräViivatHarjoituksesta(13));
  EXPECT_EQ(o.NäytetytNuolet, "JUFRSXL.");
  EXPECT_FALSE(o.PiirräUudelleen);
  EXPECT_TRUE(o.PiirräViivatHarjoituksesta(13));
  EXPECT_EQ(o.NäytetytNuolet, QString::fromUtf16(u"JUFRSXL.AZÖÅÖ-"));
}

TEST(NappaimistoOpastus, BordersOnlyWhenTheSettingAllows) {
  Opastus o;
  EXPECT_FALSE(o.PiirräNäppäimistörajat(false));
  EXPECT_FALSE(o.Rajat);
  EXPECT_TRUE(o.PiirräNäppäimistörajat(true));
  EXPECT_TRUE(o.Rajat);
  EXPECT_FALSE(o.PiirräNäppäimistörajat(true));
}

TEST(NappaimistoOpastus, DistanceOfALineFromALabel) {
  const QRectF r(100, 100, 50, 80);
  struct Tapaus {
    QLineF viiva;
    double etäisyys;
  };
  const Tapaus tapaukset[] = {
      {{0, 140, 300, 140}, 0},     // straight through
      {{120, 120, 400, 400}, 0},   // starts inside
      {{160, 0, 160, 300}, 10},    // alongside the right edge
      {{0, 90, 300, 90}, 10},      // above
      {{160, 190, 200, 300}, std::hypot(10, 10)},  // off the bottom-right corner
      {{0, 300, 300, 0}, 0},       // across a corner
  };
  for (const Tapaus& t : tapaukset) EXPECT_NEAR(Etäisyys(t.viiva, r), t.etäisyys, 1e-9) << t.viiva.x1();
}

// Labels as the window draws them: at the label offset from each key's
// corner, 16.5 twips a point wide per character (0.8 of the size past three
// characters) and 22.5 a point high, as Liberation Sans bold comes out.
TEST(NappaimistoOpastus, ArrowsKeepClearOfTheirKeysLabels) {
  for (const float koko : {8.0f, 10.0f, 12.0f, 14.0f}) {
    Näppäimistömalli m;
    m.LuoNäppäimistö(koko);
    const Mittakaavarivi& s = m.mittakaava();
    Kirjainalueet kirjaimet;
    for (int i = 0; i < NäppäinLkm; ++i) {
      const Näppäin& k = m.näppäin(i);
      const double pt = k.kirjain.size() > 3 ? s.kirjainkoko * 0.8 : s.kirjainkoko;
      kirjaimet[i] = QRectF(k.vasen + s.KirjainSiirtymä, k.ylä + s.KirjainSiirtymä,
                            16.5 * pt * k.kirjain.size(), 22.5 * pt);
    }
    const double säde = (s.kynänleveys / 2.0 + 1) * 15;
    for (int h = 2; h <= 19; ++h) {
      for (const Nuoli& keskeltä : Nuolet(m, HarjoituksenNuolet(h))) {
        SCOPED_TRACE(testing::Message() << "size " << koko << ", lesson " << h << ", to key " << keskeltä.mihin);
        // The centres' arrow runs into both labels: that is what is moved.
        EXPECT_LT(Etäisyys(keskeltä.varsi, kirjaimet[keskeltä.mihin]), säde);
        const Nuoli n = KirjaimetVäistävä(m, keskeltä, kirjaimet, säde);
        for (const QLineF& l : {n.varsi, n.kärki1, n.kärki2})
          EXPECT_GE(Etäisyys(l, kirjaimet[n.mihin]), säde - 1e-9);
        EXPECT_GE(Etäisyys(n.varsi, kirjaimet[n.mistä]), säde - 1e-9);
        // Still from the one key into the other, the same way, with the
        // same head.
        EXPECT_EQ(n.mistä, keskeltä.mistä);
        EXPECT_EQ(n.mihin, keskeltä.mihin);
        EXPECT_TRUE(m.näppäin(n.mistä).alue().contains(n.varsi.p1()));
        EXPECT_TRUE(m.näppäin(n.mihin).alue().contains(n.varsi.p2()));
        const QPointF a = keskeltä.varsi.p2() - keskeltä.varsi.p1(), b = n.varsi.p2() - n.varsi.p1();
        EXPECT_GT(QPointF::dotProduct(a, b) / std::hypot(a.x(), a.y()) / std::hypot(b.x(), b.y()), 0.9);
        EXPECT_GT(n.varsi.length(), 150);
        EXPECT_NEAR(n.kärki1.length(), 250, 1e-9);
        EXPECT_NEAR(n.kärki2.length(), 250, 1e-9);
        EXPECT_EQ(n.kärki1.p1(), n.varsi.p2());
      }
    }
  }
}
