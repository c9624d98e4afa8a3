/*
 * Turns the report grid into printed pages. Kirjoitinpinta measures text in twips with the
 * device's own font metrics and collects each drawing operation. valmis then pages the operations
 * with JaaSivuille, picks the chosen pages in the chosen order, and paints them, with an optional
 * extra page at the end. TulostaRaportti loads the printer library and lets it offer a printer;
 * for each printer chosen it runs the report onto a fresh surface, which for a PDF is built in
 * memory and saved with KirjoitaTavut.
 */
#include "report/ui/Kirjoitinpinta.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPdfWriter>
#include <QCoreApplication>
#include <algorithm>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "base/ui/Alusta.h"
#include "report/Sivutus.h"
#include "base/ui/Tyyli.h"
#include "report/ui/Tulostinkirjasto.h"
#include "store/Sovellus.h"
#include "store/Tallennus.h"
#include "store/ui/Kayttoliittyma.h"

namespace {
// There are 1440 twips to an inch; at 600 dpi a twip is 600 / 1440 ≈ 0.417 device pixels.
constexpr double kTwipsiäTuumalla = 1440;
}

Kirjoitinpinta::Kirjoitinpinta(QPagedPaintDevice& laite, const QFont& fontti)
    : laite_(laite), fontti_(fontti) {
  // A font sized in pixels would shrink to nothing at the printer's
  // resolution; points keep the size the learner sees.
  if (fontti_.pointSizeF() <= 0) fontti_.setPointSizeF(QFontInfo(fontti).pointSizeF());
}

void Kirjoitinpinta::asetaSivuvalinta(const QPageRanges& sivut, bool viimeinenEnsin) {
  valitut_ = sivut;
  viimeinenEnsin_ = viimeinenEnsin;
}

QFont Kirjoitinpinta::fontti(bool lihava) const {
  QFont f = fontti_;
  f.setBold(lihava);
  return f;
}

// Device pixels per twip.
double Kirjoitinpinta::twipsiX() const { return laite_.logicalDpiX() / kTwipsiäTuumalla; }
double Kirjoitinpinta::twipsiY() const { return laite_.logicalDpiY() / kTwipsiäTuumalla; }

QSizeF Kirjoitinpinta::mittaa(const QString& teksti, bool lihava) {
  const QFontMetricsF m(fontti(lihava), &laite_);
  // Pixels are divided by pixels per twip, so at 600 dpi a text 100 pixels wide measures 240
  // twips.
  return QSizeF(m.horizontalAdvance(teksti) / twipsiX(), m.height() / twipsiY());
}

void Kirjoitinpinta::piirrä(const Piirto& p) { piirrot_.append(p); }

void Kirjoitinpinta::valmis() {
  const double kx = twipsiX(), ky = twipsiY();
  // The page height in twips is the device's height in pixels divided by pixels per twip.
  QList<QList<Piirto>> sivut = JaaSivuille(piirrot_, laite_.height() / ky);
  QList<int> tulostettavat;
  // When loppusivu is set, the extra page is numbered one past the report's pages; with three
  // pages it is page 4. When it is not set the value is 0, which no page number matches.
  const int lisäsivu = loppusivu ? int(sivut.size()) + 1 : 0;
  for (int n = 1; n <= sivut.size() + (lisäsivu ? 1 : 0); ++n)
    if (valitut_.isEmpty() || valitut_.contains(n)) tulostettavat.append(n);
  if (viimeinenEnsin_) std::reverse(tulostettavat.begin(), tulostettavat.end());

  QPainter maalari;
  // If painting cannot begin, nothing is printed, onnistui_ stays false and sivuja_ stays 0.
  onnistui_ = maalari.begin(&laite_);
  if (!onnistui_) return;
  const QFont tavallinen = fontti(false), lihava = fontti(true);
  // Text is drawn on its baseline, so the font's ascent is added to the top of the grid cell. The
  // array is indexed by lihava, 0 for regular and 1 for bold.
  const double ylä[2] = {QFontMetricsF(tavallinen, &laite_).ascent(),
                         QFontMetricsF(lihava, &laite_).ascent()};
  maalari.setPen(Qt::black);
  for (int i = 0; i < tulostettavat.size(); ++i) {
    // Every page after the first starts with newPage, and a failure stops printing with onnistui_
    // false.
    if (i > 0 && !laite_.newPage()) {
      onnistui_ = false;
      break;
    }
    if (tulostettavat[i] == lisäsivu) {
      // save and restore keep the callback's pen and font from carrying over to the pages that
      // follow it when the order is reversed.
      maalari.save();
      loppusivu(maalari, QRectF(0, 0, laite_.width(), laite_.height()));
      maalari.restore();
      ++sivuja_;
      continue;
    }
    for (const Piirto& p : sivut[tulostettavat[i] - 1]) {
      if (p.laji == Piirto::Laji::Palkki) {
        // normalized lets a bar whose corners are given in either order still fill the same
        // rectangle.
        maalari.fillRect(QRectF(QPointF(p.x * kx, p.y * ky), QPointF(p.x2 * kx, p.y2 * ky)).normalized(),
                         Paletti(p.väri));
      } else {
        maalari.setFont(p.lihava ? lihava : tavallinen);
        maalari.drawText(QPointF(p.x * kx, p.y * ky + ylä[p.lihava]), p.teksti);
      }
    }
    ++sivuja_;
  }
  // Even when every page was painted, a failing end still marks the print as failed.
  if (!maalari.end()) onnistui_ = false;
}

