// Build tool: turns a PNG into raw premultiplied ARGB pixels with a small
// header, so that the program shows its pictures without any image decoder
// (whose plugins would cost start-up time and memory).
// Usage: kuvamuunnin IN.png OUT.argb
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kuvamuunnin IN.png OUT.argb\n");
    return 2;
  }
  QImage kuva(QString::fromLocal8Bit(argv[1]));
  if (kuva.isNull()) {
    std::fprintf(stderr, "kuvamuunnin: cannot read %s\n", argv[1]);
    return 1;
  }
  kuva = kuva.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QFile ulos(QString::fromLocal8Bit(argv[2]));
  if (!ulos.open(QIODevice::WriteOnly)) return 1;
  char pää[12] = {'S', 'R', 'M', 'K'};
  qToLittleEndian<quint32>(quint32(kuva.width()), pää + 4);
  qToLittleEndian<quint32>(quint32(kuva.height()), pää + 8);
  ulos.write(pää, sizeof pää);
  for (int y = 0; y < kuva.height(); ++y)
    ulos.write(reinterpret_cast<const char*>(kuva.constScanLine(y)), qsizetype(kuva.width()) * 4);
  return ulos.error() == QFileDevice::NoError ? 0 : 1;
}
