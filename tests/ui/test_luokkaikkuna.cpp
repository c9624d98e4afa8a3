// The window "Luokan yhteenveto" offscreen: its rows and dashes, sorting by
// header and by keyboard, the question before an export replaces a file,
// printing into a PDF with page breaks, and a save by another program
// showing in the table.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "Pdf.h"
#include "Valeet.h"
#include "help/Ohjeaiheet.h"
#include "help/ui/OhjeForm.h"
#include "frame/ui/Komennot.h"
#include "frame/ui/Nappaimisto.h"
#include "report/ui/Luokkaikkuna.h"
#include "store/Tallennus.h"

namespace {

// The text shown in a cell whose value is missing.
const QString V = QString(Viiva);

// A speed-test entry on Testi.Nop at an ISO time, lasting 10 minutes, so the speed is merkit/10:
// 1500 gives 150,0.
Historiamerkintä testi(const char* aika, qint64 merkit, qint64 virheet) {
  Historiamerkintä m;
  m.aika = QDateTime::fromString(QString::fromLatin1(aika), Qt::ISODate);
  m.laji = Harjoituslaji::Nopeustesti;
  m.harjoitus = QStringLiteral("Testi.Nop");
  m.merkit = merkit;
  m.virheet = virheet;
  m.kestoMs = 10 * 60000;
  return m;
}

struct Luokka : Testiympäristö {
  // Aino: two speed tests; Eero: one older test in the user file; Öljy:
  // nothing at all.
  Luokka() {
    // The user file with CRLF line ends; the byte \xD6 must come out as the name Öljy in the
    // table.
    kirjoita(polku("Kayttaja.Dat"),
             "Nimi=Aino\r\nHarjoitus 1 = 3, 0, 400, 4,-1\r\nNimi=Eero\r\nNopeustesti 'Testi.Nop' = 2500, 25\r\n"
             "Nimi=\xD6ljy\r\n");
    app->historia.lisää("Aino", testi("2025-03-14T09:00:00", 1500, 15));
    app->historia.lisää("Aino", testi("2025-03-20T09:00:00", 1200, 36));
  }
  QStringList sarake(const Luokkaikkuna& w, Luokkasarake s) const {
    QStringList t;
    // The texts of column s from the top row down, in the table's current order; every row must
    // have an item there.
    for (int r = 0; r < w.Taulukko->rowCount(); ++r) t << w.Taulukko->item(r, int(s))->text();
    return t;
  }
};

}  // namespace

TEST(LuokkaIkkuna, OneRowPerLearnerWithDashesForWhatIsMissing) {
  Luokka t;
  Luokkaikkuna w(*t.ui);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Luokan yhteenveto");
  EXPECT_EQ(w.property(OhjenumeroOminaisuus).toInt(), Ohjenumero::Luokkayhteenveto);
  ASSERT_EQ(w.Taulukko->rowCount(), 3);
  EXPECT_EQ(t.sarake(w, Luokkasarake::Nimi), (QStringList{"Aino", "Eero", "Öljy"}));
  EXPECT_EQ(t.sarake(w, Luokkasarake::Näppäinharjoitukset), (QStringList{"1/19", "0/19", V}));
  EXPECT_EQ(t.sarake(w, Luokkasarake::Nopeustestit), (QStringList{"2", "1", V}));
  // Aino: best 1500/10 = 150,0, latest 1200/10 = 120,0 with 36/1200 = 3,0 % errors, time 2 × 10
  // min = 20 min. Eero: 2500/10 = 250,0 and 25/2500 = 1,0 %, from the user file alone, so no time
  // and no date.
  EXPECT_EQ(t.sarake(w, Luokkasarake::ParasNopeus), (QStringList{"150,0", "250,0", V}));
  EXPECT_EQ(t.sarake(w, Luokkasarake::ViimeisinNopeus), (QStringList{"120,0", "250,0", V}));
  EXPECT_EQ(t.sarake(w, Luokkasarake::ViimeisinVirheprosentti), (QStringList{"3,0", "1,0", V}));
  EXPECT_EQ(t.sarake(w, Luokkasarake::Harjoitusaika), (QStringList{"20 min", V, V}));
  EXPECT_EQ(t.sarake(w, Luokkasarake::Viimeksi), (QStringList{"20.03.2025", V, V}));
  // Every control a screen reader or the keyboard reaches has its name.
  EXPECT_EQ(w.Taulukko->accessibleName(), "Oppilaat");
  // Each control must take focus by Tab.
  for (QWidget* c : std::initializer_list<QWidget*>{w.Järjestys, w.Käänteinen, w.Taulukko, w.Tulosta, w.Vie, w.Sulje})
    EXPECT_NE(c->focusPolicy() & Qt::TabFocus, 0) << c->metaObject()->className();
  // The label's buddy makes its mnemonic move focus to the order chooser.
  EXPECT_EQ(w.JärjestysOtsikko->buddy(), w.Järjestys);
  // Hover help on every control the teacher uses.
  for (QWidget* c : std::initializer_list<QWidget*>{w.Järjestys, w.Käänteinen, w.Taulukko, w.Tulosta, w.Vie, w.Sulje})
    EXPECT_FALSE(Ohjeteksti(c).isEmpty()) << c->metaObject()->className();
}

