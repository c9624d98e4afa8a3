// Two programs on one folder: the main window shows what the other saved.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QLockFile>
#include <chrono>
#include <memory>
#include <thread>
#include <QRadioButton>
#include <QTest>

#include "Valeet.h"
#include "frame/ui/Nappaimisto.h"
#include "frame/ui/ParametriForm.h"
#include "store/Tallennus.h"

namespace {

// Writes the user file before the window is built, so that Käynnistä already finds these users. It
// also sets lukonOdotusMs to 50 before the window exists.
struct Kansio : Testiympäristö {
  std::unique_ptr<Näppäimistö> ikkuna;
  explicit Kansio(const QByteArray& käyttäjät) {
    kirjoita(polku("Kayttaja.Dat"), käyttäjät);
    app->lukonOdotusMs = 50;
    ikkuna = std::make_unique<Näppäimistö>(*ui, Komennot{});
    ikkuna->Käynnistä();
  }
  // Returns the item texts in list order, so comparisons check order as well as contents.
  QStringList listassa() const {
    QStringList n;
    for (int i = 0; i < ikkuna->Käyttäjälista->count(); ++i) n << ikkuna->Käyttäjälista->item(i)->text();
    return n;
  }
  // Returns an empty string both when there is no current item and when the current item is not
  // selected.
  QString valittu() const {
    const QListWidgetItem* i = ikkuna->Käyttäjälista->currentItem();
    return i && i->isSelected() ? i->text() : QString();
  }
  // ASSERT_TRUE in this void helper returns only from the helper; the calling test still runs its
  // later checks.
  void aktivoi() {
    ikkuna->show();
    ikkuna->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna.get()));
  }
};

}  // namespace

// B starts on row 1. The other program drops A, so B should end up on row 0, with KäyttäjäNro
// following it from 1 to 0.
TEST(Yhteiskansio, ActivationShowsTheOtherProgramsUsers) {
  Kansio k("Nimi=A\r\nNimi=B\r\n");
  k.ikkuna->Käyttäjälista->setCurrentRow(1);
  // Another program removed A and added C while a window of ours was on top.
  kirjoita(k.polku("Kayttaja.Dat"), "Nimi=B\r\nNimi=C\r\n");
  kirjoita(k.polku("Sormeri.tila"), "Poistettu=1;A\n");
  // The dialog takes activation first, so that aktivoi below moves activation back to the main
  // window rather than finding it already active.
  QDialog päällä(k.ikkuna.get());
  päällä.setWindowTitle("Lista");
  päällä.show();
  päällä.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&päällä));
  päällä.close();
  k.aktivoi();
  // Rows are B then C, so the old row 1 (B) is now row 0.
  EXPECT_EQ(k.listassa(), QStringList({"B", "C"}));
  EXPECT_EQ(k.valittu(), "B");
  EXPECT_EQ(k.app->KäyttäjäNro, 0);
  EXPECT_TRUE(k.ikkuna->PoistaKäyttäjä->isEnabled());
}

TEST(Yhteiskansio, AnIdleWindowShowsTheChangeWithoutActivation) {
  Kansio k("Nimi=A\r\n");
  k.ikkuna->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(k.ikkuna.get()));
  // Saved as another program saves: a new file renamed into place.
  ASSERT_EQ(KirjoitaTavut(k.polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=Uusi\r\n"), "");
  // Polls for up to 10000 ms while processing events, so the new user must arrive through the
  // event loop with no activation at all.
  QTRY_COMPARE_WITH_TIMEOUT(k.listassa(), QStringList({"A", "Uusi"}), 10000);
  // The selection on A survives the reload.
  EXPECT_EQ(k.valittu(), "A");
}

TEST(Yhteiskansio, NothingChangesUnderAModalWindowUntilItCloses) {
  Kansio k("Nimi=A\r\n");
  k.ikkuna->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(k.ikkuna.get()));
  QStringList modaalinAikana;
  // The callback gets the modal window opened next. It closes that window itself, which is what
  // lets lista.exec() below return.
  modaalissa([&](QWidget* w) {
    ASSERT_EQ(KirjoitaTavut(k.polku("Kayttaja.Dat"), "Nimi=A\r\nNimi=Uusi\r\n"), "");
    // Longer than the watcher's settling delay.
    QTest::qWait(600);
    modaalinAikana = k.listassa();
    w->close();
  });
  QDialog lista(k.ikkuna.get());
  lista.setWindowTitle("Lista");
  lista.exec();
  // While the modal was up, the list still showed only A. After activation it shows Uusi too.
  EXPECT_EQ(modaalinAikana, QStringList({"A"}));
  k.aktivoi();
  EXPECT_EQ(k.listassa(), QStringList({"A", "Uusi"}));
}

// Progress is set for row 1 (B) before the other program drops A and adds Muu. The save must
// merge: B gets its drill line, Muu is kept, and A stays gone.
TEST(Yhteiskansio, ADrillsSaveShowsTheMergedUsersAndKeepsTheLearner) {
  Kansio k("Nimi=A\r\nNimi=B\r\n");
  k.ikkuna->Käyttäjälista->setCurrentRow(1);
  k.app->edistyminen.harjoitus(1, 2)->RiviNro = 4;
  kirjoita(k.polku("Kayttaja.Dat"), "Nimi=B\r\nNimi=Muu\r\n");
  kirjoita(k.polku("Sormeri.tila"), "Poistettu=1;A\n");
  k.ui->TallennaEdistyminen();
  // RiviNro 4 appears as the first number of B's "Harjoitus 2" line, and the other fields stay 0.
  EXPECT_EQ(lue(k.polku("Kayttaja.Dat")), "Nimi=B\r\nHarjoitus 2= 4, 0, 0, 0, 0\r\nNimi=Muu\r\n");
  EXPECT_EQ(k.listassa(), QStringList({"B", "Muu"}));
  EXPECT_EQ(k.valittu(), "B");
  // B moved from index 1 to 0, so KäyttäjäNro follows it.
  EXPECT_EQ(k.app->KäyttäjäNro, 0);
  EXPECT_FALSE(k.v.tiimalasi);
}

