#pragma once
// Sprites and raster operations at the screen's pixel density. The games
// count in logical pixels; their off-screen images hold device pixels (one
// logical pixel is tiheys device pixels across: the screen's density, times
// the scale of a game drawn smaller to fit a small screen), so that pictures
// stay sharp on dense screens while masks stay exact. Every image here is opaque
// Format_RGB32 at device resolution with a device pixel ratio of 1: the
// raster operations work pixel by pixel and nothing is ever interpolated.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

class Rasteri {
public:
  explicit Rasteri(qreal tiheys = 1) : tiheys_(tiheys > 0 ? tiheys : 1) {}
  qreal tiheys() const { return tiheys_; }

  int laite(double logical) const;
  QPoint laite(QPoint logical) const { return {laite(logical.x()), laite(logical.y())}; }
  QSize laite(QSize logical) const { return {laite(logical.width()), laite(logical.height())}; }
  QRect laite(const QRect& r) const;

  // A picture and its mask: the mask black where the picture is, white
  // around it; the picture black around its shape, so that ORing it leaves
  // the background.
  struct Sprite {
    QImage kuva, maski;
    bool isNull() const { return kuva.isNull(); }
  };

  // An opaque image of a logical size in one colour.
  QImage kuva(QSize koko, const QColor& väri) const;
  // A stored picture (see Kuva) at a logical size. A pixel at least half
  // covered belongs to the shape. With a matte colour the edge pixels are
  // blended with it and every covered pixel belongs to the shape: smooth
  // edges for sprites that stand on that colour.
  Sprite sprite(const QString& nimi, QSize koko, const QColor& matte = QColor()) const;
  Sprite sprite(const QImage& taide, QSize koko, const QColor& matte = QColor()) const;
  // The same sprite at another logical size (explosions grow), unblended.
  Sprite skaalattu(const Sprite& s, QSize koko) const;
  // An eraser of the mask's shape: the colour inside it, black around.
  static QImage pyyhin(const QImage& maski, const QColor& väri);
  // Pixels outside the mask made black again, after drawing on a picture.
  static void rajaa(QImage& kuva, const QImage& maski);

  // The mask ANDed with the target at the logical place, then the picture
  // ORed on it. The painter must be open on a device image of this density.
  void piirrä(QPainter& p, const QImage& kuva, const QImage& maski, QPoint kohta) const;
  void piirrä(QPainter& p, const Sprite& s, QPoint kohta) const { piirrä(p, s.kuva, s.maski, kohta); }
  // A copy to the logical place, unchanged.
  void kopioi(QPainter& p, const QImage& kuva, QPoint kohta) const;

private:
  qreal tiheys_;
};
