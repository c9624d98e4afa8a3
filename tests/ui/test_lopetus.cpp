// A logout or shutdown while a drill is open: the drill stores its progress
// as closing it would, the users are written once, and the program ends.
#include <gtest/gtest.h>

#include <QTest>

#include "Valeet.h"
#include "frame/ui/Lopetus.h"
#include "base/ui/Syottoruutu.h"
#include "lessons/ui/NapHarj.h"
#include "texts/ui/Nopeustesti.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

struct Istunto : Testiympäristö {
  Istunto() {
    app->Käyttäjät = {"Testi"};
    app->KäyttäjäNro = 0;
    app->asetukset.RivinLopetusVälilyönnillä = 0;
    for (int i = 1; i <= 9; ++i) app->puskuri.lisää(QString("rivi %1 on tassa").arg(i));
  }
  // Types the lines into the open drill, a little of the next, and ends the
  // session from inside the drill's own event loop, as a signal would.
  void lopetaKirjoitettua(int rivejä) {
    modaalissa([this, rivejä](QWidget* w) {
      auto* d = dynamic_cast<Harjoitusikkuna*>(w);
      ASSERT_NE(d, nullptr);
      for (int i = 1; i <= rivejä; ++i) {
        QTest::keyClicks(d->Syöttöruutu, QString("rivi %1 on tassa").arg(i));
        QTest::keyClick(d->Syöttöruutu, Qt::Key_Return);
      }
      QTest::keyClicks(d->Syöttöruutu, "rivi");
      LopetaIstunto(*ui);
    });
  }
  QByteArray tiedosto() const { return lue(polku("Kayttaja.Dat")); }
};

}  // namespace

TEST(Istunnonloppu, AKeyDrillIsStoredAsClosingWouldStoreIt) {
  Istunto t;
  t.app->HarjoitusNro = 5;
  t.lopetaKirjoitettua(3);
  NapHarj::AloitaNäppäilyharjoitus(*t.ui);
  EXPECT_EQ(*t.app->edistyminen.harjoitus(0, 5), (Harjoitustulos{4, 4, 3 * 15 + 4, 0, 0}));
  EXPECT_EQ(t.tiedosto(), "Nimi=Testi\r\nHarjoitus 5= 4, 4, 49, 0, 0\r\n");
  EXPECT_EQ(t.lopetukset, 1);
  // Nothing waits for an answer while the session ends.
  EXPECT_TRUE(t.v.tapahtumat.filter("Varoita").isEmpty());
  LopetaIstunto(*t.ui);  // once is enough
  EXPECT_EQ(t.lopetukset, 1);
}

TEST(Istunnonloppu, ATextDrillIsStoredAsClosingWouldStoreIt) {
  Istunto t;
  t.app->TekstiNro = TekstiharjoitusIndeksi(t.app->edistyminen, "kissa.Har");
  t.lopetaKirjoitettua(3);
  Tekstiharjoitukset::AloitaTekstiharjoitus(*t.ui);
  EXPECT_EQ(*t.app->edistyminen.teksti(0, t.app->TekstiNro), (Harjoitustulos{4, 4, 49, 0, 0}));
  EXPECT_EQ(t.tiedosto(), "Nimi=Testi\r\nTekstiharjoitus 'kissa.Har' = 4, 4, 49, 0, 0\r\n");
  EXPECT_EQ(t.lopetukset, 1);
}

TEST(Istunnonloppu, ASpeedTestCutShortStoresNothingButTheUsers) {
  Istunto t;
  t.app->NopeustestiNro = NopeustestiIndeksi(t.app->edistyminen, "juna.Nop");
  t.lopetaKirjoitettua(2);
  Nopeustesti::AloitaNopeustesti(*t.ui);
  EXPECT_EQ(*t.app->edistyminen.nopeustesti(0, t.app->NopeustestiNro), Nopeustulos{});
  EXPECT_EQ(t.tiedosto(), "Nimi=Testi\r\n");
  EXPECT_EQ(t.lopetukset, 1);
}
