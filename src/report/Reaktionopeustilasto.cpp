/*
 * Writes the reaction-time report: a title, the overall mean, then one row a typed character with
 * count, errors, seconds per character and a bar. Only the screen report reorders the table and
 * names the characters. A printout reuses the order of app.ReaktioMerkit and the names left in
 * r.MerkkiNimet, so it relies on a screen report having run first.
 */
#include "report/Reaktionopeustilasto.h"

#include <algorithm>
#include <cmath>

#include "base/Cp1252.h"
#include "store/Sovellus.h"
#include "report/Raportti.h"
#include "report/Tilasto.h"

namespace {

// Light red, the colour of the bars.
constexpr int kPalkinVäri = 12;

}  // namespace

void JärjestäReaktiot(Reaktiotaulu& taulu, std::array<QString, 256>& nimet) {
  auto& lkm = taulu[0];
  auto& aika = taulu[2];
  for (int i = 0; i <= 254; ++i)
    for (int j = i + 1; j <= 255; ++j) {
      if (lkm[i] == 0) continue;
      // Both averages in single precision before they are compared.
      const float ka_i = aika[i] / lkm[i];
      if (lkm[j] == 0 || aika[j] / lkm[j] < ka_i) {
        // Every row of the table and the name are swapped together, so each entry's figures stay
        // with its character. The stored table itself is reordered.
        for (auto& rivi : taulu) Vaihda(rivi[i], rivi[j]);
        Vaihda(nimet[i], nimet[j]);
      }
    }
}

void Reaktionopeustilasto(Sovellus& app, Raportti& r, const QDateTime& nyt, const QLocale& kieli) {
  app.vuorovaikutus.TiimalasiPäälle();
  r.OhjeNro = 0;
  app.RaporttiLaji = 1;

  Reaktiotaulu& taulu = app.ReaktioMerkit;
  if (r.Kirjoittimelle == 0) {
    // Each byte 0 to 255 is named by its Windows-1252 character before sorting, so the names move
    // with the entries.
    for (int i = 0; i <= 255; ++i) r.MerkkiNimet[i] = cp1252::decode(QByteArray(1, char(i)));
    JärjestäReaktiot(taulu, r.MerkkiNimet);
  }

  r.Lihavoi = true;
  r.MePrint(0, 2, QStringLiteral("Reaktionopeustilasto: ") + app.Käyttäjät.value(app.KäyttäjäNro) +
                      QStringLiteral("  ") + nyt.date().toString(QStringLiteral("dd.MM.yyyy")) +
                      QStringLiteral("  ") + nyt.time().toString(QStringLiteral("hh:mm")));
  r.Lihavoi = true;
  r.MePrint(3, 2, QStringLiteral("Reaktioaika kirjainta kohti oli ") +
                      Desimaaliluku(app.ReaktioKeskiarvo / 1000, 3, kieli) +
                      QStringLiteral(" sekuntia, eli ") +
                      Desimaaliluku(app.ReaktioKeskiarvo, 0, kieli) +
                      QStringLiteral(" millisekuntia"));
  r.Lihavoi = true;
  r.MePrint(6, 2, QStringLiteral("Tilasto merkeittäin:"));
  r.MePrint(8, 3, QStringLiteral("Merkki"));
  r.MePrint(8, -12, QStringLiteral("Lkm"));
  r.MePrint(8, -19, QStringLiteral("Virhelkm"));
  r.MePrint(8, -26, QStringLiteral("Nopeus"));

  int rivi = 8;
  qint32 PalkinAlku = 0;
  for (int i = 0; i <= 255; ++i) {
    const float lkm = taulu[0][i];
    // A character never typed gets no row, so the rows stay consecutive.
    if (lkm == 0) continue;
    ++rivi;
    r.MePrint(rivi, 3, r.MerkkiNimet[i]);
    r.MePrint(rivi, -12, nLukuF(lkm));
    // An error count of zero leaves that cell blank.
    if (taulu[1][i] != 0) r.MePrint(rivi, -19, nLukuF(taulu[1][i]));
    r.MePrint(rivi, -26, Desimaaliluku(double(taulu[2][i]) / 1000 / lkm, 3, kieli));
    // The first row fixes where the bars start, 500 twips right of the end of its speed text, and
    // every later bar starts there.
    if (PalkinAlku == 0) PalkinAlku = r.ViimeX + 500;
    // Bar length is twice the mean in ms, capped at 2000 ms. For example, 350 ms gives 700 twips,
    // and anything from 2000 ms up gives 4000. The bar lies 50 to 100 twips below the row's top.
    const double m = std::min(double(taulu[2][i]) / lkm, 2000.0);
    r.MePrintLine(PalkinAlku, r.ViimeY + 50, PalkinAlku + qint32(std::lround(2 * m)), r.ViimeY + 100,
                  kPalkinVäri);
  }
  r.MePrintLoppu();
}
