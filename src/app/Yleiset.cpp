/*
 * Small shared helpers for text and files: splitting and replacing in strings, decoding data lines
 * byte by byte with a fixed substitution table, parsing a leading number, and number formatting
 * with a sign column. Files are read whole and split on any line ending, and written through a
 * save file that only replaces the target once every byte is flushed. Tiedostopaikat hands out
 * numbered slots 1 to 30 that own open QFile objects until they are closed or the table is
 * destroyed.
 */
#include "app/Yleiset.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

#include "app/Cp1252.h"
#include "app/Seams.h"

// Splits at the first erotin. For "a,b,c" with "," alku becomes "a" and teksti "b,c"; with no
// separator the whole text goes to alku and teksti is left empty.
void ErotaAlku(QString& alku, QString& teksti, const QString& erotin) {
  const qsizetype p = teksti.indexOf(erotin);
  if (p < 0) {
    alku = teksti;
    teksti.clear();
    return;
  }
  alku = teksti.left(p);
  teksti = teksti.mid(p + erotin.size());
}

QString KorvaaKaikki(QString teksti, const QString& haettava, const QString& korvaava) {
  if (haettava.isEmpty()) return teksti;  // nothing to find; must still end
  qsizetype alku = 0;
  for (;;) {
    const qsizetype p = teksti.indexOf(haettava, alku);
    if (p < 0) return teksti;
    teksti.replace(p, haettava.size(), korvaava);
    // Searching resumes after the inserted text so that it is never rescanned: replacing "a" with
    // "aa" would otherwise never end.
    alku = p + korvaava.size();
  }
}

// Built once on first call. The k-th byte in the first list is shown as the k-th character in the
// second, and both lists must keep seven entries to match MuunnaMerkit's loop.
const Merkkitaulut& AlustaMerkkitaulut() {
  static const Merkkitaulut taulut = {
      {153, 142, 143, 148, 132, 134, 21},
      {QChar(0xD6), QChar(0xC4), QChar(0xC5), QChar(0xF6), QChar(0xE4), QChar(0xE5), QChar(0xA7)}};
  return taulut;
}

QString MuunnaMerkit(const QByteArray& rivi) {
  const Merkkitaulut& t = AlustaMerkkitaulut();
  QString out = cp1252::decode(rivi);
  // Indexing out by the byte's position relies on decode producing exactly one character per byte.
  for (qsizetype i = 0; i < rivi.size(); ++i) {
    const auto b = static_cast<unsigned char>(rivi[i]);
    for (int k = 0; k < 7; ++k)
      if (t.DosMerkit[k] == b) out[i] = t.KorvaavatMerkit[k];
  }
  return out;
}

// Only spaces are removed; tabs and other blanks stay.
QString Trimmaa(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == u' ') ++a;
  while (b > a && s[b - 1] == u' ') --b;
  return s.mid(a, b - a);
}

QString TrimmaaLoppu(const QString& s) {
  qsizetype b = s.size();
  while (b > 0 && s[b - 1] == u' ') --b;
  return s.left(b);
}

// Blanks are skipped anywhere, so "1 2" reads as 12. A sign counts only before any digit or point,
// and a second point or any other character ends the number. Examples: "-3.5kg" gives -3.5, and
// "." or "abc" gives 0 because no digit was seen.
double LuvunAlku(const QString& teksti) {
  QString luku;
  bool numeroita = false, piste = false, merkki = false;
  for (QChar c : teksti) {
    if (c == u' ' || c == u'\t' || c == u'\n') continue;
    if ((c == u'+' || c == u'-') && !merkki && !numeroita && !piste) {
      merkki = true;
      luku += c;
    } else if (c >= u'0' && c <= u'9') {
      numeroita = true;
      merkki = true;
      luku += c;
    } else if (c == u'.' && !piste) {
      piste = true;
      merkki = true;
      luku += c;
    } else {
      break;
    }
  }
  if (!numeroita) return 0.0;
  return luku.toDouble();
}

// Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
double PyoristaParilliseen(double x) { return std::nearbyint(x); }

// Non-negative numbers get a leading space where a minus would stand: 5 gives " 5" and -5 gives
// "-5".
QString nLuku(qint64 x) {
  return x >= 0 ? QStringLiteral(" ") + QString::number(x) : QString::number(x);
}

// Uses the shortest text that reads back as the same float.
QString nLukuF(float x) {
  const QString s = QString::number(x, 'g', QLocale::FloatingPointShortest);
  return x >= 0 ? QStringLiteral(" ") + s : s;
}

// nullopt when the file cannot be opened or a read fails; an empty file gives an empty array, not
// nullopt.
std::optional<QByteArray> LueTavut(const QString& polku) {
  QFile f(polku);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray kaikki = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return kaikki;
}

// CR, LF and CRLF each end one line. A final terminator adds no empty line, while "a\r\n\r\nb"
// gives "a", "" and "b".
QList<QByteArray> JaaRiveiksi(const QByteArray& kaikki) {
  QList<QByteArray> rivit;
  qsizetype alku = 0;
  const qsizetype n = kaikki.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = kaikki[i];
    if (c == '\r' || c == '\n') {
      rivit.append(kaikki.mid(alku, i - alku));
      if (c == '\r' && i + 1 < n && kaikki[i + 1] == '\n') ++i;
      alku = i + 1;
    }
  }
  if (alku < n) rivit.append(kaikki.mid(alku));
  return rivit;
}

