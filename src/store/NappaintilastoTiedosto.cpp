#include "store/NappaintilastoTiedosto.h"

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

QString tiedostonNimi() { return QString::fromLatin1(NappaintilastoTiedosto); }

// Why a file that exists could not be read, in Finnish; empty when the file
// is missing (an empty file, not a fault).
QString lukuvirhe(const QString& polku) {
  const QFileInfo tieto(polku);
  if (!tieto.exists() && !tieto.isSymLink()) return {};
  if (tieto.isDir()) return Kirjoitusvirhe(EISDIR, true);
  const int fd = ::open(QFile::encodeName(polku).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Kirjoitusvirhe(errno, true);
  ::close(fd);
  return Kirjoitusvirhe(EIO, true);
}

QString rivinumerot(const QList<QPair<int, QByteArray>>& vioittuneet) {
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

QString vioittuneetRivit(const QList<QPair<int, QByteArray>>& vioittuneet) {
  return QStringLiteral("Tiedostossa %1 on %2 vioittunutta riviä (rivit %3). Niitä ei lasketa näppäintilastoon, "
                        "mutta ne säilytetään tiedostossa sellaisinaan.")
      .arg(tiedostonNimi())
      .arg(vioittuneet.size())
      .arg(rivinumerot(vioittuneet));
}

qint64 käyttäjienSukupolvi(const Kirjanpito& k) {
  const auto v = k.viimeisin(QString::fromLatin1(KayttajaTiedosto));
  return v ? v->sukupolvi : 0;
}

}  // namespace

QString LueNäppäintilasto(Sovellus& app) {
  Näppäintilasto& n = app.näppäintilasto;
  // The bookkeeping first, as every save reads it: the file read after it is
  // at least as new as what it records.
  const Kirjanpito k = LueKirjanpito(app);
  const std::optional<QByteArray> tavut = LueKansiosta(app, tiedostonNimi());
  // Removals recorded before the first read were carried out by the program
  // that made them.
  if (n.poistojenSukupolvi < 0) n.poistojenSukupolvi = käyttäjienSukupolvi(k);
  const auto versio = k.viimeisin(tiedostonNimi());
  const qint64 sukupolvi = std::max(n.tiedosto.sukupolvi, versio ? versio->sukupolvi : 0);
  if (!tavut) {
    const QString syy = lukuvirhe(app.polku(tiedostonNimi()));
    if (!syy.isEmpty())
      return QStringLiteral("Näppäintilastoa ei voitu lukea tiedostosta %1: %2.").arg(tiedostonNimi(), syy);
    n.luettu({});
    n.tiedosto = {true, std::nullopt, sukupolvi};
    return {};
  }
  Näppäintilasto::Luettu l = Näppäintilasto::jäsennä(*tavut);
  if (!l.virhe.isEmpty())
    return QStringLiteral("Näppäintilastoa ei voitu lukea tiedostosta %1: %2. Uusia lukuja ei tallenneta siihen "
                          "ennen kuin tiedosto on korjattu tai siirretty pois kansiosta.")
        .arg(tiedostonNimi(), l.virhe);
  n.luettu(std::move(l.oppilaat));
  n.tiedosto = {true, tavut, sukupolvi};
  return l.vioittuneet.isEmpty() ? QString() : vioittuneetRivit(l.vioittuneet);
}

Tallennus TallennaNäppäintilasto(Sovellus& app, bool kysy, const QDateTime& nyt) {
  Tallennus t;
  Näppäintilasto& n = app.näppäintilasto;
  if (!n.onTallennettavaa() || app.tallennetaan) return t;
  const QScopedValueRollback kesken(app.tallennetaan, true);
  Yhteistallennus s(app, NappaintilastoTiedosto, n.tiedosto, kysy);
  if (!s.virhe().isEmpty()) {
    t.virhe = s.virhe();
    return t;
  }
  Näppäintilasto::Luettu l;
  if (const auto& levyllä = s.levyllä()) {
    l = Näppäintilasto::jäsennä(*levyllä);
    // Counts added to a file that cannot be taken in whole would be written
    // over what it holds: nothing is written until it is mended or moved.
    if (!l.virhe.isEmpty()) {
      t.virhe = QStringLiteral("%1, eikä sen päälle tallennettu mitään. Korjaa tiedosto tai siirrä se pois "
                               "kansiosta, niin näppäintilasto tallentuu seuraavalla kerralla")
                    .arg(l.virhe);
      return t;
    }
  } else if (const QString syy = lukuvirhe(app.polku(tiedostonNimi())); !syy.isEmpty()) {
    // Our deltas alone would replace every row of the file.
    t.virhe = QStringLiteral("tiedostoa ei voitu lukea (%1), joten sen päälle ei tallennettu mitään").arg(syy);
    return t;
  }
  t.muuttui = s.levyllä() != n.tiedosto.tavut;
  const QStringList poistetutMuualla =
      s.kirjanpito().poistetutJälkeen(std::max<qint64>(n.poistojenSukupolvi, 0)).keys();
  Oppilaat uusi = n.yhdistä(std::move(l.oppilaat), poistetutMuualla, nyt);
  t.virhe = s.kirjoita(Näppäintilasto::tavut(uusi, l.vioittuneet));
  if (!t.virhe.isEmpty()) return t;
  n.tallennettu(std::move(uusi));
  n.poistojenSukupolvi = std::max(n.poistojenSukupolvi, käyttäjienSukupolvi(s.kirjanpito()));
  return t;
}

Näppäintilastovienti VieNäppäintilasto(const QString& kansio, const QString& oppilas) {
  Näppäintilastovienti v;
  v.tila = 1;
  const QDir dir(kansio);
  if (!QFileInfo(kansio).isDir()) {
    v.virhe = QStringLiteral("Kansiota %1 ei ole.").arg(kansio);
    return v;
  }
  const QString käyttäjäpolku = dir.filePath(QString::fromLatin1(KayttajaTiedosto));
  const std::optional<QByteArray> käyttäjätavut = LueTavut(käyttäjäpolku, 1000);
  if (!käyttäjätavut) {
    const QString syy = lukuvirhe(käyttäjäpolku);
    v.virhe = syy.isEmpty() ? QStringLiteral("Kansiossa %1 ei ole käyttäjätiedostoa %2.")
                                  .arg(kansio, QString::fromLatin1(KayttajaTiedosto))
                            : QStringLiteral("Käyttäjätiedostoa %1 ei voitu lukea: %2.").arg(käyttäjäpolku, syy);
    return v;
  }
  auto edistyminen = std::make_unique<Edistyminen>();
  QStringList käyttäjät;
  LueKäyttäjätavut(*käyttäjätavut, *edistyminen, käyttäjät);
  if (!käyttäjät.contains(oppilas)) {
    v.virhe = QStringLiteral("Käyttäjää \"%1\" ei ole kansion %2 käyttäjätiedostossa %3.")
                  .arg(oppilas, kansio, QString::fromLatin1(KayttajaTiedosto));
    return v;
  }
  const QString polku = dir.filePath(tiedostonNimi());
  const std::optional<QByteArray> tavut = LueTavut(polku, 1000);
  Merkkitaulu taulu;
  if (tavut) {
    Näppäintilasto::Luettu l = Näppäintilasto::jäsennä(*tavut);
    if (!l.virhe.isEmpty()) {
      v.virhe = QStringLiteral("Näppäintilastoa ei voitu lukea tiedostosta %1: %2.").arg(polku, l.virhe);
      return v;
    }
    if (!l.vioittuneet.isEmpty()) {
      v.virhe = QStringLiteral("Tiedostossa %1 on %2 vioittunutta riviä (rivit %3), joten tilasto olisi vajaa.")
                    .arg(polku)
                    .arg(l.vioittuneet.size())
                    .arg(rivinumerot(l.vioittuneet));
      return v;
    }
    if (const auto it = l.oppilaat.find(oppilas); it != l.oppilaat.end())
      for (const auto& [istunto, t] : it->second)
        for (const auto& [merkki, m] : t) taulu[merkki].lisää(m);
  } else if (const QString syy = lukuvirhe(polku); !syy.isEmpty()) {
    v.virhe = QStringLiteral("Näppäintilastoa ei voitu lukea tiedostosta %1: %2.").arg(polku, syy);
    return v;
  }
  v.tila = 0;
  v.tuloste = NäppäintilastoCsv(taulu);
  return v;
}
