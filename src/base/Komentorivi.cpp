/*
 * Turns the program's arguments into one action and its values, checked in a fixed order: a parse
 * error, help, version, stray arguments, an empty folder, conflicting listings, then the listings,
 * then export. Qt's own window-system options are registered so that they pass silently instead of
 * failing the parse. Every error text is Finnish and ends with a pointer to the help.
 */
#include "base/Komentorivi.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#ifndef SORMERI_VERSIO
// Used when the build defines no version of its own.
#define SORMERI_VERSIO "1.4"
#endif

namespace {

// Printed as is for --help; its option list must match the options registered in Jäsennä.
const char kOhje[] =
    "Käyttö: sormeri [VALITSIN]\n"
    "\n"
    "Sormeri on kymmensormijärjestelmän harjoitusohjelma: näppäinharjoitukset\n"
    "näyttönäppäimistön kanssa, tekstiharjoitukset, nopeustestit, tilastot ja pelit.\n"
    "\n"
    "Valitsimet:\n"
    "  -k, --kansio KANSIO  Käytä työkansiona KANSIOTA (luodaan tarvittaessa).\n"
    "  --nappaintilasto NIMI\n"
    "                       Tulosta käyttäjän NIMI näppäinkohtaiset luvut\n"
    "                       työkansion tiedostosta Nappaintilasto.csv\n"
    "                       puolipistein eroteltuna (CSV, UTF-8) ja lopeta.\n"
    "                       Ikkunoita ei avata, eikä näyttöä tarvita.\n"
    "  --historia NIMI      Tulosta käyttäjän NIMI harjoitushistoria\n"
    "                       työkansion tiedostosta Historia.csv vanhimmasta\n"
    "                       alkaen puolipistein eroteltuna (CSV, UTF-8) ja\n"
    "                       lopeta. Ikkunoita ei avata, eikä näyttöä tarvita.\n"
    "  --vie KANSIO         Kirjoita kaikkien käyttäjien tulokset kansioon KANSIO\n"
    "                       tiedostoiksi luokka.csv, historia.csv ja nappaimet.csv\n"
    "                       (puolipisteet, desimaalipilkku, UTF-8) ja lopeta.\n"
    "                       Samannimiset tiedostot korvataan kysymättä.\n"
    "                       Näyttöä ei tarvita.\n"
    "  -h, --help           Näytä tämä ohje ja lopeta.\n"
    "  -v, --version        Näytä ohjelman versio ja lopeta.\n"
    "\n"
    "Työkansiossa ovat harjoitukset, tekstit, asetukset (Paramet.Dat), käyttäjät\n"
    "tuloksineen (Kayttaja.Dat), pelien parhaat tulokset (PeliTulo.Dat) ja\n"
    "käyttäjien näppäinkohtaiset luvut (Nappaintilasto.csv) ja harjoitushistoria\n"
    "(Historia.csv).\n"
    "Työkansio valitaan tässä järjestyksessä:\n"
    "  1. --kansio KANSIO\n"
    "  2. ympäristömuuttuja SORMERI_HOME\n"
    "  3. nykyinen kansio, jos siinä on jo Kayttaja.Dat tai Harj1.txt\n"
    "     (esimerkiksi luokan yhteinen kansio)\n"
    "  4. käyttäjän oma kansio $XDG_DATA_HOME/sormeri, oletuksena\n"
    "     ~/.local/share/sormeri\n"
    "Kun kansiossa ei vielä ole käyttäjiä, siihen kopioidaan harjoitukset ja\n"
    "tekstit. Kansiossa jo olevia tiedostoja ei koskaan korvata.\n";

const char kVersio[] =
    "Sormeri " SORMERI_VERSIO "\n"
    "Kymmensormijärjestelmän harjoitusohjelma. Tekijät: Sormeri-työryhmä.\n";

// Prefixes the program's name and appends the hint that points to the help.
QString virhe(const QString& mikä) {
  return QStringLiteral("sormeri: ") + mikä + QStringLiteral("\nOhjeet saat komennolla: sormeri --help\n");
}

}  // namespace

