/*
 * Reads and saves the program's table files through shared steps. LueTaulukko reads the
 * bookkeeping and then the file, and passes the bytes (nullptr when the file is absent) to the
 * caller's parser. It records what was read in the Tiedostotila. TallennaTaulukko opens a shared
 * save and lets the caller merge the disk's content with its own changes, then writes the result.
 * Both keep poistojenSukupolvi, after which removals recorded in the bookkeeping are handed to the
 * merge. The export helpers check another folder's users file and read one table file from it.
 */
#include "store/Taulukkotiedosto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "base/Yleiset.h"
#include "store/Edistyminen.h"
#include "store/Tallennus.h"

namespace {

// The generation of the users file's latest bookkeeping record; 0 when none is recorded.
qint64 käyttäjienSukupolvi(const Kirjanpito& k) {
  const auto v = k.viimeisin(QString::fromLatin1(KayttajaTiedosto));
  return v ? v->sukupolvi : 0;
}

QString vioittuneetRivit(const Taulukonsanat& s, const Vioittuneet& vioittuneet) {
  return QStringLiteral("Tiedostossa %1 on %2 vioittunutta riviä (rivit %3). Niitä ei lasketa %4, "
                        "mutta ne säilytetään tiedostossa sellaisinaan.")
      .arg(QString::fromLatin1(s.tiedosto))
      .arg(vioittuneet.size())
      .arg(Rivinumerot(vioittuneet), s.illatiivi);
}

}  // namespace

