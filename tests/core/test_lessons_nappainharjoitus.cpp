// The key drill's rules without a display: judging characters, ending lines,
// refusing keys, pages, the pointer and marks, closing and resuming.
#include <gtest/gtest.h>

#include <memory>

#include "store/Edistyminen.h"
#include "store/Sovellus.h"
#include "lessons/Nappainharjoitus.h"

namespace {

// Key codes the drill compares against, for example 13 for Enter and 8 for the key the cases call
// Backspace.
constexpr int kEnter = 13, kVäli = 32, kAskel = 8, kTab = 9, kEsc = 27, kVasen = 37,
              kShift = 16, kCtrl = 17, kDelete = 46, kHome = 36, kF5 = 116;

// The keypress for a typed character carries the character itself and a key code. Letters A–Z use
// the upper-case letter's code, so 'k' and 'K' both give 75. Digits use their own code, the blank
// uses 32, and anything else uses 186. Shift is set exactly when the character is upper case.
Näppäinpainallus merkki(QChar c) {
  Näppäinpainallus n;
  n.merkki = QString(c);
  const QChar iso = c.toUpper();
  if (c == u' ')
    n.vk = kVäli;
  else if (iso >= u'A' && iso <= u'Z')
    n.vk = iso.unicode();
  else if (c >= u'0' && c <= u'9')
    n.vk = c.unicode();
  else
    n.vk = 186;  // the punctuation and Nordic letter keys
  n.shift = c.isUpper();
  return n;
}

// A keypress with no character text, used for control and navigation keys.
Näppäinpainallus näppäin(int vk, bool shift = false, bool ctrl = false) {
  Näppäinpainallus n;
  n.vk = vk;
  n.shift = shift;
  n.ctrl = ctrl;
  return n;
}

struct NapDrilli : ::testing::Test {
  Harjoituspuskuri p;
  Näppäinharjoitus::Asetukset asetukset;  // 3 lines a page, beeps, blank ends a line
  std::unique_ptr<Näppäinharjoitus> h;

  // Each call refills the buffer and builds a new drill with the settings as they are at that
  // moment, so nothing carries over between loop cases.
  void aineisto(const QStringList& rivit) {
    p.tyhjennä();
    for (const QString& r : rivit) p.lisää(r);
    h = std::make_unique<Näppäinharjoitus>(p, asetukset);
    h->aloita();
  }
  // Seven lines of growing length: line i is i+3 letters long.
  void seitsemänRiviä() {
    // The letters add up to 4 + 5 + … + 10 = 49, the total the later tests expect.
    aineisto({"aaaa", "sssss", "dddddd", "fffffff", "jjjjjjjj", "kkkkkkkkk", "llllllllll"});
  }
  // Returns only the last keypress's result, or a default-built one for an empty string.
  Askeltulos kirjoita(const QString& s) {
    Askeltulos t;
    for (QChar c : s) t = h->näppäin(merkki(c));
    return t;
  }
  Askeltulos enter() { return h->näppäin(näppäin(kEnter)); }
  // Types the current line K() exactly, then presses Enter, so no error is added.
  void riviLoppuun() {
    kirjoita(p.rivi(h->K()));
    enter();
  }
};

}  // namespace

