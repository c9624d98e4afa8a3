// The raindrops game without its window: rounds, falling, landing on soil and
// grass, fireballs, the held key, the round bonus, the end, and the order of
// the drawing operations of a tick.
#include <gtest/gtest.h>

#include <QDir>

#include "Pelivaleet.h"
#include "store/Sovellus.h"
#include "games/Sadepisarat.h"

namespace {

// laji indexes the name table, so the table's order must follow the numbering of the kinds. Drop
// and fireball images also get their number n appended.
QString nimi(Sadekuva k) {
  static const char* const nimet[] = {
      "Pisara",         "PisaraMaski", "PisaraTyhjennys", "Tulipallo",     "TulipalloMaski",
      "TulipalloTyhjennys", "Nurmikko", "NurmikkoMaski", "NurmikkoTyhjennys", "Multamaa",
      "MultamaaMaski",  "Kukka",       "KukkaMaski",      "AlaosanTausta"};
  QString s = QString::fromLatin1(nimet[k.laji]);
  if (k.laji == Sadekuva::Pisara || k.laji == Sadekuva::Tulipallo ||
      k.laji == Sadekuva::TulipalloMaski || k.laji == Sadekuva::TulipalloTyhjennys)
    s += QString::number(k.n);
  return s;
}

// Records every drawing operation as a line of text.
struct Nauhoittava : Sadepinta {
  // Every operation is kept in call order so tests can compare the exact sequence of a tick.
  // NäytäTilanne keeps only the latest texts.
  QStringList ops;
  QString tilanne, pisteet;
  void SpritePiirrä(Sadekuva s, Sadekuva m, int x, int y) override {
    ops << QStringLiteral("%1/%2 %3,%4").arg(nimi(s), nimi(m)).arg(x).arg(y);
  }
  void SpritePiirräIlmanMaskia(Sadekuva s, int x, int y) override {
    ops << QStringLiteral("kopioi %1 %2,%3").arg(nimi(s)).arg(x).arg(y);
  }
  void SpritenAllaolevaTietoTalteen(Sadekuva s, int x, int y) override {
    ops << QStringLiteral("talteen %1 %2,%3").arg(nimi(s)).arg(x).arg(y);
  }
  void PiirräAlaosaan(Sadekuva s, Sadekuva m, int x, int y) override {
    ops << QStringLiteral("alaosaan %1/%2 %3,%4").arg(nimi(s), nimi(m)).arg(x).arg(y);
  }
  void Tyhjennä() override { ops << QStringLiteral("tyhjennä"); }
  void KirjoitaPisara(int n, const QString& k) override {
    ops << QStringLiteral("kirjoita %1 %2").arg(n).arg(k);
  }
  void Päivitä() override { ops << QStringLiteral("päivitä"); }
  void NäytäTilanne(const QString& t, const QString& p) override {
    tilanne = t;
    pisteet = p;
  }
};

struct Sade : ::testing::Test {
  Sekoittava s;
  Pelikello kello;
  Kirjuri v;
  // The grass position lives in app and the game holds it by reference. A tick's move shows up in
  // app.NurmikkoX and carries over to the next game, so app must be declared before peli.
  Sovellus app{QDir::temp(), v, kello, s};
  Nauhoittava pinta;
  Sadepisarat peli{s, v, app.merkit, pinta, app.NurmikkoX};

  void SetUp() override { peli.UusiPeli(); }

