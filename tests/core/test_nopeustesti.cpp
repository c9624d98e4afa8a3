// The speed test without its window: the clock, the time bar, the text
// starting over and the result.
#include <gtest/gtest.h>

#include <QDir>

#include "Pysahtynyt.h"
#include "base/Hiljainen.h"
#include "base/Seams.h"
#include "store/Sovellus.h"
#include "texts/Nopeustestaus.h"

namespace {

// The time of day wraps at midnight; the monotonic clock never does.
struct Kellotaulu : Kello {
  double päivä = 36000, mono = 5000;
  double vuorokaudenSekunnit() override { return päivä; }
  double monotoninen() override { return mono; }
  // Both clocks move by the same amount, but the time of day folds back by 86400 s at midnight.
  // For example, 86100 plus 600 becomes 300.
  void siirrä(double s) {
    mono += s;
    päivä += s;
    if (päivä >= 86400) päivä -= 86400;
  }
};

// Members initialise in declaration order, so v, kello and s must come before app, and testi,
// which takes app, must come after it.
struct Testi : ::testing::Test {
  Hiljainen v;
  Kellotaulu kello;
  Nolla s;
  Sovellus app{QDir::temp(), v, kello, s};
  Nopeustestaus testi{app};

  // The three buffer lines set here are what TheTextStartsAgainWhenUsedUp types through.
  // valmistele runs last, after the settings, indices and buffer are in place.
  void SetUp() override {
    app.asetukset = Asetukset::oletukset();
    app.KäyttäjäNro = 0;
    app.NopeustestiNro = NopeustestiIndeksi(app.edistyminen, "junamatka.Nop");
    for (const char* r : {"Yksi kaksi", "Kolme", "Neljä viisi"}) app.puskuri.lisää(QString::fromUtf8(r));
    testi.valmistele();
  }
  // Each character goes in as its own key event, with key code 32 for a space and 65 for anything
  // else, plus the character as text.
  void kirjoita(const QString& s) {
    for (QChar c : s) {
      Näppäintilanne t;
      t.vk = c == u' ' ? 32 : 65;
      testi.näppäin(t, QString(c));
    }
  }
  // Enter is key code 13 with no text. The returned step lets tests see page changes and refusals.
  Tekstiaskel enter() {
    Näppäintilanne t;
    t.vk = 13;
    return testi.näppäin(t, {});
  }
};

using Nopeustesti = Testi;

// The 30 s before käynnistä are not counted. The end comes only once 600 s have passed since the
// start: 599.5 s is not the end and 600 s is. 2175 is the full bar height passed to each tick.
TEST_F(Nopeustesti, SecondsBeforeTheStartAreNotCounted) {
  kello.siirrä(30);  // the learner reads the start message
  testi.käynnistä();
  kello.siirrä(599.5);
  EXPECT_FALSE(testi.tikitä(2175).loppu);
  kello.siirrä(0.5);
  EXPECT_TRUE(testi.tikitä(2175).loppu);
}

// After 600 one-second steps the time of day reads 300, below the 86100 start, yet the test
// expects the end exactly then.
TEST_F(Nopeustesti, AStartAtFiveToMidnightEndsTenMinutesLater) {
  kello.päivä = 86100;
  testi.käynnistä();
  for (int s = 1; s < 600; ++s) {
    kello.siirrä(1);
    ASSERT_FALSE(testi.tikitä(2175).loppu) << s;
  }
  kello.siirrä(1);
  EXPECT_LT(kello.vuorokaudenSekunnit(), 86100);  // past midnight
  EXPECT_TRUE(testi.tikitä(2175).loppu);
}

// Without käynnistä, 1000 s passing neither ends the test nor shrinks the bar from its full 2175.
TEST_F(Nopeustesti, NoTickEndsATestThatHasNotStarted) {
  kello.siirrä(1000);
  EXPECT_FALSE(testi.tikitä(2175).loppu);
  EXPECT_EQ(testi.tikitä(2175).palkki, 2175);
}

// Half of 600 s gives 2175 / 2 = 1087.5, shown as 1088. At 586 s, 2175 × 14 / 600 = 50.75 gives
// 51. At 587 s, about 47.1 falls to 0, as does anything at 600 s or later.
TEST(Aikapalkki, ShrinksToNothingAndHidesItsLastFiftyTwips) {
  struct Kohta {
    double kulunut;
    int korkeus;
  };
  for (const Kohta k : {Kohta{0, 2175}, Kohta{300, 1088}, Kohta{590, 0}, Kohta{586, 51}, Kohta{587, 0},
                        Kohta{600, 0}, Kohta{650, 0}})
    EXPECT_EQ(AikapalkinKorkeus(2175, k.kulunut), k.korkeus) << k.kulunut;
}

TEST_F(Nopeustesti, TheTextStartsAgainWhenUsedUp) {
  kirjoita("Yksi kaksi");
  enter();
  kirjoita("Kolme");
  enter();
  kirjoita("Neljä");
  const Tekstiaskel a = enter();
  EXPECT_TRUE(a.uusiSivu);
  EXPECT_EQ(testi.K(), 1);
  EXPECT_EQ(testi.sivu().left(12), "Yksi kaksi\r\n");
  EXPECT_TRUE(testi.kirjoitettu().isEmpty());
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(app.puskuri.SyötetytRivit[k].isEmpty()) << k;
  EXPECT_EQ(testi.MerkkiLkm, 20);
  EXPECT_EQ(testi.VirheLkm, 1);  // viisi left out
  kirjoita("Y");
  EXPECT_EQ(testi.MerkkiLkm, 21);
}

// Arrow keys, Tab, Delete and Backspace are refused silently, while Enter with nothing typed is
// refused with a beep.
TEST_F(Nopeustesti, SilentAndBeepingRefusals) {
  Näppäintilanne t;
  for (int vk : {37, 38, 39, 40, 9, 46, 8}) {
    t.vk = vk;
    const Tekstiaskel a = testi.näppäin(t, {});
    EXPECT_EQ(a.laji, Tekstiaskel::Hylätty) << vk;
    EXPECT_FALSE(a.piippaa) << vk;
  }
  const Tekstiaskel a = enter();
  EXPECT_EQ(a.laji, Tekstiaskel::Hylätty);
  EXPECT_TRUE(a.piippaa);
}

// The stored {100, 1} is overwritten by {1520, 12}, and 12 / 1520 ≈ 0.79 % shows as 0,8 %.
TEST_F(Nopeustesti, TheResultReplacesTheStoredOne) {
  *app.edistyminen.nopeustesti(0, app.NopeustestiNro) = {100, 1};
  testi.käynnistä();
  testi.MerkkiLkm = 1520;
  testi.VirheLkm = 12;
  const auto loppu = testi.lopeta(QLocale(QLocale::Finnish, QLocale::Finland));
  EXPECT_TRUE(loppu.tallennettu);
  EXPECT_FALSE(loppu.varoitus);
  EXPECT_EQ(loppu.viesti,
            "Kirjoitit nopeustestissä 1520 merkkiä,\r\nvirheitä oli 12, eli virheprosentti 0,8 %\r\n");
  EXPECT_EQ(*app.edistyminen.nopeustesti(0, app.NopeustestiNro), (Nopeustulos{1520, 12}));
}

// With zero errors, the second line reads differently and has no percentage.
TEST_F(Nopeustesti, ResultWithoutErrors) {
  testi.MerkkiLkm = 800;
  EXPECT_EQ(testi.lopeta(QLocale(QLocale::Finnish, QLocale::Finland)).viesti,
            "Kirjoitit nopeustestissä 800 merkkiä,\r\nyhtään virhettä ei ollut\r\n");
}

// Two backspaces erase the two typed characters. The result is then a warning and no save, and the
// earlier stored result stays.
TEST_F(Nopeustesti, NothingTypedKeepsTheEarlierResult) {
  *app.edistyminen.nopeustesti(0, app.NopeustestiNro) = {100, 1};
  kirjoita("Yk");
  Näppäintilanne bs;
  bs.vk = 8;
  app.asetukset.TekstiKirjoitusKorjausnäppäin = -1;
  testi.näppäin(bs, {});
  testi.näppäin(bs, {});
  const auto loppu = testi.lopeta();
  EXPECT_TRUE(loppu.varoitus);
  EXPECT_FALSE(loppu.tallennettu);
  EXPECT_EQ(loppu.viesti, "Nopeustestin aika loppui, yhtään kirjainta ei kirjoitettu");
  EXPECT_EQ(*app.edistyminen.nopeustesti(0, app.NopeustestiNro), (Nopeustulos{100, 1}));
}

// Even with 5 characters typed, nothing is saved when either the text index or the user index is
// -1.
TEST_F(Nopeustesti, NoRecordForAnUnregisteredTextOrWithoutAUser) {
  testi.MerkkiLkm = 5;
  app.NopeustestiNro = -1;  // the registry was full
  EXPECT_FALSE(testi.lopeta().tallennettu);
  app.NopeustestiNro = 1;
  app.KäyttäjäNro = -1;
  EXPECT_FALSE(testi.lopeta().tallennettu);
}

}  // namespace
