// The letter box game's rules: filling, steering with its reverse keys,
// greens and hits, the penalty, the 500-second limit and the win.
#include <gtest/gtest.h>

#include <QDir>

#include "Pelivaleet.h"
#include "store/Sovellus.h"
#include "base/Todelliset.h"
#include "games/Kirjainlaatikkopeli.h"

namespace {
using P = Kirjainlaatikkopeli;
using N = P::Näppäintulos;

struct Laatikko : ::testing::Test {
  Kirjuri v;
  Pelikello kello;
  Arvonta s;
  Sovellus app{QDir::temp(), v, kello, s};
  P peli{app};

  Laatikko() {
    s.oletus = 0.5;
    peli.AloitaPeli();
    nollaa();
  }
  // A known board: every square '#', no greens, nothing hit.
  void nollaa() {
    for (int i = 0; i < P::Ruutuja; ++i) {
      peli.Kirjain[i] = QStringLiteral("#");
      peli.RuutuTila[i] = 0;
    }
    peli.ValitsemattomatRuudut.clear();
    for (int i = 0; i < P::Ruutuja; ++i) peli.ValitsemattomatRuudut.append(i);
  }
  static int ruutu(int r, int c) { return r * P::Sivu + c; }
  void kohdistin(int r, int c) {
    peli.KohdistinRivi = qint16(r);
    peli.KohdistinSarake = qint16(c);
  }
  int vihreitä() const {
    int n = 0;
    for (int i = 0; i < P::Ruutuja; ++i) n += peli.RuutuTila[i] == P::Valittu;
    return n;
  }
};
}  // namespace

TEST_F(Laatikko, FillingGivesTenGreensAwayFromTheCursor) {
  TodellinenSatunnainen oikea;
  Sovellus app2{QDir::temp(), v, kello, oikea};
  P uusi{app2};
  uusi.TäytäTaulukko();
  int vihreät = 0;
  for (int i = 0; i < P::Ruutuja; ++i) {
    vihreät += uusi.RuutuTila[i] == P::Valittu;
    ASSERT_EQ(uusi.Kirjain[i].size(), 1);
    ASSERT_TRUE(QStringLiteral("AEHIJKLMNOPRSTUVYÄÖ123456789").contains(uusi.Kirjain[i]) ||
                app.merkit.KaikkiKirjaimet.contains(uusi.Kirjain[i]));
  }
  EXPECT_EQ(vihreät, 10);
  EXPECT_EQ(uusi.ValitsemattomatRuudut.size(), 134);
  EXPECT_EQ(uusi.ruutu(), ruutu(4, 4));
  EXPECT_EQ(uusi.RuutuTila[ruutu(4, 4)], 0);
  // Loaded, not started: no cursor shown, keys and ticks ignored.
  EXPECT_EQ(uusi.väri(ruutu(4, 4)), P::Valkoinen);
  EXPECT_EQ(uusi.KeyPress(uusi.Kirjain[ruutu(3, 4)][0]), N::Ohitettu);
  EXPECT_EQ(uusi.Tikki(), P::Tikkitulos::Ohitettu);
}

