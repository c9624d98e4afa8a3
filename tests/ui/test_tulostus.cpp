// The printer surface on a real PDF, read back with pdftotext: the report's
// lines in order, and a long report broken onto pages with every row whole.
#include <gtest/gtest.h>

#include <QPdfWriter>

#include "Pdf.h"
#include "Valeet.h"
#include "report/Raportti.h"
#include "report/Tilasto.h"
#include "report/ui/Kirjoitinpinta.h"
#include "report/ui/Raporttisivu.h"

namespace {

struct Paperi : Testiympäristö {
  Raporttisivu sivu;
  Raportti r{sivu};
  QString pdf = polku("paperi.pdf");

  // Runs kirjoita with the output going to a PDF of A4 pages with 15 mm
  // margins, as the print window sets them up.
  int tulosta(const std::function<void()>& kirjoita) {
    QPdfWriter kirjoitin(pdf);
    kirjoitin.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    Kirjoitinpinta pinta(kirjoitin, sivu.font());
    r.asetaKirjoitin(&pinta);
    r.Kirjoittimelle = 1;
    kirjoita();
    EXPECT_TRUE(pinta.onnistui());
    EXPECT_EQ(r.Kirjoittimelle, 0);
    return pinta.sivuja();
  }
};

TEST(Tulostus, TypingStatisticsReadBackInOrder) {
  Paperi t;
  t.app->Käyttäjät = {"Liisa"};
  t.app->KäyttäjäNro = 0;
  *t.app->edistyminen.harjoitus(0, 2) = {4, 0, 120, 3, 0};
  *t.app->edistyminen.harjoitus(0, 5) = {0, 0, 800, 8, -1};
  // e typed 40 times, twice wrongly, 200 ms a keystroke: the weakest keys.
  for (int i = 0; i < 40; ++i) {
    Näppäinlyönti l;
    l.odotettu = U'e';
    l.oikein = i >= 2;
    l.kirjoitettu = l.oikein ? U'e' : U'r';
    l.väliMs = 200;
    t.app->näppäintilasto.kirjaa(QStringLiteral("Liisa"), l);
  }
  const QDateTime nyt(QDate(2007, 3, 5), QTime(12, 0));
  EXPECT_EQ(t.tulosta([&] { Tilasto(*t.app, t.r, nyt, QLocale::c()); }), 1);
  EXPECT_EQ(pdfRivit(pdfTeksti(t.pdf)),
            QStringList({"Konekirjoitustilasto: Liisa 05.03.2007",
                         "Suoritetut ja kesken olevat näppäinharjoitukset:",
                         "Harjoitus Merkkejä Virhe lkm Virhe% Valmis", "2: u r 120 3 2.5",
                         "5: i e 800 8 1.0 ok", "Tekstiharjoitukset:",
                         "Yhtään tekstiharjoitusta ei ole suoritettu",
                         "Nopeustestit (kirjoitettu 10:ssä minuutissa):",
                         "Yhtään nopeustestiä ei ole suoritettu", "Heikoimmat näppäimet:",
                         "Merkki Yritykset Virhe% Keskiaika ms", "e 40 5.0 200"}));
  // The page on the screen was not touched.
  EXPECT_TRUE(t.sivu.piirrot().isEmpty());
}

TEST(Tulostus, TwoHundredRowsBreakOntoPagesWithNoRowLostOrSplit) {
  Paperi t;
  const int sivuja = t.tulosta([&] {
    for (int rivi = 0; rivi < 200; ++rivi) {
      t.r.MePrint(rivi, 3, QStringLiteral("Rivi %1").arg(rivi + 1));
      t.r.MePrint(rivi, -35, QString::number((rivi + 1) * 7));
      t.r.MePrintLine(4000, t.r.ViimeY + 50, 5000, t.r.ViimeY + 100, 12);
    }
    t.r.MePrintLoppu();
  });
  // A4 less two 15 mm margins is 757 points, 20 twips each; a page takes as
  // many whole rows as fit.
  const int riviäSivulla = int((842 - 2 * 15 / 25.4 * 72) * 20 / t.r.RivinKorkeus);
  EXPECT_EQ(sivuja, (200 + riviäSivulla - 1) / riviäSivulla);
  EXPECT_GT(sivuja, 1);

  const QStringList sivut = pdfSivut(t.pdf);
  ASSERT_EQ(sivut.size(), sivuja);
  int seuraava = 1;
  for (const QString& sivu : sivut)
    for (const QString& rivi : pdfRivit(sivu)) {
      EXPECT_EQ(rivi, QStringLiteral("Rivi %1 %2").arg(seuraava).arg(seuraava * 7));
      ++seuraava;
    }
  EXPECT_EQ(seuraava, 201);

  // Every word lies inside the printable area of its page: 15 mm is 42.5 pt.
  const QList<PdfSana> sanat = pdfSanat(t.pdf);
  ASSERT_EQ(sanat.size(), 600);
  for (const PdfSana& s : sanat) {
    EXPECT_GE(s.yMin, 42.0) << s.teksti.toStdString() << " on page " << s.sivu;
    EXPECT_LE(s.yMax, s.sivunKorkeus - 42.0) << s.teksti.toStdString() << " on page " << s.sivu;
  }
  // Each page continues the grid from its top margin.
  for (int sivu = 1; sivu <= sivuja; ++sivu) {
    double ylin = 1e9;
    for (const PdfSana& s : sanat)
      if (s.sivu == sivu) ylin = std::min(ylin, s.yMin);
    EXPECT_LT(ylin, 48.0) << "page " << sivu;
  }
}

}  // namespace
