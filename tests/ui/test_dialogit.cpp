/*
 * Drives the modal input and message dialogs through modaalissa: each test hands it the keystrokes
 * first, then makes the call that opens the dialog, and the callback receives that dialog as w.
 * The tests cover SyottoForm's length limit and trimming, Escape and Cancel, the close box of
 * QtVuorovaikutus::KysyTeksti, a proposed answer being replaced, and the message boxes' title and
 * default button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Valeet.h"
#include "base/ui/QtVuorovaikutus.h"
#include "base/ui/SyottoForm.h"

TEST(SyottoForm, TakesAtMostTheGivenLengthAndTrimsTheAnswer) {
  SyottoForm f;
  QString teksti;
  modaalissa([&](QWidget*) {
    QTest::keyClicks(f.SyöttöTeksti, "  abcdefghijklm");
    QTest::keyClick(f.SyöttöTeksti, Qt::Key_Return);
  });
  // kysy returns false when the answer is accepted. The limit of 10 keeps "  abcdefgh" from the
  // typed text, and trimming leaves "abcdefgh".
  EXPECT_FALSE(f.kysy("Nimi?", teksti, 10));
  EXPECT_EQ(teksti, "abcdefgh");
  EXPECT_EQ(f.KysymysCaption->text(), "Nimi?");
  // The limit carries over to the next question when 0 is given.
  modaalissa([&](QWidget*) {
    QTest::keyClicks(f.SyöttöTeksti, "0123456789xyz");
    f.Ok->click();
  });
  // With 0 the earlier limit of 10 still holds, so "0123456789xyz" is cut to "0123456789".
  EXPECT_FALSE(f.kysy("Nimi?", teksti, 0));
  EXPECT_EQ(teksti, "0123456789");
}

TEST(SyottoForm, EscapeAndCancelLeaveTheTextAlone) {
  SyottoForm f;
  for (int tapa = 0; tapa < 2; ++tapa) {
    QString teksti = "ennallaan";
    modaalissa([&](QWidget*) {
      QTest::keyClicks(f.SyöttöTeksti, "uusi");
      if (tapa == 0) QTest::keyClick(f.SyöttöTeksti, Qt::Key_Escape);
      else f.Peruutus->click();
    });
    // true marks a cancelled question, and the caller's text keeps its old value.
    EXPECT_TRUE(f.kysy("?", teksti, 10));
    EXPECT_EQ(teksti, "ennallaan");
  }
}

TEST(SyottoForm, CloseBoxConfirmsAnEmptyAnswer) {
  QtVuorovaikutus v;
  QString teksti = "ehdotus";
  modaalissa([](QWidget* w) {
    QTest::keyClicks(w->focusWidget(), "abc");
    w->close();
  });
  // Closing the box after typing "abc" counts as confirming an empty answer, not as cancelling.
  EXPECT_FALSE(v.KysyTeksti("?", teksti, 10));
  EXPECT_EQ(teksti, "");
  // The next prompt is a fresh one.
  teksti = "ehdotus";
  modaalissa([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Return); });
  // Return alone keeps the proposed "ehdotus", showing that the "abc" typed into the previous
  // prompt did not carry over.
  EXPECT_FALSE(v.KysyTeksti("?", teksti, 0));
  EXPECT_EQ(teksti, "ehdotus");
}

TEST(SyottoForm, ProposedAnswerIsReplacedByTyping) {
  SyottoForm f;
  QString teksti = "vanha";
  modaalissa([&](QWidget*) {
    QTest::keyClicks(f.SyöttöTeksti, "uusi");
    QTest::keyClick(f.SyöttöTeksti, Qt::Key_Return);
  });
  f.kysy("?", teksti, 10);
  EXPECT_EQ(teksti, "uusi");
}

TEST(Viestit, YesNoDefaultFollowsOletusEi) {
  QtVuorovaikutus v;
  for (int oletusEi : {0, 1}) {
    modaalissa([](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), "Sormeri");
      QTest::keyClick(w, Qt::Key_Return);
    });
    // Return takes the default button: with oletusEi 0 the answer is yes (true), with 1 it is no.
    EXPECT_EQ(v.KysyKylläEi("Jatketaanko?", oletusEi), oletusEi == 0);
  }
}

TEST(Viestit, BoxesAreTitledSormeri) {
  QtVuorovaikutus v;
  QString otsikko, teksti;
  modaalissa([&](QWidget* w) {
    otsikko = w->windowTitle();
    teksti = static_cast<QMessageBox*>(w)->text();
    QTest::keyClick(w, Qt::Key_Return);
  });
  v.Ilmoita("Valitse ensin harjoitus");
  EXPECT_EQ(otsikko, "Sormeri");
  EXPECT_EQ(teksti, "Valitse ensin harjoitus");
}
