/*
 * Opens, reads and rewrites the best-score file. AvaaTulostiedosto reads the file whole with lue,
 * replaces a short or missing file with ten zero records and writes them at once.
 * KirjoitaTulostietue changes one record in a copy, writes the whole copy, and adopts it only when
 * the write succeeded.
 */
#include "games/Tulostiedosto.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

#include "store/Tallennus.h"
#include "base/Yleiset.h"

namespace {
QString tiedostonNimi() { return QString::fromLatin1(TulosTiedosto); }
}  // namespace

Tulostiedosto Tulostiedosto::tavuista(const QByteArray& tavut) {
  Tulostiedosto t;
  // A missing file arrives here as empty bytes and becomes 10 × 1024 = 10240 zero bytes.
  if (tavut.size() < VähimmäisPituus) {
    t.tavut_ = QByteArray(Tietueita * TietueenPituus, '\0');
    t.alustettu_ = true;
  } else {
    t.tavut_ = tavut;
  }
  return t;
}

int Tulostiedosto::lue(const QString& polku, QByteArray& tavut) {
  tavut.clear();
  QFile f(polku);
  // errno is taken at once: QFile knows nothing of a descriptor that it did
  // not open itself, and reports "Unknown error". An open that fails without
  // errno found no regular file.
  errno = 0;
  if (!AvaaTavallinen(f, QIODevice::ReadOnly | QIODevice::Unbuffered)) return errno ? errno : EINVAL;
  char pala[1 << 14];
  for (;;) {
    // Reads straight from the descriptor in 16 KiB pieces; EINTR retries, and any other error
    // drops what was read so far.
    const ssize_t n = ::read(f.handle(), pala, sizeof pala);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int virhe = errno;
      tavut.clear();
      return virhe;
    }
    // End of file: the bytes read so far are the whole file.
    if (n == 0) return 0;
    tavut.append(pala, n);
  }
}

QString Tulostiedosto::lukuvirhe(int virhe) {
  return QStringLiteral("Parhaiden tulosten tiedostoa %1 ei voitu lukea:\n%2")
      .arg(tiedostonNimi(), Kirjoitusvirhe(virhe, true));
}

std::optional<Tulostiedosto> Tulostiedosto::AvaaTulostiedosto(const QString& polku, QString& virhe) {
  QByteArray tavut;
  const QFileInfo tieto(polku);
  if (tieto.exists()) {
    // A folder or a pipe of this name would block or fail later; say so now.
    if (!tieto.isFile()) {
      virhe = QStringLiteral("Parhaiden tulosten tiedostoa %1 ei voitu lukea: se ei ole tavallinen tiedosto.")
                  .arg(tiedostonNimi());
      return std::nullopt;
    }
    if (const int e = lue(polku, tavut)) {
      virhe = lukuvirhe(e);
      return std::nullopt;
    }
  }
  Tulostiedosto t = tavuista(tavut);
  t.polku_ = polku;
  if (t.alustettu_) {
    const QString syy = KirjoitaTavut(polku, t.tavut_);
    if (!syy.isEmpty()) {
      virhe = QStringLiteral("Parhaiden tulosten tiedostoa %1 ei voitu luoda:\n%2").arg(tiedostonNimi(), syy);
      return std::nullopt;
    }
  }
  return t;
}

QByteArray Tulostiedosto::LueTulostietue(int peliNro) const {
  QByteArray tietue(TietueenPituus, '\0');
  if (peliNro < 1 || peliNro > Tietueita) return tietue;
  const qsizetype alku = qsizetype(TietueenPituus) * (peliNro - 1);
  // A file of 2500 bytes gives game 3 only 2500 - 2048 = 452 bytes and game 4 none; the rest of
  // the record stays zero.
  const qsizetype saatavilla = std::min<qsizetype>(TietueenPituus, tavut_.size() - alku);
  if (saatavilla > 0) tietue.replace(0, saatavilla, QByteArrayView(tavut_.constData() + alku, saatavilla));
  return tietue;
}

void Tulostiedosto::asetaTietue(int peliNro, const QByteArray& tietue) {
  if (peliNro < 1 || peliNro > Tietueita) return;
  const qsizetype alku = qsizetype(TietueenPituus) * (peliNro - 1);
  const qsizetype loppu = alku + TietueenPituus;
  // As a write at the record's offset would: the gap before it reads as zeros.
  if (tavut_.size() < loppu) tavut_.append(QByteArray(loppu - tavut_.size(), '\0'));
  // The record given is cut or padded with zeros to exactly 1024 bytes.
  tavut_.replace(alku, TietueenPituus, tietue.left(TietueenPituus).leftJustified(TietueenPituus, '\0'));
}

QString Tulostiedosto::KirjoitaTulostietue(int peliNro, const QByteArray& tietue) {
  // Working on a copy keeps tavut_ matching the disk when the write fails.
  Tulostiedosto uusi = *this;
  uusi.asetaTietue(peliNro, tietue);
  const QString syy = KirjoitaTavut(polku_, uusi.tavut_);
  if (!syy.isEmpty())
    return QStringLiteral("Tulosta ei voitu tallentaa tiedostoon %1:\n%2").arg(tiedostonNimi(), syy);
  tavut_ = uusi.tavut_;
  return {};
}
