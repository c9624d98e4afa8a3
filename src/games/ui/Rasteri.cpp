/*
 * Turns logical coordinates into device pixels by scaling with the density and rounding. It builds
 * opaque RGB32 pictures and masks from stored art and draws them with raster operations. The mask
 * is black inside the shape and white around it, and is ANDed to clear the shape's area; the
 * picture, black around its shape, is then ORed into that area.
 */
#include "games/ui/Rasteri.h"

#include <QPainter>
#include <cmath>

#include "base/ui/Kuvat.h"

namespace {
// Full alpha, ORed into colours so every pixel stays opaque.
constexpr QRgb Musta = 0xFF000000u;
constexpr QRgb Valkoinen = 0xFFFFFFFFu;
}  // namespace

// At density 1.5, 3 logical pixels give 4.5, rounded to 5.
int Rasteri::laite(double logical) const { return int(std::lround(logical * tiheys_)); }

// Both corners are converted and the size taken between them, so adjacent rectangles meet without
// gaps or overlap.
QRect Rasteri::laite(const QRect& r) const {
  const QPoint a = laite(r.topLeft());
  const QPoint b = laite(QPoint(r.x() + r.width(), r.y() + r.height()));
  return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

QImage Rasteri::kuva(QSize koko, const QColor& väri) const {
  QImage k(laite(koko), QImage::Format_RGB32);
  k.fill(väri.rgb() | Musta);
  return k;
}

Rasteri::Sprite Rasteri::sprite(const QString& nimi, QSize koko, const QColor& matte) const {
  return sprite(Kuva(nimi).toImage(), koko, matte);
}

Rasteri::Sprite Rasteri::sprite(const QImage& taide, QSize koko, const QColor& matte) const {
  const QSize d = laite(koko);
  Sprite s{QImage(d, QImage::Format_RGB32), QImage(d, QImage::Format_RGB32)};
  // An empty sprite: the picture all black, the mask all white; null art or an empty size is
  // returned like this.
  s.kuva.fill(Musta);
  s.maski.fill(Valkoinen);
  if (taide.isNull() || d.isEmpty()) return s;
  const QImage a = taide.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(d, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const bool sulauta = matte.isValid();
  const QRgb m = matte.rgb();
  for (int y = 0; y < d.height(); ++y) {
    const QRgb* lähde = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    QRgb* kuva = reinterpret_cast<QRgb*>(s.kuva.scanLine(y));
    QRgb* maski = reinterpret_cast<QRgb*>(s.maski.scanLine(y));
    for (int x = 0; x < d.width(); ++x) {
      const QRgb p = lähde[x];
      const int alfa = qAlpha(p);
      // With a matte any covered pixel belongs to the shape; without one, alpha must be at least
      // 128.
      if (sulauta ? alfa == 0 : alfa < 128) continue;
      maski[x] = Musta;
      if (sulauta) {
        // Premultiplied: the picture's share is already in p.
        const int k = 255 - alfa;
        // Premultiplied red 100 at alpha 128 on matte red 255 gives 100 + 127 = 227.
        kuva[x] = qRgb(qRed(p) + (qRed(m) * k + 127) / 255, qGreen(p) + (qGreen(m) * k + 127) / 255,
                       qBlue(p) + (qBlue(m) * k + 127) / 255);
      } else {
        kuva[x] = qUnpremultiply(p) | Musta;
      }
    }
  }
  return s;
}

Rasteri::Sprite Rasteri::skaalattu(const Sprite& s, QSize koko) const {
  const QSize d = laite(koko);
  // Nearest-pixel scaling keeps the mask pure black and white.
  return {s.kuva.scaled(d, Qt::IgnoreAspectRatio, Qt::FastTransformation),
          s.maski.scaled(d, Qt::IgnoreAspectRatio, Qt::FastTransformation)};
}

QImage Rasteri::pyyhin(const QImage& maski, const QColor& väri) {
  QImage p(maski.size(), QImage::Format_RGB32);
  const QRgb v = väri.rgb() | Musta;
  for (int y = 0; y < p.height(); ++y) {
    const QRgb* m = reinterpret_cast<const QRgb*>(maski.constScanLine(y));
    QRgb* k = reinterpret_cast<QRgb*>(p.scanLine(y));
    // ORed after its mask, the eraser fills the shape with the colour.
    for (int x = 0; x < p.width(); ++x) k[x] = (m[x] & 0xFFFFFF) == 0 ? v : Musta;
  }
  return p;
}

void Rasteri::rajaa(QImage& kuva, const QImage& maski) {
  for (int y = 0; y < kuva.height() && y < maski.height(); ++y) {
    const QRgb* m = reinterpret_cast<const QRgb*>(maski.constScanLine(y));
    QRgb* k = reinterpret_cast<QRgb*>(kuva.scanLine(y));
    for (int x = 0; x < kuva.width() && x < maski.width(); ++x)
      if ((m[x] & 0xFFFFFF) != 0) k[x] = Musta;
  }
}

void Rasteri::piirrä(QPainter& p, const QImage& kuva, const QImage& maski, QPoint kohta) const {
  const QPoint d = laite(kohta);
  // AND with the mask: black clears the shape's area, white keeps the target.
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(d, maski);
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  p.drawImage(d, kuva);
}

void Rasteri::kopioi(QPainter& p, const QImage& kuva, QPoint kohta) const {
  // Source mode replaces the target pixels exactly.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(laite(kohta), kuva);
}
