// The letter-shooting, number steering and raindrops windows offscreen: each
// tick draws the sprites where the rules put them (pixels of the off-screen
// image), erasing leaves the background, keys and the end of a game.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <QTimer>

#include "Pelitesti.h"
#include "base/ui/Alusta.h"
#include "games/Pistetulos.h"
#include "games/Tulostiedosto.h"
#include "games/ui/NumeroidenOhjausPeli.h"
#include "games/ui/Peli_PutoavatLaatikot.h"
#include "games/ui/Rasteri.h"
#include "games/ui/Testipeli.h"

namespace {

// Colours of our pictures, as drawn.
const QColor Pommi(0x3a, 0x41, 0x50);
const QColor Runko(0x6f, 0x9a, 0x3e);    // the tank's hull
const QColor Ammus(0xff, 0xf3, 0xa8);    // the shot's core
const QColor Pisara(0x2f, 0x7f, 0xd8);
const QColor Turve(0x3f, 0x8f, 0x2f);    // the grass's turf
const QColor Multa(0x7a, 0x4f, 0x2c);

QColor väri(const QImage& kuva, const Rasteri& r, QPoint logical) {
  return kuva.pixelColor(r.laite(logical));
}

// Close enough: a picture scaled to the screen keeps its flat colours to
// within a step or two.
bool lähellä(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
         std::abs(a.blue() - b.blue()) <= 6;
}

#define EXPECT_COLOR(a, b) EXPECT_TRUE(lähellä(a, b)) << (a).name().toStdString() << " vs " << (b).name().toStdString()

}  // namespace

// A sprite and its mask at the screen's density: ANDing the mask and ORing
// the picture leaves the background around the shape; the eraser of the
// mask's shape restores it.
TEST(Rasteri, ASpriteGoesThroughItsMaskAndTheEraserRestoresTheBackground) {
  QImage taide(40, 40, QImage::Format_ARGB32_Premultiplied);
  taide.fill(Qt::transparent);
  {
    QPainter p(&taide);
    p.fillRect(10, 10, 20, 20, QColor(200, 30, 40));  // a red square in the middle
  }
  for (qreal tiheys : {1.0, 2.0}) {
    const Rasteri r(tiheys);
    const Rasteri::Sprite s = r.sprite(taide, QSize(20, 20));  // half size: square at 5..15
    EXPECT_EQ(s.kuva.size(), QSize(20, 20) * tiheys);
    EXPECT_EQ(s.maski.pixel(r.laite(QPoint(10, 10))), 0xFF000000u);
    EXPECT_EQ(s.maski.pixel(r.laite(QPoint(2, 2))), 0xFFFFFFFFu);
    EXPECT_EQ(s.kuva.pixel(r.laite(QPoint(2, 2))), 0xFF000000u);
    QImage alue = r.kuva(QSize(50, 50), QColor(0, 0, 255));
    {
      QPainter p(&alue);
      r.piirrä(p, s, QPoint(10, 20));
    }
    EXPECT_EQ(väri(alue, r, QPoint(20, 30)), QColor(200, 30, 40)) << tiheys;
    EXPECT_EQ(väri(alue, r, QPoint(11, 21)), QColor(0, 0, 255)) << tiheys;  // around the shape
    EXPECT_EQ(väri(alue, r, QPoint(29, 39)), QColor(0, 0, 255)) << tiheys;
    const QImage pyyhin = Rasteri::pyyhin(s.maski, QColor(0, 0, 255));
    {
      QPainter p(&alue);
      r.piirrä(p, pyyhin, s.maski, QPoint(10, 20));
    }
    EXPECT_EQ(alue, r.kuva(QSize(50, 50), QColor(0, 0, 255))) << tiheys;
  }
}

