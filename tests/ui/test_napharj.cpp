// The key drill window offscreen: what a key press shows (pointer, marks,
// counters, beeps), pages, the questions before it opens, the keyboard window
// under it, the blink timer and what closing writes.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Valeet.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "keyboard/ui/NappaimistoForm.h"
#include "lessons/ui/NapHarj.h"

namespace {


struct Harjoitusdrilli : Testiympäristö {
  std::unique_ptr<NapHarj> d;

  Harjoitusdrilli() {
    app->Käyttäjät = {QStringLiteral("Testi")};
    app->KäyttäjäNro = 0;
    app->HarjoitusNro = 5;
  }
  ~Harjoitusdrilli() { d.reset(); }
  void aineisto(const QStringList& rivit) {
    app->puskuri.tyhjennä();
    for (const QString& r : rivit) app->puskuri.lisää(r);
  }
  bool avaa() {
    d = std::make_unique<NapHarj>(*ui);
    return d->valmistele();
  }
  void kirjoita(const QString& s) { QTest::keyClicks(d->Syöttöruutu, s); }
  void enter() { QTest::keyClick(d->Syöttöruutu, Qt::Key_Return); }
  Harjoitustulos& tulos() { return *app->edistyminen.harjoitus(0, 5); }
  QWidget* näppäimistö() const { return ui->NäppäimistöForm.data(); }
};

// The ink of a one-character label, in its window's pixels.
QRectF muste(const QLabel* l) {
  const QFontMetricsF fm(l->font());
  return fm.tightBoundingRect(l->text()).translated(l->pos() + QPointF(0, fm.ascent()));
}

// True when the point lies in the text cell that starts at alku; seuraava is
// the start of the next row's next cell.
bool solussa(QPointF p, QPoint alku, QPoint seuraava) {
  return p.x() >= alku.x() && p.x() < seuraava.x() && p.y() >= alku.y() && p.y() < seuraava.y();
}

}  // namespace

TEST(NapHarjIkkuna, KeysShowPointerMarksAndCounters) {
  Harjoitusdrilli t;
  t.aineisto({"kala sala", "lasi", "aasi", "kissa"});
  ASSERT_TRUE(t.avaa());
  NapHarj& d = *t.d;
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Näppäinharjoitukset"));
  EXPECT_EQ(d.Tekstiruutu->rivit().mid(0, 5),
            QStringList({"kala sala", "", "lasi", "", "aasi"}));
  EXPECT_EQ(d.KirjoitettulkmTeksti->text(), QStringLiteral("Kirjoitettu: 0/22"));
  EXPECT_EQ(d.VirhelkmTeksti->text(), QStringLiteral("Virheitä: 0"));

  t.kirjoita(QStringLiteral("ke"));
  EXPECT_EQ(d.Syöttöruutu->teksti(), QStringLiteral("ke"));
  EXPECT_EQ(d.KirjoitettulkmTeksti->text(), QStringLiteral("Kirjoitettu: 2/22"));
  EXPECT_EQ(d.VirhelkmTeksti->text(), QStringLiteral("Virheitä: 1"));
  EXPECT_EQ(t.v.piippaukset, 1);
  // One mark, over the e in the input box.
  ASSERT_EQ(d.VirheenMerkintä.size(), 2);
  const QLabel* merkki = d.VirheenMerkintä[1];
  EXPECT_TRUE(merkki->isVisible());
  EXPECT_EQ(merkki->text(), QStringLiteral("/"));
  EXPECT_TRUE(solussa(muste(merkki).center(), d.syötönKohta(0, 1), d.syötönKohta(1, 2)));
  // The pointer under the third character of the page: its tip in the blank
  // row, under the middle of the character.
  EXPECT_EQ(d.OsoitinCaption->text(), QStringLiteral("^"));
  const auto osoitin = [&](int rivi, int sarake) {
    const QRectF m = muste(d.OsoitinCaption);
    return solussa(QPointF(m.center().x(), m.top()), d.sivunKohta(rivi, sarake),
                   d.sivunKohta(rivi + 1, sarake + 1));
  };
  EXPECT_TRUE(osoitin(1, 2));

  // Editing keys are refused with a beep; the text stays as typed.
  QTest::keyClick(d.Syöttöruutu, Qt::Key_Backspace);
  QTest::keyClick(d.Syöttöruutu, Qt::Key_Left);
  EXPECT_EQ(d.Syöttöruutu->teksti(), QStringLiteral("ke"));
  EXPECT_EQ(t.v.piippaukset, 3);

  // Enter: the next line one blank row lower, the pointer with it.
  t.enter();
  EXPECT_EQ(d.Syöttöruutu->teksti(), QStringLiteral("ke\n\n"));
  EXPECT_EQ(d.VirhelkmTeksti->text(), QStringLiteral("Virheitä: 8"));
  EXPECT_TRUE(osoitin(3, 0));
  t.kirjoita(QStringLiteral("lasx"));
  EXPECT_EQ(d.VirheenMerkintä.size(), 3);
  // A blank at the end of the line ends it; at the end of line 3 it turns
  // the page, and the marks leave with their page.
  t.kirjoita(QStringLiteral(" aasi "));
  EXPECT_EQ(d.Tekstiruutu->rivit().first(), QStringLiteral("kissa"));
  EXPECT_TRUE(d.Syöttöruutu->teksti().isEmpty());
  EXPECT_EQ(d.VirheenMerkintä.size(), 1);
  EXPECT_TRUE(osoitin(1, 0));
}

