#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Apu.h"
#include "base/Hiljainen.h"
#include "Pelivaleet.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Yhteiskaytto.h"

namespace {

const QDateTime kAlku(QDate(2025, 3, 14), QTime(9, 5, 12));

Näppäinlyönti lyönti(char32_t odotettu, std::optional<char32_t> kirjoitettu, std::optional<qint64> väliMs = {},
                     bool rivinEnsimmäinen = false) {
  Näppäinlyönti l;
  l.odotettu = odotettu;
  l.kirjoitettu = kirjoitettu;
  l.oikein = kirjoitettu == odotettu;
  l.väliMs = väliMs;
  l.rivinEnsimmäinen = rivinEnsimmäinen;
  return l;
}

Merkkiluvut luvut(qint64 yritykset, qint64 virheet, qint64 ajastetut = 0, qint64 aikaMs = 0) {
  Merkkiluvut m;
  m.yritykset = yritykset;
  m.virheet = virheet;
  m.ajastetut = ajastetut;
  m.aikaMs = aikaMs;
  return m;
}

TEST(Nappaintilasto, AKeystrokesTimeCountsUnlessItBeginsALineOrFollowsAPause) {
  struct Tapaus {
    bool rivinEnsimmäinen;
    qint64 väliMs;
    bool lasketaan;
  } tapaukset[] = {
      {false, 180, true},   {false, 0, true},     {false, 5000, true}, {false, 5001, false},
      {false, 60000, false}, {true, 180, false}, {false, -1, false},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(LasketaanAikaan(t.rivinEnsimmäinen, t.väliMs), t.lasketaan)
        << t.rivinEnsimmäinen << " " << t.väliMs;

  // The rule as the recorder applies it.
  Näppäintilasto n;
  n.kirjaa("Aino", lyönti(U'a', U'a', 900, true));  // the line's first key: reading, not typing
  n.kirjaa("Aino", lyönti(U'a', U'a', 200));
  n.kirjaa("Aino", lyönti(U'a', U's', 300));        // a wrong key's time is the key's too
  n.kirjaa("Aino", lyönti(U'a', U'a', 7000));       // after a break
  n.kirjaa("Aino", lyönti(U'a', std::nullopt, 100));  // missing: no keystroke to time
  n.kirjaa("Aino", lyönti(U'a', U'a'));             // not measured
  const Merkkiluvut m = n.luvut("Aino").at(U'a');
  EXPECT_EQ(m.yritykset, 6);
  EXPECT_EQ(m.virheet, 2);
  EXPECT_EQ(m.ajastetut, 2);
  EXPECT_EQ(m.aikaMs, 500);
  EXPECT_EQ(m.keskiaikaMs(), 250.0);
  EXPECT_EQ(m.sekaannukset, QList<Sekaannus>({{U's', 1}}));
}

TEST(Nappaintilasto, ExtraKeystrokesGoAgainstNoExpectedKey) {
  Näppäintilasto n;
  n.kirjaa("Aino", lyönti(U'k', U'k', 150));
  n.kirjaaYlimääräinen("Aino", U'k');
  n.kirjaaYlimääräinen("Aino", U'x');
  n.kirjaa("", lyönti(U'k', U'x'));  // nobody chosen: nothing recorded
  const Merkkitaulu t = n.luvut("Aino");
  EXPECT_EQ(t.at(U'k').yritykset, 1);
  EXPECT_EQ(t.at(U'k').virheet, 0);
  EXPECT_EQ(t.at(U'k').ylimääräiset, 1);
  EXPECT_EQ(t.at(U'x').yritykset, 0);
  EXPECT_EQ(t.at(U'x').ylimääräiset, 1);
  EXPECT_EQ(n.oppilaat(), QStringList({"Aino"}));
}

TEST(Nappaintilasto, TheConfusionsKeepTheMostFrequentEightAndCountTheRest) {
  Merkkiluvut m;
  // b..k typed, b once, c twice ... k ten times; then a tie at the bottom.
  for (int i = 0; i < 10; ++i) m.lisääSekaannus(U'b' + char32_t(i), i + 1);
  ASSERT_EQ(m.sekaannukset.size(), 8);
  EXPECT_EQ(m.sekaannukset.first(), (Sekaannus{U'k', 10}));
  EXPECT_EQ(m.sekaannukset.last(), (Sekaannus{U'd', 3}));
  EXPECT_EQ(m.muutSekaannukset, 1 + 2);

  // Two tables added: counts of one character meet, the order is by count,
  // then by code, and what falls off is counted.
  Merkkiluvut a, b;
  a.lisääSekaannus(U'x', 2);
  a.lisääSekaannus(U'y', 1);
  a.muutSekaannukset = 4;
  b.lisääSekaannus(U'y', 2);
  for (char32_t c = U'1'; c <= U'8'; ++c) b.lisääSekaannus(c, 1);
  a.lisää(b);
  EXPECT_EQ(a.sekaannukset.mid(0, 3), QList<Sekaannus>({{U'y', 3}, {U'x', 2}, {U'1', 1}}));
  EXPECT_EQ(a.sekaannukset.size(), 8);
  EXPECT_EQ(a.sekaannukset.last(), (Sekaannus{U'6', 1}));
  EXPECT_EQ(a.muutSekaannukset, 4 + 2);  // 7 and 8
}

TEST(Nappaintilasto, TheWeakestKeysByErrorRateAndSlowness) {
  // The learner's mean over every timed keystroke is 228.8 ms.
  Merkkitaulu tasainen;
  tasainen[U'a'] = luvut(100, 10, 100, 20000);
  tasainen[U'b'] = luvut(100, 5, 50, 14000);  // 280 ms
  tasainen[U'c'] = luvut(100, 0, 50, 6000);   // 120 ms
  tasainen[U'e'] = luvut(40, 6, 9, 9000);     // 1000 ms, but only 9 timed
  tasainen[U'd'] = luvut(19, 19);
  tasainen[U'f'] = luvut(20, 2);
  tasainen[U'x'] = luvut(100, 0, 41, 8200);   // 200 ms
  ASSERT_DOUBLE_EQ(*Keskiaika(tasainen), (20000.0 + 14000 + 6000 + 9000 + 8200) / (100 + 50 + 50 + 9 + 41));
  const double ka = *Keskiaika(tasainen);
  struct Tapaus {
    char32_t merkki;
    std::optional<double> pisteet;
  } tapaukset[] = {
      {U'a', 10 + 25 * (200 / ka - 1)}, {U'b', 5 + 25 * (280 / ka - 1)}, {U'c', 25 * (120 / ka - 1)},
      {U'd', std::nullopt},             {U'e', 15},                      {U'f', 10},
  };
  for (const Tapaus& c : tapaukset) {
    const auto p = Heikkouspisteet(tasainen.at(c.merkki), ka);
    ASSERT_EQ(p.has_value(), c.pisteet.has_value()) << char(c.merkki);
    if (p) {
      EXPECT_NEAR(*p, *c.pisteet, 1e-9) << char(c.merkki);
    }
  }
  // Without any timing, the error rate alone.
  EXPECT_EQ(Heikkouspisteet(luvut(50, 5), std::nullopt), 10.0);

  auto merkit = [](const QList<Heikkous>& h) {
    QString s;
    for (const Heikkous& k : h) s += QString::fromUcs4(&k.merkki, 1);
    return s;
  };
  // e 15, b 10.6 (5 % but slow), f 10, a 6.9, x -3.1, c -11.9; d never.
  EXPECT_EQ(merkit(Heikoimmat(tasainen, 3)), "ebf");
  EXPECT_EQ(merkit(Heikoimmat(tasainen, 10)), "ebfaxc");
  EXPECT_EQ(merkit(Heikoimmat(tasainen, 2, [](char32_t c) { return c != U'e'; })), "bf");
  EXPECT_EQ(merkit(Heikoimmat(tasainen, 0)), "");
  // Equal scores by character code.
  Merkkitaulu tasan;
  tasan[U'ö'] = luvut(20, 2);
  tasan[U'o'] = luvut(40, 4);
  tasan[U'ä'] = luvut(30, 3);
  EXPECT_EQ(merkit(Heikoimmat(tasan, 3)), "oäö");
}

TEST(Nappaintilasto, ThePeriodsAllTimeLastWeekAndLastSession) {
  const QDateTime nyt = kAlku.addDays(40);
  Näppäintilasto n;
  Oppilaat levy;
  levy["Aino"][QString()][U'a'] = luvut(100, 10);  // folded long ago
  levy["Aino"]["2025-04-01 10:00:00"][U'a'] = luvut(10, 1);  // 22 days before nyt
  levy["Aino"]["2025-04-17 10:00:00"][U'a'] = luvut(20, 2);  // 6 days before
  levy["Eero"]["2025-04-22 12:00:00"][U'a'] = luvut(5, 5);
  n.luettu(levy);
  EXPECT_EQ(n.luvut("Aino", Näppäintilasto::Jakso::Kaikki, nyt).at(U'a').yritykset, 130);
  EXPECT_EQ(n.luvut("Aino", Näppäintilasto::Jakso::Viikko, nyt).at(U'a').yritykset, 20);
  EXPECT_EQ(n.luvut("Aino", Näppäintilasto::Jakso::ViimeisinIstunto, nyt).at(U'a').yritykset, 20);
  EXPECT_TRUE(n.luvut("Ville", Näppäintilasto::Jakso::Kaikki, nyt).empty());

  // This run's practice, not yet saved, is the last session and this week's.
  n.aloitaIstunto(nyt.addSecs(-600));
  n.kirjaa("Aino", lyönti(U'a', U'a'));
  n.kirjaa("Aino", lyönti(U'b', U'v'));
  const Merkkitaulu viimeisin = n.luvut("Aino", Näppäintilasto::Jakso::ViimeisinIstunto, nyt);
  EXPECT_EQ(viimeisin.at(U'a').yritykset, 1);
  EXPECT_EQ(viimeisin.at(U'b').virheet, 1);
  EXPECT_EQ(n.luvut("Aino", Näppäintilasto::Jakso::Viikko, nyt).at(U'a').yritykset, 21);
  EXPECT_EQ(n.luvut("Aino", Näppäintilasto::Jakso::Kaikki, nyt).at(U'a').yritykset, 131);

  // Only the summary left: there is no last session to show.
  Näppäintilasto vanha;
  Oppilaat v;
  v["Aino"][QString()][U'a'] = luvut(3, 0);
  vanha.luettu(v);
  EXPECT_TRUE(vanha.luvut("Aino", Näppäintilasto::Jakso::ViimeisinIstunto, nyt).empty());
  EXPECT_EQ(vanha.luvut("Aino", Näppäintilasto::Jakso::Kaikki, nyt).at(U'a').yritykset, 3);
}

QString päivä(const QDateTime& t) { return t.toString("yyyy-MM-dd HH:mm:ss"); }

TEST(Nappaintilasto, OldSessionsFoldIntoOneSummaryRow) {
  const QDateTime nyt = kAlku.addDays(365);
  struct Tapaus {
    const char* mitä;
    QList<int> päiviäSitten;  // a session each, begun that many days before nyt
    int pidetään;             // the newest this many stay sessions of their own
  } tapaukset[] = {
      {"a year of daily practice", [] { QList<int> p; for (int d = 0; d < 365; ++d) p << d; return p; }(), 30},
      {"long ago only: the newest stays", {400, 200, 90}, 1},
      {"many runs a day: at most sixty", [] { QList<int> p; for (int i = 0; i < 90; ++i) p << i / 3; return p; }(), 60},
      {"all recent", {0, 1, 29}, 3},
      {"one just past the limit", {0, 31}, 1},
  };
  for (const Tapaus& t : tapaukset) {
    Oppilaat o;
    qint64 yhteensä = 0;
    for (int i = 0; i < t.päiviäSitten.size(); ++i) {
      const QString istunto = päivä(nyt.addDays(-t.päiviäSitten[i]).addSecs(-60 * i));
      o["Aino"][istunto][U'a'].lisää(luvut(10, 1, 10, 2000));
      o["Aino"][istunto][U'b'].lisää(luvut(5, 0));
      yhteensä += 10;
    }
    o["Eero"][päivä(nyt.addDays(-100))][U'a'] = luvut(1, 0);  // Eero's newest, however old
    Näppäintilasto::tiivistä(o, nyt);
    const Istunnot& a = o.at("Aino");
    const bool koostetta = t.pidetään < t.päiviäSitten.size();
    EXPECT_EQ(int(a.size()), t.pidetään + (koostetta ? 1 : 0)) << t.mitä;
    // Nothing is lost in the folding.
    qint64 summa = 0, aika = 0;
    for (const auto& [istunto, taulu] : a) {
      summa += taulu.at(U'a').yritykset;
      aika += taulu.at(U'a').aikaMs;
    }
    EXPECT_EQ(summa, yhteensä) << t.mitä;
    EXPECT_EQ(aika, yhteensä * 200) << t.mitä;
    if (koostetta) {
      ASSERT_TRUE(a.count(QString())) << t.mitä;
      EXPECT_EQ(a.at(QString()).at(U'b').yritykset, 5 * (t.päiviäSitten.size() - t.pidetään)) << t.mitä;
    }
    EXPECT_EQ(o.at("Eero").size(), 1u);
    EXPECT_FALSE(o.at("Eero").count(QString()));
  }
}

// Byte for byte: the mark, the header, CR LF, quoting, a character by its
// code, the summary, and the rows in order of name, session and code.
TEST(Nappaintilasto, TheFileFormat) {
  const QByteArray tiedosto =
      "\xEF\xBB\xBF"
      "oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan\r\n"
      "Aino;kooste;a;400;12;380;76000;0;s:7 q:5;0\r\n"
      "Aino;2025-03-14 09:05:12;U+0009;0;0;0;0;1;;0\r\n"
      "Aino;2025-03-14 09:05:12;\" \";50;1;45;6750;2;ä:1;0\r\n"
      "Aino;2025-03-14 09:05:12;\"\"\"\";3;1;3;900;0;':1;0\r\n"
      "Aino;2025-03-14 09:05:12;\";\";4;2;4;1200;0;\" :1 ;:1\";0\r\n"
      "Aino;2025-03-14 09:05:12;ö;20;3;18;5400;0;o:2 U+0009:1;4\r\n"
      "\"Väinö; opettaja\";2025-03-15 12:00:00;€;1;0;1;300;0;;0\r\n";
  const Näppäintilasto::Luettu l = Näppäintilasto::jäsennä(tiedosto);
  EXPECT_EQ(l.virhe, "");
  EXPECT_TRUE(l.vioittuneet.isEmpty());
  ASSERT_EQ(l.oppilaat.size(), 2u);
  const Istunnot& a = l.oppilaat.at("Aino");
  EXPECT_EQ(a.at(QString()).at(U'a').sekaannukset, QList<Sekaannus>({{U's', 7}, {U'q', 5}}));
  EXPECT_EQ(a.at("2025-03-14 09:05:12").at(U' ').ylimääräiset, 2);
  EXPECT_EQ(a.at("2025-03-14 09:05:12").at(U';').sekaannukset, QList<Sekaannus>({{U' ', 1}, {U';', 1}}));
  EXPECT_EQ(a.at("2025-03-14 09:05:12").at(U'\t').ylimääräiset, 1);
  EXPECT_EQ(a.at("2025-03-14 09:05:12").at(U'ö').muutSekaannukset, 4);
  EXPECT_EQ(l.oppilaat.at("Väinö; opettaja").begin()->second.at(U'€').aikaMs, 300);
  EXPECT_EQ(Näppäintilasto::tavut(l.oppilaat), tiedosto);

  // A spreadsheet's save: no mark, LF ends, a quoted plain field, rows out
  // of order and one twice (added up).
  const QByteArray taulukosta =
      "oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan\n"
      "\"Eero\";2025-03-14 09:05:12;b;2;0;0;0;0;;0\n"
      "Eero;2025-03-14 09:05:12;a;2;1;0;0;0;s:1;0\n"
      "\n"
      "Eero;2025-03-14 09:05:12;a;3;1;0;0;0;s:1;0\n";
  const Näppäintilasto::Luettu t = Näppäintilasto::jäsennä(taulukosta);
  EXPECT_EQ(t.virhe, "");
  EXPECT_TRUE(t.vioittuneet.isEmpty());
  const Merkkiluvut& ea = t.oppilaat.at("Eero").begin()->second.at(U'a');
  EXPECT_EQ(ea.yritykset, 5);
  EXPECT_EQ(ea.sekaannukset, QList<Sekaannus>({{U's', 2}}));
  EXPECT_EQ(Näppäintilasto::tavut(t.oppilaat),
            "\xEF\xBB\xBF"
            "oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan\r\n"
            "Eero;2025-03-14 09:05:12;a;5;2;0;0;0;s:2;0\r\n"
            "Eero;2025-03-14 09:05:12;b;2;0;0;0;0;;0\r\n");
  EXPECT_TRUE(Näppäintilasto::jäsennä({}).oppilaat.empty());
}

TEST(Nappaintilasto, DamagedLinesAreReportedAndKeptAsTheyStand) {
  const QByteArray otsikko =
      "oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan\r\n";
  const QByteArray hyvä = "Aino;2025-03-14 09:05:12;a;5;1;5;900;0;s:1;0";
  struct Tapaus {
    const char* mitä;
    QByteArray rivi;
  } tapaukset[] = {
      {"cut short", "Aino;2025-03-14 09:05:12;a;5;1"},
      {"a field too many", hyvä + ";7"},
      {"no name", ";2025-03-14 09:05:12;a;5;1;5;900;0;;0"},
      {"not a time", "Aino;eilen;a;5;1;5;900;0;;0"},
      {"not a date", "Aino;2025-02-30 09:05:12;a;5;1;5;900;0;;0"},
      {"two characters", "Aino;2025-03-14 09:05:12;ab;5;1;5;900;0;;0"},
      {"no character", "Aino;2025-03-14 09:05:12;;5;1;5;900;0;;0"},
      {"a printable character by its code", "Aino;2025-03-14 09:05:12;U+0061;5;1;5;900;0;;0"},
      {"a negative count", "Aino;2025-03-14 09:05:12;a;-5;1;5;900;0;;0"},
      {"a decimal", "Aino;2025-03-14 09:05:12;a;5,5;1;5;900;0;;0"},
      {"more errors than attempts", "Aino;2025-03-14 09:05:12;a;5;6;5;900;0;;0"},
      {"more timed than attempts", "Aino;2025-03-14 09:05:12;a;5;1;6;900;0;;0"},
      {"a confusion without count", "Aino;2025-03-14 09:05:12;a;5;1;5;900;0;s;0"},
      {"a confusion of zero", "Aino;2025-03-14 09:05:12;a;5;1;5;900;0;s:0;0"},
      {"a confusion twice", "Aino;2025-03-14 09:05:12;a;5;1;5;900;0;\"s:1 s:1\";0"},
      {"nine confusions", "Aino;2025-03-14 09:05:12;a;9;9;5;900;0;\"b:1 c:1 d:1 e:1 f:1 g:1 h:1 i:1 j:1\";0"},
      {"an unclosed quote", "\"Aino;2025-03-14 09:05:12;a;5;1;5;900;0;;0"},
      {"text after a quote", "\"Ai\"no;2025-03-14 09:05:12;a;5;1;5;900;0;;0"},
      {"a huge count", "Aino;2025-03-14 09:05:12;a;99999999999999999999;1;5;900;0;;0"},
  };
  for (const Tapaus& t : tapaukset) {
    const QByteArray tiedosto = "\xEF\xBB\xBF" + otsikko + hyvä + "\r\n" + t.rivi + "\r\n" + hyvä + "\r\n";
    const Näppäintilasto::Luettu l = Näppäintilasto::jäsennä(tiedosto);
    EXPECT_EQ(l.virhe, "") << t.mitä;
    ASSERT_EQ(l.vioittuneet.size(), 1) << t.mitä;
    EXPECT_EQ(l.vioittuneet[0].first, 3) << t.mitä;
    EXPECT_EQ(l.vioittuneet[0].second, t.rivi) << t.mitä;
    EXPECT_EQ(l.oppilaat.at("Aino").begin()->second.at(U'a').yritykset, 10) << t.mitä;
    // Written again, the damaged line stays as it was, after the rows.
    EXPECT_TRUE(Näppäintilasto::tavut(l.oppilaat, l.vioittuneet).endsWith("\r\n" + t.rivi + "\r\n")) << t.mitä;
  }

  // What cannot be taken at all: not our header, not UTF-8.
  struct Koko {
    const char* mitä;
    QByteArray tavut;
    QString virhe;
  } kokonaan[] = {
      {"another header", "merkki;yritykset\r\n" + hyvä + "\r\n",
       "tiedoston ensimmäinen rivi ei ole Sormerin näppäintilaston otsikkorivi"},
      {"Windows-1252", otsikko + "V\xE4in\xF6;2025-03-14 09:05:12;a;1;0;0;0;0;;0\r\n",
       "tiedosto ei ole UTF-8-tekstiä (se on ehkä tallennettu toisella merkistöllä)"},
      {"binary", QByteArray("\x00\x01\x02\xFF\xFE", 5), "tiedosto ei ole UTF-8-tekstiä (se on ehkä tallennettu toisella merkistöllä)"},
  };
  for (const Koko& k : kokonaan) EXPECT_EQ(Näppäintilasto::jäsennä(k.tavut).virhe, k.virhe) << k.mitä;
}

// One running program on the folder, its files read at its start.
struct Ohjelma {
  Hiljainen v;
  Pelikello kello;
  Arvonta satunnainen;
  Sovellus app;
  QString luettu;
  explicit Ohjelma(const QString& kansio, const QDateTime& alku = kAlku) : app(QDir(kansio), v, kello, satunnainen) {
    app.lukonOdotusMs = 20;
    LueKäyttäjät(app);
    app.näppäintilasto.aloitaIstunto(alku);
    luettu = LueNäppäintilasto(app);
  }
  void harjoittele(const QString& oppilas, char32_t merkki, int oikein, int väärin, char32_t sijaan = U'x') {
    for (int i = 0; i < oikein; ++i) app.näppäintilasto.kirjaa(oppilas, lyönti(merkki, merkki, 200));
    for (int i = 0; i < väärin; ++i) app.näppäintilasto.kirjaa(oppilas, lyönti(merkki, sijaan, 400));
  }
  Tallennus tallenna() { return TallennaNäppäintilasto(app, true, kAlku.addDays(1)); }
  Merkkiluvut luvut(const QString& oppilas, char32_t merkki) {
    const Merkkitaulu t = app.näppäintilasto.luvut(oppilas);
    return t.count(merkki) ? t.at(merkki) : Merkkiluvut();
  }
};

class NappaintilastoKansio : public ::testing::Test {
protected:
  QTemporaryDir tmp;
  QString polku(const char* nimi) const { return QDir(tmp.path()).filePath(nimi); }
  QByteArray tilasto() const { return lueTavut(polku("Nappaintilasto.csv")); }
  std::unique_ptr<Ohjelma> käynnistä(const QDateTime& alku = kAlku) {
    return std::make_unique<Ohjelma>(tmp.path(), alku);
  }
  // The figures of the file as it stands.
  Merkkiluvut levyllä(const QString& oppilas, char32_t merkki) const {
    const Näppäintilasto::Luettu l = Näppäintilasto::jäsennä(tilasto());
    Merkkiluvut m;
    if (const auto o = l.oppilaat.find(oppilas); o != l.oppilaat.end())
      for (const auto& [istunto, taulu] : o->second)
        if (taulu.count(merkki)) m.lisää(taulu.at(merkki));
    return m;
  }
  void SetUp() override { kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=Aino\r\nNimi=Eero\r\n"); }
};

TEST_F(NappaintilastoKansio, TwoProgramsCountsAddUp) {
  auto a = käynnistä(kAlku), b = käynnistä(kAlku.addSecs(30));
  EXPECT_EQ(a->luettu, "");
  a->harjoittele("Aino", U'r', 8, 2, U'e');
  b->harjoittele("Aino", U'r', 5, 1, U'e');
  b->harjoittele("Eero", U'k', 3, 0);
  EXPECT_EQ(a->tallenna().virhe, "");
  const Tallennus t = b->tallenna();
  EXPECT_EQ(t.virhe, "");
  EXPECT_TRUE(t.muuttui);
  EXPECT_EQ(levyllä("Aino", U'r').yritykset, 16);
  EXPECT_EQ(levyllä("Aino", U'r').virheet, 3);
  EXPECT_EQ(levyllä("Aino", U'r').sekaannukset, QList<Sekaannus>({{U'e', 3}}));
  EXPECT_EQ(levyllä("Aino", U'r').aikaMs, 13 * 200 + 3 * 400);
  EXPECT_EQ(levyllä("Eero", U'k').yritykset, 3);
  // The second sees both; the first sees its own until it reads again.
  EXPECT_EQ(b->luvut("Aino", U'r').yritykset, 16);
  EXPECT_EQ(a->luvut("Aino", U'r').yritykset, 10);

  // Each save adds only what is new since its last: no count twice.
  a->harjoittele("Aino", U'r', 1, 0);
  EXPECT_EQ(a->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Aino", U'r').yritykset, 17);
  EXPECT_EQ(a->luvut("Aino", U'r').yritykset, 17);
  // Nothing new: nothing written.
  const QByteArray ennen = tilasto();
  ::unlink(QFile::encodeName(polku("Nappaintilasto.csv")).constData());
  EXPECT_EQ(a->tallenna().virhe, "");
  EXPECT_FALSE(QFile::exists(polku("Nappaintilasto.csv")));
  kirjoitaTavut(polku("Nappaintilasto.csv"), ennen);
  // Each program's run is a session of its own.
  const Näppäintilasto::Luettu l = Näppäintilasto::jäsennä(tilasto());
  EXPECT_EQ(l.oppilaat.at("Aino").size(), 2u);
  EXPECT_FALSE(QFile::exists(polku("Sormeri.lock")));
}

// A learner's removal is a fact: it takes every row of the name, from the
// program that removed it and, through the folder's bookkeeping, from the
// others. A read that lacks rows removes nothing, and a learner of the same
// name added after the removal keeps what it practised.
TEST_F(NappaintilastoKansio, ARemovalIsAFactAndMissingRowsRemoveNothing) {
  {
    auto alku = käynnistä(kAlku.addDays(-1));
    alku->harjoittele("Aino", U'a', 5, 0);
    alku->harjoittele("Eero", U'e', 5, 0);
    ASSERT_EQ(alku->tallenna().virhe, "");
  }
  auto a = käynnistä(), b = käynnistä(kAlku.addSecs(1)), c = käynnistä(kAlku.addSecs(2));
  // a removes Eero: at once from what it shows, from the file at its save.
  a->harjoittele("Eero", U'e', 2, 0);
  PoistaKäyttäjä(a->app, 1);
  EXPECT_EQ(a->luvut("Eero", U'e').yritykset, 0);
  ASSERT_EQ(TallennaKäyttäjät(a->app).virhe, "");
  ASSERT_EQ(a->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Eero", U'e').yritykset, 0);
  EXPECT_EQ(levyllä("Aino", U'a').yritykset, 5);
  EXPECT_FALSE(tilasto().contains("Eero"));

  // b practised Eero before it knew: the rows it had seen stay gone, its own
  // work is kept, as the user file keeps the user.
  b->harjoittele("Eero", U'e', 1, 0);
  ASSERT_EQ(b->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Eero", U'e').yritykset, 1);

  // The removing program stopped before it saved the figures: c applies the
  // fact it finds in the bookkeeping.
  kirjoitaTavut(polku("Nappaintilasto.csv"), Näppäintilasto::tavut([] {
                  Oppilaat o;
                  o["Aino"]["2025-03-13 09:05:12"][U'a'] = luvut(5, 0);
                  o["Eero"]["2025-03-13 09:05:12"][U'e'] = luvut(5, 0);
                  o["Eero"]["2025-03-14 10:00:00"][U'e'] = luvut(7, 0);  // a new Eero, after the removal
                  return o;
                }()));
  c->harjoittele("Aino", U'a', 1, 0);
  ASSERT_EQ(c->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Eero", U'e').yritykset, 7);
  EXPECT_EQ(levyllä("Aino", U'a').yritykset, 6);

  // A read that lacks Aino's rows (a file cut, a stale copy): the program
  // adds its work and removes nothing; Aino's rows are not its to remove.
  kirjoitaTavut(polku("Nappaintilasto.csv"),
                QByteArray("\xEF\xBB\xBF") + Näppäintilasto::otsikko() + "\r\nEero;2025-03-14 10:00:00;e;7;0;0;0;0;;0\r\n");
  c->harjoittele("Aino", U'a', 1, 0);
  ASSERT_EQ(c->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Aino", U'a').yritykset, 1);
  EXPECT_EQ(levyllä("Eero", U'e').yritykset, 7);
  EXPECT_EQ(c->luvut("Aino", U'a').yritykset, 1);
}

TEST_F(NappaintilastoKansio, ARenamingCarriesTheFiguresAlong) {
  auto a = käynnistä(), b = käynnistä(kAlku.addSecs(5));
  a->harjoittele("Aino", U'a', 3, 1);
  ASSERT_EQ(a->tallenna().virhe, "");
  b->harjoittele("Aino", U'a', 2, 0);
  b->harjoittele("Aino K", U'a', 1, 0);
  b->app.näppäintilasto.nimeäUudelleen("Aino", "Aino K");
  EXPECT_EQ(b->luvut("Aino K", U'a').yritykset, 3);  // its own so far; the file's at the save
  ASSERT_EQ(b->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Aino", U'a').yritykset, 0);
  EXPECT_EQ(levyllä("Aino K", U'a').yritykset, 7);
  EXPECT_EQ(levyllä("Aino K", U'a').virheet, 1);
  EXPECT_EQ(b->luvut("Aino K", U'a').yritykset, 7);
}

TEST_F(NappaintilastoKansio, ADamagedFileIsReportedAndNeverWrittenOverBlindly) {
  const QByteArray otsikko = QByteArray("\xEF\xBB\xBF") + Näppäintilasto::otsikko() + "\r\n";
  // Damaged lines: left out of the figures, kept in the file.
  kirjoitaTavut(polku("Nappaintilasto.csv"),
                otsikko + "Aino;2025-03-13 09:05:12;a;5;0;0;0;0;;0\r\nAino;2025-03-13 09:05:12;b;viisi\r\n");
  auto a = käynnistä();
  EXPECT_EQ(a->luettu,
            "Tiedostossa Nappaintilasto.csv on 1 vioittunutta riviä (rivit 3). Niitä ei lasketa näppäintilastoon, "
            "mutta ne säilytetään tiedostossa sellaisinaan.");
  EXPECT_EQ(a->luvut("Aino", U'a').yritykset, 5);
  a->harjoittele("Aino", U'a', 1, 0);
  ASSERT_EQ(a->tallenna().virhe, "");
  EXPECT_TRUE(tilasto().endsWith("\r\nAino;2025-03-13 09:05:12;b;viisi\r\n"));
  EXPECT_EQ(levyllä("Aino", U'a').yritykset, 6);

  // A file that is not ours: reported, not written over, the figures kept
  // for a save after the file is moved away.
  const QByteArray vieras = "merkki;yritykset\r\na;5\r\n";
  kirjoitaTavut(polku("Nappaintilasto.csv"), vieras);
  auto b = käynnistä();
  EXPECT_EQ(b->luettu,
            "Näppäintilastoa ei voitu lukea tiedostosta Nappaintilasto.csv: tiedoston ensimmäinen rivi ei ole "
            "Sormerin näppäintilaston otsikkorivi. Uusia lukuja ei tallenneta siihen ennen kuin tiedosto on korjattu "
            "tai siirretty pois kansiosta.");
  b->harjoittele("Eero", U'e', 2, 0);
  const Tallennus t = b->tallenna();
  EXPECT_EQ(t.virhe,
            "tiedoston ensimmäinen rivi ei ole Sormerin näppäintilaston otsikkorivi, eikä sen päälle tallennettu "
            "mitään. Korjaa tiedosto tai siirrä se pois kansiosta, niin näppäintilasto tallentuu seuraavalla kerralla");
  EXPECT_EQ(tilasto(), vieras);
  ASSERT_TRUE(QFile::rename(polku("Nappaintilasto.csv"), polku("vieras.csv")));
  ASSERT_EQ(b->tallenna().virhe, "");
  EXPECT_EQ(levyllä("Eero", U'e').yritykset, 2);
}

// Like the user file: a file-size limit (a full disk) and a folder that takes
// no new files, run as the user nobody since root writes anywhere. The
// child's exit status tells what it found.
TEST_F(NappaintilastoKansio, AFullDiskOrAReadOnlyFolderLosesNothing) {
  {
    auto alku = käynnistä(kAlku.addDays(-1));
    alku->harjoittele("Aino", U'a', 5, 0);
    ASSERT_EQ(alku->tallenna().virhe, "");
  }
  const QByteArray ennen = tilasto();
  ::chmod(QFile::encodeName(polku("Nappaintilasto.csv")).constData(), 0666);
  auto lapsessa = [&](mode_t kansionTila, mode_t tiedostonTila, const std::function<int()>& f) {
    ::chmod(QFile::encodeName(polku("Nappaintilasto.csv")).constData(), tiedostonTila);
    ::chmod(QFile::encodeName(tmp.path()).constData(), kansionTila);
    const pid_t lapsi = ::fork();
    if (lapsi == 0) {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
      ::_exit(f());
    }
    int tila = 0;
    if (lapsi > 0) ::waitpid(lapsi, &tila, 0);
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    ::chmod(QFile::encodeName(polku("Nappaintilasto.csv")).constData(), 0666);
    return lapsi > 0 && WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
  };
  // A full disk: no byte of the lock or the file is written; the figures stay.
  EXPECT_EQ(lapsessa(0777, 0666,
                     [&] {
                       Ohjelma a(tmp.path());
                       a.harjoittele("Aino", U'a', 1, 0);
                       std::signal(SIGXFSZ, SIG_IGN);
                       const rlimit raja{0, 0};
                       if (::setrlimit(RLIMIT_FSIZE, &raja) != 0) return 3;
                       const Tallennus t = a.tallenna();
                       if (t.virhe.isEmpty()) return 4;
                       return a.app.näppäintilasto.onTallennettavaa() ? 0 : 5;
                     }),
            0);
  EXPECT_EQ(tilasto(), ennen);
  // A folder that takes no new files, its file writable: saved in place.
  EXPECT_EQ(lapsessa(0555, 0666,
                     [&] {
                       Ohjelma a(tmp.path());
                       a.harjoittele("Aino", U'a', 1, 0);
                       return a.tallenna().virhe.isEmpty() ? 0 : 4;
                     }),
            0);
  EXPECT_EQ(levyllä("Aino", U'a').yritykset, 6);
  const QByteArray jälkeen = tilasto();
  // Neither: the reason in Finnish, the file as it was.
  EXPECT_EQ(lapsessa(0555, 0444,
                     [&] {
                       Ohjelma a(tmp.path());
                       a.harjoittele("Aino", U'a', 1, 0);
                       const Tallennus t = a.tallenna();
                       return t.virhe == "kirjoitusoikeus puuttuu" ? 0 : 4;
                     }),
            0);
  EXPECT_EQ(tilasto(), jälkeen);
  // A file that cannot be read is neither shown empty nor written over.
  EXPECT_EQ(lapsessa(0777, 0000,
                     [&] {
                       Ohjelma a(tmp.path());
                       if (a.luettu != "Näppäintilastoa ei voitu lukea tiedostosta Nappaintilasto.csv: lukuoikeus "
                                       "puuttuu.")
                         return 4;
                       a.harjoittele("Aino", U'a', 1, 0);
                       const Tallennus t = a.tallenna();
                       return t.virhe == "tiedostoa ei voitu lukea (lukuoikeus puuttuu), joten sen päälle ei "
                                         "tallennettu mitään"
                                  ? 0
                                  : 5;
                     }),
            0);
  EXPECT_EQ(tilasto(), jälkeen);
}

TEST_F(NappaintilastoKansio, TheExportForTheCommandLine) {
  kirjoitaTavut(polku("Kayttaja.Dat"), "Nimi=Aino\r\nNimi=V\xE4in\xF6\r\nNimi=Eero\r\n");
  kirjoitaTavut(polku("Nappaintilasto.csv"),
                QByteArray("\xEF\xBB\xBF") + Näppäintilasto::otsikko() +
                    "\r\n"
                    "Väinö;kooste;ä;40;3;30;9000;0;a:3;0\r\n"
                    "Väinö;2025-03-14 09:05:12;a;10;1;8;1400;0;\"s:1\";0\r\n"
                    "Väinö;2025-03-14 09:05:12;\" \";7;0;0;0;0;;0\r\n"
                    "Väinö;2025-03-14 09:05:12;\";\";3;2;3;1000;0;\"l:1 ö:1\";0\r\n"
                    "Väinö;2025-03-14 09:05:12;x;0;0;0;0;2;;0\r\n"
                    "Väinö;2025-03-15 09:05:12;a;10;0;2;200;0;;0\r\n"
                    "Aino;2025-03-14 09:05:12;a;1;1;0;0;0;q:1;0\r\n");
  const Näppäintilastovienti v = VieNäppäintilasto(tmp.path(), "Väinö");
  EXPECT_EQ(v.virhe, "");
  EXPECT_EQ(v.tila, 0);
  EXPECT_EQ(v.tuloste,
            "merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan\n"
            "\" \";7;0;0,0;;\n"
            "\";\";3;2;66,7;333,3;l\n"
            "a;20;1;5,0;160,0;s\n"
            "ä;40;3;7,5;300,0;a\n");
  // A learner who never practised: the header alone.
  EXPECT_EQ(VieNäppäintilasto(tmp.path(), "Eero").tuloste,
            "merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan\n");

  struct Tapaus {
    const char* mitä;
    QString kansio, oppilas;
    QByteArray tiedosto;  // Nappaintilasto.csv; empty: as above
    QString virhe;
  } tapaukset[] = {
      {"unknown learner", tmp.path(), "Ville", {},
       QStringLiteral("Käyttäjää \"Ville\" ei ole kansion %1 käyttäjätiedostossa Kayttaja.Dat.").arg(tmp.path())},
      {"the case of a name matters", tmp.path(), "aino", {},
       QStringLiteral("Käyttäjää \"aino\" ei ole kansion %1 käyttäjätiedostossa Kayttaja.Dat.").arg(tmp.path())},
      {"no folder", tmp.path() + "/ei", "Aino", {}, QStringLiteral("Kansiota %1/ei ei ole.").arg(tmp.path())},
      {"damaged line", tmp.path(), "Aino",
       QByteArray(Näppäintilasto::otsikko()) + "\r\nAino;2025-03-14 09:05:12;a;1\r\n",
       QStringLiteral("Tiedostossa %1/Nappaintilasto.csv on 1 vioittunutta riviä (rivit 2), joten tilasto olisi vajaa.")
           .arg(tmp.path())},
      {"not our file", tmp.path(), "Aino", "a;b\r\n",
       QStringLiteral("Näppäintilastoa ei voitu lukea tiedostosta %1/Nappaintilasto.csv: tiedoston ensimmäinen rivi "
                      "ei ole Sormerin näppäintilaston otsikkorivi.")
           .arg(tmp.path())},
  };
  for (const Tapaus& t : tapaukset) {
    const QByteArray ennen = tilasto();
    if (!t.tiedosto.isEmpty()) kirjoitaTavut(polku("Nappaintilasto.csv"), t.tiedosto);
    const Näppäintilastovienti e = VieNäppäintilasto(t.kansio, t.oppilas);
    EXPECT_EQ(e.tila, 1) << t.mitä;
    EXPECT_EQ(e.virhe, t.virhe) << t.mitä;
    EXPECT_TRUE(e.tuloste.isEmpty()) << t.mitä;
    kirjoitaTavut(polku("Nappaintilasto.csv"), ennen);
  }
  // No statistics file yet: the learner is known, the figures are none.
  ::unlink(QFile::encodeName(polku("Nappaintilasto.csv")).constData());
  EXPECT_EQ(VieNäppäintilasto(tmp.path(), "Aino").tila, 0);
  ::unlink(QFile::encodeName(polku("Kayttaja.Dat")).constData());
  EXPECT_EQ(VieNäppäintilasto(tmp.path(), "Aino").virhe,
            QStringLiteral("Kansiossa %1 ei ole käyttäjätiedostoa Kayttaja.Dat.").arg(tmp.path()));
}

}  // namespace
