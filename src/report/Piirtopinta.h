#pragma once
// Where a report is drawn: the page on the screen, the printer, or a recording
// surface in the tests. A report is a list of drawing operations in twips;
// each surface measures text in its own font and keeps or paints the
// operations.
#include <QSizeF>
#include <QString>
#include <algorithm>

struct Piirto {
  enum class Laji { Teksti, Palkki };
  Laji laji = Laji::Teksti;

  // Text: the grid cell it was written at (sarake is the end column of a
  // right-aligned text), and its top-left corner in twips; korkeus is the
  // row's height, so that a page break never splits the row.
  int rivi = 0;
  int sarake = 0;
  bool oikealle = false;
  bool lihava = false;
  QString teksti;

  // Text: x, y is the top-left corner, leveys its measured width. Bar: two
  // opposite corners (x, y) and (x2, y2), filled in palette colour väri.
  double x = 0;
  double y = 0;
  double x2 = 0;
  double y2 = 0;
  double leveys = 0;
  double korkeus = 0;
  int väri = 0;

  double ylä() const { return laji == Laji::Teksti ? y : std::min(y, y2); }
  double ala() const { return laji == Laji::Teksti ? y + korkeus : std::max(y, y2); }
  double oikea() const { return laji == Laji::Teksti ? x + leveys : std::max(x, x2); }
};

class Piirtopinta {
public:
  virtual ~Piirtopinta() = default;
  // Width and height of teksti in twips in this surface's font.
  virtual QSizeF mittaa(const QString& teksti, bool lihava) = 0;
  virtual void piirrä(const Piirto& p) = 0;
  // The report is complete: a printer ends its document here.
  virtual void valmis() {}
};