TEST_F(Laatikko, NeighboursInOrderAndInReverse) {
  struct Tapaus {
    const char* nimi;
    int rivi, sarake;                // the cursor
    std::vector<std::pair<int, int>> a;  // squares holding A
    bool välilyönti, shift, ctrl;
    int uusiRivi, uusiSarake;        // -1: no move
  } tapaukset[] = {
      {"up first", 5, 5, {{4, 5}, {5, 6}}, false, false, false, 4, 5},
      {"Shift: right before up", 5, 5, {{4, 5}, {5, 6}}, false, true, false, 5, 6},
      {"Space: right before up", 5, 5, {{4, 5}, {5, 6}}, true, false, false, 5, 6},
      {"Ctrl: reverse", 5, 5, {{4, 5}, {5, 6}}, false, false, true, 5, 6},
      {"right before down", 5, 5, {{5, 6}, {6, 5}}, false, false, false, 5, 6},
      {"reverse: left first", 5, 5, {{5, 4}, {4, 5}, {6, 5}}, true, false, false, 5, 4},
      {"row 0 never up", 0, 3, {{11, 3}}, false, false, false, -1, -1},
      {"column 11 never right", 3, 11, {{3, 0}}, false, false, false, -1, -1},
      {"row 11 never down", 11, 3, {{0, 3}}, false, false, false, -1, -1},
      {"column 0 never left", 3, 0, {{3, 11}}, false, false, false, -1, -1},
      {"diagonal is no neighbour", 5, 5, {{4, 4}}, false, false, false, -1, -1},
  };
  for (const Tapaus& t : tapaukset) {
    nollaa();
    for (int i = 0; i < P::Ruutuja; ++i) peli.Kirjain[i] = QStringLiteral("#");
    for (auto [r, c] : t.a) peli.Kirjain[ruutu(r, c)] = QStringLiteral("A");
    kohdistin(t.rivi, t.sarake);
    if (t.välilyönti) {
      EXPECT_EQ(peli.KeyPress(u' '), N::Käänteinen);
    }
    peli.KeyDown(t.shift, t.ctrl, false);
    const N tulos = peli.KeyPress(t.shift ? u'A' : u'a');
    if (t.uusiRivi < 0) {
      EXPECT_EQ(tulos, N::Virhe) << t.nimi;
      EXPECT_EQ(peli.ruutu(), ruutu(t.rivi, t.sarake)) << t.nimi;
    } else {
      EXPECT_EQ(tulos, N::Liikkui) << t.nimi;
      EXPECT_EQ(peli.ruutu(), ruutu(t.uusiRivi, t.uusiSarake)) << t.nimi;
    }
    EXPECT_FALSE(peli.Käänteinen) << t.nimi;  // reverse holds for one key only
  }
}

// Shift, Ctrl or Alt pressed while the game waits for its start (held when
// the button is clicked, or pressed and let go) reverses no key of the game.
TEST_F(Laatikko, ModifiersOutsideTheGameReverseNothing) {
  struct Tapaus {
    const char* nimi;
    bool shift, ctrl, alt;
  } tapaukset[] = {
      {"Shift", true, false, false},
      {"Ctrl", false, true, false},
      {"Alt", false, false, true},
  };
  for (const Tapaus& t : tapaukset) {
    P uusi{app};
    uusi.TäytäTaulukko();
    uusi.KeyDown(t.shift, t.ctrl, t.alt);
    EXPECT_EQ(uusi.KeyPress(u' '), N::Ohitettu) << t.nimi;
    uusi.AloitaPeli();
    for (int i = 0; i < P::Ruutuja; ++i) uusi.Kirjain[i] = QStringLiteral("#");
    uusi.Kirjain[ruutu(3, 4)] = QStringLiteral("A");  // up
    uusi.Kirjain[ruutu(4, 5)] = QStringLiteral("A");  // right, first in reverse
    EXPECT_EQ(uusi.KeyPress(u'a'), N::Liikkui) << t.nimi;
    EXPECT_EQ(uusi.ruutu(), ruutu(3, 4)) << t.nimi;
  }
}

TEST_F(Laatikko, AHitTurnsYellowCountsAndMakesTwoGreens) {
  kohdistin(5, 5);
  peli.Kirjain[ruutu(4, 5)] = QStringLiteral("K");
  peli.RuutuTila[ruutu(4, 5)] = P::Valittu;
  peli.ValitsemattomatRuudut.removeAll(ruutu(4, 5));
  EXPECT_EQ(peli.OsumaTeksti(), QString());
  s.arvot = {0.0, 0.0};  // the two new greens: the first squares of the list
  EXPECT_EQ(peli.KeyPress(u'k'), N::Osui);
  EXPECT_EQ(peli.Osumat, 1);
  EXPECT_EQ(peli.OsumaTeksti(), QStringLiteral(" 1 osumaa"));
  EXPECT_EQ(peli.RuutuTila[ruutu(4, 5)], 3);
  EXPECT_EQ(peli.RuutuTila[0], P::Valittu);
  EXPECT_EQ(peli.RuutuTila[1], P::Valittu);
  EXPECT_EQ(peli.väri(ruutu(4, 5)), P::Punainen);  // the cursor stands on it
  // Moving on leaves it yellow; the square left behind without a hit is white.
  peli.Kirjain[ruutu(3, 5)] = QStringLiteral("7");
  EXPECT_EQ(peli.KeyPress(u'7'), N::Liikkui);
  EXPECT_EQ(peli.väri(ruutu(4, 5)), P::Keltainen);
  EXPECT_EQ(peli.väri(ruutu(3, 5)), P::Punainen);
  EXPECT_EQ(peli.väri(0), P::Vihreä);
  EXPECT_EQ(peli.väri(2), P::Valkoinen);
  EXPECT_EQ(peli.Osumat, 1);
}

