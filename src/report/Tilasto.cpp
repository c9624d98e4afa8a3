/*
 * Writes the typing statistics report on a grid of rows and columns through Raportti, in four
 * sections one below another: key lessons, text exercises, speed tests and the weakest keys. Each
 * section's rows follow from how many rows the section before it used, so the row counters carry
 * the layout from one section to the next. Desimaaliluku formats the decimals for the percentages
 * and times.
 */
#include "report/Tilasto.h"

#include "store/Sovellus.h"
#include "lessons/Harjoitusluettelo.h"
#include "report/Nappaintilastonakyma.h"
#include "report/Raportti.h"
#include "texts/Tekstikirjasto.h"
#include "texts/Virheprosentti.h"

QString Desimaaliluku(double x, int desimaalit, const QLocale& kieli) {
  QLocale l = kieli;
  // The locale is copied so that turning off group separators leaves the caller's locale as it
  // was; for example, 1234.56 with one decimal comes out as 1234.6 with no separator inside the
  // digits.
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(x, 'f', desimaalit);
}

namespace {

constexpr int kRaportoitavia = 50;  // registry numbers 1..50 of each kind

// The column headers of a table; speed tests have no "Valmis" column.
void otsikkorivi(Raportti& r, int rivi, const QString& ensimmäinen, const QString& määrä,
                 bool valmis) {
  r.MePrint(rivi, 3, ensimmäinen);
  r.MePrint(rivi, -35, määrä);
  r.MePrint(rivi, -45, QStringLiteral("Virhe lkm"));
  r.MePrint(rivi, -55, QStringLiteral("Virhe%"));
  if (valmis) r.MePrint(rivi, 57, QStringLiteral("Valmis"));
}

// The title of a text in its row; when it reaches past column 31 the numbers
// go on the next row.
int otsikko(Raportti& r, int rivi, const Sovellus& app, const QString& tiedosto) {
  r.MePrint(rivi, 3, TekstinOtsikko(app.kansio, tiedosto));
  // ViimeX is where the title ended. Past 31 character widths it would run into the numbers'
  // columns, so the caller writes them on the next row.
  return r.ViimeX > 31 * r.MerkinLeveys ? rivi + 1 : rivi;
}

}  // namespace

int HeikoimmatNäppäimet(Sovellus& app, Raportti& r, int rivi, const QLocale& kieli) {
  r.Lihavoi = true;
  r.MePrint(rivi, 3, QStringLiteral("Heikoimmat näppäimet:"));
  ++rivi;
  // The counts are looked up by the current learner's name, and an empty table gets its own
  // message.
  const Merkkitaulu taulu = app.näppäintilasto.luvut(app.Käyttäjät.value(app.KäyttäjäNro));
  if (taulu.empty()) {
    // The pre-increment leaves a blank row under the heading. The message's row is returned so the
    // caller can continue below it.
    r.MePrint(++rivi, 15, QStringLiteral("Näppäinkohtaisia tuloksia ei ole vielä kertynyt"));
    return rivi;
  }
  // When the table has counts but the list is empty, the message names
  // HeikkoudenVähimmäisyritykset, the attempts a key needs before it can be listed.
  const QList<Heikkous> heikoimmat = Heikoimmat(taulu, HeikoimpiaRaportissa);
  if (heikoimmat.isEmpty()) {
    r.MePrint(++rivi, 15, QStringLiteral("Yhdelläkään merkillä ei ole vielä %1 yritystä")
                              .arg(HeikkoudenVähimmäisyritykset));
    return rivi;
  }
  // A blank row between the heading and the column headers.
  ++rivi;
  r.MePrint(rivi, 3, QStringLiteral("Merkki"));
  r.MePrint(rivi, -35, QStringLiteral("Yritykset"));
  r.MePrint(rivi, -45, QStringLiteral("Virhe%"));
  r.MePrint(rivi, -58, QStringLiteral("Keskiaika ms"));
  for (const Heikkous& h : heikoimmat) {
    const Merkkiluvut& m = taulu.at(h.merkki);
    ++rivi;
    r.MePrint(rivi, 3, MerkinNimi(h.merkki));
    r.MePrint(rivi, -35, nLuku(m.yritykset));
    r.MePrint(rivi, -45, Desimaaliluku(m.virheprosentti(), 1, kieli));
    // A key without a mean time leaves its last column blank.
    if (const std::optional<double> aika = m.keskiaikaMs()) r.MePrint(rivi, -58, Desimaaliluku(*aika, 0, kieli));
  }
  return rivi;
}

