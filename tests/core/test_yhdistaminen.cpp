/*
 * Tests the three-way merge of the users file and of the settings. Each case gives the file as
 * last read (pohja), what this program holds (omat) and what another program left on disk
 * (levyllä). All three are parsed along one shared Edistyminen chain, merged by
 * YhdistäKäyttäjätiedot, written back with KäyttäjäTavut and compared byte for byte with the
 * expected file. omienPaikat is checked so that each of our users that survives points at its own
 * name. Settings are merged field by field, starting from the defaults.
 */
#include <gtest/gtest.h>

#include <functional>

#include "store/Yhdistaminen.h"

namespace {

// A user file written compactly: "|" stands for the CR LF after each line.
QByteArray tiedosto(const char* rivit) {
  // An empty case means an empty file, not a lone CR LF, as in the case of two programs on an
  // empty folder.
  if (!*rivit) return {};
  return QByteArray(rivit).replace('|', "\r\n") + "\r\n";
}

struct Tapaus {
  const char* nimi;
  const char* pohja;    // the file as this program last read or wrote it
  const char* omat;     // what this program holds now, as it would write it
  const char* levyllä;  // the file as another program left it
  // The expected merged file. In these cases the disk's order comes first, and users that only we
  // added follow it.
  const char* tulos;
  // Names another program removed since pohja, as "A,B".
  const char* poistetutMuualla = "";
};

// Counts each name, so "Y,Y" gives Y a count of 2, while the default "" gives an empty hash: no
// removals.
QHash<QString, int> nimiä(const char* nimet) {
  QHash<QString, int> h;
  for (const QString& n : QString::fromLatin1(nimet).split(u',', Qt::SkipEmptyParts)) ++h[n];
  return h;
}

// In OneRemovalOfTwoNamesakesRemovesOne, pohja holds Y, Y, Z and the disk only Z. One recorded
// removal of Y accounts for one missing Y, so the other is kept and appended after Z. In
// AUserMissingFromTheFileWithoutARemovalStays no removal is recorded, so C and its records survive
// a file that lacks them.
const Tapaus kTapaukset[] = {
    {"OneProgramWritesOursAsTheyAre",
     "Nimi=A|Harjoitus 1= 2, 0, 10, 1, 0",
     "Nimi=A|Harjoitus 1= 5, 0, 40, 3, 0|Nimi=B",
     "Nimi=A|Harjoitus 1= 2, 0, 10, 1, 0",
     "Nimi=A|Harjoitus 1= 5, 0, 40, 3, 0|Nimi=B"},
    {"TwoWritersAddDifferentUsers",
     "Nimi=A",
     "Nimi=A|Nimi=B|Harjoitus 1= 2, 0, 9, 0, 0",
     "Nimi=A|Nimi=C|Harjoitus 2= 3, 0, 8, 1, 0",
     "Nimi=A|Nimi=C|Harjoitus 2= 3, 0, 8, 1, 0|Nimi=B|Harjoitus 1= 2, 0, 9, 0, 0"},
    {"TwoProgramsStartedOnAnEmptyFolder",
     "",
     "Nimi=Aino",
     "Nimi=Eero",
     "Nimi=Eero|Nimi=Aino"},
    {"AUserAddedInBothIsAddedOnce",
     "Nimi=A",
     "Nimi=A|Nimi=Liisa|Harjoitus 1= 2, 0, 9, 0, 0",
     "Nimi=A|Nimi=Liisa|Harjoitus 2= 3, 0, 8, 1, 0",
     "Nimi=A|Nimi=Liisa|Harjoitus 1= 2, 0, 9, 0, 0|Harjoitus 2= 3, 0, 8, 1, 0"},
    {"ANameAddedTwiceHereStaysTwice",
     "Nimi=Y",
     "Nimi=Y|Nimi=Y",
     "Nimi=Y|Nimi=C",
     "Nimi=Y|Nimi=C|Nimi=Y"},
    {"DifferentUsersRecordsChanged",
     "Nimi=A|Nimi=B",
     "Nimi=A|Harjoitus 1= 4, 0, 30, 2, 0|Nimi=B",
     "Nimi=A|Nimi=B|Tekstiharjoitus 'kevat.Har' = 2, 5, 70, 1, 0",
     "Nimi=A|Harjoitus 1= 4, 0, 30, 2, 0|Nimi=B|Tekstiharjoitus 'kevat.Har' = 2, 5, 70, 1, 0"},
    {"DifferentRecordsOfOneUser",
     "Nimi=A|Harjoitus 1= 2, 0, 10, 1, 0|Harjoitus 2= 1, 3, 3, 0, 0",
     "Nimi=A|Harjoitus 1= 6, 0, 50, 2,-1|Harjoitus 2= 1, 3, 3, 0, 0",
     "Nimi=A|Harjoitus 1= 2, 0, 10, 1, 0|Harjoitus 2= 4, 0, 33, 5, 0|Nopeustesti 'juna.Nop' = 900, 4",
     "Nimi=A|Harjoitus 1= 6, 0, 50, 2,-1|Harjoitus 2= 4, 0, 33, 5, 0|Nopeustesti 'juna.Nop' = 900, 4"},
    {"TheSameRecordChangedInBothOursWins",
     "Nimi=A|Harjoitus 1= 2, 0, 10, 1, 0",
     "Nimi=A|Harjoitus 1= 3, 0, 20, 1, 0",
     "Nimi=A|Harjoitus 1= 9, 0, 90, 9, 0",
     "Nimi=A|Harjoitus 1= 3, 0, 20, 1, 0"},
    {"ARecordStartedInBothOursWins",
     "Nimi=A",
     "Nimi=A|Tekstiharjoitus 'Kevat.Har' = 2, 0, 20, 1, 0",
     "Nimi=A|Tekstiharjoitus 'KEVAT.HAR' = 7, 0, 70, 1, 0",
     "Nimi=A|Tekstiharjoitus 'Kevat.Har' = 2, 0, 20, 1, 0"},
    {"AUserDeletedHereLeavesWithWhatTheOtherPractised",
     "Nimi=A|Nimi=B|Harjoitus 1= 2, 0, 10, 1, 0|Nimi=C|Harjoitus 3= 1, 1, 1, 0, 0",
     "Nimi=A|Nimi=C|Harjoitus 3= 1, 1, 1, 0, 0",
     "Nimi=A|Nimi=B|Harjoitus 1= 8, 0, 80, 1, 0|Nimi=C|Harjoitus 3= 1, 1, 1, 0, 0",
     "Nimi=A|Nimi=C|Harjoitus 3= 1, 1, 1, 0, 0"},
    {"AUserDeletedElsewhereStaysGone",
     "Nimi=A|Harjoitus 1= 2, 0, 10, 1, 0|Nimi=B|Nimi=C",
     "Nimi=A|Harjoitus 1= 2, 0, 10, 1, 0|Nimi=B|Nimi=C|Harjoitus 4= 1, 0, 4, 0, 0",
     "Nimi=B|Nimi=C",
     "Nimi=B|Nimi=C|Harjoitus 4= 1, 0, 4, 0, 0", "A"},
    // A read cut short, or a stale one of a network share: nobody removed C.
    {"AUserMissingFromTheFileWithoutARemovalStays",
     "Nimi=A|Nimi=B|Nimi=C|Harjoitus 2= 1, 0, 4, 0, 0",
     "Nimi=A|Harjoitus 1= 1, 0, 3, 0, 0|Nimi=B|Nimi=C|Harjoitus 2= 1, 0, 4, 0, 0",
     "Nimi=A|Nimi=B",
     "Nimi=A|Harjoitus 1= 1, 0, 3, 0, 0|Nimi=B|Nimi=C|Harjoitus 2= 1, 0, 4, 0, 0"},
    {"ARemovalOfAnotherNameRemovesNobody",
     "Nimi=A|Nimi=B",
     "Nimi=A|Nimi=B",
     "Nimi=A",
     "Nimi=A|Nimi=B", "C"},
    {"OneRemovalOfTwoNamesakesRemovesOne",
     "Nimi=Y|Nimi=Y|Nimi=Z",
     "Nimi=Y|Nimi=Y|Nimi=Z",
     "Nimi=Z",
     "Nimi=Z|Nimi=Y", "Y"},
    {"AUserDeletedElsewhereButPractisedHereIsKept",
     "Nimi=A|Nimi=B|Harjoitus 1= 2, 0, 10, 1, 0|Nimi=C",
     "Nimi=A|Nimi=B|Harjoitus 1= 3, 0, 15, 1, 0|Harjoitus 5= 1, 2, 2, 0, 0|Nimi=C",
     "Nimi=A|Nimi=C",
     "Nimi=A|Nimi=C|Nimi=B|Harjoitus 1= 3, 0, 15, 1, 0|Harjoitus 5= 1, 2, 2, 0, 0", "B"},
    {"EachDeletedTheUsersTheOtherKept",
     "Nimi=A|Nimi=B",
     "Nimi=A",
     "Nimi=B",
     "Nimi=A", "A"},
    {"OfTwoUsersOfOneNameTheDeletedIsFoundByItsRecords",
     "Nimi=Y|Harjoitus 1= 2, 0, 10, 1, 0|Nimi=Y|Harjoitus 2= 3, 0, 30, 3, 0",
     "Nimi=Y|Harjoitus 2= 3, 0, 30, 3, 0",
     "Nimi=Y|Harjoitus 1= 2, 0, 10, 1, 0|Nimi=Y|Harjoitus 2= 3, 0, 30, 3, 0|Nimi=Z",
     "Nimi=Y|Harjoitus 2= 3, 0, 30, 3, 0|Nimi=Z"},
    {"ATwelfthUserKeepsItsName",
     "Nimi=U0|Nimi=U1|Nimi=U2|Nimi=U3|Nimi=U4|Nimi=U5|Nimi=U6|Nimi=U7|Nimi=U8|Nimi=U9|Nimi=U10",
     "Nimi=U0|Nimi=U1|Nimi=U2|Nimi=U3|Nimi=U4|Nimi=U5|Nimi=U6|Nimi=U7|Nimi=U8|Nimi=U9|Nimi=U10"
     "|Harjoitus 1= 2, 0, 10, 1, 0",
     "Nimi=U0|Nimi=U1|Nimi=U2|Nimi=U3|Nimi=U4|Nimi=U5|Nimi=U6|Nimi=U7|Nimi=U8|Nimi=U9|Nimi=U10"
     "|Nimi=Kahdestoista",
     "Nimi=U0|Nimi=U1|Nimi=U2|Nimi=U3|Nimi=U4|Nimi=U5|Nimi=U6|Nimi=U7|Nimi=U8|Nimi=U9|Nimi=U10"
     "|Harjoitus 1= 2, 0, 10, 1, 0|Nimi=Kahdestoista"},
};

class Yhdistaminen : public ::testing::TestWithParam<Tapaus> {};

TEST_P(Yhdistaminen, MergesPerUserAndRecord) {
  const Tapaus& t = GetParam();
  // Ours is read first from an empty Edistyminen, and each later read starts from the previous
  // one's, so a text name gets the same number in all three.
  const Käyttäjätiedot omat = LueRekistereillä(tiedosto(t.omat), Edistyminen());
  const Käyttäjätiedot pohja = LueRekistereillä(tiedosto(t.pohja), omat.edistyminen);
  const Käyttäjätiedot levyllä = LueRekistereillä(tiedosto(t.levyllä), pohja.edistyminen);
  const Yhdistetyt y = YhdistäKäyttäjätiedot(pohja, omat, levyllä, nimiä(t.poistetutMuualla));
  EXPECT_EQ(QString::fromLatin1(KäyttäjäTavut(y.tiedot.edistyminen, y.tiedot.nimet)),
            QString::fromLatin1(tiedosto(t.tulos)));
  // Every user of ours that stays is found where it went.
  ASSERT_EQ(y.omienPaikat.size(), omat.nimet.size());
  for (int o = 0; o < omat.nimet.size(); ++o) {
    // A negative place marks one of our users that the merge dropped, such as a user removed
    // elsewhere.
    if (y.omienPaikat[o] >= 0) {
      EXPECT_EQ(y.tiedot.nimet[y.omienPaikat[o]], omat.nimet[o]) << o;
    }
  }
}

// Each case's nimi becomes its test name, so the names must stay unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Tapaukset, Yhdistaminen, ::testing::ValuesIn(kTapaukset),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST(YhdistaminenPaikat, AUserRemovedElsewhereHasNoPlace) {
  const Käyttäjätiedot omat = LueRekistereillä(tiedosto("Nimi=A|Nimi=B|Nimi=C"), Edistyminen());
  const Käyttäjätiedot pohja = LueRekistereillä(tiedosto("Nimi=A|Nimi=B|Nimi=C"), omat.edistyminen);
  const Käyttäjätiedot levyllä = LueRekistereillä(tiedosto("Nimi=A|Nimi=C|Nimi=D"), pohja.edistyminen);
  // B's one recorded removal drops it. A keeps place 0, and C, which follows A in the disk's A, C,
  // D, gets 1.
  EXPECT_EQ(YhdistäKäyttäjätiedot(pohja, omat, levyllä, {{"B", 1}}).omienPaikat, QList<int>({0, -1, 1}));
}

