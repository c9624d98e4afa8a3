#include "store/Yhteiskaytto.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QThread>

#include "store/HistoriaTiedosto.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Tallennus.h"
#include "store/Verkkolevy.h"
#include "store/Yhdistaminen.h"

namespace {

QString käyttäjäpolku(const Sovellus& app) { return app.polku(QString::fromLatin1(KayttajaTiedosto)); }
QString parametripolku(const Sovellus& app) { return app.polku(QString::fromLatin1(ParametriTiedosto)); }
QString kirjanpitopolku(const Sovellus& app) { return app.polku(QString::fromLatin1(KirjanpitoTiedosto)); }

// A save that replaces the file by a rename leaves a reader the old file or
// the new one whole. One that writes in place holds the file's own lock,
// which a read waits for this long at most.
constexpr int kLukijanOdotusMs = 1000;
constexpr int kUusintaväli = 200;
constexpr int kLinkinIkäMs = 1000;
// Files of the folder saved only under its lock.
const QStringList kLukonTiedostot = {QString::fromLatin1(KayttajaTiedosto), QString::fromLatin1(ParametriTiedosto),
                                     QStringLiteral("PeliTulo.Dat"), QString::fromLatin1(KirjanpitoTiedosto),
                                     QString::fromLatin1(NappaintilastoTiedosto), QString::fromLatin1(HistoriaTiedosto)};

bool verkossa(Sovellus& app) {
  if (!app.verkkolevy) app.verkkolevy = OnVerkkolevy(app.kansio);
  return *app.verkkolevy;
}

std::optional<QByteArray> lue(Sovellus& app, const QString& polku) {
  return verkossa(app) ? app.tuorelukija.lue(polku) : LueTavut(polku, kLukijanOdotusMs);
}

struct Luku {
  Kirjanpito kirjanpito;
  std::optional<QByteArray> tavut;
};

// The bookkeeping first: a save writes its file before it, so the file read
// after it is at least as new as what it records.
Luku lueKirjanpidon(Sovellus& app, const QString& polku) {
  // The links of earlier reads are closed for long by now.
  app.tuorelukija.siivoa(kLinkinIkäMs);
  Luku l;
  if (const auto k = lue(app, kirjanpitopolku(app))) l.kirjanpito = Kirjanpito::tavuista(*k);
  l.tavut = lue(app, polku);
  return l;
}

enum class Tuoreus { Tuore, Epävarma, Vanha };

// Vanha: the file read is a version that the bookkeeping knows to be
// replaced. Epävarma: the bookkeeping itself is older than what this
// program has seen, or has the file that the read missed.
Tuoreus tuoreus(const Luku& l, const QString& nimi, const Tiedostotila& tila) {
  const auto v = l.kirjanpito.viimeisin(nimi);
  if (!v) return Tuoreus::Tuore;
  if (l.tavut && l.kirjanpito.onVanhentunut(nimi, Tarkiste::laske(*l.tavut))) return Tuoreus::Vanha;
  if (v->sukupolvi < tila.sukupolvi || !l.tavut) return Tuoreus::Epävarma;
  return Tuoreus::Tuore;
}

qint64 sukupolvi(const Luku& l, const QString& nimi, const Tiedostotila& tila) {
  const auto v = l.kirjanpito.viimeisin(nimi);
  return std::max(tila.sukupolvi, v ? v->sukupolvi : 0);
}

// The folder's lock for a save. When another program holds it past a
// moment's wait the learner chooses once whether to wait; a lock left by a
// program that stopped is taken over after one question that names its
// machine. Returns the reason when the save must not be written.
QString lukitse(Lukitus& lukko, Sovellus& app, bool kysy, const QString& tiedosto) {
  Vuorovaikutus& v = app.vuorovaikutus;
  bool odotetaan = false, kysyttyHylätty = false;
  QElapsedTimer aika;
  aika.start();
  for (;;) {
    if (lukko.yritä(app.lukonOdotusMs) != Lukitus::Tila::Varattu) return {};
    if (const std::optional<QString> kone = lukko.hylätty(app.lukonVanhenemisMs); kone && !kysyttyHylätty) {
      // At a session's end nobody can answer, and the progress would be
      // lost: a lock this old is taken over.
      if (kysy) {
        kysyttyHylätty = true;
        v.TiimalasiPois();
        const bool otetaan = v.KysyKylläEi(
            QStringLiteral("Kansiossa on koneen %1 Sormeri-ohjelman lukko, joka on ollut paikallaan yli %2 "
                           "sekuntia. Ohjelma on ilmeisesti pysähtynyt tai kone sammunut kesken tallennuksen.\n\n"
                           "Otetaanko lukko käyttöön ja tallennetaan tiedosto %3? Vastaa Kyllä vain, jos koneella %1 ei "
                           "ole Sormeri enää auki. Jos vastaat Ei, tiedostoa ei tallenneta.")
                .arg(*kone)
                .arg(app.lukonVanhenemisMs / 1000)
                .arg(tiedosto),
            0);
        v.TiimalasiPäälle();
        if (!otetaan)
          return QStringLiteral("koneen %1 jättämä lukko on yhä kansiossa, joten tiedostoa ei tallennettu").arg(*kone);
      }
      // Every program waiting finds the lock stale at the same moment: each
      // waits a moment of its own and looks again, so that the first to take
      // it over is not robbed of its fresh lock by the next.
      QThread::msleep(QRandomGenerator::global()->bounded(20, 400));
      if (!lukko.hylätty(app.lukonVanhenemisMs)) continue;
      // A holder on this machine that still has the file open keeps it: then
      // it is waited for like any other.
      if (lukko.poistaHylätty()) continue;
    }
    // A lock that never ages (a clock far ahead on another machine) does
    // not keep anyone waiting for ever.
    const bool pitkä = aika.elapsed() > 2 * app.lukonVanhenemisMs;
    if (!kysy) {
      if (pitkä) return QStringLiteral("toinen Sormeri-ohjelma pitää kansion lukkoa, joten tiedostoa ei tallennettu");
      continue;
    }
    if (odotetaan && !pitkä) continue;
    const QString kuka = lukko.haltija();
    v.TiimalasiPois();
    odotetaan = v.KysyKylläEi(
        QStringLiteral("Tiedostoa %1 ei voi vielä tallentaa: toinen Sormeri-ohjelma tallentaa parhaillaan "
                       "tähän kansioon%2.\n\nOdotetaanko? Jos vastaat Ei, tiedostoa ei tallenneta.")
            .arg(tiedosto, kuka.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(kuka)),
        0);
    v.TiimalasiPäälle();
    if (!odotetaan) return QStringLiteral("toinen Sormeri-ohjelma tallensi samaan aikaan, eikä tiedostoa tallennettu");
    aika.restart();
  }
}

// Takes the file's users in over ours; false when the file holds no users,
// which no program writes (a file emptied or cut short tells nothing).
bool yhdistä(Sovellus& app, const QByteArray& levyllä, const QHash<QString, int>& poistetutMuualla) {
  const Käyttäjätiedot pohja =
      LueRekistereillä(app.käyttäjätiedosto.tavut.value_or(QByteArray()), app.edistyminen);
  const Käyttäjätiedot levy = LueRekistereillä(levyllä, pohja.edistyminen);
  if (levy.nimet.isEmpty()) return false;
  Yhdistetyt y = YhdistäKäyttäjätiedot(pohja, {app.Käyttäjät, app.edistyminen}, levy, poistetutMuualla);
  const int nyt = app.KäyttäjäNro;
  app.Käyttäjät = std::move(y.tiedot.nimet);
  app.edistyminen = std::move(y.tiedot.edistyminen);
  if (nyt >= 0) {
    // The current user stays current wherever it now stands; one removed
    // elsewhere gives way to the first, as after a removal here.
    const int uusi = nyt < y.omienPaikat.size() ? y.omienPaikat[nyt] : -1;
    app.KäyttäjäNro = qint16(uusi >= 0 ? uusi : app.Käyttäjät.isEmpty() ? -1 : 0);
  }
  return true;
}

}  // namespace

