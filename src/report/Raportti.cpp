/*
 * Sends texts and bars to the page on the screen, or to the printer while Kirjoittimelle is
 * non-zero and a printer is set. It keeps the screen page's height and scroll range up to date.
 * The grid is measured on the first MePrint.
 */
#include "report/Raportti.h"

#include <algorithm>
#include <cmath>

#include "report/Piirtopinta.h"

Piirtopinta& Raportti::kohde() {
  return Kirjoittimelle != 0 && kirjoitin_ ? *kirjoitin_ : sivu_;
}

void Raportti::MePrint(int Y, int& X, const QString& Tieto) {
  // The grid is always measured on the screen page, even when printing, so both outputs share one
  // grid. The page starts at SivunAlkukorkeus.
  if (MerkinLeveys == 0) {
    const QSizeF x = sivu_.mittaa(QStringLiteral("X"), false);
    MerkinLeveys = x.width();
    RivinKorkeus = x.height();
    SivunKorkeus = SivunAlkukorkeus;
  }
  const bool näytölle = Kirjoittimelle == 0 || !kirjoitin_;
  Piirtopinta& pinta = kohde();
  const double y = Y * RivinKorkeus;
  // A row whose top comes within 200 twips of the page's bottom grows the page to 300 twips below
  // that top.
  if (näytölle && y + 200 > SivunKorkeus) SivunKorkeus = qint32(std::lround(y + 300));

  const double leveys = pinta.mittaa(Tieto, Lihavoi).width();
  Piirto p;
  p.rivi = Y;
  p.lihava = Lihavoi;
  p.teksti = Tieto;
  p.y = y;
  p.leveys = leveys;
  p.korkeus = RivinKorkeus;
  // For a right-aligned text, X is turned positive for the caller, and the text's measured width
  // ends at that column.
  if (X < 0) {
    X = -X;
    p.oikealle = true;
    p.x = X * MerkinLeveys - leveys;
  } else {
    p.x = X * MerkinLeveys;
  }
  p.sarake = X;
  pinta.piirrä(p);

  Lihavoi = false;
  ViimeY = qint32(std::lround(y));
  ViimeX = qint32(std::lround(p.x + leveys));
  if (näytölle) SivunY = y;
}

void Raportti::MePrintLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int Väri) {
  Piirto p;
  p.laji = Piirto::Laji::Palkki;
  p.x = x1;
  p.y = y1;
  p.x2 = x2;
  p.y2 = y2;
  p.väri = Väri;
  kohde().piirrä(p);
  if (Kirjoittimelle == 0 || !kirjoitin_) SivunY = y2;
}

void Raportti::MePrintLoppu() {
  if (Kirjoittimelle != 0 && kirjoitin_) {
    // The page on the screen is not touched by printing.
    kirjoitin_->valmis();
  } else {
    // 200 twips below the drawing position, and never less than the last row
    // needs, so that a tall font is not cut off at the bottom.
    SivunKorkeus = qint32(std::lround(std::max(SivunY + 200, ViimeY + RivinKorkeus)));
    // The scroll range is recomputed only when drawing went past the scroll bar's height.
    if (SivunY > VierityspalkinKorkeus) {
      VierityspalkkiNäkyy = true;
      VierityspalkinMaksimi = SivunKorkeus - NäkymänKorkeus + 1000;
    }
  }
  // Every end of a report sends output back to the screen.
  Kirjoittimelle = 0;
}
