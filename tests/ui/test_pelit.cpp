// The game windows offscreen: the chooser and its table of games, the top-ten
// window, and each game's window driven by keys, clicks and its timer.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Pelitesti.h"
#include "base/ui/Alusta.h"
#include "base/ui/Kuvake.h"
#include "frame/ui/Nappaimisto.h"
#include "games/Pistetulos.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Peliikkuna.h"
#include "games/ui/Pelivalinnat.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli2.h"
#include "games/ui/TopTen.h"

// Covers the chooser's six icons and how each way of opening a game reaches its window: the
// chooser's icons, the main window's games entries and its games icon.
TEST(Pelivalinnat, SixIconsSixGamesAndTheMenuOpensThem) {
  Pelit t;
  Pelivalinnat v(*t.ui);
  // The icons' hover texts are tried with the pointer in the hover tests.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(v.PelivalintaKuvake[i]->isEnabled()) << i;
    EXPECT_FALSE(v.PelivalintaKuvake[i]->pixmap().isNull()) << i;
    EXPECT_TRUE(v.rect().contains(v.PelivalintaKuvake[i]->geometry())) << i;
  }
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Pelivalinnat"));
  // The close button leaves at least px(120) of the chooser's width free to its right.
  EXPECT_TRUE(v.rect().contains(v.Sulje->geometry().adjusted(0, 0, px(120), 0)));

  // A click on the reaction icon opens the game over the chooser; the
  // chooser is still there when the game closes.
  v.show();
  QString avattu;
  // The callback gets the window the click opens. It records its title and closes it, so the click
  // returns and the title can be checked afterwards.
  modaalissa([&](QWidget* w) {
    avattu = w->windowTitle();
    EXPECT_EQ(w->parentWidget(), &v);
    w->close();
  });
  QTest::mouseClick(v.PelivalintaKuvake[4], Qt::LeftButton);
  EXPECT_EQ(avattu, QStringLiteral("Reaktionopeus"));
  EXPECT_TRUE(v.isVisible());
  const char* nimet[] = {"Kirjainammuntapeli", "Numeroiden ohjaus", "Peli: Sadepisarat"};
  // Icons 1, 3 and 5 give titles 0, 1 and 2 through i / 2: 1 → 0, 3 → 1, 5 → 2.
  for (int i : {1, 3, 5}) {
    modaalissa([&](QWidget* w) {
      avattu = w->windowTitle();
      EXPECT_EQ(w->parentWidget(), &v);
      w->close();
    });
    QTest::mouseClick(v.PelivalintaKuvake[i], Qt::LeftButton);
    EXPECT_EQ(avattu, QString::fromUtf8(nimet[i / 2])) << i;
    // No modal window is left over once the game has closed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  // The main window's games icon and the entries of these three games.
  Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
  EXPECT_TRUE(pää.Käynnistyskuvake[6]->isEnabled());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(pää.Pelit[i]->isEnabled()) << i;
  modaalissa([&](QWidget* w) {
    avattu = w->windowTitle();
    w->close();
  });
  pää.Pelit[2]->trigger();
  EXPECT_EQ(avattu, QStringLiteral("Kirjainlaatikkopeli"));

  // The games icon turns the busy pointer on; the chooser turns it off.
  bool kiireinen = true;
  modaalissa([&](QWidget* w) {
    avattu = w->windowTitle();
    // The flag is read while the chooser is open, so it shows the pointer at that moment, not
    // after the chooser has closed.
    kiireinen = t.v.tiimalasi;
    w->close();
  });
  pää.Käynnistyskuvake[6]->klikattu();
  EXPECT_EQ(avattu, QStringLiteral("Pelivalinnat"));
  EXPECT_FALSE(kiireinen);
}