void Tilasto(Sovellus& app, Raportti& r, const QDateTime& nyt, const QLocale& kieli) {
  const Edistyminen& e = app.edistyminen;
  const int käyttäjä = app.KäyttäjäNro;
  app.RaporttiLaji = 0;
  r.OhjeNro = 12;

  r.Lihavoi = true;
  r.MePrint(0, 3, QStringLiteral("Konekirjoitustilasto: ") + app.Käyttäjät.value(käyttäjä) +
                      QStringLiteral("  ") + nyt.date().toString(QStringLiteral("dd.MM.yyyy")));
  // A learner past the tables' eleven (a file written elsewhere) has results
  // in the file that the tables cannot hold: say so, as the main window does,
  // rather than that nothing was ever done.
  if (käyttäjä >= Edistyminen::Käyttäjiä) {
    r.MePrint(3, 3, QStringLiteral("Ohjelma pitää kirjaa vain %1 ensimmäisen käyttäjän edistymisestä,")
                        .arg(Edistyminen::Käyttäjiä));
    r.MePrint(4, 3, QStringLiteral("joten tämän käyttäjän tuloksia ei voida näyttää eikä tallentaa."));
    r.MePrint(5, 3, QStringLiteral("Aiemmat tulokset säilyvät tiedostossa."));
    r.MePrintLoppu();
    return;
  }
  r.Lihavoi = true;
  r.MePrint(3, 3, QStringLiteral("Suoritetut ja kesken olevat näppäinharjoitukset:"));
  app.vuorovaikutus.TiimalasiPäälle();

  // k counts only the recorded lessons. The headers go on row 5 with the first of them, and lesson
  // k goes on row k + 5; with three lessons those are rows 6, 7 and 8.
  int k = 0;
  for (int n = 1; n <= kRaportoitavia; ++n) {
    const Harjoitustulos* t = e.harjoitus(käyttäjä, n);
    // Numbers with no result, or with a result that is not recorded, leave no gap in the rows.
    if (!t || !t->onKirjattu()) continue;
    ++k;
    if (k == 1) otsikkorivi(r, 5, QStringLiteral("Harjoitus"), QStringLiteral("Merkkejä"), true);
    const int rivi = k + 5;
    // The caption as the lesson list shows it: "&&" is one ampersand there.
    r.MePrint(rivi, 3, HarjoituksenNimi(n).replace(QStringLiteral("&&"), QStringLiteral("&")));
    if (t->Valmis != 0) r.MePrint(rivi, 57, QStringLiteral("ok"));
    r.MePrint(rivi, -35, nLuku(qint64(t->MerkkiLkm)));
    r.MePrint(rivi, -45, nLuku(qint64(t->VirheLkm)));
    // With zero characters no percentage is printed.
    if (t->MerkkiLkm != 0) r.MePrint(rivi, -55, Virheprosentti(t->VirheLkm, t->MerkkiLkm, kieli));
  }
  if (k == 0)
    r.MePrint(5, 15, QStringLiteral("Yhtään merkkiharjoitusta ei ole suoritettu"));

  // The text section starts five rows below the last lesson row. With three lessons that is row
  // 13; with none, it is row 10, below the message on row 5.
  const int h = k + 10;
  r.Lihavoi = true;
  r.MePrint(h, 3, QStringLiteral("Tekstiharjoitukset:"));
  int rivi = h + 1;
  int lkm = 0;
  for (int n = 1; n <= kRaportoitavia; ++n) {
    const Harjoitustulos* t = e.teksti(käyttäjä, n);
    if (!t || !t->onKirjattu()) continue;
    // Incremented before each entry, so a blank row separates the heading from the first column
    // headers.
    ++rivi;
    if (++lkm == 1) {
      otsikkorivi(r, rivi, QStringLiteral("Teksti"), QStringLiteral("Merkkejä"), true);
      ++rivi;
    }
    // otsikko may move rivi down one row when the title is long, and the numbers below follow that
    // row.
    rivi = otsikko(r, rivi, app, e.TekstiNimet[n]);
    r.MePrint(rivi, -35, nLuku(qint64(t->MerkkiLkm)));
    r.MePrint(rivi, -45, nLuku(qint64(t->VirheLkm)));
    if (t->MerkkiLkm != 0) r.MePrint(rivi, -55, Virheprosentti(t->VirheLkm, t->MerkkiLkm, kieli));
    if (t->Valmis != 0) r.MePrint(rivi, 57, QStringLiteral("ok"));
  }
  if (lkm == 0) r.MePrint(++rivi, 15, QStringLiteral("Yhtään tekstiharjoitusta ei ole suoritettu"));

  // Three blank rows before the speed-test heading.
  rivi += 4;
  r.Lihavoi = true;
  r.MePrint(rivi, 3, QStringLiteral("Nopeustestit (kirjoitettu 10:ssä minuutissa):"));
  ++rivi;
  lkm = 0;
  for (int n = 1; n <= kRaportoitavia; ++n) {
    const Nopeustulos* t = e.nopeustesti(käyttäjä, n);
    // A speed test counts when it has typed characters; no recorded flag is checked here.
    if (!t || t->MerkkiLkm == 0) continue;
    ++rivi;
    if (++lkm == 1) {
      otsikkorivi(r, rivi, QStringLiteral("Teksti"), QStringLiteral("Kirjoitettu"), false);
      ++rivi;
    }
    rivi = otsikko(r, rivi, app, e.NopeustestiNimet[n]);
    r.MePrint(rivi, -35, nLuku(qint64(t->MerkkiLkm)));
    r.MePrint(rivi, -45, nLuku(qint64(t->VirheLkm)));
    // A test without errors shows no percentage.
    if (t->VirheLkm != 0) r.MePrint(rivi, -55, Virheprosentti(t->VirheLkm, t->MerkkiLkm, kieli));
  }
  if (lkm == 0) r.MePrint(++rivi, 15, QStringLiteral("Yhtään nopeustestiä ei ole suoritettu"));

  // The weakest keys start four rows below the last speed-test row; the row it returns is not
  // needed here.
  HeikoimmatNäppäimet(app, r, rivi + 4, kieli);
  r.MePrintLoppu();
}