TEST(NapHarjIkkuna, DeadKeyCharactersAreJudgedLikeKeys) {
  Harjoitusdrilli t;
  t.aineisto({"kahvila é", "sala"});
  ASSERT_TRUE(t.avaa());
  t.kirjoita(QStringLiteral("kahvila "));
  QInputMethodEvent ime;
  ime.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(t.d->Syöttöruutu, &ime);
  EXPECT_EQ(t.d->Syöttöruutu->teksti(), QStringLiteral("kahvila é"));
  EXPECT_EQ(t.d->harjoitus().VirheLkm, 0);
  EXPECT_EQ(t.d->harjoitus().MerkkiLkm, 9);
}

TEST(NapHarjIkkuna, QuestionsComeBeforeTheWindowAndResumeShowsThePage) {
  Harjoitusdrilli t;
  const QString pitkä(61, u'x');
  t.aineisto({"kala", "sala", "lasi", "aasi", pitkä, "kassa"});
  t.tulos() = {5, 2, 40, 6, 0};
  t.v.kyllä = {true};
  bool näkyi = true;
  t.v.viestissä = [&](const QString&) { näkyi = näkyi && t.d && t.d->isVisible(); };
  ASSERT_TRUE(t.avaa());
  EXPECT_FALSE(näkyi);
  EXPECT_EQ(t.v.tapahtumat,
            QStringList({QStringLiteral("Ilmoita: Rivin pituus liian pitkä:\n") + pitkä,
                         "Kysy(Ei): Harjoituksesta on osa suoritettu aikaisemmin, jatketaanko siitä?"}));
  NapHarj& d = *t.d;
  EXPECT_EQ(d.Tekstiruutu->rivit().mid(0, 5), QStringList({"aasi", "", pitkä, "", "kassa"}));
  EXPECT_EQ(d.Syöttöruutu->teksti(), QStringLiteral("aasi\n\nxx"));
  EXPECT_EQ(d.KirjoitettulkmTeksti->text(), QStringLiteral("Kirjoitettu: 40/82"));
  EXPECT_EQ(d.VirhelkmTeksti->text(), QStringLiteral("Virheitä: 6"));
  const QRectF m = muste(d.OsoitinCaption);
  EXPECT_TRUE(solussa(QPointF(m.center().x(), m.top()), d.sivunKohta(3, 2), d.sivunKohta(4, 3)));
  EXPECT_FALSE(t.v.tiimalasi);
}

