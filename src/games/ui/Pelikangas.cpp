#include "games/ui/Pelikangas.h"

#include <QImage>
#include <QPainter>

Pelikangas::Pelikangas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void Pelikangas::paintEvent(QPaintEvent*) {
  if (!kuva_ || kuva_->isNull()) return;
  QPainter p(this);
  // The image holds device pixels: drawn over the widget's logical size it
  // maps one to one.
  const qreal d = devicePixelRatioF();
  p.drawImage(QRectF(0, 0, kuva_->width() / d, kuva_->height() / d), *kuva_);
}
