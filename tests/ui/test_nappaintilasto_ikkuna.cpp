// The window "Näppäintilasto" offscreen: the keys coloured on painted
// pixels, the table's orders, the periods, the weakest letters handed to the
// drill from chosen letters, the report's section of the weakest keys, a
// damaged statistics file and a learner without figures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <tuple>
#include <vector>

#include "Valeet.h"
#include "keyboard/Merkinnappain.h"
#include "lessons/ui/NapHalKi.h"
#include "report/Nappaintilastonakyma.h"
#include "report/ui/Nappainkartta.h"
#include "report/ui/Nappaintilastoikkuna.h"
#include "report/ui/Raporttisivu.h"
#include "report/ui/Tulostusruutu.h"
#include "store/NappaintilastoTiedosto.h"

namespace {

// The learner's name, shared by harjoittele and the fixture, where it is user 0.
const QString kAino = QStringLiteral("Aino");

// yritykset keystrokes of odotettu, the first virheet of them typed as
// sijaan, each ms after the previous one.
void harjoittele(Näppäintilasto& n, char32_t odotettu, int yritykset, int virheet, qint64 ms = 250,
                 char32_t sijaan = U'x') {
  // Example: harjoittele(n, U'e', 40, 2, 250, U'r') records 2 wrong strokes that typed r, then 38
  // right ones, each 250 ms apart.
  for (int i = 0; i < yritykset; ++i) {
    Näppäinlyönti l;
    l.odotettu = odotettu;
    l.oikein = i >= virheet;
    l.kirjoitettu = l.oikein ? odotettu : sijaan;
    l.väliMs = ms;
    n.kirjaa(kAino, l);
  }
}

struct Tilastoikkuna : Testiympäristö {
  Tilastoikkuna() {
    app->Käyttäjät = {kAino, QStringLiteral("Eero")};
    app->KäyttäjäNro = 0;
  }
  // Known error rates: r none, e 5 %, t 20 %, g too few attempts; k and K
  // together reach the attempts that count; "!" is typed on the key 1.
  void tunnetut() {
    // Rates by count: e is 2 of 40 = 5 %, t is 8 of 40 = 20 %, g is 5 of 10 but with only 10
    // attempts. "!" is wrong in all 30 attempts, typed as 1, and p is right but takes 600 ms.
    Näppäintilasto& n = app->näppäintilasto;
    harjoittele(n, U'r', 40, 0);
    harjoittele(n, U'e', 40, 2, 250, U'r');
    harjoittele(n, U't', 40, 8, 250, U'r');
    harjoittele(n, U'g', 10, 5);
    harjoittele(n, U'k', 10, 0);
    harjoittele(n, U'K', 10, 0);
    harjoittele(n, U'!', 30, 30, 250, U'1');
    harjoittele(n, U'p', 40, 0, 600);
  }
};

QColor pikseli(QWidget* w, QPoint p) {
  const QImage kuva = w->grab().toImage();
  const qreal d = kuva.devicePixelRatio();
  // Logical coordinates are scaled by the grab's pixel ratio before the pixel is read.
  return kuva.pixelColor(QPoint(int(p.x() * d), int(p.y() * d)));
}

// A key's face below its label, clear of its border.
QPoint näppäimenPinta(const Näppäinkartta* k, int näppäin) {
  const QRect r = k->näppäimenRuutu(näppäin);
  // The point sits 5 px left of the right edge and 4 px above the bottom, below the label and
  // clear of the border.
  return QPoint(r.right() - 5, r.bottom() - 4);
}

QStringList sarake(const QTableWidget* t, int s) {
  QStringList l;
  // Every cell is expected to hold an item; an empty cell would be a null dereference here.
  for (int r = 0; r < t->rowCount(); ++r) l << t->item(r, s)->text();
  return l;
}

}  // namespace

