// The name prompt at a game's end: it opens over the game, and the keys of
// the game's typing that are still coming when it opens never reach it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <vector>

#include "Valeet.h"
#include "base/ui/Ikkunat.h"
#include "base/ui/QtVuorovaikutus.h"
#include "base/ui/SyottoForm.h"
#include "games/Tulostiedosto.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/TopTen.h"

namespace {

// Runs f on the modal window of kind T once it is the one up (looked for
// for some seconds).
template <typename T>
void kunAuki(std::function<void(T*)> f, int kertoja = 5000) {
  QTimer::singleShot(1, [f, kertoja] {
    if (auto* w = dynamic_cast<T*>(QApplication::activeModalWidget()))
      f(w);
    else if (kertoja > 0)
      kunAuki<T>(f, kertoja - 1);
  });
}

void paina(QWidget* w, QChar c, bool toisto = false) {
  QKeyEvent alas(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c), toisto);
  QApplication::sendEvent(w, &alas);
}

}  // namespace

// Keys timed on the prompt's clock in milliseconds, the prompt opening at
// 1000 over a game: the game's typing that went on until it opened is held
// back until a pause of a quarter second, after which every key counts.
TEST(SyottoForm, KeysOfTheTypingGoingOnWhenItOpensNeverReachIt) {
  struct Näppäily {
    int ms;
    QString merkit;  // "\r" is Enter
    bool toisto = false;
  };
  struct Tapaus {
    const char* nimi;
    std::optional<int> edellinen;  // the last key typed in the game
    std::vector<Näppäily> näppäilyt;
    QString vastaus;
    bool muualla = false;  // that key went to another window (a message box)
  } tapaukset[] = {
      {"fast typing goes on, Enter too",
       990,
       {{1003, "defg"}, {1045, "\r"}, {1050, "hijklm"}, {1400, QString::fromUtf8("Åke")}, {1450, "\r"}},
       QString::fromUtf8("Åke")},
      {"a slow typist's next letter", 995, {{1200, "x"}, {1600, "Ode\r"}}, "Ode"},
      {"a key held down from the game",
       990,
       {{1010, "x", true}, {1040, "x", true}, {1070, "x", true}, {1100, "x", true}, {1500, "Ode\r"}},
       "Ode"},
      {"typing had paused", 1000 - SyottoForm::Tauko, {{1001, "Ode\r"}}, "Ode"},
      {"nothing typed before", std::nullopt, {{1001, "Ode\r"}}, "Ode"},
      {"Enter closed a message box", 995, {{1001, "Ode\r"}}, "Ode", true},
  };
  for (const Tapaus& t : tapaukset) {
    SyottoForm f;
    qint64 ms = 0;
    f.vahti().asetaKello([&ms] { return ms; });
    QWidget peli, viesti;
    f.asetaOmistaja(&peli);
    if (t.edellinen) {
      ms = *t.edellinen;
      paina(t.muualla ? &viesti : &peli, u'c');
    }
    ms = 1000;
    QString teksti = QStringLiteral("Testi");
    modaalissa([&](QWidget*) {
      for (const Näppäily& n : t.näppäilyt) {
        ms = n.ms;
        for (QChar c : n.merkit) {
          if (c == u'\r')
            QTest::keyClick(f.SyöttöTeksti, Qt::Key_Return);
          else
            paina(f.SyöttöTeksti, c, n.toisto);
        }
      }
      if (f.isVisible()) f.Peruutus->click();
    });
    EXPECT_FALSE(f.kysy(QStringLiteral("Anna pelaajan nimi"), teksti, 10)) << t.nimi;
    EXPECT_EQ(teksti.toStdString(), t.vastaus.toStdString()) << t.nimi;
  }
}

namespace {

// A whole program state with the real prompts and message boxes.
struct Oikeatkysymykset {
  QTemporaryDir tmp;
  QtVuorovaikutus v;
  ValeKello kello;
  ValeSatunnainen satunnainen;
  Sovellus app{QDir(tmp.path()), v, kello, satunnainen};
  Käyttöliittymä ui{app};
  qint64 ms = 0;

  Oikeatkysymykset() {
    app.asetukset = Asetukset::oletukset();
    app.Käyttäjät = {QStringLiteral("Testi")};
    app.KäyttäjäNro = 0;
    v.näppäinvahti().asetaKello([this] { return ms; });
  }
  ~Oikeatkysymykset() {
    ui.PoistaNäppäimistö();
    ui.PoistaOhjeikkuna();
  }
};

}  // namespace

// The letter box game won by its last key while the learner types on: the
// name prompt opens centred over the game and above it, the letters typed
// on never reach it, and the name typed after a pause is stored.
TEST(SyottoForm, AtAGamesEndItOpensOverTheGameAndTakesOnlyTheNameTypedForIt) {
  Oikeatkysymykset o;
  Peli3Kirjainlaatikko peli(o.ui);
  peli.move(40, 30);
  QRect kehote, alue;
  QWindow* omistaja = nullptr;
  QString ennenTaukoa;
  QStringList taulukko;
  kunAuki<SyottoForm>([&](SyottoForm* k) {
    kehote = k->frameGeometry();
    alue = Näyttöalue(k);
    omistaja = k->windowHandle()->transientParent();
    for (QChar c : QStringLiteral("defghijklm")) {
      o.ms += 12;
      paina(k->SyöttöTeksti, c);
    }
    ennenTaukoa = k->SyöttöTeksti->text();
    o.ms += 600;
    QTest::keyClicks(k->SyöttöTeksti, QString::fromUtf8("Åke"));
    QTest::keyClick(k->SyöttöTeksti, Qt::Key_Return);
  });
  kunAuki<TopTen>([&](TopTen* t) {
    taulukko << t->NimiLabel[1]->text() << t->PisteLabel[1]->text();
    t->Ok->click();
  });
  QTimer::singleShot(0, [&] {
    peli.Komento->click();
    Kirjainlaatikkopeli& p = peli.peli();
    const int ylä = 3 * Kirjainlaatikkopeli::Sivu + 4;  // above the cursor at (4, 4)
    p.Kirjain[ylä] = QStringLiteral("K");
    p.RuutuTila[ylä] = Kirjainlaatikkopeli::Valittu;
    p.Osumat = Kirjainlaatikkopeli::Ruutuja - 1;
    p.JäljelläAika = 321;
    o.ms = 1000;
    paina(&peli, u'k');  // the last hit
  });
  peli.exec();

  EXPECT_EQ(ennenTaukoa.toStdString(), "Testi");
  EXPECT_EQ(taulukko, QStringList({QString::fromUtf8("Åke       "), QStringLiteral("       321")}));
  // Centred on the game's frame, to within the title bar that a frame not yet
  // shown is guessed to have, and whole on the screen.
  const QPoint ero = kehote.center() - peli.frameGeometry().center();
  EXPECT_LE(std::abs(ero.x()), 4) << ero.x();
  EXPECT_LE(std::abs(ero.y()), Kehys(&peli).top() / 2 + 2) << ero.y();
  EXPECT_TRUE(alue.contains(kehote));
  EXPECT_EQ(omistaja, peli.windowHandle());
}
