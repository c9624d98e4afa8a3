/*
 * Supplies the overflow arrow as a painted icon, the application font, and the toolkit's Finnish
 * translations.
 */
#include "base/ui/Tyyli.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>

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
  // Two chevrons, at x 4 and x 9, each running from (x,4) to (x+4,8) and back to (x,12), form a
  // double right arrow.
  for (int x : {4, 9}) p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
  return QIcon(kuva);
}

QFont Sovellusfontti() { return SansFontti(8.25); }

void AsetaUlkoasu() {
  QApplication::setStyle(new SormeriTyyli);
  QApplication::setFont(Sovellusfontti());
}

void AsennaKäännös() {
  // The first call after the application object exists creates the translator, and every later
  // call returns at once. A load that fails is not tried again.
  static QTranslator* käännös = nullptr;
  if (käännös || !qApp) return;
  käännös = new QTranslator(qApp);
  if (käännös->load(QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(käännös);
}