  // Fireballs parked where they touch nothing; no new drops.
  void rauhoita() {
    // Round ends come from drops landing or being destroyed until PisaroitaKierroksessa is
    // reached, so 1000 keeps the round from ending during a test.
    for (int k = 1; k <= peli.TulipalloLkm; ++k) {
      peli.Tulipallot[k] = {300, 300, 0, 0, 0};
    }
    peli.PisaroitaKierroksessa = 1000;
  }
  // A drop in slot 1 at (x, y) falling nopeus pixels a tick.
  void pisara(int x, int y, float nopeus, const QString& kirjaimet = QStringLiteral("AB")) {
    // Slot 0 is unused and drops live in slot 1 onward, so the array needs two entries. Setting
    // LähteneetPisarat to 1 makes slot 1 count as launched, so ticks move it.
    if (peli.Pisarat.size() < 2) peli.Pisarat.resize(2);
    peli.Pisarat[1] = {y, x, nopeus, 0, kirjaimet};
    peli.LähteneetPisarat = 1;
  }
  void aloitaKierros(int a) {
    while (peli.KierrosNro < a) peli.UusiKierros();
  }
};

TEST_F(Sade, RoundsBringMoreDropsAndFireballsThatMoveUpAndDownFromRoundFour) {
  struct Kierros {
    int a, pisaroita, tulipalloja;
    bool pystyyn;
  };
  // Rounds 1 to 9 cycle through 10, 15 and 20 drops with 4, 5 and 6 fireballs, and round 10 brings
  // 25 drops and 7 fireballs. Each fireball's sideways step is 1 or at most −1, and its height is
  // 30 to 80 percent of 693.
  const Kierros kierrokset[] = {{1, 10, 4, false}, {2, 15, 5, false}, {3, 20, 6, false},
                                {4, 10, 4, true},  {5, 15, 5, true},  {6, 20, 6, true},
                                {7, 10, 4, true},  {8, 15, 5, true},  {10, 25, 7, true}};
  for (const Kierros& k : kierrokset) {
    aloitaKierros(k.a);
    EXPECT_EQ(peli.PisaroitaKierroksessa, k.pisaroita) << k.a;
    EXPECT_EQ(peli.TulipalloLkm, k.tulipalloja) << k.a;
    for (int i = 1; i <= peli.TulipalloLkm; ++i) {
      const auto& t = peli.Tulipallot[i];
      EXPECT_EQ(t.dy != 0, k.pystyyn) << k.a;
      EXPECT_TRUE(t.dx == 1 || t.dx <= -1) << k.a << " " << t.dx;
      EXPECT_GE(t.y, 0.3 * 693);
      EXPECT_LE(t.y, 0.8 * 693);
    }
  }
  EXPECT_EQ(pinta.pisteet, QStringLiteral("Kierros 10:  0 pistettä"));
}

TEST_F(Sade, ANewRoundClearsTheAreaDrawsTheSoilAndSavesTheStrip) {
  pinta.ops.clear();
  peli.UusiKierros();
  // The bottom strip at y 616 is saved after the soil is drawn so it can later be copied back over
  // erased grass and drops.
  EXPECT_EQ(pinta.ops, (QStringList{"tyhjennä", "Multamaa/MultamaaMaski 1,648",
                                    "talteen AlaosanTausta 0,616"}));
}

TEST_F(Sade, ADropScoresTheRoundOnTheSoilAndTripleOnTheGrass) {
  aloitaKierros(2);
  rauhoita();
  app.NurmikkoX = 0;
  struct Tapaus {
    int x;
    int pisteet, bonus;
  };
  const Tapaus tapaukset[] = {{400, 2, 0}, {100, 6, 1}};
  for (const Tapaus& t : tapaukset) {
    peli.Pistemäärä = 0;
    peli.BonusalueelleOsuneet = 0;
    // The soil case calls pisara again, which replaces this drop in slot 1 with one at 605. That
    // one falls to 608, and 608 + 44 = 652 passes the soil's top at 648. The score is the round
    // number, 2, on soil and three times that, 6, on the grass that spans x 0 to 140.
    pisara(t.x, 600, 3);  // 603 + 44 reaches the grass's top, not the soil's
    if (!t.bonus) pisara(t.x, 605, 3);
    pinta.ops.clear();
    peli.Tick();
    EXPECT_EQ(peli.Pistemäärä, t.pisteet) << t.x;
    EXPECT_EQ(peli.BonusalueelleOsuneet, t.bonus) << t.x;
    EXPECT_FALSE(peli.pelissä(1));
    // A flower grows at the bottom, on the area and in the saved strip;
    // the strip is not copied from the area, which holds moving drops.
    EXPECT_TRUE(pinta.ops.contains(QStringLiteral("Kukka/KukkaMaski %1,616").arg(t.x)));
    EXPECT_TRUE(pinta.ops.contains(QStringLiteral("alaosaan Kukka/KukkaMaski %1,616").arg(t.x)));
    EXPECT_FALSE(pinta.ops.filter(QStringLiteral("talteen")).size());
    EXPECT_FALSE(pinta.ops.contains(QStringLiteral("Pisara1/PisaraMaski %1,603").arg(t.x)));
  }
  EXPECT_EQ(peli.Saapuneet, 2);
}

TEST_F(Sade, AFireballWithinTwentyNinePixelsDestroysADrop) {
  rauhoita();
  struct Tapaus {
    int dx, dy;
    bool tuhoutuu;
  };
  // The reach is measured on each axis separately. At 29,29 the drop is destroyed although the
  // diagonal is near 41, while 30 on either axis misses.
  const Tapaus tapaukset[] = {{29, 29, true}, {-29, 0, true}, {30, 0, false}, {0, -30, false}};
  for (const Tapaus& t : tapaukset) {
    peli.Tuhoutuneet = 0;
    // The fireball sits at 300,300. The drop starts one pixel above its test position and falls
    // one pixel, ending exactly dx, dy from the fireball.
    pisara(300 + t.dx, 300 + t.dy - 1, 1);
    peli.Tick();
    EXPECT_EQ(peli.Tuhoutuneet, t.tuhoutuu ? 1 : 0) << t.dx << "," << t.dy;
    EXPECT_EQ(peli.pelissä(1), !t.tuhoutuu);
  }
}

TEST_F(Sade, TheEndOfARoundAddsTheBonusForTheDropsSaved) {
  aloitaKierros(3);
  rauhoita();
  peli.PisaroitaKierroksessa = 20;
  peli.Tuhoutuneet = 2;
  peli.Saapuneet = 17;
  peli.Pistemäärä = 100;
  // This drop lands in the tick and makes 17 + 2 + 1 = 20, the round's count, so the round ends.
  // The score becomes 100 + 3 for the landing + (10 − 2) × 3 = 127.
  pisara(400, 620, 2);
  peli.Tick();
  EXPECT_EQ(v.tapahtumat,
            QStringList{QString::fromUtf8("Ilmoita: Kierros 3 päättynyt, pisaroita tuhoutui 2, joten BONUKSIA "
                                          "tulee (10-2)*3, eli yhteensä 24")});
  EXPECT_EQ(peli.Pistemäärä, 100 + 3 + 24);
  EXPECT_EQ(peli.KierrosNro, 4);
  EXPECT_EQ(peli.Saapuneet, 0);
  EXPECT_EQ(pinta.pisteet, QStringLiteral("Kierros 4:  127 pistettä"));
  EXPECT_FALSE(peli.ohi);
}

TEST_F(Sade, TheTenthDestroyedDropEndsTheGameAtOnceWithoutABonus) {
  rauhoita();
  peli.PisaroitaKierroksessa = 10;
  peli.Tuhoutuneet = 9;
  peli.Saapuneet = 0;
  peli.Pistemäärä = 40;
  pisara(300, 299, 1);
  pinta.ops.clear();
  peli.Tick();
  EXPECT_TRUE(peli.ohi);
  // No bonus, message or screen update follows the tenth loss, and the game stays frozen: a later
  // tick draws nothing.
  EXPECT_EQ(peli.Pistemäärä, 40);
  EXPECT_TRUE(v.tapahtumat.isEmpty());
  EXPECT_FALSE(pinta.ops.contains(QStringLiteral("päivitä")));
  pinta.ops.clear();
  peli.Tick();  // nothing moves after the end
  EXPECT_TRUE(pinta.ops.isEmpty());
}

TEST_F(Sade, AHeldLetterPushesItsDropSixPixelsATickUpToTheEdge) {
  rauhoita();
  struct Tapaus {
    int vk;
    int alku;
    QList<int> paikat;
  };
  // A push that would carry the drop over an edge is skipped. B stops at 681 because 687 plus the
  // drop's 34 pixels passes 717, and A stops at 2 because 2 − 6 is below 0. Vertical falling
  // leaves x unchanged.
  const Tapaus tapaukset[] = {
      {66, 663, {669, 675, 681, 681}},  // B, the right letter; the area is 717 wide
      {65, 20, {14, 8, 2, 2}},          // A, the left letter
      {67, 300, {300, 300}},            // a letter the drop does not carry
  };
  for (const Tapaus& t : tapaukset) {
    pisara(t.alku, 100, 1, QStringLiteral("AB"));
    peli.NäppäinAlas(t.vk);
    QList<int> paikat;
    for (int i = 0; i < t.paikat.size(); ++i) {
      peli.Tick();
      paikat << peli.Pisarat[1].x;
    }
    EXPECT_EQ(paikat, t.paikat) << t.vk;
    peli.NäppäinYlös();
  }
}

TEST_F(Sade, OnlyLetterKeysHoldALetter) {
  struct Tapaus {
    int vk;
    const char* kirjain;
  };
  // Codes 65 to 90 and the three Nordic keys hold their letter. Space, Shift and similar keys
  // leave the held letter alone, and other keys hold "#".
  const Tapaus tapaukset[] = {
      {65, "A"}, {90, "Z"}, {192, "Ö"}, {221, "Å"}, {222, "Ä"},
      {32, "Q"},   // space, Enter, Shift, Ctrl: the held letter stays
      {16, "Q"},
      {112, "#"},  // F1, whose code is that of "p"
      {97, "#"},   // numeric pad 1, the code of "a"
      {49, "#"},
  };
  for (const Tapaus& t : tapaukset) {
    peli.NäppäinAlas(81);  // Q
    peli.NäppäinAlas(t.vk);
    EXPECT_EQ(peli.PainettuKirjain, QString::fromUtf8(t.kirjain)) << t.vk;
  }
  peli.NäppäinYlös();
  EXPECT_TRUE(peli.PainettuKirjain.isEmpty());
}

TEST_F(Sade, ADropsTwoLettersAlwaysDiffer) {
  rauhoita();
  struct Tapaus {
    double joukko, vasen, oikea;
    const char* kirjaimet;
  };
  const Tapaus tapaukset[] = {
      {0.5, 0, 0, "AE"},              // common letters "AEHIJKLMNOPRSTUVYÄÖ"
      {0.5, 0.999, 0.999, "ÖÄ"},
      {0.1, 0, 0, "AB"},              // all letters, one draw in five
      {0.19, 0.999, 0.999, "ÖÄ"},
      {0.5, 0.06, 0.0, "EA"},
  };
  int n = 0;
  for (const Tapaus& t : tapaukset) {
    peli.PisaroitaKierroksessa = 1000;
    // Each launch consumes the draws in this order: launch, position, a further draw, letter set,
    // left letter, right letter. The position is 0.1 × 717 + 0.8 × 717 × 0.5 = 358.5, which halves
    // to 358. Left index 0.06 × 19 common letters = 1.14 gives E. Equal draws on both sides still
    // give two different letters, as 0 and 0 gives AE.
    s.arvot = {0.0, 0.5, 0.5, t.joukko, t.vasen, t.oikea};
    peli.Tick();
    ++n;
    ASSERT_EQ(peli.LähteneetPisarat, n);
    EXPECT_EQ(peli.Pisarat[n].kirjaimet, QString::fromUtf8(t.kirjaimet)) << n;
    EXPECT_EQ(peli.Pisarat[n].y, 1);
    EXPECT_EQ(peli.Pisarat[n].x, 358);  // 0.1 W + 0.8 W r = 358.5, halves to even
  }
  EXPECT_TRUE(pinta.ops.contains(QStringLiteral("kirjoita 1 AE")));
  // Over many launches the letters never repeat within a drop.
  for (int i = 0; i < 3000; ++i) {
    peli.LähteneetPisarat = 0;
    // Only the launch draw is fixed here, so the letter draws vary over the 3000 launches.
    s.arvot = {0.0};
    peli.Tick();
    const QString k = peli.Pisarat[1].kirjaimet;
    ASSERT_NE(k[0], k[1]) << i;
  }
}

TEST_F(Sade, FromRoundSevenASteeredDropDriftsAndBouncesOffTheSides) {
  aloitaKierros(7);
  rauhoita();
  pisara(300, 100, 1, QStringLiteral("AB"));
  peli.NäppäinAlas(65);
  // From round 7 the held key's 6-pixel push adds to the drift of 2, so 300 becomes 292. With the
  // key released only the drift is left, 292 − 2 = 290.
  peli.Tick();  // pushed 6 left, and drifting 2 more
  EXPECT_EQ(peli.Pisarat[1].x, 292);
  peli.NäppäinYlös();
  peli.Tick();
  EXPECT_EQ(peli.Pisarat[1].x, 290);
  struct Tapaus {
    int kierros, x;
    float sivu;
    QList<int> paikat;
  };
  // A drift that reaches 5 or less, or would take the 34-pixel drop past 717, reverses. Starting
  // at 7 with −2 gives 5 and then turns to 7 and 9.
  const Tapaus tapaukset[] = {
      {7, 7, -2, {5, 7, 9}},        // at 5 or less it turns right
      {7, 681, 2, {683, 681, 679}},  // past 717 with its 34 pixels it turns left
      {6, 300, 2, {300, 300}},       // rounds 1 to 6 do not drift
  };
  for (const Tapaus& t : tapaukset) {
    peli.KierrosNro = qint16(t.kierros);
    pisara(t.x, 100, 1);
    peli.Pisarat[1].sivuNopeus = t.sivu;
    QList<int> paikat;
    for (int i = 0; i < t.paikat.size(); ++i) {
      peli.Tick();
      paikat << peli.Pisarat[1].x;
    }
    EXPECT_EQ(paikat, t.paikat) << t.x;
  }
}

TEST_F(Sade, ATickErasesEverythingThatMovesBeforeDrawingItAgain) {
  rauhoita();
  peli.TulipalloLkm = 1;
  app.NurmikkoX = 50;
  peli.NurmikkoNopeus = 2;
  pisara(400, 100, 1.5f);
  // The first draw is high enough that no drop is launched. The second advances the fireball's
  // frame by 0.1, too little to change the frame number 0.
  s.arvot = {0.99, 0.2};  // no launch; the fireball's frame moves on by 0.1
  pinta.ops.clear();
  peli.Tick();
  // Everything moving is erased first, then the saved strip is copied back under the grass, then
  // all of it is drawn again and the screen is updated once. Drawing before the full erase would
  // let one image's eraser cut into another already drawn.
  EXPECT_EQ(pinta.ops, (QStringList{
                           "PisaraTyhjennys/PisaraMaski 400,100",
                           "TulipalloTyhjennys0/TulipalloMaski0 300,300",
                           "NurmikkoTyhjennys/NurmikkoMaski 50,616",
                           "kopioi AlaosanTausta 0,616",
                           "Pisara1/PisaraMaski 400,102",  // 101.5 rounds to even
                           "Tulipallo0/TulipalloMaski0 300,300",
                           "Nurmikko/NurmikkoMaski 52,616",
                           "päivitä",
                       }));
  EXPECT_EQ(app.NurmikkoX, 52);
}

TEST_F(Sade, TheGrassTurnsAtTheSidesAndKeepsItsPlaceForTheNextGame) {
  rauhoita();
  // The grass moves first and turns afterwards. 578 + 140 = 718 passes 717, so the step flips to
  // −2 and the next tick returns the grass to 576.
  app.NurmikkoX = 576;  // 140 wide: its right edge reaches 717 at the next tick
  peli.Tick();
  EXPECT_EQ(app.NurmikkoX, 578);
  EXPECT_EQ(peli.NurmikkoNopeus, -2);
  peli.Tick();
  EXPECT_EQ(app.NurmikkoX, 576);
  Sadepisarat uusi(s, v, app.merkit, pinta, app.NurmikkoX);
  uusi.UusiPeli();
  // A new game keeps the grass where the last one left it, but always starts it moving right at 2.
  EXPECT_EQ(uusi.NurmikkoX, 576);
  EXPECT_EQ(uusi.NurmikkoNopeus, 2);
}

TEST_F(Sade, TheCountersShowFourLines) {
  peli.LähteneetPisarat = 3;
  peli.Tuhoutuneet = 1;
  peli.TulostaTilanne();
  // The number in brackets is the round's total, 10 in round 1.
  EXPECT_EQ(pinta.tilanne, QString::fromUtf8("Pisaroita lähtenyt: 3 (10)\r\nTuhoutunut: 1\r\n"
                                             "Perillä: 0\r\nBonusalueelle: 0"));
  EXPECT_EQ(pinta.pisteet, QStringLiteral("Kierros 1:  0 pistettä"));
}

}  // namespace