QString Lukuvirhe(const QString& polku) {
  const QFileInfo tieto(polku);
  // A file that is not there, and is not a dangling link, is no read error: the callers take it as
  // absent.
  if (!tieto.exists() && !tieto.isSymLink()) return {};
  if (tieto.isDir()) return Kirjoitusvirhe(EISDIR, true);
  const int fd = ::open(QFile::encodeName(polku).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Kirjoitusvirhe(errno, true);
  ::close(fd);
  // The file opens, so the failure lay in reading, and it is reported as EIO.
  return Kirjoitusvirhe(EIO, true);
}

QString Rivinumerot(const Vioittuneet& vioittuneet) {
  QStringList n;
  for (const auto& v : vioittuneet) {
    if (n.size() == 10) {
      n << QStringLiteral("…");
      break;
    }
    n << QString::number(v.first);
  }
  return n.join(QStringLiteral(", "));
}

QString LueTaulukko(Sovellus& app, const Taulukonsanat& sanat, Tiedostotila& tila, qint64& poistojenSukupolvi,
                    const std::function<Taulukonjäsennys(const QByteArray* tavut)>& jäsennä) {
  const QString nimi = QString::fromLatin1(sanat.tiedosto);
  // The bookkeeping first, as every save reads it: the file read after it is
  // at least as new as what it records.
  const Kirjanpito k = LueKirjanpito(app);
  const std::optional<QByteArray> tavut = LueKansiosta(app, nimi);
  // Removals recorded before the first read were carried out by the program
  // that made them.
  if (poistojenSukupolvi < 0) poistojenSukupolvi = käyttäjienSukupolvi(k);
  const auto versio = k.viimeisin(nimi);
  // The larger of what this program knew and what the bookkeeping records, so the generation never
  // goes back.
  const qint64 sukupolvi = std::max(tila.sukupolvi, versio ? versio->sukupolvi : 0);
  if (!tavut) {
    const QString syy = Lukuvirhe(app.polku(nimi));
    if (!syy.isEmpty()) return QStringLiteral("%1 ei voitu lukea tiedostosta %2: %3.").arg(sanat.partitiivi, nimi, syy);
    // An absent file still runs the parser, with nullptr, and the state holds no bytes.
    jäsennä(nullptr);
    tila = {true, std::nullopt, sukupolvi};
    return {};
  }
  const Taulukonjäsennys j = jäsennä(&*tavut);
  if (!j.virhe.isEmpty())
    return QStringLiteral("%1 ei voitu lukea tiedostosta %2: %3. %4 ei tallenneta siihen ennen kuin tiedosto on "
                          "korjattu tai siirretty pois kansiosta.")
        .arg(sanat.partitiivi, nimi, j.virhe, sanat.uudet);
  // The state keeps the bytes as read; a save later compares them with the disk to tell whether
  // the file changed meanwhile.
  tila = {true, tavut, sukupolvi};
  // Damaged lines are only a warning here: the table is taken.
  return j.vioittuneet.isEmpty() ? QString() : vioittuneetRivit(sanat, j.vioittuneet);
}

Tallennus TallennaTaulukko(
    Sovellus& app, const Taulukonsanat& sanat, Tiedostotila& tila, qint64& poistojenSukupolvi, bool kysy,
    const std::function<Taulukonjäsennys(const QByteArray* levyllä, const QStringList& poistetutMuualla,
                                         QByteArray& uudet)>& yhdistä,
    const std::function<void()>& kirjoitettu) {
  Tallennus t;
  // A save already under way makes this one return an empty Tallennus; the rollback clears the
  // flag on every return.
  if (app.tallennetaan) return t;
  const QScopedValueRollback kesken(app.tallennetaan, true);
  Yhteistallennus s(app, sanat.tiedosto, tila, kysy);
  if (!s.virhe().isEmpty()) {
    t.virhe = s.virhe();
    return t;
  }
  const std::optional<QByteArray>& levyllä = s.levyllä();
  // Without bytes from the disk the merge would see only this program's lines, so a file that
  // exists but cannot be read stops the save.
  if (!levyllä) {
    // What this program holds alone would replace every line of the file.
    if (const QString syy = Lukuvirhe(app.polku(QString::fromLatin1(sanat.tiedosto))); !syy.isEmpty()) {
      t.virhe = QStringLiteral("tiedostoa ei voitu lukea (%1), joten sen päälle ei tallennettu mitään").arg(syy);
      return t;
    }
  }
  // Users removed elsewhere since poistojenSukupolvi, which is clamped to 0 while it is still
  // negative.
  const QStringList poistetutMuualla = s.kirjanpito().poistetutJälkeen(std::max<qint64>(poistojenSukupolvi, 0)).keys();
  QByteArray uudet;
  const Taulukonjäsennys j = yhdistä(levyllä ? &*levyllä : nullptr, poistetutMuualla, uudet);
  // What is added to a file that cannot be taken in whole would be written
  // over what it holds: nothing is written until it is mended or moved.
  if (!j.virhe.isEmpty()) {
    t.virhe = QStringLiteral("%1, eikä sen päälle tallennettu mitään. Korjaa tiedosto tai siirrä se pois "
                             "kansiosta, niin %2 tallentuu seuraavalla kerralla")
                  .arg(j.virhe, sanat.perusmuoto);
    return t;
  }
  // Set before writing: true when the disk no longer holds what this program last read or wrote.
  t.muuttui = levyllä != tila.tavut;
  t.virhe = s.kirjoita(uudet);
  if (!t.virhe.isEmpty()) return t;
  kirjoitettu();
  // After a successful write, removals up to the users file's current generation count as handled.
  poistojenSukupolvi = std::max(poistojenSukupolvi, käyttäjienSukupolvi(s.kirjanpito()));
  return t;
}

QString TarkistaVientioppilas(const QString& kansio, const QString& oppilas) {
  if (!QFileInfo(kansio).isDir()) return QStringLiteral("Kansiota %1 ei ole.").arg(kansio);
  const QString käyttäjäpolku = QDir(kansio).filePath(QString::fromLatin1(KayttajaTiedosto));
  const std::optional<QByteArray> käyttäjätavut = LueTavut(käyttäjäpolku, 1000);
  if (!käyttäjätavut) {
    const QString syy = Lukuvirhe(käyttäjäpolku);
    return syy.isEmpty() ? QStringLiteral("Kansiossa %1 ei ole käyttäjätiedostoa %2.")
                               .arg(kansio, QString::fromLatin1(KayttajaTiedosto))
                         : QStringLiteral("Käyttäjätiedostoa %1 ei voitu lukea: %2.").arg(käyttäjäpolku, syy);
  }
  auto edistyminen = std::make_unique<Edistyminen>();
  QStringList käyttäjät;
  // The progress parsed here is thrown away; only the user names are checked.
  LueKäyttäjätavut(*käyttäjätavut, *edistyminen, käyttäjät);
  if (!käyttäjät.contains(oppilas))
    return QStringLiteral("Käyttäjää \"%1\" ei ole kansion %2 käyttäjätiedostossa %3.")
        .arg(oppilas, kansio, QString::fromLatin1(KayttajaTiedosto));
  return {};
}

QString LueVientiin(const QString& kansio, const Taulukonsanat& sanat, std::optional<QByteArray>& tavut,
                    const std::function<Taulukonjäsennys(const QByteArray& tavut)>& jäsennä) {
  const QString polku = QDir(kansio).filePath(QString::fromLatin1(sanat.tiedosto));
  tavut = LueTavut(polku, 1000);
  if (!tavut) {
    const QString syy = Lukuvirhe(polku);
    // A missing file gives an empty text with tavut left empty.
    return syy.isEmpty() ? QString() : QStringLiteral("%1 ei voitu lukea tiedostosta %2: %3.").arg(sanat.partitiivi, polku, syy);
  }
  const Taulukonjäsennys j = jäsennä(*tavut);
  if (!j.virhe.isEmpty())
    return QStringLiteral("%1 ei voitu lukea tiedostosta %2: %3.").arg(sanat.partitiivi, polku, j.virhe);
  // Damaged lines make the export refuse, where LueTaulukko only warns.
  if (!j.vioittuneet.isEmpty())
    return QStringLiteral("Tiedostossa %1 on %2 vioittunutta riviä (rivit %3), joten %4 olisi vajaa.")
        .arg(polku)
        .arg(j.vioittuneet.size())
        .arg(Rivinumerot(j.vioittuneet), sanat.kokonaisuus);
  return {};
}
