// The drill from chosen letters without a display: the choice, the pair
// groups, the words taken from the lesson files and the 50-line stop.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Apu.h"
#include "store/Sovellus.h"
#include "lessons/Kirjainvalinta.h"

namespace {

// Fixture that writes lesson files into a temporary folder, runs TeeAineisto on them and keeps
// every lesson number passed to the progress callback, in call order.
struct NapAineisto : ::testing::Test {
  QTemporaryDir dir;
  Harjoituspuskuri p;
  QList<int> luetut;  // lessons reported while generating

  // Lesson nro becomes HarjN.txt in the temporary folder. The bytes are written as given, so a
  // test can put DOS letter bytes into a lesson.
  void tiedosto(int nro, const QByteArray& sisältö) {
    kirjoitaTavut(dir.filePath(QStringLiteral("Harj%1.txt").arg(nro)), sisältö);
  }
  // luetut is cleared first, so after each call it holds only that run's lessons. The choice is
  // the start choice plus the extra characters, passed through Harjoiteltavat. The callback's
  // second argument is ignored here.
  void tee(const QString& valitut) {
    luetut.clear();
    TeeAineisto(QDir(dir.path()), Harjoiteltavat(AlkuperäinenValinta() + valitut), p,
                [this](int l, int) { luetut << l; });
  }
  // Buffer lines are 1-based, so this reads indexes 1 through RiviLkm and never index 0.
  QStringList rivit() const {
    QStringList r;
    for (int i = 1; i <= p.RiviLkm; ++i) r << p.HarjoitusRivit[i];
    return r;
  }
};

// Inclusive range from a to b, empty when a > b; väli(5, 19) holds 15 numbers.
QList<int> väli(int a, int b) {
  QList<int> l;
  for (int i = a; i <= b; ++i) l << i;
  return l;
}

}  // namespace

TEST(NapKirjainvalinta, TypedCharactersToggleTheChoice) {
  const QString alku = AlkuperäinenValinta();
  // The start choice is the eight home-row letters followed by CR LF.
  EXPECT_EQ(alku, QStringLiteral("ASDFJKLÖ\r\n"));
  // A lower-case letter is stored upper-case at the end of the choice, and a letter newly added
  // brings no message.
  Valintatulos t = ValitseMerkki(alku, u'e');
  EXPECT_EQ(t.valitut, alku + QStringLiteral("E"));
  EXPECT_TRUE(t.ilmoitus.isEmpty());
  // Digits and punctuation are taken into the choice just like letters.
  t = ValitseMerkki(t.valitut, u'5');
  t = ValitseMerkki(t.valitut, u'.');
  t = ValitseMerkki(t.valitut, u'i');
  EXPECT_EQ(t.valitut, alku + QStringLiteral("E5.I"));
  // A second time removes it, wherever it stands.
  t = ValitseMerkki(t.valitut, u'E');
  EXPECT_EQ(t.valitut, alku + QStringLiteral("5.I"));
  t = ValitseMerkki(t.valitut, u'.');
  EXPECT_EQ(t.valitut, alku + QStringLiteral("5I"));
  // Home-row letters are always in: a message, no change.
  for (QChar c : {QChar(u'a'), QChar(u'ö'), QChar(u'L')}) {
    // a, ö and L in either case all give the same message, with the letter upper-cased, and the
    // choice stays as it was.
    const Valintatulos h = ValitseMerkki(t.valitut, c);
    EXPECT_EQ(h.valitut, t.valitut);
    EXPECT_EQ(h.ilmoitus, QStringLiteral("Kirjain '") + c.toUpper() +
                              QStringLiteral("' on perusrivillä, joten se tulee aina automaattisesti mukaan"));
  }
  // Harjoiteltavat drops the CR LF and keeps the home row followed by the chosen characters in
  // their order.
  EXPECT_EQ(Harjoiteltavat(t.valitut), QStringLiteral("ASDFJKLÖ5I"));
}

TEST(NapKirjainvalinta, PairGroupsAndTheFirstLessonToRead) {
  // Each chosen letter joins the home-row pairs a-s, d-f, j-k and l-ö, standing after each letter
  // of the pair: with E that gives "aese". With no letter beyond the home row there are no groups
  // at all.
  EXPECT_EQ(TeeKirjainparit(QStringLiteral("ASDFJKLÖE")), QStringList{QStringLiteral("aese defe jeke leöe")});
  EXPECT_EQ(TeeKirjainparit(QStringLiteral("ASDFJKLÖ")), QStringList{});
  struct Tapaus {
    const char* valitut;
    int eka;
  };
  // The first lesson read for each extra choice. The combination X . U gives 2, the lowest of the
  // values its members give on their own.
  const Tapaus tapaukset[] = {{"", 5}, {"E", 5}, {"U", 2}, {"GR", 2}, {"X", 3}, {".", 3}, {"X.U", 2}};
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(EnsimmäinenLuettava(Perusrivi + QString::fromUtf8(t.valitut)), t.eka) << t.valitut;
}

