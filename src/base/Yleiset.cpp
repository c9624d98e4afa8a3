/*
 * Shared text, number and file routines. The text helpers split, replace and trim, and turn raw
 * data-file bytes into text by Windows-1252 decoding with seven DOS bytes swapped in afterwards.
 * File access goes through AvaaTavallinen, which admits only regular files; lines split at CR LF,
 * LF or CR come either streamed from the file (LueRivit) or from a buffer already read
 * (JaaRiveiksi). Tiedostopaikat keeps up to 30 open files under the numbers 1 to 30.
 */
#include "base/Yleiset.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QVarLengthArray>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Cp1252.h"
#include "base/Seams.h"

// Example: teksti "a,b,c" with erotin "," leaves alku "a" and teksti "b,c".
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
  // Searching on after the inserted replacement is searching the original on
  // after the match, so the result is built in one pass into a text of its
  // final size: a line of megabytes stays linear.
  qsizetype lkm = 0;
  // First pass counts non-overlapping matches so the result can be sized exactly: "aaa" with "aa"
  // finds one match, at 0.
  for (qsizetype p = teksti.indexOf(haettava); p >= 0; p = teksti.indexOf(haettava, p + haettava.size()))
    ++lkm;
  if (lkm == 0) return teksti;
  // For "aaa", "aa" to "b": 3 + 1 × (1 − 2) = 2 characters, filled to "ba".
  QString tulos(teksti.size() + lkm * (korvaava.size() - haettava.size()), Qt::Uninitialized);
  QChar* d = tulos.data();
  const QChar* s = teksti.constData();
  qsizetype alku = 0;
  for (qsizetype p = teksti.indexOf(haettava); p >= 0; p = teksti.indexOf(haettava, alku)) {
    d = std::copy(s + alku, s + p, d);
    d = std::copy(korvaava.constData(), korvaava.constData() + korvaava.size(), d);
    alku = p + haettava.size();
  }
  std::copy(s + alku, s + teksti.size(), d);
  return tulos;
}

const Merkkitaulut& AlustaMerkkitaulut() {
  static const Merkkitaulut taulut = {
      {153, 142, 143, 148, 132, 134, 21},
      {QChar(0xD6), QChar(0xC4), QChar(0xC5), QChar(0xF6), QChar(0xE4), QChar(0xE5), QChar(0xA7)}};
  return taulut;
}

// d[i] is taken as the character decoded from byte i, so this relies on the decoding giving
// exactly one character per byte.
QString MuunnaMerkit(QByteArrayView rivi) {
  const Merkkitaulut& t = AlustaMerkkitaulut();
  QString out = cp1252::decode(rivi);
  QChar* d = out.data();
  for (qsizetype i = 0; i < rivi.size(); ++i) {
    const auto b = static_cast<unsigned char>(rivi[i]);
    // Of the table's seven bytes only 21 lies below 0x80; every other byte below it is left as
    // decoded.
    if (b < 0x80 && b != 21) continue;  // the common case: none of the seven
    for (int k = 0; k < 7; ++k)
      if (t.DosMerkit[k] == b) d[i] = t.KorvaavatMerkit[k];
  }
  return out;
}

bool EiTyhjä(QByteArrayView raaka) {
  for (const char c : raaka)
    if (c != ' ') return true;
  return false;
}

// Only spaces are trimmed, not tabs: "  a b " gives "a b".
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

// Example: " - 1 2.5x" skips the blanks, takes the sign, then "12.5", stops at x and gives −12.5.
// Once a digit or point is seen merkki is set, so a later sign ends the number, as does a second
// point.
double LuvunAlku(QStringView teksti) {
  QVarLengthArray<char, 32> luku;
  bool numeroita = false, piste = false, merkki = false, miinus = false;
  for (QChar c : teksti) {
    if (c == u' ' || c == u'\t' || c == u'\n') continue;
    if ((c == u'+' || c == u'-') && !merkki && !numeroita && !piste) {
      merkki = true;
      miinus = c == u'-';
    } else if (c >= u'0' && c <= u'9') {
      numeroita = true;
      merkki = true;
      luku.append(char(c.unicode()));
    } else if (c == u'.' && !piste) {
      piste = true;
      merkki = true;
      luku.append('.');
    } else {
      break;
    }
  }
  // A lone sign or point, or text starting with a letter, reads as 0.
  if (!numeroita) return 0.0;
  double arvo = 0;
  const auto [loppu, virhe] = std::from_chars(luku.data(), luku.data() + luku.size(), arvo);
  (void)loppu;
  if (virhe == std::errc::result_out_of_range) arvo = HUGE_VAL;  // too many digits
  return miinus ? -arvo : arvo;
}

