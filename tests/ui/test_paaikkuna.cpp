/*
 * Drives the main window that manages the learner list, and the settings dialog, through a test
 * environment whose fake prompts replay queued answers and record every message shown as a line in
 * `v.tapahtumat`. Each test writes `Kayttaja.Dat` into a temporary folder, starts the window, acts
 * on widgets, then checks the list, the current user number `app->KäyttäjäNro`, the stored
 * progress and the bytes saved. The settings tests build `ParametriForm` on the same environment
 * and check what `Paramet.Dat` holds and when it is written. The update tests queue OK/Cancel and
 * folder answers and count saves and quits.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Osoitin.h"
#include "Valeet.h"
#include "store/Paivitys.h"
#include "base/ui/Kuvake.h"
#include "frame/ui/Nappaimisto.h"
#include "frame/ui/ParametriForm.h"

namespace {



// Fixture for the main window: the environment plus a window made on demand, so a test can prepare
// files and queued answers before the window reads them.
struct Pääikkuna : Testiympäristö {
  std::unique_ptr<Näppäimistö> ikkuna;
  void käynnistä() {
    // Built with an empty command set; `Käynnistä` does the startup work (reading users, asking
    // for a first name), so queued answers must be set before this call.
    ikkuna = std::make_unique<Näppäimistö>(*ui, Komennot{});
    ikkuna->Käynnistä();
  }
  QStringList listassa() const {
    QStringList n;
    // Reads the names as the list widget shows them, in row order, for comparison with the
    // expected users.
    for (int i = 0; i < ikkuna->Käyttäjälista->count(); ++i) n << ikkuna->Käyttäjälista->item(i)->text();
    return n;
  }
};

}  // namespace

// Two cancelled prompts (`nullopt`) are each followed by a new prompt, so three prompts are
// recorded; the third answer is stored with its surrounding spaces trimmed.
TEST(Paaikkuna, FirstStartAsksUntilAUserExists) {
  Pääikkuna t;
  t.v.vastaukset = {std::nullopt, std::nullopt, QString::fromUtf8("  Äijä  ")};
  t.käynnistä();
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Teksti: Anna uuden käyttäjän nimi", "Teksti: Anna uuden käyttäjän nimi",
                                         "Teksti: Anna uuden käyttäjän nimi"}));
  EXPECT_EQ(t.listassa(), QStringList({QString::fromUtf8("Äijä")}));
  // The only user is index 0 and becomes the current user.
  EXPECT_EQ(t.app->KäyttäjäNro, 0);
  EXPECT_TRUE(t.ikkuna->PoistaKäyttäjä->isEnabled());
  EXPECT_FALSE(t.v.tiimalasi);
  // A first start must leave the settings at their defaults.
  EXPECT_EQ(t.app->asetukset, Asetukset::oletukset());
}

// A blank answer gives a notice, yet the user is still created as `Ykköskäyttäjä`; the second,
// empty name gives the same name again, so duplicates are allowed.
TEST(Paaikkuna, EmptyNamesBecomeYkkoskayttaja) {
  Pääikkuna t;
  t.v.vastaukset = {QString("   ")};
  t.käynnistä();
  EXPECT_EQ(t.v.tapahtumat.last(), "Ilmoita: Käyttäjän nimi ei saa olla tyhjä");
  t.v.vastaukset = {QString("")};
  t.ikkuna->LisääKäyttäjä->click();
  EXPECT_EQ(t.listassa(), QStringList({"Ykköskäyttäjä", "Ykköskäyttäjä"}));
  // The newly added second user (index 1) becomes current.
  EXPECT_EQ(t.app->KäyttäjäNro, 1);
}

TEST(Paaikkuna, ExistingUsersAreReadAndTheFirstSelected) {
  Pääikkuna t;
  // Two users in the file: no prompt is expected and row 0 is selected.
  kirjoita(t.polku("Kayttaja.Dat"), "Nimi=Eka\r\nNimi=Toka\r\n");
  t.käynnistä();
  EXPECT_TRUE(t.v.tapahtumat.isEmpty());
  EXPECT_EQ(t.listassa(), QStringList({"Eka", "Toka"}));
  EXPECT_EQ(t.app->KäyttäjäNro, 0);
  EXPECT_EQ(t.ikkuna->Käyttäjälista->currentRow(), 0);
  // Changing the list row must update the current user number at once.
  t.ikkuna->Käyttäjälista->setCurrentRow(1);
  EXPECT_EQ(t.app->KäyttäjäNro, 1);
}

// Users A..D where B, C and D hold exercise 1 at rows 2, 3 and 4; deleting B (index 1) must shift
// the progress of C and D down one slot.
TEST(Paaikkuna, DeletingUserTwoOfFourMovesTheProgress) {
  Pääikkuna t;
  kirjoita(t.polku("Kayttaja.Dat"),
           "Nimi=A\r\nNimi=B\r\nHarjoitus 1= 2, 0, 0, 0, 0\r\nNimi=C\r\nHarjoitus 1= 3, 0, 0, 0, 0\r\n"
           "Nimi=D\r\nHarjoitus 1= 4, 0, 0, 0, 0\r\n");
  t.käynnistä();
  t.ikkuna->Käyttäjälista->setCurrentRow(1);
  // One queued yes answers the delete confirmation.
  t.v.kyllä = {true};
  t.ikkuna->PoistaKäyttäjä->click();
  EXPECT_EQ(t.v.tapahtumat.last(), "Kysy: Poistetaanko käyttäjä 'B'");
  EXPECT_EQ(t.listassa(), QStringList({"A", "C", "D"}));
  // The application's own user list must match the widget after deletion.
  EXPECT_EQ(t.app->Käyttäjät, t.listassa());
  // C moved from index 2 to 1 keeping row 3, D from 3 to 2 keeping row 4, and the freed index 3
  // reads row 0.
  EXPECT_EQ(t.app->edistyminen.harjoitus(1, 1)->RiviNro, 3);
  EXPECT_EQ(t.app->edistyminen.harjoitus(2, 1)->RiviNro, 4);
  EXPECT_EQ(t.app->edistyminen.harjoitus(3, 1)->RiviNro, 0);
  // After deletion the selection falls back to the first user.
  EXPECT_EQ(t.app->KäyttäjäNro, 0);
  EXPECT_EQ(t.ikkuna->Käyttäjälista->currentRow(), 0);
}

TEST(Paaikkuna, DeletingAsksAndTheLastUserStays) {
  Pääikkuna t;
  kirjoita(t.polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=B\r\n");
  t.käynnistä();
  // The first confirmation is declined, so nothing changes; the second deletes the current user A.
  t.v.kyllä = {false};
  t.ikkuna->PoistaKäyttäjä->click();
  EXPECT_EQ(t.listassa(), QStringList({"A", "B"}));
  t.v.kyllä = {true};
  t.ikkuna->PoistaKäyttäjä->click();
  EXPECT_EQ(t.listassa(), QStringList({"B"}));
  // The button stays enabled with one user left; the refusal comes as a warning when it is
  // clicked.
  EXPECT_TRUE(t.ikkuna->PoistaKäyttäjä->isEnabled());
  t.ikkuna->PoistaKäyttäjä->click();
  EXPECT_EQ(t.v.tapahtumat.last(), "Varoita: Vähintään yksi käyttäjä on määriteltävä, ei voi poistaa");
  EXPECT_EQ(t.listassa(), QStringList({"B"}));
}

// Eleven users fill the limit, so adding a twelfth is refused with a warning and the list keeps
// eleven names.
TEST(Paaikkuna, TwelfthUserIsRefused) {
  Pääikkuna t;
  QByteArray s;
  for (int i = 0; i < 11; ++i) s += "Nimi=K" + QByteArray::number(i) + "\r\n";
  kirjoita(t.polku("Kayttaja.Dat"), s);
  t.käynnistä();
  t.v.vastaukset = {QString("Liikaa")};
  t.ikkuna->LisääKäyttäjä->click();
  EXPECT_TRUE(t.v.tapahtumat.last().startsWith("Varoita: Käyttäjiä voi olla enintään 11."));
  EXPECT_EQ(t.listassa().size(), 11);
}

// Stored as "?" such a name would come back changed; it is refused while the
// learner can still choose another spelling.
TEST(Paaikkuna, NamesTheFileCannotStoreAreRefused) {
  // The first two names contain characters the user file cannot store and are refused; only the
  // third is accepted.
  Pääikkuna t;
  t.v.vastaukset = {QString::fromUtf8("Łukasz"), QString::fromUtf8("Łódź"), QString("Lukasz")};
  t.käynnistä();
  // The message lists each unstorable character, singular for one and plural for several; `ó` in
  // `Łódź` is not listed, so it is storable while `Ł` and `ź` are not.
  EXPECT_EQ(t.v.tapahtumat,
            QStringList({"Teksti: Anna uuden käyttäjän nimi",
                         QString::fromUtf8("Ilmoita: Nimessä on merkki, jota ei voi tallentaa: Ł. Kirjoita nimi ilman sitä."),
                         "Teksti: Anna uuden käyttäjän nimi",
                         QString::fromUtf8("Ilmoita: Nimessä on merkkejä, joita ei voi tallentaa: Ł ź. Kirjoita nimi ilman niitä."),
                         "Teksti: Anna uuden käyttäjän nimi"}));
  EXPECT_EQ(t.listassa(), QStringList({"Lukasz"}));
}

// A file from elsewhere may list more users than the tables hold: the later
// ones are kept, and choosing one tells why nothing new is stored for them.
TEST(Paaikkuna, UsersPastTheEleventhAreKeptAndChoosingOneTellsWhy) {
  // Twelve users each with one progress line for exercise 1, one more than the limit of eleven.
  Pääikkuna t;
  QByteArray s;
  for (int i = 0; i < 12; ++i) s += "Nimi=K" + QByteArray::number(i) + "\r\nHarjoitus 1= 3, 0, 1, 0, 0\r\n";
  kirjoita(t.polku("Kayttaja.Dat"), s);
  t.käynnistä();
  EXPECT_EQ(t.listassa().size(), 12);
  // Row 11 is the twelfth user: it can be selected, but it has no progress record, and one notice
  // says its results are not saved.
  t.ikkuna->Käyttäjälista->setCurrentRow(11);
  EXPECT_EQ(t.app->KäyttäjäNro, 11);
  EXPECT_EQ(t.app->edistyminen.harjoitus(t.app->KäyttäjäNro, 1), nullptr);
  ASSERT_EQ(t.v.tapahtumat.size(), 1);
  EXPECT_TRUE(t.v.tapahtumat[0].startsWith("Ilmoita: Käyttäjän K11 harjoitusten tuloksia ei tallenneta"));
  t.ikkuna->close();
  // Closing writes the file back byte for byte, so the twelfth user's progress line survives
  // although it was not loaded.
  EXPECT_EQ(lue(t.polku("Kayttaja.Dat")), s);
}

// A damaged file of many names must not freeze the start: the list shows the
// first thousand, and every name stays in the file.
TEST(Paaikkuna, AFileOfThousandsOfNamesListsTheFirstThousand) {
  Pääikkuna t;
  QByteArray s;
  // 1500 names: only the first 1000 go into the list, one notice says so, and closing keeps all
  // 1500 in the file unchanged.
  for (int i = 0; i < 1500; ++i) s += "Nimi=K" + QByteArray::number(i) + "\r\n";
  kirjoita(t.polku("Kayttaja.Dat"), s);
  t.käynnistä();
  EXPECT_EQ(t.ikkuna->Käyttäjälista->count(), 1000);
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Ilmoita: Käyttäjätiedostossa on 1500 nimeä. Luettelossa näytetään "
                                         "niistä 1000 ensimmäistä; muut säilyvät tiedostossa."}));
  t.ikkuna->close();
  EXPECT_EQ(lue(t.polku("Kayttaja.Dat")), s);
}

// Three ways to close (a File menu action, launch icon 9, and closing the window); each must quit
// once and save the users.
TEST(Paaikkuna, EveryWayOfClosingSavesTheUsers) {
  const std::function<void(Näppäimistö&)> tavat[] = {
      [](Näppäimistö& w) { w.Tiedostovalikko[2]->trigger(); },
      [](Näppäimistö& w) { QTest::mouseClick(w.Käynnistyskuvake[9], Qt::LeftButton); },
      [](Näppäimistö& w) { w.close(); },
  };
  for (const auto& tapa : tavat) {
    Pääikkuna t;
    t.v.vastaukset = {QString::fromUtf8("Sää")};
    t.käynnistä();
    // Marks exercise 2 of user 0 so the saved file has a progress line to check.
    t.app->edistyminen.harjoitus(0, 2)->Valmis = -1;
    t.ikkuna->show();
    tapa(*t.ikkuna);
    EXPECT_EQ(t.lopetukset, 1);
    // Each `ä` of `Sää` is written as a single byte, and only the touched exercise gets a line,
    // with `-1` as its last field.
    EXPECT_EQ(lue(t.polku("Kayttaja.Dat")), QByteArray("Nimi=S\xe4\xe4\r\nHarjoitus 2= 0, 0, 0, 0,-1\r\n"));
    // Closing the main window saves users only; the settings file is not created.
    EXPECT_FALSE(QFile::exists(t.polku("Paramet.Dat")));
  }
}

TEST(Paaikkuna, UnwritableUserFileIsReportedAndTheProgramStillEnds) {
  Pääikkuna t;
  t.v.vastaukset = {QString("A")};
  t.käynnistä();
  // A folder named like the user file makes the save fail; the failure is reported and the program
  // still quits once.
  QDir(t.tmp.path()).mkdir("Kayttaja.Dat");  // a folder in the way
  t.ikkuna->close();
  EXPECT_TRUE(t.v.tapahtumat.last().startsWith("Varoita: Käyttäjätietoja ei voitu tallentaa tiedostoon Kayttaja.Dat"));
  EXPECT_EQ(t.lopetukset, 1);
}

// Checks fixed pixel geometry of list, add button and launch icon 9, which icons are enabled, and
// the menu titles and item texts.
TEST(Paaikkuna, LayoutFollowsTheTwipsTable) {
  Pääikkuna t;
  t.v.vastaukset = {QString("A")};
  t.käynnistä();
  EXPECT_EQ(t.ikkuna->Käyttäjälista->geometry(), QRect(48, 248, 129, 134));
  EXPECT_EQ(t.ikkuna->LisääKäyttäjä->geometry(), QRect(208, 256, 105, 25));
  EXPECT_EQ(t.ikkuna->Käynnistyskuvake[9]->geometry(), QRect(480, 8, 83, 77));
  EXPECT_EQ(t.ikkuna->Käynnistyskuvake.size(), 8u);
  // Commands of windows that are not there yet are present but disabled.
  EXPECT_FALSE(t.ikkuna->Käynnistyskuvake[0]->isEnabled());
  EXPECT_TRUE(t.ikkuna->Käynnistyskuvake[4]->isEnabled());
  QStringList valikot;
  for (QAction* a : t.ikkuna->menuBar()->actions()) valikot << a->text();
  EXPECT_EQ(valikot, QStringList({"&Tiedosto", "&Harjoitukset", "&Nopeustestit", "&Ohje"}));
  EXPECT_EQ(t.ikkuna->Harjoitusvalikko[3]->text(), "Näppäinharjoitus halutuista merkeistä");
  EXPECT_EQ(t.ikkuna->Pelit[5]->text(), "Sadepisarat");
}

// Fixture for the settings dialog: a fresh environment per test, so defaults are in effect and no
// `Paramet.Dat` exists.
class Parametrit : public ::testing::Test {
protected:
  Testiympäristö t;
};

// With default settings the dialog shows these checked states, font size button 2 and the first
// row-count button of each group.
TEST_F(Parametrit, WindowShowsTheSettings) {
  ParametriForm f(*t.ui);
  EXPECT_TRUE(f.NäppäimistöNäkyvilläCheckBox->isChecked());
  EXPECT_TRUE(f.NäppäimistössäNäppäinrajatCheckBox->isChecked());
  EXPECT_FALSE(f.NäytetäänKäsKirjainCheckBox->isChecked());
  EXPECT_TRUE(f.KirjoitusvirheestäMerkkiääni->isChecked());
  EXPECT_TRUE(f.RivinLopetusVälilyönnilläCheckBox->isChecked());
  EXPECT_TRUE(f.NopeustestissaKuluvaAikaCheckBox->isChecked());
  EXPECT_FALSE(f.TekstiKirjoitusKorjausnäppäinCheckBox->isChecked());
  EXPECT_TRUE(f.MerkkikokoOptionButton[2]->isChecked());
  EXPECT_TRUE(f.NäpHarRivimääräOptionButton[0]->isChecked());
  EXPECT_TRUE(f.TekstiharjRivimääräOptionButton[0]->isChecked());
}

// Changes three settings, then Return with no button focused acts as OK and accepts.
TEST_F(Parametrit, OkSavesTheTenLinesAndEnterIsOk) {
  ParametriForm f(*t.ui);
  f.show();
  f.NäytetäänKäsKirjainCheckBox->setChecked(true);
  f.MerkkikokoOptionButton[3]->setChecked(true);
  f.TekstiharjRivimääräOptionButton[3]->setChecked(true);
  QTest::keyClick(&f, Qt::Key_Return);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // A checked box is stored as `-1`; font button 3 is 14.0 and text-row button 3 is 10 rows.
  EXPECT_EQ(t.app->asetukset.NäytetäänKäsKirjain, -1);
  EXPECT_EQ(t.app->asetukset.Merkkikoko, 14.0f);
  EXPECT_EQ(t.app->asetukset.RivimääräRuudussaTeksteissä, 10);
  // The file reads back equal to the settings in memory and has exactly ten CRLF-ended lines.
  EXPECT_EQ(LueParametrit(t.polku("Paramet.Dat")), t.app->asetukset);
  EXPECT_EQ(lue(t.polku("Paramet.Dat")).count("\r\n"), 10);
}

TEST_F(Parametrit, EnterPressesTheFocusedButtonAndOkOnlyWhenNoButtonHasTheFocus) {
  {
    // Return on a focused Cancel rejects and writes nothing.
    ParametriForm f(*t.ui);
    f.show();
    f.Peruutus->setFocus();
    QTest::keyClick(f.Peruutus, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(t.polku("Paramet.Dat")));
  }
  {
    ParametriForm f(*t.ui);
    f.show();
    // The update button under Return asks its OK/Cancel question; the queued `false` cancels, so
    // the dialog stays open and nothing is saved.
    t.v.okPeruuta = {false};
    f.OhjelmanPäivitys->setFocus();
    QTest::keyClick(f.OhjelmanPäivitys, Qt::Key_Return);
    EXPECT_EQ(t.v.tapahtumat.last(), "OkPeruuta(Sormeri 10-sormiopetusohjelman päivitys): "
                                     "Onko Sormeri-ohjelman päivitysmuistitikku tai -levy liitetty koneeseen?");
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(QFile::exists(t.polku("Paramet.Dat")));
    // Focus on a check box: Enter is Ok.
    f.RivinLopetusVälilyönnilläCheckBox->setFocus();
    QTest::keyClick(f.RivinLopetusVälilyönnilläCheckBox, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(t.polku("Paramet.Dat")));
  }
}

TEST_F(Parametrit, CancelAndEscapeChangeNothing) {
  // Three rounds: the Cancel button, Escape, and closing the window; each rejects even after
  // edits.
  for (int tapa = 0; tapa < 3; ++tapa) {
    ParametriForm f(*t.ui);
    f.show();
    f.NäppäimistöNäkyvilläCheckBox->setChecked(false);
    f.MerkkikokoOptionButton[0]->setChecked(true);
    if (tapa == 0) f.Peruutus->click();
    if (tapa == 1) QTest::keyClick(&f, Qt::Key_Escape);
    if (tapa == 2) f.close();
    EXPECT_EQ(f.result(), QDialog::Rejected);
  }
  // After all three rounds the settings and the missing file show that no edit was kept.
  EXPECT_EQ(t.app->asetukset, Asetukset::oletukset());
  EXPECT_FALSE(QFile::exists(t.polku("Paramet.Dat")));
}

TEST_F(Parametrit, UnknownFontSizeSelectsNoButtonAndIsKept) {
  // Size 9 matches no size button, so none is checked and OK keeps 9, written as `Merkkikoko= 9`.
  t.app->asetukset.Merkkikoko = 9;
  ParametriForm f(*t.ui);
  for (auto* b : f.MerkkikokoOptionButton) EXPECT_FALSE(b->isChecked());
  f.Ok->click();
  EXPECT_EQ(t.app->asetukset.Merkkikoko, 9.0f);
  EXPECT_TRUE(lue(t.polku("Paramet.Dat")).contains("Merkkikoko= 9\r\n"));
}

TEST_F(Parametrit, OkDestroysTheKeyboardWindow) {
  // A keyboard window existing when OK is pressed must be destroyed, leaving the tracking pointer
  // null.
  t.ui->NäppäimistöForm = new QWidget;
  ParametriForm f(*t.ui);
  f.Ok->click();
  EXPECT_TRUE(t.ui->NäppäimistöForm.isNull());
}

TEST_F(Parametrit, StatusLineFollowsThePointer) {
  ParametriForm f(*t.ui);
  f.show();
  // Each control paired with the status-line text that hovering it must show.
  const struct {
    QWidget* kohde;
    const char* teksti;
  } tapaukset[] = {
      {f.Ok, "Ok tallentaa parametrit"},
      {f.OhjelmanPäivitys, "Komennolla kopioidaan päivityslevyke tietokoneeseen"},
      {f.NäytetäänKäsKirjainCheckBox, "Painetaanko seuraava syötettävä kirjain alas näppäimistökuvassa"},
      {f.KirjoitusvirheestäMerkkiääni, "Kun kirjoitusvirhe, niin antaako kone piip-äänen"},
      {f.NäpHarRivimääräOptionButton[2], "Monta riviä näppäinharjoitusruudussa näkyy kerralla"},
      {f.TekstiharjRivimääräOptionButton[3], "Monta riviä tekstiruudussa näkyy kerralla"},
      {f.MerkkikokoOptionButton[0], "Mitä merkkikokoa käytetään (pienemmällä mahtuu enemmän tekstiä)"},
  };
  for (const auto& c : tapaukset) {
    viePäälle(c.kohde);
    EXPECT_EQ(f.Huomautusteksti->text(), QString::fromUtf8(c.teksti));
  }
  // The key-drill frame's own background and the window's empty it.
  viePäälle(f.KirjoitusvirheestäMerkkiääni);
  // A point 6 pixels inside the right edge of the key-drill frame, 40 down, is frame background;
  // hovering it clears the text.
  vieTaustalle(&f, f.Näppäinharjoitukset->mapTo(&f, QPoint(f.Näppäinharjoitukset->width() - 6, 40)));
  EXPECT_EQ(f.Huomautusteksti->text(), "");
  viePäälle(f.Ok);
  // Likewise a point near the dialog's right edge, on the window background, clears it.
  vieTaustalle(&f, QPoint(f.width() - 10, f.height() / 2));
  EXPECT_EQ(f.Huomautusteksti->text(), "");
}

TEST_F(Parametrit, UpdateCopiesTheMediumAfterSavingTheUsers) {
  QTemporaryDir levy;
  kirjoita(QDir(levy.path()).filePath("Harj1.txt"), "uusi\r\n");
  kirjoita(t.polku("Harj1.txt"), "vanha\r\n");
  // The save hook is replaced to count calls while still writing the real file, so the save before
  // updating can be checked.
  t.app->Käyttäjät = {"A"};
  int tallennukset = 0;
  t.ui->TallennaKäyttäjätiedot = [&] {
    ++tallennukset;
    return KirjoitaKäyttäjätiedot(t.polku("Kayttaja.Dat"), t.app->edistyminen, t.app->Käyttäjät);
  };
  ParametriForm f(*t.ui);
  f.NäytetäänKäsKirjainCheckBox->setChecked(true);
  // Cancelled at the question, then at the folder: nothing happens.
  t.v.okPeruuta = {false, true};
  f.OhjelmanPäivitysToiminto();
  f.OhjelmanPäivitysToiminto();
  EXPECT_EQ(tallennukset, 0);
  EXPECT_EQ(t.lopetukset, 0);
  t.v.okPeruuta = {true};
  t.v.kansiot = {levy.path()};
  // With a folder given, users are saved once, the program quits once and `Harj1.txt` is
  // overwritten from the medium.
  f.OhjelmanPäivitysToiminto();
  EXPECT_EQ(tallennukset, 1);
  EXPECT_EQ(t.lopetukset, 1);
  EXPECT_EQ(lue(t.polku("Harj1.txt")), "uusi\r\n");
  EXPECT_EQ(lue(t.polku("Kayttaja.Dat")), "Nimi=A\r\n");
  // The changed check box is not saved: updating does not write the settings file.
  EXPECT_FALSE(QFile::exists(t.polku("Paramet.Dat")));
  EXPECT_TRUE(t.v.tapahtumat.contains(
      "Ilmoita: Nyt päivitys kopioidaan. Päivityksen jälkeen ohjelman suoritus lopetetaan."));
}

TEST_F(Parametrit, UpdateRefusesTheWorkingFolderAndAsksAgain) {
  QTemporaryDir levy;
  kirjoita(QDir(levy.path()).filePath("Harj1.txt"), "uusi\r\n");
  ParametriForm f(*t.ui);
  // The program's own folder is refused with a warning and the folder is asked again; the empty
  // answer then cancels.
  t.v.okPeruuta = {true, true};
  t.v.kansiot = {t.tmp.path(), QString()};
  f.OhjelmanPäivitysToiminto();
  const QString kysymys =
      "OkPeruuta(Sormeri 10-sormiopetusohjelman päivitys): "
      "Onko Sormeri-ohjelman päivitysmuistitikku tai -levy liitetty koneeseen?";
  const QString kansio = "Kansio: " + PäivityksenAlkukansio();
  EXPECT_EQ(t.v.tapahtumat,
            QStringList({kysymys, kansio,
                         "Varoita: Valittu kansio on ohjelman oma kansio, eikä siitä voi päivittää. Valitse "
                         "kansio, jossa päivityksen tiedostot ovat, esimerkiksi muistitikulta.",
                         kansio}));
  EXPECT_EQ(t.lopetukset, 0);
  t.v.tapahtumat.clear();
  // The same folder written with a trailing `/.` is still recognised and refused; the medium
  // folder is then accepted, so the folder is asked twice.
  t.v.kansiot = {t.tmp.path() + "/.", levy.path()};
  f.OhjelmanPäivitysToiminto();
  EXPECT_EQ(t.v.tapahtumat.count(kansio), 2);
  EXPECT_EQ(t.lopetukset, 1);
  EXPECT_EQ(lue(t.polku("Harj1.txt")), "uusi\r\n");
}

TEST(Paaikkuna, TheCurrentUserStaysSelected) {
  Pääikkuna t;
  kirjoita(t.polku("Kayttaja.Dat"), "Nimi=Eka\r\nNimi=Toka\r\n");
  t.käynnistä();
  t.ikkuna->show();
  QListWidget* lista = t.ikkuna->Käyttäjälista;
  // Clicks the centre of the second item so user 1 is current before the tests of clicks that must
  // not change it.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
  ASSERT_EQ(t.app->KäyttäjäNro, 1);
  // A click on the empty part of the list, and Ctrl with a click on the user.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(10, lista->viewport()->height() - 5));
  EXPECT_EQ(t.app->KäyttäjäNro, 1);
  EXPECT_EQ(lista->selectedItems(), QList<QListWidgetItem*>({lista->item(1)}));
  // Ctrl+click on the selected item would normally deselect it; the current user and the selection
  // must stay.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    lista->visualItemRect(lista->item(1)).center());
  EXPECT_EQ(t.app->KäyttäjäNro, 1);
  EXPECT_EQ(lista->selectedItems(), QList<QListWidgetItem*>({lista->item(1)}));
}

TEST(Paaikkuna, EnterPressesTheFocusedButton) {
  Pääikkuna t;
  kirjoita(t.polku("Kayttaja.Dat"), "Nimi=Eka\r\nNimi=Toka\r\n");
  t.käynnistä();
  t.ikkuna->show();
  // A cancelled name prompt, so Return on the add button only records its prompt.
  t.v.vastaukset = {std::nullopt};
  t.ikkuna->LisääKäyttäjä->setFocus();
  QTest::keyClick(t.ikkuna->LisääKäyttäjä, Qt::Key_Return);
  EXPECT_EQ(t.v.tapahtumat, QStringList({"Teksti: Anna uuden käyttäjän nimi"}));
  t.ikkuna->PoistaKäyttäjä->setFocus();
  // The keypad Enter key on the delete button asks to delete the current user, row 0.
  QTest::keyClick(t.ikkuna->PoistaKäyttäjä, Qt::Key_Enter);
  EXPECT_EQ(t.v.tapahtumat.last(), "Kysy: Poistetaanko käyttäjä 'Eka'");
}