std::optional<QList<QByteArray>> LueRaakarivit(const QString& polku) {
  const auto kaikki = LueTavut(polku);
  if (!kaikki) return std::nullopt;
  return JaaRiveiksi(*kaikki);
}

// Every line, the last included, ends in CRLF.
QByteArray RivienTavut(const QStringList& rivit) {
  QByteArray sisalto;
  for (const QString& r : rivit) {
    sisalto += cp1252::encode(r);
    sisalto += "\r\n";
  }
  return sisalto;
}

QString KirjoitaRivit(const QString& polku, const QStringList& rivit) {
  return KirjoitaTavut(polku, RivienTavut(rivit));
}

// QSaveFile writes to a temporary and renames it over polku only in commit(), so any failure
// leaves the old file as it was. An empty return means success.
QString KirjoitaTavut(const QString& polku, const QByteArray& sisalto) {
  QSaveFile f(polku);
  if (!f.open(QIODevice::WriteOnly)) return f.errorString();
  // A failed flush inside commit() goes unnoticed in Qt 6.4 and the torn
  // file would be renamed into place: flush and check first.
  if (f.write(sisalto) != sisalto.size() || !f.flush()) {
    const QString syy = f.errorString();
    f.cancelWriting();
    return syy;
  }
  if (!f.commit()) return f.errorString();
  return {};
}

// kuviot is a comma-separated list of name patterns. An empty pattern, one with a slash, or a
// missing folder makes the whole result empty. Names matched by two patterns appear twice.
QString TiedostoLista(const QString& kuviot, const QDir& kansio) {
  QString tulos;
  QString loput = kuviot;
  while (!loput.isEmpty()) {
    QString kuvio;
    ErotaAlku(kuvio, loput, QStringLiteral(","));
    kuvio = kuvio.trimmed();
    if (kuvio.isEmpty() || kuvio.contains(u'/')) return {};
    QDir d(kansio.path());
    if (!d.exists()) return {};
    // Without QDir::CaseSensitive the name filter ignores letter case.
    const QStringList nimet =
        d.entryList({kuvio}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& n : nimet) tulos += QStringLiteral("\r\n") + n;
  }
  // Drops the CRLF that stands before the first name.
  return tulos.mid(2);
}

bool OnPelkkaTiedostonimi(const QString& nimi) {
  return !nimi.isEmpty() && !nimi.contains(u'/') && !nimi.contains(u'\\') && nimi != u"." &&
         nimi != u".." && !nimi.contains(QChar(0));
}

// Falls back to the file name itself when the name is not a plain one, the file cannot be opened,
// or the title has 50 or more characters.
QString LueTekstinOtsikko(const QDir& kansio, const QString& tiedosto) {
  if (!OnPelkkaTiedostonimi(tiedosto)) return tiedosto;
  QFile f(kansio.filePath(tiedosto));
  if (!f.open(QIODevice::ReadOnly)) return tiedosto;
  QByteArray rivi;
  // Only the first line is needed; read in pieces so a huge file costs nothing.
  char c;
  while (f.getChar(&c) && c != '\r' && c != '\n') {
    rivi += c;
    // The line is cut at 4097 bytes, far longer than any title that is accepted.
    if (rivi.size() > 4096) break;
  }
  const QString otsikko = Trimmaa(MuunnaMerkit(rivi));
  return otsikko.size() < 50 ? otsikko : tiedosto;
}

// Events keep being handled for up to 5 ms per round so the window stays responsive while it
// waits.
void Odota(float sekunnit, Kello& kello) {
  if (sekunnit <= 0) return;
  const double alku = kello.monotoninen();
  while (kello.monotoninen() - alku < sekunnit) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    kello.nuku();
  }
}

// Slot 0 is never handed out, so the numbers run from 1 to 30.
Tiedostopaikat::Tiedostopaikat() {
  for (int i = 0; i <= 30; ++i) {
    paikat_[i] = nullptr;
    pituudet_[i] = 0;
  }
}

Tiedostopaikat::~Tiedostopaikat() {
  for (auto* f : paikat_) delete f;
}

// tapa 1 opens read-only and 0 read-write; any other value, a full table or a failed open gives
// -1. Otherwise the lowest free slot is taken.
int Tiedostopaikat::AvaaTiedosto(const QString& polku, int tapa, int tietueenPituus) {
  if (tapa != 0 && tapa != 1) return -1;
  int nro = 1;
  while (nro <= 30 && paikat_[nro]) ++nro;
  if (nro > 30) return -1;
  auto* f = new QFile(polku);
  const auto moodi = tapa == 1 ? QIODevice::ReadOnly : QIODevice::ReadWrite;
  if (!f->open(moodi)) {
    delete f;
    return -1;
  }
  paikat_[nro] = f;
  pituudet_[nro] = tietueenPituus;
  return nro;
}

// An out-of-range or already empty slot is left alone.
void Tiedostopaikat::SuljeTiedosto(int numero) {
  if (numero < 1 || numero > 30) return;
  delete paikat_[numero];
  paikat_[numero] = nullptr;
  pituudet_[numero] = 0;
}

QFile* Tiedostopaikat::tiedosto(int numero) const {
  return numero >= 1 && numero <= 30 ? paikat_[numero] : nullptr;
}

int Tiedostopaikat::tietueenPituus(int numero) const {
  return numero >= 1 && numero <= 30 ? pituudet_[numero] : 0;
}
