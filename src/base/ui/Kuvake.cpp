#include "base/ui/Kuvake.h"

#include <QMouseEvent>
#include <QPixmap>

#include "base/ui/Kuvat.h"

Kuvake::Kuvake(const QString& kuva, QWidget* parent) : QLabel(parent), kuva_(Kuva(kuva)) {
  setPixmap(kuva_);
  setScaledContents(true);
  setCursor(Qt::PointingHandCursor);
}

void Kuvake::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled() &&
      klikattu)
    klikattu();
}

void Kuvake::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QLabel::changeEvent(e);
}
