#pragma once
// The class overview: one row per learner of the folder's user list, for the
// teacher's window "Luokan yhteenveto", its printout and the export.
//
// Where each figure comes from:
// - Key lessons and text exercises completed: the lessons 1 to 19 and the
//   texts marked done in Kayttaja.Dat, together with those the history
//   records as finished (an exercise counts once, whichever source knows it;
//   text names compared without regard to letter case).
// - Speed tests: every finished test of the history, plus one for each text
//   of Kayttaja.Dat's speed-test records that the history has never seen (a
//   test taken before the history was kept). Speeds are characters per
//   minute: the history's own, Kayttaja.Dat's characters over the ten
//   minutes of the test.
// - Best: the fastest of all those tests. Latest: the newest of the
//   history; Kayttaja.Dat keeps no dates, so without a history of tests the
//   latest is known only when the file holds exactly one.
// - Practice time and the last practice: the history only (every kind of
//   exercise, games too).
// - The three weakest keys: the per-key figures of all time (Heikoimmat).
// A learner with nothing in any source shows a dash in every figure. The
// user file holds the progress of eleven learners; those after them have
// only their history and per-key figures, and their row says so.
#include <QByteArray>
#include <QCollator>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct Sovellus;

inline constexpr int NäppäinharjoituksiaYhteensä = 19;
inline constexpr int HeikoimpiaYhteenvedossa = 3;

struct Nopeustestitulos {
  double nopeus = 0;         // characters per minute
  double virheprosentti = 0;
};

struct Luokkarivi {
  QString nimi;
  bool harjoitellut = false;  // anything in any source; false shows dashes
  bool eiTilaa = false;       // after the eleventh learner of the user file
  int näppäinharjoituksia = 0;
  int tekstiharjoituksia = 0;
  qint64 nopeustesteja = 0;
  std::optional<Nopeustestitulos> paras, viimeisin;
  std::optional<qint64> harjoitusaikaMs;
  std::optional<QDateTime> viimeksi;
  QList<char32_t> heikoimmat;  // weakest first
};

// The rows of every learner of app.Käyttäjät, in list order, from what app
// holds (read the files first: PäivitäLuokka).
QList<Luokkarivi> Luokkayhteenveto(const Sovellus& app);

// Reads the user file (or takes in another program's save of it), the
// per-key figures and the history into app. Returns what could not be read,
// in Finnish, one message a file; empty when everything was read.
// käyttäjätMuuttuivat: another program's save of the users was taken in.
QStringList PäivitäLuokka(Sovellus& app, bool* käyttäjätMuuttuivat = nullptr);

// The columns, in the order of the window, the printout and luokka.csv.
enum class Luokkasarake {
  Nimi,
  Näppäinharjoitukset,
  Tekstiharjoitukset,
  Nopeustestit,
  ParasNopeus,
  ParasVirheprosentti,
  ViimeisinNopeus,
  ViimeisinVirheprosentti,
  Harjoitusaika,
  Viimeksi,
  Heikoimmat,
  Huomautus,
  Sarakkeita
};
inline constexpr int LuokkasarakkeitaLkm = int(Luokkasarake::Sarakkeita);
// The heading of a column on the screen and the printout.
QString Luokkaotsake(int sarake);
// A cell as the window and the printout show it: a dash for a figure that
// is missing, the practice time as hours and minutes ("1 h 05 min"), the
// date as dd.MM.yyyy, one decimal in the locale's separator.
inline constexpr char16_t Viiva = u'–';
QString Luokkasolu(const Luokkarivi& r, int sarake, const QLocale& kieli);
// The note of a learner after the eleventh.
QString EiTilaaHuomautus();

// Sorts by a column: numbers, dates and times largest first (nousevasti:
// smallest first), names and keys alphabetically in Finnish order (å, ä, ö
// after z; nousevasti reversed). Rows without the figure always come last;
// equal rows keep their order.
void JärjestäLuokka(QList<Luokkarivi>& rivit, int sarake, bool käänteinen);

// --- The export: three files for a spreadsheet. UTF-8 with a byte-order
// mark, CR LF line ends, fields separated by semicolons (a field holding a
// semicolon, a quote or a line break is quoted), a decimal comma, one header
// line. A missing figure is an empty field.
//   luokka.csv     the overview, the columns above:
//     oppilas;nappainharjoituksia;tekstiharjoituksia;nopeustesteja;
//     paras_nopeus_mrk_min;paras_virheprosentti;viimeisin_nopeus_mrk_min;
//     viimeisin_virheprosentti;harjoitusaika_min;viimeksi;
//     heikoimmat_nappaimet;huomautus
//     (viimeksi as yyyy-MM-dd, the keys separated by blanks, the space bar
//     as "välilyönti")
//   historia.csv   "oppilas" and the columns of HistoriaCsv, every learner's
//                  history in list order
//   nappaimet.csv  "oppilas" and the columns of NäppäintilastoCsv, every
//                  learner's figures of all time
inline constexpr char LuokkaCsv[] = "luokka.csv";
inline constexpr char HistoriaVientiCsv[] = "historia.csv";
inline constexpr char NappaimetCsv[] = "nappaimet.csv";

struct Vientitiedosto {
  QString nimi;
  QByteArray tavut;
};
QList<Vientitiedosto> Vientitiedostot(const Sovellus& app, const QList<Luokkarivi>& rivit);

// Writes the files into kansio through the safe writer. An existing file is
// replaced only when korvataanko (its name) answers true; without the
// question every file is replaced. Returns the reason of the first failure
// in Finnish, or empty; kirjoitetut gets the names written.
QString KirjoitaVienti(const QString& kansio, const QList<Vientitiedosto>& tiedostot,
                       const std::function<bool(const QString&)>& korvataanko, QStringList* kirjoitetut = nullptr);

// Why kansio cannot take the export, in Finnish; empty when it can.
QString VientikansionVirhe(const QString& kansio);

// The command line's export (--vie): the folder lähde read as the program
// reads it, the three files written into kohde, existing ones replaced.
// tila 0, else 1 with virhe in Finnish: a folder missing or not writable, no
// user file, a statistics or history file that cannot be read or has
// damaged lines.
struct Luokkavienti {
  int tila = 0;
  QString virhe;
};
Luokkavienti VieLuokka(const QString& lähde, const QString& kohde);

// Splits a line of the export into its fields, quotes undone; for readers
// of the files and the tests' round trip.
QStringList CsvKentät(const QString& rivi);

// --- The printout: the overview as a report (Raportti.h), a title with the
// folder and the date, two heading rows, one row a learner (a second row for
// the note of a learner after the eleventh). Pages break where the paper
// ends (Sivutus.h); the page must be landscape to hold every column.
class Raportti;
void LuokkaRaportti(const QList<Luokkarivi>& rivit, Raportti& r, const QString& kansio, const QDateTime& nyt,
                    const QLocale& kieli);
