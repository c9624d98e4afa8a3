#include "base/ui/Kuvat.h"

#include <QResource>
#include <QImage>
#include <QtEndian>

QPixmap Kuva(const QString& nimi) {
  const QResource r(QStringLiteral(":/icons/") + nimi + QStringLiteral(".argb"));
  if (!r.isValid()) return {};
  // Stored uncompressed (CMakeLists.txt), so the bytes are read in place.
  const bool paikallaan = r.compressionAlgorithm() == QResource::NoCompression;
  const QByteArray data = paikallaan ? QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), r.size())
                                     : r.uncompressedData();
  if (data.size() < 12 || !data.startsWith("SRMK")) return {};
  const int leveys = int(qFromLittleEndian<quint32>(data.constData() + 4));
  const int korkeus = int(qFromLittleEndian<quint32>(data.constData() + 8));
  if (leveys <= 0 || korkeus <= 0 || data.size() != 12 + qsizetype(leveys) * korkeus * 4) return {};
  // The pixels are used where they lie in the program's image: copying the
  // main window's icons (a megabyte) was a tenth of its start. A picture
  // only reads them, and reads them only when it is drawn.
  const auto* pikselit = reinterpret_cast<const uchar*>(data.constData()) + 12;
  QImage kuva(pikselit, leveys, korkeus, qsizetype(leveys) * 4, QImage::Format_ARGB32_Premultiplied);
  // Unpacked bytes go with data; a row must start on a whole pixel.
  if (!paikallaan || reinterpret_cast<quintptr>(pikselit) % 4 != 0) kuva = kuva.copy();
  // Set on the one image before it becomes the pixmap: a change to a
  // shared picture would copy it.
  kuva.setDevicePixelRatio(2.0);
  return QPixmap::fromImage(std::move(kuva), Qt::NoFormatConversion);
}
