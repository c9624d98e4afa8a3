#include "base/ui/Kuvat.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstring>

QPixmap Kuva(const QString& nimi) {
  QFile f(QStringLiteral(":/icons/") + nimi + QStringLiteral(".argb"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = f.readAll();
  if (data.size() < 12 || !data.startsWith("SRMK")) return {};
  const int leveys = int(qFromLittleEndian<quint32>(data.constData() + 4));
  const int korkeus = int(qFromLittleEndian<quint32>(data.constData() + 8));
  if (leveys <= 0 || korkeus <= 0 || data.size() != 12 + qsizetype(leveys) * korkeus * 4) return {};
  QImage kuva(leveys, korkeus, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < korkeus; ++y)
    std::memcpy(kuva.scanLine(y), data.constData() + 12 + qsizetype(y) * leveys * 4, size_t(leveys) * 4);
  QPixmap p = QPixmap::fromImage(std::move(kuva));
  p.setDevicePixelRatio(2.0);
  return p;
}