TEST_F(NapDrilli, TypedLineIsJudgedCharacterByCharacter) {
  struct Tapaus {
    const char* kirjoitettu;
    int merkkejä, virheitä;
    QList<int> merkinSarakkeet;  // columns of the error marks
  };
  // Missing characters count as errors at Enter but not as characters typed: "ka" gives 2
  // characters and 2 errors. Marks appear only under wrong characters actually typed.
  const Tapaus tapaukset[] = {
      {"kala", 4, 0, {}},
      {"kela", 4, 1, {1}},
      {"ka", 2, 2, {}},      // two characters missing at Enter
      {"kalat", 5, 1, {4}},  // the t past the end
      {"Kala", 4, 1, {0}},   // letter case counts
      {"lkaa", 4, 3, {0, 1, 2}},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.kirjoitettu);
    aineisto({"kala", "sala"});
    QList<int> sarakkeet;
    for (QChar c : QString::fromUtf8(t.kirjoitettu)) {
      const Askeltulos a = h->näppäin(merkki(c));
      // Every character is accepted, and with the default settings it beeps exactly when it is
      // wrong.
      ASSERT_EQ(a.laji, Askeltulos::Merkki);
      EXPECT_EQ(a.piippaa, a.virhe);
      if (a.virhe) {
        // Marks on the first line sit on row 0.
        EXPECT_EQ(h->virhemerkinKohta().rivi, 0);
        sarakkeet << h->virhemerkinKohta().sarake;
      }
    }
    EXPECT_EQ(enter().laji, Askeltulos::Rivinvaihto);
    EXPECT_EQ(h->MerkkiLkm, t.merkkejä);
    EXPECT_EQ(h->VirheLkm, t.virheitä);
    EXPECT_EQ(sarakkeet, t.merkinSarakkeet);
    // The typed text is stored as typed, errors included.
    EXPECT_EQ(p.SyötetytRivit[1], QString::fromUtf8(t.kirjoitettu));
    EXPECT_EQ(h->K(), 2);
  }
}

TEST_F(NapDrilli, ErrorsAreSilentWhenErrorBeepsAreOff) {
  asetukset.virheestäPiippaus = false;
  aineisto({"kala"});
  // t holds the result of the final wrong "e".
  const Askeltulos t = kirjoita(QStringLiteral("ke"));
  EXPECT_TRUE(t.virhe);
  EXPECT_FALSE(t.piippaa);
}

TEST_F(NapDrilli, BlankEndsTheLineOnlyAtItsEnd) {
  aineisto({"kala", "sala"});
  kirjoita(QStringLiteral("kala"));
  // A blank typed right at the end of the line acts as Enter and is neither counted nor stored.
  EXPECT_EQ(h->näppäin(merkki(u' ')).laji, Askeltulos::Rivinvaihto);
  EXPECT_EQ(h->K(), 2);
  EXPECT_EQ(h->MerkkiLkm, 4);
  EXPECT_EQ(h->VirheLkm, 0);
  EXPECT_EQ(p.SyötetytRivit[1], QStringLiteral("kala"));

  // Short of the end the blank is an ordinary character, here a wrong one.
  kirjoita(QStringLiteral("sa"));
  const Askeltulos t = h->näppäin(merkki(u' '));
  EXPECT_EQ(t.laji, Askeltulos::Merkki);
  EXPECT_TRUE(t.virhe);
  EXPECT_EQ(p.SyötetytRivit[2], QStringLiteral("sa "));
  EXPECT_EQ(h->K(), 2);

  // With the setting off the blank never ends a line.
  asetukset.välilyöntiLopettaa = false;
  aineisto({"kala", "sala"});
  kirjoita(QStringLiteral("kala"));
  EXPECT_EQ(h->näppäin(merkki(u' ')).laji, Askeltulos::Merkki);
  // Past the end of the line, the blank counts as one more error.
  EXPECT_EQ(h->VirheLkm, 1);
}

TEST_F(NapDrilli, RefusedKeysChangeNothingAndBeepAsTheRulesSay) {
  struct Tapaus {
    const char* mikä;
    bool virheestäPiippaus;
    const char* kirjoitettu;
    Näppäinpainallus n;
    bool piippaa;
  };
  // Backspace, the left arrow, Tab, Esc and Home beep unless error beeps are off. Shift with an
  // arrow and Ctrl are silent. Enter or a blank on an empty line beeps even with error beeps off.
  const Tapaus tapaukset[] = {
      {"Backspace", true, "ka", näppäin(kAskel), true},
      {"Backspace, error beeps off", false, "ka", näppäin(kAskel), false},
      {"left arrow", true, "ka", näppäin(kVasen), true},
      {"Shift with an arrow", true, "ka", näppäin(kVasen, true), false},
      {"Ctrl", true, "ka", näppäin(kCtrl, false, true), false},
      {"Tab", true, "ka", näppäin(kTab), true},
      {"Esc", true, "ka", näppäin(kEsc), true},
      {"Delete", false, "ka", näppäin(kDelete), false},
      {"Home", true, "", näppäin(kHome), true},
      {"Enter on an empty line", false, "", näppäin(kEnter), true},
      {"blank on an empty line", false, "", merkki(u' '), true},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    asetukset.virheestäPiippaus = t.virheestäPiippaus;
    aineisto({"kala", "sala"});
    kirjoita(QString::fromUtf8(t.kirjoitettu));
    // The counts are taken before the refused key, so the test can show that the key changed
    // nothing.
    const qint32 merkkejä = h->MerkkiLkm, virheitä = h->VirheLkm;
    const Askeltulos a = h->näppäin(t.n);
    EXPECT_EQ(a.laji, Askeltulos::Hylätty);
    EXPECT_EQ(a.piippaa, t.piippaa);
    EXPECT_EQ(p.SyötetytRivit[1], QString::fromUtf8(t.kirjoitettu));
    EXPECT_EQ(h->MerkkiLkm, merkkejä);
    EXPECT_EQ(h->VirheLkm, virheitä);
    EXPECT_EQ(h->K(), 1);
  }
}

