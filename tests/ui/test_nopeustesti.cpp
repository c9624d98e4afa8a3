// The speed test window on the offscreen platform with a fake clock: the
// start message, the time bar, the text starting again, the end and the
// stored result.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Osoitin.h"
#include "Valeet.h"
#include "base/ui/Alusta.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "texts/ui/Nopeustesti.h"

namespace {


struct Testi : Testiympäristö {
  std::unique_ptr<Nopeustesti> ikkuna;

  Testi() {
    app->Käyttäjät = {"Testi"};
    app->KäyttäjäNro = 0;
    // The index is looked up from the progress data by the text's file name; tulos() reads the
    // stored result through the same index, so both refer to one test.
    app->NopeustestiNro = NopeustestiIndeksi(app->edistyminen, "junamatka.Nop");
    for (const char* r : {"Juna lähtee aamulla.", "Matka on pitkä.", "Perillä sataa."})
      app->puskuri.lisää(QString::fromUtf8(r));
    // Set to 0 so that each line is ended by enter(), as every test here does; a space then stays
    // an ordinary typed character.
    app->asetukset.RivinLopetusVälilyönnillä = 0;
  }
  // Returns a reference into the progress data for user 0, so a test can give a starting result
  // such as {50, 5} before opening and compare it after the end.
  Nopeustulos& tulos() { return *app->edistyminen.nopeustesti(0, app->NopeustestiNro); }
  // Opening takes three calls in this order: valmistele, käynnistä, show. The start message is
  // reported during this call, which is why the first test sets v.viestissä before it and clears
  // it after.
  void avaa() {
    ikkuna = std::make_unique<Nopeustesti>(*ui);
    ikkuna->valmistele();
    ikkuna->käynnistä();
    ikkuna->show();
  }
  // The clock moves by whole seconds, one tick each.
  void odota(int sekunnit) {
    // Each step moves the fake clock by one second and calls the tick handler directly instead of
    // waiting for Timer1. The loop stops once the window is hidden, so odota(600) on a test that
    // has already ended sends no further ticks.
    for (int i = 0; i < sekunnit && ikkuna->isVisible(); ++i) {
      kello.siirrä(1);
      ikkuna->Timer1_Timer();
    }
  }
  void kirjoita(const QString& s) {
    for (QChar c : s) {
      // ASCII letters go through keyClick with a char. Letters such as ä are sent with their
      // upper-case code as the key and the letter itself as the event's text, because keyClick
      // with a char takes only one byte.
      if (c.unicode() < 128)
        QTest::keyClick(ikkuna->Syöttöruutu, char(c.unicode()));
      else
        QTest::sendKeyEvent(QTest::Click, ikkuna->Syöttöruutu, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
  }
  void enter() { QTest::keyClick(ikkuna->Syöttöruutu, Qt::Key_Return); }
};

// The 30 seconds spent reading the start message do not count: after them, 599 ticks still leave
// the window open, and the 600th ends the test. The Finnish default locale gives the comma in "2,0
// %", and the earlier default is restored at the end.
TEST(Nopeustestiikkuna, RunsTenMinutesFromTheConfirmationAndStoresTheResult) {
  const QLocale ennen;
  QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
  Testi t;
  t.tulos() = {50, 5};
  // The learner reads the start message for half a minute.
  t.v.viestissä = [&](const QString&) { t.kello.siirrä(30); };
  t.avaa();
  t.v.viestissä = nullptr;
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Ilmoita: Nopeustesti alkaa, kun painat OK (välilyönti tai enter)"}));
  EXPECT_TRUE(t.ikkuna->Timer1->isActive());
  EXPECT_EQ(t.ikkuna->Timer1->interval(), 1000);
  EXPECT_EQ(t.ikkuna->KirjoitettulkmTeksti->text(), "Kirjoitettu: 0");

  t.kirjoita("Juna lähtee aamulla.");
  t.enter();
  // The word "on" is left out. The first line gives 20 characters and this one 12, so the count is
  // 32; the Enter keys are not counted. The gap counts as a single error.
  t.kirjoita("Matka pitkä.");
  t.enter();
  EXPECT_EQ(t.ikkuna->KirjoitettulkmTeksti->text(), "Kirjoitettu: 32");
  EXPECT_EQ(t.ikkuna->VirhelkmTeksti->text(), "Virheitä: 1");
  // No strike lines in the speed test.
  EXPECT_TRUE(t.ikkuna->Tekstiruutu->viivat().isEmpty());
  // Adds 14 characters, 46 in all, and uses up the text. The "Juna" typed after it makes 50, which
  // with one error gives the 2,0 % error rate checked at the end.
  t.kirjoita("Perillä sataa.");
  t.enter();
  // The text is used up: it starts again on an empty box.
  EXPECT_TRUE(t.ikkuna->Tekstiruutu->teksti().startsWith("Juna lähtee aamulla.\r\n"));
  EXPECT_EQ(t.ikkuna->Syöttöruutu->teksti(), "");
  EXPECT_EQ(t.ikkuna->testi().K(), 1);
  t.kirjoita("Juna");

  // One second short of the ten minutes, the earlier result {50, 5} is still what is stored.
  t.odota(599);
  EXPECT_TRUE(t.ikkuna->isVisible());
  EXPECT_EQ(t.tulos(), (Nopeustulos{50, 5}));
  t.odota(1);
  EXPECT_FALSE(t.ikkuna->isVisible());
  EXPECT_FALSE(t.ikkuna->Timer1->isActive());
  EXPECT_EQ(t.v.tapahtumat.last(),
            "Ilmoita: Kirjoitit nopeustestissä 50 merkkiä,\r\nvirheitä oli 1, eli virheprosentti 2,0 %\r\n");
  EXPECT_EQ(t.tulos(), (Nopeustulos{50, 1}));
  // The end also writes the result to the user's file in this text form, with CRLF line endings.
  EXPECT_TRUE(lue(t.polku("Kayttaja.Dat")).contains("Nopeustesti 'junamatka.Nop' = 50, 1\r\n"));
  QLocale::setDefault(ennen);
}

// The bar stands beside the input box at the same height and shrinks from the bottom: after 300 of
// the 600 seconds its top is unchanged and its height is half the full height, rounded.
TEST(Nopeustestiikkuna, TheTimeBarShrinksFromBelow) {
  Testi t;
  t.avaa();
  const QRect syöttö = t.ikkuna->Syöttöruutu->geometry();
  const QRect palkki = t.ikkuna->Aika->geometry();
  EXPECT_TRUE(t.ikkuna->Aika->isVisibleTo(t.ikkuna.get()));
  EXPECT_EQ(palkki.top(), syöttö.top());
  EXPECT_EQ(palkki.height(), syöttö.height());
  EXPECT_EQ(palkki.left(), syöttö.right() + 1 + px(200));
  EXPECT_EQ(palkki.width(), px(375));
  // Painted green, top to bottom, and after half the time only its upper half.
  const QPoint keski = palkki.center() - palkki.topLeft();
  // Samples one pixel near the top, one in the middle and one near the bottom, all on the bar's
  // vertical centre line, in the bar's own coordinates.
  for (const int y : {1, keski.y(), palkki.height() - 2})
    EXPECT_EQ(pikseli(t.ikkuna->Aika, QPoint(keski.x(), y)), QColor(0, 255, 0)) << y;
  const int täysi = t.ikkuna->AikapalkinKorkeus;
  t.odota(300);
  EXPECT_EQ(t.ikkuna->Aika->geometry().top(), syöttö.top());
  EXPECT_EQ(t.ikkuna->Aika->height(), px(std::lround(täysi / 2.0)));
  // Read from the whole window at the bar's old bottom row: that part is no longer painted green.
  EXPECT_NE(pikseli(t.ikkuna.get(), palkki.topLeft() + QPoint(keski.x(), palkki.height() - 2)), QColor(0, 255, 0));
  // After 590 seconds in all, the bar is no longer shown.
  t.odota(290);
  EXPECT_FALSE(t.ikkuna->Aika->isVisibleTo(t.ikkuna.get()));
}

TEST(Nopeustestiikkuna, WithoutTheBarSettingNoBarIsShown) {
  Testi t;
  // The setting is cleared before avaa(), because the window reads it when it opens.
  t.app->asetukset.NopeustestissaKuluvaAika = 0;
  t.avaa();
  EXPECT_FALSE(t.ikkuna->Aika->isVisibleTo(t.ikkuna.get()));
  t.odota(10);
  EXPECT_FALSE(t.ikkuna->Aika->isVisibleTo(t.ikkuna.get()));
}

// The time runs out with no key typed. The result is a warning, the stored result stays {50, 5},
// and no user file is written at all.
TEST(Nopeustestiikkuna, NothingTypedWarnsAndKeepsTheEarlierResult) {
  Testi t;
  t.tulos() = {50, 5};
  t.avaa();
  t.odota(600);
  EXPECT_EQ(t.v.tapahtumat.last(), "Varoita: Nopeustestin aika loppui, yhtään kirjainta ei kirjoitettu");
  EXPECT_EQ(t.tulos(), (Nopeustulos{50, 5}));
  EXPECT_FALSE(QFile::exists(t.polku("Kayttaja.Dat")));
}

// Stopping halfway through closes the window and stops the timer. It shows no end message and
// stores nothing, so the result remains default-constructed.
TEST(Nopeustestiikkuna, StoppingEarlyGivesNoResult) {
  Testi t;
  t.avaa();
  t.kirjoita("Juna lähtee");
  t.odota(300);
  t.ikkuna->Lopeta->click();
  EXPECT_FALSE(t.ikkuna->isVisible());
  EXPECT_FALSE(t.ikkuna->Timer1->isActive());
  EXPECT_EQ(t.v.tapahtumat.size(), 1);  // only the start message
  EXPECT_EQ(t.tulos(), Nopeustulos{});
}

// Arrow keys, Tab and Backspace are refused without a beep. Enter on an empty line gives exactly
// one beep and leaves the box empty.
TEST(Nopeustestiikkuna, ArrowsAndTabAreRefusedSilentlyEnterOnAnEmptyLineBeeps) {
  Testi t;
  t.avaa();
  for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backspace})
    QTest::keyClick(t.ikkuna->Syöttöruutu, k);
  EXPECT_EQ(t.v.piippaukset, 0);
  t.enter();
  EXPECT_EQ(t.v.piippaukset, 1);
  EXPECT_EQ(t.ikkuna->Syöttöruutu->teksti(), "");
}

}  // namespace