TEST(NappaintilastoIkkuna, KeysAreColouredByErrorsAndBySpeed) {
  Tilastoikkuna t;
  t.tunnetut();
  Näppäintilastoikkuna w(*t.ui);
  w.show();
  QCoreApplication::processEvents();
  const QColor vihreä = Näppäinkartta::Asteikonväri(0.0);
  const QColor keltainen = Näppäinkartta::Asteikonväri(VäriasteikonKeskikohta);
  const QColor punainen = Näppäinkartta::Asteikonväri(VäriasteikonYläpää);
  const QColor harmaa = Näppäinkartta::Asteikonväri(std::nullopt);
  EXPECT_NE(vihreä, keltainen);
  EXPECT_NE(keltainen, punainen);
  const struct {
    const char* näppäin;
    bool nopeus;
    QColor väri;
  } tapaukset[] = {
      {"R", false, vihreä},      // no errors
      {"E", false, keltainen},   // 5 %
      {"T", false, punainen},    // 20 %
      {"G", false, harmaa},      // 10 attempts
      {"K", false, vihreä},      // k and K together: 20 attempts
      {"1", false, punainen},    // "!" folded onto its key
      {"Q", false, harmaa},      // never practised
      {"Shift", false, Näppäinkartta::EiMerkkiä()},
      {"P", false, vihreä},      // slow but right
      {"P", true, punainen},     // 600 ms against a mean near 300
      {"R", true, vihreä},       // faster than the mean
      {"G", true, harmaa},
  };
  for (const auto& c : tapaukset) {
    // true selects the speed view and false the error view.
    w.valitseNäkymä(c.nopeus);
    const int i = KirjaimenNäppäin(QString::fromUtf8(c.näppäin));
    ASSERT_GE(i, 0) << c.näppäin;
    EXPECT_EQ(pikseli(w.Kartta, näppäimenPinta(w.Kartta, i)).name(), c.väri.name())
        << c.näppäin << (c.nopeus ? " by speed" : " by errors");
  }
  // The last case chose the speed view, so the speed radio button must be checked.
  EXPECT_TRUE(w.Nopeusvärit->isChecked());
  // The legend says what the colours mean, in the view's own units.
  EXPECT_TRUE(w.Kartta->selitteet().first().endsWith(QStringLiteral(" ms tai alle")));
  w.valitseNäkymä(false);
  EXPECT_EQ(w.Kartta->selitteet(), QStringList({"0 %", "5 %", "10 % tai yli", "liian vähän yrityksiä"}));
  // The five weakest keys for a screen reader.
  EXPECT_TRUE(w.Kartta->accessibleDescription().startsWith(
      QStringLiteral("Heikoimmat näppäimet: 1 virheitä 100,0 %, keskiaika 250 ms; P virheitä 0,0 %")))
      << w.Kartta->accessibleDescription().toStdString();
}

TEST(NappaintilastoIkkuna, CharactersFoldOntoTheKeysThatTypeThem) {
  const struct {
    char32_t merkki;
    const char* näppäin;  // empty: no key of the model
  } tapaukset[] = {
      {U'a', "A"}, {U'A', "A"}, {U'ö', "Ö"}, {U'Å', "Å"}, {U'!', "1"}, {U'@', "2"},  {U'€', "E"},
      {U'?', "+"}, {U'\\', "+"}, {U'*', "'"}, {U';', ","}, {U'_', "-"}, {U'~', "^"}, {U'½', "§"},
      {U' ', " "}, {U'<', ""},  {U'é', ""},
  };
  for (const auto& c : tapaukset) {
    const QString n = QString::fromUtf8(c.näppäin);
    EXPECT_EQ(MerkinNäppäin(c.merkki), n.isEmpty() ? -1 : KirjaimenNäppäin(n)) << uint(c.merkki);
  }
}

