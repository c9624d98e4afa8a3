#include "texts/Sanavirheet.h"

#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>

namespace {

constexpr int kKirjoitettujaSanoja = 50;

QStringView ilmanLoppuvälejä(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return QStringView(s).left(n);
}

// The words of a line in order, 1-based; a slot past the last reads empty.
struct Sanat {
  QVarLengthArray<QStringView, 64> sanat;
  QVarLengthArray<int, 64> kohdat;  // 1-based position of each word's first character
  int lkm() const { return int(sanat.size()); }
  QStringView operator()(int i) const { return i >= 1 && i <= lkm() ? sanat[i - 1] : QStringView(); }
};

void lisääKohta(QString& kohdat, int p) {
  kohdat += QString::number(p);
  kohdat += u' ';
}

}  // namespace

qint16 LaskeSanavirheet(const QString& oikea, const QString& kirjoitettu, QString& virheKohdat) {
  virheKohdat.clear();
  int virheet = 0;

  // Expected words; a leading blank or a second blank in a row is passed over.
  Sanat odotetut;
  const QStringView e = ilmanLoppuvälejä(oikea);
  for (qsizetype a = 0; a < e.size();) {
    qsizetype b = e.indexOf(u' ', a);
    if (b < 0) b = e.size();
    if (b > a) {
      odotetut.sanat.append(e.sliced(a, b - a));
      odotetut.kohdat.append(int(a + 1));
    }
    a = b + 1;
  }

  // Typed words; every leading or extra blank costs one error.
  Sanat kirjoitetut;
  const QStringView t = ilmanLoppuvälejä(kirjoitettu);
  for (qsizetype a = 0; a < t.size() && kirjoitetut.lkm() < kKirjoitettujaSanoja;) {
    qsizetype b = t.indexOf(u' ', a);
    if (b < 0) b = t.size();
    if (b == a)
      ++virheet;
    else
      kirjoitetut.sanat.append(t.sliced(a, b - a));
    a = b + 1;
  }

  const int m = odotetut.lkm(), n = kirjoitetut.lkm();
  int i = 1, k = 1;
  for (;;) {
    if (kirjoitetut(i) == odotetut(k)) {
      ++i;
      ++k;
    } else if (n > 0) {
      // The earliest typed word that still occurs among the expected words
      // left; of its occurrences the first.
      int löytyiA = 0, löytyiB = 0;
      for (int b = i; b <= n && !löytyiB; ++b)
        for (int a = k; a <= m; ++a)
          if (odotetut(a) == kirjoitetut(b)) {
            löytyiA = a;
            löytyiB = b;
            break;
          }
      if (löytyiB) {
        virheet += löytyiA - k;
        for (int x = k; x < löytyiA; ++x) lisääKohta(virheKohdat, odotetut.kohdat[x - 1]);
        k = löytyiA;
        i = löytyiB;
      } else {
        i = n + 1;
      }
    }
    if (k > m && i > n) break;
    if (i > n) {
      virheet += m - k + 1;
      for (int x = k; x <= m; ++x) lisääKohta(virheKohdat, odotetut.kohdat[x - 1]);
      break;
    }
    if (k > m) {
      // Words after the last expected one: one error, marked two characters
      // past the end of the last word.
      ++virheet;
      lisääKohta(virheKohdat, m > 0 ? odotetut.kohdat[m - 1] + int(odotetut(m).size()) + 1 : 1);
      break;
    }
  }
  return qint16(std::min(virheet, 32767));
}