TEST(LuokkaIkkuna, SortsByHeaderClickAndByKeyboard) {
  Luokka t;
  Luokkaikkuna w(*t.ui);
  w.show();
  QHeaderView* h = w.Taulukko->horizontalHeader();
  auto napsauta = [&](Luokkasarake s) {
    // The click lands on the centre of the column's header section, in the header viewport's
    // coordinates.
    const int x = h->sectionViewportPosition(int(s)) + h->sectionSize(int(s)) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
  };
  struct Askel {
    const char* mitä;
    std::function<void()> tee;
    QStringList nimet;
  } askeleet[] = {
      {"a click on the best speed: fastest first, no test last", [&] { napsauta(Luokkasarake::ParasNopeus); },
       {"Eero", "Aino", "Öljy"}},
      {"a second click turns the order, the dash stays last", [&] { napsauta(Luokkasarake::ParasNopeus); },
       {"Aino", "Eero", "Öljy"}},
      {"another column starts from its own order", [&] { napsauta(Luokkasarake::Nimi); }, {"Aino", "Eero", "Öljy"}},
      {"the keyboard: the order chooser",
       [&] {
         w.Järjestys->setFocus();
         QTest::keyClick(w.Järjestys, Qt::Key_Down);  // to the key lessons
       },
       {"Aino", "Eero", "Öljy"}},
      {"the keyboard: reversed with Space",
       [&] {
         w.Käänteinen->setFocus();
         QTest::keyClick(w.Käänteinen, Qt::Key_Space);
       },
       {"Eero", "Aino", "Öljy"}},
  };
  // The steps run in order on one window, each followed by the name order expected after it.
  for (const Askel& a : askeleet) {
    a.tee();
    EXPECT_EQ(t.sarake(w, Luokkasarake::Nimi), a.nimet) << a.mitä;
  }
  // After the keyboard steps the chooser and the header's sort indicator agree on the key lesson
  // column.
  EXPECT_EQ(w.Järjestys->currentIndex(), int(Luokkasarake::Näppäinharjoitukset));
  EXPECT_EQ(h->sortIndicatorSection(), int(Luokkasarake::Näppäinharjoitukset));
}

