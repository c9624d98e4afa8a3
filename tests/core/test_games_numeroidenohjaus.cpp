// The number steering game without its window: the track and its crossings,
// the way a number slides and turns, targets and score, levels, the passes of
// eight numbers.
#include <gtest/gtest.h>

#include <QSet>

#include "Pelivaleet.h"
#include "games/NumeroidenOhjaus.h"

namespace {

// The game is declared last because its constructor takes the random source, the recorder, the
// letter source, kaikki and arvottavat, and members are built in declaration order. The lambda
// reads kirjaimet at each call, so a test can reassign the source after construction.
struct Ohjaus : ::testing::Test {
  Sekoittava s;
  Kirjuri v;
  Kirjainlähde kirjaimet;
  QString arvottavat;
  const QString kaikki = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ");
  NumeroidenOhjaus peli{s, v, [this] { return kirjaimet(); }, kaikki, arvottavat};

  // Every test here reads the track or its crossings, so the track is built before each one.
  void SetUp() override { peli.PiirräRata(); }
  // Sets crossing (rivi, sarake) so that the next number turns left or right.
  void aseta(int rivi, int sarake, bool vasemmalle) {
    // A crossing's code is 2 for left and 1 for right. The number it turns gets its own codes: 2
    // after a left turn and 3 after a right one, as the test below shows.
    for (auto& r : peli.Risteykset)
      if (r.rivi == rivi && r.sarake == sarake) r.suunta = vasemmalle ? 2 : 1;
  }
  // Puts number n at the entry and moves it until it arrives.
  int kuljeta(qint16 n) {
    // The number's fields run value, row (y), column (x), direction. Direction 1 is the one a
    // number leaves the entry with.
    peli.Numerot[1] = {n, float(peli.AloitusRivi), float(peli.AloitusSarake), 1};
    int tikit = 0;
    // A number's value drops to 0 when it arrives. The 200-tick cap ends the loop even if it never
    // does.
    while (peli.Numerot[1].arvo != 0 && tikit < 200) {
      peli.SiirräNumerot();
      ++tikit;
    }
    return tikit;
  }
};

TEST_F(Ohjaus, TheTrackHasEighteenRowsSevenCrossingsAndEightTargets) {
  EXPECT_EQ(peli.RataRiviLkm, 18);
  // Columns count from 1, so column c is the string character at c − 1. The x marks in row 17 sit
  // at indexes 1, 5, 7, 11 and so on, which are columns 2, 6, 8 and 12 of the targets.
  EXPECT_EQ(peli.RataRivit[6], QStringLiteral("      xxxxxxxxxxxxx"));
  EXPECT_EQ(peli.RataRivit[17], QStringLiteral(" x   x x   x x   x x   x"));
  const QList<QPair<int, int>> odotetut = {{7, 13},  {11, 7},  {11, 19}, {15, 4},
                                           {15, 10}, {15, 16}, {15, 22}};
  QList<QPair<int, int>> risteykset;
  for (const auto& r : peli.Risteykset) risteykset << qMakePair(int(r.rivi), int(r.sarake));
  EXPECT_EQ(risteykset, odotetut);
  EXPECT_EQ(peli.AloitusRivi, 1);
  EXPECT_EQ(peli.AloitusSarake, 13);
  EXPECT_EQ(peli.KohdeNumerot, QStringLiteral(" 1   2 3   4 5   6 7   8"));
  QList<int> sarakkeet;
  for (const auto& k : peli.Kohteet) sarakkeet << k.sarake;
  EXPECT_EQ(sarakkeet, (QList<int>{2, 6, 8, 12, 14, 18, 20, 24}));
  // RisteyksenEste reports the crossing's direction only on the crossing's own cell and 0 beside
  // it.
  EXPECT_EQ(peli.RisteyksenEste(7, 13), peli.Risteykset[0].suunta);
  EXPECT_EQ(peli.RisteyksenEste(7, 12), 0);
}

TEST_F(Ohjaus, DirectionsAreDrawnThenTurnedOnceWithTheFirstLetters) {
  // Draws below 0.5 give direction 1 and those above give 2, so 0.49 gives 1. The expected 2121212
  // is each drawn direction flipped once.
  s.arvot = {0.1, 0.9, 0.1, 0.9, 0.1, 0.9, 0.49};  // 1 2 1 2 1 2 1 drawn
  // With an empty letter source the crossings get A to G, the first letters of kaikki.
  kirjaimet = {};
  peli.PiirräRata();
  QString suunnat, kirjaimetRata;
  for (const auto& r : peli.Risteykset) {
    suunnat += QString::number(r.suunta);
    kirjaimetRata += r.kirjain;
  }
  EXPECT_EQ(suunnat, QStringLiteral("2121212"));
  EXPECT_EQ(kirjaimetRata, QStringLiteral("ABCDEFG"));
}

TEST_F(Ohjaus, ANumberReachesTheFirstCrossingInTwelveTicksAndTurnsAsItsBarShows) {
  for (bool vasemmalle : {true, false}) {
    aseta(7, 13, vasemmalle);
    peli.Numerot[1] = {5, 1, 13, 1};
    // From row 1 to row 7 in 12 ticks is half a row per tick. The thirteenth tick turns the number
    // and moves it half a column, to 12.5 or 13.5.
    for (int i = 0; i < 12; ++i) peli.SiirräNumerot();
    EXPECT_EQ(peli.Numerot[1].y, 7);
    EXPECT_EQ(peli.Numerot[1].x, 13);
    peli.SiirräNumerot();
    EXPECT_EQ(peli.Numerot[1].suunta, vasemmalle ? 2 : 3);
    EXPECT_EQ(peli.Numerot[1].x, vasemmalle ? 12.5f : 13.5f);
    EXPECT_EQ(peli.Numerot[1].y, 7);
  }
}

// Every number, with every crossing on its way set for it, reaches its own
// target and scores 10.
TEST_F(Ohjaus, WithTheCrossingsSetANumberReachesItsTarget) {
  struct Reitti {
    qint16 n;
    int sarake;
    bool eka, toinen, kolmas;  // left at (7,13), at row 11, at row 15
  };
  const Reitti reitit[] = {
      {1, 2, true, true, true},    {2, 6, true, true, false},    {3, 8, true, false, true},
      {4, 12, true, false, false}, {5, 14, false, true, true},   {6, 18, false, true, false},
      {7, 20, false, false, true}, {8, 24, false, false, false},
  };
  double pisteet = 0;
  for (const Reitti& r : reitit) {
    aseta(7, 13, r.eka);
    const int sarake11 = r.eka ? 7 : 19;
    aseta(11, sarake11, r.toinen);
    // The row-15 crossing lies 3 columns beside the row-11 one. For example, number 1 turns left
    // three times, from 13 to 7 to 4, and ends at target column 2. Number 8 turns right three
    // times, from 19 to 22, and ends at 24.
    const int sarake15 = sarake11 + (r.toinen ? -3 : 3);
    aseta(15, sarake15, r.kolmas);
    peli.Numerot[1] = {r.n, 1, 13, 1};
    float viimeinenX = 0;
    for (int i = 0; i < 200 && peli.Numerot[1].arvo; ++i) {
      // The column is taken before each move, so the last one kept is the column the number stood
      // on in the tick it arrived.
      viimeinenX = peli.Numerot[1].x;
      peli.SiirräNumerot();
    }
    EXPECT_EQ(viimeinenX, r.sarake) << r.n;
    pisteet += 10;
    EXPECT_EQ(peli.Pistemäärä, pisteet) << r.n;
  }
  EXPECT_EQ(peli.Oikein, 8);
  EXPECT_EQ(peli.Väärin, 0);
  // The wrong target costs a point.
  aseta(7, 13, false);
  // The row-11 and row-15 crossings are still set right from number 8. Turning right at the first
  // crossing sends number 1 to column 24, which is 8's target.
  kuljeta(1);
  EXPECT_EQ(peli.Pistemäärä, pisteet - 1);
  EXPECT_EQ(peli.Väärin, 1);
}

TEST_F(Ohjaus, TypingACrossingsLetterTurnsItAndGivesItAnUnusedLetter) {
  peli.Aloita();
  const auto ennen = peli.Risteykset;
  // The source is asked again while it offers a letter some crossing already holds. The two taken
  // letters are refused and Z, which is free, is given.
  kirjaimet.jono = {ennen[3].kirjain, ennen[0].kirjain, u'Z'};  // taken, taken, free
  EXPECT_TRUE(peli.TarkastaRisteys(ennen[0].kirjain));
  EXPECT_EQ(peli.Risteykset[0].kirjain, u'Z');
  EXPECT_NE(peli.Risteykset[0].suunta, ennen[0].suunta);
  for (int k = 1; k < 7; ++k) EXPECT_EQ(peli.Risteykset[k].kirjain, ennen[k].kirjain);
  EXPECT_FALSE(peli.TarkastaRisteys(u'9'));  // nothing happens, nothing is lost
  EXPECT_EQ(peli.Pistemäärä, 0);
}

TEST_F(Ohjaus, ARandomSourceThatRepeatsItselfStillGivesEveryCrossingItsOwnLetter) {
  // A source that always answers K gives the first crossing K, and the rest get A to F from kaikki
  // in order.
  NumeroidenOhjaus toisto(s, v, [] { return QChar(u'K'); }, kaikki, arvottavat);
  toisto.PiirräRata();
  QString kirjaimetRata;
  for (const auto& r : toisto.Risteykset) kirjaimetRata += r.kirjain;
  EXPECT_EQ(kirjaimetRata, QStringLiteral("KABCDEF"));
}

TEST_F(Ohjaus, KeysDoNothingBeforeTheStart) {
  const QChar k = peli.Risteykset[0].kirjain;
  EXPECT_FALSE(peli.TarkastaRisteys(k));
  EXPECT_EQ(peli.Risteykset[0].kirjain, k);
}

TEST_F(Ohjaus, ALevelSendsTenNumbersAndEndsWhenTheLastHasArrived) {
  struct Tapaus {
    int oikein, väärin;
    NumeroidenOhjaus::Tila tila;
    const char* viesti;
  };
  const Tapaus tapaukset[] = {
      {5, 5, NumeroidenOhjaus::Tila::TasoLoppu, "Taso 1 loppu"},
      {4, 6, NumeroidenOhjaus::Tila::PeliLoppu, "Enemmän meni väärin kuin oikein, peli loppu"},
  };
  for (const Tapaus& t : tapaukset) {
    peli.PiirräRata();
    v.tapahtumat.clear();
    peli.Aloita();
    EXPECT_EQ(peli.Lisätyt, 1);
    for (int i = 2; i <= 9; ++i) EXPECT_FALSE(peli.LisääNumero());
    // Aloita already sent the first number, so this is the tenth. A true answer marks the last
    // number of the level.
    EXPECT_TRUE(peli.LisääNumero());  // the tenth: the sending stops
    // Value-initialising the array leaves every value at 0, so no number is on the track and the
    // next tick ends the level.
    peli.Numerot = {};
    peli.Oikein = qint16(t.oikein);
    peli.Väärin = qint16(t.väärin);
    // The outcome depends only on the counts. An even 5 to 5 still ends just the level, while 4
    // right against 6 wrong ends the game.
    EXPECT_EQ(peli.SiirräNumerot(), t.tila);
    EXPECT_EQ(v.tapahtumat, QStringList{"Ilmoita: " + QString::fromUtf8(t.viesti)});
  }
  // After a level the next, faster one starts with its first number.
  peli.PiirräRata();
  peli.Aloita();
  EXPECT_EQ(peli.Timer1Väli(), 210);
  EXPECT_EQ(peli.Timer2Väli(), 4500);
  peli.Lisätyt = 10;
  peli.Numerot = {};
  EXPECT_EQ(peli.SiirräNumerot(), NumeroidenOhjaus::Tila::TasoLoppu);
  EXPECT_EQ(peli.TasoNro, 2);
  // The level change already sent the new level's first number, so the count restarts at 1.
  EXPECT_EQ(peli.Lisätyt, 1);
  EXPECT_EQ(peli.Timer1Väli(), 170);
  EXPECT_EQ(peli.Timer2Väli(), 4000);
}

TEST_F(Ohjaus, TheLevelEndsInTheFirstTickWithNoNumberOnTheTrack) {
  peli.Aloita();
  for (int i = 0; i < 9; ++i) peli.LisääNumero();
  int saapuneet = 0;
  NumeroidenOhjaus::Tila tila = NumeroidenOhjaus::Tila::Jatkuu;
  for (int i = 0; i < 1000 && tila == NumeroidenOhjaus::Tila::Jatkuu; ++i) {
    const bool liikkeellä = std::any_of(peli.Numerot.begin(), peli.Numerot.end(),
                                        [](const auto& n) { return n.arvo != 0; });
    const int ennen = peli.Oikein + peli.Väärin;
    tila = peli.SiirräNumerot();
    // Arrivals are counted only in ticks that continue. All ten must therefore arrive before the
    // tick that ends the level, and that tick finds nothing moving.
    if (tila == NumeroidenOhjaus::Tila::Jatkuu) saapuneet += peli.Oikein + peli.Väärin - ennen;
    else EXPECT_FALSE(liikkeellä);
  }
  EXPECT_NE(tila, NumeroidenOhjaus::Tila::Jatkuu);
  EXPECT_EQ(saapuneet, 10);
  EXPECT_EQ(v.tapahtumat.size(), 1);
}

TEST_F(Ohjaus, LevelIntervalsShortenToTheirFloors) {
  struct Tapaus {
    int taso, t1, t2;
  };
  // Timer1 drops 40 and then 20 to its floor of 150 at level 3. Timer2 drops 500 a level, from
  // 4500 to its floor of 1000 at level 8, since 4500 − 7 × 500 = 1000.
  const Tapaus tapaukset[] = {{1, 210, 4500}, {2, 170, 4000}, {3, 150, 3500}, {8, 150, 1000}, {12, 150, 1000}};
  for (const Tapaus& t : tapaukset) {
    peli.TasoNro = qint16(t.taso);
    EXPECT_EQ(peli.Timer1Väli(), t.t1) << t.taso;
    EXPECT_EQ(peli.Timer2Väli(), t.t2) << t.taso;
  }
}

TEST_F(Ohjaus, NumbersComeInPassesOfEightThatOutliveTheWindow) {
  QList<int> luvut;
  for (int i = 0; i < 12; ++i) luvut << peli.Satunnaisluku();
  NumeroidenOhjaus toinen(s, v, [this] { return kirjaimet(); }, kaikki, arvottavat);
  toinen.PiirräRata();
  for (int i = 0; i < 12; ++i) luvut << toinen.Satunnaisluku();
  // The 24 numbers form three passes of eight: 8 from the first game, then 4 + 4 across both
  // games, then 8 from the second. The pass in progress therefore carries over to a new instance.
  for (int pass = 0; pass < 3; ++pass) {
    const QList<int> kierros = luvut.mid(pass * 8, 8);
    EXPECT_EQ(QSet<int>(kierros.begin(), kierros.end()), (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8})) << pass;
  }
}

TEST_F(Ohjaus, ASecondOpeningBuildsTheSameTrackAndStartsAtLevelOne) {
  peli.Aloita();
  peli.Pistemäärä = 55;
  const QStringList rata = peli.RataRivit;
  // Building the track again resets level, score and running state, so a reopened game waits for
  // Aloita at level 0.
  peli.PiirräRata();
  EXPECT_EQ(peli.RataRivit, rata);
  EXPECT_EQ(peli.Risteykset.size(), 7u);
  EXPECT_EQ(peli.TasoNro, 0);
  EXPECT_EQ(peli.Pistemäärä, 0);
  EXPECT_FALSE(peli.käynnissä);
  peli.Aloita();
  EXPECT_EQ(peli.TasoNro, 1);
}

}  // namespace