TEST_F(NapDrilli, KeysWithoutACharacterTypeNothing) {
  aineisto({"Kala"});
  // Shift alone and F5 carry no character.
  EXPECT_EQ(h->näppäin(näppäin(kShift, true)).laji, Askeltulos::EiMerkkiä);
  EXPECT_EQ(h->näppäin(näppäin(kF5)).laji, Askeltulos::EiMerkkiä);
  Näppäinpainallus ctrlK = merkki(u'k');
  ctrlK.ctrl = true;
  // With Ctrl held, the character text is empty.
  ctrlK.merkki.clear();
  EXPECT_EQ(h->näppäin(ctrlK).laji, Askeltulos::EiMerkkiä);
  Näppäinpainallus altK = merkki(u'k');
  // Alt makes the key ignored even though the character text is kept.
  altK.alt = true;
  EXPECT_EQ(h->näppäin(altK).laji, Askeltulos::EiMerkkiä);
  EXPECT_EQ(h->MerkkiLkm, 0);
  // The capital comes with Shift held and is judged like any character.
  const Askeltulos t = h->näppäin(merkki(u'K'));
  EXPECT_EQ(t.laji, Askeltulos::Merkki);
  EXPECT_FALSE(t.virhe);
  EXPECT_EQ(p.SyötetytRivit[1], QStringLiteral("K"));
}

TEST_F(NapDrilli, LineLengthLimits) {
  // The input box takes 58 characters: with three wide letters more the line
  // would not fit. The refusal beeps even with error beeps off.
  asetukset.virheestäPiippaus = false;
  aineisto({QString(60, u'a')});
  // All 58 characters match, since the lesson line has 60 a's.
  kirjoita(QString(58, u'a'));
  Askeltulos t = h->näppäin(merkki(u'a'));
  EXPECT_EQ(t.laji, Askeltulos::Hylätty);
  EXPECT_TRUE(t.piippaa);
  EXPECT_EQ(p.SyötetytRivit[1].size(), 58);
  // Enter on the only line finishes the drill, and the two missing a's become the two errors.
  EXPECT_EQ(enter().laji, Askeltulos::Valmis);
  EXPECT_EQ(h->VirheLkm, 2);

  // In a box wide enough, 76 characters is the end; that refusal beeps only
  // with error beeps on.
  for (bool piippaus : {false, true}) {
    asetukset.virheestäPiippaus = piippaus;
    // In a box 100 characters wide the 58-character cap no longer applies, and the limit becomes
    // 76.
    asetukset.leveysMerkkeinä = 100;
    aineisto({QString(80, u'a')});
    kirjoita(QString(76, u'a'));
    t = h->näppäin(merkki(u'a'));
    EXPECT_EQ(t.laji, Askeltulos::Hylätty);
    EXPECT_EQ(t.piippaa, piippaus);
  }
}