TEST(TopTenIkkuna, TenRowsWithEmptyRanksBlank) {
  // Each table entry is 20 bytes: a ten-byte name and a ten-byte score field. The 40 bytes written
  // here are two entries; the zeros after them are empty ranks.
  QByteArray tietue(1024, '\0');
  // The second name is given as single bytes. The row below expects "Äijä", so each byte is read
  // as one Latin-1 character.
  tietue.replace(0, 40, QByteArray("Ode       ") + Pistekenttä(40) + QByteArray("\xC4ij\xE4      ") + Pistekenttä(35));
  TopTen t;
  t.täytä(tietue);
  EXPECT_EQ(t.windowTitle(), QStringLiteral("Parhaat tulokset"));
  EXPECT_EQ(t.NimiLabel[0]->text(), QStringLiteral("Nimi"));
  EXPECT_EQ(t.PisteLabel[0]->text(), QStringLiteral("Pisteet"));
  EXPECT_EQ(t.NimiLabel[1]->text(), QStringLiteral("Ode       "));
  // A score field is shown just as its ten characters, right-aligned with spaces.
  EXPECT_EQ(t.PisteLabel[1]->text(), QStringLiteral("        40"));
  EXPECT_EQ(t.NimiLabel[2]->text(), QString::fromUtf8("Äijä      "));
  EXPECT_EQ(t.PisteLabel[2]->text(), QStringLiteral("        35"));
  for (int k = 3; k <= 10; ++k) {
    EXPECT_EQ(t.NimiLabel[k]->text(), QString()) << k;
    EXPECT_EQ(t.PisteLabel[k]->text(), QString()) << k;
  }
  for (int k = 0; k <= 10; ++k) {
    // Row 0 is the heading. Rows step 355 units from 240, so row 1 sits at px(595) and row 10 at
    // px(3790).
    EXPECT_EQ(t.NimiLabel[k]->y(), px(240 + 355 * k)) << k;
    EXPECT_EQ(t.PisteLabel[k]->x() + t.PisteLabel[k]->width(), px(4215)) << k;  // scores end in one line
    EXPECT_EQ(t.NimiLabel[k]->font().bold(), k == 0);
    EXPECT_TRUE(t.rect().contains(t.PisteLabel[k]->geometry())) << k;
  }
  // The widest score and a name of ten wide letters fit their labels.
  EXPECT_LE(t.NimiLabel[1]->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")), t.NimiLabel[1]->width());
  // The widest score checked is a space and nine nines, the full ten characters of a field.
  EXPECT_LE(t.PisteLabel[1]->fontMetrics().horizontalAdvance(QStringLiteral(" 999999999")), t.PisteLabel[1]->width());
}

// A name is ten characters as typed, also one that looks like markup: the
// row shows every character, and a score field as read.
TEST(TopTenIkkuna, NamesAndScoresShowAsTheirCharacters) {
  // "<b>Aku</b>" and "Tavallinen" are exactly ten characters. The shorter names are padded with
  // spaces to ten.
  const char* nimet[] = {"<b>Aku</b>", "<i>Iines", "<br>Ode", "<hr>", "Tavallinen"};
  QByteArray tietue(1024, '\0');
  for (int k = 0; k < 5; ++k)
    tietue.replace(20 * k, 20, QByteArray(nimet[k]).leftJustified(10, ' ') + Pistekenttä(60 - k));
  // The sixth entry's score field holds markup bytes in place of digits. It must still show
  // character for character.
  tietue.replace(20 * 5, 20, QByteArray("Muu       ") + QByteArray("<u>99</u> "));
  TopTen t;
  t.täytä(tietue);
  auto näkyy = [](QLabel* l, const QString& teksti) {
    // The label asks room for every character of the text in its font.
    EXPECT_EQ(l->text(), teksti);
    // If a label took the text as rich text, the tags would vanish and the size hint would be
    // narrower than the full text's advance. The one-pixel slack allows for rounding.
    EXPECT_GE(l->sizeHint().width(), l->fontMetrics().horizontalAdvance(teksti.trimmed()) - 1)
        << teksti.toStdString();
  };
  for (int k = 0; k < 5; ++k) näkyy(t.NimiLabel[k + 1], QString(nimet[k]).leftJustified(10, u' '));
  näkyy(t.PisteLabel[6], QStringLiteral("<u>99</u> "));
}

TEST(Testipeli2Ikkuna, KeysBeforeTheStartChangeNothingAndLabelFiveIsF) {
  Pelit t;
  Testipeli2 peli(*t.ui);
  peli.show();
  // Three pixels inside the text row's bottom-right corner must be the row's yellow.
  EXPECT_EQ(pikseli(&peli, peli.Tekstirivi->geometry().bottomRight() - QPoint(3, 3)), Testipeli2::Rivinkeltainen);
  EXPECT_EQ(peli.Kirjain[5]->text(), QStringLiteral("F"));
  // The 29 letter labels are packed edge to edge: each starts one pixel past the previous one's
  // right edge, because QRect::right is x + width - 1.
  for (int i = 1; i < 29; ++i) EXPECT_EQ(peli.Kirjain[i]->x(), peli.Kirjain[i - 1]->geometry().right() + 1) << i;
  kirjain(&peli, u'a');
  QTest::mouseClick(peli.Kirjain[5], Qt::LeftButton);
  EXPECT_EQ(peli.Pistelkm->text(), QStringLiteral("0"));
  EXPECT_EQ(peli.Tekstirivi->text(), QStringLiteral("Tekstirivi"));
  EXPECT_EQ(t.v.piippaukset, 0);
  EXPECT_FALSE(peli.Timer1->isActive());

  peli.Komento->click();
  EXPECT_FALSE(peli.Komento->isVisible());
  EXPECT_FALSE(peli.Ohje->isVisible());
  EXPECT_TRUE(peli.Timer1->isActive());
  EXPECT_EQ(peli.Timer1->interval(), 500);
  EXPECT_EQ(peli.Tekstirivi->text(), QString());
  // A click on F removes only the first F: "FAFK" becomes "FAK" and earns one point.
  peli.peli().KirjainRivi = QStringLiteral("FAFK");
  QTest::mouseClick(peli.Kirjain[5], Qt::LeftButton);
  EXPECT_EQ(peli.peli().KirjainRivi, QStringLiteral("FAK"));
  EXPECT_EQ(peli.Tekstirivi->text(), QStringLiteral("FAK"));
  EXPECT_EQ(peli.Pistelkm->text(), QStringLiteral("1"));
  // Typing f takes the next F ("FAK" → "AK") and the score rises to 2. The Esc key then costs 10,
  // which gives -8.
  kirjain(&peli, u'f');
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  QApplication::sendEvent(&peli, &esc);  // Esc is a wrong key here, not a way out
  EXPECT_EQ(peli.Pistelkm->text(), QStringLiteral("-8"));
  EXPECT_EQ(peli.peli().KirjainRivi, QStringLiteral("AK"));
  EXPECT_EQ(t.v.piippaukset, 1);
  EXPECT_TRUE(peli.isVisible());
  // Each wrong key costs ten: -8 becomes -18.
  kirjain(&peli, QChar(0xE4));  // ä, not on the row
  EXPECT_EQ(peli.Pistelkm->text(), QStringLiteral("-18"));
}

TEST(Testipeli2Ikkuna, AFullRowOffersTheScoreAndTheWindowClosesWithItsTimer) {
  Pelit t;
  Testipeli2 peli(*t.ui);
  peli.show();
  peli.Komento->click();
  peli.peli().Pistemäärä = 12;
  // Just short of the row's width in its own font.
  QString rivi;
  while (peli.rivinLeveys(rivi + QStringLiteral("W")) <= peli.Tekstirivi->width()) rivi += u'W';
  while (peli.rivinLeveys(rivi + QStringLiteral("I")) <= peli.Tekstirivi->width()) rivi += u'I';
  peli.peli().KirjainRivi = rivi;
  t.v.vastaukset = {QStringLiteral("Pelaaja")};
  Taulukatse taulu;
  taulu.odota();
  peli.Timer1_Timer();
  EXPECT_TRUE(taulu.nähty);
  EXPECT_EQ(taulu.nimet.value(0), QStringLiteral("Pelaaja   "));
  EXPECT_EQ(taulu.pisteet.value(0), QStringLiteral("        12"));
  EXPECT_FALSE(peli.isVisible());
  EXPECT_FALSE(peli.Timer1->isActive());
  EXPECT_EQ(t.v.tapahtumat, QStringList{"Teksti: Anna pelaajan nimi"});
  // The first 20 bytes of the score file are the new entry: the name padded to ten, then "
  // 12".
  EXPECT_EQ(lue(t.polku("PeliTulo.Dat")).left(20), QByteArray("Pelaaja           12"));
}

TEST(ReaktionopeusIkkuna, AGameFromTheCountdownToTheReportAndTheTable) {
  Pelit t;
  int raportit = 0;
  // The report callback runs while the game window is still visible. It checks the per-character
  // tables the game leaves in the application.
  t.ui->Reaktionopeustilasto = [&](QWidget* p) {
    ++raportit;
    EXPECT_TRUE(p->isVisible());  // the report comes before the window closes
    // It reads the finished game's tables: 100 right presses, one wrong key.
    float oikeat = 0, väärät = 0;
    // Table 0 counts right presses and table 1 wrong presses, over all 256 character codes.
    for (int c = 0; c < 256; ++c) {
      oikeat += t.app->ReaktioMerkit[0][c];
      väärät += t.app->ReaktioMerkit[1][c];
    }
    EXPECT_EQ(oikeat, 100);
    EXPECT_EQ(väärät, 1);
    // Each right key is pressed 0.25 seconds after its letter appears on the fake clock, so the
    // average is 250.
    EXPECT_EQ(t.app->ReaktioKeskiarvo, 250);
  };
  Reaktionopeus peli(*t.ui);
  peli.show();
  EXPECT_EQ(pikseli(&peli, peli.Label2->geometry().topLeft() + QPoint(3, 3)), QColor(192, 255, 255));
  kirjain(&peli, u'a');
  EXPECT_EQ(t.v.piippaukset, 0);
  EXPECT_FALSE(peli.Kirjain->isVisible());
  // The click returns only after the countdown, which advances the fake clock by at least 2.5
  // seconds.
  const double alku = t.kello.mono;
  peli.Komento->click();  // the countdown runs on the fake clock
  EXPECT_GE(t.kello.mono - alku, 2.5);
  EXPECT_EQ(t.app->ReaktioKirjainLkm, 100);
  EXPECT_FALSE(peli.Aloitusteksti->isVisible());
  EXPECT_TRUE(peli.Kirjain->isVisible());
  ASSERT_EQ(peli.Kirjain->text().size(), 1);
  EXPECT_EQ(peli.Kirjain->text(), peli.peli().NäytettyKirjain);

  t.v.vastaukset = {QStringLiteral("Nopea")};
  Taulukatse taulu;
  taulu.odota();
  // The loop stops early if the window closes. The game closes it after its 100 letters.
  for (int i = 0; i < 100 && peli.isVisible(); ++i) {
    const QChar oikea = peli.Kirjain->text()[0];
    // The wrong key is Q, or W when the letter shown is Q, so it can never be the right one.
    if (i == 0) kirjain(&peli, oikea == u'Q' ? u'W' : u'Q');  // one wrong key
    t.kello.siirrä(0.25);
    kirjain(&peli, oikea.toLower());
  }
  EXPECT_EQ(t.v.piippaukset, 1);
  EXPECT_EQ(t.app->ReaktioKeskiarvo, 250);
  EXPECT_TRUE(taulu.nähty);
  EXPECT_EQ(taulu.nimet.value(0), QStringLiteral("Nopea     "));
  EXPECT_EQ(raportit, 1);
  EXPECT_FALSE(peli.isVisible());
  QByteArray tiedosto = lue(t.polku("PeliTulo.Dat"));
  // The score file is ten 1024-byte blocks. This game's table starts at byte 4096, and the entry
  // after the new one is still empty.
  ASSERT_EQ(tiedosto.size(), 10240);
  EXPECT_EQ(tiedosto.mid(4096, 40), QByteArray("Nopea            250") + QByteArray(20, '\0'));
}

TEST(ReaktionopeusIkkuna, ClosingDuringTheCountdownEndsTheGame) {
  Pelit t;
  Reaktionopeus peli(*t.ui);
  peli.show();
  // The click runs the countdown inside an event loop, so this zero-delay close fires during the
  // countdown.
  QTimer::singleShot(0, &peli, [&] { peli.close(); });
  peli.Komento->click();
  EXPECT_FALSE(peli.isVisible());
  EXPECT_FALSE(peli.peli().PeliKäynnissä);
  EXPECT_FALSE(peli.Kirjain->isVisible());
}

TEST(Peli3KirjainlaatikkoIkkuna, ColoursOnScreenKeysBeforeTheStartAndTheTimeOut) {
  Pelit t;
  t.satunnainen.arvo = 0.61;
  Peli3Kirjainlaatikko peli(*t.ui);
  peli.show();
  Kirjainlaatikkopeli& p = peli.peli();
  // Squares are numbered row * 12 + column in a 12 × 12 grid: row 4, column 4 is 52.
  const int kohdistin = 4 * 12 + 4;
  // Before the start, typing the letter of the square above (40) moves nothing and does not beep.
  kirjain(&peli, p.Kirjain[3 * 12 + 4][0]);
  EXPECT_EQ(p.ruutu(), kohdistin);
  EXPECT_EQ(t.v.piippaukset, 0);
  EXPECT_EQ(pikseli(&peli, peli.Kirjain(kohdistin).topLeft() + QPoint(3, 3)), QColor(255, 255, 255));

  peli.Komento->click();
  EXPECT_TRUE(peli.Timer1->isActive());
  EXPECT_EQ(peli.Timer1->interval(), 1000);
  int vihreä = -1;
  // State 1 marks the green square, the one to hit.
  for (int i = 0; i < 144; ++i)
    if (p.RuutuTila[i] == 1) vihreä = i;
  ASSERT_GE(vihreä, 0);
  EXPECT_EQ(pikseli(&peli, peli.Kirjain(kohdistin).topLeft() + QPoint(3, 3)), QColor(255, 0, 0));
  EXPECT_EQ(pikseli(&peli, peli.Kirjain(vihreä).topLeft() + QPoint(3, 3)), QColor(0, 255, 0));
  // The last square, 143, ends one pixel short of px(5640) and px(5880).
  EXPECT_EQ(peli.Kirjain(143).bottomRight(), QPoint(px(5640) - 1, px(5880) - 1));

  // A hit: the square turns yellow once the cursor moves on.
  p.Kirjain[3 * 12 + 4] = QStringLiteral("#");
  p.RuutuTila[3 * 12 + 4] = 1;
  kirjain(&peli, u'#');
  EXPECT_EQ(peli.OsumaLabel->text(), QStringLiteral(" 1 osumaa"));
  p.Kirjain[2 * 12 + 4] = QStringLiteral("%");
  kirjain(&peli, u'%');
  EXPECT_EQ(pikseli(&peli, peli.Kirjain(3 * 12 + 4).topLeft() + QPoint(3, 3)), QColor(255, 255, 0));

  t.kello.siirrä(2.5);
  peli.Timer1_Timer();
  // The caption counts down from 500 seconds: 497.5 seconds left shows as 498.
  EXPECT_EQ(peli.KulunutAikaCaption->text(), QStringLiteral(" 498 sekuntia"));
  EXPECT_LE(peli.KulunutAikaCaption->fontMetrics().horizontalAdvance(QStringLiteral(" 500 sekuntia")),
            peli.KulunutAikaCaption->width());
  t.kello.siirrä(500);
  peli.Timer1_Timer();
  // Running out of time beeps three times, gives the notice and writes no score file.
  EXPECT_EQ(t.v.tapahtumat,
            QStringList({"Piip", "Piip", "Piip", "Ilmoita: Aika loppui ==> peli loppui, ei tulosta"}));
  EXPECT_FALSE(peli.isVisible());
  EXPECT_FALSE(peli.Timer1->isActive());
  EXPECT_FALSE(QFile::exists(t.polku("PeliTulo.Dat")));
}

// Each case gives a key, its modifiers and the text the platform sends, with the character the
// game should take from them.
TEST(Peliikkuna, TheCharacterOfAKey) {
  struct Tapaus {
    int avain;
    Qt::KeyboardModifiers tila;
    QString teksti;
    QString merkki;
  } tapaukset[] = {
      {Qt::Key_A, Qt::NoModifier, "a", "a"},
      {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
      {Qt::Key_Adiaeresis, Qt::NoModifier, QString::fromUtf8("ä"), QString::fromUtf8("ä")},
      {Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\r"},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", "\b"},
      {Qt::Key_Escape, Qt::NoModifier, "", "\x1b"},
      {Qt::Key_Tab, Qt::NoModifier, "\t", "\t"},
      {Qt::Key_A, Qt::ControlModifier, "\x01", "\x01"},
      {Qt::Key_A, Qt::AltModifier, "a", ""},  // Alt combinations type nothing
      {Qt::Key_At, Qt::GroupSwitchModifier, "@", "@"},
      {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
      {Qt::Key_Left, Qt::NoModifier, "", ""},
  };
  for (const Tapaus& t : tapaukset) {
    // The event carries the platform's text. Escape's character comes from the key itself, because
    // its text is empty.
    QKeyEvent e(QEvent::KeyPress, t.avain, t.tila, t.teksti);
    EXPECT_EQ(Peliikkuna::näppäimenMerkki(e), t.merkki) << t.avain;
  }
}
