/*
 * Tests the keystroke timer that adds up the spans between keystrokes, the Finnish speed and
 * accuracy texts built from character, error and time counts, and the history entry formulas. The
 * history test feeds the same figures as one live row, so both sides are checked on equal numbers.
 * Each table test runs its rows in a loop and tags a failure with that row's description or
 * inputs.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "keyboard/Nopeusmittari.h"
#include "store/Historia.h"

namespace {

struct Ajoitus {
  const char* kuvaus;
  std::vector<double> lyönnit;  // monotonic seconds
  qint64 aikaMs;
};

TEST(Nopeusmittari, CountsTheSpansBetweenKeystrokesAndLeavesPausesOut) {
  const Ajoitus tapaukset[] = {
      {"no keystroke", {}, 0},
      {"the first keystroke has no span", {10.0}, 0},
      {"steady typing", {0.0, 0.2, 0.4, 0.7}, 700},
      {"a span of exactly 5 s counts", {0.0, 5.0}, 5000},
      {"a pause over 5 s is left out, typing after it counts", {0.0, 0.5, 6.6, 6.9}, 800},
      {"a clock that goes back counts nothing", {2.0, 1.0, 1.25}, 250},
  };
  for (const Ajoitus& t : tapaukset) {
    // A fresh meter per row keeps one row's last keystroke from opening a span in the next.
    Nopeusmittari m;
    for (double s : t.lyönnit) m.lyönti(s);
    EXPECT_EQ(m.aikaMs(), t.aikaMs) << t.kuvaus;
  }
}

TEST(Nopeusmittari, SpeedAndAccuracyTexts) {
  const QLocale fi(QLocale::Finnish, QLocale::Finland);
  struct Tapaus {
    qint64 merkit, virheet, aikaMs;
    const char* nopeus;
    const char* tarkkuus;
  };
  // Zero time gives a dash for speed. For example, 10 characters in 4000 ms is 10 / 4 s × 60 = 150
  // per minute, and 1 error in 10 is 90,0 %.
  const Tapaus tapaukset[] = {
      {0, 0, 0, "Nopeus: –", "Tarkkuus: –"},           // nothing yet
      {1, 0, 0, "Nopeus: –", "Tarkkuus: 100,0 %"},     // one key, no span
      {300, 3, 60000, "Nopeus: 300 mrk/min", "Tarkkuus: 99,0 %"},
      {181, 0, 60000, "Nopeus: 181 mrk/min", "Tarkkuus: 100,0 %"},
      {10, 1, 4000, "Nopeus: 150 mrk/min", "Tarkkuus: 90,0 %"},
      {2000, 3, 600000, "Nopeus: 200 mrk/min", "Tarkkuus: 99,8 %"},  // 0,15 % wrong shows as 0,2 %
      {5, 9, 1000, "Nopeus: 300 mrk/min", "Tarkkuus: 0,0 %"},        // more errors than characters
      {12000, 1, 3600000, "Nopeus: 200 mrk/min", "Tarkkuus: 100,0 %"},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(NopeusTeksti(t.merkit, t.aikaMs), QString::fromUtf8(t.nopeus)) << t.merkit << " in " << t.aikaMs;
    EXPECT_EQ(TarkkuusTeksti(t.merkit, t.virheet, fi), QString::fromUtf8(t.tarkkuus)) << t.merkit << "/" << t.virheet;
  }
}

// 2000 characters over 600000 ms is 200 per minute, and 3 / 2000 is 0.15 percent, matching the
// live row shown as 99,8 %. Zero duration with zero characters is expected to give 0.0 for both.
TEST(Nopeusmittari, HistoryFormulasAgreeWithTheLiveOnes) {
  Historiamerkintä m;
  m.merkit = 2000;
  m.virheet = 3;
  m.kestoMs = 600000;
  EXPECT_DOUBLE_EQ(m.nopeus(), 200.0);
  EXPECT_DOUBLE_EQ(m.virheprosentti(), 0.15);
  m.kestoMs = 0;
  m.merkit = 0;
  EXPECT_EQ(m.nopeus(), 0.0);
  EXPECT_EQ(m.virheprosentti(), 0.0);
}

}  // namespace
