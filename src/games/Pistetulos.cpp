/*
 * Builds score fields and places them in a game's record of ten ranks, each a 10-byte name
 * followed by a 10-byte score, 200 bytes in all. TallennaPistetulos reads the record inside a
 * Yhteistallennus and finds the rank with Sijoitus. It then asks for the name, reads and ranks
 * again inside a fresh Yhteistallennus, inserts the score with LisääSijoitukseen and writes the
 * file. Last, it hands the record to the display callback. app.PistetulosKäsittelyssä blocks a
 * second offer while the first one runs. Pelinimi and KirjaaPelinHistoriaan add finished games to
 * the learner's history.
 */
#include "games/Pistetulos.h"

#include <QFileInfo>
#include <cerrno>
#include <cmath>

#include "base/Cp1252.h"
#include "store/Sovellus.h"
#include "store/Tallennus.h"
#include "store/Yhteiskaytto.h"
#include "games/Tulostiedosto.h"

namespace {
// Rank k's name starts at byte 20(k - 1) and its score 10 bytes later; rank 3's score, for
// example, is bytes 50..59.
constexpr int kSijoja = 10;
constexpr int kKentta = 10;
constexpr int kSija = 2 * kKentta;
constexpr int kKäytetty = kSijoja * kSija;  // 200 bytes: the ten ranks

QString näkyvä(const QByteArray& tavut) {
  QByteArray t = tavut;
  // Zero bytes fill unused fields and are dropped before decoding.
  t.replace('\0', QByteArray());
  return cp1252::decode(t);
}
}  // namespace

QByteArray Pistekenttä(double tulos) {
  QString teksti;
  // Whole numbers under 1e15 are written without a decimal part: 42.0 becomes "42", then " 42",
  // then eight blanks before 42.
  if (std::isfinite(tulos) && tulos == std::floor(tulos) && std::fabs(tulos) < 1e15) {
    teksti = QString::number(qint64(tulos));
  } else {
    teksti = QString::number(tulos, 'g', 15);
    // Fractions are written without the zero before the point: " .5".
    if (teksti.startsWith(QStringLiteral("0."))) teksti.remove(0, 1);
    if (teksti.startsWith(QStringLiteral("-0."))) teksti.remove(1, 1);
  }
  if (!teksti.startsWith(u'-')) teksti.prepend(u' ');
  return cp1252::encode(teksti.left(kKentta).rightJustified(kKentta, u' '));
}

int Sijoitus(const QByteArray& tietue, const QByteArray& kenttä, bool PienempiParempi) {
  // When smaller is better, an empty rank made of ten zero bytes takes any score.
  static const QByteArray tyhjä(kKentta, '\0');
  for (int k = 1; k <= kSijoja; ++k) {
    const QByteArray vanha = tietue.mid(kSija * (k - 1) + kKentta, kKentta);
    // Bytes order right-aligned fields as numbers: "       100" beats "        99" at the eighth
    // byte, where '1' > ' '.
    if (PienempiParempi ? (vanha == tyhjä || kenttä < vanha) : kenttä > vanha) return k;
  }
  return 0;
}

QByteArray LisääSijoitukseen(const QByteArray& tietue, int k, const QString& nimi,
                             const QByteArray& kenttä) {
  const qsizetype alku = kSija * (k - 1);
  const QByteArray nimiKenttä = cp1252::encode(nimi.left(kKentta).leftJustified(kKentta, u' '));
  // The new 20 bytes go in before rank k's bytes and only the first 200 are kept. For k = 1 every
  // old rank moves down and old bytes 180..199 fall off.
  const QByteArray uusi = (tietue.left(alku) + nimiKenttä + kenttä.left(kKentta) + tietue.mid(alku)).left(kKäytetty);
  QByteArray tulos = tietue;
  tulos.replace(0, kKäytetty, uusi);
  return tulos;
}

QString SijanNimi(const QByteArray& tietue, int k) { return näkyvä(tietue.mid(kSija * (k - 1), kKentta)); }

QString SijanPisteet(const QByteArray& tietue, int k) {
  return näkyvä(tietue.mid(kSija * (k - 1) + kKentta, kKentta));
}

