// The two text lists, TeHaVa and NopTekstivalinta, on the offscreen
// platform: the columns, the colours, the status line and starting a drill.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "Osoitin.h"
#include "Valeet.h"
#include "base/Cp1252.h"
#include "base/ui/Alusta.h"
#include "base/ui/Syottoruutu.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/Nopeustesti.h"
#include "texts/ui/TeHaVa.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {


// Each test builds its own Listat and sets a single user, "Testi", as number 0, so the progress
// calls below that pass user 0 address this user.
struct Listat : Testiympäristö {
  Listat() {
    app->Käyttäjät = {"Testi"};
    app->KäyttäjäNro = 0;
  }
  // Writes a text file into the environment's folder, each line encoded with cp1252::encode and
  // ended with CR LF; the first line is the title the list shows. ASSERT_TRUE inside a void helper
  // only returns from the helper, so a failed open leaves the test running without the file.
  void teksti(const QString& nimi, const QStringList& rivit) {
    QFile f(polku(nimi));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& r : rivit) f.write(cp1252::encode(r) + "\r\n");
  }
  // Copies every file in SORMERI_DATA_DIR that matches the wildcard, for example "*.Har", into the
  // same folder; QFile::copy does not overwrite, so a file already written there stays.
  void kopioiAineisto(const QString& kuvio) {
    const QDir data(SORMERI_DATA_DIR);
    for (const QString& n : data.entryList({kuvio}, QDir::Files)) QFile::copy(data.filePath(n), polku(n));
  }
};

// What the learner sees: the painted background of an entry.
QColor tausta(QRadioButton* b) { return taustanVäri(b); }

void vieHiiri(QWidget* w) { viePäälle(w); }

TEST(Tekstilista, ListsTheShippedTextsByTitleInTwoColumns) {
  Listat t;
  t.kopioiAineisto("*.Har");
  TeHaVa w(*t.ui);
  w.valmistele();
  EXPECT_EQ(w.windowTitle(), "Tekstiharjoitukset");
  // Sixteen .Har files are shipped; ASSERT stops the test here so the indexes 0 to 15 below stay
  // in range.
  ASSERT_EQ(w.TekstiLkm, 16);
  EXPECT_EQ(w.Tekstivalinta[0]->text(), "1: Ensimmäinen rautatie");
  EXPECT_EQ(w.Tekstivalinta[15]->text(), "16: Tavallinen lauantai");
  EXPECT_EQ(w.Tiedostonimet[15], "arki.Har");
  // Otsikot must not decrease, so the numbering follows the titles, not the file names: arki.Har
  // lands at number 16 because its title sorts last.
  for (int k = 1; k < 16; ++k) EXPECT_LE(w.Otsikot[k - 1], w.Otsikot[k]);
  // Nine entries fill a column: entry 8, the ninth, sits at the foot of the first column at y 240
  // + 8 × 525 = 4440, and entry 9 opens the second column at x 3835.
  EXPECT_EQ(w.Tekstivalinta[8]->pos(), QPoint(px(120), px(4440)));
  EXPECT_EQ(w.Tekstivalinta[9]->pos(), QPoint(px(3835), px(240)));
  EXPECT_EQ(w.width(), px(7650));
  // With no progress recorded nothing is chosen, so valittu() is -1, unlike the speed-text list,
  // which then chooses its first text.
  EXPECT_EQ(w.valittu(), -1);
  EXPECT_FALSE(t.v.tiimalasi);
  // Every listed text owns a registry number from now on.
  EXPECT_EQ(t.app->edistyminen.TekstiNimiLkm, 16);
}

TEST(Tekstilista, TenTextsMakeTheWindowWider) {
  Listat t;
  for (int i = 0; i < 10; ++i) t.teksti(QString("t%1.Har").arg(i), {QString("Teksti %1").arg(i)});
  TeHaVa w(*t.ui);
  w.valmistele();
  // Each entry is 375 high and starts 525 below the one before, leaving a gap of 150; ten files
  // overflow the nine rows of a column, so the tenth entry moves to x 3835 and the window takes
  // the width of both columns, 7650.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(w.Tekstivalinta[k]->geometry(), twipsRect(120, 240 + 525 * k, 3615, 375));
  EXPECT_EQ(w.Tekstivalinta[9]->geometry(), twipsRect(3835, 240, 3615, 375));
  EXPECT_EQ(w.width(), px(7650));
}

