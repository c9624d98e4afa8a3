/*
 * Adds up the typing time between keystrokes and formats the live speed and accuracy lines from a
 * drill's character and error counts.
 */
#include "keyboard/Nopeusmittari.h"

#include <algorithm>
#include <cmath>

#include "store/Historia.h"
#include "store/Nappaintilasto.h"

void Nopeusmittari::lyönti(double nytS) {
  // The first keystroke only sets the starting point. Each later one adds its gap, rounded to ms,
  // when LasketaanAikaan accepts it.
  if (edellinen_ >= 0) {
    const qint64 väli = qint64(std::llround((nytS - edellinen_) * 1000.0));
    if (LasketaanAikaan(false, väli)) aikaMs_ += väli;
  }
  edellinen_ = nytS;
}

QString NopeusTeksti(qint64 merkit, qint64 aikaMs) {
  if (aikaMs <= 0) return QStringLiteral("Nopeus: –");
  return QStringLiteral("Nopeus: %1 mrk/min").arg(qint64(std::llround(MerkkejäMinuutissa(merkit, aikaMs))));
}

QString TarkkuusTeksti(qint64 merkit, qint64 virheet, const QLocale& kieli) {
  if (merkit <= 0) return QStringLiteral("Tarkkuus: –");
  // In whole tenths rounded as the error percentage of the results is, so
  // that 99,8 % accurate goes with 0,2 % wrong (3 errors in 2000: 0,15 %).
  const qint64 v = std::clamp<qint64>(virheet, 0, merkit);
  // Adding merkit before dividing by 2·merkit rounds errors×1000/merkit half up to whole tenths.
  // Example: 1 error in 3 gives (2000+3)/6 = 333, so 667, shown as 66,7.
  const qint64 tarkkuus = 1000 - (v * 2000 + merkit) / (2 * merkit);
  QLocale k = kieli;
  k.setNumberOptions(QLocale::OmitGroupSeparator);
  return QStringLiteral("Tarkkuus: ") + k.toString(tarkkuus / 10) + k.decimalPoint() + k.toString(tarkkuus % 10) +
         QStringLiteral(" %");
}
