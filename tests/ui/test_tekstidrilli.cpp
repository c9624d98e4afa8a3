// The text drill window on the offscreen platform: typing lines, the word
// judgement with its strike lines, pages, Backspace, resuming and storing.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Valeet.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {


// Key presses with their characters; letters beyond ASCII (ä, ö) come with
// their own key codes, as the Finnish layout gives them.
void kirjoitaRuutuun(QWidget* w, const QString& s) {
  // ASCII characters go through keyClick, which derives the key code from the character; any other
  // character is sent with the key code of its upper-case form and the character itself as text,
  // so ä arrives as Qt::Key_Adiaeresis (0xC4) with text "ä". Upper-case letters also carry Shift.
  for (QChar c : s) {
    const Qt::KeyboardModifiers vaihto = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    if (c.unicode() < 128)
      QTest::keyClick(w, char(c.unicode()), vaihto);
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), vaihto);
  }
}

// A drill fixture for user 0 with the given lines in the buffer. The record slot, the lines and
// any seeded record must be in place before avaa, because the window is built and prepared there.
struct Drilli : Testiympäristö {
  std::unique_ptr<Tekstiharjoitukset> ikkuna;

  explicit Drilli(const QStringList& rivit, const QString& tiedosto = "kissa.Har") {
    app->Käyttäjät = {"Testi"};
    app->KäyttäjäNro = 0;
    // The slot comes from the file name; a slot of -1 stores nothing (see the last-but-one test).
    app->TekstiNro = TekstiharjoitusIndeksi(app->edistyminen, tiedosto);
    for (const QString& r : rivit) app->puskuri.lisää(r);
  }
  // Returns a reference, so a test can seed the record before avaa or read what closing stored.
  Harjoitustulos& tulos() { return *app->edistyminen.teksti(0, app->TekstiNro); }
  void avaa() {
    ikkuna = std::make_unique<Tekstiharjoitukset>(*ui);
    ikkuna->valmistele();
    ikkuna->show();
  }
  void kirjoita(const QString& s) { kirjoitaRuutuun(ikkuna->Syöttöruutu, s); }
  void näppäin(Qt::Key k) { QTest::keyClick(ikkuna->Syöttöruutu, k); }
  // The page joins its lines with "\r\n"; the input box uses "\n".
  QString sivu() const { return ikkuna->Tekstiruutu->teksti(); }
  QString laatikko() const { return ikkuna->Syöttöruutu->teksti(); }
  QString kirjoitettu() const { return ikkuna->KirjoitettulkmTeksti->text(); }
  QString virheitä() const { return ikkuna->VirhelkmTeksti->text(); }
};

// Each "Rivi n on tässä." is 16 characters for n below 10 and 17 from 10 on, so 14 lines make 9 ×
// 16 + 5 × 17 = 229 and eight lines make 128.
QStringList numeroidut(int n) {
  QStringList r;
  for (int i = 1; i <= n; ++i) r << QString("Rivi %1 on tässä.").arg(i);
  return r;
}

