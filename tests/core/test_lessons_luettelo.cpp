// The lesson list without a display: loading a lesson file into the buffer,
// the captions, the progress colours, the selection and the status texts.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Apu.h"
#include "store/Edistyminen.h"
#include "store/Sovellus.h"
#include "lessons/Harjoitusaineisto.h"
#include "lessons/Harjoitusluettelo.h"

namespace {

// Fixture giving a temporary folder for lesson files and a fresh buffer to load them into.
struct NapLataus : ::testing::Test {
  QTemporaryDir dir;
  Harjoituspuskuri p;
  QString polku(const char* nimi) const { return dir.filePath(QString::fromLatin1(nimi)); }
};

}  // namespace

TEST_F(NapLataus, LinesAreTrimmedConvertedAndStoredWithoutGaps) {
  // Blanks around lines, empty and blank-only lines, DOS letters (148 = ö,
  // 132 = ä) and a last line without CR LF.
  kirjoitaTavut(polku("Harj1.txt"), "  asdf jkl\x94  \r\n\r\n   \r\nk\x84lk\x84\r\n\r\nsala");
  // A stale typed line is put in place before loading, so the test can show that loading clears
  // it.
  p.SyötetytRivit[3] = QStringLiteral("vanha");
  const Lataustulos t = LataaHarjoitus(polku("Harj1.txt"), p);
  EXPECT_TRUE(t.luettu);
  // Empty and blank-only lines are dropped and the rest are stored at 1..3 without gaps. Blanks
  // are trimmed from both ends, and the last line is read even without CR LF.
  EXPECT_EQ(t.rivejä, 3);
  EXPECT_EQ(t.pudotettu, 0);
  EXPECT_EQ(p.RiviLkm, 3);
  EXPECT_EQ(p.HarjoitusRivit[1], QStringLiteral("asdf jklö"));
  EXPECT_EQ(p.HarjoitusRivit[2], QStringLiteral("kälkä"));
  EXPECT_EQ(p.HarjoitusRivit[3], QStringLiteral("sala"));
  // The slot after the last loaded line stays empty.
  EXPECT_TRUE(p.HarjoitusRivit[4].isEmpty());
  EXPECT_TRUE(p.SyötetytRivit[3].isEmpty());
  // A clean load gives no message text.
  EXPECT_TRUE(LatauksenIlmoitus(QStringLiteral("Harj1.txt"), t).teksti.isEmpty());
}

TEST_F(NapLataus, LinesBeyondTwoHundredAreLeftOutAndTold) {
  QByteArray sisältö;
  // 215 numbered lines, 15 more than the 200 lines the buffer holds.
  for (int i = 1; i <= 215; ++i) sisältö += "rivi " + QByteArray::number(i) + "\r\n";
  sisältö += "   \r\n\r\n";  // blank lines past the buffer are no lines left out
  kirjoitaTavut(polku("Harj2.txt"), sisältö);
  const Lataustulos t = LataaHarjoitus(polku("Harj2.txt"), p);
  EXPECT_EQ(p.RiviLkm, 200);
  EXPECT_EQ(p.HarjoitusRivit[200], QStringLiteral("rivi 200"));
  // Only the 15 non-blank surplus lines count as dropped.
  EXPECT_EQ(t.pudotettu, 15);
  const Latausilmoitus i = LatauksenIlmoitus(QStringLiteral("Harj2.txt"), t);
  // Too many lines only warn: the lesson can still start.
  EXPECT_FALSE(i.estääAloituksen);
  EXPECT_EQ(i.teksti, QStringLiteral("Harjoitustiedostossa Harj2.txt on yli 200 riviä. Vain 200 "
                                     "ensimmäistä otetaan mukaan (15 riviä jää pois)."));
}

TEST_F(NapLataus, MissingOrEmptyLessonKeepsTheLearnerInTheList) {
  // The buffer holds a line before the failed load, and RiviLkm still ends at 0.
  p.lisää(QStringLiteral("edellinen"));
  const Lataustulos puuttuu = LataaHarjoitus(polku("Harj7.txt"), p);
  EXPECT_FALSE(puuttuu.luettu);
  EXPECT_EQ(p.RiviLkm, 0);
  const Latausilmoitus a = LatauksenIlmoitus(HarjoituksenTiedosto(7), puuttuu);
  // A missing or unreadable file blocks the start, and the message names the file given by
  // HarjoituksenTiedosto.
  EXPECT_TRUE(a.estääAloituksen);
  EXPECT_EQ(a.teksti, QStringLiteral("Harjoitustiedostoa Harj7.txt ei löydy tai sitä ei voi lukea."));

  // This file exists but holds only blank lines: it counts as read, yet it blocks the start all
  // the same.
  kirjoitaTavut(polku("Harj19.txt"), "  \r\n\r\n");
  const Lataustulos tyhjä = LataaHarjoitus(polku("Harj19.txt"), p);
  EXPECT_TRUE(tyhjä.luettu);
  const Latausilmoitus b = LatauksenIlmoitus(HarjoituksenTiedosto(19), tyhjä);
  EXPECT_TRUE(b.estääAloituksen);
  EXPECT_EQ(b.teksti, QStringLiteral("Harjoitustiedostossa Harj19.txt ei ole yhtään harjoitusriviä."));
}