// Another program saves Merkkikoko 8 and a hidden keyboard. The form must open showing those
// values, not the ones this program had in memory.
TEST(Yhteiskansio, TheSettingsWindowOpensWithTheFilesSettings) {
  Kansio k("Nimi=A\r\n");
  Asetukset muualla = k.app->asetukset;
  muualla.Merkkikoko = 8;
  muualla.NäppäimistöNäkyvillä = 0;
  ASSERT_EQ(TallennaParametrit(muualla, k.polku("Paramet.Dat")), "");
  bool pieni = false, näkyvillä = true;
  modaalissa([&](QWidget* w) {
    auto* f = dynamic_cast<ParametriForm*>(w);
    ASSERT_TRUE(f);
    pieni = f->MerkkikokoOptionButton[0]->isChecked();
    näkyvillä = f->NäppäimistöNäkyvilläCheckBox->isChecked();
    // The form is cancelled, yet app->asetukset already equals the file's values, so the reload
    // happens when the form opens.
    f->reject();
  });
  k.ikkuna->AvaaParametrit();
  EXPECT_TRUE(pieni);
  EXPECT_FALSE(näkyvillä);
  EXPECT_EQ(k.app->asetukset, muualla);
}

// The form is built before the other program saves RivimääräRuudussa 6. OK must keep that 6 and
// add only the checkbox change.
TEST(Yhteiskansio, SettingsOkKeepsWhatAnotherProgramSaved) {
  Kansio k("Nimi=A\r\n");
  ParametriForm f(*k.ui);
  // Saved elsewhere while this window was open.
  Asetukset muualla = k.app->asetukset;
  muualla.RivimääräRuudussa = 6;
  ASSERT_EQ(TallennaParametrit(muualla, k.polku("Paramet.Dat")), "");
  f.NäytetäänKäsKirjainCheckBox->setChecked(true);
  f.Ok->click();
  Asetukset odotettu = muualla;
  // A checked NäytetäänKäsKirjain box is stored as -1.
  odotettu.NäytetäänKäsKirjain = -1;
  EXPECT_EQ(LueParametrit(k.polku("Paramet.Dat")), odotettu);
  EXPECT_EQ(k.app->asetukset, odotettu);
}

// Closing while another program holds the folder's lock: the learner is
// asked, and "Ei" saves nothing and says so; at a session's end nobody is
// asked and the save waits for the lock.
TEST(Yhteiskansio, ClosingAsksWhenAnotherProgramKeepsTheFolderLockedASessionsEndDoesNot) {
  // Each case gets a fresh fixture and folder.
  for (const bool istunnonLoppu : {false, true}) {
    Kansio k("Nimi=A\r\n");
    // Held in a unique_ptr so the release thread can drop the lock with reset().
    auto toinen = std::make_unique<QLockFile>(k.polku("Sormeri.lock"));
    // tryLock(0) takes the lock at once or fails without waiting.
    ASSERT_TRUE(toinen->tryLock(0));
    // The queued answer "B" feeds the add-user prompt, so B exists only in memory until the close
    // saves it.
    k.v.vastaukset = {QString("B")};
    k.ikkuna->LisääKäyttäjä->click();
    // Cleared so that only what the close asks or says is counted.
    k.v.tapahtumat.clear();
    k.ui->istuntoPäättyy = istunnonLoppu;
    std::thread vapautus;
    if (istunnonLoppu)
      vapautus = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        toinen.reset();
      });
    k.ikkuna->close();
    if (vapautus.joinable()) vapautus.join();
    if (istunnonLoppu) {
      // At a session's end nothing is shown, and B reaches the file once the lock is free.
      EXPECT_EQ(k.v.tapahtumat, QStringList());
      EXPECT_EQ(lue(k.polku("Kayttaja.Dat")), "Nimi=A\r\nNimi=B\r\n");
    } else {
      // The two events are the question and then the warning. On failure the stream prints every
      // event.
      ASSERT_EQ(k.v.tapahtumat.size(), 2) << k.v.tapahtumat.join('\n').toStdString();
      EXPECT_TRUE(k.v.tapahtumat[0].startsWith("Kysy: Tiedostoa Kayttaja.Dat ei voi vielä tallentaa"));
      EXPECT_EQ(k.v.tapahtumat[1],
                "Varoita: Käyttäjätietoja ei voitu tallentaa tiedostoon Kayttaja.Dat:\ntoinen Sormeri-ohjelma "
                "tallensi samaan aikaan, eikä tiedostoa tallennettu");
      // The file keeps only A, since the refused save wrote nothing.
      EXPECT_EQ(lue(k.polku("Kayttaja.Dat")), "Nimi=A\r\n");
    }
    // The program ends exactly once in both cases, even when the save was refused.
    EXPECT_EQ(k.lopetukset, 1);
  }
}
