#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "Valeet.h"
#include "base/ui/Alusta.h"
#include "keyboard/ui/NappaimistoForm.h"

namespace {

struct Näppäimistötesti : Testiympäristö {
  QWidget harjoitus;  // stands in for the key drill window

  Näppäimistötesti() {
    harjoitus.setWindowTitle("Näppäinharjoitukset");
    harjoitus.setGeometry(100, 80, 720, 300);
    harjoitus.show();
  }
  NäppäimistöForm* näppäimistö() { return NäppäimistöForm::hae(*ui); }
  NäppäimistöForm* näytä() {
    NäppäimistöForm* k = näppäimistö();
    k->Näppäimistöruutuun(&harjoitus);
    return k;
  }
  // The key that stands off its place, −1 when all rest.
  static int painettu(const NäppäimistöForm& k) {
    // The resting model is built at the form's own font size, so every key area is comparable.
    Näppäimistömalli lepo;
    lepo.LuoNäppäimistö(k.malli().mittakaava().Merkkikoko);
    int löydetty = -1;
    for (int i = 0; i < NäppäinLkm; ++i)
      if (k.malli().näppäin(i).alue() != lepo.näppäin(i).alue()) löydetty = löydetty == -1 ? i : -3;
    return löydetty;
  }
  // Runs toiminto and tells which key was down while it waited.
  template <typename F>
  int painettuKesken(NäppäimistöForm* k, F toiminto) {
    // -2 survives only if the timer never ran. If toiminto returns without running an event loop,
    // the processEvents below fires the timer afterwards, so it reads the state the action left
    // behind.
    int kesken = -2;
    QTimer::singleShot(0, k, [&] { kesken = painettu(*k); });
    toiminto();
    QCoreApplication::processEvents();
    return kesken;
  }
};

}  // namespace

TEST(NappaimistoForm, BuildsTheKeyboardFromTheFontSize) {
  struct Tapaus {
    float merkkikoko;
    int korkeus, oikeaReuna;  // pixels: 2533 and 6315 twips, 3775 and 10365
  };
  // Each case pairs a font size with the frame height and the right edge of the rightmost key that
  // it must produce.
  for (const Tapaus& t : {Tapaus{8, 169, 421}, Tapaus{12, 252, 691}}) {
    SCOPED_TRACE(t.merkkikoko);
    Näppäimistötesti e;
    e.app->asetukset.Merkkikoko = t.merkkikoko;
    NäppäimistöForm* k = e.näppäimistö();
    EXPECT_EQ(e.ui->NäppäimistöForm.data(), k);
    EXPECT_EQ(NäppäimistöForm::hae(*e.ui), k);
    EXPECT_TRUE(k->malli().Luotu);
    EXPECT_EQ(k->windowTitle(), "Näppäimistö");
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(k->frameGeometry().height(), t.korkeus);
    // Equal minimum and maximum heights make the height fixed.
    EXPECT_EQ(k->minimumHeight(), k->maximumHeight());

    // Every key has its own place; keys of a row meet without gaps.
    QSet<QPair<int, int>> paikat;
    int oikea = 0;
    for (int i = 0; i < NäppäinLkm; ++i) {
      const QRect r = k->näppäimenRuutu(i);
      EXPECT_FALSE(r.isEmpty()) << i;
      paikat.insert({r.x(), r.y()});
      oikea = std::max(oikea, r.right() + 1);
    }
    // Distinct top-left corners for all keys mean no two keys share a place.
    EXPECT_EQ(paikat.size(), NäppäinLkm);
    EXPECT_EQ(oikea, t.oikeaReuna);
    // Keys 0 to 12 form one row in which each key starts the pixel after the previous one ends.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(k->näppäimenRuutu(i).left(), k->näppäimenRuutu(i - 1).right() + 1);
  }
}

