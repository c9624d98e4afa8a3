// The names that the help pages quote from the program: the captions of
// buttons, labels and frames, menu entries, window titles and hover tips.
// A page marks each such name with class="nimi" (a menu path as names joined
// by " > "); every one of them must be a text that some window of the
// program shows, so that a renamed button or a misspelt name in the help
// fails here with its page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <memory>

#include "Valeet.h"
#include "help/Ohjeaiheet.h"
#include "help/ui/OhjeForm.h"
#include "help/ui/About.h"
#include "frame/ui/Nappaimisto.h"
#include "help/ui/Ohjeikkuna.h"
#include "frame/ui/ParametriForm.h"
#include "base/ui/SyottoForm.h"
#include "games/ui/NumeroidenOhjausPeli.h"
#include "games/ui/Peli3Kirjainlaatikko.h"
#include "games/ui/Peli_PutoavatLaatikot.h"
#include "games/ui/Pelivalinnat.h"
#include "games/ui/Reaktionopeus.h"
#include "games/ui/Testipeli.h"
#include "games/ui/Testipeli2.h"
#include "games/ui/TopTen.h"
#include "keyboard/ui/NappaimistoForm.h"
#include "lessons/Harjoitusaineisto.h"
#include "lessons/ui/NapHaVa.h"
#include "lessons/ui/NapHalKi.h"
#include "lessons/ui/NapHarj.h"
#include "report/ui/Edistymisikkuna.h"
#include "report/ui/Luokkaikkuna.h"
#include "report/ui/Nappaintilastoikkuna.h"
#include "report/ui/Tulostusruutu.h"
#include "texts/Tekstikirjasto.h"
#include "texts/ui/NopTekstivalinta.h"
#include "texts/ui/Nopeustesti.h"
#include "texts/ui/TeHaVa.h"
#include "texts/ui/Tekstiharjoitukset.h"

namespace {

// A text as the learner reads it: access-key marks gone ("&&" shows one
// ampersand), line breaks and runs of blanks as one blank.
QString näkyvä(const QString& t) {
  QString s;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == u'&' && i + 1 < t.size()) ++i;
    s += t[i];
  }
  return s.simplified();
}

// Whether the window text shows the quoted name: the whole text, or the
// heading of a label before its colon ("Käyttäjä:", "Kirjoitettu: 15/342").
bool näyttää(const QString& teksti, const QString& nimi) {
  if (nimi.isEmpty()) return false;
  return teksti == nimi || (teksti.startsWith(nimi) && teksti.mid(nimi.size(), 1) == u':');
}

// What the windows show, and every menu path from the menu bar down
// ("Harjoitukset > Peliharjoitukset").
struct Ikkunatekstit {
  QSet<QString> tekstit;
  QSet<QString> polut;

  bool näkyy(const QString& nimi) const {
    for (const QString& t : tekstit)
      if (näyttää(t, nimi)) return true;
    return false;
  }

  void lisää(const QString& t) {
    if (const QString n = näkyvä(t); !n.isEmpty()) tekstit.insert(n);
  }

  void polku(const QAction* a, const QString& alku) {
    const QString tämä = alku.isEmpty() ? näkyvä(a->text()) : alku + QStringLiteral(" > ") + näkyvä(a->text());
    if (!alku.isEmpty()) polut.insert(tämä);
    if (const QMenu* m = a->menu())
      for (const QAction* b : m->actions()) polku(b, tämä);
  }

  void kerää(const QWidget* ikkuna) {
    lisää(ikkuna->windowTitle());
    for (const QObject* o : ikkuna->findChildren<const QObject*>()) {
      if (auto* b = qobject_cast<const QAbstractButton*>(o))
        lisää(b->text());
      else if (auto* l = qobject_cast<const QLabel*>(o))
        lisää(l->text());
      else if (auto* g = qobject_cast<const QGroupBox*>(o))
        lisää(g->title());
      else if (auto* m = qobject_cast<const QMenu*>(o))
        lisää(m->title());
      else if (auto* a = qobject_cast<const QAction*>(o))
        lisää(a->text());
      else if (auto* v = qobject_cast<const QTabBar*>(o))
        for (int i = 0; i < v->count(); ++i) lisää(v->tabText(i));
      if (o->isWidgetType())
        if (const QString vihje = Ohjeteksti(static_cast<const QWidget*>(o)); !vihje.isEmpty()) lisää(vihje);
    }
    for (const QMenuBar* palkki : ikkuna->findChildren<const QMenuBar*>())
      for (const QAction* a : palkki->actions()) polku(a, {});
  }
};