namespace {

struct Ammuntaikkuna : Pelit {
  Testipeli w{*ui};
  Ammuntaikkuna() {
    w.show();
    QTest::mouseClick(w.Komento, Qt::LeftButton);
    for (QTimer* t : {w.Timer1, w.Timer2, w.Timer3, w.Timer4}) t->stop();  // ticks by hand
  }
  QColor kohta(QPoint p) const { return väri(w.ruutu(), w.rasteri(), p); }
  QColor tausta() const { return w.palette().color(QPalette::Window); }
  // Only bomb 4 on the field, at (x, y), carrying A.
  void yksiPommi(int x, int y) {
    Kirjainammunta& g = w.peli();
    for (int k = 5; k <= g.PommiLkm; ++k) g.PommiX[k] = g.PommiY[k] = g.PommiDX[k] = g.PommiDY[k] = 0;
    g.PommiKirjaimet = QString(3, Kirjainammunta::Paikanpitäjä) + QStringLiteral("A");
    g.PommiLkm = 4;
    g.PommiX[4] = x;
    g.PommiY[4] = y;
    g.PommiDX[4] = 1;
    g.PommiDY[4] = 0;
  }
};

}  // namespace

TEST(TestipeliIkkuna, ARedrawDrawsEachBombWhereTheRulesPutItAndErasesItsOldPlace) {
  Ammuntaikkuna t;
  EXPECT_FALSE(t.w.Komento->isVisible());
  EXPECT_EQ(t.w.Aika->width(), 200);
  t.yksiPommi(60, 100);
  t.w.Timer1_Timer();
  EXPECT_COLOR(t.kohta({60 + 21, 100 + 40}), Pommi);   // the body, under the letter
  EXPECT_COLOR(t.kohta({60 + 2, 100 + 2}), t.tausta());  // the corner around the round bomb
  int valkoisia = 0;  // the letter, printed in white
  for (int y = 18; y < 40; ++y)
    for (int x = 12; x < 30; ++x) valkoisia += t.kohta({60 + x, 100 + y}) == QColor(Qt::white);
  EXPECT_GT(valkoisia, 10);
  // The tank stands over the field.
  EXPECT_COLOR(t.kohta({208 + 40, 216 + 30}), Runko);
  // The bomb moves on: its old place shows the background again.
  t.w.peli().PommiX[4] = 150;
  t.w.Timer1_Timer();
  EXPECT_COLOR(t.kohta({60 + 21, 100 + 40}), t.tausta());
  EXPECT_COLOR(t.kohta({150 + 21, 100 + 40}), Pommi);
  // What is drawn is what shows.
  EXPECT_EQ(pikseli(&t.w, {150 + 21, 100 + 40}), t.kohta({150 + 21, 100 + 40}));
}

TEST(TestipeliIkkuna, ATypedLetterTurnsTheBarrelAndFiresAShotThatExplodesAtTheBomb) {
  Ammuntaikkuna t;
  t.yksiPommi(440, 240);
  t.w.Timer1_Timer();
  const QPoint oikealle(268 + 30, 260);  // right of the turret's centre
  EXPECT_NE(t.kohta(oikealle), QColor(Qt::black));
  QTest::keyClick(&t.w, Qt::Key_A, Qt::NoModifier);
  EXPECT_EQ(t.w.Pistelkm->text(), QStringLiteral("1"));
  EXPECT_EQ(t.kohta(oikealle), QColor(Qt::black));  // the barrel points at the bomb
  EXPECT_COLOR(t.kohta({250 + 6, 250 + 6}), Ammus);  // the shot leaves from the tank
  t.kello.siirrä(0.6);
  t.w.Timer4_Timer();
  EXPECT_NE(t.kohta({440 + 15, 240 + 15}), t.tausta());  // the explosion at the bomb's place
  t.w.Timer1_Timer();
  t.kello.siirrä(1.0);
  t.w.Timer4_Timer();
  EXPECT_COLOR(t.kohta({440 + 15, 240 + 15}), t.tausta());  // all gone after 1.6 seconds
  // A key no bomb carries costs ten points and beeps.
  QTest::keyClick(&t.w, Qt::Key_B, Qt::NoModifier);
  EXPECT_EQ(t.w.Pistelkm->text(), QStringLiteral("-9"));
  EXPECT_EQ(t.v.piippaukset, 1);
}