Yhteistallennus::Yhteistallennus(Sovellus& app, const char* tiedosto, Tiedostotila& tila, bool kysy)
    : app_(app),
      nimi_(QString::fromLatin1(tiedosto)),
      polku_(app.polku(nimi_)),
      tila_(tila),
      lukko_(app.kansio, polku_),
      kysy_(kysy) {
  virhe_ = lukitse(lukko_, app, kysy, nimi_);
  if (!virhe_.isEmpty()) return;
  QElapsedTimer aika;
  aika.start();
  for (;;) {
    Luku l = lueKirjanpidon(app, polku_);
    const Tuoreus t = tuoreus(l, nimi_, tila);
    if (t == Tuoreus::Tuore || (t == Tuoreus::Epävarma && aika.elapsed() > app.vanhentuneenOdotusMs)) {
      kirjanpito_ = std::move(l.kirjanpito);
      levyllä_ = std::move(l.tavut);
      return;
    }
    if (aika.elapsed() > app.vanhentuneenOdotusMs) {
      virhe_ = QStringLiteral(
          "verkkolevy näyttää tälle koneelle yhä tiedoston vanhemman version kuin toinen kone on jo tallentanut. "
          "Tallennus jätettiin tekemättä, jottei toisen koneen tallentama tieto katoaisi. Yritä hetken kuluttua "
          "uudelleen; jos tämä toistuu, pyydä ylläpitäjää liittämään verkkolevy ilman välimuistia.");
      return;
    }
    QThread::msleep(kUusintaväli);
  }
}

