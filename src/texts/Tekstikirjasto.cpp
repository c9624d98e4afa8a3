/*
 * Lists the text files of a folder under their titles, sorted in Windows-1252 order and cut to a
 * given capacity. Also lays out the option buttons of a selection window in columns, loads a
 * chosen file into the exercise buffer, and builds the status lines the lists show.
 * LueTekstitiedostojenNimet feeds each name through TekstinOtsikko and then sorts the names and
 * titles together. LataaTeksti fills a fresh buffer and moves it into place only after a
 * successful read.
 */
#include "texts/Tekstikirjasto.h"

#include <QFileInfo>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Cp1252.h"

#include "store/Sovellus.h"
#include "base/Yleiset.h"
#include "texts/Nopeustestaus.h"

namespace {
constexpr int kHarjoitusrivinRaja = 40;  // a shorter first line is not typed
}  // namespace

QString TekstinOtsikko(const QDir& kansio, const QString& tiedosto) {
  const QFileInfo tieto(kansio.filePath(tiedosto));
  // An unreadable or empty file is listed under its own name without being opened.
  if (!tieto.isReadable() || tieto.size() == 0) return tiedosto;
  return LueTekstinOtsikko(kansio, tiedosto);
}

namespace {
// A title's characters as Windows-1252 codes, the order in which the titles
// sort: the range 0x80 to 0x9F (“ ” – € Š ...) comes before Ä Å Ö. A
// character that the code page lacks (only a file name can bring one) sorts
// after all of them, by its own code.
std::vector<char32_t> järjestysavain(const QString& otsikko) {
  const QByteArray tavut = cp1252::encode(otsikko);
  std::vector<char32_t> avain(size_t(otsikko.size()));
  // The encoder writes '?' for a character it cannot map, so a '?' that was not in the title marks
  // such a character. Adding 0x100 puts it above every byte value, for example U+0101 gets 0x201.
  for (qsizetype i = 0; i < otsikko.size(); ++i)
    avain[size_t(i)] = tavut[i] == '?' && otsikko[i] != u'?' ? 0x100 + otsikko[i].unicode()
                                                              : static_cast<unsigned char>(tavut[i]);
  return avain;
}
}  // namespace

void JärjestäOtsikoittain(QStringList& otsikot, QStringList& tiedostonimet) {
  const qsizetype n = otsikot.size();
  std::vector<std::vector<char32_t>> avaimet;
  for (const QString& o : otsikot) avaimet.push_back(järjestysavain(o));
  // Each pass j leaves the smallest remaining key at j. The comparison is strict, so equal keys
  // stay in order, and a title that is a prefix of another sorts first.
  for (qsizetype j = 0; j + 1 < n; ++j)
    for (qsizetype m = j + 1; m < n; ++m)
      if (avaimet[size_t(m)] < avaimet[size_t(j)]) {
        // The keys are swapped along with both lists, so all three stay parallel for the
        // comparisons that follow.
        std::swap(avaimet[size_t(j)], avaimet[size_t(m)]);
        Vaihda(otsikot[j], otsikot[m]);
        Vaihda(tiedostonimet[j], tiedostonimet[m]);
      }
}

Tekstilista LueTekstitiedostojenNimet(const QDir& kansio, const QString& kuvio, int kapasiteetti) {
  Tekstilista l;
  // The names come back as one string separated by CR LF and are split off one by one.
  QString nimet = TiedostoLista(kuvio, kansio);
  while (!nimet.isEmpty()) {
    QString nimi;
    ErotaAlku(nimi, nimet, QStringLiteral("\r\n"));
    l.Tiedostonimet << nimi;
    l.Otsikot << TekstinOtsikko(kansio, nimi);
  }
  JärjestäOtsikoittain(l.Otsikot, l.Tiedostonimet);
  // The cut comes after the sort, so the kept texts are the first ones by title.
  if (l.TekstiLkm() > kapasiteetti) {
    l.poisjätetyt = l.TekstiLkm() - kapasiteetti;
    l.Tiedostonimet.resize(kapasiteetti);
    l.Otsikot.resize(kapasiteetti);
  }
  return l;
}

