#include "store/Verkkolevy.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <sys/vfs.h>
#include <unistd.h>

#include "store/Tallennus.h"
#include "base/Yleiset.h"

bool OnVerkkolevy(const QDir& kansio) {
  struct statfs s;
  if (::statfs(QFile::encodeName(kansio.absolutePath()).constData(), &s) != 0) return false;
  switch (static_cast<unsigned long>(s.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE: sshfs, smbnetfs, ...
    case 0x01021997:  // 9p
    case 0x00C36400:  // Ceph
    case 0x5346414F:  // AFS
    case 0x73757245:  // Coda
    case 0x7461636F:  // OCFS2
    case 0x47504653:  // GPFS
    case 0x0BD00BD0:  // Lustre
      return true;
    default:
      return false;
  }
}

Tuorelukija::~Tuorelukija() { siivoa(-1); }

void Tuorelukija::siivoa(qint64 vanhempiKuinMs) {
  const qint64 raja = QDateTime::currentMSecsSinceEpoch() - vanhempiKuinMs;
  linkit_.removeIf([raja](const Linkki& l) {
    if (l.tehty >= raja) return false;
    ::unlink(l.nimi.constData());
    return true;
  });
}

std::optional<QByteArray> Tuorelukija::lue(const QString& polku) {
  const QByteArray alkuperäinen = QFile::encodeName(polku);
  for (int yritys = 0; yritys < 10; ++yritys) {
    // Named as a save's temporary file, so that one left by a kill is cleaned.
    const QString nimi = VäliaikainenNimi(polku);
    const QByteArray linkki = QFile::encodeName(nimi);
    if (::link(alkuperäinen.constData(), linkki.constData()) != 0) {
      if (errno == EEXIST) continue;
      if (errno == ENOENT) return std::nullopt;
      break;  // no links here
    }
    linkit_.append({linkki, QDateTime::currentMSecsSinceEpoch()});
    if (auto tavut = LueTavut(nimi)) return tavut;
    break;
  }
  return LueTavut(polku);
}

std::optional<Liitos> KansionLiitos(const QDir& kansio) {
  // The longest mount point that holds the folder is its mount.
  QFile f(QStringLiteral("/proc/self/mountinfo"));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString polku = kansio.canonicalPath().isEmpty() ? kansio.absolutePath() : kansio.canonicalPath();
  std::optional<Liitos> paras;
  qsizetype pisin = -1;
  for (const QByteArray& rivi : f.readAll().split('\n')) {
    // id parent major:minor root point options [optional...] - type source super-options
    const QList<QByteArray> osat = rivi.split(' ');
    const qsizetype viiva = osat.indexOf("-");
    if (osat.size() < 7 || viiva < 0 || viiva + 3 >= osat.size()) continue;
    QString piste = QString::fromUtf8(osat[4]);
    piste.replace(QStringLiteral("\\040"), QStringLiteral(" "));
    const bool sisällä = polku == piste || piste == u"/" || polku.startsWith(piste + u'/');
    if (!sisällä || piste.size() <= pisin) continue;
    pisin = piste.size();
    Liitos l;
    l.tyyppi = QString::fromUtf8(osat[viiva + 1]);
    l.valinnat = QString::fromUtf8(osat[5]).split(u',') + QString::fromUtf8(osat[viiva + 3]).split(u',');
    paras = l;
  }
  return paras;
}

QString LiitoksenPuute(const Liitos& l, bool linkitToimivat) {
  if (linkitToimivat) return {};
  auto on = [&l](const char* v) { return l.valinnat.contains(QString::fromLatin1(v)); };
  QString tarvitaan;
  if (l.tyyppi.startsWith(u"nfs")) {
    if (on("noac") || on("actimeo=0")) return {};
    tarvitaan = QStringLiteral("noac");
  } else if (l.tyyppi == u"cifs" || l.tyyppi == u"smb3" || l.tyyppi == u"smbfs") {
    if (on("actimeo=0") || on("cache=none")) return {};
    tarvitaan = QStringLiteral("actimeo=0");
  } else if (l.tyyppi == u"fuse.sshfs") {
    // sshfs's own options do not show here: its links are what counts.
    tarvitaan = QStringLiteral("cache=no");
  } else {
    tarvitaan = QStringLiteral("välimuistin poisto (esimerkiksi noac tai actimeo=0)");
  }
  return QStringLiteral("Työkansio on verkkolevyllä (%1), jolla toisen koneen tallentama tiedosto voi näkyä tälle "
                        "koneelle hetken vanhana. Jotta tuloksia ei katoa, kun monta konetta käyttää kansiota yhtä "
                        "aikaa, pyydä ylläpitäjää liittämään levy valinnalla %2.")
      .arg(l.tyyppi, tarvitaan);
}

QString VerkkolevynPuute(const QDir& kansio) {
  if (!OnVerkkolevy(kansio)) return {};
  const std::optional<Liitos> l = KansionLiitos(kansio);
  if (!l) return {};
  // A file of our own and a link of it, made and removed at once, named so
  // that the start-up's cleaning takes what a kill leaves.
  QString koe;
  const int fd = LuoVäliaikainen(kansio.filePath(QStringLiteral("Sormeri.linkki")), koe, 0600);
  if (fd < 0) return {};  // a folder that takes no files is told of elsewhere
  ::close(fd);
  const QByteArray lähde = QFile::encodeName(koe);
  const QByteArray linkki = lähde + "L";
  const bool toimii = ::link(lähde.constData(), linkki.constData()) == 0;
  if (toimii) ::unlink(linkki.constData());
  ::unlink(lähde.constData());
  return LiitoksenPuute(*l, toimii);
}
