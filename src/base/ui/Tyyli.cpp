#include "base/ui/Tyyli.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "base/ui/Alusta.h"

QIcon SormeriTyyli::standardIcon(StandardPixmap kuvake, const QStyleOption* valinta,
                                 const QWidget* widget) const {
  if (kuvake != SP_ToolBarHorizontalExtensionButton)
    return QProxyStyle::standardIcon(kuvake, valinta, widget);
  QPixmap kuva(16, 16);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 1.6));
  for (int x : {4, 9}) p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
  return QIcon(kuva);
}

QFont Sovellusfontti() { return SansFontti(8.25); }

void AsetaUlkoasu() {
  QApplication::setStyle(new SormeriTyyli);
  QApplication::setFont(Sovellusfontti());
}