TEST(TestipeliIkkuna, ABombAtTheTankEndsTheGameWithTheExplosionAndTheTable) {
  Ammuntaikkuna t;
  t.yksiPommi(440, 240);
  QTest::keyClick(&t.w, Qt::Key_A, Qt::NoModifier);  // one point
  t.yksiPommi(t.w.peli().KohdeX - 41, t.w.peli().KohdeY);
  t.w.peli().PommiKirjaimet = QString(3, Kirjainammunta::Paikanpitäjä) + QStringLiteral("Q");
  t.v.vastaukset = {QStringLiteral("Ville")};
  Taulukatse katse;
  // Watched for from the name prompt on, not through the explosion's wait.
  t.v.viestissä = [&katse](const QString& m) {
    if (m.startsWith(QStringLiteral("Teksti"))) katse.odota();
  };
  t.w.Timer2_Timer();  // 40 pixels away
  EXPECT_FALSE(katse.nähty);
  t.w.Timer2_Timer();  // 39: the tank explodes, the table comes up
  EXPECT_TRUE(t.w.peli().ohi);
  EXPECT_TRUE(katse.nähty);
  EXPECT_EQ(katse.nimet.value(0), QStringLiteral("Ville     "));
  EXPECT_FALSE(t.w.isVisible());
  for (QTimer* a : {t.w.Timer1, t.w.Timer2, t.w.Timer3, t.w.Timer4}) EXPECT_FALSE(a->isActive());
  const QByteArray tiedosto = lue(t.polku(QString::fromLatin1(TulosTiedosto)));
  EXPECT_EQ(tiedosto.mid(1024, 20), QByteArray("Ville     ") + Pistekenttä(1));
}

TEST(TestipeliIkkuna, ClosingDuringPlayStopsEverythingAndStoresNothing) {
  Ammuntaikkuna t;
  for (QTimer* a : {t.w.Timer1, t.w.Timer2, t.w.Timer3, t.w.Timer4}) a->start();
  t.w.close();
  for (QTimer* a : {t.w.Timer1, t.w.Timer2, t.w.Timer3, t.w.Timer4}) EXPECT_FALSE(a->isActive());
  EXPECT_FALSE(QFile::exists(t.polku(QString::fromLatin1(TulosTiedosto))));
}

namespace {

struct Ohjausikkuna : Pelit {
  NumeroidenOhjausPeli w{*ui};
  Ohjausikkuna() { w.show(); }
  void aloita() {
    QTest::mouseClick(w.Komento, Qt::LeftButton);
    w.Timer1->stop();
    w.Timer2->stop();
    w.peli().Numerot = {};
  }
  QColor twips(double x, double y) const { return w.ruutu().pixelColor(w.laitteessa(x, y, 1, 1).topLeft()); }
  QColor tausta() const { return w.palette().color(QPalette::Window); }
};

}  // namespace

TEST(NumeroidenOhjausIkkuna, TheTrackItsBarsAndTargetsAreDrawnAndATypedLetterTurnsACrossing) {
  Ohjausikkuna t;
  EXPECT_EQ(t.twips(200 * 13 + 1100, 200 * 1 + 1100), QColor(Qt::white));  // track cell (1, 13)
  EXPECT_EQ(t.twips(200 * 5 + 1100, 200 * 1 + 1100), t.tausta());         // no track at (1, 5)
  for (const auto& k : t.w.peli().Kohteet)
    EXPECT_EQ(t.twips(200 * k.sarake + 1000 + 150, 4800 + 250), NumeroidenOhjausPeli::NumeronVäri(k.numero));
  // The bar of crossing (7, 13) stands on the side its next number will not take.
  const auto palkit = [&t] {
    return qMakePair(t.twips(200 * 13 + 1000, 200 * 7 + 1100) == QColor(Qt::black),
                     t.twips(200 * 13 + 1185, 200 * 7 + 1100) == QColor(Qt::black));
  };
  const NumeroidenOhjaus::Risteys& r = t.w.peli().Risteykset[0];
  EXPECT_EQ(palkit(), qMakePair(r.suunta == 1, r.suunta == 2));
  t.aloita();
  const QChar ennen = r.kirjain;
  kirjain(&t.w, ennen.toLower());
  EXPECT_NE(r.kirjain, ennen);
  EXPECT_EQ(palkit(), qMakePair(r.suunta == 1, r.suunta == 2));
}