TEST(Tekstilista, ColoursAndStatusLineFollowTheProgress) {
  Listat t;
  t.teksti("a.Har", {"Alku"});
  t.teksti("b.Har", {"Kevät"});
  t.teksti("c.Har", {"Syksy"});
  t.teksti("d.Har", {"Talvi"});
  Edistyminen& e = t.app->edistyminen;
  // The lookup is given "A.HAR" in capitals, yet bar 0, listed from a.Har, is expected to show
  // this result, so the name match must ignore case. Valmis = -1 marks the text done.
  e.teksti(0, TekstiharjoitusIndeksi(e, "A.HAR"))->Valmis = -1;
  // RiviNro 13 makes b.Har unfinished; the status line reports 12 lines typed, one less than
  // RiviNro.
  e.teksti(0, TekstiharjoitusIndeksi(e, "b.Har"))->RiviNro = 13;
  TeHaVa w(*t.ui);
  w.valmistele();
  w.show();
  EXPECT_EQ(tausta(w.Tekstivalinta[0]), QColor(0, 255, 0));
  EXPECT_EQ(tausta(w.Tekstivalinta[1]), QColor(255, 255, 0));
  // c.Har has no progress, so its bar keeps the palette's button colour: green for done, yellow
  // for unfinished, no colour otherwise.
  EXPECT_EQ(tausta(w.Tekstivalinta[2]), QApplication::palette().color(QPalette::Button));
  // Whatever the background, each bar keeps its grey-edged circle.
  for (int k : {0, 1, 2}) EXPECT_TRUE(harmaaReunus(w.Tekstivalinta[k])) << "the circle on bar " << k;

  // Hovering an entry writes its number, progress, file and title to Huomautusteksti; d.Har, never
  // recorded, gets the not-done wording.
  vieHiiri(w.Tekstivalinta[1]);
  EXPECT_EQ(w.Huomautusteksti->text(), "Harjoitusteksti 2 on kesken (12 riviä syötetty) (tiedosto: b.Har, Kevät)");
  vieHiiri(w.Tekstivalinta[3]);
  EXPECT_EQ(w.Huomautusteksti->text(), "Harjoitustateksti 4 ei ole suoritettu (tiedosto: d.Har, Talvi)");
  vieHiiri(w.Tekstivalinta[0]);
  EXPECT_EQ(w.Huomautusteksti->text(), "Harjoitusteksti 1 on suoritettu loppuun (tiedosto: a.Har, Alku)");
  // Hovering a button empties the line instead of keeping the last entry's text.
  vieHiiri(w.Aloita);
  EXPECT_EQ(w.Huomautusteksti->text(), "");
  // The line is filled from entry 0 first, so the empty result after Sulje shows that Sulje clears
  // it, not that it was already empty.
  vieHiiri(w.Tekstivalinta[0]);
  vieHiiri(w.Sulje);
  EXPECT_EQ(w.Huomautusteksti->text(), "");
  // The sheet's own background, below the entries, empties the line.
  vieHiiri(w.Tekstivalinta[0]);
  // The point lies 8 pixels below the third entry, in the gap between entries, mapped into window
  // coordinates so it lands on the sheet itself.
  vieTaustalle(&w, w.Tekstivalinta[2]->mapTo(&w, QPoint(10, w.Tekstivalinta[2]->height() + 8)));
  EXPECT_EQ(w.Huomautusteksti->text(), "");
}

TEST(Tekstilista, StartingWithoutAChoiceOnlyTellsToChoose) {
  Listat t;
  t.teksti("a.Har", {"Alku", "Rivi."});
  // One line is put in the buffer beforehand so the checks can show that a refused start leaves it
  // as it was; HarjoitusRivit is read from index 1.
  t.app->puskuri.lisää("Ennallaan");
  TeHaVa w(*t.ui);
  w.valmistele();
  w.Aloita->click();
  // The only event recorded is the notice asking for a choice.
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Ilmoita: Valitse ensin teksti"}));
  EXPECT_EQ(t.app->puskuri.RiviLkm, 1);
  EXPECT_EQ(t.app->puskuri.HarjoitusRivit[1], "Ennallaan");

  // A second environment with no files lists zero texts, and starting still gives the same notice.
  Listat tyhjä;
  TeHaVa u(*tyhjä.ui);
  u.valmistele();
  EXPECT_EQ(u.TekstiLkm, 0);
  u.Aloita->click();
  EXPECT_EQ(tyhjä.v.tapahtumat, QStringList({"Ilmoita: Valitse ensin teksti"}));
}