TEST_F(NapDrilli, PagesOfThreeLines) {
  seitsemänRiviä();
  // A page shows three lesson lines, each followed by an empty row.
  EXPECT_EQ(h->sivunTeksti(), QStringLiteral("aaaa\r\n\r\nsssss\r\n\r\ndddddd\r\n\r\n"));
  EXPECT_EQ(h->osoittimenKohta(), (Ruutukohta{1, 0}));
  riviLoppuun();
  EXPECT_EQ(h->osoittimenKohta(), (Ruutukohta{3, 0}));
  riviLoppuun();
  kirjoita(QStringLiteral("ddd"));
  EXPECT_EQ(h->osoittimenKohta(), (Ruutukohta{5, 3}));
  // The input text joins typed lines with LF and an empty line between them, mirroring the page's
  // layout.
  EXPECT_EQ(h->syötönTeksti(), QStringLiteral("aaaa\n\nsssss\n\nddd"));
  kirjoita(QStringLiteral("ddd"));
  // Finishing line 3 shows lines 4..6 and empties the input box.
  EXPECT_EQ(enter().laji, Askeltulos::UusiSivu);
  EXPECT_EQ(h->K(), 4);
  EXPECT_EQ(h->sivunTeksti(), QStringLiteral("fffffff\r\n\r\njjjjjjjj\r\n\r\nkkkkkkkkk\r\n\r\n"));
  EXPECT_TRUE(h->syötönTeksti().isEmpty());
  EXPECT_EQ(h->osoittimenKohta(), (Ruutukohta{1, 0}));
  // Finishing line 4 stays on the page.
  kirjoita(QStringLiteral("fffffff"));
  EXPECT_EQ(enter().laji, Askeltulos::Rivinvaihto);
  EXPECT_EQ(h->osoittimenKohta(), (Ruutukohta{3, 0}));
  riviLoppuun();
  riviLoppuun();
  // The last page: slots past the end are empty rows.
  EXPECT_EQ(h->sivunTeksti(), QStringLiteral("llllllllll\r\n\r\n\r\n\r\n\r\n\r\n"));
  kirjoita(QStringLiteral("llllllllll"));
  EXPECT_EQ(enter().laji, Askeltulos::Valmis);
  EXPECT_TRUE(h->valmis());
  // K ends one past the last line.
  EXPECT_EQ(h->K(), 8);
  EXPECT_EQ(h->MerkkiLkm, 49);
  // MerkkejäYhteensä is the lesson's total character count, 49.
  EXPECT_EQ(h->MerkkejäYhteensä, 49);
  EXPECT_EQ(h->VirheLkm, 0);
  // After the end nothing is taken.
  EXPECT_EQ(h->näppäin(merkki(u'a')).laji, Askeltulos::Hylätty);
  EXPECT_EQ(h->MerkkiLkm, 49);
}

TEST_F(NapDrilli, PageShowsAmpersandsDoubledAndCountersRead) {
  aineisto({"a & b", "&&"});
  // On the page every & is doubled, yet MerkkejäYhteensä counts the original 5 + 2 = 7 characters.
  EXPECT_EQ(h->sivunTeksti(), QStringLiteral("a && b\r\n\r\n&&&&\r\n\r\n\r\n\r\n"));
  EXPECT_EQ(h->MerkkejäYhteensä, 7);
  // The counters are public fields, set directly here to check the texts built from them.
  h->MerkkiLkm = 15;
  h->MerkkejäYhteensä = 342;
  h->VirheLkm = 1;
  EXPECT_EQ(h->kirjoitettuTeksti(), QStringLiteral("Kirjoitettu: 15/342"));
  EXPECT_EQ(h->virheTeksti(), QStringLiteral("Virheitä: 1"));
}

TEST_F(NapDrilli, NextCharacterForTheBlink) {
  aineisto({"ka", "lö"});
  // The blink shows the character at the position reached, whether the earlier characters were
  // right or wrong.
  EXPECT_EQ(h->seuraavaMerkki(), QStringLiteral("k"));
  kirjoita(QStringLiteral("x"));
  EXPECT_EQ(h->seuraavaMerkki(), QStringLiteral("a"));
  kirjoita(QStringLiteral("xx"));
  EXPECT_TRUE(h->seuraavaMerkki().isEmpty());  // past the end: Enter blinks
  enter();
  kirjoita(QStringLiteral("l"));
  // On the second line the blink moves to its second character after one is typed.
  EXPECT_EQ(h->seuraavaMerkki(), QStringLiteral("ö"));
}