TEST(NumeroidenOhjausIkkuna, ANumberIsDrawnInItsColourAndItsOldPlaceShowsTheTrackAgain) {
  Ohjausikkuna t;
  t.aloita();
  t.w.peli().Numerot[1] = {3, 4, 13, 1};
  t.w.Timer1_Timer();
  EXPECT_EQ(t.w.peli().Numerot[1].y, 4.5f);
  EXPECT_EQ(t.twips(200 * 13 + 1000 + 20, 200 * 4.5 + 1000 + 20), NumeroidenOhjausPeli::NumeronVäri(3));
  EXPECT_EQ(t.twips(200 * 13 + 1100, 200 * 4 + 1000 + 40), QColor(Qt::white));
  EXPECT_EQ(t.w.Pistelkm->text(), QStringLiteral(" 0"));
}

TEST(NumeroidenOhjausIkkuna, ALevelWithMoreWrongThanRightEndsTheGameInTheTable) {
  Ohjausikkuna t;
  t.aloita();
  NumeroidenOhjaus& g = t.w.peli();
  g.Lisätyt = 10;
  g.Oikein = 4;
  g.Väärin = 6;
  g.Pistemäärä = 34;
  t.v.vastaukset = {QStringLiteral("Testi")};
  Taulukatse katse;
  katse.odota();
  t.w.Timer1_Timer();
  EXPECT_TRUE(katse.nähty);
  EXPECT_EQ(t.v.tapahtumat.value(0), QString::fromUtf8("Ilmoita: Enemmän meni väärin kuin oikein, peli loppu"));
  EXPECT_FALSE(t.w.isVisible());
  EXPECT_FALSE(t.w.Timer1->isActive());
  EXPECT_EQ(lue(t.polku(QString::fromLatin1(TulosTiedosto))).mid(3 * 1024 + 10, 10), Pistekenttä(34));
}

namespace {

struct Sadeikkuna : Pelit {
  Peli_PutoavatLaatikot w{*ui};
  Sadeikkuna() {
    w.UusiPeli();
    w.Timer1->stop();  // ticks by hand
    w.show();
    Sadepisarat& g = w.peli();
    for (int k = 1; k <= g.TulipalloLkm; ++k) g.Tulipallot[k] = {600, 300, 0, 0, 0};
    g.PisaroitaKierroksessa = 1000;
    satunnainen.arvo = 0.99;  // no new drops
  }
  void pisara(int n, int x, int y, const QString& kirjaimet) {
    Sadepisarat& g = w.peli();
    if (int(g.Pisarat.size()) <= n) g.Pisarat.resize(n + 1);
    g.Pisarat[n] = {y, x, 1, 0, kirjaimet};
    g.LähteneetPisarat = qint16(std::max<int>(g.LähteneetPisarat, n));
    w.KirjoitaPisara(n, kirjaimet);
  }
  QColor kohta(QPoint p) const { return väri(w.alue(), w.rasteri(), p); }
  void näppäin(QEvent::Type laji, int avain, bool toisto = false) {
    QKeyEvent e(laji, avain, Qt::NoModifier, QString(), toisto);
    QApplication::sendEvent(&w, &e);
  }
};

}  // namespace