// The names one page quotes, and its menu paths (two names or more).
struct Lainaukset {
  QStringList nimet;
  QList<QStringList> polut;
};

Lainaukset lainaukset(const QString& html) {
  static const QRegularExpression nimi(QStringLiteral("<([a-z0-9]+)\\s+class=\"nimi\"\\s*>(.*?)</\\1\\s*>"),
                                       QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::CaseInsensitiveOption);
  Lainaukset l;
  QStringList polku;
  qsizetype edellinenLoppu = -1;
  for (auto it = nimi.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString n = QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText().simplified();
    l.nimet << n;
    const bool jatkuu =
        edellinenLoppu >= 0 &&
        html.mid(edellinenLoppu, m.capturedStart() - edellinenLoppu).simplified() == QLatin1String("&gt;");
    if (!jatkuu) {
      if (polku.size() > 1) l.polut << polku;
      polku.clear();
    }
    polku << n;
    edellinenLoppu = m.capturedEnd();
  }
  if (polku.size() > 1) l.polut << polku;
  return l;
}

TEST(OhjeenNimet, QuotedNamesAndMenuPathsAreReadAsTheLearnerSeesThem) {
  const Lainaukset l = lainaukset(QStringLiteral(
      "<p>Valitse <b class=\"nimi\">Harjoitukset</b> &gt; <b class=\"nimi\">Peliharjoitukset</b>,"
      " sitten <b>lihava</b> ja <b class=\"nimi\">&lt; Takaisin</b> tai\n<b class=\"nimi\">Eteenpäin\n"
      "&gt;</b>.</p><h2 class=\"nimi\">Yleiset parametrit</h2><b class=\"nimi\">Ohje</b> &gt;"
      " <b class=\"nimi\">Ohjeen aiheet</b> &gt; <i class=\"nimi\">X</i>"));
  EXPECT_EQ(l.nimet, QStringList({"Harjoitukset", "Peliharjoitukset", "< Takaisin", "Eteenpäin >",
                                  "Yleiset parametrit", "Ohje", "Ohjeen aiheet", "X"}));
  ASSERT_EQ(l.polut.size(), 2);
  EXPECT_EQ(l.polut[0], QStringList({"Harjoitukset", "Peliharjoitukset"}));
  EXPECT_EQ(l.polut[1], QStringList({"Ohje", "Ohjeen aiheet", "X"}));

  const struct {
    const char* teksti;  // as the program sets it
    const char* nimi;    // as a page quotes it
    bool näkyy;
  } tapaukset[] = {
      {"&Aloita harjoitus", "Aloita harjoitus", true},
      {"&Aloita harjoitus", "Aloita", false},
      {"&Aloita harjoitus", "Aloita harjoitukset", false},
      {"Käyttäjä:", "Käyttäjä", true},
      {"Kirjoitettu: 15/342", "Kirjoitettu", true},
      {"Kirjoitettu: 15/342", "Kirjoitettu: 15", false},
      {"Hae &ohjeesta:", "Hae ohjeesta", true},
      {"18: ¤ %  && / (  )", "18: ¤ % & / ( )", true},
      {"Sormeri-työryhmältä myös:\n\nSormeri-pelipaketti", "Sormeri-työryhmältä myös", true},
      {"Tilasto", "", false},
  };
  for (const auto& c : tapaukset)
    EXPECT_EQ(näyttää(näkyvä(QString::fromUtf8(c.teksti)), QString::fromUtf8(c.nimi)), c.näkyy)
        << c.teksti << " / " << c.nimi;
}

