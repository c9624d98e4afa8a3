#pragma once
// The printer as a report surface: the same grid in twips, scaled to the
// device's resolution from the top-left corner of its printable area. The
// operations are kept until the report ends; then they are sorted into pages
// and painted, with a page break wherever the printable height runs out.
// Works on a QPrinter and on a QPdfWriter alike.
#include <QFont>
#include <QRectF>
#include <functional>
#include <QList>
#include <QPageRanges>

#include "report/Piirtopinta.h"

class QPagedPaintDevice;
class QPainter;

class Kirjoitinpinta : public Piirtopinta {
public:
  // fontti is the page's font; the printer writes it at the same point size.
  Kirjoitinpinta(QPagedPaintDevice& laite, const QFont& fontti);

  // Only these pages (numbered from 1) are printed; empty means all. With
  // viimeinenEnsin the last page comes out first.
  void asetaSivuvalinta(const QPageRanges& sivut, bool viimeinenEnsin);

  QSizeF mittaa(const QString& teksti, bool lihava) override;
  void piirrä(const Piirto& p) override;
  void valmis() override;

  // A page of its own after the report's pages, painted by this function
  // into the printable area in device pixels (the speed-test chart).
  std::function<void(QPainter&, const QRectF&)> loppusivu;

  // After valmis: false when the device could not be drawn on.
  bool onnistui() const { return onnistui_; }
  int sivuja() const { return sivuja_; }

private:
  QFont fontti(bool lihava) const;
  double twipsiX() const;
  double twipsiY() const;

  QPagedPaintDevice& laite_;
  QFont fontti_;
  QList<Piirto> piirrot_;
  QPageRanges valitut_;
  bool viimeinenEnsin_ = false;
  bool onnistui_ = false;
  int sivuja_ = 0;
};

struct Tulostettava;
class Käyttöliittymä;
class QWidget;

// What became of a print.
struct Tulostustulos {
  enum Laji { Onnistui, Peruttu, EiKirjastoa, EiPiirretty, EiTallennettu, KirjoitinVirhe };
  Laji laji = Onnistui;
  QString syy;  // EiKirjastoa, EiTallennettu: why
  bool pdf = false;
  QString kirjoitin;  // the printer's name
  QString tiedosto;   // the PDF file
};

// Offers a printer for t (the system's print dialog, or ui's seam) and
// prints through kirjoita on it, the hourglass showing meanwhile. A PDF is
// made whole in memory and saved like every file of ours, so a full disk or
// a crash never leaves half a PDF behind.
Tulostustulos TulostaRaportti(Käyttöliittymä& ui, QWidget* omistaja, const Tulostettava& t, const QFont& fontti,
                              const std::function<void(Kirjoitinpinta&)>& kirjoita);