namespace {

Tulostustulos piirrä(const Kirjoitin& k, const QFont& fontti, const std::function<void(Kirjoitinpinta&)>& kirjoita) {
  Tulostustulos tulos;
  tulos.pdf = k.pdf;
  tulos.kirjoitin = k.nimi;
  tulos.tiedosto = k.tiedosto;
  auto piirräLaitteelle = [&](QPagedPaintDevice& laite) {
    Kirjoitinpinta pinta(laite, fontti);
    pinta.asetaSivuvalinta(k.sivut, k.viimeinenEnsin);
    kirjoita(pinta);
    return pinta.onnistui();
  };
  if (k.pdf) {
    QBuffer puskuri;
    // The PDF is written into memory first and goes to disk only after drawing has succeeded.
    puskuri.open(QIODevice::WriteOnly);
    {
      // The writer's scope ends before the buffer's bytes are saved.
      QPdfWriter pdf(&puskuri);
      pdf.setTitle(k.asiakirja);
      pdf.setCreator(k.tekijä);
      pdf.setResolution(k.tarkkuus);
      pdf.setPageLayout(k.asettelu);
      if (!piirräLaitteelle(pdf)) {
        // A drawing failure returns before anything is written to disk.
        tulos.laji = Tulostustulos::EiPiirretty;
        return tulos;
      }
    }
    // KirjoitaTavut returns an empty string on success, or the reason it failed.
    tulos.syy = KirjoitaTavut(k.tiedosto, puskuri.data());
    if (!tulos.syy.isEmpty()) tulos.laji = Tulostustulos::EiTallennettu;
    return tulos;
  }
  // A printer device that is missing counts as a drawing failure, like one that cannot be drawn
  // on.
  if (!k.laite || !piirräLaitteelle(*k.laite)) tulos.laji = Tulostustulos::EiPiirretty;
  return tulos;
}

}  // namespace

Tulostustulos TulostaRaportti(Käyttöliittymä& ui, QWidget* omistaja, const Tulostettava& t, const QFont& fontti,
                              const std::function<void(Kirjoitinpinta&)>& kirjoita) {
  Tulostustulos tulos;
  // Without the printer library no dialog is shown, and the reason comes back in syy.
  const Tulostintoiminnot* tulostin = Tulostin(&tulos.syy);
  if (!tulostin) {
    tulos.laji = Tulostustulos::EiKirjastoa;
    return tulos;
  }
  AsennaKäännös();
  Vuorovaikutus& v = ui.app.vuorovaikutus;
  bool virhe = false;
  // The callback runs once for each printer chosen, and each run overwrites tulos. If it never
  // runs, tulos keeps its defaults.
  const bool valittu = tulostin->tulosta(
      t, omistaja, ui.Tulostusdialogi,
      [&](const Kirjoitin& k) {
        v.TiimalasiPäälle();
        tulos = piirrä(k, fontti, kirjoita);
        // Pending events are handled before the hourglass is turned off.
        QCoreApplication::processEvents();
        v.TiimalasiPois();
      },
      &virhe);
  // A cancelled dialog always gives Peruttu; a printer error reported through virhe replaces only
  // a result that otherwise succeeded.
  if (!valittu)
    tulos.laji = Tulostustulos::Peruttu;
  else if (virhe && tulos.laji == Tulostustulos::Onnistui)
    tulos.laji = Tulostustulos::KirjoitinVirhe;
  return tulos;
}
