/*
 * A picture label that behaves as a button: it shows its pixmap scaled to the label, takes
 * keyboard focus, and runs klikattu on a left release inside it, on Space or Enter without
 * modifiers, or through painaMyöhemmin's deferred call. Each path first checks that the icon is
 * enabled and klikattu is set. paintEvent draws a focus frame over the picture.
 */
#include "base/ui/Kuvake.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "base/ui/Kuvat.h"

Kuvake::Kuvake(const QString& kuva, QWidget* parent) : QLabel(parent), kuva_(Kuva(kuva)) {
  setPixmap(kuva_);
  setScaledContents(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void Kuvake::painaMyöhemmin() {
  // The zero-delay timer runs the click from the event loop after the caller has returned, and
  // with this as context the call is dropped if the icon is destroyed first.
  QTimer::singleShot(0, this, [this] {
    if (isEnabled() && klikattu) klikattu();
  });
}

void Kuvake::keyPressEvent(QKeyEvent* e) {
  const bool painallus = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Auto-repeat is ignored, so holding a key gives one click; any other key goes on to QLabel.
  if (painallus && e->modifiers() == Qt::NoModifier && !e->isAutoRepeat() && isEnabled() && klikattu) {
    klikattu();
    return;
  }
  QLabel::keyPressEvent(e);
}

void Kuvake::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  // A frame in the selection colour, thick enough to see over any picture.
  QPainter p(this);
  QPen kynä(palette().color(QPalette::Highlight), 2);
  p.setPen(kynä);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void Kuvake::mouseReleaseEvent(QMouseEvent* e) {
  // Only a release that still lies inside the icon counts, so pressing and dragging off it does
  // nothing.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled() &&
      klikattu)
    klikattu();
}

void Kuvake::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QLabel::changeEvent(e);
}