TEST(NappaintilastoIkkuna, TheTableSortsByEachColumn) {
  Tilastoikkuna t;
  Näppäintilasto& n = t.app->näppäintilasto;
  harjoittele(n, U'a', 50, 1, 200);
  harjoittele(n, U'b', 30, 6, 300, U'v');
  harjoittele(n, U'c', 25, 0, 400);
  // d has 20 % errors, like b, but too few attempts, so the default order puts it last.
  harjoittele(n, U'd', 5, 1, 200, U'f');  // too few to score: last by default
  Näppäintilastoikkuna w(*t.ui);
  EXPECT_EQ(w.Järjestys->currentText(), QStringLiteral("Heikoimmat ensin"));
  const QTableWidget* tau = w.Taulukko;
  ASSERT_EQ(tau->columnCount(), 6);
  EXPECT_EQ(tau->horizontalHeaderItem(5)->text(), QStringLiteral("Useimmin sen sijaan"));
  // b 20 % errors; c no errors but the slowest; a fast with 2 %.
  EXPECT_EQ(sarake(tau, 0), QStringList({"b", "c", "a", "d"}));
  // Error percentages use a decimal comma, and d shows its rate even though it is not scored.
  EXPECT_EQ(sarake(tau, 3), QStringList({"20,0", "0,0", "2,0", "20,0"}));
  EXPECT_EQ(sarake(tau, 5), QStringList({"v", "", "x", "f"}));
  const struct {
    int järjestys;
    QStringList merkit;
  } tapaukset[] = {
      {1 + Näppäintilastoikkuna::Merkki, {"a", "b", "c", "d"}},
      {1 + Näppäintilastoikkuna::Yritykset, {"a", "b", "c", "d"}},
      {1 + Näppäintilastoikkuna::Virheet, {"b", "a", "d", "c"}},
      {1 + Näppäintilastoikkuna::Virheprosentti, {"b", "d", "a", "c"}},
      {1 + Näppäintilastoikkuna::Keskiaika, {"c", "b", "a", "d"}},
      {1 + Näppäintilastoikkuna::SenSijaan, {"d", "b", "a", "c"}},
      {Näppäintilastoikkuna::HeikoimmatEnsin, {"b", "c", "a", "d"}},
  };
  for (const auto& c : tapaukset) {
    w.Järjestys->setCurrentIndex(c.järjestys);
    EXPECT_EQ(sarake(tau, 0), c.merkit) << c.järjestys;
  }
  // A header click sorts by its column, a second one the other way round.
  QHeaderView* h = w.Taulukko->horizontalHeader();
  // A header click also sets the order box to 1 + that column.
  emit h->sectionClicked(Näppäintilastoikkuna::Keskiaika);
  EXPECT_EQ(sarake(tau, 0), QStringList({"c", "b", "a", "d"}));
  EXPECT_EQ(w.Järjestys->currentIndex(), 1 + Näppäintilastoikkuna::Keskiaika);
  emit h->sectionClicked(Näppäintilastoikkuna::Keskiaika);
  // The second click on the same header gives the exact reverse of the first.
  EXPECT_EQ(sarake(tau, 0), QStringList({"d", "a", "b", "c"}));
  // The confusions, the most frequent first.
  ASSERT_GE(w.Sekaannukset->count(), 3);
  EXPECT_EQ(w.Sekaannukset->item(0)->text(), QStringLiteral("kirjoitettu v, pitäisi olla b (6 kertaa)"));
  // A single confusion is worded "kerran" instead of a count.
  EXPECT_EQ(w.Sekaannukset->item(1)->text(), QStringLiteral("kirjoitettu x, pitäisi olla a (kerran)"));
}

TEST(NappaintilastoIkkuna, ThePeriodChoosesTheSessions) {
  Tilastoikkuna t;
  Näppäintilasto& n = t.app->näppäintilasto;
  const QDateTime nyt = QDateTime::currentDateTime();
  // The sessions start 20 days, 3 days and 60 seconds before the same moment that w.nyt is then
  // given, so the period limits cannot shift between recording and checking.
  n.aloitaIstunto(nyt.addDays(-20));
  harjoittele(n, U'q', 30, 3);
  n.aloitaIstunto(nyt.addDays(-3));
  harjoittele(n, U'w', 30, 3);
  n.aloitaIstunto(nyt.addSecs(-60));
  harjoittele(n, U'r', 30, 3);
  Näppäintilastoikkuna w(*t.ui);
  w.nyt = nyt;
  const struct {
    Näppäintilasto::Jakso jakso;
    QStringList merkit;
  } tapaukset[] = {
      {Näppäintilasto::Jakso::Kaikki, {"q", "r", "w"}},
      {Näppäintilasto::Jakso::Viikko, {"r", "w"}},
      {Näppäintilasto::Jakso::ViimeisinIstunto, {"r"}},
  };
  for (const auto& c : tapaukset) {
    w.valitseJakso(c.jakso);
    // The period box's index equals the enum value.
    EXPECT_EQ(w.Jakso->currentIndex(), int(c.jakso));
    EXPECT_EQ(sarake(w.Taulukko, 0), c.merkit) << int(c.jakso);
  }
  EXPECT_EQ(w.Jakso->itemText(2), QStringLiteral("Viimeisin harjoituskerta"));
}