TEST(SadepisaratIkkuna, ATickDrawsDropsFireballsGrassAndSoilAndErasingLeavesTheBackground) {
  Sadeikkuna t;
  t.app->NurmikkoX = 100;
  t.pisara(1, 300, 100, QStringLiteral("AB"));
  t.w.Timer1_Timer();
  EXPECT_COLOR(t.kohta({300 + 17, 101 + 38}), Pisara);
  EXPECT_EQ(t.kohta({300 + 1, 101 + 1}), QColor(Qt::white));
  EXPECT_NE(t.kohta({600 + 30, 300 + 45}), QColor(Qt::white));  // a fireball
  EXPECT_COLOR(t.kohta({102 + 70, 616 + 32}), Turve);
  EXPECT_COLOR(t.kohta({10, 680}), Multa);
  // Holding the drop's left letter pushes it left 6 pixels a tick; where it
  // was, the background shows again.
  t.näppäin(QEvent::KeyPress, Qt::Key_A);
  for (int i = 0; i < 8; ++i) t.w.Timer1_Timer();
  EXPECT_EQ(t.w.peli().Pisarat[1].x, 300 - 48);
  EXPECT_EQ(t.kohta({300 + 17, 101 + 38}), QColor(Qt::white));
  EXPECT_COLOR(t.kohta({252 + 17, 109 + 38}), Pisara);
  // The surface shows the image one to one, at whatever scale the screen
  // asked for.
  const qreal d = t.w.devicePixelRatioF();
  EXPECT_EQ(t.w.TaustaPicture->grab().toImage().pixelColor(QPoint(2, 2) * d + t.w.rasteri().laite(QPoint(269, 147))),
            t.kohta({269, 147}));
}

TEST(SadepisaratIkkuna, ALandingLeavesAFlowerButNoTraceOfTheDropsFallingPastTheStrip) {
  Sadeikkuna t;
  t.app->NurmikkoX = 500;
  t.pisara(1, 200, 575, QStringLiteral("AB"));  // drawn over the strip's top in this tick
  t.pisara(2, 100, 610, QStringLiteral("CD"));  // lands on the soil in the same tick
  t.w.Timer1_Timer();
  EXPECT_EQ(t.w.peli().Saapuneet, 1);
  EXPECT_NE(t.kohta({200 + 17, 618}), QColor(Qt::white));
  t.näppäin(QEvent::KeyPress, Qt::Key_A);
  for (int i = 0; i < 3; ++i) t.w.Timer1_Timer();
  EXPECT_EQ(t.kohta({200 + 17, 618}), QColor(Qt::white));  // the drop moved on, nothing left behind
  EXPECT_NE(t.kohta({100 + 24, 616 + 10}), QColor(Qt::white));  // the flower stays
}

TEST(SadepisaratIkkuna, AHeldKeyIsOneKeyWhateverTheDesktopsKeyRepeatSends) {
  Sadeikkuna t;
  t.pisara(1, 300, 100, QStringLiteral("AB"));
  t.näppäin(QEvent::KeyPress, Qt::Key_B);
  t.w.Timer1_Timer();
  for (int i = 0; i < 5; ++i) {  // the X server's repeat: release and press pairs
    t.näppäin(QEvent::KeyRelease, Qt::Key_B, true);
    t.näppäin(QEvent::KeyPress, Qt::Key_B, true);
  }
  EXPECT_EQ(t.w.peli().PainettuKirjain, QStringLiteral("B"));
  t.w.Timer1_Timer();
  EXPECT_EQ(t.w.peli().Pisarat[1].x, 312);  // 6 pixels a tick, no more
  t.näppäin(QEvent::KeyRelease, Qt::Key_B);
  EXPECT_TRUE(t.w.peli().PainettuKirjain.isEmpty());
  t.näppäin(QEvent::KeyPress, Qt::Key_Odiaeresis);
  EXPECT_EQ(t.w.peli().PainettuKirjain, QStringLiteral("Ö"));
  // A key let go while another window had the keyboard is let go here too.
  QEvent pois(QEvent::WindowDeactivate);
  QApplication::sendEvent(&t.w, &pois);
  EXPECT_TRUE(t.w.peli().PainettuKirjain.isEmpty());
}

TEST(SadepisaratIkkuna, TheTenthDestroyedDropEndsTheGameInTheTable) {
  Sadeikkuna t;
  t.w.peli().Tuhoutuneet = 9;
  t.pisara(1, 600, 299, QStringLiteral("AB"));
  Taulukatse katse;
  katse.odota();
  t.w.Timer1_Timer();
  EXPECT_TRUE(katse.nähty);
  EXPECT_FALSE(t.w.isVisible());
  EXPECT_FALSE(t.w.Timer1->isActive());
  EXPECT_FALSE(t.v.tapahtumat.join(u'|').contains(QStringLiteral("Teksti")));  // no name for 0 points
}