TEST(Tekstilista, AFileGoneSinceListingCannotBeStarted) {
  Listat t;
  t.teksti("a.Har", {"Alku", "Rivi."});
  TeHaVa w(*t.ui);
  w.valmistele();
  // The file is deleted after the list is built, so the entry exists but its file cannot be read
  // when Aloita is pressed.
  QFile::remove(t.polku("a.Har"));
  w.Tekstivalinta[0]->setChecked(true);
  w.Aloita->click();
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Varoita: Tekstitiedostoa a.Har ei voitu lukea."}));
  // After the warning the list window stays enabled, so another text can be picked.
  EXPECT_TRUE(w.isEnabled());
}

TEST(Tekstilista, ADrillRunsFromTheListAndTheListRecolours) {
  Listat t;
  t.teksti("a.Har", {"Kissat", "Kissa istuu puussa.", "Koira haukkuu.", "Lintu laulaa.", "Loppu."});
  t.app->asetukset.RivinLopetusVälilyönnillä = 0;
  TeHaVa w(*t.ui);
  w.valmistele();
  w.show();
  w.Tekstivalinta[0]->setChecked(true);
  bool nähty = false;
  // The handler is given to modaalissa before the click because Aloita opens the drill modally and
  // the click returns only after Lopeta closes it; nähty shows the handler ran.
  modaalissa([&](QWidget* m) {
    auto* d = dynamic_cast<Tekstiharjoitukset*>(m);
    ASSERT_NE(d, nullptr);
    nähty = true;
    EXPECT_EQ(d->windowTitle(), "Tekstiharjoitus");
    // Two of the four body lines are typed, then Lopeta ends the drill early.
    for (const char* r : {"Kissa istuu puussa.", "Koira haukkuu."}) {
      QTest::keyClicks(d->Syöttöruutu, r);
      QTest::keyClick(d->Syöttöruutu, Qt::Key_Return);
    }
    d->Lopeta->click();
  });
  w.Aloita->click();
  EXPECT_TRUE(nähty);
  EXPECT_EQ(t.app->TekstiNro, 1);
  EXPECT_EQ(t.app->edistyminen.teksti(0, 1)->RiviNro, 3);
  EXPECT_EQ(tausta(w.Tekstivalinta[0]), QColor(255, 255, 0));
  EXPECT_TRUE(w.Tekstivalinta[0]->isChecked());
}

// A file named with letters outside Windows-1252 is listed and can be typed,
// but the learner is told that its progress cannot be kept.
TEST(Tekstilista, ATextWhoseNameCannotBeStoredRunsWithoutStoring) {
  Listat t;
  // The name holds Ł, ó and ź; ó exists in Windows-1252, so the notice below names only Ł and ź.
  t.teksti(QString::fromUtf8("Łódź.Har"), {"Kaupunki", "Rivi yksi.", "Rivi kaksi.", "Rivi kolme.", "Loppu."});
  t.app->asetukset.RivinLopetusVälilyönnillä = 0;
  TeHaVa w(*t.ui);
  w.valmistele();
  ASSERT_EQ(w.TekstiLkm, 1);
  EXPECT_EQ(w.Tekstivalinta[0]->text(), "1: Kaupunki");
  w.Tekstivalinta[0]->setChecked(true);
  modaalissa([&](QWidget* m) {
    auto* d = dynamic_cast<Tekstiharjoitukset*>(m);
    ASSERT_NE(d, nullptr);
    for (const char* r : {"Rivi yksi.", "Rivi kaksi.", "Rivi kolme."}) {
      QTest::keyClicks(d->Syöttöruutu, r);
      QTest::keyClick(d->Syöttöruutu, Qt::Key_Return);
    }
    d->Lopeta->click();
  });
  w.Aloita->click();
  // value(0) yields an empty string when nothing was recorded, so a missing notice fails the
  // comparison instead of indexing out of range.
  EXPECT_EQ(t.v.tapahtumat.value(0),
            QString::fromUtf8("Ilmoita: Tiedoston Łódź.Har nimessä on merkkejä, joita ei voi tallentaa (Ł ź), "
                              "joten tämän tekstin tuloksia ei tallenneta. Nimeä tiedosto uudelleen, niin "
                              "tulokset tallentuvat."));
  // The name was never registered, so the registry stays at zero texts and the saved user file
  // holds no Tekstiharjoitus entry.
  EXPECT_EQ(t.app->edistyminen.TekstiNimiLkm, 0);
  EXPECT_FALSE(lue(t.polku("Kayttaja.Dat")).contains("Tekstiharjoitus"));
}

