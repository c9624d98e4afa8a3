// The window "Edistyminen" offscreen with a small history: the points of
// each chart and period, the Finnish axes, the tip over a point, the line's
// colour on painted pixels, the texts for a screen reader and for an empty
// history, the keyboard's way through the window, its two doors (the menu
// and the statistics report), the history file read or found foreign, and
// the speed tests' chart on the printed page.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "Pdf.h"
#include "Valeet.h"
#include "frame/ui/Komennot.h"
#include "frame/ui/Nappaimisto.h"
#include "report/ui/Edistymisikkuna.h"
#include "report/ui/Tulostusruutu.h"
#include "store/HistoriaTiedosto.h"

namespace {

const QString kAino = QStringLiteral("Aino");
const QDateTime kNyt(QDate(2026, 3, 20), QTime(12, 0));

enum Välilehti { Nopeus, Virheet, Näppäinharjoitukset, Reaktio, Harjoitusaika };

Historiamerkintä merkintä(QDate päivä, Harjoituslaji laji, const QString& harjoitus, qint64 merkit, qint64 virheet,
                          qint64 kestoMs) {
  Historiamerkintä m;
  m.aika = QDateTime(päivä, QTime(10, 30));
  m.laji = laji;
  m.harjoitus = harjoitus;
  m.merkit = merkit;
  m.virheet = virheet;
  m.kestoMs = kestoMs;
  return m;
}

struct Edistymisympäristö : Testiympäristö {
  Edistymisympäristö() {
    app->Käyttäjät = {kAino, QStringLiteral("Eero")};
    app->KäyttäjäNro = 0;
  }
  void lisää(Historiamerkintä m) { app->historia.lisää(kAino, std::move(m)); }

  // Speed tests at 150 (a month's summary of four), 150, 180 and 200
  // characters a minute; text drills at 180 and 200; key lessons 1, 2 and 3
  // done and 3 once left part-way; two reaction games and a game of another
  // kind; another learner's test.
  void historia() {
    using L = Harjoituslaji;
    Historiamerkintä kooste = merkintä(QDate(2025, 12, 1), L::Nopeustesti, "Nopeus1.txt", 6000, 120, 2400000);
    kooste.kerrat = 4;
    lisää(kooste);
    lisää(merkintä(QDate(2026, 1, 10), L::Nopeustesti, "Nopeus1.txt", 1500, 30, 600000));
    lisää(merkintä(QDate(2026, 2, 1), L::Näppäinharjoitus, "1", 300, 3, 120000));
    lisää(merkintä(QDate(2026, 3, 1), L::Tekstiharjoitus, "Teksti2.txt", 900, 9, 300000));
    Historiamerkintä reaktio = merkintä(QDate(2026, 3, 2), L::Peli, "Reaktionopeus", 100, 0, 60000);
    reaktio.pisteet = 480;
    lisää(reaktio);
    lisää(merkintä(QDate(2026, 3, 10), L::Näppäinharjoitus, "2", 300, 3, 120000));
    lisää(merkintä(QDate(2026, 3, 15), L::Nopeustesti, "Nopeus2.txt", 1800, 18, 600000));
    reaktio.aika = QDateTime(QDate(2026, 3, 16), QTime(10, 30));
    reaktio.pisteet = 430;
    lisää(reaktio);
    Historiamerkintä sade = merkintä(QDate(2026, 3, 16), L::Peli, "Sadepisarat", 0, 0, 60000);
    sade.pisteet = 5000;
    lisää(sade);
    Historiamerkintä kesken = merkintä(QDate(2026, 3, 17), L::Näppäinharjoitus, "3", 100, 3, 120000);
    kesken.kesken = true;
    lisää(kesken);
    lisää(merkintä(QDate(2026, 3, 18), L::Tekstiharjoitus, "Teksti3.txt", 1000, 25, 300000));
    lisää(merkintä(QDate(2026, 3, 19), L::Näppäinharjoitus, "3", 300, 3, 120000));
    lisää(merkintä(QDate(2026, 3, 19), L::Nopeustesti, "Nopeus2.txt", 2000, 30, 600000));
    app->historia.lisää(QStringLiteral("Eero"), merkintä(QDate(2026, 3, 19), L::Nopeustesti, "Nopeus2.txt", 99, 0, 60000));
  }