TEST_F(Laatikko, AWrongKeyTakesBackUpToFourGreens) {
  struct Tapaus {
    int vihreitä, jäljellä;
  } tapaukset[] = {{10, 6}, {5, 1}, {4, 1}, {2, 1}, {1, 1}, {0, 0}};
  for (const Tapaus& t : tapaukset) {
    nollaa();
    kohdistin(5, 5);
    for (int i = 0; i < t.vihreitä; ++i) {
      peli.RuutuTila[i] = P::Valittu;
      peli.ValitsemattomatRuudut.removeAll(i);
    }
    s.arvot.clear();
    s.oletus = 0;  // takes back the lowest green each time
    EXPECT_EQ(peli.KeyPress(u'\r'), N::Virhe);
    EXPECT_EQ(vihreitä(), t.jäljellä) << t.vihreitä;
    // The squares taken back go to the end of the list, lowest first.
    const int takaisin = t.vihreitä - t.jäljellä;
    for (int i = 0; i < takaisin; ++i)
      EXPECT_EQ(peli.ValitsemattomatRuudut[P::Ruutuja - t.vihreitä + i], i) << t.vihreitä;
  }
}

TEST_F(Laatikko, ANewGreenIsNeverDrawnUnderTheCursor) {
  kohdistin(0, 0);
  peli.ValitsemattomatRuudut = {0, 7};
  s.arvot = {0.0, 0.0, 0.2, 0.9};  // the cursor's square twice, then 7
  peli.ValitseYksi();
  EXPECT_EQ(peli.RuutuTila[7], P::Valittu);
  EXPECT_EQ(peli.ValitsemattomatRuudut, QList<int>{0});
  peli.ValitseYksi();  // only the cursor's square is left: nothing
  EXPECT_EQ(peli.RuutuTila[0], 0);
  EXPECT_EQ(peli.ValitsemattomatRuudut, QList<int>{0});
}

TEST_F(Laatikko, TheClockCountsDownFrom500EvenOverMidnight) {
  nollaa();
  kello.päivä = 86000;  // the game starts six minutes before midnight
  peli.AloitaPeli();
  EXPECT_EQ(peli.AikaTeksti(), QString());
  kello.siirrä(1.2);
  EXPECT_EQ(peli.Tikki(), P::Tikkitulos::Jatkuu);
  EXPECT_EQ(peli.AikaTeksti(), QStringLiteral(" 499 sekuntia"));
  kello.siirrä(400);
  ASSERT_LT(kello.päivä, 86000);
  EXPECT_EQ(peli.Tikki(), P::Tikkitulos::Jatkuu);
  EXPECT_EQ(peli.JäljelläAika, 99);
  kello.siirrä(98.7);  // 499.9 s
  EXPECT_EQ(peli.Tikki(), P::Tikkitulos::Jatkuu);
  EXPECT_EQ(peli.AikaTeksti(), QStringLiteral(" 1 sekuntia"));
  kello.siirrä(0.1);
  EXPECT_EQ(peli.Tikki(), P::Tikkitulos::AikaLoppui);
  EXPECT_EQ(peli.KeyPress(u'#'), N::Ohitettu);
  EXPECT_EQ(peli.Tikki(), P::Tikkitulos::Ohitettu);
}

TEST_F(Laatikko, The144thHitWinsWithTheSecondsLeft) {
  kohdistin(0, 0);
  peli.Kirjain[ruutu(0, 1)] = QStringLiteral("W");
  peli.RuutuTila[ruutu(0, 1)] = P::Valittu;
  peli.Osumat = 143;
  kello.siirrä(123.4);
  peli.Tikki();
  EXPECT_EQ(peli.KeyPress(u'w'), N::Voitti);
  EXPECT_EQ(peli.Osumat, 144);
  EXPECT_EQ(peli.JäljelläAika, 377);
  EXPECT_EQ(peli.Tikki(), P::Tikkitulos::Ohitettu);
  EXPECT_EQ(peli.KeyPress(u'#'), N::Ohitettu);
}
