#include "app/Yhteiskaytto.h"

#include <QScopedValueRollback>

#include "app/Lukitus.h"
#include "app/Yhdistaminen.h"

namespace {

QString käyttäjäpolku(const Sovellus& app) { return app.polku(QString::fromLatin1(KayttajaTiedosto)); }
QString parametripolku(const Sovellus& app) { return app.polku(QString::fromLatin1(ParametriTiedosto)); }

// The folder's lock for a save. After a moment's wait for another program's
// save the learner chooses between waiting more and saving at once. Without
// the lock (none can be made here, or not waited for) the save goes on all
// the same: it still starts from the file as it stands.
void lukitse(Lukitus& lukko, Sovellus& app, bool kysy, const char* tiedosto) {
  Vuorovaikutus& v = app.vuorovaikutus;
  while (lukko.yritä(app.lukonOdotusMs) == Lukitus::Tila::Varattu && kysy) {
    const QString kuka = lukko.haltija();
    v.TiimalasiPois();
    const bool odotetaan = v.KysyKylläEi(
        QStringLiteral("Tiedostoa %1 ei voi vielä tallentaa: toinen Sormeri-ohjelma tallentaa parhaillaan "
                       "tähän kansioon%2.\n\nOdotetaanko vielä? Jos vastaat Ei, tiedosto tallennetaan heti.")
            .arg(QString::fromLatin1(tiedosto), kuka.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(kuka)),
        0);
    v.TiimalasiPäälle();
    if (!odotetaan) return;
  }
}

// Takes the file's users in over ours; false when the file holds no users,
// which no program writes (a file emptied or cut short tells nothing).
bool yhdistä(Sovellus& app, const QByteArray& levyllä) {
  const Käyttäjätiedot pohja =
      LueRekistereillä(app.käyttäjätiedosto.tavut.value_or(QByteArray()), app.edistyminen);
  const Käyttäjätiedot levy = LueRekistereillä(levyllä, pohja.edistyminen);
  if (levy.nimet.isEmpty()) return false;
  Yhdistetyt y = YhdistäKäyttäjätiedot(pohja, {app.Käyttäjät, app.edistyminen}, levy);
  const int nyt = app.KäyttäjäNro;
  app.Käyttäjät = std::move(y.tiedot.nimet);
  app.edistyminen = std::move(y.tiedot.edistyminen);
  if (nyt >= 0) {
    // The current user stays current wherever it now stands; one deleted
    // elsewhere gives way to the first, as after a delete here.
    const int uusi = nyt < y.omienPaikat.size() ? y.omienPaikat[nyt] : -1;
    app.KäyttäjäNro = qint16(uusi >= 0 ? uusi : app.Käyttäjät.isEmpty() ? -1 : 0);
  }
  return true;
}

}  // namespace

// A save that replaces the file by a rename leaves a reader the old file or
// the new one whole. One that writes in place holds the file's own lock,
// which a read waits for this long at most.
constexpr int kLukijanOdotusMs = 1000;

void LueAsetukset(Sovellus& app) {
  const auto tavut = LueTavut(parametripolku(app), kLukijanOdotusMs);
  app.asetukset = ParametritTavuista(tavut);
  app.parametritiedosto = {true, tavut};
}

void LueKäyttäjät(Sovellus& app) {
  const auto tavut = LueTavut(käyttäjäpolku(app), kLukijanOdotusMs);
  if (tavut) LueKäyttäjätavut(*tavut, app.edistyminen, app.Käyttäjät);
  app.käyttäjätiedosto = {true, tavut};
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
  const QScopedValueRollback kesken(app.tallennetaan, true);
  Lukitus lukko(app.kansio, polku);
  lukitse(lukko, app, kysy, KayttajaTiedosto);
  // A file that cannot be read is no news: ours are written as they are.
  const auto levyllä = LueTavut(polku);
  if (levyllä && levyllä != tila.tavut && yhdistä(app, *levyllä)) {
    tila.tavut = levyllä;
    t.muuttui = true;
  }
  const QByteArray tavut = KäyttäjäTavut(app.edistyminen, app.Käyttäjät);
  t.virhe = KirjoitaTavut(polku, tavut);
  if (t.virhe.isEmpty()) tila.tavut = tavut;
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
  Lukitus lukko(app.kansio, polku);
  lukitse(lukko, app, kysy, ParametriTiedosto);
  const auto levyllä = LueTavut(polku);
  Asetukset a = uudet;
  if (levyllä && levyllä != tila.tavut) {
    a = YhdistäAsetukset(app.asetukset, uudet, ParametritTavuista(levyllä));
    tila.tavut = levyllä;
    t.muuttui = true;
  }
  app.asetukset = a;
  const QByteArray tavut = ParametriTavut(a);
  t.virhe = KirjoitaTavut(polku, tavut);
  if (t.virhe.isEmpty()) tila.tavut = tavut;
  return t;
}

namespace {

// The file as it now stands when it differs from what this program last
// read or wrote; nullopt otherwise.
std::optional<QByteArray> muuttunut(const Sovellus& app, const QString& polku, const Tiedostotila& tila) {
  if (!tila.seurataan || app.tallennetaan) return std::nullopt;
  auto levyllä = LueTavut(polku, kLukijanOdotusMs);
  if (levyllä == tila.tavut) return std::nullopt;
  return levyllä;
}

}  // namespace

bool PäivitäKäyttäjät(Sovellus& app) {
  const auto levyllä = muuttunut(app, käyttäjäpolku(app), app.käyttäjätiedosto);
  if (!levyllä || !yhdistä(app, *levyllä)) return false;
  app.käyttäjätiedosto.tavut = levyllä;
  return true;
}

bool PäivitäAsetukset(Sovellus& app) {
  const auto levyllä = muuttunut(app, parametripolku(app), app.parametritiedosto);
  if (!levyllä) return false;
  app.parametritiedosto.tavut = levyllä;
  const Asetukset a = ParametritTavuista(levyllä);
  if (a == app.asetukset) return false;
  app.asetukset = a;
  return true;
}
