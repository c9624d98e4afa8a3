/*
 * Prints the class summary through Raportti. The output is a title with the folder and the date, a
 * two-line bold heading for each column, then one row per learner starting at row
 * kEnsimmäinenRivi. A learner flagged eiTilaa gets an extra note row. Cell texts come from
 * Luokkasolu, so the report shows the same figures as the class table.
 */
#include "report/Luokkayhteenveto.h"
#include "report/Raportti.h"

namespace {

// The end column of each figure's right-aligned column, from the key
// lessons to the last practice; the name is at column 1, the weakest keys
// begin at column kHeikoimmat.
constexpr int kLoput[] = {27, 35, 43, 52, 60, 70, 79, 90, 101};
constexpr int kHeikoimmat = 103;
constexpr int kNimenPituus = 27;
constexpr int kEnsimmäinenRivi = 5;

}  // namespace

void LuokkaRaportti(const QList<Luokkarivi>& rivit, Raportti& r, const QString& kansio, const QDateTime& nyt,
                    const QLocale& kieli) {
  r.OhjeNro = 0;
  r.Lihavoi = true;
  r.MePrint(0, 1, QStringLiteral("Luokan yhteenveto: ") + kansio + QStringLiteral("  ") +
                      nyt.toString(QStringLiteral("dd.MM.yyyy")));
  static const char* const ylä[] = {"Näppäin-", "Teksti-", "Nopeus-", "Paras", "Paras",
                                    "Viimeisin", "Viimeisin", "Harjoitus-", "Viimeksi"};
  static const char* const ala[] = {"harj.", "harj.", "testit", "mrk/min", "virhe-%", "mrk/min", "virhe-%", "aika", ""};
  r.Lihavoi = true;
  r.MePrint(2, 1, QStringLiteral("Oppilas"));
  // A negative column tells MePrint to end the text at that column, right-aligned. The "Viimeksi"
  // heading has no second line.
  for (int i = 0; i < 9; ++i) {
    r.Lihavoi = true;
    r.MePrint(2, -kLoput[i], QString::fromUtf8(ylä[i]));
    if (*ala[i]) {
      r.Lihavoi = true;
      r.MePrint(3, -kLoput[i], QString::fromUtf8(ala[i]));
    }
  }
  r.Lihavoi = true;
  r.MePrint(2, int(kHeikoimmat), QStringLiteral("Heikoimmat"));
  r.Lihavoi = true;
  r.MePrint(3, int(kHeikoimmat), QStringLiteral("näppäimet"));

  int rivi = kEnsimmäinenRivi;
  // An empty class still gets the headings, with this message in place of the rows.
  if (rivit.isEmpty()) r.MePrint(rivi, 3, QStringLiteral("Kansiossa ei ole yhtään käyttäjää"));
  for (const Luokkarivi& o : rivit) {
    QString nimi = o.nimi;
    // A 30-character name becomes its first 26 characters and an ellipsis, 27 in all.
    if (nimi.size() > kNimenPituus) nimi = nimi.left(kNimenPituus - 1) + QStringLiteral("…");
    r.MePrint(rivi, 1, nimi);
    // Relies on the nine figure columns following Näppäinharjoitukset in the Luokkasarake order.
    for (int i = 0; i < 9; ++i)
      r.MePrint(rivi, -kLoput[i], Luokkasolu(o, int(Luokkasarake::Näppäinharjoitukset) + i, kieli));
    r.MePrint(rivi, int(kHeikoimmat), Luokkasolu(o, int(Luokkasarake::Heikoimmat), kieli));
    // The note takes a row of its own, so the next learner moves down one more row.
    if (o.eiTilaa) r.MePrint(++rivi, 3, EiTilaaHuomautus());
    ++rivi;
  }
  r.MePrintLoppu();
}