  std::unique_ptr<Edistymisikkuna> avaa(Kaaviojakso jakso = Kaaviojakso::Kaikki) {
    auto w = std::make_unique<Edistymisikkuna>(*ui);
    w->nyt = kNyt;
    w->valitseJakso(jakso);
    w->näytä();
    w->show();
    QCoreApplication::processEvents();
    return w;
  }
};

QChartView* näkymä(Edistymisikkuna& w, int välilehti) {
  w.Välilehdet->setCurrentIndex(välilehti);
  QCoreApplication::processEvents();
  return qobject_cast<QChartView*>(w.kaavionäkymä(välilehti));
}

// The values of the series, one list a series.
QList<QList<double>> arvot(QChartView* n) {
  QList<QList<double>> a;
  for (QAbstractSeries* s : n->chart()->series()) {
    QList<double> l;
    if (auto* viiva = qobject_cast<QLineSeries*>(s))
      for (const QPointF& p : viiva->points()) l << p.y();
    if (auto* pylväät = qobject_cast<QBarSeries*>(s))
      for (int i = 0; i < pylväät->barSets().first()->count(); ++i) l << pylväät->barSets().first()->at(i);
    a << l;
  }
  return a;
}

// Every text drawn on a chart's axes, as the learner reads it.
QStringList tekstit(QChartView* n) {
  QStringList t;
  for (QGraphicsItem* i : n->scene()->items())
    if (auto* teksti = dynamic_cast<QGraphicsTextItem*>(i)) t << teksti->toPlainText();
  return t;
}

QPoint pisteenPaikka(QChartView* n, int sarja, int piste) {
  auto* viiva = qobject_cast<QLineSeries*>(n->chart()->series().at(sarja));
  return n->mapFromScene(n->chart()->mapToPosition(viiva->at(piste), viiva));
}

}  // namespace

TEST(EdistymisIkkuna, EachPeriodShowsItsEntriesOfEachKind) {
  const struct {
    Kaaviojakso jakso;
    QList<QList<double>> nopeus, näppäin, reaktio, minuutit;
  } tapaukset[] = {
      // The summary of four tests stands as one point at its averaged speed;
      // the key lessons count from the first, the one left part-way not at
      // all; the other game and the other learner are no one's points here.
      {Kaaviojakso::Kaikki, {{150, 150, 180, 200}, {180, 200}}, {{1, 2, 3}}, {{480, 430}}, {}},
      {Kaaviojakso::Viimeiset30Päivää, {{180, 200}, {180, 200}}, {{2, 3}}, {{480, 430}}, {}},
      // Two weeks: the one the period starts in (the test of the 15th) and
      // this one (10 + 5 + 2 + 2 + 1 + 1 minutes).
      {Kaaviojakso::Viimeiset7Päivää, {{180, 200}, {200}}, {{3}}, {{430}}, {{10, 21}}},
  };
  for (const auto& c : tapaukset) {
    Edistymisympäristö t;
    t.historia();
    auto w = t.avaa(c.jakso);
    const int jakso = int(c.jakso);
    EXPECT_EQ(arvot(näkymä(*w, Nopeus)), c.nopeus) << jakso;
    EXPECT_EQ(arvot(näkymä(*w, Näppäinharjoitukset)), c.näppäin) << jakso;
    EXPECT_EQ(arvot(näkymä(*w, Reaktio)), c.reaktio) << jakso;
    if (!c.minuutit.isEmpty()) {
      EXPECT_EQ(arvot(näkymä(*w, Harjoitusaika)), c.minuutit) << jakso;
    }
    // Virheet follows the speed chart's points one for one.
    QList<qsizetype> määrät;
    for (const QList<double>& s : arvot(näkymä(*w, Virheet))) määrät << s.size();
    EXPECT_EQ(määrät, QList<qsizetype>({c.nopeus[0].size(), c.nopeus[1].size()})) << jakso;
  }
}

