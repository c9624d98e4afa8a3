#include "app/ui/Kuvake.h"

#include <QMouseEvent>
#include <QPixmap>

// The pictures are compiled into the static windows library, whose resources
// must be registered by hand before the first use.
static void alustaKuvat() {
  static const bool valmis = [] {
    Q_INIT_RESOURCE(sormeri);
    return true;
  }();
  (void)valmis;
}

Kuvake::Kuvake(const QString& kuva, QWidget* parent) : QLabel(parent), kuva_((alustaKuvat(), kuva)) {
  kuva_.setDevicePixelRatio(2.0);  // drawn at twice the logical size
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