TEST_F(NapDrilli, LinesTooLongForThePageAreTold) {
  // 61 characters are reported, while the 60-character line is not.
  const QString pitkä(61, u'a');
  // A line of megabytes is quoted by its start: a box holding all of it
  // took half a minute to appear.
  const QString valtava = QString(200, u'b') + QString(1 << 20, u'c');
  aineisto({QString(60, u's'), pitkä, "kala", valtava});
  // Messages follow line order. The huge line is quoted by its 200 leading b's followed by a blank
  // and an ellipsis.
  EXPECT_EQ(h->pituusilmoitukset(),
            QStringList({QStringLiteral("Rivin pituus liian pitkä:\n") + pitkä,
                         QStringLiteral("Rivin pituus liian pitkä:\n") + QString(200, u'b') + QStringLiteral(" …")}));
  // The page lays out the start of it only.
  h->aloita();
  EXPECT_EQ(h->sivunTeksti(), QString(60, u's') + QStringLiteral("\r\n\r\n") + pitkä + QStringLiteral("\r\n\r\n") +
                                  QStringLiteral("kala\r\n\r\n"));
  for (int i = 0; i < 3; ++i) riviLoppuun();
  ASSERT_EQ(h->K(), 4);
  // The page holds only the 200 b's of the huge line before the empty row.
  EXPECT_EQ(h->sivunTeksti().left(204), QString(200, u'b') + QStringLiteral("\r\n\r\n"));
}

TEST_F(NapDrilli, ClosingStoresTheLineReachedAndTheCounts) {
  struct Tapaus {
    const char* mikä;
    int harjoitusNro;
    int valmiitaRivejä;
    const char* viimeiselläRivillä;
    bool loppuun;  // type through the last line
    Harjoitustulos odotettu;
  };
  const Tapaus tapaukset[] = {
      {"line 2: nothing", 5, 1, "ss", false, {0, 0, 0, 0, 0}},
      {"line 5 with 7 typed", 5, 4, "jjjjjjj", false, {5, 7, 29, 0, 0}},
      {"line 3 with errors", 5, 2, "dxd", false, {3, 3, 12, 1, 0}},
      {"the last line: completed, the line dropped", 5, 6, "lll", false, {7, 0, 42, 0, -1}},
      {"finished", 5, 7, "", true, {8, 0, 49, 0, -1}},
      {"chosen letters, line 5", 0, 4, "jj", false, {0, 0, 0, 0, 0}},
      {"chosen letters finished", 0, 7, "", true, {0, 0, 0, 0, -1}},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    seitsemänRiviä();
    for (int i = 0; i < t.valmiitaRivejä; ++i) riviLoppuun();
    kirjoita(QString::fromUtf8(t.viimeiselläRivillä));
    EXPECT_EQ(h->valmis(), t.loppuun);
    Harjoitustulos tulos;
    // The second argument is the lesson number, and 0 stands for the drill from chosen letters.
    h->suljettaessa(&tulos, t.harjoitusNro);
    EXPECT_EQ(tulos, t.odotettu);
  }
  // Without a user there is no record to write.
  seitsemänRiviä();
  for (int i = 0; i < 7; ++i) riviLoppuun();
  // A null record is accepted; the test expects only that the call returns.
  h->suljettaessa(nullptr, 5);
}

TEST_F(NapDrilli, ClosingAFullBufferStaysInsideIt) {
  QStringList rivit;
  for (int i = 0; i < 200; ++i) rivit << QStringLiteral("as");
  aineisto(rivit);
  for (int i = 0; i < 200; ++i) riviLoppuun();
  ASSERT_TRUE(h->valmis());
  Harjoitustulos tulos;
  h->suljettaessa(&tulos, 3);
  // With the full 200-line buffer finished, the place stored is 201, along with 400 characters.
  EXPECT_EQ(tulos, (Harjoitustulos{201, 0, 400, 0, -1}));
}

