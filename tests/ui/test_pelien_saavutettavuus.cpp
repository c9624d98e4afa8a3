// The six games, the top-ten table and About as a screen reader and a
// keyboard-only player meet them: every control named, the play field and
// the counters readable as text and value, the changes told to the reader,
// "Aloita peli" reached from the keyboard and Alt+L out of every game.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Pelitesti.h"
#include "Saavutettavuus.h"
#include "games/Pistetulos.h"
#include "games/ui/NumeroidenOhjausPeli.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Peli_PutoavatLaatikot.h"
#include "games/ui/Peliikkuna.h"
#include "games/ui/Pelisaavutettavuus.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli.h"
#include "games/ui/Testipeli2.h"
#include "games/ui/TopTen.h"
#include "help/ui/About.h"
#include "help/ui/OhjeForm.h"

namespace {

// The events the games send to the reader, while it lives.
struct Kuuntelija {
  // One accessibility event as heard: its type, the object it came from and, for three of the
  // types, its text.
  struct Tapahtuma {
    QAccessible::Event laji;
    QObject* kohde;
    QString teksti;  // inserted or removed text, or the new value
  };
  // Static because the callback passed below captures nothing; it points at the live listener's
  // vector, so only one listener may exist at a time.
  static inline std::vector<Tapahtuma>* kuullut = nullptr;
  std::vector<Tapahtuma> tapahtumat;