TEST(NappaintilastoIkkuna, TheWeakestLettersAreChosen) {
  using Luvut = std::vector<std::tuple<char32_t, int, int>>;  // character, attempts, errors
  const struct {
    const char* kuvaus;
    Luvut luvut;
    const char* kirjaimet;
  } tapaukset[] = {
      {"at most eight, weakest first",
       {{U'q', 40, 20}, {U'w', 40, 18}, {U'e', 40, 16}, {U'r', 40, 14}, {U't', 40, 12}, {U'y', 40, 10},
        {U'u', 40, 8}, {U'i', 40, 6}, {U'o', 40, 4}, {U'p', 40, 2}},
       "QWERTYUI"},
      {"at least four when that many score",
       {{U'q', 40, 8}, {U'w', 40, 0}, {U'e', 40, 0}, {U'r', 40, 0}, {U't', 40, 0}},
       "QERT"},
      {"both cases of a letter once; home row, digits and signs never",
       {{U'u', 15, 5}, {U'U', 15, 5}, {U'a', 40, 30}, {U'1', 40, 30}, {U'.', 40, 30}, {U'h', 40, 1}},
       "UH"},
      {"too few attempts", {{U'q', 19, 19}}, ""},
  };
  for (const auto& c : tapaukset) {
    Merkkitaulu taulu;
    for (const auto& [merkki, yritykset, virheet] : c.luvut) {
      taulu[merkki].yritykset = yritykset;
      taulu[merkki].virheet = virheet;
    }
    EXPECT_EQ(HeikoimmatKirjaimet(taulu), QString::fromUtf8(c.kirjaimet)) << c.kuvaus;
  }

  // The button opens the drill from chosen letters with them chosen, and
  // the learner can still change the choice.
  Tilastoikkuna t;
  Näppäintilasto& n = t.app->näppäintilasto;
  harjoittele(n, U'e', 40, 10);
  harjoittele(n, U'r', 40, 8);
  harjoittele(n, U'i', 40, 4);
  harjoittele(n, U'a', 40, 20);
  harjoittele(n, U'u', 40, 0);
  harjoittele(n, U'n', 40, 0);
  Näppäintilastoikkuna w(*t.ui);
  // a has the highest rate but is on the home row; the rest of the expected order is e 25 %, r 20
  // %, i 10 %, then n.
  EXPECT_EQ(w.heikoimmatKirjaimet(), QStringLiteral("ERIN"));
  ASSERT_TRUE(w.HarjoitteleHeikoimpia->isEnabled());
  QString valitut, muutettu;
  modaalissa([&](QWidget* m) {
    auto* d = dynamic_cast<NapHalKi*>(m);
    if (!d) return;
    valitut = d->valitut();
    // Entering n in the dialog toggles it off the chosen letters, as the changed list shows.
    d->KirjainSyötetty(u'n');
    muutettu = d->valitut();
    d->Sulje->click();
  });
  QTest::mouseClick(w.HarjoitteleHeikoimpia, Qt::LeftButton);
  // The dialog opens with the home row on its first line and the weakest letters after CRLF.
  EXPECT_EQ(valitut, QStringLiteral("ASDFJKLÖ\r\nERIN"));
  EXPECT_EQ(muutettu, QStringLiteral("ASDFJKLÖ\r\nERI"));
}

TEST(NappaintilastoIkkuna, TheReportEndsWithTheWeakestKeys) {
  // The Finnish locale gives the decimal commas expected in the rows; the C locale is restored at
  // the end.
  QLocale::setDefault(QLocale(QLocale::Finnish));
  const struct {
    const char* kuvaus;
    std::function<void(Näppäintilasto&)> luvut;
    QStringList rivit;  // the section's rows as a screen reader reads them
  } tapaukset[] = {
      {"no figures", [](Näppäintilasto&) {},
       {"Heikoimmat näppäimet:", "Näppäinkohtaisia tuloksia ei ole vielä kertynyt"}},
      {"too few attempts", [](Näppäintilasto& n) { harjoittele(n, U'q', 5, 1); },
       {"Heikoimmat näppäimet:", "Yhdelläkään merkillä ei ole vielä 20 yritystä"}},
      {"the weakest first",
       [](Näppäintilasto& n) {
         harjoittele(n, U'e', 40, 2, 200);
         harjoittele(n, U' ', 40, 8, 200);
         // Too few attempts keep q out of the list; the space comes first at 20 %, then e at 5 %.
         harjoittele(n, U'q', 5, 5);
       },
       {"Heikoimmat näppäimet:", "Merkki  Yritykset  Virhe%  Keskiaika ms", "välilyönti  40  20,0  200",
        "e  40  5,0  200"}},
  };
  for (const auto& c : tapaukset) {
    Tilastoikkuna t;
    c.luvut(t.app->näppäintilasto);
    Tulostusruutu w(*t.ui);
    w.show();
    w.Tilasto();
    const QStringList sivu = w.Picture2->luettavaTeksti().split(u'\n');
    const qsizetype alku = sivu.indexOf(QStringLiteral("Heikoimmat näppäimet:"));
    ASSERT_GE(alku, 0) << c.kuvaus;
    // The section comes after everything the report had before it.
    EXPECT_EQ(sivu[alku - 1], QStringLiteral("Yhtään nopeustestiä ei ole suoritettu")) << c.kuvaus;
    EXPECT_EQ(sivu.mid(alku), c.rivit) << c.kuvaus;
    // Beside the typing statistics, the window's own button.
    EXPECT_TRUE(w.NäppäintilastoNappi->isVisible());
    EXPECT_EQ(w.NäppäintilastoNappi->geometry().left(), w.Tulosta->geometry().left());
    // The button sits under Tulosta and lines up with its left edge.
    EXPECT_GT(w.NäppäintilastoNappi->geometry().top(), w.Tulosta->geometry().bottom());
  }
  QLocale::setDefault(QLocale::c());
}