TEST(Tekstidrilli, TypedToTheEndWithAMissedWordStruckThrough) {
  Drilli t({"Kissa istuu puussa", "Koira haukkuu", "Lintu laulaa"});
  t.avaa();
  // Three text lines and three empty ones fill the page's six rows; 43 is 18 + 13 + 12 characters.
  EXPECT_EQ(t.sivu(), "Kissa istuu puussa\r\nKoira haukkuu\r\nLintu laulaa\r\n\r\n\r\n\r\n");
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 0/43");
  // "istu" misses a letter of istuu. Its first character is the 7th of the line, which gives "7 ".
  t.kirjoita("Kissa istu puussa");
  t.näppäin(Qt::Key_Return);
  EXPECT_EQ(t.virheitä(), "Virheitä: 1");
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 17/43");
  EXPECT_EQ(t.app->VirheKohdat, "7 ");

  // One strike line, through the middle of the first row's small letters,
  // from the middle of the i of istuu to the middle of the blank after it.
  ASSERT_EQ(t.ikkuna->Tekstiruutu->viivat().size(), 1);
  const QLineF v = t.ikkuna->Tekstiruutu->viivat()[0];
  const QPointF alku = t.ikkuna->Tekstiruutu->tekstinAlku();
  const double cw = t.ikkuna->cw() / 15;
  // The i of istuu spans columns 6 to 7 and the blank after the word is column 11, so the stroke
  // runs from 6.5 to 11.5 widths.
  EXPECT_NEAR(v.x1(), alku.x() + 6.5 * cw, 0.1);
  EXPECT_NEAR(v.x2(), alku.x() + 11.5 * cw, 0.1);
  const QFontMetricsF fm(t.ikkuna->Tekstiruutu->font());
  // The baseline lies one ascent below the text's top, so half an x-height above it is the middle
  // of the small letters.
  EXPECT_NEAR(v.y1(), alku.y() + fm.ascent() - fm.xHeight() / 2, 0.1);
  EXPECT_EQ(v.y1(), v.y2());
  // The box keeps what was typed, misses included, not the model line.
  EXPECT_EQ(t.laatikko(), "Kissa istu puussa\n");

  t.kirjoita("Koira haukkuu");
  t.näppäin(Qt::Key_Return);
  // The handler is set only now, so it sees just the message shown after the last line.
  t.v.viestissä = [&](const QString& viesti) {
    // The strike lines of the page are still there when the end is told.
    if (viesti == "Ilmoita: Loppu") {
      EXPECT_EQ(t.ikkuna->Tekstiruutu->viivat().size(), 1);
    }
  };
  t.kirjoita("Lintu laulaa");
  t.näppäin(Qt::Key_Return);
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Ilmoita: Loppu"}));
  EXPECT_FALSE(t.ikkuna->isVisible());
  // Line number 4 is past the last of three lines. There are 0 characters on an unfinished line,
  // 42 = 17 + 13 + 12 typed, 1 error, and -1 marks the text as done.
  EXPECT_EQ(t.tulos(), (Harjoitustulos{4, 0, 42, 1, -1}));
  EXPECT_TRUE(lue(t.polku("Kayttaja.Dat")).contains("Tekstiharjoitus 'kissa.Har' = 4, 0, 42, 1,-1\r\n"));
}