TEST(LuokkaIkkuna, AnExistingFileIsReplacedOnlyAfterTheQuestion) {
  Luokka t;
  QTemporaryDir kohde;
  const QString luokka = QDir(kohde.path()).filePath("luokka.csv");
  Luokkaikkuna w(*t.ui);
  // Two rounds: a refusal, then an acceptance. Each round restores the old file, removes
  // historia.csv, clears the events and queues one folder and one answer.
  for (const bool kyllä : {false, true}) {
    kirjoita(luokka, "vanha");
    QFile::remove(QDir(kohde.path()).filePath("historia.csv"));
    t.v.tapahtumat.clear();
    t.v.kansiot = {kohde.path()};
    t.v.kyllä = {kyllä};
    w.Vie->click();
    ASSERT_GE(t.v.tapahtumat.size(), 3) << t.v.tapahtumat.join('\n').toStdString();
    // The second event is the question, with Ei as its default.
    EXPECT_EQ(t.v.tapahtumat[1], "Kysy(Ei): Korvataanko tiedosto luokka.csv?");
    // The second round finds nappaimet.csv of the first one too.
    EXPECT_EQ(t.v.tapahtumat.filter("Kysy").size(), kyllä ? 2 : 1);
    // The old content stays only when the answer was no.
    EXPECT_EQ(lue(luokka) == "vanha", !kyllä);
    // historia.csv is written in both rounds and holds Aino's latest entry.
    EXPECT_TRUE(lue(QDir(kohde.path()).filePath("historia.csv")).contains("Aino;2025-03-20"));
  }
  // Cancelled folder choice: nothing asked, nothing written.
  t.v.tapahtumat.clear();
  w.Vie->click();
  EXPECT_EQ(t.v.tapahtumat.filter("Kysy").size(), 0);
}

TEST(LuokkaIkkuna, PrintsEveryLearnerOnLandscapePagesWithBreaks) {
  Luokka t;
  QByteArray käyttäjät;
  // Seventy users replace the fixture's file.
  for (int i = 1; i <= 70; ++i) käyttäjät += "Nimi=Oppilas " + QByteArray::number(i) + "\r\n";
  kirjoita(t.polku("Kayttaja.Dat"), käyttäjät);
  const QString pdf = t.polku("yhteenveto.pdf");
  // The print dialog is replaced: the printer is pointed at a PDF file and accepted without any
  // window.
  t.ui->Tulostusdialogi = [&](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  Luokkaikkuna w(*t.ui);
  w.Tulosta->click();
  EXPECT_TRUE(t.v.tapahtumat.isEmpty()) << t.v.tapahtumat.join('\n').toStdString();
  const QStringList sivut = pdfSivut(pdf);
  ASSERT_GE(sivut.size(), 2);
  const QString kaikki = sivut.join('\n');
  EXPECT_TRUE(sivut[0].contains("Luokan yhteenveto"));
  for (int i = 1; i <= 70; ++i)
    EXPECT_EQ(kaikki.count(QRegularExpression(QStringLiteral("Oppilas %1\\b").arg(i))), 1) << i;
  // 59 is 70 minus 11.
  EXPECT_EQ(kaikki.count("Yli 11 käyttäjää"), 59);
}

TEST(LuokkaIkkuna, ASaveByAnotherProgramShowsInTheTableAndTheMainWindowsList) {
  Luokka t;
  Näppäimistö pää(*t.ui, Komennot{});
  pää.Käynnistä();
  ASSERT_EQ(pää.Käyttäjälista->count(), 3);
  Luokkaikkuna w(*t.ui, &pää);
  w.show();
  ASSERT_EQ(w.Taulukko->rowCount(), 3);
  // The file gets a new user written outside the window; an empty return means the write went
  // through.
  ASSERT_EQ(KirjoitaTavut(t.polku("Kayttaja.Dat"), lue(t.polku("Kayttaja.Dat")) + "Nimi=Uusi\r\n"), "");
  // Waits up to two check intervals for the window to notice the change and show a fourth row.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.Taulukko->rowCount() == 4; }, 2 * Luokkaikkuna::TarkistusvaliMs));
  // The new name is sorted into place before Öljy.
  EXPECT_EQ(t.sarake(w, Luokkasarake::Nimi), (QStringList{"Aino", "Eero", "Uusi", "Öljy"}));
  // The overview took the save in, so the main window finds nothing new on
  // its own: its list follows through the overview.
  ASSERT_EQ(pää.Käyttäjälista->count(), 4);
  EXPECT_EQ(pää.Käyttäjälista->item(3)->text(), "Uusi");
}