// The disk's A.HAR is matched to our a.Har regardless of case, so number 1 in levyllä holds the
// disk's record, with RiviNro 3.
TEST(YhdistaminenRekisterit, AllThreeShareTheTextNumbers) {
  const Käyttäjätiedot omat = LueRekistereillä(tiedosto("Nimi=A|Tekstiharjoitus 'a.Har' = 1, 0, 1, 0, 0"),
                                               Edistyminen());
  const Käyttäjätiedot pohja = LueRekistereillä(tiedosto("Nimi=A"), omat.edistyminen);
  const Käyttäjätiedot levyllä = LueRekistereillä(
      tiedosto("Nimi=A|Tekstiharjoitus 'b.Har' = 2, 0, 2, 0, 0|Tekstiharjoitus 'A.HAR' = 3, 0, 3, 0, 0"),
      pohja.edistyminen);
  // a.Har keeps its number 1 everywhere; b.Har, new to this program, is 2.
  EXPECT_EQ(levyllä.edistyminen.teksti(0, 1)->RiviNro, 3);
  EXPECT_EQ(levyllä.edistyminen.teksti(0, 2)->RiviNro, 2);
  // After the merge, number 1 holds our record, since a text record started on both sides keeps
  // ours; the two names make TekstiNimiLkm 2.
  const Yhdistetyt y = YhdistäKäyttäjätiedot(pohja, omat, levyllä);
  EXPECT_EQ(y.tiedot.edistyminen.TekstiNimiLkm, 2);
  EXPECT_EQ(y.tiedot.edistyminen.teksti(0, 1)->RiviNro, 1);
  EXPECT_EQ(y.tiedot.edistyminen.teksti(0, 2)->RiviNro, 2);
}

