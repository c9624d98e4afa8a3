// The hover tip's rules on a clock and a pointer that the test moves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "help/Ohjevihje.h"

namespace {

struct Kellotaulu : Kello {
  double mono = 0;
  // The time of day wraps at midnight in the middle of every case; the tip
  // must not notice.
  double vuorokaudenSekunnit() override { return std::fmod(86399.0 + mono, 86400.0); }
  double monotoninen() override { return mono; }
};

struct Hiiri : Osoitin {
  QPoint p{-1000, -1000};
  QRect ruutu{0, 0, 1280 * 15, 1024 * 15};
  const void* aktiivinen = nullptr;
  QPoint sijainti() override { return p; }
  QRect näyttö(QPoint) override { return ruutu; }
  bool onAktiivinen(const void* ikkuna) override { return ikkuna == aktiivinen; }
};

// A window at (1500, 3000) twips whose frame adds 120 across and 600 down
// (caption and menu bar), with two icons side by side and a button at the
// right edge of the screen.
const int kIkkuna = 0;
const Ohjekohde kPohja{&kIkkuna, QRect(1500, 3000, 9000, 6600), QSize(8880, 6000), QRect()};

Ohjekohde kohde(QRect kontrolli) {
  Ohjekohde k = kPohja;
  k.kontrolli = kontrolli;
  return k;
}

const QRect kA(120, 120, 1440, 1185);
const QRect kB(1800, 120, 1575, 1200);

// Where the pointer stands over a control (its middle) on the screen.
QPoint keskellä(QRect kontrolli) {
  return QPoint(1500 + 120 + kontrolli.center().x(), 3000 + 540 + kontrolli.center().y());
}

struct Vihje : ::testing::Test {
  Kellotaulu kello;
  Hiiri hiiri;
  // "Tilasto" is 40 pixels wide and 13 high in the tip's font.
  Ohjevihje vihje{kello, hiiri, [](const QString& t) { return QSize(t.size() * 85, 195); }};
  Vihje() { hiiri.aktiivinen = &kIkkuna; }
};

// One look of the timer: the pointer is somewhere at a time; when it is over
// an icon, that icon's mouse move has called NäytäOhje first.
struct Askel {
  double aika;
  char missä;  // 'A', 'B' or '-' (elsewhere)
  bool näkyy;
};

struct Kulku {
  const char* nimi;
  std::vector<Askel> askeleet;
};

const Kulku kKulut[] = {
    {"first tip after resting a second",
     {{0.0, 'A', false}, {0.5, 'A', false}, {0.95, 'A', false}, {1.0, 'A', true}, {3.0, 'A', true}}},
    {"gone at the first look after the pointer leaves",
     {{0.0, 'A', false}, {1.0, 'A', true}, {1.05, '-', false}, {1.1, '-', false}}},
    {"quick move to the next icon: no second wait",
     {{0.0, 'A', false}, {1.0, 'A', true}, {2.0, '-', false}, {3.5, 'B', true}}},
    {"slow move to the next icon waits again",
     {{0.0, 'A', false}, {1.0, 'A', true}, {2.0, '-', false}, {3.75, 'B', false}, {4.5, 'B', false},
      {4.75, 'B', true}}},
    {"straight from one icon onto the next",
     {{0.0, 'A', false}, {1.0, 'A', true}, {1.05, 'B', false}, {1.1, 'B', true}}},
    {"shrinks after five seconds and stays away while the pointer stays",
     {{0.0, 'A', false}, {1.0, 'A', true}, {5.95, 'A', true}, {6.0, 'A', false}, {30.0, 'A', false}}},
    {"after shrinking, back when the pointer has left and returned",
     {{0.0, 'A', false}, {1.0, 'A', true}, {6.0, 'A', false}, {7.0, '-', false}, {7.1, 'A', true}}},
    {"a tip never shown leaves no quick way to the next",
     {{0.0, 'A', false}, {0.25, '-', false}, {0.5, 'B', false}, {1.25, 'B', false}, {1.5, 'B', true}}},
};

class Kulut : public Vihje, public ::testing::WithParamInterface<Kulku> {};

TEST_P(Kulut, TipShowsAndGoesAsTheLearnerSees) {
  SCOPED_TRACE(GetParam().nimi);
  for (const Askel& a : GetParam().askeleet) {
    kello.mono = 1000 + a.aika;
    if (a.missä == '-') {
      hiiri.p = QPoint(20000, 20000);
    } else {
      const QRect k = a.missä == 'A' ? kA : kB;
      hiiri.p = keskellä(k);
      vihje.NäytäOhje(kohde(k), QStringLiteral(" Tilasto "));
    }
    vihje.Timer1_Timer();
    EXPECT_EQ(vihje.näkyy(), a.näkyy) << "at " << a.aika << " s over " << a.missä;
    if (a.näkyy) {
      EXPECT_EQ(vihje.tila(), u'1');
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ohjevihje, Kulut, ::testing::ValuesIn(kKulut),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(Vihje, ShownTipSitsUnderTheControlSizedToItsText) {
  hiiri.p = keskellä(kA);
  ASSERT_TRUE(vihje.NäytäOhje(kohde(kA), QStringLiteral("  Tilasto ")));
  EXPECT_TRUE(vihje.ajastinKäy());
  EXPECT_EQ(vihje.teksti(), QStringLiteral("Tilasto"));
  // The target starts 60 twips above the control (the frame's height less 60).
  EXPECT_EQ(vihje.OhjeKohdeYlä, 3000 + 120 + 540);
  EXPECT_EQ(vihje.OhjeKohdeVasen, 1500 + 120 + 120);
  EXPECT_EQ(vihje.OhjeKohdeKorkeus, 1185);
  EXPECT_EQ(vihje.OhjeKohdeLeveys, 1440);
  EXPECT_FALSE(vihje.näkyy()) << "nothing shows before the pointer has rested";
  kello.mono = 0;
  vihje.Timer1_Timer();
  kello.mono = 1;
  vihje.Timer1_Timer();
  ASSERT_TRUE(vihje.näkyy());
  EXPECT_EQ(vihje.ikkuna(), QRect(1500 + 120 + 1440 - 200, 3000 + 120 + 540 + 1185, 7 * 85 + 10, 225));
}

TEST_F(Vihje, PointerOnTargetWithEightyTwipsSlackOnTheLeftOnly) {
  vihje.NäytäOhje(kohde(kA), QStringLiteral("Tilasto"));
  const int ylä = vihje.OhjeKohdeYlä, vasen = vihje.OhjeKohdeVasen;
  const int ala = ylä + vihje.OhjeKohdeKorkeus, oikea = vasen + vihje.OhjeKohdeLeveys;
  const struct {
    QPoint p;
    bool kohteessa;
  } kohdat[] = {{{vasen - 80, ylä}, true},  {{vasen - 81, ylä}, false}, {{oikea, ala}, true},
                {{oikea + 1, ala}, false},  {{oikea, ala + 1}, false},  {{vasen, ylä - 1}, false}};
  for (const auto& k : kohdat) {
    vihje.NäytäOhje(kohde(kA), QStringLiteral("Tilasto"));
    hiiri.p = k.p;
    vihje.Timer1_Timer();
    EXPECT_EQ(vihje.ajastinKäy(), k.kohteessa) << k.p.x() << "," << k.p.y();
  }
}

TEST_F(Vihje, TipKeepsInsideTheScreen) {
  const QRect ruutu(0, 0, 1280 * 15, 1024 * 15);
  const struct {
    const char* nimi;
    QRect ulkoreunat;
    QRect kontrolli;
    QRect ruutu;
    QPoint odotettu;
  } tapaukset[] = {
      // A button at the right edge: the tip ends at the screen's right edge.
      {"right edge", QRect(18000, 3000, 1200, 1200), QRect(600, 0, 480, 375), ruutu,
       QPoint(1280 * 15 - 605, 3000 + 540 + 375)},
      // A narrow control that starts left of the screen: the tip at 1 twip.
      {"left edge", QRect(-600, 3000, 1200, 1200), QRect(120, 0, 150, 375), ruutu,
       QPoint(1, 3000 + 540 + 375)},
      {"bottom edge", QRect(1500, 14400, 1200, 1200), QRect(120, 120, 600, 375), ruutu,
       QPoint(1500 + 120 + 600 - 200, 1024 * 15 - 225)},
      // A second screen right of the first, beyond 16 bits of twips.
      {"far screen", QRect(40000, 3000, 1200, 1200), QRect(120, 120, 600, 375),
       QRect(1280 * 15, 0, 1920 * 15, 1080 * 15), QPoint(40000 + 120 + 600 - 200, 3000 + 120 + 540 + 375)},
      {"left edge of a far screen", QRect(19000, 3000, 1200, 1200), QRect(120, 120, 150, 375),
       QRect(1280 * 15, 0, 1920 * 15, 1080 * 15), QPoint(1280 * 15 + 1, 3000 + 120 + 540 + 375)},
  };
  for (const auto& t : tapaukset) {
    Ohjevihje v(kello, hiiri, [](const QString&) { return QSize(595, 195); });
    hiiri.ruutu = t.ruutu;
    const Ohjekohde k{&kIkkuna, t.ulkoreunat, QSize(t.ulkoreunat.width() - 120, t.ulkoreunat.height() - 600),
                      t.kontrolli};
    ASSERT_TRUE(v.NäytäOhje(k, QStringLiteral("Päivityslevykkeen kopiointi"))) << t.nimi;
    hiiri.p = QPoint(v.OhjeKohdeVasen, v.OhjeKohdeYlä + 1);
    kello.mono = 0;
    v.Timer1_Timer();
    kello.mono = 1;
    v.Timer1_Timer();
    ASSERT_TRUE(v.näkyy()) << t.nimi;
    EXPECT_EQ(v.ikkuna().topLeft(), t.odotettu) << t.nimi;
  }
}

TEST_F(Vihje, TallLabelMakesATallerTip) {
  Ohjevihje v(kello, hiiri, [](const QString&) { return QSize(900, 300); });
  v.NäytäOhje(kohde(kA), QStringLiteral("Tilasto"));
  hiiri.p = keskellä(kA);
  v.Timer1_Timer();
  kello.mono = 1;
  v.Timer1_Timer();
  EXPECT_EQ(v.ikkuna().size(), QSize(910, 300));
}

TEST_F(Vihje, InactiveWindowOrEmptyTextStartsNothing) {
  hiiri.p = keskellä(kA);
  EXPECT_FALSE(vihje.NäytäOhje(kohde(kA), QString()));
  EXPECT_FALSE(vihje.ajastinKäy());
  hiiri.aktiivinen = nullptr;
  EXPECT_FALSE(vihje.NäytäOhje(kohde(kA), QStringLiteral("Tilasto")));
  EXPECT_FALSE(vihje.ajastinKäy());
  EXPECT_EQ(vihje.kohdeIkkuna(), nullptr);
}

TEST_F(Vihje, WindowDeactivatedOnTargetWaitsWithTheTimerRunning) {
  hiiri.p = keskellä(kA);
  vihje.NäytäOhje(kohde(kA), QStringLiteral("Tilasto"));
  hiiri.aktiivinen = nullptr;
  for (double t : {0.0, 1.0, 2.0}) {
    kello.mono = t;
    vihje.Timer1_Timer();
    EXPECT_FALSE(vihje.näkyy());
    EXPECT_TRUE(vihje.ajastinKäy());
  }
  // Active again: the rest counts from the first look on the active window.
  hiiri.aktiivinen = &kIkkuna;
  kello.mono = 3.0;
  vihje.Timer1_Timer();
  EXPECT_FALSE(vihje.näkyy());
  kello.mono = 4.0;
  vihje.Timer1_Timer();
  EXPECT_TRUE(vihje.näkyy());
}

TEST_F(Vihje, TipGoesWhenAnotherWindowComesInFront) {
  hiiri.p = keskellä(kA);
  vihje.NäytäOhje(kohde(kA), QStringLiteral("Tilasto"));
  vihje.Timer1_Timer();
  kello.mono = 1;
  vihje.Timer1_Timer();
  ASSERT_TRUE(vihje.näkyy());
  hiiri.aktiivinen = nullptr;
  kello.mono = 1.05;
  vihje.Timer1_Timer();
  EXPECT_FALSE(vihje.näkyy());
  EXPECT_TRUE(vihje.ajastinKäy());
  // Back in the window with the pointer still there: no tip until it has
  // left the control.
  hiiri.aktiivinen = &kIkkuna;
  kello.mono = 3;
  vihje.Timer1_Timer();
  EXPECT_FALSE(vihje.näkyy());
}

TEST_F(Vihje, ShownTipIsNotMovedByOtherControls) {
  hiiri.p = keskellä(kA);
  vihje.NäytäOhje(kohde(kA), QStringLiteral("Tilasto"));
  vihje.Timer1_Timer();
  kello.mono = 1;
  vihje.Timer1_Timer();
  const QRect ennen = vihje.ikkuna();
  EXPECT_FALSE(vihje.NäytäOhje(kohde(kB), QStringLiteral("Peliharjoitukset")));
  EXPECT_EQ(vihje.ikkuna(), ennen);
  EXPECT_EQ(vihje.teksti(), QStringLiteral("Tilasto"));
}

TEST_F(Vihje, TakenOffTheScreenTheNextLookResetsTheRest) {
  hiiri.p = keskellä(kA);
  vihje.NäytäOhje(kohde(kA), QStringLiteral("Tilasto"));
  vihje.Timer1_Timer();
  kello.mono = 1;
  vihje.Timer1_Timer();
  ASSERT_TRUE(vihje.näkyy());
  vihje.OhjetietoPoisRuudusta();
  EXPECT_EQ(vihje.ikkuna().top(), -300);
  EXPECT_EQ(vihje.tila(), u'1') << "the marker waits for the next look";
  kello.mono = 1.05;
  vihje.Timer1_Timer();
  EXPECT_EQ(vihje.tila(), u'0');
  EXPECT_FALSE(vihje.ajastinKäy());
  EXPECT_FALSE(vihje.näkyy());
}

}  // namespace
