#include "games/Pistetulos.h"

#include <cmath>

#include "app/Cp1252.h"
#include "app/Sovellus.h"
#include "games/Tulostiedosto.h"

namespace {
constexpr int kSijoja = 10;
constexpr int kKentta = 10;
constexpr int kSija = 2 * kKentta;
constexpr int kKäytetty = kSijoja * kSija;  // 200 bytes: the ten ranks

QString näkyvä(const QByteArray& tavut) {
  QByteArray t = tavut;
  t.replace('\0', QByteArray());
  return cp1252::decode(t);
}
}  // namespace

QByteArray Pistekenttä(double tulos) {
  QString teksti;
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
  static const QByteArray tyhjä(kKentta, '\0');
  for (int k = 1; k <= kSijoja; ++k) {
    const QByteArray vanha = tietue.mid(kSija * (k - 1) + kKentta, kKentta);
    if (PienempiParempi ? (vanha == tyhjä || kenttä < vanha) : kenttä > vanha) return k;
  }
  return 0;
}

QByteArray LisääSijoitukseen(const QByteArray& tietue, int k, const QString& nimi,
                             const QByteArray& kenttä) {
  const qsizetype alku = kSija * (k - 1);
  const QByteArray nimiKenttä = cp1252::encode(nimi.left(kKentta).leftJustified(kKentta, u' '));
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
  if (app.PistetulosKäsittelyssä) return;
  app.PistetulosKäsittelyssä = true;
  // The flag is cleared however this ends, a failure included.
  struct Vapautus {
    bool& lippu;
    ~Vapautus() { lippu = false; }
  } vapautus{app.PistetulosKäsittelyssä};

  Vuorovaikutus& v = app.vuorovaikutus;
  QString virhe;
  std::optional<Tulostiedosto> tiedosto =
      Tulostiedosto::AvaaTulostiedosto(app.polku(QString::fromLatin1(TulosTiedosto)), virhe);
  if (!tiedosto) {
    v.Varoita(virhe);
    return;
  }
  QByteArray Tulostietue = tiedosto->LueTulostietue(PeliNro);
  const QByteArray kenttä = Pistekenttä(Tulos);
  const int k = Tulos > 0 ? Sijoitus(Tulostietue, kenttä, PienempiParempi) : 0;
  if (k > 0) {
    QString nimi = app.KäyttäjäNro >= 0 && app.KäyttäjäNro < app.Käyttäjät.size()
                       ? app.Käyttäjät[app.KäyttäjäNro]
                       : QString();
    if (!v.KysyTeksti(QStringLiteral("Anna pelaajan nimi"), nimi, 10)) {
      const QByteArray uusi = LisääSijoitukseen(Tulostietue, k, Trimmaa(nimi), kenttä);
      const QString syy = tiedosto->KirjoitaTulostietue(PeliNro, uusi);
      if (syy.isEmpty())
        Tulostietue = uusi;
      else
        v.Varoita(syy);  // the table then shows what the file still holds
    }
  }
  if (NäytäPistetulos) NäytäPistetulos(Tulostietue);
}