TEST(NappaimistoForm, IsAToolWindowThatLeavesTheFocusAlone) {
  Näppäimistötesti e;
  NäppäimistöForm* k = e.näppäimistö();
  const Qt::WindowFlags f = k->windowFlags();
  EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(f & Qt::WindowDoesNotAcceptFocus);
  // Tool windows get no close, minimize or maximize hints here.
  EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(k->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST(NappaimistoForm, SitsUnderTheDrillAndFollowsIt) {
  Näppäimistötesti e;
  e.app->HarjoitusNro = 4;
  NäppäimistöForm* k = e.näytä();
  ASSERT_TRUE(k->isVisible());
  EXPECT_EQ(k->SeurattavaIkkuna(), &e.harjoitus);
  auto alla = [&] {
    const QRect h = e.harjoitus.frameGeometry(), n = k->frameGeometry();
    // "Under" means the same left edge and width, with the top starting one pixel below the
    // drill's frame.
    return n.left() == h.left() && n.top() == h.bottom() + 1 && n.width() == h.width();
  };
  EXPECT_TRUE(alla());
  EXPECT_EQ(k->frameGeometry().height(), 252);  // 3775 twips, the title bar included
  EXPECT_TRUE(e.v.tiimalasi);
  EXPECT_FALSE(k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));  // beside the drill, not over it

  // The drill moves and grows: the keyboard follows at the next tick.
  e.harjoitus.setGeometry(160, 40, 800, 260);
  EXPECT_FALSE(alla());
  EXPECT_TRUE(k->seuraa());
  // The follow timer's slot is called directly instead of waiting for a real tick.
  k->Timer2_Timer();
  EXPECT_TRUE(alla());
  // Only the position and width follow the drill; the height stays fixed even though the drill
  // changed size.
  EXPECT_EQ(k->frameGeometry().height(), 252);

  // Hidden, it neither follows nor keeps its timer running.
  k->hide();
  EXPECT_FALSE(k->seuraa());
  const QRect ennen = k->frameGeometry();
  e.harjoitus.move(10, 10);
  // A tick while hidden must not move the window.
  k->Timer2_Timer();
  EXPECT_EQ(k->frameGeometry(), ennen);
}

TEST(NappaimistoForm, ShowsTheLessonsArrowsAndTheBorders) {
  struct Tapaus {
    int harjoitus;
    qint16 rajat;
    const char16_t* nuolet;
  };
  // Lessons 1 and 0 show no arrows. Rajat follows whether the border setting is nonzero, so lesson
  // 13 with 0 shows arrows but no borders.
  for (const Tapaus& t : {Tapaus{4, -1, u"A\x01Ö\x02"}, Tapaus{13, 0, u"AZÖÅÖ-"}, Tapaus{1, -1, u""},
                          Tapaus{0, -1, u""}}) {
    SCOPED_TRACE(t.harjoitus);
    Näppäimistötesti e;
    e.app->HarjoitusNro = qint16(t.harjoitus);
    e.app->asetukset.NäppäimistössäNäppäinrajat = t.rajat;
    NäppäimistöForm* k = e.näytä();
    EXPECT_EQ(k->opastus().NäytetytNuolet, QString::fromUtf16(t.nuolet));
    EXPECT_EQ(k->opastus().Rajat, t.rajat != 0);
  }
}

TEST(NappaimistoForm, ANewDrillReplacesTheArrowsOfTheLastOne) {
  Näppäimistötesti e;
  e.app->HarjoitusNro = 13;
  NäppäimistöForm* k = e.näytä();
  e.app->HarjoitusNro = 2;
  k->Näppäimistöruutuun(&e.harjoitus);
  // Lesson 2's arrows replace those of lesson 13; nothing of the earlier set remains.
  EXPECT_EQ(k->opastus().NäytetytNuolet, "JUFR");
}

TEST(NappaimistoForm, HiddenWhenTheSettingIsOff) {
  Näppäimistötesti e;
  e.app->asetukset.NäppäimistöNäkyvillä = 0;
  e.app->asetukset.NäytetäänKäsKirjain = -1;
  e.app->HarjoitusNro = 4;
  NäppäimistöForm* k = e.näytä();
  EXPECT_FALSE(k->isVisible());
  EXPECT_FALSE(k->seuraa());
  EXPECT_FALSE(k->opastus().Rajat);
  const double alku = e.kello.mono;
  // Even with blinking switched on, a hidden keyboard moves no key and waits no time.
  EXPECT_EQ(e.painettuKesken(k, [&] { k->VilkutaNäppäintä("a"); }), -1);
  EXPECT_EQ(e.kello.mono, alku);
}

// Lines are ANDed with what lies beneath: the blue border stays blue over
// the white gap under the number row, loses red and green over a grey cap,
// and turns black where the red arrow crosses it.
TEST(NappaimistoForm, BordersAndArrowsAreAndedOverTheKeys) {
  Näppäimistötesti e;
  e.app->HarjoitusNro = 13;
  NäppäimistöForm* k = e.näytä();
  // grab paints the window into an image so single pixels can be checked.
  const QImage kuva = k->grab().toImage();
  ASSERT_EQ(kuva.width(), k->width());
  EXPECT_EQ(kuva.pixelColor(140, 56), QColor(0, 0, 255));  // border in the gap
  const QColor kannella = kuva.pixelColor(153, 30);          // border over key 3
  EXPECT_EQ(kannella.red(), 0);
  EXPECT_EQ(kannella.green(), 0);
  EXPECT_LT(kannella.blue(), 255);
  EXPECT_GT(kannella.blue(), 0);
  // The middle of the space bar has no line over it, so its grey cap shows with red equal to
  // green.
  const QColor pelkkä = kuva.pixelColor(k->näppäimenRuutu(55).center());  // the space bar, no lines
  EXPECT_GT(pelkkä.red(), 200);
  EXPECT_EQ(pelkkä.red(), pelkkä.green());

  int mustia = 0;
  for (int y = 0; y < kuva.height(); ++y)
    for (int x = 0; x < kuva.width(); ++x)
      if (kuva.pixel(x, y) == qRgb(0, 0, 0)) ++mustia;
  // At least one pure black pixel shows that an arrow was ANDed over a border.
  EXPECT_GT(mustia, 0);
  e.app->HarjoitusNro = 0;
  e.app->asetukset.NäppäimistössäNäppäinrajat = 0;
  // The keyboard is removed and rebuilt with no lesson and no borders, so the same point turns
  // white; that proves the blue came from the border.
  e.ui->PoistaNäppäimistö();
  const QImage tyhjä = e.näytä()->grab().toImage();
  EXPECT_EQ(tyhjä.pixelColor(140, 56), QColor(Qt::white));
}

TEST(NappaimistoForm, BlinksTheKeyOfTheNextCharacter) {
  struct Tapaus {
    const char16_t* merkki;
    qint16 vilkutus;
    bool näkyvissä;
    int näppäin;  // −1: nothing moves, no time passes
  };
  // An empty character still blinks key 14. "!", blinking switched off (0) and a hidden keyboard
  // each leave everything at rest.
  const Tapaus tapaukset[] = {
      {u"a", -1, true, 29}, {u"", -1, true, 14},   {u"ö", -1, true, 38}, {u" ", -1, true, 55},
      {u"!", -1, true, -1}, {u"a", 0, true, -1}, {u"a", -1, false, -1},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(QString::fromUtf16(t.merkki).toStdString() + " " + std::to_string(t.vilkutus) + " " +
                 std::to_string(t.näkyvissä));
    Näppäimistötesti e;
    e.app->asetukset.NäytetäänKäsKirjain = t.vilkutus;
    NäppäimistöForm* k = e.näytä();
    if (!t.näkyvissä) k->hide();
    const double alku = e.kello.mono;
    bool vilkkui = false;
    // Vilkkuu is sampled while the blink is waiting; afterwards it must be false again.
    QTimer::singleShot(0, k, [&] { vilkkui = k->Vilkkuu(); });
    EXPECT_EQ(e.painettuKesken(k, [&] { k->VilkutaNäppäintä(QString::fromUtf16(t.merkki)); }), t.näppäin);
    EXPECT_EQ(Näppäimistötesti::painettu(*k), -1);
    EXPECT_FALSE(k->Vilkkuu());
    EXPECT_EQ(vilkkui, t.näppäin >= 0);
    if (t.näppäin >= 0) {
      // A blink holds its key down for 0.6 to under 0.7 seconds of the clock.
      EXPECT_GE(e.kello.mono - alku, 0.6);
      EXPECT_LT(e.kello.mono - alku, 0.7);
    } else {
      EXPECT_EQ(e.kello.mono, alku);
    }
  }
}

TEST(NappaimistoForm, BlinksDoNotNest) {
  Näppäimistötesti e;
  e.app->asetukset.NäytetäänKäsKirjain = -1;
  NäppäimistöForm* k = e.näytä();
  const double alku = e.kello.mono;
  int kesken = -2;
  QTimer::singleShot(0, k, [&] {
    // The second blink comes from inside the first one's wait, while key 29 of "a" is down.
    k->VilkutaNäppäintä("s");  // arrives while a is down
    kesken = Näppäimistötesti::painettu(*k);
  });
  k->VilkutaNäppäintä("a");
  EXPECT_EQ(kesken, 29);
  EXPECT_EQ(Näppäimistötesti::painettu(*k), -1);
  // The total stays under one blink's length, so "s" neither waits a second time nor nests inside
  // "a".
  EXPECT_LT(e.kello.mono - alku, 0.7);
}

TEST(NappaimistoForm, ABlinkLeavesNoRedrawPending) {
  Näppäimistötesti e;
  e.app->asetukset.NäytetäänKäsKirjain = -1;
  e.app->HarjoitusNro = 5;
  NäppäimistöForm* k = e.näytä();
  k->repaint();
  // repaint leaves the redraw flag set, and Timer1_Timer clears it without changing lesson 5's
  // arrows "KIDE".
  EXPECT_TRUE(k->uudelleenpiirtoOdottaa());
  k->Timer1_Timer();
  EXPECT_FALSE(k->uudelleenpiirtoOdottaa());
  EXPECT_EQ(k->opastus().NäytetytNuolet, "KIDE");
  EXPECT_FALSE(k->opastus().PiirräUudelleen);

  // A blink must not set the redraw flag again or disturb the arrows.
  k->VilkutaNäppäintä("k");
  EXPECT_FALSE(k->uudelleenpiirtoOdottaa());
  EXPECT_EQ(k->opastus().NäytetytNuolet, "KIDE");
}

TEST(NappaimistoForm, TypedCharacterBlinksItsKey) {
  Näppäimistötesti e;
  e.app->asetukset.NäytetäänKäsKirjain = -1;
  NäppäimistöForm* k = e.näytä();
  // Typing D blinks key 31, while Shift alone, which carries no character, blinks nothing.
  EXPECT_EQ(e.painettuKesken(k, [&] { QTest::keyClick(k, Qt::Key_D, Qt::NoModifier); }), 31);
  EXPECT_EQ(e.painettuKesken(k, [&] { QTest::keyClick(k, Qt::Key_Shift, Qt::NoModifier); }), -1);
}

TEST(NappaimistoForm, ClickPressesTheKeyTenTimes) {
  Näppäimistötesti e;
  NäppäimistöForm* k = e.näytä();
  const double alku = e.kello.mono;
  // On the label of Q, and on the plain face of the space bar.
  EXPECT_EQ(e.painettuKesken(k, [&] { QTest::mouseClick(k, Qt::LeftButton, {}, k->kirjaimenRuutu(16).center()); }),
            16);
  // After the ten presses the counter reads 11.
  EXPECT_EQ(k->PainallusNro(), 11);
  // Ten presses take 6.0 to under 6.5 seconds, so each press lasts just over 0.6 seconds.
  EXPECT_GE(e.kello.mono - alku, 6.0);
  EXPECT_LT(e.kello.mono - alku, 6.5);
  EXPECT_EQ(e.painettuKesken(k, [&] { QTest::mouseClick(k, Qt::LeftButton, {}, k->näppäimenRuutu(55).center()); }),
            55);
  // The margin is no key.
  const double ennen = e.kello.mono;
  // A click in the margin, outside every key rectangle, costs no time.
  QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(e.kello.mono, ennen);
}

TEST(NappaimistoForm, ASecondClickRestartsTheCount) {
  Näppäimistötesti e;
  NäppäimistöForm* k = e.näytä();
  const double alku = e.kello.mono;
  // The click on A arrives from inside the first wait of the space bar's presses.
  QTimer::singleShot(0, k, [&] { k->Näppäin_Click(29); });
  k->Näppäin_Click(55);
  // Ten presses of A inside the first of the space bar, which then ends:
  // not ten of each.
  EXPECT_GE(e.kello.mono - alku, 6.3);
  EXPECT_LT(e.kello.mono - alku, 7.0);
  EXPECT_EQ(Näppäimistötesti::painettu(*k), -1);
}

TEST(NappaimistoForm, DestroyedAndBuiltAnewWithTheNewSize) {
  Näppäimistötesti e;
  NäppäimistöForm* k = e.näytä();
  EXPECT_EQ(k->frameGeometry().height(), 252);
  e.ui->PoistaNäppäimistö();
  // Removing the keyboard clears the pointer held by ui, so the next hae builds a new form.
  EXPECT_TRUE(e.ui->NäppäimistöForm.isNull());
  e.app->asetukset.Merkkikoko = 10;
  NäppäimistöForm* uusi = e.näppäimistö();
  EXPECT_EQ(uusi->malli().mittakaava().Merkkikoko, 10);
  // The new form takes the new font size; its height comes from the px helper, and it starts
  // hidden with no arrows.
  EXPECT_EQ(uusi->frameGeometry().height(), px(3154));
  EXPECT_FALSE(uusi->isVisible());
  EXPECT_TRUE(uusi->opastus().NäytetytNuolet.isEmpty());
}

// No arrow of any lesson hides a label, at any key size: every label reads
// the same pixels with the arrows as without them, and each arrow still
// shows its red inside the key it points at. ctest runs this at scale 2 too.
TEST(NappaimistonPikselit, NoArrowCoversALabel) {
  // Light red ANDed over a grey cap, or over the blue border (black).
  auto punaista = [](QRgb c) { return qGreen(c) == 0 && qBlue(c) == 0 && qRed(c) > 0; };
  for (const float koko : {8.0f, 10.0f, 12.0f, 14.0f}) {
    Näppäimistötesti e;
    e.app->asetukset.Merkkikoko = koko;
    // The drill is made wide enough that the keyboard, which takes the drill's width, has room for
    // its keys at every font size.
    e.harjoitus.setGeometry(100, 80, px(10600), 300);
    NäppäimistöForm* k = e.näytä();
    const QImage paljas = k->grab().toImage();
    // The grab may carry a device pixel ratio; fyysinen scales logical rectangles to image pixels.
    // At ratio 2, a rectangle at (10, 5) of 20×8 becomes (20, 10) of 40×16.
    const qreal dpr = paljas.devicePixelRatio();
    auto fyysinen = [dpr](const QRect& r) {
      return QRect((QPointF(r.topLeft()) * dpr).toPoint(), (QSizeF(r.size()) * dpr).toSize());
    };
    // Lessons 2 to 19 are checked against the same bare image, which was grabbed before any lesson
    // was set.
    for (int h = 2; h <= 19; ++h) {
      SCOPED_TRACE(testing::Message() << "font size " << koko << ", lesson " << h);
      e.app->HarjoitusNro = qint16(h);
      k->Näppäimistöruutuun(&e.harjoitus);
      const QImage kuva = k->grab().toImage();
      ASSERT_EQ(kuva.size(), paljas.size());
      for (int i = 0; i < NäppäinLkm; ++i) {
        const QRect r = fyysinen(k->kirjaimenRuutu(i));
        int erit = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
          for (int x = r.left(); x <= r.right(); ++x) erit += kuva.pixel(x, y) != paljas.pixel(x, y);
        EXPECT_EQ(erit, 0) << "label " << i << " \"" << k->malli().näppäin(i).kirjain.toStdString() << "\"";
      }
      for (const Nuoli& n : Nuolet(k->malli(), HarjoituksenNuolet(h))) {
        const QRect r = fyysinen(k->näppäimenRuutu(n.mihin));
        int punaisia = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
          for (int x = r.left(); x <= r.right(); ++x) punaisia += punaista(kuva.pixel(x, y));
        // The red is required on at least 10 logical pixels, which is 10·dpr² image pixels.
        EXPECT_GT(punaisia, 10 * dpr * dpr) << "arrow to key " << n.mihin;
      }
    }
  }
}