TEST(NapKirjainvalinta, WordsGoOnALineWhileItStaysUnder58) {
  Harjoituspuskuri p;
  LisääAineistoon(p, QString(52, u'a'));
  LisääAineistoon(p, QStringLiteral("kala"));  // 52 + 1 + 4 = 57
  EXPECT_EQ(p.RiviLkm, 1);
  EXPECT_EQ(p.HarjoitusRivit[1].size(), 57);
  LisääAineistoon(p, QStringLiteral("s"));  // 57 + 1 + 1 = 59
  EXPECT_EQ(p.RiviLkm, 2);
  LisääAineistoon(p, QString(70, u'd'));  // a long word stands alone
  LisääAineistoon(p, QStringLiteral("f"));
  EXPECT_EQ(p.RiviLkm, 4);
  EXPECT_EQ(p.HarjoitusRivit[3].size(), 70);
  EXPECT_EQ(p.HarjoitusRivit[4], QStringLiteral("f"));
}

TEST(NapKirjainvalinta, WordsOfAllowedLettersExceptJaAndOn) {
  Harjoituspuskuri p;
  // Blanks doubled and in front: the empty pieces between them are no words.
  PoimiSanat(QStringLiteral(" ja kala  On sala,   jos noon ON lasku kassa "),
             QStringLiteral("ASDFJKLÖON"), p);
  // Only words made entirely of allowed letters are kept, and "ja" and "on" are dropped in any
  // letter case. "sala," fails on its comma and "lasku" on its u.
  EXPECT_EQ(p.RiviLkm, 1);
  EXPECT_EQ(p.HarjoitusRivit[1], QStringLiteral("kala jos noon kassa"));
}

TEST_F(NapAineisto, ChosenEAndIMakeOneLineOfPairs) {
  tee(QStringLiteral("EI"));
  EXPECT_EQ(rivit(), QStringList{QStringLiteral("aese defe jeke leöe aisi difi jiki liöi")});
  EXPECT_EQ(luetut, väli(5, 19));  // missing lesson files are skipped
}

TEST_F(NapAineisto, WordsComeFromTheLessonFilesInOrder) {
  tiedosto(2, "rasa lukko\r\n");
  tiedosto(3, "sala\r\n");
  // Byte \x94 reads as ö. "ja" and "on" are dropped, and "sika" and "lakki" fail on their i. The
  // double blank makes no empty word.
  tiedosto(5, "kala ja lask\x94\r\nsika  on lakki\r\n");
  tiedosto(8, "as\r\n");
  tee(QString());
  // Without U or . the reading starts at lesson 5, so the files of lessons 2 and 3 are not read at
  // all.
  EXPECT_EQ(luetut, väli(5, 19));
  // Kept words follow lesson and line order and are packed onto a single line.
  EXPECT_EQ(rivit(), QStringList{QStringLiteral("kala laskö as")});

  tee(QStringLiteral("U"));  // from lesson 2 on
  EXPECT_EQ(luetut, väli(2, 19));
  // The pair groups come first, then lesson 3's "sala". Lesson 2 adds nothing, since "rasa" has an
  // r and "lukko" an o, and neither letter is chosen.
  EXPECT_EQ(rivit(), QStringList{QStringLiteral("ausu dufu juku luöu sala kala laskö as")});
  tee(QStringLiteral("."));  // from lesson 3 on
  EXPECT_EQ(luetut.first(), 3);
}

TEST_F(NapAineisto, GenerationStopsAfterTheLineThatReachesFifty) {
  // Each word takes a line of its own (30 + 1 + 30 is over 57).
  const QByteArray sana(30, 'a');
  QByteArray viisi;
  for (int i = 0; i < 60; ++i) viisi += sana + "\r\n";
  // Lesson 5 holds 60 lines of one word each.
  tiedosto(5, viisi);
  tiedosto(6, "kala\r\n");
  tee(QString());
  // Generation stops at 50 lines, so lesson 6 is never reported.
  EXPECT_EQ(p.RiviLkm, 50);
  EXPECT_EQ(luetut, QList<int>{5});

  // A line that brings 49 lines to 51 is taken whole.
  QByteArray yli;
  // The first file line holds 49 words and yields 49 buffer lines. The next line's two words bring
  // the count to 51, and the third line is not read.
  for (int i = 0; i < 49; ++i) yli += sana + " ";
  yli += "\r\n" + sana + " " + sana + "\r\n" + sana + "\r\n";
  tiedosto(5, yli);
  tee(QString());
  EXPECT_EQ(p.RiviLkm, 51);
  EXPECT_EQ(luetut, QList<int>{5});
}

TEST_F(NapAineisto, NothingToTypeLeavesTheBufferEmpty) {
  tiedosto(5, "ei mitään\r\n");
  tee(QString());
  // "ei mitään" has e, i, m, t and ä, none of them chosen, so no word is kept.
  EXPECT_EQ(p.RiviLkm, 0);
  // Both numbers are placed after the text, separated by a blank.
  EXPECT_EQ(AineistonTilateksti(5, 12), QStringLiteral("Tehdään aineistoa harjoituksesta 5 12"));
}
