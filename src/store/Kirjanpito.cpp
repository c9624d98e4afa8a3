/*
 * Reads, writes and queries the folder's bookkeeping of saves. It records versions of each shared
 * file with a generation and a length-plus-CRC checksum, and removed users with the generation of
 * their removal. tavuista parses the text line by line and counts the lines it cannot take instead
 * of failing, and tavut writes the lists back. lisääVersio and lisääPoisto append entries and trim
 * the oldest. viimeisin, onVanhentunut and poistetutJälkeen answer a saving program's questions
 * from the same two lists.
 */
#include "store/Kirjanpito.h"

#include <array>

#include "base/Yleiset.h"

Tarkiste Tarkiste::laske(const QByteArray& tavut) {
  // The CRC-32 of zip and PNG, from its table.
  static const std::array<quint32, 256> taulu = [] {
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
      quint32 c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // The table is built on first use; after that each byte costs one lookup, one xor and one shift.
  quint32 c = 0xFFFFFFFFu;
  for (const char b : tavut) c = taulu[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
  return {tavut.size(), c ^ 0xFFFFFFFFu};
}

namespace {

// Accepts only a whole, non-negative number: "", "12x" and "-3" are all refused.
bool luku(QStringView s, qint64& arvo) {
  bool ok = false;
  arvo = s.toLongLong(&ok);
  return ok && arvo >= 0;
}

}  // namespace

Kirjanpito Kirjanpito::tavuista(const QByteArray& tavut) {
  Kirjanpito k;
  JaaRiveiksi(tavut, [&k](QByteArrayView r) {
    // Blank lines, such as a trailing one, are neither facts nor damage.
    if (r.isEmpty()) return true;
    const QString rivi = QString::fromUtf8(r);
    if (rivi.startsWith(u"Versio=")) {
      const QStringList osat = rivi.mid(7).split(u';');
      Versio v;
      qint64 pituus = 0;
      // Needs exactly four fields. A file name containing ';' would split into more parts and be
      // counted as damaged.
      bool ok = osat.size() == 4 && !osat[0].isEmpty() && luku(osat[1], v.sukupolvi) && luku(osat[2], pituus);
      // The CRC is parsed in base 16, and only when the other fields passed.
      const quint32 crc = ok ? osat[3].toUInt(&ok, 16) : 0;
      if (ok) {
        v.tiedosto = osat[0];
        v.tarkiste = {pituus, crc};
        k.versiot.append(v);
        return true;
      }
    } else if (rivi.startsWith(u"Poistettu=")) {
      const qsizetype puoli = rivi.indexOf(u';');
      Poisto p;
      // puoli > 10 requires at least one digit between "Poistettu=" (ten characters) and the first
      // ';'. Everything after that ';' is the name, so a name may itself contain ';'.
      // "Poistettu=12;Aino" gives generation 12 and the name Aino.
      if (puoli > 10 && luku(QStringView(rivi).mid(10, puoli - 10), p.sukupolvi)) {
        p.nimi = rivi.mid(puoli + 1);
        k.poistot.append(p);
        return true;
      }
    } else if (rivi.startsWith(u'#')) {
      return true;
    }
    // A Versio= or Poistettu= line that failed its checks also falls through to here.
    ++k.vioittuneetRivit;
    return true;
  });
  return k;
}

QByteArray Kirjanpito::tavut() const {
  QByteArray t = "# Sormeri: tallennusten kirjanpito jaetussa kansiossa. Ohjelma ylläpitää tätä tiedostoa.\n";
  for (const Versio& v : versiot)
    t += QStringLiteral("Versio=%1;%2;%3;%4\n")
             .arg(v.tiedosto)
             .arg(v.sukupolvi)
             .arg(v.tarkiste.pituus)
             .arg(v.tarkiste.crc, 8, 16, QLatin1Char('0'))
             .toUtf8();
  for (const Poisto& p : poistot) t += QStringLiteral("Poistettu=%1;%2\n").arg(p.sukupolvi).arg(p.nimi).toUtf8();
  return t;
}

std::optional<Kirjanpito::Versio> Kirjanpito::viimeisin(const QString& tiedosto) const {
  std::optional<Versio> paras;
  for (const Versio& v : versiot)
    if (v.tiedosto == tiedosto && (!paras || v.sukupolvi >= paras->sukupolvi)) paras = v;
  return paras;
}

bool Kirjanpito::onVanhentunut(const QString& tiedosto, const Tarkiste& t) const {
  const std::optional<Versio> uusin = viimeisin(tiedosto);
  // With no record, or a read that matches the newest, the read is not stale. A checksum that
  // matches no recorded version also returns false.
  if (!uusin || uusin->tarkiste == t) return false;
  for (const Versio& v : versiot)
    if (v.tiedosto == tiedosto && v.tarkiste == t && v.sukupolvi < uusin->sukupolvi) return true;
  return false;
}

qint64 Kirjanpito::lisääVersio(const QString& tiedosto, const QByteArray& sisältö, qint64 vähintään) {
  const std::optional<Versio> uusin = viimeisin(tiedosto);
  // One past the larger of the newest generation and vähintään: newest 12 with vähintään 15 gives
  // 16, and nothing recorded with vähintään 0 gives 1.
  const qint64 sukupolvi = std::max(uusin ? uusin->sukupolvi : 0, vähintään) + 1;
  versiot.append({tiedosto, sukupolvi, Tarkiste::laske(sisältö)});
  // The oldest of this file's versions go first.
  int tämän = 0;
  for (const Versio& v : versiot) tämän += v.tiedosto == tiedosto;
  // i advances only past other files' entries. A removal shifts the next entry into place i, so
  // with nine versions of this file the first one met, its oldest, goes.
  for (qsizetype i = 0; i < versiot.size() && tämän > VersioitaTiedostolle;) {
    if (versiot[i].tiedosto == tiedosto) {
      versiot.removeAt(i);
      --tämän;
    } else {
      ++i;
    }
  }
  return sukupolvi;
}

void Kirjanpito::lisääPoisto(qint64 sukupolvi, const QString& nimi) {
  poistot.append({sukupolvi, nimi});
  // A program that has not saved through this many removals keeps a user
  // that was removed: one learner too many, never one lost.
  if (poistot.size() > Poistoja) poistot.remove(0, poistot.size() - Poistoja);
}

QHash<QString, int> Kirjanpito::poistetutJälkeen(qint64 sukupolvi) const {
  QHash<QString, int> nimet;
  // Strictly after: a removal at the generation a program last saw is one it already took in.
  // Names are counted because two users of one name can both be removed.
  for (const Poisto& p : poistot)
    if (p.sukupolvi > sukupolvi) ++nimet[p.nimi];
  return nimet;
}
