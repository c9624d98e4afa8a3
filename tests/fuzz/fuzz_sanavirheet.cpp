// Any pair of lines: the expected and the typed, split at the first line
// feed. The word comparison ends quickly with sane positions, and the rewrap
// cuts the expected line into pieces of at most 70 characters, dropping only
// the blanks it cuts at.
#include <algorithm>

#include "Sumea.h"
#include "base/Yleiset.h"
#include "texts/Rivitys.h"
#include "texts/Sanavirheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t koko) {
  const QByteArrayView d(data, qsizetype(koko));
  const qsizetype lf = d.indexOf('\n');
  const QString oikea = MuunnaMerkit(lf < 0 ? d : d.first(lf));
  const QString kirjoitettu = MuunnaMerkit(lf < 0 ? QByteArrayView() : d.sliced(lf + 1));

  QString kohdat;
  const qint16 virheet = LaskeSanavirheet(oikea, kirjoitettu, kohdat);
  VARMISTA(virheet >= 0);
  while (!kohdat.isEmpty()) {
    QString kohta;
    ErotaAlku(kohta, kohdat, QStringLiteral(" "));
    bool ok = false;
    const int p = kohta.toInt(&ok);
    // Words typed past the last expected one are marked two characters
    // past its end.
    VARMISTA(ok && p >= 1 && p <= oikea.size() + 2);
  }
  // A line typed exactly, without leading or doubled blanks, is no error.
  if (!oikea.contains(QStringLiteral("  ")) && !oikea.startsWith(u' ') && oikea.count(u' ') < 49) {
    QString eiMitään;
    VARMISTA(LaskeSanavirheet(oikea, oikea, eiMitään) == 0 && eiMitään.isEmpty());
  }

  // No character but the blanks cut at is lost or moved, at most one blank
  // a cut.
  const QStringList palat = Rivitä({oikea});
  for (const QString& pala : palat) VARMISTA(!pala.isEmpty() && pala.size() <= PisinTekstirivi);
  const QString yhdessä = palat.join(QString());
  VARMISTA(QString(yhdessä).remove(u' ') == QString(oikea).remove(u' '));
  VARMISTA(oikea.size() - yhdessä.size() >= 0 && oikea.size() - yhdessä.size() < std::max<qsizetype>(1, palat.size()));
  return 0;
}