// 31 is 18 + 13; Alt+K must leave both the box and the counter untouched.
TEST(Tekstidrilli, AltWithALetterTypesNothing) {
  Drilli t({"Kissa istuu puussa", "Koira haukkuu"});
  t.avaa();
  QTest::keyClick(t.ikkuna->Syöttöruutu, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(t.laatikko(), "");
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 0/31");
  t.kirjoita("K");
  EXPECT_EQ(t.laatikko(), "K");
}

TEST(Tekstidrilli, PagesOfSixLines) {
  Drilli t(numeroidut(14));
  t.app->asetukset.RivinLopetusVälilyönnillä = 0;
  t.avaa();
  for (int i = 1; i <= 5; ++i) {
    t.kirjoita(i == 3 ? "Rivi 3 tässä." : QString("Rivi %1 on tässä.").arg(i));
    t.näppäin(Qt::Key_Return);
  }
  EXPECT_EQ(t.ikkuna->Tekstiruutu->viivat().size(), 1);
  EXPECT_EQ(t.laatikko().count('\n'), 5);
  t.kirjoita("Rivi 6 on tässä.");
  t.näppäin(Qt::Key_Return);
  EXPECT_TRUE(t.sivu().startsWith("Rivi 7 on tässä.\r\nRivi 8"));
  EXPECT_EQ(t.sivu().count("\r\n"), 6);
  EXPECT_TRUE(t.ikkuna->Tekstiruutu->viivat().isEmpty());
  EXPECT_EQ(t.laatikko(), "");
  t.kirjoita("Rivi 7 on tässä.");
  t.näppäin(Qt::Key_Return);
  EXPECT_EQ(t.laatikko(), "Rivi 7 on tässä.\n");
  EXPECT_EQ(t.ikkuna->harjoitus().K(), 8);
  EXPECT_TRUE(t.v.tapahtumat.isEmpty());
}

TEST(Tekstidrilli, BackspaceOnlyWhenAllowedAndOnlyOnTheLine) {
  for (const bool sallittu : {false, true}) {
    SCOPED_TRACE(sallittu);
    Drilli t({"Kissa istuu puussa", "Koira haukkuu"});
    // -1 allows Backspace, 0 refuses it.
    t.app->asetukset.TekstiKirjoitusKorjausnäppäin = sallittu ? -1 : 0;
    t.avaa();
    t.näppäin(Qt::Key_Backspace);  // nothing typed: always refused
    EXPECT_EQ(t.v.piippaukset, 1);
    t.kirjoita("Kissx");
    t.näppäin(Qt::Key_Backspace);
    if (sallittu) {
      EXPECT_EQ(t.v.piippaukset, 1);
      EXPECT_EQ(t.laatikko(), "Kiss");
      EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 4/31");
      t.kirjoita("a istuu puussa");
    } else {
      EXPECT_EQ(t.v.piippaukset, 2);
      EXPECT_EQ(t.laatikko(), "Kissx");
      EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 5/31");
      t.kirjoita(" istuu puussa");
    }
    t.näppäin(Qt::Key_Return);
    const int ennen = t.v.piippaukset;
    t.näppäin(Qt::Key_Backspace);  // never back into the line above
    EXPECT_EQ(t.v.piippaukset, ennen + 1);
    EXPECT_EQ(t.virheitä(), sallittu ? "Virheitä: 0" : "Virheitä: 1");
    // Typed lines are indexed from 1, so [1] is the first line.
    EXPECT_EQ(t.app->puskuri.SyötetytRivit[1], sallittu ? "Kissa istuu puussa" : "Kissx istuu puussa");
  }
}

TEST(Tekstidrilli, RefusedKeysBeepAndChangeNothing) {
  Drilli t({"Kissa istuu puussa", "Koira"});
  t.avaa();
  t.näppäin(Qt::Key_Return);  // empty line
  t.näppäin(Qt::Key_Space);   // a blank would end an empty line
  for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Delete,
                    Qt::Key_Home, Qt::Key_Escape})
    t.näppäin(k);
  // Ten beeps: Return and Space on an empty line, and each of the eight keys.
  EXPECT_EQ(t.v.piippaukset, 10);
  EXPECT_EQ(t.laatikko(), "");
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 0/23");
  EXPECT_TRUE(t.ikkuna->isVisible());
}

// With the blank ending the line, the blank itself is not counted: 18 of 23 (18 + 5).
TEST(Tekstidrilli, ABlankAfterTheWholeLineEndsIt) {
  Drilli t({"Kissa istuu puussa", "Koira"});
  t.avaa();
  t.kirjoita("Kissa istuu puussa ");
  EXPECT_EQ(t.ikkuna->harjoitus().K(), 2);
  EXPECT_EQ(t.laatikko(), "Kissa istuu puussa\n");
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 18/23");
  // The setting is read on each key, so switching it off mid-drill lets the next blank stay in the
  // box.
  t.app->asetukset.RivinLopetusVälilyönnillä = 0;
  t.kirjoita("Koira ");
  EXPECT_EQ(t.laatikko(), "Kissa istuu puussa\nKoira ");
}

TEST(Tekstidrilli, TypingStopsAtSeventyCharactersButEnterEndsTheLine) {
  Drilli t({QString(70, 'a'), "Toinen"});
  t.app->asetukset.RivinLopetusVälilyönnillä = 0;
  t.avaa();
  // Only 70 characters are taken; each of the two extra a's beeps.
  t.kirjoita(QString(72, 'a'));
  EXPECT_EQ(t.app->puskuri.SyötetytRivit[1].size(), 70);
  EXPECT_EQ(t.v.piippaukset, 2);
  t.näppäin(Qt::Key_Return);
  EXPECT_EQ(t.ikkuna->harjoitus().K(), 2);
  EXPECT_EQ(t.virheitä(), "Virheitä: 0");
}

