#include "base/ui/Kuvat.h"

#include <QResource>
#include <QImage>
#include <QtEndian>
#include <cstring>

QPixmap Kuva(const QString& nimi) {
  const QResource r(QStringLiteral(":/icons/") + nimi + QStringLiteral(".argb"));
  if (!r.isValid()) return {};
  // Stored uncompressed (CMakeLists.txt), so the bytes are read in place.
  const QByteArray data = r.compressionAlgorithm() == QResource::NoCompression
                              ? QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), r.size())
                              : r.uncompressedData();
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
