// The help pages as built into the program: every link, picture and style
// sheet resolves, every topic number has its page, and the search finds what
// the learner asks for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSize>
#include <QtEndian>
#include <QSet>

#include "help/Ohjeaiheet.h"
#include "help/Ohjesivut.h"

namespace {

// Every test reads the help pages from this one folder, so links and sources below are resolved
// relative to it.
const QString kKansio = QString::fromLatin1(Ohjekansio);

// The size a PNG file gives in its header; empty when it is no PNG.
QSize pngKoko(const QString& polku) {
  QFile f(polku);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray alku = f.read(24);
  // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and its type
  // "IHDR" at bytes 12 to 15, so 24 bytes reach the width and height; a short read, an unopened
  // file or another format gives the empty QSize.
  if (alku.size() < 24 || !alku.startsWith("\x89PNG\r\n\x1a\n") || alku.mid(12, 4) != "IHDR") return {};
  // Width sits at byte 16 and height at byte 20, both big-endian 32-bit.
  return QSize(int(qFromBigEndian<quint32>(alku.constData() + 16)), int(qFromBigEndian<quint32>(alku.constData() + 20)));
}

struct Sivut : ::testing::Test {
  // Each test gets its own freshly loaded set of pages.
  Ohjesivut sivut{kKansio};
};

TEST_F(Sivut, EveryLinkPictureAndStyleSheetResolves) {
  // The lower bound keeps the loops below from passing on an empty set.
  ASSERT_GE(sivut.sivut().size(), 25);
  for (const Ohjesivu& s : sivut.sivut()) {
    SCOPED_TRACE(s.tiedosto.toStdString());
    EXPECT_FALSE(s.otsikko.isEmpty());
    EXPECT_FALSE(s.teksti.isEmpty());
    for (const QString& linkki : s.linkit) {
      // Our pages only: no address leads out of the help.
      EXPECT_FALSE(linkki.contains(u':')) << linkki.toStdString();
      // Only the part before '#' names the page, so "a.html#kohta" must find "a.html".
      EXPECT_NE(sivut.sivu(linkki.section(u'#', 0, 0)), nullptr) << linkki.toStdString();
    }
    for (const QString& lähde : s.lähteet) {
      const QString polku = kKansio + u'/' + lähde;
      // ASSERT ends the test here, because the size checks below need the file.
      ASSERT_TRUE(QFile::exists(polku)) << lähde.toStdString();
      if (lähde.endsWith(QLatin1String(".png"))) {
        const QSize koko = pngKoko(polku);
        EXPECT_FALSE(koko.isEmpty()) << lähde.toStdString();
        // Sharp on dense screens too: the same picture at twice the size.
        EXPECT_EQ(pngKoko(kKansio + u'/' + lähde.chopped(4) + QStringLiteral("@2x.png")), koko * 2)
            << lähde.toStdString();
      }
    }
  }
}

TEST_F(Sivut, EveryPageIsReachedFromTheContents) {
  // Breadth-first walk from the contents page; a target enters nähty when first queued, so each
  // page is queued once even where links form cycles.
  QSet<QString> nähty{QString::fromLatin1(Sisällyssivu)};
  QStringList jono{QString::fromLatin1(Sisällyssivu)};
  while (!jono.isEmpty()) {
    const Ohjesivu* s = sivut.sivu(jono.takeFirst());
    // A target that is no loaded page is skipped here; the first test reports it.
    if (!s) continue;
    for (const QString& l : s->linkit) {
      const QString kohde = l.section(u'#', 0, 0);
      if (!nähty.contains(kohde)) {
        nähty.insert(kohde);
        jono << kohde;
      }
    }
  }
  for (const Ohjesivu& s : sivut.sivut()) EXPECT_TRUE(nähty.contains(s.tiedosto)) << s.tiedosto.toStdString();
  // The page list must start with the contents page.
  EXPECT_EQ(sivut.sivut().first().tiedosto, QString::fromLatin1(Sisällyssivu));
}

TEST_F(Sivut, EveryTopicNumberHasItsOwnPage) {
  QSet<int> numerot;
  QSet<QString> tiedostot;
  // Each topic must have a page, use a number and a page no other topic uses, and map back to that
  // page.
  for (const Ohjeaihe& a : Ohjeaiheet()) {
    const QString sivu = QString::fromLatin1(a.sivu);
    EXPECT_NE(sivut.sivu(sivu), nullptr) << a.numero;
    EXPECT_FALSE(numerot.contains(a.numero)) << a.numero;
    EXPECT_FALSE(tiedostot.contains(sivu)) << a.sivu;
    numerot.insert(a.numero);
    tiedostot.insert(sivu);
    EXPECT_EQ(OhjesivuAiheelle(a.numero), sivu);
  }
  EXPECT_EQ(OhjesivuAiheelle(Ohjenumero::Tilasto), QStringLiteral("tilasto.html"));
  EXPECT_EQ(Ohjenumero::Tilasto, 12) << "the typing statistics keep the number of their report";
  // Zero, a negative number and one beyond the topics all fall back to the contents page.
  for (int ilman : {0, -1, 9999}) EXPECT_EQ(OhjesivuAiheelle(ilman), QStringLiteral("sisallys.html")) << ilman;
}

TEST_F(Sivut, SearchFindsPagesThatHoldEveryWord) {
  const struct {
    const char* haku;
    const char* ensimmäinen;  // the best hit, or "" for none
    const char* mukana;       // another page among the hits
  } tapaukset[] = {
      {"nopeustesti", "nopeustesti.html", "nopeustestit.html"},
      {"KYMMENESSÄ minuutissa", "nopeustesti.html", ""},
      {"  perusrivi   vaihtonäppäin ", "", "nappainjarjestys.html"},
      {"tankki", "kirjainammunta.html", ""},
      {"xyzzy", "", ""},
      {"nopeustesti xyzzy", "", ""},
      {"   ", "", ""},
  };
  for (const auto& c : tapaukset) {
    SCOPED_TRACE(c.haku);
    const QList<const Ohjesivu*> osumat = sivut.hae(QString::fromUtf8(c.haku));
    QStringList nimet;
    for (const Ohjesivu* s : osumat) nimet << s->tiedosto;
    // An empty string in the table means "no expectation" for that column.
    if (*c.ensimmäinen) {
      ASSERT_FALSE(nimet.isEmpty());
      EXPECT_EQ(nimet.first(), QString::fromLatin1(c.ensimmäinen));
    }
    if (*c.mukana) {
      EXPECT_TRUE(nimet.contains(QString::fromLatin1(c.mukana)));
    }
    // With both columns empty the search must find nothing, as for "nopeustesti xyzzy", where no
    // page holds both words.
    if (!*c.ensimmäinen && !*c.mukana) {
      EXPECT_TRUE(nimet.isEmpty());
    }
  }
}

TEST(Ohjesivu, ReadsTitleLinksPicturesAndPlainText) {
  // Parses markup directly, without the folder.
  const Ohjesivu s = Ohjesivut::jäsennä(
      QStringLiteral("x.html"),
      QStringLiteral("<html><head><title> Tilasto &amp; tulokset </title><link rel=\"stylesheet\" "
                     "href=\"ohje.css\"></head><body><h1>Otsikko</h1><p>Merkit &lt;5&gt; ja&nbsp;<a "
                     "href=\"a.html#kohta\">linkki</a>.</p><img src=\"kuvat/k.png\" alt=\"\"></body></html>"));
  EXPECT_EQ(s.otsikko, QStringLiteral("Tilasto & tulokset"));
  EXPECT_EQ(s.linkit, QStringList({"a.html#kohta"}));
  // The picture is expected before the style sheet, though the style sheet comes first in the
  // markup.
  EXPECT_EQ(s.lähteet, QStringList({"kuvat/k.png", "ohje.css"}));
  // Tags are dropped, entities decoded and &nbsp; becomes a plain space, so the link text and the
  // full stop stay separate words.
  EXPECT_EQ(s.teksti, QStringLiteral("Otsikko Merkit <5> ja linkki ."));
}

}  // namespace
