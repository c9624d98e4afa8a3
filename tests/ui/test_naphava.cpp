// The lesson list offscreen: colours, selection and status texts, a missing
// lesson file, and a lesson typed through from the list to its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "Osoitin.h"
#include "Valeet.h"
#include "base/ui/Sivuruutu.h"
#include "base/ui/Syottoruutu.h"
#include "lessons/ui/NapHaVa.h"
#include "lessons/ui/NapHarj.h"

namespace {



struct NapLista : Testiympäristö {
  NapLista() {
    app->Käyttäjät = {QStringLiteral("Testi")};
    app->KäyttäjäNro = 0;
  }
  // What the learner sees: the painted background of an entry.
  QColor väri(NapHaVa& l, int n) const { return taustanVäri(l.Harjoitusvalinta[n]); }
};

void vieHiiri(QWidget* w) { viePäälle(w); }

// Types with key events that carry their characters, ä and ö included.
void näppäile(QWidget* w, const QString& teksti) {
  for (QChar c : teksti) {
    // Space gets Qt::Key_Space. Any other character uses the code of its upper-case form as the
    // key, so 'a' is sent as the code of 'A'.
    const int avain = c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode());
    QKeyEvent alas(QEvent::KeyPress, avain, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &alas);
    QKeyEvent ylös(QEvent::KeyRelease, avain, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &ylös);
  }
}

// Runs step(modal window on top) every 10 ms until it returns true for the
// last time; gives up after five seconds by closing what is open.
struct Käsikirjoitus {
  QTimer ajastin;
  int vaihe = 0;
  // The timer lambda captures this, so the object must outlive every modal loop it drives; the
  // tests read vaihe after the loops return. A step that returns false is tried again on the next
  // tick with the same vaihe.
  explicit Käsikirjoitus(std::function<bool(QWidget*, int)> askel) {
    ajastin.setInterval(10);
    QObject::connect(&ajastin, &QTimer::timeout, [this, askel] {
      if (QWidget* w = QApplication::activeModalWidget())
        if (askel(w, vaihe)) ++vaihe;
    });
    ajastin.start();
    // The five-second guard uses ajastin as its context object, so it is dropped when the script
    // is destroyed. Hiding each active modal widget in turn ends their exec loops, so a stuck test
    // fails instead of hanging.
    QTimer::singleShot(5000, &ajastin, [] {
      ADD_FAILURE() << "the script did not finish";
      while (QWidget* w = QApplication::activeModalWidget()) w->hide();
    });
  }
};

}  // namespace

TEST(NapHaVaIkkuna, ColoursSelectionAndStatusTexts) {
  NapLista t;
  Edistyminen& e = t.app->edistyminen;
  // Valmis = -1 marks lessons 1 and 2 completed. Lesson 3 only gets a RiviNro, which leaves it in
  // progress. Lesson 4 and the rest are untouched.
  e.harjoitus(0, 1)->Valmis = -1;
  e.harjoitus(0, 2)->Valmis = -1;
  e.harjoitus(0, 3)->RiviNro = 5;
  NapHaVa l(*t.ui);
  // MerkitseKäsitellytHarjoitukset is what carries the progress above onto the bars' colours and
  // the selection, so it runs before anything is read.
  l.MerkitseKäsitellytHarjoitukset();
  l.show();
  EXPECT_EQ(l.windowTitle(), QStringLiteral("Näppäimistöharjoitukset"));
  EXPECT_EQ(l.Harjoitusvalinta[18]->text(), QStringLiteral("18: ¤ %  && / (  )"));
  EXPECT_EQ(l.väri(1), Harjoitusväri::Vihreä);
  EXPECT_EQ(t.väri(l, 1), QColor(0, 255, 0));
  EXPECT_EQ(t.väri(l, 2), QColor(0, 255, 0));
  // An in-progress lesson is yellow, and a lesson never started keeps the palette's button colour.
  EXPECT_EQ(t.väri(l, 3), QColor(255, 255, 0));
  EXPECT_EQ(t.väri(l, 4), QApplication::palette().color(QPalette::Button));
  for (int n : {1, 3, 4}) EXPECT_TRUE(harmaaReunus(l.Harjoitusvalinta[n])) << "the circle on bar " << n;
  // The selection lands on lesson 3, the first one not completed, rather than on lesson 1.
  EXPECT_EQ(l.valittu(), 3);
  EXPECT_TRUE(l.Aloita->isDefault());

  vieHiiri(l.Harjoitusvalinta[3]);
  // The stored RiviNro 5 is reported as 4 rows typed.
  EXPECT_EQ(l.Huomautusteksti->text(), QStringLiteral("Harjoitus 3 on kesken (4 riviä syötetty)"));
  vieHiiri(l.Harjoitusvalinta[2]);
  EXPECT_EQ(l.Huomautusteksti->text(), QStringLiteral("Harjoitus 2 on suoritettu loppuun"));
  vieHiiri(l.Harjoitusvalinta[16]);
  EXPECT_EQ(l.Huomautusteksti->text(), QStringLiteral("Harjoitusta 16 ei ole suoritettu"));
  vieHiiri(l.Aloita);
  EXPECT_EQ(l.Huomautusteksti->text(), QStringLiteral("Komennolla aloitetaan valittu harjoitus"));
  // The background empties the status line.
  vieTaustalle(&l, QPoint(l.width() - 3, 3));
  EXPECT_TRUE(l.Huomautusteksti->text().isEmpty());

  // With all lessons completed the selection stays.
  for (int n = 1; n <= 19; ++n) e.harjoitus(0, n)->Valmis = -1;
  // With nothing left unfinished, the bar checked here by hand is the one that stays selected
  // after re-marking.
  l.Harjoitusvalinta[12]->setChecked(true);
  l.MerkitseKäsitellytHarjoitukset();
  EXPECT_EQ(l.valittu(), 12);
  EXPECT_EQ(t.väri(l, 19), QColor(0, 255, 0));
}

