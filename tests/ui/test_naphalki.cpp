// The drill from chosen letters offscreen: typed letters toggle the choice,
// Enter makes the material and the drill runs on it as lesson 0.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Valeet.h"
#include "base/ui/Sivuruutu.h"
#include "lessons/ui/NapHalKi.h"
#include "lessons/ui/NapHarj.h"

namespace {

struct NapValinta : Testiympäristö {
  NapValinta() {
    app->Käyttäjät = {QStringLiteral("Testi")};
    app->KäyttäjäNro = 0;
    app->HarjoitusNro = 7;
  }
  void oppitunnit() {
    for (int n = 1; n <= 19; ++n) {
      const QString nimi = QStringLiteral("Harj%1.txt").arg(n);
      QFile::copy(QStringLiteral(SORMERI_DATA_DIR "/") + nimi, polku(nimi));
    }
  }
};

}  // namespace

TEST(NapHalKiIkkuna, TypedLettersToggleTheChoice) {
  NapValinta t;
  NapHalKi w(*t.ui);
  w.show();
  w.setFocus();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Näppäinharjoitus halutuista kirjaimista"));
  EXPECT_EQ(w.ValitutKirjaimet->text(), QStringLiteral("ASDFJKLÖ\n"));
  QTest::keyClicks(&w, QStringLiteral("eiue"));
  EXPECT_EQ(w.valitut(), QStringLiteral("ASDFJKLÖ\r\nIU"));
  EXPECT_EQ(w.ValitutKirjaimet->text(), QStringLiteral("ASDFJKLÖ\nIU"));
  // What the typing chose, where a screen reader hears it: on the window
  // that has the keyboard.
  EXPECT_EQ(w.accessibleDescription(), QStringLiteral("Valitut kirjaimet: ASDFJKLÖIU"));
  QTest::keyClicks(&w, QStringLiteral("a "));
  EXPECT_EQ(t.v.tapahtumat, QStringList{"Ilmoita: Kirjain 'A' on perusrivillä, joten se tulee aina "
                                        "automaattisesti mukaan"});
  EXPECT_EQ(w.valitut(), QStringLiteral("ASDFJKLÖ\r\nIU"));
  // Esc is the cancel button.
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(NapHalKiIkkuna, WithoutMaterialNoDrill) {
  NapValinta t;  // no lesson files and nothing chosen
  NapHalKi w(*t.ui);
  w.show();
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(t.v.tapahtumat.last(),
            QStringLiteral("Ilmoita: Valituista kirjaimista ei saatu yhtään harjoitusriviä. Valitse lisää kirjaimia."));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(t.app->puskuri.RiviLkm, 0);
}

TEST(NapHalKiIkkuna, EnterMakesTheMaterialAndTheDrillRunsAsLessonZero) {
  NapValinta t;
  t.oppitunnit();
  QStringList sivu;
  QString tila;
  int vaihe = 0;
  QTimer ajastin;
  ajastin.setInterval(10);
  QObject::connect(&ajastin, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* valinta = dynamic_cast<NapHalKi*>(w); valinta && vaihe == 0) {
      ++vaihe;
      QTest::keyClicks(valinta, QStringLiteral("ei"));
      QTest::keyClick(valinta, Qt::Key_Return);
      tila = valinta->Huomautusteksti->text();
    } else if (auto* drilli = dynamic_cast<NapHarj*>(w); drilli && vaihe == 1) {
      ++vaihe;
      sivu = drilli->Tekstiruutu->rivit();
      drilli->Lopeta->click();
    }
  });
  ajastin.start();
  QTimer::singleShot(5000, &ajastin, [] {
    ADD_FAILURE() << "the drill did not come and go";
    while (QWidget* w = QApplication::activeModalWidget()) w->hide();
  });
  NapHalKi::Avaa(*t.ui);
  EXPECT_EQ(vaihe, 2);
  EXPECT_EQ(t.app->HarjoitusNro, 0);
  EXPECT_TRUE(tila.startsWith(QStringLiteral("Tehdään aineistoa harjoituksesta ")));
  ASSERT_FALSE(sivu.isEmpty());
  // The two pair groups share a line; words from the lessons follow.
  EXPECT_TRUE(sivu.first().startsWith(QStringLiteral("aese defe jeke leöe aisi difi jiki liöi ")));
  EXPECT_GE(t.app->puskuri.RiviLkm, 2);
  // Lesson 0 keeps no progress.
  EXPECT_FALSE(QFile::exists(t.polku("Kayttaja.Dat")));
}