  Kuuntelija() {
    kuullut = &tapahtumat;
    KuunteleSaavutettavuutta([](QAccessibleEvent* e) {
      // Only text insert, text remove and value change events carry text; other events are stored
      // with it empty.
      Tapahtuma t{e->type(), e->object(), {}};
      if (e->type() == QAccessible::TextInserted)
        t.teksti = static_cast<QAccessibleTextInsertEvent*>(e)->textInserted();
      else if (e->type() == QAccessible::TextRemoved)
        t.teksti = static_cast<QAccessibleTextRemoveEvent*>(e)->textRemoved();
      else if (e->type() == QAccessible::ValueChanged)
        t.teksti = static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
      kuullut->push_back(t);
    });
  }
  ~Kuuntelija() {
    // Unregisters the callback before clearing the pointer, so no event is pushed into a destroyed
    // vector.
    KuunteleSaavutettavuutta(nullptr);
    kuullut = nullptr;
  }
  // An empty expected text matches any text, so a test can ask just whether an event of that type
  // came from that object.
  bool kuuli(QAccessible::Event laji, QObject* kohde, const QString& teksti = {}) const {
    for (const Tapahtuma& t : tapahtumat)
      if (t.laji == laji && t.kohde == kohde && (teksti.isEmpty() || t.teksti == teksti)) return true;
    return false;
  }
  // Drops what was heard so far, so the next checks see only events that follow.
  void unohda() { tapahtumat.clear(); }
};

QAccessibleInterface* liittymä(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// `ASSERT_TRUE` in a void helper ends only this helper on failure; the calling test continues.
void aktivoi(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

QString tekstinä(QWidget* w) {
  QAccessibleInterface* a = liittymä(w);
  // A marker string instead of an empty result, so a missing text interface cannot pass as an
  // empty text.
  if (!a || !a->textInterface()) return QStringLiteral("<no text>");
  return a->textInterface()->text(0, a->textInterface()->characterCount());
}

double arvona(QWidget* w) {
  QAccessibleInterface* a = liittymä(w);
  // Returns -12345 when there is no value interface, a number none of the expected values equal.
  return a && a->valueInterface() ? a->valueInterface()->currentValue().toDouble() : -12345;
}

// One window: made, shown and played a little; the lines its tree must hold
// (each the start of a line, after the indent) and further checks.
struct Ikkunatapaus {
  // The window's expected title, also used as the trace name.
  const char* nimi;
  std::function<QWidget*(Pelit&)> avaa;
  // Each entry must start some line of the accessibility tree, compared after trimming the indent.
  std::vector<const char*> rivit;
  // Optional further checks run on the shown window; null means none.
  std::function<void(QWidget*)> lisää = nullptr;
};

bool sisältääRivin(const QString& puu, const QString& alku) {
  for (const QString& r : puu.split(u'\n'))
    if (r.trimmed().startsWith(alku)) return true;
  return false;
}

QByteArray tietue(std::initializer_list<std::pair<const char*, int>> rivit) {
  // A 1024-byte zero-filled score buffer with one 20-byte record per pair, starting at byte 20×k.
  QByteArray t(1024, '\0');
  int k = 0;
  // The name is padded with spaces to 10 characters (longer names are not cut), followed by the
  // score field.
  for (auto [nimi, pisteet] : rivit) t.replace(20 * k++, 20, QByteArray(nimi).leftJustified(10, ' ') + Pistekenttä(pisteet));
  return t;
}

const std::vector<Ikkunatapaus>& ikkunat() {
  // Built once on first call; each `avaa` creates a fresh window that the caller owns.
  static const std::vector<Ikkunatapaus> t = {
      {"Rivitekstipeli",
       [](Pelit& p) -> QWidget* {
         auto* w = new Testipeli2(*p.ui);
         w->Komento->click();
         // Replaces the row so the typed letter and the resulting text are known.
         w->peli().KirjainRivi = QStringLiteral("KALA");
         kirjain(w, u'a');  // the last A goes: KAL, one point
         return w;
       },
       {"EditableText \"Kirjainrivi\" [Rivillä 3 kirjainta, rivi ", "StaticText \"Pisteet\" = 1",
        "Button \"F\"", "Button \"Ö\"", "StaticText \"Pisteet:\""},
       [](QWidget* w) {
         auto* p = static_cast<Testipeli2*>(w);
         // After typing, `KALA` reads as `KAL` with the caret at its end, position 3.
         EXPECT_EQ(tekstinä(p->Tekstirivi), QStringLiteral("KAL"));
         EXPECT_EQ(liittymä(p->Tekstirivi)->textInterface()->cursorPosition(), 3);
         EXPECT_TRUE(liittymä(p->Tekstirivi)->state().readOnly);
         EXPECT_GT(arvona(p->Tekstirivi), 0);
         EXPECT_LT(arvona(p->Tekstirivi), 100);
         EXPECT_EQ(arvona(p->Pistelkm), 1);
       }},
      {"Kirjainammuntapeli",
       [](Pelit& p) -> QWidget* {
         auto* w = new Testipeli(*p.ui);
         w->Komento->click();
         // All four timers stop so the bombs stay as level 1 placed them.
         for (QTimer* a : {w->Timer1, w->Timer2, w->Timer3, w->Timer4}) a->stop();
         return w;
       },
       {"StaticText \"Pelikenttä\" [Pommien kirjaimet vanhimmasta alkaen. Kirjoita pommin kirjain ampuaksesi "
        "sen. Taso 1. Alt+L lopettaa pelin.] = ",
        "ProgressBar \"Aika\" = 20 sekuntia", "StaticText \"Pisteet\" = 0"},
       [](QWidget* w) {
         auto* p = static_cast<Testipeli*>(w);
         // Level 1 starts with six bombs: six letters, oldest first.
         const QString kirjaimet = tekstinä(p->pelikenttä());
         // Six letters with single separators make 11 characters.
         EXPECT_EQ(kirjaimet.size(), 11) << kirjaimet.toStdString();
         EXPECT_EQ(kirjaimet[0], p->peli().PommiKirjaimet[3]);
         EXPECT_EQ(arvona(p->Aika), 20);
       }},
      {"Kirjainlaatikkopeli",
       [](Pelit& p) -> QWidget* {
         // Fixes the random value so the grid comes out the same each run.
         p.satunnainen.arvo = 0.61;
         auto* w = new Peli3Kirjainlaatikko(*p.ui);
         w->Komento->click();
         w->Timer1->stop();
         Kirjainlaatikkopeli& g = w->peli();
         // The grid is 12 wide, so index 3×12+4 = 40 is row 3, column 4; a `#` there with state 1
         // is what the typed `#` hits.
         g.Kirjain[3 * 12 + 4] = QStringLiteral("#");
         g.RuutuTila[3 * 12 + 4] = 1;
         kirjain(w, u'#');  // a hit, up
         return w;
       },
       {"StaticText \"Kirjainruudukko\" [Kirjoita viereisen ruudun merkki", "StaticText \"Osumat\" = 1 osumaa",
        "StaticText \"Aikaa jäljellä\""},
       [](QWidget* w) {
         auto* p = static_cast<Peli3Kirjainlaatikko*>(w);
         Kirjainlaatikkopeli& g = p->peli();
         // The cursor at (3, 4): its neighbours in the order a key tries them.
         const QString t = tekstinä(p->Ruudukko);
         // Neighbours of (3, 4): above is 2×12+4 = 28, right is 3×12+5 = 41, below is 4×12+4 = 52.
         EXPECT_TRUE(t.startsWith(QStringLiteral("ylhäällä ") + g.Kirjain[2 * 12 + 4])) << t.toStdString();
         EXPECT_TRUE(t.contains(QStringLiteral("oikealla ") + g.Kirjain[3 * 12 + 5])) << t.toStdString();
         EXPECT_TRUE(t.contains(QStringLiteral("alhaalla ") + g.Kirjain[4 * 12 + 4])) << t.toStdString();
         EXPECT_TRUE(t.contains(QStringLiteral("Lähin vihreä: "))) << t.toStdString();
         EXPECT_EQ(arvona(p->OsumaLabel), 1);
       }},
      {"Numeroiden ohjaus",
       [](Pelit& p) -> QWidget* {
         auto* w = new NumeroidenOhjausPeli(*p.ui);
         w->Komento->click();
         w->Timer1->stop();
         w->Timer2->stop();
         return w;
       },
       {"StaticText \"Rata\" [Risteyksen kirjain kääntää risteyksen.", "StaticText \"Pisteet\" = 0"},
       [](QWidget* w) {
         auto* p = static_cast<NumeroidenOhjausPeli*>(w);
         const NumeroidenOhjaus& g = p->peli();
         const QString t = tekstinä(p->pelikenttä());
         // Seven junctions; the description must start with the first one, where direction 2 reads
         // as left and any other value as right.
         ASSERT_EQ(g.Risteykset.size(), 7u);
         const auto& x = g.Risteykset[0];
         EXPECT_TRUE(t.startsWith(QStringLiteral("Risteykset: %1 %2, ")
                                      .arg(x.kirjain)
                                      .arg(x.suunta == 2 ? QStringLiteral("vasemmalle") : QStringLiteral("oikealle"))))
             << t.toStdString();
         EXPECT_TRUE(t.contains(QStringLiteral("Taso 1: oikein 0, väärin 0."))) << t.toStdString();
       }},
      {"Reaktionopeus",
       [](Pelit& p) -> QWidget* {
         auto* w = new Reaktionopeus(*p.ui);
         w->Komento->click();  // the countdown runs on the fake clock
         // A quarter second on the fake clock, so the reply is timed at 250 ms.
         p.kello.siirrä(0.25);
         // Types the shown letter in lower case; the description line expects it counted as
         // answered.
         kirjain(w, w->peli().NäytettyKirjain[0].toLower());
         return w;
       },
       {"StaticText \"Näytetty kirjain\" [Edellinen reaktioaika 250 ms. Vastattu 1/100. Paina näytetyn kirjaimen "
        "näppäintä. Alt+L lopettaa pelin.] = "},
       [](QWidget* w) {
         auto* p = static_cast<Reaktionopeus*>(w);
         EXPECT_EQ(tekstinä(p->Label2), p->peli().NäytettyKirjain);
       }},
      {"Peli: Sadepisarat",
       [](Pelit& p) -> QWidget* {
         auto* w = new Peli_PutoavatLaatikot(*p.ui);
         // Starts a round directly; stopping the timer keeps the drop count at zero.
         w->UusiPeli();
         w->Timer1->stop();
         return w;
       },
       {"StaticText \"Sadepisarat\" [Pidä pisaran vasemman kirjaimen näppäintä pohjassa",
        "StaticText \"Tilanne\" = Pisaroita lähtenyt: 0 (10)", "StaticText \"Pisteet\" = Kierros 1:  0 pistettä"},
       [](QWidget* w) {
         auto* p = static_cast<Peli_PutoavatLaatikot*>(w);
         EXPECT_EQ(arvona(p->PisteLabel), 0);
         // The field says the drops in play, once one is launched.
         Sadepisarat& g = p->peli();
         // Puts a drop with letters `AK` in the second slot; the field must then describe that
         // drop alone.
         g.Pisarat.resize(2);
         g.Pisarat[1] = {1, 10, 2.f, 0.f, QStringLiteral("AK")};
         EXPECT_EQ(tekstinä(p->pelikenttä()), QStringLiteral("Pisarat: AK vasemmalla."));
       }},
      {"Parhaat tulokset",
       [](Pelit&) -> QWidget* {
         auto* w = new TopTen;
         // Two filled records; the remaining eight rows are still part of the table.
         w->täytä(tietue({{"Liisa", 120}, {"Ode", 40}}));
         return w;
       },
       {"Table \"Parhaat tulokset\" [1. Liisa, 120 pistettä. 2. Ode, 40 pistettä.]", "ColumnHeader \"Nimi\"",
        "ColumnHeader \"Pisteet\"", "Cell \"Liisa\"", "Cell \"120\"", "Button \"Ok\""},
       [](QWidget* w) {
         auto* p = static_cast<TopTen*>(w);
         QAccessibleTableInterface* t = liittymä(p->Taulukko)->tableInterface();
         ASSERT_TRUE(t);
         EXPECT_EQ(t->rowCount(), 10);
         EXPECT_EQ(t->columnCount(), 2);
         EXPECT_EQ(t->columnDescription(1), QStringLiteral("Pisteet"));
         EXPECT_EQ(t->rowDescription(1), QStringLiteral("2."));
         EXPECT_EQ(t->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Ode"));
         QAccessibleTableCellInterface* solu = t->cellAt(1, 1)->tableCellInterface();
         ASSERT_TRUE(solu);
         EXPECT_EQ(solu->rowIndex(), 1);
         EXPECT_EQ(solu->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Pisteet"));
         // (10 rows + header row) × 2 columns gives 22 children.
         EXPECT_EQ(liittymä(p->Taulukko)->childCount(), 22);
         // Ok first, the table next.
         EXPECT_EQ(QApplication::focusWidget(), p->Ok);
         // A point 3 pixels up and left of the table's children lies on the focus frame, whose
         // colour is checked before and after Tab.
         const QPoint reuna = p->Taulukko->childrenRect().topLeft() - QPoint(3, 3);
         EXPECT_NE(pikseli(p->Taulukko, reuna), p->palette().color(QPalette::Highlight));
         QTest::keyClick(p->Ok, Qt::Key_Tab);
         EXPECT_EQ(QApplication::focusWidget(), p->Taulukko);
         // The frame shows where the focus is.
         EXPECT_EQ(pikseli(p->Taulukko, reuna), p->palette().color(QPalette::Highlight));
         // A table with no scores gets a description saying so.
         TopTen tyhjä;
         EXPECT_EQ(liittymä(tyhjä.Taulukko)->text(QAccessible::Description),
                   QStringLiteral("Taulukossa ei ole vielä tuloksia."));
       }},
      {"Sormeri",
       [](Pelit& p) -> QWidget* { return new About(*p.ui); },
       {"Graphic \"Tietoja Sormerista\" [Sormeri on Suomessa", "Graphic \"Etusormet F- ja J-näppäimillä\" [Kuva:",
        "Graphic \"Kiitos!\" [Kuva:", "Button \"Sulje\""},
       [](QWidget* w) {
         auto* p = static_cast<About*>(w);
         const QString kuvaus = liittymä(p->Picture2)->text(QAccessible::Description);
         for (const char* rivi : {"Ohjelman suunnittelu ja ohjelmointi:", "Ohjelman testaus:",
                                  "Kiitos, että olet ostanut\nSormeri-harjoitusohjelman"})
           EXPECT_TRUE(kuvaus.contains(QString::fromUtf8(rivi))) << rivi;
         // Sulje first; Tab reaches the page, where Space scrolls it as a click does.
         EXPECT_EQ(QApplication::focusWidget(), p->Sulje);
         QTest::keyClick(p->Sulje, Qt::Key_Tab);
         EXPECT_EQ(QApplication::focusWidget(), p->Picture2);
         // Space on the focused page starts the scrolling timer as a click does, and does not
         // close the window.
         QTest::keyClick(p->Picture2, Qt::Key_Space);
         EXPECT_TRUE(p->Timer1.isActive());
         EXPECT_TRUE(p->isVisible());
       }},
  };
  return t;
}

}  // namespace

TEST(PelienSaavutettavuus, EachWindowReadsAsAScreenReaderHearsIt) {
  for (const Ikkunatapaus& c : ikkunat()) {
    SCOPED_TRACE(c.nimi);
    Pelit t;
    // The window is owned here, so it is deleted at the end of each round.
    std::unique_ptr<QWidget> w(c.avaa(t));
    aktivoi(w.get());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.nimi));
    // No control may lack an accessible name.
    EXPECT_EQ(Nimettömät(w.get()), QStringList());
    const QString puu = Saavutettavuuspuu(liittymä(w.get()));
    for (const char* rivi : c.rivit)
      EXPECT_TRUE(sisältääRivin(puu, QString::fromUtf8(rivi))) << rivi << "\nin\n" << puu.toStdString();
    if (c.lisää) c.lisää(w.get());
    w->close();
  }
}

// Every game: "Aloita peli" has the focus and Enter starts the game, the
// play field then has the focus with a reader's focus event, and Alt+L ends
// the game with its timers and no score, as the close box does.
TEST(PelienSaavutettavuus, EnterStartsAndAltLEndsEveryGame) {
  // Per game: how to make it, which widget is its play field, and which timers must stop when it
  // ends.
  struct Peli {
    const char* nimi;
    std::function<Peliikkuna*(Pelit&)> tee;
    std::function<QWidget*(Peliikkuna*)> kenttä;
    std::function<QList<QTimer*>(Peliikkuna*)> ajastimet;
  };
  const Peli pelit[] = {
      {"Rivitekstipeli", [](Pelit& p) { return new Testipeli2(*p.ui); },
       [](Peliikkuna* w) -> QWidget* { return static_cast<Testipeli2*>(w)->Tekstirivi; },
       [](Peliikkuna* w) { return QList<QTimer*>{static_cast<Testipeli2*>(w)->Timer1}; }},
      {"Kirjainammuntapeli", [](Pelit& p) { return new Testipeli(*p.ui); },
       [](Peliikkuna* w) -> QWidget* { return w->pelikenttä(); },
       [](Peliikkuna* w) {
         auto* p = static_cast<Testipeli*>(w);
         return QList<QTimer*>{p->Timer1, p->Timer2, p->Timer3, p->Timer4};
       }},
      {"Kirjainlaatikkopeli", [](Pelit& p) { return new Peli3Kirjainlaatikko(*p.ui); },
       [](Peliikkuna* w) -> QWidget* { return static_cast<Peli3Kirjainlaatikko*>(w)->Ruudukko; },
       [](Peliikkuna* w) { return QList<QTimer*>{static_cast<Peli3Kirjainlaatikko*>(w)->Timer1}; }},
      {"Numeroiden ohjaus", [](Pelit& p) { return new NumeroidenOhjausPeli(*p.ui); },
       [](Peliikkuna* w) -> QWidget* { return w->pelikenttä(); },
       [](Peliikkuna* w) {
         auto* p = static_cast<NumeroidenOhjausPeli*>(w);
         return QList<QTimer*>{p->Timer1, p->Timer2};
       }},
      {"Reaktionopeus", [](Pelit& p) { return new Reaktionopeus(*p.ui); },
       [](Peliikkuna* w) -> QWidget* { return static_cast<Reaktionopeus*>(w)->Label2; },
       [](Peliikkuna*) { return QList<QTimer*>{}; }},
  };
  for (const Peli& c : pelit) {
    SCOPED_TRACE(c.nimi);
    Pelit t;
    std::unique_ptr<Peliikkuna> w(c.tee(t));
    aktivoi(w.get());
    // The first push button found is taken as the start command.
    auto* komento = w->findChild<QPushButton*>();
    ASSERT_TRUE(komento);
    EXPECT_EQ(QApplication::focusWidget(), komento);
    EXPECT_TRUE(Ohjeteksti(komento).contains(QStringLiteral("Alt+L lopettaa pelin."))) << Ohjeteksti(komento).toStdString();
    QTest::keyClick(komento, Qt::Key_Return);
    // Starting hides the command button, which hands the focus to the play field.
    EXPECT_FALSE(komento->isVisible());
    QWidget* kenttä = c.kenttä(w.get());
    // Qt tells a reader of the focus itself, from the focused control.
    EXPECT_EQ(QApplication::focusWidget(), kenttä);
    EXPECT_TRUE(liittymä(kenttä)->state().focusable);
    EXPECT_TRUE(liittymä(kenttä)->state().focused);
    EXPECT_TRUE(liittymä(kenttä)->text(QAccessible::Description).endsWith(QStringLiteral("Alt+L lopettaa pelin.")));
    // The window's own description is only the way out.
    EXPECT_EQ(liittymä(w.get())->text(QAccessible::Description), QStringLiteral("Alt+L lopettaa pelin."));

    // Alt+L on the play field must close the window, stop every listed timer, write no score file
    // and show no message.
    QTest::keyClick(kenttä, Qt::Key_L, Qt::AltModifier);
    EXPECT_FALSE(w->isVisible());
    for (QTimer* a : c.ajastimet(w.get())) EXPECT_FALSE(a->isActive());
    EXPECT_FALSE(QFile::exists(t.polku("PeliTulo.Dat")));
    EXPECT_TRUE(t.v.tapahtumat.isEmpty()) << t.v.tapahtumat.join(u'|').toStdString();
  }
}

// The keys typed on a play field are the game's, Tab and the Ctrl letters
// included; only Alt+L is not.
TEST(PelienSaavutettavuus, TheFieldHandsEveryKeyToTheGame) {
  Pelit t;
  Testipeli2 w(*t.ui);
  aktivoi(&w);
  w.Komento->click();
  // A known row so the effect of the keys on the score can be checked.
  w.peli().KirjainRivi = QStringLiteral("LA");
  QTest::keyClick(w.Tekstirivi, Qt::Key_Tab);
  QTest::keyClick(w.Tekstirivi, Qt::Key_Q, Qt::ControlModifier);
  QTest::keyClick(w.Tekstirivi, Qt::Key_L);
  // Tab and Ctrl+Q reached the game together with L: the score changed, the focus stayed on the
  // row and the window stayed open.
  EXPECT_EQ(w.Pistelkm->text(), QStringLiteral("-19"));
  EXPECT_EQ(QApplication::focusWidget(), w.Tekstirivi);
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(w.Tekstirivi, Qt::Key_Escape);  // a wrong key, not a way out
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(w.Tekstirivi, Qt::Key_L, Qt::AltModifier);
  EXPECT_FALSE(w.isVisible());
}

// The raindrops game runs from the start: its playing area has the focus as
// soon as the window is up, and the reader hears it.
TEST(PelienSaavutettavuus, TheRaindropsAreaTakesTheFocusWhenTheGameOpens) {
  Pelit t;
  QWidget* kenttä = nullptr;
  bool kohdistettu = false;
  // The hook runs when a modal window appears; it checks only the raindrops window, records the
  // focus, then ends the game with Alt+L.
  modaalissa([&](QWidget* w) {
    auto* peli = dynamic_cast<Peli_PutoavatLaatikot*>(w);
    if (!peli) return;
    QApplication::setActiveWindow(peli);
    EXPECT_TRUE(QTest::qWaitForWindowActive(peli));
    kenttä = peli->pelikenttä();
    kohdistettu = QApplication::focusWidget() == kenttä && liittymä(kenttä)->state().focused;
    QTest::keyClick(kenttä, Qt::Key_L, Qt::AltModifier);
  });
  // Returns only after the modal game has ended, so the recorded values are read afterwards.
  Peli_PutoavatLaatikot::Aloitus(*t.ui, nullptr);
  ASSERT_TRUE(kenttä);
  EXPECT_TRUE(kohdistettu);
  // No modal window may be left open once the game has ended.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(QFile::exists(t.polku("PeliTulo.Dat")));
}

// What the reader is told as the games go on.
TEST(PelienSaavutettavuus, ChangesReachTheReader) {
  {
    SCOPED_TRACE("row");
    Pelit t;
    Testipeli2 w(*t.ui);
    w.show();
    w.Komento->click();
    // Made after the start, so only events from the tick onward are heard.
    Kuuntelija k;
    // A random value of 0 makes the tick add exactly one letter, checked below.
    t.satunnainen.arvo = 0;
    w.Timer1_Timer();  // a letter arrives at the end of the row
    const QString tullut = w.peli().KirjainRivi;
    ASSERT_EQ(tullut.size(), 1);
    EXPECT_TRUE(k.kuuli(QAccessible::TextInserted, w.Tekstirivi, tullut));
    EXPECT_TRUE(k.kuuli(QAccessible::TextCaretMoved, w.Tekstirivi));
    EXPECT_TRUE(k.kuuli(QAccessible::ValueChanged, w.Tekstirivi));
    k.unohda();
    // Typing the letter that arrived removes it and raises the score to 1.
    kirjain(&w, tullut[0]);
    EXPECT_TRUE(k.kuuli(QAccessible::TextRemoved, w.Tekstirivi, tullut));
    EXPECT_TRUE(k.kuuli(QAccessible::ValueChanged, w.Pistelkm, QStringLiteral("1")));
    k.unohda();
    // The letter strip presses as a click does.
    w.peli().KirjainRivi = QStringLiteral("F");
    // Reports the replaced row, and the events this causes are dropped before the press.
    IlmoitaMuutos(w.Tekstirivi);  // as a tick would
    k.unohda();
    QAccessibleInterface* f = liittymä(w.Kirjain[5]);
    ASSERT_TRUE(f->actionInterface());
    EXPECT_EQ(f->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    // The accessible press on the `F` key of the strip works as typing `F`: the row empties and
    // the score becomes 2.
    f->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.peli().KirjainRivi, QString());
    EXPECT_EQ(w.Pistelkm->text(), QStringLiteral("2"));
    EXPECT_TRUE(k.kuuli(QAccessible::TextRemoved, w.Tekstirivi, QStringLiteral("F")));
  }
  {
    SCOPED_TRACE("reaction");
    Pelit t;
    Reaktionopeus w(*t.ui);
    w.show();
    Kuuntelija k;
    w.Komento->click();
    // The countdown starts at 5 and is inserted as text; the letter then comes either as inserted
    // text or as an update.
    EXPECT_TRUE(k.kuuli(QAccessible::TextInserted, w.Label2, QStringLiteral("5")));
    EXPECT_TRUE(k.kuuli(QAccessible::TextInserted, w.Label2, w.peli().NäytettyKirjain) ||
                k.kuuli(QAccessible::TextUpdated, w.Label2));
    k.unohda();
    // Half a second, so the description reports a 500 ms reaction.
    t.kello.siirrä(0.5);
    kirjain(&w, w.peli().NäytettyKirjain[0]);
    EXPECT_TRUE(k.kuuli(QAccessible::DescriptionChanged, w.Label2));
    EXPECT_TRUE(liittymä(w.Label2)->text(QAccessible::Description).startsWith(QStringLiteral("Edellinen reaktioaika 500 ms.")));
  }
  {
    SCOPED_TRACE("letter box");
    Pelit t;
    Peli3Kirjainlaatikko w(*t.ui);
    w.show();
    w.Komento->click();
    w.Timer1->stop();
    Kuuntelija k;
    // Three seconds on the fake clock and one tick change the time caption's value, which the
    // reader hears.
    t.kello.siirrä(3);
    w.Timer1_Timer();
    EXPECT_TRUE(k.kuuli(QAccessible::ValueChanged, w.KulunutAikaCaption, QStringLiteral("497")));
  }
}