TEST(EdistymisIkkuna, AxesAndTipsSpeakFinnish) {
  Edistymisympäristö t;
  t.historia();
  auto w = t.avaa();
  QChartView* virheet = näkymä(*w, Virheet);
  ASSERT_TRUE(virheet);
  const QStringList akselit = tekstit(virheet);
  const QRegularExpression päiväys(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.20\\d\\d$"));
  const QRegularExpression desimaali(QStringLiteral("^\\d+,\\d$"));
  EXPECT_GE(akselit.filter(päiväys).size(), 3) << akselit.join(" | ").toStdString();
  EXPECT_GE(akselit.filter(desimaali).size(), 3) << akselit.join(" | ").toStdString();
  EXPECT_TRUE(akselit.filter(QRegularExpression(QStringLiteral("^\\d+\\.\\d$"))).isEmpty());
  EXPECT_TRUE(akselit.contains(QStringLiteral("Virheprosentti")));
  EXPECT_TRUE(akselit.contains(QStringLiteral("Päivämäärä")));

  // The pointer over a point: its date, its exercise and its figures.
  const struct {
    int välilehti, sarja, piste;
    const char* vihje;
  } tapaukset[] = {
      {Nopeus, 0, 3, "19.3.2026 klo 10.30\nNopeustesti: Nopeus2.txt\n200 merkkiä minuutissa, virheitä 1,5 %"},
      {Nopeus, 0, 0,
       "1.12.2025 (4 harjoituskertaa, keskiarvo)\nNopeustesti: Nopeus1.txt\n150 merkkiä minuutissa, virheitä 2,0 %"},
      {Virheet, 1, 1, "18.3.2026 klo 10.30\nTekstiharjoitus: Teksti3.txt\n200 merkkiä minuutissa, virheitä 2,5 %"},
      {Näppäinharjoitukset, 0, 2, "19.3.2026 klo 10.30\nNäppäinharjoitus 3\nSuoritettuja näppäinharjoituksia yhteensä 3"},
      {Reaktio, 0, 1, "16.3.2026 klo 10.30\nReaktionopeus\nKeskimääräinen reaktioaika 430 ms"},
  };
  for (const auto& c : tapaukset) {
    QChartView* n = näkymä(*w, c.välilehti);
    ASSERT_TRUE(n) << c.vihje;
    QToolTip::hideText();
    const QPoint p = pisteenPaikka(n, c.sarja, c.piste);
    QTest::mouseMove(n->viewport(), p + QPoint(0, 12));
    QTest::mouseMove(n->viewport(), p);
    QCoreApplication::processEvents();
    EXPECT_EQ(QToolTip::text().toStdString(), c.vihje);
  }
  QToolTip::hideText();
}

TEST(EdistymisIkkuna, TheLineIsPaintedInItsSeriesColour) {
  Edistymisympäristö t;
  t.historia();
  auto w = t.avaa();
  QChartView* n = näkymä(*w, Nopeus);
  ASSERT_TRUE(n);
  auto* viiva = qobject_cast<QLineSeries*>(n->chart()->series().at(0));
  // Halfway between the summary and the test of January, both at 150: a
  // level stretch of the speed tests' line with nothing else near it.
  const QPoint a = pisteenPaikka(n, 0, 0), b = pisteenPaikka(n, 0, 1);
  const QPoint keski = (a + b) / 2;
  const QImage kuva = n->viewport()->grab().toImage();
  const qreal d = kuva.devicePixelRatio();
  bool löytyi = false;
  for (int dy = -2; dy <= 2 && !löytyi; ++dy)
    löytyi = kuva.pixelColor(QPoint(int(keski.x() * d), int((keski.y() + dy) * d))).name() == viiva->color().name();
  EXPECT_TRUE(löytyi) << viiva->color().name().toStdString();
  // Drawn in its own colour, apart from the text drills' line.
  auto* toinen = qobject_cast<QLineSeries*>(n->chart()->series().at(1));
  EXPECT_NE(viiva->color(), toinen->color());
  // And not where there is no line: the plot's background above it.
  EXPECT_NE(kuva.pixelColor(QPoint(int(keski.x() * d), int((keski.y() - 30) * d))).name(), viiva->color().name());
}

TEST(EdistymisIkkuna, AScreenReaderReadsEachChartInWords) {
  Edistymisympäristö t;
  t.historia();
  auto w = t.avaa();
  const struct {
    int välilehti;
    const char* nimi;
    const char* kuvaus;
  } tapaukset[] = {
      {Nopeus, "Nopeus",
       "Nopeustestit: 4 tulosta, viimeisin 200 merkkiä minuutissa, paras 200. "
       "Tekstiharjoitukset: 2 tulosta, viimeisin 200 merkkiä minuutissa, paras 200."},
      {Virheet, "Virheet",
       "Nopeustestit: 4 tulosta, viimeisin 1,5 %, paras 1,0. Tekstiharjoitukset: 2 tulosta, viimeisin 2,5 %, paras 1,0."},
      {Näppäinharjoitukset, "Näppäinharjoitukset", "Suoritetut näppäinharjoitukset: yhteensä 3, viimeisin 19.3.2026."},
      {Reaktio, "Reaktionopeus", "Reaktionopeuspelit: 2 tulosta, viimeisin 430 ms, paras 430."},
  };
  for (const auto& c : tapaukset) {
    QWidget* n = w->kaavionäkymä(c.välilehti);
    EXPECT_EQ(w->Välilehdet->tabText(c.välilehti), QString::fromUtf8(c.nimi));
    EXPECT_EQ(n->accessibleName(), QString::fromUtf8(c.nimi));
    EXPECT_EQ(n->accessibleDescription(), QString::fromUtf8(c.kuvaus));
  }
  // The weeks from the summary's (1 December, its 40 minutes the most) to
  // this one, the empty weeks between them counted.
  EXPECT_EQ(w->kaavionäkymä(Harjoitusaika)->accessibleDescription(),
            QStringLiteral("Harjoitusaika: 16 viikkoa, tällä viikolla 21 minuuttia, eniten 40 minuuttia viikossa."));
  for (QWidget* c : std::initializer_list<QWidget*>{w->Jakso, w->Välilehdet, w->Sulje})
    EXPECT_FALSE(c->accessibleName().isEmpty() && c->accessibleDescription().isEmpty()) << c->metaObject()->className();
}

TEST(EdistymisIkkuna, NothingToShowIsToldInWordsNotAsEmptyAxes) {
  {
    // No history at all.
    Edistymisympäristö t;
    auto w = t.avaa();
    EXPECT_EQ(w->Sisältö->currentWidget(), w->EiHarjoituksia);
    EXPECT_TRUE(w->EiHarjoituksia->text().startsWith(QStringLiteral("Käyttäjällä Aino ei ole vielä yhtään harjoitusta")));
    EXPECT_TRUE(w->EiHarjoituksia->isVisible());
  }
  {
    // Only an old test: the last 7 days are empty, all of time is not.
    Edistymisympäristö t;
    t.lisää(merkintä(QDate(2026, 1, 10), Harjoituslaji::Nopeustesti, "Nopeus1.txt", 1500, 30, 600000));
    auto w = t.avaa(Kaaviojakso::Viimeiset7Päivää);
    EXPECT_EQ(w->EiHarjoituksia->text(), QStringLiteral("Tältä ajalta ei ole harjoituksia. Valitse pidempi jakso."));
    w->valitseJakso(Kaaviojakso::Kaikki);
    EXPECT_EQ(w->Sisältö->currentWidget(), w->Välilehdet);
    // A chart without a point of its own says so in its tab.
    auto* reaktio = qobject_cast<QLabel*>(w->kaavionäkymä(Reaktio));
    ASSERT_TRUE(reaktio);
    EXPECT_EQ(reaktio->text(), QStringLiteral("Tältä ajalta ei ole vielä reaktionopeuspelin tuloksia."));
    EXPECT_TRUE(qobject_cast<QChartView*>(w->kaavionäkymä(Nopeus)));
  }
}

TEST(EdistymisIkkuna, KeyboardAloneReachesEveryControl) {
  Edistymisympäristö t;
  t.historia();
  auto w = t.avaa();
  w->activateWindow();
  QCoreApplication::processEvents();
  // The window opens on the period, the first control.
  EXPECT_EQ(QApplication::focusWidget(), w->Jakso);
  // Tab goes down the window: the period, the tabs, the chart shown, the
  // button; for a chart made when its tab is first shown as well.
  const auto kierros = [&] {
    QList<QWidget*> tavoitetut;
    for (int i = 0; i < 5; ++i) {
      tavoitetut << QApplication::focusWidget();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return tavoitetut;
  };
  EXPECT_EQ(kierros(), QList<QWidget*>({w->Jakso, w->Välilehdet->tabBar(), w->kaavionäkymä(0), w->Sulje, w->Jakso}));
  // The arrows on the tabs bring the next chart; Alt+K the period.
  w->Välilehdet->tabBar()->setFocus();
  QTest::keyClick(w->Välilehdet->tabBar(), Qt::Key_Right);
  EXPECT_EQ(w->Välilehdet->currentIndex(), 1);
  w->Jakso->setFocus();
  EXPECT_EQ(kierros(), QList<QWidget*>({w->Jakso, w->Välilehdet->tabBar(), w->kaavionäkymä(1), w->Sulje, w->Jakso}));
  QTest::keyClick(w.get(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), w->Jakso);
}

TEST(EdistymisIkkuna, OpensFromTheMenuAndFromTheStatistics) {
  Edistymisympäristö t;
  {
    Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
    // The Harjoitukset menu, the entry after "Näppäintilasto".
    const QList<QAction*> valikko = pää.menuBar()->actions().at(1)->menu()->actions();
    const qsizetype i = valikko.indexOf(pää.Harjoitusvalikko[4]);
    ASSERT_GE(i, 0);
    ASSERT_LT(i + 1, valikko.size());
    EXPECT_EQ(valikko[i + 1]->text(), QStringLiteral("Edistyminen"));
    QString otsikko;
    modaalissa([&](QWidget* m) {
      otsikko = m->windowTitle();
      m->close();
    });
    valikko[i + 1]->trigger();
    EXPECT_EQ(otsikko, QStringLiteral("Edistyminen"));
  }
  Tulostusruutu r(*t.ui);
  r.show();
  r.Tilasto();
  ASSERT_TRUE(r.EdistyminenNappi->isVisible());
  QString otsikko;
  modaalissa([&](QWidget* m) {
    otsikko = m->windowTitle();
    m->close();
  });
  QTest::mouseClick(r.EdistyminenNappi, Qt::LeftButton);
  EXPECT_EQ(otsikko, QStringLiteral("Edistyminen"));
}

TEST(EdistymisIkkuna, ThePrintedStatisticsEndWithTheSpeedTestsChart) {
  for (const bool testejä : {true, false}) {
    Edistymisympäristö t;
    if (testejä) t.historia();
    else t.lisää(merkintä(QDate(2026, 3, 18), Harjoituslaji::Tekstiharjoitus, "Teksti3.txt", 1000, 25, 300000));
    const QString pdf = t.polku(QStringLiteral("tilasto.pdf"));
    t.ui->Tulostusdialogi = [&](QPrinter& p, QWidget*) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    };
    Tulostusruutu r(*t.ui);
    r.show();
    r.Tilasto();
    r.Tulosta_Click();
    const QStringList sivut = pdfSivut(pdf);
    ASSERT_FALSE(sivut.isEmpty()) << testejä;
    EXPECT_TRUE(sivut.first().contains(QStringLiteral("Konekirjoitustilasto")));
    const QString viimeinen = sivut.last();
    EXPECT_EQ(viimeinen.contains(QStringLiteral("Merkkiä minuutissa")), testejä) << viimeinen.toStdString();
    EXPECT_EQ(viimeinen.contains(QStringLiteral("Nopeustestien nopeus")), testejä);
    if (testejä) {
      // The chart page holds the chart alone, with its dates.
      EXPECT_FALSE(viimeinen.contains(QStringLiteral("Konekirjoitustilasto")));
      EXPECT_TRUE(viimeinen.contains(QStringLiteral("Päivämäärä")));
      EXPECT_TRUE(viimeinen.contains(QStringLiteral("Nopeustestit")));
      EXPECT_FALSE(viimeinen.contains(QStringLiteral("Tekstiharjoitukset")));
    }
  }
}

TEST(EdistymisIkkuna, ShowsTheHistoryFileAndSaysWhenItCannotBeRead) {
  {
    // Saved by one program, shown by another: the window reads the file.
    Edistymisympäristö kirjoittaja;
    kirjoittaja.historia();
    ASSERT_TRUE(TallennaHistoria(*kirjoittaja.app, false, kNyt).virhe.isEmpty());
    Edistymisympäristö t;
    kirjoita(t.polku(QString::fromLatin1(HistoriaTiedosto)), lue(kirjoittaja.polku(QString::fromLatin1(HistoriaTiedosto))));
    auto w = t.avaa();
    EXPECT_EQ(arvot(näkymä(*w, Nopeus)), QList<QList<double>>({{150, 150, 180, 200}, {180, 200}}));
    EXPECT_FALSE(w->Huomautus->isVisible());
  }
  {
    // A file of another program's: said under the charts, nothing shown.
    Edistymisympäristö t;
    kirjoita(t.polku(QString::fromLatin1(HistoriaTiedosto)), "aika;laji\r\n");
    auto w = t.avaa();
    EXPECT_TRUE(w->Huomautus->isVisible());
    EXPECT_TRUE(w->Huomautus->text().contains(QStringLiteral("otsikkorivi"))) << w->Huomautus->text().toStdString();
    EXPECT_EQ(w->Sisältö->currentWidget(), w->EiHarjoituksia);
  }
}
