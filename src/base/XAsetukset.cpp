/*
 * Parses an XSETTINGS property: a 12-byte header with byte order and setting count, then settings
 * carrying a type, a name padded to four bytes, a serial and a value. Integers and strings are
 * kept by name, type 2 values are skipped, and any truncated or unknown entry rejects the whole
 * property. Lukija walks the bytes in the declared order, and every read is preceded by a riittää
 * check on the remaining length.
 */
#include "base/XAsetukset.h"

#include <QtEndian>

namespace {

// Reads the property's fields in the byte order it declares.
class Lukija {
public:
  // Lukija checks no bounds itself: each read must be preceded by riittää for the bytes it takes.
  Lukija(QByteArrayView t, bool iso) : t_(t), iso_(iso) {}
  bool riittää(qsizetype n) const { return n >= 0 && p_ + n <= t_.size(); }
  quint8 tavu() { return quint8(t_[p_++]); }
  quint16 u16() {
    const quint16 v = iso_ ? qFromBigEndian<quint16>(t_.data() + p_) : qFromLittleEndian<quint16>(t_.data() + p_);
    p_ += 2;
    return v;
  }
  quint32 u32() {
    const quint32 v = iso_ ? qFromBigEndian<quint32>(t_.data() + p_) : qFromLittleEndian<quint32>(t_.data() + p_);
    p_ += 4;
    return v;
  }
  QByteArrayView ota(qsizetype n) {
    const QByteArrayView v = t_.sliced(p_, n);
    p_ += n;
    return v;
  }
  void ohita(qsizetype n) { p_ += n; }

private:
  QByteArrayView t_;
  bool iso_;
  qsizetype p_ = 0;
};

// Rounds up to a multiple of four, the padding unit: 5 gives 8, 8 stays 8, 0 stays 0.
qsizetype tasaa(qsizetype n) { return (n + 3) & ~qsizetype(3); }

}  // namespace

std::optional<XAsetukset> XAsetukset::Jäsennä(QByteArrayView tavut) {
  // The header's 12 bytes are read below without riittää, so shorter input must be refused here.
  if (tavut.size() < 12) return std::nullopt;
  Lukija l(tavut, tavut[0] != 0);  // 0 LSBFirst, 1 MSBFirst
  l.ohita(4);
  l.u32();  // serial
  // A count larger than the bytes can hold stops at the first failed riittää check with nullopt
  // rather than reading past the end.
  const quint32 määrä = l.u32();
  XAsetukset a;
  for (quint32 i = 0; i < määrä; ++i) {
    if (!l.riittää(4)) return std::nullopt;
    const quint8 laji = l.tavu();
    l.tavu();
    const quint16 nimenPituus = l.u16();
    // Covers the padded name and the four-byte serial after it: a name of 5 bytes needs 8 + 4 =
    // 12.
    if (!l.riittää(tasaa(nimenPituus) + 4)) return std::nullopt;
    const QString nimi = QString::fromUtf8(l.ota(nimenPituus));
    l.ohita(tasaa(nimenPituus) - nimenPituus);
    l.u32();  // last change serial
    switch (laji) {
      case 0:
        if (!l.riittää(4)) return std::nullopt;
        a.luvut.insert(nimi, qint32(l.u32()));
        break;
      case 1: {
        if (!l.riittää(4)) return std::nullopt;
        const quint32 pituus = l.u32();
        // A length beyond the whole property is refused before padding is added to it.
        if (pituus > quint32(tavut.size()) || !l.riittää(tasaa(qsizetype(pituus)))) return std::nullopt;
        a.tekstit.insert(nimi, QString::fromUtf8(l.ota(pituus)));
        l.ohita(tasaa(pituus) - pituus);
        break;
      }
      case 2:
        if (!l.riittää(8)) return std::nullopt;
        l.ohita(8);
        break;
      default: return std::nullopt;
    }
  }
  return a;
}