QString Yhteistallennus::kirjoita(const QByteArray& tavut, const QStringList& poistetut) {
  Q_ASSERT(virhe_.isEmpty());
  const QString syy = KirjoitaTavut(polku_, tavut);
  if (!syy.isEmpty()) return syy;
  tila_.tavut = tavut;
  // What the file held under the lock is now reflected here.
  if (const auto v = kirjanpito_.viimeisin(nimi_)) tila_.sukupolvi = std::max(tila_.sukupolvi, v->sukupolvi);
  // On a local folder nobody reads stale: the bookkeeping is written for
  // removals alone, which keeps the one-machine save at one file.
  if (!verkossa(app_) && poistetut.isEmpty()) return {};
  Kirjanpito k = kirjanpito_;
  if (k.vioittuneetRivit > 0 && kysy_) {
    // Told once: the rewrite below leaves the damaged lines out.
    app_.vuorovaikutus.TiimalasiPois();
    app_.vuorovaikutus.Varoita(
        QStringLiteral("Tiedostossa %1 oli %2 vioittunutta riviä, ja ne jätetään pois. Jos niissä oli "
                       "tieto käyttäjän poistosta, poistettu käyttäjä voi palata luetteloon toisen koneen "
                       "tallennuksessa.")
            .arg(QString::fromLatin1(KirjanpitoTiedosto))
            .arg(k.vioittuneetRivit));
    app_.vuorovaikutus.TiimalasiPäälle();
  }
  // What this save read and took in, when no save recorded it (the first
  // save here, one of an older program, one killed before its bookkeeping):
  // a mount that shows it again later is then known to be stale.
  if (levyllä_) {
    const auto v = k.viimeisin(nimi_);
    if (!v || v->tarkiste != Tarkiste::laske(*levyllä_)) k.lisääVersio(nimi_, *levyllä_, tila_.sukupolvi);
  }
  const qint64 sukupolvi = k.lisääVersio(nimi_, tavut, tila_.sukupolvi);
  for (const QString& n : poistetut) k.lisääPoisto(sukupolvi, n);
  const QString kirjattu = KirjoitaTavut(kirjanpitopolku(app_), k.tavut());
  if (!kirjattu.isEmpty()) {
    // The file itself is saved; without its version it reads as new, so
    // only a removal is at stake.
    if (poistetut.isEmpty()) return {};
    return QStringLiteral("poistettujen käyttäjien tietoa ei voitu kirjata tiedostoon %1 (%2), joten toisen "
                          "koneen tallennus voi palauttaa ne")
        .arg(QString::fromLatin1(KirjanpitoTiedosto), kirjattu);
  }
  kirjanpito_ = std::move(k);
  tila_.sukupolvi = sukupolvi;
  return {};
}