// When both help and version are given, help is chosen.
Komentorivi Komentorivi::Jäsennä(const QStringList& argumentit) {
  QCommandLineParser jäsennin;
  // Qt's own options are written with one dash: -platform, -style.
  jäsennin.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The empty second argument gives the option no description; the value name marks it as one that
  // takes a value.
  const QCommandLineOption kansio({QStringLiteral("k"), QStringLiteral("kansio")}, {},
                                  QStringLiteral("KANSIO"));
  const QCommandLineOption ohje(QStringList{QStringLiteral("h"), QStringLiteral("help"),
                                            QStringLiteral("?"), QStringLiteral("ohje")});
  const QCommandLineOption versio(
      QStringList{QStringLiteral("v"), QStringLiteral("version"), QStringLiteral("versio")});
  const QCommandLineOption näppäintilasto(QStringLiteral("nappaintilasto"), {}, QStringLiteral("NIMI"));
  jäsennin.addOption(kansio);
  const QCommandLineOption historia(QStringLiteral("historia"), {}, QStringLiteral("NIMI"));
  jäsennin.addOption(näppäintilasto);
  jäsennin.addOption(historia);
  const QCommandLineOption vie(QStringLiteral("vie"), {}, QStringLiteral("KANSIO"));
  jäsennin.addOption(vie);
  jäsennin.addOption(ohje);
  jäsennin.addOption(versio);
  // The options that QApplication takes for itself; it removes them from the
  // arguments it keeps, but they reach us first.
  for (const char* nimi : {"platform", "platformpluginpath", "platformtheme", "plugin", "style",
                           "stylesheet", "session", "display", "geometry", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "title", "name", "visual", "ncols",
                           "cmap", "im", "inputstyle"})
    jäsennin.addOption(QCommandLineOption(QString::fromLatin1(nimi), {}, QStringLiteral("x")));
  // These take no value.
  for (const char* nimi : {"reverse", "widgetcount", "sync", "nograb", "dograb", "qmljsdebugger"})
    jäsennin.addOption(QCommandLineOption(QString::fromLatin1(nimi)));

  Komentorivi k;
  if (!jäsennin.parse(argumentit)) {
    k.toiminto = Toiminto::Virhe;
    const QStringList tuntemattomat = jäsennin.unknownOptionNames();
    if (!tuntemattomat.isEmpty()) {
      const QString n = tuntemattomat.first();
      // Single-letter names are shown with one dash and longer ones with two, as the user would
      // type them.
      k.teksti = virhe(QStringLiteral("tuntematon valitsin ") + QString::fromLatin1(n.size() == 1 ? "-" : "--") + n);
    } else {
      // The one option whose value is missing; the parser's own text is in
      // English.
      const QString viimeinen = argumentit.last();
      // Any other missing value is taken as that of --kansio or -k, the only other option with a
      // value that is not one of Qt's.
      k.teksti = virhe(viimeinen == QStringLiteral("--nappaintilasto") || viimeinen == QStringLiteral("--historia")
                           ? QStringLiteral("valitsimen %1 jälkeen puuttuu käyttäjän nimi").arg(viimeinen)
                       : viimeinen == QStringLiteral("--vie")
                           ? QStringLiteral("valitsimen --vie jälkeen puuttuu kansio")
                           : QStringLiteral("valitsimen --kansio jälkeen puuttuu kansio"));
    }
    return k;
  }
  if (jäsennin.isSet(ohje)) {
    k.toiminto = Toiminto::Ohje;
    k.teksti = QString::fromUtf8(kOhje);
    return k;
  }
  if (jäsennin.isSet(versio)) {
    k.toiminto = Toiminto::Versio;
    k.teksti = QString::fromUtf8(kVersio);
    return k;
  }
  // Checked only after help and version, so "sormeri x --help" still shows the help.
  if (!jäsennin.positionalArguments().isEmpty()) {
    k.toiminto = Toiminto::Virhe;
    k.teksti = virhe(QStringLiteral("ylimääräinen argumentti ") + jäsennin.positionalArguments().first());
    return k;
  }
  if (jäsennin.isSet(kansio)) {
    k.kansio = jäsennin.value(kansio);
    // An explicit empty value, as in --kansio "", is refused.
    if (k.kansio.isEmpty()) {
      k.toiminto = Toiminto::Virhe;
      k.teksti = virhe(QStringLiteral("valitsimen --kansio kansio on tyhjä"));
      return k;
    }
  }
  if (jäsennin.isSet(näppäintilasto) && jäsennin.isSet(historia)) {
    k.toiminto = Toiminto::Virhe;
    k.teksti = virhe(QStringLiteral("valitsimia --nappaintilasto ja --historia ei voi käyttää yhdessä"));
    return k;
  }
  // The check above leaves at most one of these two set.
  for (const auto& [valitsin, toiminto] : {std::pair{&näppäintilasto, Toiminto::Näppäintilasto},
                                            std::pair{&historia, Toiminto::Historia}}) {
    if (!jäsennin.isSet(*valitsin)) continue;
    k.oppilas = jäsennin.value(*valitsin);
    k.toiminto = k.oppilas.isEmpty() ? Toiminto::Virhe : toiminto;
    if (k.oppilas.isEmpty())
      k.teksti = virhe(QStringLiteral("valitsimen --%1 käyttäjän nimi on tyhjä").arg(valitsin->names().first()));
  }
  // --vie counts only when no other action was chosen, so together with --nappaintilasto or
  // --historia it is ignored.
  if (k.toiminto == Toiminto::Käynnistä && jäsennin.isSet(vie)) {
    k.vientikansio = jäsennin.value(vie);
    k.toiminto = k.vientikansio.isEmpty() ? Toiminto::Virhe : Toiminto::Vie;
    if (k.vientikansio.isEmpty()) k.teksti = virhe(QStringLiteral("valitsimen --vie kansio on tyhjä"));
  }
  return k;
}