// The temporary folder holds no lesson files, so starting the default lesson 1 can only report
// that Harj1.txt is missing. The list stays open and its result stays 0.
TEST(NapHaVaIkkuna, NoDrillWithoutSelectionOrLessonFile) {
  NapLista t;
  NapHaVa l(*t.ui);
  l.MerkitseKäsitellytHarjoitukset();
  l.show();
  l.Aloita->click();
  EXPECT_EQ(t.v.tapahtumat,
            QStringList{"Ilmoita: Harjoitustiedostoa Harj1.txt ei löydy tai sitä ei voi lukea."});
  EXPECT_TRUE(l.isVisible());
  EXPECT_EQ(l.result(), 0);

  for (int n = 1; n <= 19; ++n) {
    // An auto-exclusive radio button cannot be unchecked while it is the checked one of its group,
    // so exclusivity is switched off first to leave no bar selected.
    l.Harjoitusvalinta[n]->setAutoExclusive(false);
    l.Harjoitusvalinta[n]->setChecked(false);
  }
  l.Aloita->click();
  EXPECT_EQ(t.v.tapahtumat.last(), QStringLiteral("Ilmoita: Valitse ensin harjoitus"));
  EXPECT_EQ(t.app->HarjoitusNro, 0);
  EXPECT_TRUE(l.isVisible());
}

TEST(NapHaVaIkkuna, ALessonTypedThroughIsStoredAndTheListRecolours) {
  NapLista t;
  // The lesson file has leading and trailing spaces, an empty line and CRLF endings; the rows
  // expected further down show how the drill presents them.
  kirjoita(t.polku("Harj1.txt"), "  asdf jkl\xF6\r\n\r\nfjfj dkdk\r\nsasa  \r\nl\xF6l\xF6\r\n");
  QStringList nähdytRivit;
  bool listaPalasi = false;
  // The script has three phases: the list clicks Aloita, the drill gets all four lines typed, and
  // the list, shown again, is closed.
  Käsikirjoitus k([&](QWidget* w, int vaihe) {
    auto* lista = dynamic_cast<NapHaVa*>(w);
    auto* drilli = dynamic_cast<NapHarj*>(w);
    if (vaihe == 0 && lista) {
      EXPECT_EQ(lista->valittu(), 1);
      lista->Aloita->click();
      return true;
    }
    if (vaihe == 1 && drilli) {
      EXPECT_EQ(t.app->HarjoitusNro, 1);
      nähdytRivit = drilli->Tekstiruutu->rivit();
      for (const char* rivi : {"asdf jklö", "fjfj dkdk", "sasa", "lölö"}) {
        näppäile(drilli->Syöttöruutu, QString::fromUtf8(rivi));
        QTest::keyClick(drilli->Syöttöruutu, Qt::Key_Return);
      }
      return true;
    }
    if (vaihe == 2 && lista) {
      listaPalasi = true;
      EXPECT_EQ(lista->väri(1), Harjoitusväri::Vihreä);
      EXPECT_EQ(lista->valittu(), 2);
      lista->Sulje->click();
      return true;
    }
    return false;
  });
  // Aloitus runs the list modally and returns only after Sulje, so the checks below see the
  // finished run.
  NapHaVa::Aloitus(*t.ui);
  EXPECT_EQ(k.vaihe, 3);
  EXPECT_TRUE(listaPalasi);
  // The drill shows the lines trimmed, drops the empty line of the file and puts an empty row
  // after each text row.
  EXPECT_EQ(nähdytRivit.mid(0, 5), QStringList({"asdf jklö", "", "fjfj dkdk", "", "sasa"}));
  EXPECT_EQ(t.v.tapahtumat, QStringList{"Ilmoita: Harjoitus suoritettu loppuun"});
  EXPECT_EQ(*t.app->edistyminen.harjoitus(0, 1), (Harjoitustulos{5, 0, 26, 0, -1}));
  // The progress is also written to Kayttaja.Dat, byte for byte, with CRLF line ends.
  EXPECT_EQ(lue(t.polku("Kayttaja.Dat")), QByteArray("Nimi=Testi\r\nHarjoitus 1= 5, 0, 26, 0,-1\r\n"));
}
