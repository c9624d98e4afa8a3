// The report window on the offscreen platform: the page and its scroll bar,
// what is painted, printing through a faked print dialog into real PDF files,
// the failures a learner is told about, and the ways the window is opened.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "Pdf.h"
#include "Valeet.h"
#include "base/ui/Alusta.h"
#include "base/ui/Kuvake.h"
#include "frame/ui/Nappaimisto.h"
#include "report/ui/Raporttisivu.h"
#include "report/ui/Tulostusruutu.h"

namespace {

// The print dialog as the learner answers it: PDF output into tiedosto, or
// cancelled. It notes what the window proposed.
struct Valedialogi {
  // Counts the calls, so a test can tell one press from none or two.
  int kutsuja = 0;
  // false makes the dialog answer as cancelled.
  bool hyväksy = true;
  QString tiedosto;
  QString ehdotettu, asiakirja;
  bool auki = false;  // was the report window still shown while asked
  QWidget* ikkuna = nullptr;

  // The returned function captures this, so the Valedialogi must stay where it is while the
  // function is in use; Raporttiruutu keeps it as a member beside the ui that holds the function.
  std::function<bool(QPrinter&, QWidget*)> seam() {
    return [this](QPrinter& p, QWidget* omistaja) {
      ++kutsuja;
      // The proposed file and document name are read before the answer overwrites the output file
      // name.
      ehdotettu = p.outputFileName();
      asiakirja = p.docName();
      auki = omistaja && omistaja->isVisible();
      // On cancel the printer is left untouched and false is returned.
      if (!hyväksy) return false;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(tiedosto);
      return true;
    };
  }
};

// Sets the single user "Liisa" as number 0 and installs the fake dialog in ui->Tulostusdialogi, so
// pressing Tulosta writes a PDF to tuloste.pdf in the test folder unless a test changes
// dialogi.tiedosto first.
struct Raporttiruutu : Testiympäristö {
  Valedialogi dialogi;
  Raporttiruutu() {
    app->Käyttäjät = {"Liisa"};
    app->KäyttäjäNro = 0;
    dialogi.tiedosto = polku("tuloste.pdf");
    ui->Tulostusdialogi = dialogi.seam();
  }
  // A window already shown, so that the report does not wait in a modal loop.
  std::unique_ptr<Tulostusruutu> avaa(bool reaktio = false) {
    auto w = std::make_unique<Tulostusruutu>(*ui);
    w->show();
    // Tilasto, or with reaktio the reaction report, is written into the already shown window,
    // which the caller then owns.
    if (reaktio)
      w->Reaktionopeustilasto();
    else
      w->Tilasto();
    return w;
  }
  // 19 exercises and 30 texts make the page longer than the viewport, so the scroll bar appears;
  // exercise n has 100·n characters and n errors, 1.0 %, and -1 marks it done.
  void paljonTuloksia() {
    Edistyminen& e = app->edistyminen;
    for (int n = 1; n <= 19; ++n) *e.harjoitus(0, n) = {0, 0, 100 * n, n, -1};
    for (int n = 1; n <= 30; ++n) {
      // Names are written straight into the registry, so TekstiNimiLkm has to be set by hand to
      // match.
      e.TekstiNimet[n] = QString("t%1.Har").arg(n);
      *e.teksti(0, n) = {2, 0, 50, 1, 0};
    }
    e.TekstiNimiLkm = 30;
  }
  void reaktiot() {
    auto& t = app->ReaktioMerkit;
    // The reports divide the third table by the first: 3200 / 4 = 0.800 for A and 7500 / 3 = 2.500
    // for B; B has no entry in table 1.
    t[0]['A'] = 4, t[1]['A'] = 1, t[2]['A'] = 3200;
    t[0]['B'] = 3, t[2]['B'] = 7500;
    // Shown as 0.640 seconds, or 640 milliseconds.
    app->ReaktioKeskiarvo = 640;
  }
};

// Counts records on the page whose text begins with alku; the bool from startsWith adds 0 or 1.
int tekstejä(const Raporttisivu* s, const QString& alku) {
  int n = 0;
  for (const Piirto& p : s->piirrot()) n += p.teksti.startsWith(alku);
  return n;
}

TEST(Tulostusruutu, ControlsWhereTheTwipsPutThem) {
  Raporttiruutu t;
  auto w = t.avaa();
  EXPECT_EQ(w->windowTitle(), "Tulostusruutu");
  // Picture2, the page, starts at the viewport's corner and is 240 narrower than Picture1.
  EXPECT_EQ(w->Picture1->geometry(), twipsRect(120, 120, 6975, 6615));
  EXPECT_EQ(w->Picture2->geometry().topLeft(), QPoint(px(120), px(120)));
  EXPECT_EQ(w->Picture2->width(), px(6735));
  EXPECT_EQ(w->Sulje->geometry(), twipsRect(7560, 120, 1455, 495));
  EXPECT_EQ(w->Tulosta->geometry(), twipsRect(7560, 720, 1455, 495));
  EXPECT_EQ(w->Sulje->text(), "Sulje");
  EXPECT_EQ(w->Tulosta->text(), "Tulosta");
  // One arrow step is 100 and one page step 1000, the values the keyboard test relies on.
  EXPECT_EQ(w->VScroll1->singleStep(), 100);
  EXPECT_EQ(w->VScroll1->pageStep(), 1000);
  // The statistics report sets help number 12; the reaction report sets 0.
  EXPECT_EQ(w->property("ohjenumero").toInt(), 12);
  EXPECT_FALSE(t.v.tiimalasi);
}

TEST(Tulostusruutu, ScrollBarOnlyWhenThePageIsLong) {
  // Each case builds its own environment so the long results do not reach the short case.
  for (const bool pitkä : {false, true}) {
    Raporttiruutu t;
    if (pitkä) t.paljonTuloksia();
    auto w = t.avaa();
    const Raportti& r = w->raportti();
    EXPECT_EQ(w->Picture2->height(), px(r.SivunKorkeus));
    EXPECT_EQ(w->VScroll1->isVisible(), pitkä);
    // The scroll bar shows exactly when SivunY passes 6255, the bar's own height.
    EXPECT_EQ(r.SivunY > 6255, pitkä);
    if (!pitkä) continue;
    EXPECT_EQ(w->VScroll1->minimum(), 0);
    // The maximum is the page height less the viewport's 6615, plus one page step of 1000.
    EXPECT_EQ(w->VScroll1->maximum(), r.SivunKorkeus - 6615 + 1000);
    // Beside the viewport, which may have grown for a wide report.
    EXPECT_EQ(w->VScroll1->geometry().size(), twipsRect(0, 0, 375, 6255).size());
    EXPECT_EQ(w->VScroll1->y(), px(240));
    // The bar's left edge lies at the viewport's right edge, within a pixel.
    EXPECT_NEAR(w->VScroll1->x(), w->Picture1->geometry().right(), 1);
  }
}

TEST(Tulostusruutu, ScrollingMovesThePageWithoutWritingItAgain) {
  Raporttiruutu t;
  t.paljonTuloksia();
  auto w = t.avaa();
  // The record count and a picture are taken before scrolling so the checks can show that
  // scrolling only moves the page.
  const int piirtoja = int(w->Picture2->piirrot().size());
  const QImage ennen = w->Picture2->grab().toImage();
  w->VScroll1->setValue(2000);
  // Scrolling to 2000 moves the page up by 2000 inside the viewport.
  EXPECT_EQ(w->Picture2->pos(), QPoint(px(120), -px(2000)));
  // The wheel over the page scrolls it too.
  QWheelEvent rulla(QPointF(50, 50), w->Picture1->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // The wheel event goes to the page with a delta of -120, downwards, so the bar value grows from
  // 2000.
  QApplication::sendEvent(w->Picture2, &rulla);
  EXPECT_GT(w->VScroll1->value(), 2000);
  w->VScroll1->setValue(0);
  EXPECT_EQ(w->Picture2->pos(), QPoint(px(120), 0));
  // After scrolling back no records were added and the picture matches the first, so the page was
  // not written again.
  EXPECT_EQ(w->Picture2->piirrot().size(), piirtoja);
  EXPECT_EQ(w->Picture2->grab().toImage(), ennen);
}

TEST(Tulostusruutu, PagePaintsTextAndTheLightRedBars) {
  Raporttiruutu t;
  t.reaktiot();
  auto w = t.avaa(true);
  const QImage kuva = w->Picture2->grab().toImage();
  const Piirto* palkki = nullptr;
  for (const Piirto& p : w->Picture2->piirrot())
    if (p.laji == Piirto::Laji::Palkki) palkki = &p;
  ASSERT_NE(palkki, nullptr);
  // The 4000-twip bar of B, wider than the designed page: the page grew to
  // hold it, and it is painted whole.
  const QPoint keskellä(px((palkki->x + palkki->x2) / 2), px((palkki->y + palkki->y2) / 2));
  // Both the bar's middle and its last pixels are red, so the whole bar was painted though it
  // passes the designed width.
  EXPECT_EQ(QColor(kuva.pixel(keskellä)), QColor(255, 0, 0));
  const QPoint loppu(px(palkki->x2) - 2, keskellä.y());
  EXPECT_EQ(QColor(kuva.pixel(loppu)), QColor(255, 0, 0));
  EXPECT_GE(w->Picture2->width(), px(palkki->x2));
  // The buttons move right with the grown viewport, keeping the designed gap of 7560 − 7095 = 465
  // between the viewport's right edge, 120 + 6975, and Sulje.
  EXPECT_EQ(w->Sulje->x(), w->Picture1->geometry().right() + 1 + px(7560 - 7095));
  // Black letters of the title on white paper.
  int mustia = 0;
  for (int x = 0; x < kuva.width(); ++x)
    for (int y = 0; y < px(w->raportti().RivinKorkeus); ++y) mustia += qGray(kuva.pixel(x, y)) < 100;
  EXPECT_GT(mustia, 50);
  EXPECT_EQ(QColor(kuva.pixel(kuva.width() - 2, 1)), QColor(Qt::white));
  EXPECT_EQ(w->property("ohjenumero").toInt(), 0);
}

TEST(Tulostusruutu, EscPrintsTheSameReportIntoTheChosenPdf) {
  Raporttiruutu t;
  *t.app->edistyminen.harjoitus(0, 2) = {4, 0, 120, 3, 0};
  auto w = t.avaa();
  const int piirtoja = int(w->Picture2->piirrot().size());
  // Escape starts printing just as Tulosta does.
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_EQ(t.dialogi.kutsuja, 1);
  EXPECT_TRUE(t.dialogi.auki);
  // The dialog is offered the report's name as a PDF in the test folder, and as the document name.
  EXPECT_EQ(t.dialogi.ehdotettu, QDir(t.tmp.path()).absoluteFilePath("Tilasto.pdf"));
  EXPECT_EQ(t.dialogi.asiakirja, "Tilasto");
  const QStringList rivit = pdfRivit(pdfTeksti(t.dialogi.tiedosto));
  ASSERT_GE(rivit.size(), 4);
  EXPECT_TRUE(rivit[0].startsWith("Konekirjoitustilasto: Liisa "));
  // The fourth line is exercise 2: 120 characters with 3 errors gives 3 / 120 = 2.5 %.
  EXPECT_EQ(rivit[3], "2: u r 120 3 2.5");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Picture2->piirrot().size(), piirtoja);
  EXPECT_TRUE(t.v.tapahtumat.isEmpty());
  EXPECT_FALSE(t.v.tiimalasi);
}

TEST(Tulostusruutu, CancelledDialogPrintsNothing) {
  Raporttiruutu t;
  t.dialogi.hyväksy = false;
  auto w = t.avaa();
  w->Tulosta->click();
  EXPECT_EQ(t.dialogi.kutsuja, 1);
  // Cancelling leaves no file and no message.
  EXPECT_FALSE(QFile::exists(t.dialogi.tiedosto));
  EXPECT_TRUE(t.v.tapahtumat.isEmpty());
}

TEST(Tulostusruutu, EachPressIsOneDocument) {
  Raporttiruutu t;
  t.paljonTuloksia();
  auto w = t.avaa();
  const QImage sivu = w->Picture2->grab().toImage();
  // Two presses make two files holding the same text, and the page on screen does not change.
  w->Tulosta->click();
  const QByteArray ensimmäinen = lue(t.dialogi.tiedosto);
  t.dialogi.tiedosto = t.polku("toinen.pdf");
  w->Tulosta->click();
  EXPECT_EQ(t.dialogi.kutsuja, 2);
  EXPECT_FALSE(ensimmäinen.isEmpty());
  EXPECT_EQ(pdfTeksti(t.polku("tuloste.pdf")), pdfTeksti(t.polku("toinen.pdf")));
  EXPECT_EQ(w->Picture2->grab().toImage(), sivu);
}

TEST(Tulostusruutu, ReactionReportPrintsInTheScreensOrder) {
  Raporttiruutu t;
  t.reaktiot();
  auto w = t.avaa(true);
  w->Tulosta->click();
  // The reaction report proposes its own file name.
  EXPECT_EQ(t.dialogi.ehdotettu, QDir(t.tmp.path()).absoluteFilePath("Reaktionopeustilasto.pdf"));
  const QStringList rivit = pdfRivit(pdfTeksti(t.dialogi.tiedosto));
  // Six lines; B's row has three values because table 1 holds nothing for B.
  ASSERT_EQ(rivit.size(), 6);
  EXPECT_EQ(rivit[1], "Reaktioaika kirjainta kohti oli 0.640 sekuntia, eli 640 millisekuntia");
  EXPECT_EQ(rivit[4], "A 4 1 0.800");
  EXPECT_EQ(rivit[5], "B 3 2.500");
}

TEST(Tulostusruutu, UnwritablePdfIsToldAndTheWindowStays) {
  Raporttiruutu t;
  // A plain file named "tiedosto" stands where a folder would be needed, so the path below cannot
  // be created.
  kirjoita(t.polku("tiedosto"), "ei kansio");
  t.dialogi.tiedosto = t.polku("tiedosto/Tilasto.pdf");
  auto w = t.avaa();
  w->Tulosta->click();
  ASSERT_EQ(t.v.tapahtumat.size(), 1);
  // The warning starts with the full path, a colon and a line break, followed by the error text.
  EXPECT_TRUE(t.v.tapahtumat[0].startsWith("Varoita: Tilastoa ei voitu tallentaa tiedostoon " +
                                           t.dialogi.tiedosto + ":\n"))
      << t.v.tapahtumat[0].toStdString();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(t.v.tiimalasi);
}

TEST(Tulostusruutu, FullDiskKeepsTheOldPdfWhole) {
  // The whole PDF's size, then disks that hold 2 KiB, or all but its last byte.
  qint64 koko = 0;
  {
    // A first run with no limit measures the full PDF; it must exceed 2 KiB for the 2048 limit to
    // cut it short.
    Raporttiruutu t;
    t.avaa()->Tulosta->click();
    koko = QFileInfo(t.dialogi.tiedosto).size();
    ASSERT_GT(koko, 2048);
  }
  // One limit fails the write early, the other only on its last byte.
  for (const qint64 tilaa : {qint64(2048), koko - 1}) {
    Raporttiruutu t;
    // An older file sits at the target before the press and must survive it.
    kirjoita(t.dialogi.tiedosto, "vanha tuloste");
    auto w = t.avaa();
    struct rlimit ennen;
    getrlimit(RLIMIT_FSIZE, &ennen);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it
    // turns the overrun into a failed write. Limit and handler are put back right after the press,
    // before any check can return early.
    const auto signaali = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit raja = ennen;
    raja.rlim_cur = rlim_t(tilaa);
    setrlimit(RLIMIT_FSIZE, &raja);
    w->Tulosta->click();
    setrlimit(RLIMIT_FSIZE, &ennen);
    std::signal(SIGXFSZ, signaali);
    // The old content is still there byte for byte.
    EXPECT_EQ(lue(t.dialogi.tiedosto), "vanha tuloste") << tilaa;
    ASSERT_EQ(t.v.tapahtumat.size(), 1) << tilaa;
    EXPECT_TRUE(t.v.tapahtumat[0].startsWith("Varoita: Tilastoa ei voitu tallentaa tiedostoon"));
    EXPECT_EQ(QDir(t.tmp.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
    EXPECT_TRUE(w->isVisible());
  }
}

// Each AvaaTilasto call blocks until its window closes; the handler, registered before each call,
// checks the page and closes it with Sulje.
TEST(Tulostusruutu, SuljeClosesAndTheNextReportStartsOnAnEmptyPage) {
  Raporttiruutu t;
  int kertoja = 0;
  const auto tarkista = [&](QWidget* ikkuna) {
    auto* w = dynamic_cast<Tulostusruutu*>(ikkuna);
    ASSERT_NE(w, nullptr);
    ++kertoja;
    EXPECT_EQ(tekstejä(w->Picture2, "Konekirjoitustilasto: Liisa"), 1);
    // "Yhtään merkkiharjoitusta" appears only the first time; once exercise 1 has a result it is
    // gone, and the title appears once each time, so the second window does not keep the first
    // page's rows.
    EXPECT_EQ(tekstejä(w->Picture2, "Yhtään merkkiharjoitusta"), kertoja == 1 ? 1 : 0);
    w->Sulje->click();
  };
  modaalissa(tarkista);
  Tulostusruutu::AvaaTilasto(*t.ui);
  *t.app->edistyminen.harjoitus(0, 1) = {2, 0, 10, 0, 0};
  modaalissa(tarkista);
  Tulostusruutu::AvaaTilasto(*t.ui);
  EXPECT_EQ(kertoja, 2);
  // No modal window is left open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Tulostusruutu, ReactionGameOpensItsReport) {
  Raporttiruutu t;
  t.reaktiot();
  QString rivi9;
  modaalissa([&](QWidget* ikkuna) {
    auto* w = dynamic_cast<Tulostusruutu*>(ikkuna);
    ASSERT_NE(w, nullptr);
    for (const Piirto& p : w->Picture2->piirrot())
      if (p.rivi == 9 && p.laji == Piirto::Laji::Teksti) rivi9 += p.teksti + "|";
    w->close();
  });
  Tulostusruutu::AvaaReaktionopeustilasto(*t.ui);
  // The counts carry a leading space and the time does not: A, its 4 and 1, and 3200 / 4 = 0.800.
  EXPECT_EQ(rivi9, "A| 4| 1|0.800|");
  // Opening the report this way sets RaporttiLaji to 1.
  EXPECT_EQ(t.app->RaporttiLaji, 1);
}

TEST(Tulostusruutu, StatisticsIconAndMenuOpenTheReport) {
  Raporttiruutu t;
  // The main window is started and shown so that its icons and menu are live.
  Näppäimistö pää(*t.ui, OhjelmanKomennot(*t.ui));
  pää.Käynnistä();
  pää.show();
  // Icon 5 and file-menu item 1 are enabled, and each is expected to open the report window.
  EXPECT_TRUE(pää.Käynnistyskuvake[5]->isEnabled());
  EXPECT_TRUE(pää.Tiedostovalikko[1]->isEnabled());
  const std::function<void()> tavat[] = {
      [&] { QTest::mouseClick(pää.Käynnistyskuvake[5], Qt::LeftButton); },
      [&] { pää.Tiedostovalikko[1]->trigger(); },
  };
  for (const auto& tapa : tavat) {
    QString otsikko;
    // The handler is registered anew for each way, since both the click and the menu trigger block
    // while the window is modal.
    modaalissa([&](QWidget* w) {
      otsikko = w->windowTitle();
      w->close();
    });
    tapa();
    EXPECT_EQ(otsikko, "Tulostusruutu");
  }
}

}  // namespace

TEST(Tulostusruutu, ThePageReadsAsTextAndScrollsFromTheKeyboard) {
  Raporttiruutu t;
  t.paljonTuloksia();
  auto w = t.avaa();
  // The page offers a text interface with the Document role and the name Tilasto.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Picture2);
  ASSERT_TRUE(a && a->textInterface());
  EXPECT_EQ(a->role(), QAccessible::Document);
  EXPECT_EQ(a->text(QAccessible::Name), "Tilasto");
  // The whole text is read, from 0 to characterCount.
  const QString teksti = a->textInterface()->text(0, a->textInterface()->characterCount());
  // Every text of the page, a row a line, left to right.
  QStringList kirjoitetut;
  for (const Piirto& p : w->Picture2->piirrot())
    if (p.laji == Piirto::Laji::Teksti && !p.teksti.trimmed().isEmpty()) kirjoitetut << p.teksti.trimmed();
  ASSERT_FALSE(kirjoitetut.isEmpty());
  for (const QString& k : kirjoitetut) EXPECT_TRUE(teksti.contains(k)) << k.toStdString();
  EXPECT_TRUE(teksti.contains("Liisa")) << teksti.toStdString();
  // U+FFFC, the object replacement character, must not appear in the text.
  EXPECT_FALSE(teksti.contains(QChar(0xFFFC)));

  // Tab reaches the page; the keys scroll it.
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  // Tab is pressed at most four times from the focused widget until the page has focus.
  for (int i = 0; i < 4 && !w->Picture2->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(w->Picture2->hasFocus());
  // PageDown adds one page step of 1000, Down one step of 100, and Home and End reach the two
  // ends.
  QTest::keyClick(w->Picture2, Qt::Key_PageDown);
  EXPECT_EQ(w->VScroll1->value(), 1000);
  QTest::keyClick(w->Picture2, Qt::Key_Down);
  EXPECT_EQ(w->VScroll1->value(), 1100);
  QTest::keyClick(w->Picture2, Qt::Key_Home);
  EXPECT_EQ(w->VScroll1->value(), 0);
  QTest::keyClick(w->Picture2, Qt::Key_End);
  EXPECT_EQ(w->VScroll1->value(), w->VScroll1->maximum());
  // The focus frame on the part of the page that is seen.
  const QImage kuva = w->Picture1->grab().toImage();
  // The pixel just inside the page's left edge, halfway down the viewport's picture, scaled by
  // devicePixelRatio because the grabbed image may have more pixels than the widget has logical
  // pixels; it must be the Highlight colour.
  const QPoint reuna(w->Picture2->x() + 1, kuva.height() / 2);
  EXPECT_EQ(kuva.pixelColor(reuna * kuva.devicePixelRatio()), w->Picture2->palette().color(QPalette::Highlight));
}