// Text committed by an input method counts as typed characters: " " and "söi" complete "Äiti söi",
// 8 of 13 (8 + 5).
TEST(Tekstidrilli, DeadKeysAndTheInputMethodTypeLikeKeys) {
  Drilli t({"Äiti söi", "Koira"});
  t.avaa();
  t.kirjoita("Äiti");
  QInputMethodEvent kuollut;
  kuollut.setCommitString(" ");
  QApplication::sendEvent(t.ikkuna->Syöttöruutu, &kuollut);
  QInputMethodEvent ö;
  ö.setCommitString("s\u00f6i");
  QApplication::sendEvent(t.ikkuna->Syöttöruutu, &ö);
  EXPECT_EQ(t.app->puskuri.SyötetytRivit[1], "Äiti söi");
  t.näppäin(Qt::Key_Shift);  // types nothing
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 8/13");
  t.näppäin(Qt::Key_Return);
  EXPECT_EQ(t.virheitä(), "Virheitä: 0");
}

// Closing after one finished line leaves the record empty and writes no user file.
TEST(Tekstidrilli, ClosingStoresFromTheThirdLineOn) {
  Drilli t(numeroidut(12));
  t.avaa();
  t.kirjoita("Rivi 1 on tässä.");
  t.näppäin(Qt::Key_Return);
  t.ikkuna->Lopeta->click();
  EXPECT_EQ(t.tulos(), Harjoitustulos{});
  EXPECT_FALSE(QFile::exists(t.polku("Kayttaja.Dat")));

  Drilli u(numeroidut(12));
  u.app->asetukset.RivinLopetusVälilyönnillä = 0;
  u.avaa();
  for (int i = 1; i <= 8; ++i) {
    u.kirjoita(QString("Rivi %1 on tässä.").arg(i));
    u.näppäin(Qt::Key_Return);
  }
  u.kirjoita("Rivi 9 on tä");
  u.ikkuna->Lopeta->click();
  // Eight lines of 16 characters plus the 12 of "Rivi 9 on tä" give 140, and 12 stays as the
  // unfinished line's count.
  EXPECT_EQ(u.tulos(), (Harjoitustulos{9, 12, 8 * 16 + 12, 0, 0}));
  EXPECT_TRUE(lue(u.polku("Kayttaja.Dat")).contains("Tekstiharjoitus 'kissa.Har' = 9, 12, 140, 0, 0\r\n"));
}

TEST(Tekstidrilli, ResumesOnLineNine) {
  Drilli t(numeroidut(14));
  t.tulos() = {9, 12, 140, 3, 0};
  t.v.kyllä = {true};
  t.avaa();
  EXPECT_EQ(t.v.tapahtumat,
            QStringList({"Kysy(Ei): Tekstiharjoituksesta on osa suoritettu aikaisemmin, jatketaanko siitä?"}));
  EXPECT_EQ(t.ikkuna->harjoitus().K(), 9);
  EXPECT_TRUE(t.sivu().startsWith("Rivi 7 on tässä.\r\n"));
  EXPECT_TRUE(t.sivu().endsWith("Rivi 12 on tässä.\r\n"));
  EXPECT_EQ(t.laatikko(), "Rivi 7 on tässä.\nRivi 8 on tässä.\n");
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 140/229");
  EXPECT_EQ(t.virheitä(), "Virheitä: 3");
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(t.app->puskuri.SyötetytRivit[i], t.app->puskuri.HarjoitusRivit[i]);
  EXPECT_TRUE(t.app->puskuri.SyötetytRivit[9].isEmpty());
  t.kirjoita("Rivi 9 on tässä.");
  t.näppäin(Qt::Key_Return);
  EXPECT_EQ(t.laatikko(), "Rivi 7 on tässä.\nRivi 8 on tässä.\nRivi 9 on tässä.\n");
  t.ikkuna->Lopeta->click();
  EXPECT_EQ(t.tulos(), (Harjoitustulos{10, 0, 156, 3, 0}));
}