// Example: the first button at (120, 300) with korkeus 300. The next top is 300 + 1.4·300 = 720.
// If 720 + 300 + 200 exceeds aloitaYlä, the button moves to the top of the current column instead,
// leveys + 100 to its right.
Valintapaikat AsetteleValinnat(int lkm, QPoint ensimmäinen, int leveys, int korkeus, int aloitaYlä,
                               int ikkunanLeveys) {
  Valintapaikat v;
  v.ikkunanLeveys = ikkunanLeveys;
  int vasen = ensimmäinen.x();
  int sarakkeenEnsimmäinen = 0;
  for (int k = 0; k < lkm; ++k) {
    if (k == 0) {
      v.paikat << ensimmäinen;
      continue;
    }
    int ylä = int(std::lround(v.paikat[k - 1].y() + 1.4 * korkeus));
    if (ylä + korkeus + 200 > aloitaYlä) {
      // The new column takes its top from the first button of the column just filled.
      const QPoint c = v.paikat[sarakkeenEnsimmäinen];
      ylä = c.y();
      vasen = c.x() + leveys + 100;
      if (vasen + leveys > v.ikkunanLeveys) v.ikkunanLeveys = vasen + leveys + 200;
      // Later buttons that overflow return to this button's top.
      sarakkeenEnsimmäinen = k;
    }
    v.paikat << QPoint(vasen, ylä);
  }
  return v;
}

QString ValinnanTeksti(int j, const QString& otsikko) {
  return QString::number(j) + QStringLiteral(": ") + otsikko;
}

Lataus LataaTeksti(const QString& polku, Harjoituspuskuri& puskuri) {
  Lataus l;
  Harjoituspuskuri uusi;
  bool ensimmäinen = true;
  // The callback gets each raw line and returns true to keep reading. The title flag is taken
  // before the empty check, so only the file's first raw line can ever be skipped as a title.
  l.luettu = LueRivit(polku, [&](QByteArrayView raaka) {
    const bool otsikko = std::exchange(ensimmäinen, false);
    if (!EiTyhjä(raaka)) return true;
    // Past the buffer's 200 lines only the count matters.
    if (uusi.RiviLkm >= Harjoituspuskuri::Koko && !otsikko) {
      ++l.poisjätetyt;
      return true;
    }
    const QString rivi = Trimmaa(MuunnaMerkit(raaka));
    // A short first line is taken as the title and not typed. A first line of 40 or more
    // characters is part of the text.
    if (otsikko && rivi.size() < kHarjoitusrivinRaja) return true;
    uusi.lisää(rivi);
    return true;
  });
  // A file that cannot be read leaves the buffer as it was.
  if (l.luettu) puskuri = std::move(uusi);
  else l.poisjätetyt = 0;
  return l;
}

QString PoisjätetytRivit(int lkm) {
  return QStringLiteral("Teksti on liian pitkä: harjoitukseen mahtuu %1 riviä, loput %2 riviä jätettiin pois.")
      .arg(Harjoituspuskuri::Koko)
      .arg(lkm);
}

// RiviNro is the line to resume at, so one fewer lines have been typed: RiviNro 5 reads "4 riviä
// syötetty". A nonzero Valmis wins over a stored line.
QString TekstiharjoituksenTila(int n, const Harjoitustulos* tulos, const QString& tiedosto,
                               const QString& otsikko) {
  QString s;
  if (tulos && tulos->Valmis)
    s = QStringLiteral("Harjoitusteksti") + nLuku(n) + QStringLiteral(" on suoritettu loppuun");
  else if (tulos && tulos->RiviNro != 0)
    s = QStringLiteral("Harjoitusteksti") + nLuku(n) + QStringLiteral(" on kesken (") +
        QString::number(tulos->RiviNro - 1) + QStringLiteral(" riviä syötetty)");
  else
    s = QStringLiteral("Harjoitustateksti") + nLuku(n) + QStringLiteral(" ei ole suoritettu");
  return s + QStringLiteral(" (tiedosto: ") + tiedosto + QStringLiteral(", ") + otsikko +
         QStringLiteral(")");
}

// A record with no characters typed reads the same as a missing record.
QString NopeustekstinTila(int n, const Nopeustulos* tulos, const QLocale& kieli) {
  if (!tulos || tulos->MerkkiLkm == 0)
    return QStringLiteral("Nopeustekstiä") + nLuku(n) + QStringLiteral(" ei ole suoritettu");
  return QStringLiteral("Nopeustestissä") + nLuku(n) + QStringLiteral(" kirjoitit") +
         nLuku(qint64(tulos->MerkkiLkm)) + QStringLiteral(" merkkiä, ") +
         Virheosuus(tulos->MerkkiLkm, tulos->VirheLkm, kieli);
}