TEST(NappaintilastoIkkuna, ADamagedFileOrNoFiguresIsToldInWords) {
  const struct {
    const char* kuvaus;
    // An empty array means no file is written, so the window starts with no statistics at all.
    QByteArray tiedosto;  // empty: none
    bool luvut;
    bool viesti;
  } tapaukset[] = {
      {"no file, no figures", {}, false, false},
      {"not our file", "\xEF\xBB\xBFnimi;arvo\r\nAino;3\r\n", false, true},
      {"a damaged line among good ones",
       "\xEF\xBB\xBFoppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;"
       "kirjoitettu_sijaan;muut_sijaan\r\n"
       "Aino;2025-03-14 09:05:12;r;120;9;110;30250;1;e:6 t:2;1\r\n"
       "Aino;tämä ei ole rivi\r\n",
       true, true},
  };
  for (const auto& c : tapaukset) {
    Tilastoikkuna t;
    if (!c.tiedosto.isEmpty()) kirjoita(t.polku(NappaintilastoTiedosto), c.tiedosto);
    Näppäintilastoikkuna w(*t.ui);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Huomautus->isVisible(), c.viesti) << c.kuvaus;
    if (c.viesti) {
      EXPECT_FALSE(w.Huomautus->text().isEmpty()) << c.kuvaus;
    }
    EXPECT_EQ(w.Taulukko->isVisible(), c.luvut) << c.kuvaus;
    EXPECT_EQ(w.EiLukuja->isVisible(), !c.luvut) << c.kuvaus;
    EXPECT_EQ(w.HarjoitteleHeikoimpia->isEnabled(), c.luvut) << c.kuvaus;
    if (!c.luvut) {
      EXPECT_EQ(w.EiLukuja->text(), QStringLiteral("Käyttäjällä Aino ei ole vielä näppäinkohtaisia tuloksia. "
                                                   "Ne kertyvät harjoituksista, tekstiharjoituksista ja "
                                                   "nopeustesteistä."));
      EXPECT_EQ(w.Kartta->accessibleDescription(),
                QStringLiteral("Yhdelläkään näppäimellä ei ole vielä tarpeeksi yrityksiä."));
    }
  }
}

TEST(NappaintilastoIkkuna, KeyboardAloneReachesEveryControl) {
  Tilastoikkuna t;
  t.tunnetut();
  Näppäintilastoikkuna w(*t.ui);
  w.show();
  QApplication::setActiveWindow(&w);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Näppäintilasto"));
  EXPECT_GT(w.property("ohjenumero").toInt(), 0);
  QList<QWidget*> tavoitetut;
  QWidget* f = w.Jakso;
  // Nine stops along the focus chain from Jakso, skipping widgets that are hidden, disabled or not
  // reachable by Tab.
  for (int i = 0; i < 9; ++i) {
    tavoitetut << f;
    f = f->nextInFocusChain();
    while (!(f->focusPolicy() & Qt::TabFocus) || !f->isVisible() || !f->isEnabled()) f = f->nextInFocusChain();
  }
  for (QWidget* c : std::initializer_list<QWidget*>{w.Jakso, w.Virhevärit, w.Kartta, w.Sekaannukset, w.Järjestys,
                                                    w.Taulukko, w.HarjoitteleHeikoimpia, w.Sulje}) {
    EXPECT_TRUE(tavoitetut.contains(c)) << c->metaObject()->className();
  }
  // What a screen reader names the controls that no caption names.
  for (QWidget* c : std::initializer_list<QWidget*>{w.Kartta, w.Taulukko, w.Sekaannukset})
    EXPECT_FALSE(c->accessibleName().isEmpty()) << c->metaObject()->className();
  // The caption labels are buddies of their boxes, so their mnemonics move focus there.
  EXPECT_EQ(w.JaksoOtsikko->buddy(), w.Jakso);
  EXPECT_EQ(w.JärjestysOtsikko->buddy(), w.Järjestys);
  // Escape alone closes the window.
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}