// The question is asked even for a record marked done (-1).
TEST(Tekstidrilli, AnsweringNoClearsTheRecord) {
  Drilli t(numeroidut(14));
  t.tulos() = {9, 12, 140, 3, -1};
  t.avaa();  // the scripted answer is No
  EXPECT_EQ(t.ikkuna->harjoitus().K(), 1);
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 0/229");
  t.ikkuna->close();
  EXPECT_EQ(t.tulos(), Harjoitustulos{});
  // The cleared record reaches the file at once.
  EXPECT_FALSE(lue(t.polku("Kayttaja.Dat")).contains("Tekstiharjoitus"));
  EXPECT_TRUE(lue(t.polku("Kayttaja.Dat")).contains("Nimi=Testi"));
}

TEST(Tekstidrilli, ARecordPastTheEndOfAShorterTextResumesAfterItsLastLine) {
  Drilli t(numeroidut(3));
  // A line number far past the three lines resumes after the last one, so any line ends the text.
  t.tulos() = {250, 0, 999, 9, 0};
  t.v.kyllä = {true};
  t.avaa();
  EXPECT_EQ(t.ikkuna->harjoitus().K(), 4);
  t.kirjoita("x");
  t.näppäin(Qt::Key_Return);
  EXPECT_EQ(t.v.tapahtumat.last(), "Ilmoita: Loppu");
}

// Closing with only the last line untyped still marks the text done.
TEST(Tekstidrilli, ClosingOnTheLastLineMarksTheTextCompleted) {
  Drilli t(numeroidut(3));
  t.app->asetukset.RivinLopetusVälilyönnillä = 0;
  t.avaa();
  for (int i = 1; i <= 2; ++i) {
    t.kirjoita(QString("Rivi %1 on tässä.").arg(i));
    t.näppäin(Qt::Key_Return);
  }
  t.ikkuna->Lopeta->click();
  EXPECT_EQ(t.tulos().Valmis, -1);
  EXPECT_EQ(t.tulos().RiviNro, 3);
}

// Each 81-character line is split in two, which gives 240 lines; only 200 fit and 40 are dropped.
TEST(Tekstidrilli, LongLinesAreRewrappedAndTheRestReported) {
  QStringList rivit;
  for (int i = 0; i < 120; ++i) rivit << QString(60, 'a') + " " + QString(20, 'b');
  Drilli t(rivit);
  t.avaa();
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Ilmoita: Teksti on liian pitkä: harjoitukseen mahtuu 200 riviä, "
                                         "loput 40 riviä jätettiin pois."}));
  EXPECT_EQ(t.app->puskuri.RiviLkm, 200);
  // 8000 = 100 lines of 60 characters + 100 lines of 20; the blank at the split is not counted.
  EXPECT_EQ(t.kirjoitettu(), "Kirjoitettu: 0/8000");
}

// Without a record slot, three finished lines still write no user file.
TEST(Tekstidrilli, NoUserOrNoRegistrySlotStoresNothing) {
  Drilli t(numeroidut(5));
  t.app->TekstiNro = -1;
  t.app->asetukset.RivinLopetusVälilyönnillä = 0;
  t.avaa();
  for (int i = 1; i <= 3; ++i) {
    t.kirjoita(QString("Rivi %1 on tässä.").arg(i));
    t.näppäin(Qt::Key_Return);
  }
  t.ikkuna->close();
  EXPECT_FALSE(QFile::exists(t.polku("Kayttaja.Dat")));
}

// Closing the drill leaves the keyboard window pointer null, so that window is destroyed.
TEST(Tekstidrilli, ClosingDestroysTheKeyboardWindowWhenItIsInUse) {
  Drilli t(numeroidut(3));
  t.ui->NäppäimistöForm = new QWidget;
  t.avaa();
  t.ikkuna->close();
  EXPECT_TRUE(t.ui->NäppäimistöForm.isNull());
}

}  // namespace
