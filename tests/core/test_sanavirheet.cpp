// The word comparison that judges a typed line: errors and the positions of
// the missed words.
#include <gtest/gtest.h>

#include <QString>

#include "texts/Sanavirheet.h"

namespace {

// One case of the word comparison: the expected line, the typed line, the error count and the
// positions string. The positions string holds the 1-based start of each missed word of the
// expected line, each followed by a blank. An extra typed word past the end gets the position
// where a word would start after the last one and a blank: 18 characters plus a blank gives 20.
struct Tapaus {
  const char* oikea;
  const char* kirjoitettu;
  int virheet;
  const char* kohdat;
};

// gtest calls this to name a failing case, so the report shows the two lines rather than the
// struct's bytes.
void PrintTo(const Tapaus& t, std::ostream* os) {
  *os << '"' << t.oikea << "\" / \"" << t.kirjoitettu << '"';
}

class Sanavirheet : public ::testing::TestWithParam<Tapaus> {};

TEST_P(Sanavirheet, CountsErrorsAndMarksMissedWords) {
  const Tapaus& t = GetParam();
  // The positions start with leftover text, so the expected empty strings prove the function
  // replaces the output rather than appending to it.
  QString kohdat = QStringLiteral("jäänne");
  EXPECT_EQ(LaskeSanavirheet(QString::fromUtf8(t.oikea), QString::fromUtf8(t.kirjoitettu), kohdat),
            t.virheet);
  EXPECT_EQ(kohdat, QString::fromUtf8(t.kohdat));
}

// Word positions of the expected line: Kissa 1, istuu 7, puussa 13.
INSTANTIATE_TEST_SUITE_P(
    KissaIstuuPuussa, Sanavirheet,
    ::testing::Values(Tapaus{"Kissa istuu puussa", "Kissa istuu puussa", 0, ""},
                      Tapaus{"Kissa istuu puussa", "Kissa istu puussa", 1, "7 "},
                      Tapaus{"Kissa istuu puussa", "Kissa puussa", 1, "7 "},
                      Tapaus{"Kissa istuu puussa", "Kissa kissa istuu puussa", 0, ""},
                      Tapaus{"Kissa istuu puussa", "Kissa istuu puussa nyt", 1, "20 "},
                      Tapaus{"Kissa istuu puussa", "Kissa  istuu puussa", 1, ""},
                      Tapaus{"Kissa istuu puussa", "Kissa", 2, "7 13 "},
                      Tapaus{"Kissa istuu puussa", "kissa istuu puussa", 1, "1 "},
                      Tapaus{"Kissa istuu puussa", "istuu puussa Kissa", 2, "1 20 "},
                      Tapaus{"Kissa istuu puussa", "Kissa puussa istuu", 2, "7 20 "},
                      Tapaus{"Kissa istuu puussa", "   ", 3, "1 7 13 "},
                      Tapaus{"Kissa istuu puussa", "", 3, "1 7 13 "}));

// Trailing blanks of either line never matter; leading blanks of the typed
// line cost one error each, those of the expected line shift the positions.
INSTANTIATE_TEST_SUITE_P(
    Reunavälit, Sanavirheet,
    ::testing::Values(Tapaus{"Kissa istuu puussa ", "Kissa istu puussa", 1, "7 "},
                      Tapaus{"Kissa istuu puussa  ", "Kissa istuu puussa nyt", 1, "20 "},
                      Tapaus{"Kissa istuu puussa", "Kissa istuu puussa   ", 0, ""},
                      Tapaus{"Kissa istuu puussa", "  Kissa istuu puussa", 2, ""},
                      Tapaus{" Kissa  istuu", "Kissa", 1, "9 "},
                      Tapaus{"Kissa istuu puussa.", "Kissa istuu puussa", 1, "13 "}));

// A blank or empty expected line costs nothing whatever was typed. Typed words beyond a one-word
// line cost a single error between them, at the first position past it: 4 plus a blank gives 6.
INSTANTIATE_TEST_SUITE_P(
    TyhjätRivit, Sanavirheet,
    ::testing::Values(Tapaus{"", "", 0, ""}, Tapaus{"   ", "", 0, ""},
                      Tapaus{"", "jotain ylimääräistä", 0, ""}, Tapaus{"", "  ", 0, ""},
                      Tapaus{"yksi", "kaksi kolme", 1, "1 "},
                      Tapaus{"yksi", "yksi kaksi kolme", 1, "6 "}));

// The expected line is 50 words, each followed by a blank, so the typed line goes on with a 51st
// and 52nd word and a double blank.
TEST(SanavirheetRaja, TypedWordsPastTheFiftiethAreIgnored) {
  QString oikea, kirjoitettu;
  for (int i = 1; i <= 50; ++i) oikea += QStringLiteral("s%1 ").arg(i);
  kirjoitettu = oikea + QStringLiteral("ylim  ääräinen");
  QString kohdat;
  // Words and blanks after the fiftieth typed word cost nothing.
  EXPECT_EQ(LaskeSanavirheet(oikea, kirjoitettu, kohdat), 0);
  // Comparing with a default QString checks that nothing at all was written.
  EXPECT_EQ(kohdat, QString());
}

// Uppercasing misses all 23 two-letter words. Each word and its blank take three characters, so
// the starts run 1, 4, 7 … 67.
TEST(SanavirheetRaja, EveryWordWrongOnALongLine) {
  const QString oikea = QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu vv ww");
  QString kirjoitettu = oikea.toUpper();
  QString kohdat;
  EXPECT_EQ(LaskeSanavirheet(oikea, kirjoitettu, kohdat), 23);
  QString odotettu;
  for (int i = 0; i < 23; ++i) odotettu += QString::number(1 + 3 * i) + u' ';
  EXPECT_EQ(kohdat, odotettu);
}

}  // namespace