// Every window of the program built offscreen, with the lessons and texts
// of the data folder in its working folder, and what they show collected.
Ikkunatekstit ohjelmanTekstit() {
  Testiympäristö t;
  t.app->Käyttäjät = {QStringLiteral("Testi")};
  t.app->KäyttäjäNro = 0;
  const QDir data(SORMERI_DATA_DIR);
  for (const QString& n : data.entryList(QDir::Files)) QFile::copy(data.filePath(n), t.polku(n));
  Käyttöliittymä& ui = *t.ui;
  Ikkunatekstit k;
  auto ota = [&k](QWidget* w) {
    std::unique_ptr<QWidget> omistus(w);
    k.kerää(w);
  };

  ota(new Näppäimistö(ui, Komennot{}));
  ota(new ParametriForm(ui));
  ota(new NapHaVa(ui));
  {
    t.app->HarjoitusNro = 5;
    LataaHarjoitus(t.polku(HarjoituksenTiedosto(5)), t.app->puskuri);
    NapHarj d(ui);
    EXPECT_TRUE(d.valmistele());
    k.kerää(&d);
    k.kerää(NäppäimistöForm::hae(ui));
    d.close();
  }
  ota(new NapHalKi(ui));
  {
    TeHaVa lista(ui);
    lista.valmistele();
    k.kerää(&lista);
    EXPECT_FALSE(lista.Tiedostonimet.isEmpty());
    if (!lista.Tiedostonimet.isEmpty()) LataaTeksti(t.polku(lista.Tiedostonimet.first()), t.app->puskuri);
    Tekstiharjoitukset d(ui);
    d.valmistele();
    k.kerää(&d);
  }
  {
    NopTekstivalinta lista(ui);
    lista.valmistele();
    k.kerää(&lista);
    Nopeustesti d(ui);
    d.valmistele();
    k.kerää(&d);
  }
  ota(new Tulostusruutu(ui));
  ota(new Näppäintilastoikkuna(ui));
  ota(new Edistymisikkuna(ui));
  ota(new Luokkaikkuna(ui));
  ota(new About(ui));
  ota(new Pelivalinnat(ui));
  ota(new TopTen);
  ota(new Testipeli2(ui));
  ota(new Testipeli(ui));
  ota(new Peli3Kirjainlaatikko(ui));
  ota(new NumeroidenOhjausPeli(ui));
  ota(new Reaktionopeus(ui));
  ota(new Peli_PutoavatLaatikot(ui));
  ota(new SyottoForm);
  ota(new Ohjeikkuna(QString::fromLatin1(Ohjekansio)));
  return k;
}

TEST(OhjeenNimet, EveryNameThatAPageQuotesIsShownByAWindow) {
  const Ikkunatekstit ohjelma = ohjelmanTekstit();
  const QDir kansio(QString::fromLatin1(Ohjekansio));
  const QStringList sivut = kansio.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(sivut.isEmpty());
  QStringList lainatut;
  for (const QString& sivu : sivut) {
    QFile f(kansio.filePath(sivu));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << sivu.toStdString();
    const Lainaukset l = lainaukset(QString::fromUtf8(f.readAll()));
    for (const QString& n : l.nimet) {
      lainatut << n;
      EXPECT_TRUE(ohjelma.näkyy(n)) << sivu.toStdString() << ": no window shows \"" << n.toStdString() << "\"";
    }
    for (const QStringList& p : l.polut) {
      const QString polku = p.join(QStringLiteral(" > "));
      EXPECT_TRUE(ohjelma.polut.contains(polku))
          << sivu.toStdString() << ": no menu path \"" << polku.toStdString() << "\"";
    }
  }
  // The pages do quote the program: a markup that the reading above missed
  // would leave nothing to check.
  EXPECT_TRUE(lainatut.contains(QStringLiteral("Aloita harjoitus")));
  EXPECT_TRUE(lainatut.contains(QStringLiteral("Ohjeen aiheet")));
}

}  // namespace