TEST(NapLuettelo, CaptionsAndPlaces) {
  struct Tapaus {
    int nro;
    const char* nimi;
    double vasen, ylä;
  };
  // Lessons 1..14 stand in a column at left 360 and lessons 15..19 at left 3480. Each lesson lies
  // 360 below the previous one: lesson 7 is at 120 + 6 × 360 = 2280. One-digit numbers are padded
  // with two blanks.
  const Tapaus tapaukset[] = {
      {1, "  1: a s d f j k l ö", 360, 120},
      {7, "  7: t  y", 360, 2280},
      {10, "10: c ja pilkku", 360, 3360},
      {14, "14:   :   ;   _", 360, 4800},
      {15, "15: 5 6 7 8", 3480, 120},
      {18, "18: ¤ %  && / (  )", 3480, 1200},
      {19, "19: ! \" # =", 3480, 1560},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nro);
    EXPECT_EQ(HarjoituksenNimi(t.nro), QString::fromUtf8(t.nimi));
    EXPECT_EQ(HarjoituksenPaikka(t.nro).vasen, t.vasen);
    EXPECT_EQ(HarjoituksenPaikka(t.nro).ylä, t.ylä);
  }
  // The file name has no zero padding.
  EXPECT_EQ(HarjoituksenTiedosto(19), QStringLiteral("Harj19.txt"));
  // Numbers outside 1..19 give an empty caption.
  EXPECT_TRUE(HarjoituksenNimi(0).isEmpty());
  EXPECT_TRUE(HarjoituksenNimi(20).isEmpty());
}

TEST(NapLuettelo, ColoursAndSelectionFollowTheRecords) {
  using V = Harjoitusväri;
  Edistyminen e;
  // No progress: all plain, lesson 1 selected.
  Luettelomerkintä m = MerkitseKäsitellytHarjoitukset(e, 0, 6);
  EXPECT_EQ(m.valittu, 1);
  for (int n = 1; n <= 19; ++n) EXPECT_EQ(m.väri[n], V::Painikepinta) << n;

  // Lessons 1 and 2 completed, lesson 3 under way.
  e.harjoitus(0, 1)->Valmis = -1;
  *e.harjoitus(0, 2) = {21, 0, 800, 12, -1};
  // A line reached without Valmis set makes the lesson under way, shown yellow.
  e.harjoitus(0, 3)->RiviNro = 5;
  m = MerkitseKäsitellytHarjoitukset(e, 0, 1);
  EXPECT_EQ(m.väri[1], V::Vihreä);
  EXPECT_EQ(m.väri[2], V::Vihreä);
  EXPECT_EQ(m.väri[3], V::Keltainen);
  EXPECT_EQ(m.väri[4], V::Painikepinta);
  // The selection moves to the first lesson that is not green, here 3.
  EXPECT_EQ(m.valittu, 3);
  // Another user's progress does not show.
  EXPECT_EQ(MerkitseKäsitellytHarjoitukset(e, 1, 1).väri[1], V::Painikepinta);
  // No user chosen: nothing to read, nothing breaks.
  EXPECT_EQ(MerkitseKäsitellytHarjoitukset(e, -1, 4).valittu, 1);

  // Everything completed: all green, the selection stays where it was.
  for (int n = 1; n <= 19; ++n) e.harjoitus(0, n)->Valmis = -1;
  m = MerkitseKäsitellytHarjoitukset(e, 0, 7);
  // Once every lesson is green, the selection passed in (7) is kept.
  EXPECT_EQ(m.valittu, 7);
  for (int n = 1; n <= 19; ++n) EXPECT_EQ(m.väri[n], V::Vihreä) << n;
}

TEST(NapLuettelo, StatusTexts) {
  struct Tapaus {
    Harjoitustulos tulos;
    int nro;
    const char* teksti;
  };
  // The line count is one less than the first field: 5 gives 4 lines and 13 gives 12. Valmis -1
  // means completed whatever the other fields hold, and a record of all zeros means not done.
  const Tapaus tapaukset[] = {
      {{0, 0, 0, 0, 0}, 3, "Harjoitusta 3 ei ole suoritettu"},
      {{5, 2, 90, 3, 0}, 3, "Harjoitus 3 on kesken (4 riviä syötetty)"},
      {{13, 0, 400, 9, 0}, 5, "Harjoitus 5 on kesken (12 riviä syötetty)"},
      {{0, 0, 0, 0, -1}, 5, "Harjoitus 5 on suoritettu loppuun"},
      {{26, 0, 1200, 30, -1}, 17, "Harjoitus 17 on suoritettu loppuun"},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(HarjoituksenTilateksti(&t.tulos, t.nro), QString::fromUtf8(t.teksti));
  // A null record gives an empty text.
  EXPECT_TRUE(HarjoituksenTilateksti(nullptr, 3).isEmpty());
}
