#include "texts/Virheprosentti.h"

QString Virheprosentti(qint32 virheLkm, qint32 merkkiLkm, const QLocale& kieli) {
  // Tenths of a per cent: virheet · 1000 / merkit, rounded half up on the
  // magnitudes. 2^31 · 2000 still fits 64 bits.
  const quint64 v = virheLkm < 0 ? quint64(-qint64(virheLkm)) : quint64(virheLkm);
  const quint64 m = merkkiLkm < 0 ? quint64(-qint64(merkkiLkm)) : quint64(merkkiLkm);
  const quint64 kymmenykset = m == 0 ? 0 : (v * 2000 + m) / (2 * m);
  const bool miinus = kymmenykset != 0 && (virheLkm < 0) != (merkkiLkm < 0);
  QLocale l = kieli;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return (miinus ? l.negativeSign() : QString()) + l.toString(qulonglong(kymmenykset / 10)) +
         l.decimalPoint() + l.toString(qulonglong(kymmenykset % 10));
}