TEST_F(NapDrilli, ResumingFromTheRecord) {
  seitsemänRiviä();
  // The record is place 5, 7 typed, 29 characters and 3 errors, not completed.
  Harjoitustulos tulos{5, 7, 29, 3, 0};
  int kysytty = 0;
  // The comma operator counts the question and then answers yes; the question is asked exactly
  // once.
  EXPECT_TRUE(h->jatkaTallenteesta(&tulos, 5, [&] { return ++kysytty, true; }));
  EXPECT_EQ(kysytty, 1);
  EXPECT_EQ(h->K(), 5);
  // The lines before the place are filled in from the lesson lines.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.SyötetytRivit[i], p.HarjoitusRivit[i]) << i;
  EXPECT_EQ(p.SyötetytRivit[5], QStringLiteral("jjjjjjj"));
  EXPECT_EQ(h->MerkkiLkm, 29);
  EXPECT_EQ(h->VirheLkm, 3);
  EXPECT_EQ(h->sivunTeksti(), QStringLiteral("fffffff\r\n\r\njjjjjjjj\r\n\r\nkkkkkkkkk\r\n\r\n"));
  EXPECT_EQ(h->syötönTeksti(), QStringLiteral("fffffff\n\njjjjjjj"));
  EXPECT_EQ(h->osoittimenKohta(), (Ruutukohta{3, 7}));
  EXPECT_EQ(h->kirjoitettuTeksti(), QStringLiteral("Kirjoitettu: 29/49"));
  EXPECT_EQ(tulos, (Harjoitustulos{5, 7, 29, 3, 0}));  // untouched until closing
  // The counts go on from the record.
  kirjoita(QStringLiteral("x"));
  EXPECT_EQ(h->MerkkiLkm, 30);
  EXPECT_EQ(h->VirheLkm, 4);
}

TEST_F(NapDrilli, ResumeAnsweredNoClearsTheRecord) {
  seitsemänRiviä();
  Harjoitustulos tulos{5, 7, 29, 3, -1};
  EXPECT_FALSE(h->jatkaTallenteesta(&tulos, 5, [] { return false; }));
  EXPECT_EQ(tulos, Harjoitustulos{});
  EXPECT_EQ(h->K(), 1);
  EXPECT_EQ(h->MerkkiLkm, 0);
}

TEST_F(NapDrilli, WithoutAPlaceNothingIsAskedAndTheCompletedFlagClears) {
  seitsemänRiviä();
  auto eiKysytä = []() -> bool {
    ADD_FAILURE() << "asked";
    return true;
  };
  // Place 0 means there is nothing to resume: no question is asked, but Valmis is cleared.
  Harjoitustulos tulos{0, 0, 0, 0, -1};
  EXPECT_FALSE(h->jatkaTallenteesta(&tulos, 5, eiKysytä));
  EXPECT_EQ(tulos.Valmis, 0);
  // The drill from chosen letters never resumes; its flag clears too.
  Harjoitustulos valinta{4, 2, 10, 1, -1};
  EXPECT_FALSE(h->jatkaTallenteesta(&valinta, 0, eiKysytä));
  EXPECT_EQ(valinta.Valmis, 0);
  EXPECT_EQ(h->K(), 1);
  // A null record returns false without asking.
  EXPECT_FALSE(h->jatkaTallenteesta(nullptr, 5, eiKysytä));
}

TEST_F(NapDrilli, ResumePlaceOutsideTheLessonStaysInsideTheBuffer) {
  struct Tapaus {
    const char* mikä;
    Harjoitustulos tulos;
    int k;
    const char* rivillä;
    bool valmis;
  };
  const Tapaus tapaukset[] = {
      {"finished before", {8, 0, 49, 0, -1}, 8, "", true},
      {"from a longer lesson", {150, 3, 900, 5, 0}, 8, "", true},
      {"negative place", {-4, 2, 0, 0, 0}, 1, "aa", false},
      {"line length past the line", {2, 99, 4, 0, 0}, 2, "sssss", false},
      {"negative line length", {3, -5, 9, 0, 0}, 3, "", false},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    seitsemänRiviä();
    Harjoitustulos tulos = t.tulos;
    // Each case is asked and answered yes, and the call returns true even when the stored place
    // had to be adjusted.
    EXPECT_TRUE(h->jatkaTallenteesta(&tulos, 5, [] { return true; }));
    EXPECT_EQ(h->K(), t.k);
    EXPECT_EQ(p.syötetty(t.k), QString::fromUtf8(t.rivillä));
    EXPECT_EQ(h->valmis(), t.valmis);
  }
}