struct Asetustapaus {
  const char* nimi;
  // Each case edits copies of the defaults: omat and levyllä give the two sides, and tulos gives
  // the expected merge.
  std::function<void(Asetukset&)> omat, levyllä;
  std::function<void(Asetukset&)> tulos;
};

TEST(YhdistaminenAsetukset, ChangedHereWinsTheRestComeFromTheFile) {
  const Asetustapaus tapaukset[] = {
      {"nobody else", [](Asetukset& a) { a.Merkkikoko = 14; }, [](Asetukset&) {},
       [](Asetukset& a) { a.Merkkikoko = 14; }},
      {"different settings", [](Asetukset& a) { a.Merkkikoko = 14; },
       [](Asetukset& a) { a.NäytetäänKäsKirjain = -1; },
       [](Asetukset& a) { a.Merkkikoko = 14; a.NäytetäänKäsKirjain = -1; }},
      {"the same setting", [](Asetukset& a) { a.RivimääräRuudussa = 5; },
       [](Asetukset& a) { a.RivimääräRuudussa = 6; }, [](Asetukset& a) { a.RivimääräRuudussa = 5; }},
      {"only elsewhere", [](Asetukset&) {}, [](Asetukset& a) { a.NäppäimistöNäkyvillä = 0; },
       [](Asetukset& a) { a.NäppäimistöNäkyvillä = 0; }},
  };
  const Asetukset pohja = Asetukset::oletukset();
  for (const Asetustapaus& t : tapaukset) {
    // All three start from pohja, so a field left untouched on one side equals the base and the
    // other side's change comes through.
    Asetukset omat = pohja, levyllä = pohja, tulos = pohja;
    t.omat(omat);
    t.levyllä(levyllä);
    t.tulos(tulos);
    // In "the same setting" both sides changed RivimääräRuudussa from the default, and ours, 5,
    // beats the disk's 6.
    EXPECT_EQ(YhdistäAsetukset(pohja, omat, levyllä), tulos) << t.nimi;
  }
}

}  // namespace