TEST(NapHarjIkkuna, ResumedPastTheLastLineCompletesWithoutOpening) {
  Harjoitusdrilli t;
  t.aineisto({"kala", "sala", "lasi"});
  t.tulos() = {4, 0, 12, 1, -1};
  t.v.kyllä = {true};
  EXPECT_FALSE(t.avaa());
  EXPECT_FALSE(t.d->isVisible());
  EXPECT_EQ(t.v.tapahtumat.last(), QStringLiteral("Ilmoita: Harjoitus suoritettu loppuun"));
  EXPECT_EQ(t.tulos(), (Harjoitustulos{4, 0, 12, 1, -1}));
  EXPECT_FALSE(t.näppäimistö() && t.näppäimistö()->isVisible());
}

TEST(NapHarjIkkuna, KeyboardSitsUnderTheDrillAndLeavesWithIt) {
  Harjoitusdrilli t;
  t.aineisto({"kala", "sala", "lasi", "aasi"});
  ASSERT_TRUE(t.avaa());
  QWidget* kb = t.näppäimistö();
  ASSERT_TRUE(kb);
  EXPECT_TRUE(kb->isVisible());
  const QRect drilli = t.d->frameGeometry();
  EXPECT_EQ(kb->frameGeometry().left(), drilli.left());
  EXPECT_EQ(kb->frameGeometry().top(), drilli.bottom() + 1);
  EXPECT_EQ(kb->frameGeometry().width(), drilli.width());
  // Default settings: nothing blinks, so no timer runs while the learner pauses.
  EXPECT_FALSE(t.d->Timer1->isActive());

  t.kirjoita(QStringLiteral("kala "));
  t.kirjoita(QStringLiteral("sala "));
  t.kirjoita(QStringLiteral("la"));
  t.d->Lopeta->click();
  EXPECT_FALSE(t.d->isVisible());
  EXPECT_FALSE(kb->isVisible());
  // Closing on line 3 stores the place and writes the user file at once.
  EXPECT_EQ(t.tulos(), (Harjoitustulos{3, 2, 10, 0, 0}));
  EXPECT_EQ(lue(t.polku("Kayttaja.Dat")), QByteArray("Nimi=Testi\r\nHarjoitus 5= 3, 2, 10, 0, 0\r\n"));
}

TEST(NapHarjIkkuna, WithoutTheKeyboardSettingNoKeyboard) {
  Harjoitusdrilli t;
  t.app->asetukset.NäppäimistöNäkyvillä = 0;
  t.app->asetukset.NäytetäänKäsKirjain = -1;
  t.aineisto({"kala", "sala"});
  ASSERT_TRUE(t.avaa());
  EXPECT_FALSE(t.näppäimistö() && t.näppäimistö()->isVisible());
  EXPECT_FALSE(t.d->Timer1->isActive());
  // Closing on line 1 stores nothing and writes nothing.
  t.d->close();
  EXPECT_FALSE(QFile::exists(t.polku("Kayttaja.Dat")));
}

TEST(NapHarjIkkuna, BlinkTimerRunsWhileBlinkingIsOnAndBlinksTheNextKey) {
  Harjoitusdrilli t;
  t.app->asetukset.NäytetäänKäsKirjain = -1;
  t.aineisto({"kala", "sala"});
  ASSERT_TRUE(t.avaa());
  EXPECT_TRUE(t.d->Timer1->isActive());
  EXPECT_EQ(t.d->Timer1->interval(), 10);
  // One tick runs a whole blink (on the test clock) and restarts the timer.
  t.d->Timer1_Timer();
  EXPECT_TRUE(t.d->Timer1->isActive());
  EXPECT_FALSE(static_cast<NäppäimistöForm*>(t.näppäimistö())->Vilkkuu());
  t.d->Lopeta->click();
  EXPECT_FALSE(t.d->Timer1->isActive());
}
