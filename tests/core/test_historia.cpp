/*
 * Tests the learner history: the monthly summarising of old entries, the semicolon file format and
 * how its parser handles damaged lines or a foreign file, time stamps across daylight saving
 * changes, and the command-line export. Helpers build entries (merkintä) and zone-less local times
 * (paikallinen), swap TZ for one test (Aikavyöhyke), and total the additive fields (summat) so a
 * summarising can be shown to lose nothing. HistoriaKansio gives each test a fresh folder whose
 * user file names Aino and Eero. Each Ohjelma on that folder reads users and history when built
 * and saves through TallennaHistoria, so several Ohjelma objects act as programs sharing one
 * folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <ctime>
#include <memory>
#include <numeric>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Apu.h"
#include "base/Hiljainen.h"
#include "Pelivaleet.h"
#include "store/HistoriaTiedosto.h"
#include "store/Yhteiskaytto.h"

namespace {

using L = Harjoituslaji;

// Fixed "now" for the tests, so raja and the day offsets give the same dates on every run; it has
// no zone and so is local time.
const QDateTime kNyt(QDate(2026, 3, 14), QTime(9, 5, 12));

// Defaults are no score, finished and one exercise, so an expected summary only spells out
// pisteet, kesken or kerrat where they differ.
Historiamerkintä merkintä(const QDateTime& aika, L laji, const QString& harjoitus, qint64 merkit, qint64 virheet,
                          qint64 kestoMs, std::optional<qint64> pisteet = {}, bool kesken = false, qint64 kerrat = 1) {
  Historiamerkintä m;
  m.aika = aika;
  m.laji = laji;
  m.harjoitus = harjoitus;
  m.merkit = merkit;
  m.virheet = virheet;
  m.kestoMs = kestoMs;
  m.pisteet = pisteet;
  m.kesken = kesken;
  m.kerrat = kerrat;
  return m;
}

// No zone is given, so the time follows whatever TZ is set, including one set by Aikavyöhyke.
QDateTime paikallinen(int v, int kk, int pv, int h, int min, int s = 0) {
  return QDateTime(QDate(v, kk, pv), QTime(h, min, s));
}

// The process's time zone for one test; the old one back at its end.
class Aikavyöhyke {
public:
  // Keeps whether TZ was set at all as well as its value, since unset and empty differ; tzset
  // makes the C library re-read TZ so local-time conversions in this process use the new zone.
  explicit Aikavyöhyke(const char* tz) : vanha_(qgetenv("TZ")), oli_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", tz);
    ::tzset();
  }
  // Puts back the old value, or unsets TZ if it had none, then calls tzset again so later tests
  // see the old zone.
  ~Aikavyöhyke() {
    if (oli_)
      qputenv("TZ", vanha_);
    else
      qunsetenv("TZ");
    ::tzset();
  }

private:
  QByteArray vanha_;
  bool oli_;
};

// Only the fields that add up are compared: pisteet is averaged and kesken is a flag, so neither
// could be compared as a sum.
struct Summat {
  qint64 kerrat = 0, merkit = 0, virheet = 0, kestoMs = 0;
  bool operator==(const Summat&) const = default;
};
// Totals each field over every entry of one learner; comparing these totals before and after
// tiivistä shows that summarising moves counts without dropping any.
Summat summat(const Historiamerkinnät& m) {
  Summat s;
  for (const Historiamerkintä& e : m) {
    s.kerrat += e.kerrat;
    s.merkit += e.merkit;
    s.virheet += e.virheet;
    s.kestoMs += e.kestoMs;
  }
  return s;
}

// Dec 2024 Kettu.Har: 300+100 characters, 6+4 errors, 60000+40000 ms, kerrat 2, and the summary is
// not kesken although one entry was. Jan 2025 scores 80 and 95 average 87.5, shown as 88. The
// unscored fourth game still makes kerrat 3. The entry at raja minus one second joins the
// 2025-02-01 entry as Feb: 300, 15, 80000.
TEST(Historia, OldEntriesAreSummedByMonthKindAndExerciseLosingNoTotal) {
  // Summed before raja (400 days before kNyt, 2025-02-07 09:05:12).
  const QDateTime raja = kNyt.addDays(-Historia::SäilytettäviäPäiviä);
  // A learner whose only entry is recent must come through unchanged.
  Historiat h;
  h["Aino"] = {
      merkintä(paikallinen(2024, 12, 3, 10, 0), L::Tekstiharjoitus, "Kettu.Har", 300, 6, 60000),
      merkintä(paikallinen(2024, 12, 20, 18, 30), L::Tekstiharjoitus, "Kettu.Har", 100, 4, 40000, {}, true),
      merkintä(paikallinen(2024, 12, 21, 9, 0), L::Tekstiharjoitus, "Joki.Har", 50, 0, 10000),
      merkintä(paikallinen(2024, 12, 31, 23, 59, 59), L::Peli, "Sadepisarat", 0, 0, 0, 120),
      merkintä(paikallinen(2025, 1, 1, 0, 0), L::Peli, "Sadepisarat", 0, 0, 0, 80),
      merkintä(paikallinen(2025, 1, 9, 0, 0), L::Peli, "Sadepisarat", 0, 0, 0, 95),
      merkintä(paikallinen(2025, 1, 10, 0, 0), L::Peli, "Sadepisarat", 0, 0, 0),  // no score: not in the mean
      merkintä(paikallinen(2025, 2, 1, 8, 0), L::Näppäinharjoitus, "3", 200, 10, 50000),
      merkintä(raja.addSecs(-1), L::Näppäinharjoitus, "3", 100, 5, 30000),
      merkintä(raja, L::Näppäinharjoitus, "3", 70, 1, 20000),  // not older: kept
      merkintä(kNyt.addDays(-1), L::Nopeustesti, "Testi.Nop", 1500, 30, 600000),
  };
  h["Eero"] = {merkintä(paikallinen(2026, 3, 1, 12, 0), L::Kirjainharjoitus, "asdf", 40, 2, 9000)};
  const Historiat ennen = h;
  // Every summary in the expected list is dated midnight on the 1st of its month. The summaries
  // come first, ahead of the entries that are kept as they were.
  Historia::tiivistä(h, kNyt);

  const Historiamerkinnät odotetut = {
      merkintä(paikallinen(2024, 12, 1, 0, 0), L::Tekstiharjoitus, "Joki.Har", 50, 0, 10000),
      merkintä(paikallinen(2024, 12, 1, 0, 0), L::Tekstiharjoitus, "Kettu.Har", 400, 10, 100000, {}, false, 2),
      merkintä(paikallinen(2024, 12, 1, 0, 0), L::Peli, "Sadepisarat", 0, 0, 0, 120),
      // (80 + 95) / 2 rounded: the unscored game counts in kerrat only.
      merkintä(paikallinen(2025, 1, 1, 0, 0), L::Peli, "Sadepisarat", 0, 0, 0, 88, false, 3),
      merkintä(paikallinen(2025, 2, 1, 0, 0), L::Näppäinharjoitus, "3", 300, 15, 80000, {}, false, 2),
      merkintä(raja, L::Näppäinharjoitus, "3", 70, 1, 20000),
      merkintä(kNyt.addDays(-1), L::Nopeustesti, "Testi.Nop", 1500, 30, 600000),
  };
  EXPECT_EQ(h.at("Aino"), odotetut);
  EXPECT_EQ(h.at("Eero"), ennen.at("Eero"));
  // The totals are checked for every learner, Eero included.
  for (const auto& [nimi, m] : h) EXPECT_EQ(summat(m), summat(ennen.at(nimi))) << nimi.toStdString();
  // The month's speed is over its whole time.
  EXPECT_DOUBLE_EQ(h.at("Aino")[1].nopeus(), 240.0);

  // Again, and again a month later with the summaries among the old:
  // summed is summed, and a summary takes in what grew old in its month.
  const Historiat kerran = h;
  // A second pass with the same now must change nothing; summaries are not summed again.
  Historia::tiivistä(h, kNyt);
  EXPECT_EQ(h, kerran);
  // Thirty days on, raja moves past 2025-02-07 09:05:12, so the entry kept before (70, 1, 20000)
  // joins the Feb summary: 300+70, 15+1, 80000+20000, kerrat 2+1.
  Historia::tiivistä(h, kNyt.addDays(30));
  EXPECT_EQ(h.at("Aino")[4],
            merkintä(paikallinen(2025, 2, 1, 0, 0), L::Näppäinharjoitus, "3", 370, 16, 100000, {}, false, 3));
  EXPECT_EQ(summat(h.at("Aino")), summat(ennen.at("Aino")));
  const Historiat toisen = h;
  Historia::tiivistä(h, kNyt.addDays(30));
  EXPECT_EQ(h, toisen);
}

// Lines are grouped by learner name, "Aino; A" before Väinö, and the name is quoted because it
// holds a semicolon. Derived columns use a decimal comma and one decimal: 412 characters in 98.5 s
// gives 250.96, written 251,0, and 9/412 errors gives 2,2 %. With zero duration or zero characters
// both are 0,0. A missing score is an empty field and a negative score is kept.
TEST(Historia, TheFileFormat) {
  Historiat h;
  h["Väinö"] = {
      merkintä(paikallinen(2026, 3, 14, 9, 5, 12), L::Tekstiharjoitus, "Kettu.Har", 412, 9, 98500),
      merkintä(paikallinen(2026, 3, 14, 9, 30), L::Kirjainharjoitus, " ;\"a", 3, 1, 1500, {}, true),
      merkintä(paikallinen(2026, 3, 15, 17, 0), L::Peli, "Reaktionopeus", 0, 0, 0, 535),
      merkintä(paikallinen(2026, 3, 15, 17, 5), L::Peli, "Kirjainammunta", 10, 0, 0, -20),
  };
  h["Aino; A"] = {merkintä(paikallinen(2025, 1, 1, 0, 0), L::Nopeustesti, "Testi.Nop", 0, 0, 0, {}, false, 31),
                  merkintä(paikallinen(2026, 2, 1, 8, 0), L::Näppäinharjoitus, "19", 250, 0, 60000)};
  // The expected bytes start with a byte-order mark and use CRLF line ends. The quote inside " ;"a
  // is doubled inside the quoted field.
  const QByteArray tavut = Historia::tavut(h);
  EXPECT_EQ(tavut,
            "\xEF\xBB\xBF"
            "oppilas;aika;laji;harjoitus;merkit;virheet;kesto_ms;nopeus_mrk_min;virheprosentti;pisteet;kesken;kerrat\r\n"
            "\"Aino; A\";2025-01-01T00:00:00;nopeustesti;Testi.Nop;0;0;0;0,0;0,0;;0;31\r\n"
            "\"Aino; A\";2026-02-01T08:00:00;nappain;19;250;0;60000;250,0;0,0;;0;1\r\n"
            "Väinö;2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98500;251,0;2,2;;0;1\r\n"
            "Väinö;2026-03-14T09:30:00;kirjain;\" ;\"\"a\";3;1;1500;120,0;33,3;;1;1\r\n"
            "Väinö;2026-03-15T17:00:00;peli;Reaktionopeus;0;0;0;0,0;0,0;535;0;1\r\n"
            "Väinö;2026-03-15T17:05:00;peli;Kirjainammunta;10;0;0;0,0;0,0;-20;0;1\r\n");
  const Historia::Luettu l = Historia::jäsennä(tavut);
  EXPECT_EQ(l.virhe, "");
  EXPECT_TRUE(l.vioittuneet.isEmpty());
  // Reading gives back exactly the same Historiat, so the speed and percent columns are not needed
  // to rebuild an entry.
  EXPECT_EQ(l.historiat, h);
  // LF line ends, no byte-order mark, a learner's lines apart and out of
  // order (a file put together by hand): read all the same, oldest first.
  const Historia::Luettu käsin = Historia::jäsennä(
      QByteArray(Historia::otsikko()) +
      "\nEero;2026-03-02T10:00:00;nappain;1;5;0;1000;;;;0;1\n"
      "Aino;2026-03-01T10:00:00;nappain;1;4;0;1000;;;;0;1\n"
      "Eero;2026-03-01T10:00:00;nappain;1;3;0;1000;x;y;;0;1\n");
  // The third line has x and y in the derived columns and is still not damaged, so the parser does
  // not read those columns.
  EXPECT_TRUE(käsin.vioittuneet.isEmpty());
  // Eero's lines are ordered by time, not by file position: the Mar 1 entry (3) comes before the
  // Mar 2 entry (5).
  ASSERT_EQ(käsin.historiat.at("Eero").size(), 2);
  EXPECT_EQ(käsin.historiat.at("Eero")[0].merkit, 3);
  EXPECT_EQ(käsin.historiat.at("Eero")[1].merkit, 5);
  // An empty byte array reads as no learners at all.
  EXPECT_TRUE(Historia::jäsennä({}).historiat.empty());
}

// 09:00:02.999 is cut down to 09:00:02, not rounded up. Tab, LF and CR each become one space, so
// "a\tb\nc\r" becomes "a b c ".
TEST(Historia, RecordingCutsToWholeSecondsAndKeepsLineBreaksOutOfTheFile) {
  Historia h;
  h.lisää("Aino", merkintä(paikallinen(2026, 3, 14, 9, 0).addMSecs(2999), L::Kirjainharjoitus, "a\tb\nc\r", 3, 0, 900));
  h.lisää("", merkintä(kNyt, L::Peli, "Sadepisarat", 0, 0, 0, 1));
  // The entry under an empty learner name is dropped.
  ASSERT_EQ(h.oppilaat(), QStringList{"Aino"});
  const Historiamerkintä m = h.merkinnät("Aino").at(0);
  EXPECT_EQ(m.aika, paikallinen(2026, 3, 14, 9, 0, 2));
  EXPECT_EQ(m.harjoitus, "a b c ");
  // After the cut, a write and read round trip gives back the entry unchanged, since the file only
  // holds whole seconds.
  EXPECT_EQ(Historia::jäsennä(Historia::tavut({{"Aino", {m}}})).historiat.at("Aino"), Historiamerkinnät{m});
}

// Helsinki's clocks go forward on 2026-03-29 (03:00 EET is 04:00 EEST) and
// back on 2026-10-25 (04:00 EEST is 03:00 EET, so 03:00–04:00 comes twice).
TEST(Historia, TimesAcrossADaylightSavingChangeKeepTheirOrder) {
  // Lives until the end of the test, so every conversion below uses the Helsinki zone.
  const Aikavyöhyke helsinki("Europe/Helsinki");
  // Builds each case from UTC, which is the only way to choose one pass or the other through the
  // repeated October hour.
  auto utc = [](int kk, int pv, int h, int min) {
    return QDateTime(QDate(2026, kk, pv), QTime(h, min), Qt::UTC).toLocalTime();
  };
  struct Tapaus {
    QDateTime aika;
    const char* tekstinä;
  } tapaukset[] = {
      {utc(3, 29, 0, 59), "2026-03-29T02:59:00"},        // EET
      {utc(3, 29, 1, 0), "2026-03-29T04:00:00"},         // EEST, an hour on the clock later
      {utc(10, 24, 23, 59), "2026-10-25T02:59:00"},      // EEST
      {utc(10, 25, 0, 30), "2026-10-25T03:30:00+03:00"},  // EEST, the first pass
      {utc(10, 25, 0, 50), "2026-10-25T03:50:00+03:00"},  // EEST
      {utc(10, 25, 1, 10), "2026-10-25T03:10:00+02:00"},  // EET, the second pass: written before it, read after
      {utc(10, 25, 1, 40), "2026-10-25T03:40:00+02:00"},  // EET
      {utc(10, 25, 2, 0), "2026-10-25T04:00:00"},        // EET
  };
  // Checks the zone really took effect; under another zone the cases would not cover a clock
  // change.
  ASSERT_EQ(utc(3, 29, 1, 0).offsetFromUtc(), 3 * 3600);
  Historia h;
  for (const Tapaus& t : tapaukset) h.lisää("Aino", merkintä(t.aika, L::Nopeustesti, "Testi.Nop", 100, 0, 60000));
  const Historiamerkinnät ennen = h.merkinnät("Aino");
  // No entry may be dropped as a duplicate, though two pairs show the same wall-clock hour.
  ASSERT_EQ(ennen.size(), qsizetype(std::size(tapaukset)));
  const QByteArray tavut = Historia::tavut({{"Aino", ennen}});
  const QList<QByteArray> rivit = tavut.split('\n');
  for (size_t i = 0; i < std::size(tapaukset); ++i) {
    // Entries stay in insertion order, which is also their real-time order here.
    EXPECT_EQ(ennen[i].aika, tapaukset[i].aika) << i;
    // Expected text per case: plain local time where unambiguous, and an explicit offset for times
    // in the repeated October hour.
    EXPECT_TRUE(rivit[i + 1].startsWith(QByteArray("Aino;") + tapaukset[i].tekstinä + ';')) << rivit[i + 1].data();
  }
  const Historiamerkinnät luettu = Historia::jäsennä(tavut).historiat.at("Aino");
  EXPECT_EQ(luettu, ennen);
  // After reading, 03:10+02:00 must sort after 03:50+03:00, because it is later in real time
  // though earlier on the clock.
  for (qsizetype i = 1; i < luettu.size(); ++i) EXPECT_LT(luettu[i - 1].aika, luettu[i].aika) << i;
  // The export for scripts shows the clock as it read, in the same order.
  const QList<QByteArray> vienti = HistoriaCsv(luettu).split('\n');
  EXPECT_TRUE(vienti[6].startsWith("2026-10-25T03:10:00;nopeustesti;")) << vienti[6].data();
  // A month's summary starts at its first midnight whatever the season.
  Historiat vanhat{{"Aino", luettu}};
  // By 2028 every entry is old. The four March cases make one summary and the October ones
  // another: 03:30, 03:50, 03:10, 03:40, 04:00 and the 02:59 on Oct 25 local, six in all.
  Historia::tiivistä(vanhat, QDateTime(QDate(2028, 1, 1), QTime(12, 0)));
  ASSERT_EQ(vanhat.at("Aino").size(), 2);
  // March 1 falls in winter time and October 1 in summer time; both summaries sit at local
  // midnight.
  EXPECT_EQ(vanhat.at("Aino")[0].aika, paikallinen(2026, 3, 1, 0, 0));
  EXPECT_EQ(vanhat.at("Aino")[1].aika, paikallinen(2026, 10, 1, 0, 0));
  EXPECT_EQ(vanhat.at("Aino")[1].kerrat, 6);
}

TEST(Historia, DamagedLinesAreReportedAndKeptAsTheyStand) {
  const QByteArray otsikko = QByteArray(Historia::otsikko()) + "\r\n";
  const QByteArray hyvä = "Aino;2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98500;251,0;2,2;;0;1";
  struct Tapaus {
    const char* mitä;
    QByteArray rivi;
  } tapaukset[] = {
      {"cut short", "Aino;2026-03-14T09:05:12;teksti;Kettu.Har;412"},
      {"a field too many", hyvä + ";7"},
      {"no name", ";2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98500;;;;0;1"},
      {"a blank for T", "Aino;2026-03-14 09:05:12;teksti;Kettu.Har;412;9;98500;;;;0;1"},
      {"not a date", "Aino;2026-02-30T09:05:12;teksti;Kettu.Har;412;9;98500;;;;0;1"},
      {"not a time", "Aino;2026-03-14T25:05:12;teksti;Kettu.Har;412;9;98500;;;;0;1"},
      {"a bad offset", "Aino;2026-03-14T09:05:12+2:000;teksti;Kettu.Har;412;9;98500;;;;0;1"},
      {"an unknown kind", "Aino;2026-03-14T09:05:12;sanapeli;Kettu.Har;412;9;98500;;;;0;1"},
      {"a negative count", "Aino;2026-03-14T09:05:12;teksti;Kettu.Har;-412;9;98500;;;;0;1"},
      {"a decimal duration", "Aino;2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98,5;;;;0;1"},
      {"a score in words", "Aino;2026-03-14T09:05:12;peli;Sadepisarat;0;0;0;;;sata;0;1"},
      {"kesken neither 0 nor 1", "Aino;2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98500;;;;kyllä;1"},
      {"no exercises", "Aino;2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98500;;;;0;0"},
      {"an unclosed quote", "\"Aino;2026-03-14T09:05:12;teksti;Kettu.Har;412;9;98500;;;;0;1"},
      {"a huge count", "Aino;2026-03-14T09:05:12;teksti;Kettu.Har;99999999999999999999;9;98500;;;;0;1"},
  };
  for (const Tapaus& t : tapaukset) {
    const QByteArray tiedosto = "\xEF\xBB\xBF" + otsikko + hyvä + "\r\n" + t.rivi + "\r\n" + hyvä + "\r\n";
    const Historia::Luettu l = Historia::jäsennä(tiedosto);
    EXPECT_EQ(l.virhe, "") << t.mitä;
    // Exactly one line is reported, with its number and its raw bytes, and both good lines are
    // still read.
    ASSERT_EQ(l.vioittuneet.size(), 1) << t.mitä;
    EXPECT_EQ(l.vioittuneet[0].first, 3) << t.mitä;
    EXPECT_EQ(l.vioittuneet[0].second, t.rivi) << t.mitä;
    EXPECT_EQ(l.historiat.at("Aino").size(), 2) << t.mitä;
    // Writing with the damaged lines passed in puts them back at the end unchanged, so a save
    // keeps them.
    EXPECT_TRUE(Historia::tavut(l.historiat, l.vioittuneet).endsWith("\r\n" + t.rivi + "\r\n")) << t.mitä;
  }
  // Whole-file failures: the message says either the first line is not the history header, or the
  // file is not UTF-8. Nothing is read in either case.
  struct Koko {
    const char* mitä;
    QByteArray tavut;
    QString virhe;
  } kokonaan[] = {
      {"the per-key file", "oppilas;istunto;merkki;yritykset\r\n" + hyvä + "\r\n",
       "tiedoston ensimmäinen rivi ei ole Sormerin historian otsikkorivi"},
      {"Windows-1252", otsikko + "V\xE4in\xF6;2026-03-14T09:05:12;teksti;K;1;0;1;;;;0;1\r\n",
       "tiedosto ei ole UTF-8-tekstiä (se on ehkä tallennettu toisella merkistöllä)"},
  };
  for (const Koko& k : kokonaan) {
    const Historia::Luettu l = Historia::jäsennä(k.tavut);
    EXPECT_EQ(l.virhe, k.virhe) << k.mitä;
    EXPECT_TRUE(l.historiat.empty()) << k.mitä;
  }
}

// One running program on the folder, its files read at its start.
struct Ohjelma {
  // These are declared before app, so they are built before app receives references to them.
  Hiljainen v;
  Pelikello kello;
  Arvonta satunnainen;
  Sovellus app;
  QString luettu;
  // Users are read before the history. luettu holds the history read's message and is empty when
  // the read went well.
  explicit Ohjelma(const QString& kansio) : app(QDir(kansio), v, kello, satunnainen) {
    app.lukonOdotusMs = 20;
    LueKäyttäjät(app);
    luettu = LueHistoria(app);
  }
  // Every entry is the same text exercise with 1 error and 30 s; only the character count changes,
  // so a test can tell entries apart by merkit alone.
  void harjoittele(const QString& oppilas, const QDateTime& aika, qint64 merkit = 100) {
    app.historia.lisää(oppilas, merkintä(aika, L::Tekstiharjoitus, "Kettu.Har", merkit, 1, 30000));
  }
  // The default now is kNyt, the same reference the other tests use, and the now given here
  // decides which entries the save summarises.
  Tallennus tallenna(const QDateTime& nyt = kNyt) { return TallennaHistoria(app, true, nyt); }
  QList<qint64> merkit(const QString& oppilas) const {
    QList<qint64> m;
    for (const Historiamerkintä& e : app.historia.merkinnät(oppilas)) m << e.merkit;
    return m;
  }
};

class HistoriaKansio : public ::testing::Test {
protected:
  QTemporaryDir tmp;
  // Paths point into the temporary folder, which is removed when the fixture ends.
  QString polku(const char* nimi) const { return QDir(tmp.path()).filePath(nimi); }
  QByteArray tiedosto() const { return lueTavut(polku("Historia.csv")); }
  std::unique_ptr<Ohjelma> käynnistä() { return std::make_unique<Ohjelma>(tmp.path()); }
  // The characters of each of the learner's entries in the file as it stands.
  QList<qint64> levyllä(const QString& oppilas) const {
    const Historia::Luettu l = Historia::jäsennä(tiedosto());
    QList<qint64> m;
    if (const auto it = l.historiat.find(oppilas); it != l.historiat.end())
      for (const Historiamerkintä& e : it->second) m << e.merkit;
    return m;
  }
  // Runs before each test, so every program built later finds both learners when it reads users.
  void SetUp() override { kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=Aino\r\nNimi=Eero\r\n"); }
};

TEST_F(HistoriaKansio, TwoProgramsEntriesBothSurviveOnceEach) {
  // Both programs read the folder before either one saves.
  auto a = käynnistä(), b = käynnistä();
  EXPECT_EQ(a->luettu, "");
  a->harjoittele("Aino", kNyt.addSecs(-600), 1);
  b->harjoittele("Aino", kNyt.addSecs(-300), 2);
  a->harjoittele("Aino", kNyt.addSecs(-100), 3);
  b->harjoittele("Eero", kNyt.addSecs(-50), 4);
  // a saves first with 1 and 3; b then merges its 2 and Eero's 4, and ends up holding every entry
  // in time order.
  EXPECT_EQ(a->tallenna().virhe, "");
  const Tallennus t = b->tallenna();
  EXPECT_EQ(t.virhe, "");
  // muuttui is true here after b's save, since that save added Aino's 2 and Eero's 4.
  EXPECT_TRUE(t.muuttui);
  EXPECT_EQ(levyllä("Aino"), (QList<qint64>{1, 2, 3}));
  EXPECT_EQ(levyllä("Eero"), QList<qint64>{4});
  EXPECT_EQ(b->merkit("Aino"), (QList<qint64>{1, 2, 3}));
  // Repeated saves add only what is new: no entry twice.
  a->harjoittele("Aino", kNyt, 5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a->tallenna().virhe, "");
    EXPECT_EQ(b->tallenna().virhe, "");
  }
  b->harjoittele("Aino", kNyt.addSecs(1), 6);
  EXPECT_EQ(b->tallenna().virhe, "");
  EXPECT_EQ(a->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Aino"), (QList<qint64>{1, 2, 3, 5, 6}));
  EXPECT_EQ(b->merkit("Aino"), (QList<qint64>{1, 2, 3, 5, 6}));
  // Nothing new: nothing written.
  ::unlink(QFile::encodeName(polku("Historia.csv")).constData());
  EXPECT_EQ(a->tallenna().virhe, "");
  EXPECT_FALSE(QFile::exists(polku("Historia.csv")));
  EXPECT_FALSE(QFile::exists(polku("Sormeri.lock")));
}

// kNyt minus 500 and 499 days fall on 2024-10-30 and 2024-10-31, one month, so 10+20 become one
// entry of 30 with kerrat 2. The entry from a day ago (30) is kept as it is.
TEST_F(HistoriaKansio, OldEntriesAreSummedAtTheSave) {
  auto a = käynnistä();
  a->harjoittele("Aino", kNyt.addDays(-500), 10);
  a->harjoittele("Aino", kNyt.addDays(-499), 20);
  a->harjoittele("Aino", kNyt.addDays(-1), 30);
  ASSERT_EQ(a->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Aino"), (QList<qint64>{30, 30}));
  EXPECT_EQ(a->merkit("Aino"), (QList<qint64>{30, 30}));
  EXPECT_EQ(Historia::jäsennä(tiedosto()).historiat.at("Aino")[0].kerrat, 2);
}

// A learner's removal is a fact: it takes every entry of the name, from the
// program that removed it and, through the folder's bookkeeping, from the
// others; an entry missing from one read removes nothing.
TEST_F(HistoriaKansio, ARemovalIsAFactAndMissingLinesRemoveNothing) {
  {
    auto alku = käynnistä();
    alku->harjoittele("Aino", kNyt.addDays(-2), 1);
    alku->harjoittele("Eero", kNyt.addDays(-2), 2);
    ASSERT_EQ(alku->tallenna().virhe, "");
  }
  auto a = käynnistä(), b = käynnistä(), c = käynnistä();
  a->harjoittele("Eero", kNyt.addDays(-1), 3);
  // Index 1 is Eero, as the next line's check shows; his entries leave a's memory at once,
  // including the unsaved 3.
  PoistaKäyttäjä(a->app, 1);
  EXPECT_TRUE(a->merkit("Eero").isEmpty());
  // Users are saved before the history.
  ASSERT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  ASSERT_EQ(a->tallenna().virhe, "");
  EXPECT_FALSE(tiedosto().contains("Eero"));
  EXPECT_EQ(levyllä("Aino"), QList<qint64>{1});

  // b practised Eero before it knew: the entry it had seen stays gone, its
  // own new one is kept.
  b->harjoittele("Eero", kNyt, 4);
  // b's own 2 is gone because it was read before the removal; b's new 4 is kept.
  ASSERT_EQ(b->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Eero"), QList<qint64>{4});

  // The removing program stopped before it saved the history: c applies the
  // fact it finds in the bookkeeping, and a new Eero keeps his entry.
  kirjoitaTavut(polku("Historia.csv"),
                Historia::tavut({{"Aino", {merkintä(kNyt.addDays(-2), L::Tekstiharjoitus, "Kettu.Har", 1, 1, 30000)}},
                                 {"Eero",
                                  {merkintä(kNyt.addDays(-2), L::Tekstiharjoitus, "Kettu.Har", 2, 1, 30000),
                                   merkintä(kNyt.addSecs(60), L::Peli, "Sadepisarat", 7, 0, 0, 10)}}}));
  c->harjoittele("Aino", kNyt, 5);
  ASSERT_EQ(c->tallenna().virhe, "");
  // c drops the 2 it had read at start and keeps the 7 it had never seen.
  EXPECT_EQ(levyllä("Eero"), QList<qint64>{7});
  EXPECT_EQ(levyllä("Aino"), (QList<qint64>{1, 5}));

  // A read that lacks Aino's lines: c adds its entry and removes nothing.
  kirjoitaTavut(polku("Historia.csv"), QByteArray(Historia::otsikko()) + "\r\n");
  c->harjoittele("Aino", kNyt.addSecs(2), 6);
  ASSERT_EQ(c->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Aino"), QList<qint64>{6});
  EXPECT_EQ(c->merkit("Aino"), QList<qint64>{6});
}

TEST_F(HistoriaKansio, ARenamingCarriesTheEntriesAlong) {
  auto a = käynnistä(), b = käynnistä();
  a->harjoittele("Aino", kNyt.addSecs(-30), 1);
  ASSERT_EQ(a->tallenna().virhe, "");
  b->harjoittele("Aino", kNyt.addSecs(-20), 2);
  b->harjoittele("Aino K", kNyt.addSecs(-40), 3);
  // The merge orders by time: 3 (−40 s) before 2 (−20 s).
  b->app.historia.nimeäUudelleen("Aino", "Aino K");
  EXPECT_EQ(b->merkit("Aino K"), (QList<qint64>{3, 2}));
  ASSERT_EQ(b->tallenna().virhe, "");
  EXPECT_TRUE(levyllä("Aino").isEmpty());
  // The save also moves the file's Aino entry 1 (−30 s), giving 3, 1, 2.
  EXPECT_EQ(levyllä("Aino K"), (QList<qint64>{3, 1, 2}));
  EXPECT_EQ(b->app.historia.oppilaat(), QStringList{"Aino K"});
}

TEST_F(HistoriaKansio, ADamagedFileIsReportedAndNeverWrittenOverBlindly) {
  const QByteArray otsikko = QByteArray("\xEF\xBB\xBF") + Historia::otsikko() + "\r\n";
  kirjoitaTavut(polku("Historia.csv"), otsikko + "Aino;2026-03-13T09:00:00;teksti;K.Har;1;0;1000;;;;0;1\r\n"
                                                 "Aino;eilen;teksti;K.Har;1;0;1000;;;;0;1\r\n");
  auto a = käynnistä();
  // The message names the damaged line (3) and says it is skipped when counting but kept in the
  // file.
  EXPECT_EQ(a->luettu,
            "Tiedostossa Historia.csv on 1 vioittunutta riviä (rivit 3). Niitä ei lasketa historiaan, mutta ne "
            "säilytetään tiedostossa sellaisinaan.");
  EXPECT_EQ(a->merkit("Aino"), QList<qint64>{1});
  a->harjoittele("Aino", kNyt, 2);
  ASSERT_EQ(a->tallenna().virhe, "");
  // After the save the damaged line is still the file's last line, unchanged.
  EXPECT_TRUE(tiedosto().endsWith("\r\nAino;eilen;teksti;K.Har;1;0;1000;;;;0;1\r\n"));
  EXPECT_EQ(levyllä("Aino"), (QList<qint64>{1, 2}));

  // Not ours: reported, not written over, the entries kept for a save
  // after the file is moved away.
  const QByteArray vieras = "aika;laji\r\neilen;teksti\r\n";
  kirjoitaTavut(polku("Historia.csv"), vieras);
  auto b = käynnistä();
  // A file whose first line is not the header is reported when read, and saving to it is refused.
  EXPECT_EQ(b->luettu,
            "Historiaa ei voitu lukea tiedostosta Historia.csv: tiedoston ensimmäinen rivi ei ole Sormerin historian "
            "otsikkorivi. Uusia harjoituksia ei tallenneta siihen ennen kuin tiedosto on korjattu tai siirretty pois "
            "kansiosta.");
  b->harjoittele("Eero", kNyt, 3);
  EXPECT_EQ(b->tallenna().virhe,
            "tiedoston ensimmäinen rivi ei ole Sormerin historian otsikkorivi, eikä sen päälle tallennettu mitään. "
            "Korjaa tiedosto tai siirrä se pois kansiosta, niin historia tallentuu seuraavalla kerralla");
  // The foreign file's bytes are left exactly as they were.
  EXPECT_EQ(tiedosto(), vieras);
  ASSERT_TRUE(QFile::rename(polku("Historia.csv"), polku("vieras.csv")));
  // Once the file is moved away, the same program saves its kept entry into a new file.
  ASSERT_EQ(b->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Eero"), QList<qint64>{3});
}

// A file-size limit (a full disk) and a folder that takes no new files, run
// as the user nobody since root writes anywhere; the child's exit status
// tells what it found.
TEST_F(HistoriaKansio, AFullDiskOrAReadOnlyFolderLosesNothing) {
  {
    auto alku = käynnistä();
    alku->harjoittele("Aino", kNyt.addDays(-1), 1);
    ASSERT_EQ(alku->tallenna().virhe, "");
  }
  const QByteArray tiedostopolku = QFile::encodeName(polku("Historia.csv"));
  // Permissions are set before the fork and put back after it, so the fixture can read and clean
  // up the folder. The child exits with 3 when its setup fails, 4 or 5 for a wrong outcome, and 0
  // when all is as expected. The call returns −1 if the fork failed or the child did not exit
  // normally.
  auto lapsessa = [&](mode_t kansionTila, mode_t tiedostonTila, const std::function<int()>& f) {
    ::chmod(tiedostopolku.constData(), tiedostonTila);
    ::chmod(QFile::encodeName(tmp.path()).constData(), kansionTila);
    const pid_t lapsi = ::fork();
    if (lapsi == 0) {
      // Under root, permission bits would not stop any write, so the child first gives up root; if
      // it cannot, it exits with 3 instead of running the case.
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
      ::_exit(f());
    }
    int tila = 0;
    if (lapsi > 0) ::waitpid(lapsi, &tila, 0);
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    ::chmod(tiedostopolku.constData(), 0666);
    return lapsi > 0 && WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
  };
  // Each case adds an entry of 2 characters and saves; 0 is what it expects.
  struct Tapaus {
    const char* mitä;
    mode_t kansio, tiedosto;
    std::function<int(Ohjelma&, Tallennus)> tarkista;
    QList<qint64> jälkeen;
  } tapaukset[] = {
      {"a full disk: no byte written, the entry kept", 0777, 0666,
       [](Ohjelma& a, Tallennus t) { return t.virhe.isEmpty() ? 4 : a.app.historia.onTallennettavaa() ? 0 : 5; },
       {1}},
      {"a folder that takes no new files: saved in place", 0555, 0666,
       [](Ohjelma&, Tallennus t) { return t.virhe.isEmpty() ? 0 : 4; }, {1, 2}},
      {"neither: the reason in Finnish", 0555, 0444,
       [](Ohjelma&, Tallennus t) { return t.virhe == "kirjoitusoikeus puuttuu" ? 0 : 4; }, {1, 2}},
      {"a file that cannot be read is neither shown empty nor written over", 0777, 0000,
       [](Ohjelma& a, Tallennus t) {
         // A file the program cannot read is reported when read, and is also refused on save, so
         // it is never shown as empty.
         if (a.luettu != "Historiaa ei voitu lukea tiedostosta Historia.csv: lukuoikeus puuttuu.") return 4;
         return t.virhe == "tiedostoa ei voitu lukea (lukuoikeus puuttuu), joten sen päälle ei tallennettu mitään"
                    ? 0
                    : 5;
       },
       {1, 2}},
  };
  for (const Tapaus& t : tapaukset) {
    // The first case is picked by its address; only it gets the file-size limit.
    const bool täysi = &t == &tapaukset[0];
    EXPECT_EQ(lapsessa(t.kansio, t.tiedosto,
                       [&] {
                         // Built inside the child after the chmod calls, so its first read already
                         // meets the restrictions.
                         Ohjelma a(tmp.path());
                         a.harjoittele("Aino", kNyt, 2);
                         if (täysi) {
                           // With the limit at zero a growing write goes past it; with SIGXFSZ
                           // ignored the write fails with an error, where the signal would end the
                           // child.
                           std::signal(SIGXFSZ, SIG_IGN);
                           const rlimit raja{0, 0};
                           if (::setrlimit(RLIMIT_FSIZE, &raja) != 0) return 3;
                         }
                         return t.tarkista(a, a.tallenna());
                       }),
              0)
        << t.mitä;
    // Checked by the parent after permissions are restored.
    EXPECT_EQ(levyllä("Aino"), t.jälkeen) << t.mitä;
  }
}

TEST_F(HistoriaKansio, TheExportForTheCommandLine) {
  // Adds a third learner, Väinö, next to Aino and Eero.
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=Aino\r\nNimi=V\xE4in\xF6\r\nNimi=Eero\r\n");
  kirjoitaTavut(polku("Historia.csv"),
                QByteArray("\xEF\xBB\xBF") + Historia::otsikko() +
                    "\r\n"
                    "Aino;2026-03-01T08:00:00;nappain;1;10;0;1000;;;;0;1\r\n"
                    "Väinö;2025-01-01T00:00:00;teksti;Kettu.Har;4000;80;1200000;;;;0;12\r\n"
                    "Väinö;2026-03-14T09:05:12;nopeustesti;Testi.Nop;1503;31;600000;;;;0;1\r\n"
                    "Väinö;2026-03-14T10:00:00;kirjain;\"a;s\";33;0;10049;;;;1;1\r\n"
                    "Väinö;2026-03-15T17:00:00;peli;Reaktionopeus;100;2;0;;;535;0;1\r\n");
  // Only Väinö's lines are exported, with LF line ends and no byte-order mark. The columns drop
  // learner, kesken and kerrat, and duration is in seconds. 4000 characters in 1200 s give 200,0
  // with 80/4000 = 2,0 %. 1503 in 600 s give 150,3 with 2,1 %. 33 in 10.049 s give 10,0 s and
  // 197,0. The game's 0 s gives speed 0,0.
  const Historiavienti v = VieHistoria(tmp.path(), "Väinö");
  EXPECT_EQ(v.virhe, "");
  EXPECT_EQ(v.tila, 0);
  EXPECT_EQ(v.tuloste,
            "aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet\n"
            "2025-01-01T00:00:00;teksti;Kettu.Har;4000;80;1200,0;200,0;2,0;\n"
            "2026-03-14T09:05:12;nopeustesti;Testi.Nop;1503;31;600,0;150,3;2,1;\n"
            "2026-03-14T10:00:00;kirjain;\"a;s\";33;0;10,0;197,0;0,0;\n"
            "2026-03-15T17:00:00;peli;Reaktionopeus;100;2;0,0;0,0;2,0;535\n");
  // Known, never practised: the header alone.
  EXPECT_EQ(VieHistoria(tmp.path(), "Eero").tuloste,
            "aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet\n");

  // Each failure must give exit status 1, a message and no output; the file is put back after each
  // case.
  struct Tapaus {
    const char* mitä;
    QString kansio, oppilas;
    QByteArray tiedosto;  // Historia.csv; empty: as above
    QString virhe;
  } tapaukset[] = {
      {"unknown learner", tmp.path(), "Ville", {},
       QStringLiteral("Käyttäjää \"Ville\" ei ole kansion %1 käyttäjätiedostossa Kayttaja.Dat.").arg(tmp.path())},
      {"no folder", tmp.path() + "/ei", "Aino", {}, QStringLiteral("Kansiota %1/ei ei ole.").arg(tmp.path())},
      {"damaged line", tmp.path(), "Aino", QByteArray(Historia::otsikko()) + "\r\nAino;2026-03-01T08:00:00;nappain\r\n",
       QStringLiteral("Tiedostossa %1/Historia.csv on 1 vioittunutta riviä (rivit 2), joten historia olisi vajaa.")
           .arg(tmp.path())},
      {"not our file", tmp.path(), "Aino", "a;b\r\n",
       QStringLiteral("Historiaa ei voitu lukea tiedostosta %1/Historia.csv: tiedoston ensimmäinen rivi ei ole "
                      "Sormerin historian otsikkorivi.")
           .arg(tmp.path())},
  };
  for (const Tapaus& t : tapaukset) {
    const QByteArray ennen = tiedosto();
    // An empty tiedosto leaves the current file in place.
    if (!t.tiedosto.isEmpty()) kirjoitaTavut(polku("Historia.csv"), t.tiedosto);
    // Unlike the running program, the export refuses a file with a damaged line, since its output
    // would be incomplete.
    const Historiavienti e = VieHistoria(t.kansio, t.oppilas);
    EXPECT_EQ(e.tila, 1) << t.mitä;
    EXPECT_EQ(e.virhe, t.virhe) << t.mitä;
    EXPECT_TRUE(e.tuloste.isEmpty()) << t.mitä;
    kirjoitaTavut(polku("Historia.csv"), ennen);
  }
  // No history file yet: the learner is known, the entries are none.
  ::unlink(QFile::encodeName(polku("Historia.csv")).constData());
  // A missing history file is not an error for a known learner.
  EXPECT_EQ(VieHistoria(tmp.path(), "Aino").tila, 0);
}

}  // namespace