// Relies on the default round-to-nearest mode: 2.5 gives 2 and 3.5 gives 4.
double PyoristaParilliseen(double x) { return std::nearbyint(x); }

QString nLuku(qint64 x) {
  return x >= 0 ? QStringLiteral(" ") + QString::number(x) : QString::number(x);
}

QString nLukuF(float x) {
  // The shortest digits that read back as the same single-precision value:
  // 10.1 stays "10.1", not the double's "10.100000381469727".
  char merkit[64];
  const auto [loppu, virhe] = std::to_chars(merkit, merkit + sizeof merkit, x, std::chars_format::fixed);
  const QString s = virhe == std::errc() ? QString::fromLatin1(merkit, loppu - merkit)
                                         : QString::number(double(x), 'f', 0);
  return x >= 0 ? QStringLiteral(" ") + s : s;
}

bool AvaaTavallinen(QFile& f, QIODevice::OpenMode tapa) {
  // ReadWrite includes the WriteOnly bit, so it opens read-write and creates the file; no
  // truncation, so existing content stays.
  const bool kirjoitus = tapa & QIODevice::WriteOnly;
  const QByteArray nimi = QFile::encodeName(f.fileName());
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const int fd = ::open(nimi.constData(),
                        (kirjoitus ? O_RDWR | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st;
  // The type is checked on the opened descriptor itself, so the file checked is the one that is
  // used.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  const int liput = ::fcntl(fd, F_GETFL);
  // Non-blocking mode was only for the open; it is cleared so later reads and writes wait
  // normally.
  if (liput >= 0) ::fcntl(fd, F_SETFL, liput & ~O_NONBLOCK);
  // With AutoCloseHandle the QFile owns fd from here; only on failure must it be closed here.
  if (!f.open(fd, tapa, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

bool LueRivit(const QString& polku, const std::function<bool(QByteArrayView)>& rivi) {
  QFile f(polku);
  // Read in large pieces of our own: no second buffer in between.
  if (!AvaaTavallinen(f, QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  // 64 KiB pieces; a line longer than a piece grows in kesken until its end is found.
  QByteArray pala(1 << 16, Qt::Uninitialized);
  QByteArray kesken;     // the start of a line that goes on in the next piece
  bool ohitaLf = false;  // the last piece ended in CR: an LF next belongs to it
  for (;;) {
    const qint64 n = f.read(pala.data(), pala.size());
    if (n < 0) return false;
    if (n == 0) break;
    const char* d = pala.constData();
    // d[0] exists since n > 0. Example: one piece ends "ab\r", the next begins "\ncd": "ab" is
    // handed on, the LF is skipped, and "cd" starts the next line.
    qint64 alku = ohitaLf && d[0] == '\n' ? 1 : 0;
    ohitaLf = false;
    for (qint64 i = alku; i < n; ++i) {
      const char c = d[i];
      if (c != '\r' && c != '\n') continue;
      const QByteArrayView osa(d + alku, i - alku);
      bool jatka;
      if (kesken.isEmpty()) {
        jatka = rivi(osa);
      } else {
        kesken += osa;
        jatka = rivi(kesken);
        kesken.clear();
      }
      // Stopping early still counts as a successful read.
      if (!jatka) return true;
      if (c == '\r') {
        if (i + 1 == n)
          ohitaLf = true;
        else if (d[i + 1] == '\n')
          ++i;
      }
      alku = i + 1;
    }
    kesken.append(d + alku, n - alku);
  }
  // A last line without a terminator is handed on here; its return value no longer matters. A file
  // ending in a line break gives no extra empty line.
  if (!kesken.isEmpty()) rivi(kesken);
  return true;
}

std::optional<QByteArray> LueTavut(const QString& polku, int kirjoittajanOdotusMs) {
  QFile f(polku);
  if (!AvaaTavallinen(f)) return std::nullopt;
  if (kirjoittajanOdotusMs > 0) {
    // A holder that never lets go only delays the read: it goes on after the wait.
    const QDeadlineTimer loppu(kirjoittajanOdotusMs);
    // Polls a non-blocking shared lock every 5 ms; any other error ends the wait at once. A lock
    // gained is held until f is closed on return.
    while (::flock(f.handle(), LOCK_SH | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR) &&
           !loppu.hasExpired())
      QThread::msleep(5);
  }
  QByteArray kaikki = f.readAll();
  // A read error anywhere gives nullopt rather than a partial content.
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return kaikki;
}

void JaaRiveiksi(QByteArrayView kaikki, const std::function<bool(QByteArrayView)>& rivi) {
  const char* d = kaikki.data();
  const qsizetype n = kaikki.size();
  qsizetype alku = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = d[i];
    if (c != '\r' && c != '\n') continue;
    if (!rivi(QByteArrayView(d + alku, i - alku))) return;
    // CR LF counts as one break, so "a\r\nb" gives "a" and "b", not an empty line between.
    if (c == '\r' && i + 1 < n && d[i + 1] == '\n') ++i;
    alku = i + 1;
  }
  if (alku < n) rivi(QByteArrayView(d + alku, n - alku));
}

QByteArray RivienTavut(const QStringList& rivit) {
  QByteArray sisalto;
  for (const QString& r : rivit) {
    sisalto += cp1252::encode(r);
    // Every line, the last one included, ends in CR LF; an empty list gives empty bytes.
    sisalto += "\r\n";
  }
  return sisalto;
}

// Example: "*.txt, *.DAT" lists each pattern's matches in turn; a name matching two patterns
// appears twice.
QString TiedostoLista(const QString& kuviot, const QDir& kansio) {
  QString tulos;
  QString loput = kuviot;
  while (!loput.isEmpty()) {
    QString kuvio;
    ErotaAlku(kuvio, loput, QStringLiteral(","));
    kuvio = kuvio.trimmed();
    // One empty or path-bearing pattern, as in "a,,b", empties the whole result.
    if (kuvio.isEmpty() || kuvio.contains(u'/')) return {};
    QDir d(kansio.path());
    if (!d.exists()) return {};
    // Without QDir::CaseSensitive the name filter ignores letter case.
    const QStringList nimet =
        d.entryList({kuvio}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& n : nimet) tulos += QStringLiteral("\r\n") + n;
  }
  // Drops the CR LF placed before the first name.
  return tulos.mid(2);
}

bool OnPelkkaTiedostonimi(const QString& nimi) {
  return !nimi.isEmpty() && !nimi.contains(u'/') && !nimi.contains(u'\\') && nimi != u"." &&
         nimi != u".." && !nimi.contains(QChar(0));
}

QString LueTekstinOtsikko(const QDir& kansio, const QString& tiedosto) {
  if (!OnPelkkaTiedostonimi(tiedosto)) return tiedosto;
  QFile f(kansio.filePath(tiedosto));
  if (!AvaaTavallinen(f)) return tiedosto;
  QByteArray rivi;
  // Only the first line is needed; read in pieces so a huge file costs nothing.
  char c;
  // Byte by byte, stopping at the first line break or past 4096 bytes.
  while (f.getChar(&c) && c != '\r' && c != '\n') {
    rivi += c;
    if (rivi.size() > 4096) break;
  }
  const QString otsikko = Trimmaa(MuunnaMerkit(rivi));
  // A title of 50 characters or more falls back to the file name.
  return otsikko.size() < 50 ? otsikko : tiedosto;
}

void Odota(float sekunnit, Kello& kello) {
  if (sekunnit <= 0) return;
  const double alku = kello.monotoninen();
  // Each round processes events for up to 5 ms, then sleeps through the clock, so the wait can
  // overrun by a few milliseconds.
  while (kello.monotoninen() - alku < sekunnit) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    kello.nuku();
  }
}

// Slot 0 is never handed out; the arrays have 31 entries so numbers index them directly.
Tiedostopaikat::Tiedostopaikat() {
  for (int i = 0; i <= 30; ++i) {
    paikat_[i] = nullptr;
    pituudet_[i] = 0;
  }
}

Tiedostopaikat::~Tiedostopaikat() {
  // Slot 0 stays null, and deleting null does nothing.
  for (auto* f : paikat_) delete f;
}

int Tiedostopaikat::AvaaTiedosto(const QString& polku, int tapa, int tietueenPituus) {
  if (tapa != 0 && tapa != 1) return -1;
  int nro = 1;
  while (nro <= 30 && paikat_[nro]) ++nro;
  if (nro > 30) return -1;
  auto* f = new QFile(polku);
  // tapa 0 opens read-write, which creates a missing file through AvaaTavallinen.
  const auto moodi = tapa == 1 ? QIODevice::ReadOnly : QIODevice::ReadWrite;
  if (!AvaaTavallinen(*f, moodi)) {
    delete f;
    return -1;
  }
  paikat_[nro] = f;
  pituudet_[nro] = tietueenPituus;
  return nro;
}

void Tiedostopaikat::SuljeTiedosto(int numero) {
  // Closing an unused number just deletes null and clears the slot.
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