TEST(Nopeustekstilista, TwentyTextsInThreeColumns) {
  Listat t;
  // Two-digit names and titles, n00 to n19, keep the file order and the numeric order the same.
  for (int i = 0; i < 20; ++i) t.teksti(QString("n%1.Nop").arg(i, 2, 10, QChar(u'0')), {QString("Nopea %1").arg(i, 2, 10, QChar(u'0'))});
  NopTekstivalinta w(*t.ui);
  w.valmistele();
  EXPECT_EQ(w.windowTitle(), "Nopeustekstit");
  // Eight entries fill a speed-text column: entry 7 ends the first at y 240 + 7 × 525 = 3915,
  // entries 8 and 16 open the second and third at x 3715 and 7310, a step of 3595, and entry 19 is
  // fourth in the third column at y 240 + 3 × 525 = 1815.
  EXPECT_EQ(w.Tekstivalinta[7]->pos(), QPoint(px(120), px(3915)));
  EXPECT_EQ(w.Tekstivalinta[8]->pos(), QPoint(px(3715), px(240)));
  EXPECT_EQ(w.Tekstivalinta[16]->pos(), QPoint(px(7310), px(240)));
  EXPECT_EQ(w.Tekstivalinta[19]->pos(), QPoint(px(7310), px(1815)));
  EXPECT_EQ(w.width(), px(11005));
  // Nothing tested: the first text is chosen.
  EXPECT_EQ(w.valittu(), 0);
}

TEST(Nopeustekstilista, TestedTextsGreenTheFirstUntestedChosen) {
  // The default locale is saved and set to Finnish so the error percentage prints with a decimal
  // comma; the end of the test restores it.
  const QLocale ennen;
  QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
  Listat t;
  // Each file has a title and the one line "Yksi rivi.", which is 10 characters long.
  for (const char* n : {"a", "b", "c", "d"}) t.teksti(QString("%1.Nop").arg(n), {QString("Teksti %1").arg(n), "Yksi rivi."});
  Edistyminen& e = t.app->edistyminen;
  *e.nopeustesti(0, NopeustestiIndeksi(e, "a.Nop")) = {1520, 12};
  *e.nopeustesti(0, NopeustestiIndeksi(e, "b.Nop")) = {800, 0};
  NopTekstivalinta w(*t.ui);
  w.valmistele();
  w.show();
  // Any recorded result counts as tested, even b's 800 characters with no errors; c, the first
  // untested, is chosen.
  EXPECT_EQ(tausta(w.Tekstivalinta[0]), QColor(0, 255, 0));
  EXPECT_EQ(tausta(w.Tekstivalinta[1]), QColor(0, 255, 0));
  EXPECT_EQ(w.valittu(), 2);

  // 12 errors in 1520 characters is 0.79 %, shown rounded as 0,8 %; zero errors get their own
  // wording instead of a percentage.
  vieHiiri(w.Tekstivalinta[0]);
  EXPECT_EQ(w.Huomautusteksti->text(),
            "Nopeustestissä 1 kirjoitit 1520 merkkiä, virheitä oli 12, eli virheprosentti 0,8 %");
  vieHiiri(w.Tekstivalinta[1]);
  EXPECT_EQ(w.Huomautusteksti->text(), "Nopeustestissä 2 kirjoitit 800 merkkiä, yhtään virhettä ei ollut");
  vieHiiri(w.Tekstivalinta[3]);
  EXPECT_EQ(w.Huomautusteksti->text(), "Nopeustekstiä 4 ei ole suoritettu");
  // Unlike the text list, hovering Aloita here gives a help text naming the ten-minute writing
  // time.
  vieHiiri(w.Aloita);
  EXPECT_EQ(w.Huomautusteksti->text(), "Aloittaa nopeustestin, kirjoitusaika 10 minuuttia");

  // A test of text 3 run to its end.
  modaalissa([&](QWidget* m) {
    auto* d = dynamic_cast<Nopeustesti*>(m);
    ASSERT_NE(d, nullptr);
    QTest::keyClicks(d->Syöttöruutu, "Yksi rivi.");
    QTest::keyClick(d->Syöttöruutu, Qt::Key_Return);
    // Moving kello by 600 matches those ten minutes; Timer1_Timer is then called directly so the
    // test does not wait for a timer event.
    t.kello.siirrä(600);
    d->Timer1_Timer();
  });
  w.Aloita->click();
  EXPECT_EQ(t.v.tapahtumat.last(),
            "Ilmoita: Kirjoitit nopeustestissä 10 merkkiä,\r\nyhtään virhettä ei ollut\r\n");
  // Text c's result is read at registry index 3: the 10 characters of its one line and no errors.
  EXPECT_EQ(*e.nopeustesti(0, 3), (Nopeustulos{10, 0}));
  EXPECT_EQ(tausta(w.Tekstivalinta[2]), QColor(0, 255, 0));
  // The choice moves on to d, now the first untested text.
  EXPECT_EQ(w.valittu(), 3);
  QLocale::setDefault(ennen);
}