void TallennaPistetulos(Sovellus& app, qint16 PeliNro, double Tulos, bool PienempiParempi,
                        const PistetulosNäyttö& NäytäPistetulos) {
  // A call made while another offer is still running returns at once.
  if (app.PistetulosKäsittelyssä) return;
  app.PistetulosKäsittelyssä = true;
  // The flag is cleared however this ends, a failure included.
  struct Vapautus {
    bool& lippu;
    ~Vapautus() { lippu = false; }
  } vapautus{app.PistetulosKäsittelyssä};

  Vuorovaikutus& v = app.vuorovaikutus;
  const QString polku = app.polku(QString::fromLatin1(TulosTiedosto));
  // nimi is the bare file name used in messages; polku is the full path that is read.
  const QString nimi = QString::fromLatin1(TulosTiedosto);
  // The file as it stands under the folder's lock, created or reset there
  // when it is missing or short, so that no other program's record made
  // meanwhile is written over with zeros.
  auto lue = [&](Yhteistallennus& s) -> std::optional<Tulostiedosto> {
    // An error from the shared storage stops the read before the file is looked at.
    if (!s.virhe().isEmpty()) {
      v.Varoita(QStringLiteral("Parhaiden tulosten tiedostoa %1 ei voitu lukea:\n%2").arg(nimi, s.virhe()));
      return std::nullopt;
    }
    const QFileInfo tieto(polku);
    // A folder or any other non-file at the path is refused.
    if (tieto.exists() && !tieto.isFile()) {
      v.Varoita(QStringLiteral("Parhaiden tulosten tiedostoa %1 ei voitu lukea: se ei ole tavallinen tiedosto.")
                    .arg(nimi));
      return std::nullopt;
    }
    if (tieto.exists() && !s.levyllä()) {
      // The shared read keeps no reason: one more read gives the real one.
      QByteArray tavut;
      const int virhe = Tulostiedosto::lue(polku, tavut);
      v.Varoita(Tulostiedosto::lukuvirhe(virhe ? virhe : EIO));
      return std::nullopt;
    }
    // A missing file reads as empty bytes. When tavuista reports alustettu, the fresh contents are
    // written at once inside the same Yhteistallennus.
    Tulostiedosto t = Tulostiedosto::tavuista(s.levyllä().value_or(QByteArray()));
    if (t.alustettu()) {
      if (const QString syy = s.kirjoita(t.tavut()); !syy.isEmpty()) {
        v.Varoita(QStringLiteral("Parhaiden tulosten tiedostoa %1 ei voitu luoda:\n%2").arg(nimi, syy));
        return std::nullopt;
      }
    }
    return t;
  };

  QByteArray Tulostietue;
  {
    // This scope ends the first Yhteistallennus before the name is asked.
    Yhteistallennus s(app, TulosTiedosto, app.tulostiedosto, true);
    const std::optional<Tulostiedosto> tiedosto = lue(s);
    if (!tiedosto) return;
    Tulostietue = tiedosto->LueTulostietue(PeliNro);
  }
  const QByteArray kenttä = Pistekenttä(Tulos);
  // Zero and negative scores never rank, but the table is still shown.
  const int k = Tulos > 0 ? Sijoitus(Tulostietue, kenttä, PienempiParempi) : 0;
  if (k > 0) {
    // A learner number out of range leaves the name box empty.
    QString pelaaja = app.KäyttäjäNro >= 0 && app.KäyttäjäNro < app.Käyttäjät.size()
                          ? app.Käyttäjät[app.KäyttäjäNro]
                          : QString();
    if (!v.KysyTeksti(QStringLiteral("Anna pelaajan nimi"), pelaaja, 10)) {
      // While the name was asked another program may have stored its own
      // record: the score goes into the table as it now stands.
      Yhteistallennus s(app, TulosTiedosto, app.tulostiedosto, true);
      std::optional<Tulostiedosto> tiedosto = lue(s);
      if (tiedosto) {
        const QByteArray nyt = tiedosto->LueTulostietue(PeliNro);
        // The rank is found again in the record as read now, so k from the first read only decides
        // whether the name is asked.
        const int sija = Sijoitus(nyt, kenttä, PienempiParempi);
        // Tulostietue takes the record as read now, so if the write fails the table shows what the
        // file holds.
        Tulostietue = nyt;
        if (sija > 0) {
          const QByteArray uusi = LisääSijoitukseen(nyt, sija, Trimmaa(pelaaja), kenttä);
          tiedosto->asetaTietue(PeliNro, uusi);
          if (const QString syy = s.kirjoita(tiedosto->tavut()); syy.isEmpty())
            Tulostietue = uusi;
          else  // the table then shows what the file still holds
            v.Varoita(QStringLiteral("Tulosta ei voitu tallentaa tiedostoon %1:\n%2").arg(nimi, syy));
        }
      }
    }
  }
  // With an empty callback nothing is shown.
  if (NäytäPistetulos) NäytäPistetulos(Tulostietue);
}

QString Pelinimi(int PeliNro) {
  static const char* const nimet[] = {"Rivitekstipeli",    "Kirjainammunta", "Kirjainlaatikko",
                                      "Numeroiden ohjaus", "Reaktionopeus",  "Sadepisarat"};
  // A number outside 1..6 gives an empty name, which KirjaaPelinHistoriaan treats as no game.
  return PeliNro >= 1 && PeliNro <= 6 ? QString::fromLatin1(nimet[PeliNro - 1]) : QString();
}

void KirjaaPelinHistoriaan(Sovellus& app, int PeliNro, double Tulos) {
  // Nothing is logged when no learner is selected.
  if (app.KäyttäjäNro < 0 || app.KäyttäjäNro >= app.Käyttäjät.size() || Pelinimi(PeliNro).isEmpty()) return;
  Historiamerkintä m;
  m.aika = app.kello.nyt();
  m.laji = Harjoituslaji::Peli;
  m.harjoitus = Pelinimi(PeliNro);
  // llround rounds halves away from zero: 12.5 becomes 13.
  m.pisteet = qint64(std::llround(Tulos));
  app.historia.lisää(app.Käyttäjät[app.KäyttäjäNro], m);
}