void LueAsetukset(Sovellus& app) {
  const Luku l = lueKirjanpidon(app, parametripolku(app));
  app.asetukset = ParametritTavuista(l.tavut);
  app.parametritiedosto = {true, l.tavut, sukupolvi(l, QString::fromLatin1(ParametriTiedosto), {})};
}

void LueKäyttäjät(Sovellus& app) {
  const Luku l = lueKirjanpidon(app, käyttäjäpolku(app));
  if (l.tavut) LueKäyttäjätavut(*l.tavut, app.edistyminen, app.Käyttäjät);
  app.käyttäjätiedosto = {true, l.tavut, sukupolvi(l, QString::fromLatin1(KayttajaTiedosto), {})};
}

void PoistaKäyttäjä(Sovellus& app, int d) {
  if (d < 0 || d >= app.Käyttäjät.size()) return;
  app.näppäintilasto.poistaOppilas(app.Käyttäjät[d]);
  app.historia.poistaOppilas(app.Käyttäjät[d]);
  app.poistetutTallentamatta << app.Käyttäjät.takeAt(d);
  app.edistyminen.poistaKäyttäjä(d);
}

std::optional<QByteArray> LueKansiosta(Sovellus& app, const QString& tiedosto) {
  app.tuorelukija.siivoa(kLinkinIkäMs);
  return lue(app, app.polku(tiedosto));
}

Kirjanpito LueKirjanpito(Sovellus& app) {
  const auto k = lue(app, kirjanpitopolku(app));
  return k ? Kirjanpito::tavuista(*k) : Kirjanpito();
}

void SiivoaKansio(Sovellus& app) {
  // A save in flight on another machine is safe from us only behind the
  // folder's lock, which we take for a moment; the rest goes by its age.
  Lukitus lukko(app.kansio);
  const bool lukittu = lukko.yritä(200) == Lukitus::Tila::Lukittu;
  constexpr qint64 kVieraanIkä = 10 * 60 * 1000;  // beyond any clock skew of a school network
  PoistaKeskeneräisetTallennukset(app.kansio, verkossa(app) ? kVieraanIkä : 0,
                                  lukittu ? kLukonTiedostot : QStringList());
  if (!verkossa(app)) return;
  // A FUSE mount keeps a file replaced while open under ".fuse_hiddenNNN"
  // until it is closed; one left by a mount that went away stays for ever.
  // None of ours is open this long.
  const qint64 nyt = QDateTime::currentMSecsSinceEpoch();
  for (const QFileInfo& f : app.kansio.entryInfoList({QStringLiteral(".fuse_hidden*")}, QDir::Files | QDir::Hidden))
    if (nyt - f.lastModified().toMSecsSinceEpoch() > kVieraanIkä) QFile::remove(f.filePath());
}

