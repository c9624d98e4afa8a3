#include "base/ui/Viivakerros.h"

#include <QEvent>
#include <QPainter>

#include "base/ui/Alusta.h"

Viivakerros::Viivakerros(QWidget* ikkuna) : QWidget(ikkuna) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(ikkuna->rect());
  ikkuna->installEventFilter(this);
  hide();
}

void Viivakerros::lisää(const QLineF& viiva) {
  viivat_.append(viiva);
  // Above every control, also those made after the layer.
  raise();
  show();
  update(alue(viiva));
}

void Viivakerros::tyhjennä() {
  viivat_.clear();
  // Nothing to draw: the layer stays out of every repaint until the next line.
  hide();
}

QRect Viivakerros::alue(const QLineF& viiva) const {
  return QRectF(viiva.p1(), viiva.p2()).normalized().toAlignedRect().adjusted(-Leveys, -Leveys, Leveys, Leveys);
}

bool Viivakerros::eventFilter(QObject* o, QEvent* e) {
  if (o == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(o, e);
}

void Viivakerros::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.setPen(QPen(Paletti(12), Leveys, Qt::SolidLine, Qt::FlatCap));
  for (const QLineF& v : viivat_) p.drawLine(v);
}