TEST(Nopeustekstilista, MoreTextsThanTheListHoldsAreToldAndTheWindowFitsTheScreen) {
  Listat t;
  for (int i = 0; i < 33; ++i) t.teksti(QString("n%1.Nop").arg(i, 2, 10, QChar(u'0')), {QString("Nopea %1").arg(i, 2, 10, QChar(u'0'))});
  NopTekstivalinta w(*t.ui);
  w.valmistele();
  // 33 files exceed the 30 the list holds; the first 30 in name order are kept, so the last entry
  // is n29's title and n30 to n32 are dropped, as the notice counts.
  EXPECT_EQ(w.TekstiLkm, 30);
  EXPECT_EQ(w.Tekstivalinta.back()->text(), "30: Nopea 29");
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Ilmoita: Kansiossa on enemmän tekstejä kuin luetteloon mahtuu (30). "
                                         "Luettelosta jätettiin pois 3 tekstiä."}));
  // Four columns are wider than a small screen: then the columns scroll.
  const int näyttö = w.screen()->availableGeometry().width();
  // The window may not be wider than the screen's available width; when the last column would not
  // fit, its entry reaches past the window's right edge and is seen only by scrolling.
  EXPECT_LE(w.width(), näyttö);
  if (w.Tekstivalinta.back()->geometry().right() + px(200) > näyttö) {
    EXPECT_GT(w.Tekstivalinta.back()->geometry().right(), w.width());
  }
}

}  // namespace

TEST(Tekstilista, TheKeyboardStartsOnATextAndTheArrowsChooseAndTellTheProgress) {
  Listat t;
  t.teksti("a.Har", {"Alku"});
  t.teksti("b.Har", {"Kevät"});
  t.teksti("c.Har", {"Syksy"});
  Edistyminen& e = t.app->edistyminen;
  e.teksti(0, TekstiharjoitusIndeksi(e, "b.Har"))->RiviNro = 13;
  TeHaVa w(*t.ui);
  w.valmistele();
  w.show();
  // The window is made active and waited for, since keyboard focus goes only to an active window.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Not the sheet behind the buttons: the first text.
  EXPECT_EQ(QApplication::focusWidget(), w.Tekstivalinta[0]);
  // Down moves both the focus and the choice to the next entry; processEvents lets queued events
  // run before the checks.
  QTest::keyClick(w.Tekstivalinta[0], Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w.Tekstivalinta[1]);
  EXPECT_TRUE(w.Tekstivalinta[1]->isChecked());
  // Choosing by keyboard writes the same status text as hovering does.
  EXPECT_EQ(w.Huomautusteksti->text(), "Harjoitusteksti 2 on kesken (12 riviä syötetty) (tiedosto: b.Har, Kevät)");
  // The colour's meaning, for a screen reader.
  EXPECT_EQ(w.Tekstivalinta[1]->accessibleDescription(), w.Huomautusteksti->text());
  // Entry 2 was never chosen or hovered, yet it already carries its description.
  EXPECT_EQ(w.Tekstivalinta[2]->accessibleDescription(),
            "Harjoitustateksti 3 ei ole suoritettu (tiedosto: c.Har, Syksy)");
}