Tallennus TallennaKäyttäjät(Sovellus& app, bool kysy) {
  Tallennus t;
  if (app.Käyttäjät.isEmpty() || app.tallennetaan) return t;
  const QString polku = käyttäjäpolku(app);
  Tiedostotila& tila = app.käyttäjätiedosto;
  if (!tila.seurataan) {
    t.virhe = KirjoitaKäyttäjätiedot(polku, app.edistyminen, app.Käyttäjät);
    return t;
  }
  QByteArray tavut = KäyttäjäTavut(app.edistyminen, app.Käyttäjät);
  // Nothing of ours to write (what we hold is what the file held when we
  // last read or wrote it): the file stays as the others left it.
  if (tila.tavut && *tila.tavut == tavut) return t;
  const QScopedValueRollback kesken(app.tallennetaan, true);
  Yhteistallennus s(app, KayttajaTiedosto, tila, kysy);
  if (!s.virhe().isEmpty()) {
    t.virhe = s.virhe();
    return t;
  }
  // A file that cannot be read is no news: ours are written as they are.
  const auto& levyllä = s.levyllä();
  if (levyllä && levyllä != tila.tavut &&
      yhdistä(app, *levyllä, s.kirjanpito().poistetutJälkeen(tila.sukupolvi))) {
    tila.tavut = levyllä;
    t.muuttui = true;
    tavut = KäyttäjäTavut(app.edistyminen, app.Käyttäjät);
  }
  t.virhe = s.kirjoita(tavut, app.poistetutTallentamatta);
  // Kept for the next save when they could not be recorded.
  if (t.virhe.isEmpty()) app.poistetutTallentamatta.clear();
  return t;
}

Tallennus TallennaAsetukset(Sovellus& app, const Asetukset& uudet, bool kysy) {
  Tallennus t;
  const QString polku = parametripolku(app);
  Tiedostotila& tila = app.parametritiedosto;
  if (!tila.seurataan) {
    app.asetukset = uudet;
    t.virhe = TallennaParametrit(uudet, polku);
    return t;
  }
  const QScopedValueRollback kesken(app.tallennetaan, true);
  Yhteistallennus s(app, ParametriTiedosto, tila, kysy);
  if (!s.virhe().isEmpty()) {
    t.virhe = s.virhe();
    return t;
  }
  const auto& levyllä = s.levyllä();
  Asetukset a = uudet;
  if (levyllä && levyllä != tila.tavut) {
    a = YhdistäAsetukset(app.asetukset, uudet, ParametritTavuista(levyllä));
    tila.tavut = levyllä;
    t.muuttui = true;
  }
  app.asetukset = a;
  t.virhe = s.kirjoita(ParametriTavut(a));
  return t;
}

namespace {

// The file as it now stands when it differs from what this program last
// read or wrote and is no version known to be replaced; nullopt otherwise.
std::optional<Luku> muuttunut(Sovellus& app, const QString& polku, const char* nimi, const Tiedostotila& tila) {
  if (!tila.seurataan || app.tallennetaan) return std::nullopt;
  Luku l = lueKirjanpidon(app, polku);
  if (l.tavut == tila.tavut || tuoreus(l, QString::fromLatin1(nimi), tila) != Tuoreus::Tuore) return std::nullopt;
  return l;
}

}  // namespace

bool PäivitäKäyttäjät(Sovellus& app) {
  Tiedostotila& tila = app.käyttäjätiedosto;
  const auto l = muuttunut(app, käyttäjäpolku(app), KayttajaTiedosto, tila);
  if (!l || !l->tavut) return false;
  if (!yhdistä(app, *l->tavut, l->kirjanpito.poistetutJälkeen(tila.sukupolvi))) return false;
  tila.tavut = l->tavut;
  tila.sukupolvi = sukupolvi(*l, QString::fromLatin1(KayttajaTiedosto), tila);
  return true;
}

bool PäivitäAsetukset(Sovellus& app) {
  Tiedostotila& tila = app.parametritiedosto;
  const auto l = muuttunut(app, parametripolku(app), ParametriTiedosto, tila);
  if (!l) return false;
  tila.tavut = l->tavut;
  tila.sukupolvi = sukupolvi(*l, QString::fromLatin1(ParametriTiedosto), tila);
  const Asetukset a = ParametritTavuista(l->tavut);
  if (a == app.asetukset) return false;
  app.asetukset = a;
  return true;
}
