/*
 * Builds one summary row per learner of a class folder and turns those rows into table cells, sort
 * orders and three semicolon-separated export files. Each row merges three sources: the history
 * entries, the stored progress records and the per-key statistics. The progress records are read
 * only for learners whose index fits within Edistyminen::Käyttäjiä. PäivitäLuokka must run first
 * to read the sources; Luokkayhteenveto then builds the rows that Luokkasolu, JärjestäLuokka and
 * Vientitiedostot consume. VieLuokka runs this whole path for a folder with a Sovellus of its own.
 */
#include "report/Luokkayhteenveto.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>

#include "base/Hiljainen.h"
#include "base/Todelliset.h"
#include "report/Nappaintilastonakyma.h"
#include "report/Tilasto.h"
#include "store/HistoriaTiedosto.h"
#include "store/NappaintilastoTiedosto.h"
#include "store/Sovellus.h"
#include "store/Tallennus.h"
#include "store/Yhteiskaytto.h"

namespace {

// The ten minutes of a speed test of the user file.
constexpr double kNopeustestinMinuutit = 10;

Nopeustestitulos tulos(const Historiamerkintä& m) { return {m.nopeus(), m.virheprosentti()}; }

// u indexes app.Käyttäjät. A learner past the progress store's capacity gets eiTilaa, and only
// history and key figures.
Luokkarivi rivi(const Sovellus& app, int u) {
  Luokkarivi r;
  r.nimi = app.Käyttäjät[u];
  r.eiTilaa = u >= Edistyminen::Käyttäjiä;
  const Historiamerkinnät historia = app.historia.merkinnät(r.nimi);

  QSet<int> näppäin;
  QSet<QString> tekstit, nopeustekstit;
  std::optional<QDateTime> viimeisinTesti;
  auto parempi = [&r](const Nopeustestitulos& t) {
    if (!r.paras || t.nopeus > r.paras->nopeus) r.paras = t;
  };
  // Every entry, finished or not, marks the learner as practised and adds to the practice time and
  // the last-practised time. Only finished entries reach the counts below.
  for (const Historiamerkintä& m : historia) {
    r.harjoitellut = true;
    r.harjoitusaikaMs = r.harjoitusaikaMs.value_or(0) + m.kestoMs;
    if (!r.viimeksi || m.aika > *r.viimeksi) r.viimeksi = m.aika;
    if (m.kesken) continue;
    switch (m.laji) {
      case Harjoituslaji::Näppäinharjoitus: {
        bool ok = false;
        // The lesson number is parsed from the entry's name; non-numeric or out-of-range names are
        // ignored. The set makes repeats of one lesson count once.
        const int n = m.harjoitus.trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= NäppäinharjoituksiaYhteensä) näppäin.insert(n);
        break;
      }
      // Upper-casing makes names that differ only in case count as one text.
      case Harjoituslaji::Tekstiharjoitus: tekstit.insert(m.harjoitus.toUpper()); break;
      case Harjoituslaji::Nopeustesti:
        nopeustekstit.insert(m.harjoitus.toUpper());
        // A merged entry counts all its sessions. The best result is chosen by speed alone, and
        // when two entries have equal times, the later one in the list becomes the latest.
        r.nopeustesteja += std::max<qint64>(1, m.kerrat);
        parempi(tulos(m));
        if (!viimeisinTesti || m.aika >= *viimeisinTesti) {
          viimeisinTesti = m.aika;
          r.viimeisin = tulos(m);
        }
        break;
      default: break;
    }
  }

  if (!r.eiTilaa) {
    const Edistyminen& e = app.edistyminen;
    for (int n = 1; n <= NäppäinharjoituksiaYhteensä; ++n) {
      const Harjoitustulos* h = e.harjoitus(u, n);
      if (h->onKirjattu()) r.harjoitellut = true;
      // Stored completions go into the same set as the history ones, so a lesson found in both
      // counts once.
      if (h->Valmis != 0) näppäin.insert(n);
    }
    for (int n = 1; n <= e.TekstiNimiLkm; ++n) {
      const Harjoitustulos* h = e.teksti(u, n);
      if (h->onKirjattu()) r.harjoitellut = true;
      if (h->Valmis != 0) tekstit.insert(e.TekstiNimet[n].toUpper());
    }
    QList<Nopeustestitulos> vanhat;
    for (int n = 1; n <= e.NopeustestiNimiLkm; ++n) {
      const Nopeustulos* t = e.nopeustesti(u, n);
      if (t->MerkkiLkm == 0) continue;
      r.harjoitellut = true;
      // A stored test divides its characters by a fixed ten minutes, so 1800 characters give 180
      // per minute.
      const Nopeustestitulos v{t->MerkkiLkm / kNopeustestinMinuutit, VirheitäProsentteina(t->MerkkiLkm, t->VirheLkm)};
      parempi(v);
      // A stored test is counted only when no history entry carries the same test name in any
      // case, so one test isn't counted twice. It still competes for the best result.
      if (!nopeustekstit.contains(e.NopeustestiNimet[n].toUpper())) {
        ++r.nopeustesteja;
        vanhat.append(v);
      }
    }
    // Stored results carry no time, so one is taken as the latest only when it is the sole one and
    // history has no test.
    if (!viimeisinTesti && vanhat.size() == 1) r.viimeisin = vanhat.first();
  }
  r.näppäinharjoituksia = int(näppäin.size());
  r.tekstiharjoituksia = int(tekstit.size());

  Merkkitaulu taulu = app.näppäintilasto.luvut(r.nimi);
  // Any key attempt marks the learner as practised, even with no history.
  for (const auto& [merkki, m] : taulu)
    if (m.yritykset > 0) r.harjoitellut = true;
  for (const Heikkous& h : Heikoimmat(taulu, HeikoimpiaYhteenvedossa)) r.heikoimmat.append(h.merkki);
  return r;
}

QString heikoimmat(const Luokkarivi& r, const QString& väli) {
  QStringList t;
  for (char32_t c : r.heikoimmat) t << MerkinNimi(c);
  return t.join(väli);
}

// Rounds to the nearest minute first: 5,430,000 ms is 90.5 minutes, which rounds to 91 and shows
// as "1 h 31 min". Minutes are zero-padded, as in "2 h 05 min".
QString aika(qint64 ms) {
  const qint64 min = std::llround(double(ms) / 60000.0);
  if (min < 60) return QStringLiteral("%1 min").arg(min);
  return QStringLiteral("%1 h %2 min").arg(min / 60).arg(min % 60, 2, 10, QLatin1Char('0'));
}

// A sortable value; nullopt for a missing figure.
std::optional<double> luku(const Luokkarivi& r, Luokkasarake s) {
  const bool k = r.harjoitellut;
  switch (s) {
    case Luokkasarake::Näppäinharjoitukset: return k ? std::optional<double>(r.näppäinharjoituksia) : std::nullopt;
    case Luokkasarake::Tekstiharjoitukset: return k ? std::optional<double>(r.tekstiharjoituksia) : std::nullopt;
    case Luokkasarake::Nopeustestit: return k ? std::optional<double>(double(r.nopeustesteja)) : std::nullopt;
    case Luokkasarake::ParasNopeus: return r.paras ? std::optional(r.paras->nopeus) : std::nullopt;
    case Luokkasarake::ParasVirheprosentti: return r.paras ? std::optional(r.paras->virheprosentti) : std::nullopt;
    case Luokkasarake::ViimeisinNopeus: return r.viimeisin ? std::optional(r.viimeisin->nopeus) : std::nullopt;
    case Luokkasarake::ViimeisinVirheprosentti:
      return r.viimeisin ? std::optional(r.viimeisin->virheprosentti) : std::nullopt;
    case Luokkasarake::Harjoitusaika:
      return r.harjoitusaikaMs ? std::optional<double>(double(*r.harjoitusaikaMs)) : std::nullopt;
    case Luokkasarake::Viimeksi:
      return r.viimeksi ? std::optional<double>(double(r.viimeksi->toSecsSinceEpoch())) : std::nullopt;
    default: return std::nullopt;
  }
}

bool onTeksti(Luokkasarake s) {
  return s == Luokkasarake::Nimi || s == Luokkasarake::Heikoimmat || s == Luokkasarake::Huomautus;
}

// Writes one decimal, with a comma as the separator.
QByteArray desimaali(double x) { return QByteArray::number(x, 'f', 1).replace('.', ','); }

// Quotes a field that holds a semicolon, a quote or a line break, and doubles any inner quotes, so
// a"b becomes "a""b".
void lisääKenttä(QByteArray& rivi, const QString& kenttä) {
  if (kenttä.contains(u';') || kenttä.contains(u'"') || kenttä.contains(u'\n') || kenttä.contains(u'\r')) {
    QString k = kenttä;
    k.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    rivi += '"' + k.toUtf8() + '"';
  } else {
    rivi += kenttä.toUtf8();
  }
}

// The rows of a learner's CSV (its header dropped), each behind the name.
void lisääOppilaanRivit(QByteArray& kohde, const QString& nimi, const QByteArray& csv) {
  // Element 0 is the header and is skipped. A trailing CR is stripped, and blank lines, such as
  // the one after a final newline, are dropped. Each row ends in CRLF.
  const QList<QByteArray> rivit = csv.split('\n');
  for (qsizetype i = 1; i < rivit.size(); ++i) {
    QByteArray r = rivit[i];
    if (r.endsWith('\r')) r.chop(1);
    if (r.isEmpty()) continue;
    lisääKenttä(kohde, nimi);
    kohde += ';' + r + "\r\n";
  }
}

// Returns the first line of the learner's CSV with an "oppilas" column in front, ended with CRLF.
QByteArray otsikkorivi(const QByteArray& csv) {
  QByteArray o = csv.left(csv.indexOf('\n'));
  if (o.endsWith('\r')) o.chop(1);
  return "oppilas;" + o + "\r\n";
}

const QByteArray kBom = "\xEF\xBB\xBF";


}  // namespace

// Rows follow the app.Käyttäjät order, one per user.
QList<Luokkarivi> Luokkayhteenveto(const Sovellus& app) {
  QList<Luokkarivi> rivit;
  rivit.reserve(app.Käyttäjät.size());
  for (int u = 0; u < app.Käyttäjät.size(); ++u) rivit.append(rivi(app, u));
  return rivit;
}

QStringList PäivitäLuokka(Sovellus& app, bool* käyttäjätMuuttuivat) {
  // A watched user file reports whether the users changed; otherwise the file is read again and
  // counted as changed. The key statistics and the history are read in either case, and only their
  // non-empty messages are returned.
  const bool muuttui = app.käyttäjätiedosto.seurataan ? PäivitäKäyttäjät(app) : (LueKäyttäjät(app), true);
  if (käyttäjätMuuttuivat) *käyttäjätMuuttuivat = muuttui;
  QStringList viestit;
  for (const QString& v : {LueNäppäintilasto(app), LueHistoria(app)})
    if (!v.isEmpty()) viestit << v;
  return viestit;
}

// Any column outside 0 to LuokkasarakkeitaLkm-1 gives an empty heading.
QString Luokkaotsake(int sarake) {
  static const char* const otsakkeet[] = {"Oppilas",          "Näppäinharjoituksia", "Tekstiharjoituksia",
                                          "Nopeustestejä", "Paras mrk/min",          "Paras virhe-%",
                                          "Viimeisin mrk/min", "Viimeisin virhe-%",       "Harjoitusaika",
                                          "Viimeksi",          "Heikoimmat näppäimet",    "Huomautus"};
  if (sarake < 0 || sarake >= LuokkasarakkeitaLkm) return {};
  return QString::fromUtf8(otsakkeet[sarake]);
}

QString EiTilaaHuomautus() {
  return QStringLiteral("Yli %1 käyttäjää: edistymistä ei tallenneta").arg(Edistyminen::Käyttäjiä);
}

// Viiva stands in for any missing figure. Key lessons show as done over total, counts as whole
// numbers, and results with one decimal in kieli.
QString Luokkasolu(const Luokkarivi& r, int sarake, const QLocale& kieli) {
  const auto s = Luokkasarake(sarake);
  const QString viiva(Viiva);
  switch (s) {
    case Luokkasarake::Nimi: return r.nimi;
    case Luokkasarake::Näppäinharjoitukset:
      return r.harjoitellut ? QStringLiteral("%1/%2").arg(r.näppäinharjoituksia).arg(NäppäinharjoituksiaYhteensä)
                            : viiva;
    case Luokkasarake::Tekstiharjoitukset:
    case Luokkasarake::Nopeustestit: {
      const auto x = luku(r, s);
      return x ? QString::number(qint64(*x)) : viiva;
    }
    case Luokkasarake::ParasNopeus:
    case Luokkasarake::ParasVirheprosentti:
    case Luokkasarake::ViimeisinNopeus:
    case Luokkasarake::ViimeisinVirheprosentti: {
      const auto x = luku(r, s);
      return x ? Desimaaliluku(*x, 1, kieli) : viiva;
    }
    case Luokkasarake::Harjoitusaika: return r.harjoitusaikaMs ? aika(*r.harjoitusaikaMs) : viiva;
    case Luokkasarake::Viimeksi: return r.viimeksi ? r.viimeksi->toString(QStringLiteral("dd.MM.yyyy")) : viiva;
    case Luokkasarake::Heikoimmat: return r.heikoimmat.isEmpty() ? viiva : heikoimmat(r, QStringLiteral(", "));
    case Luokkasarake::Huomautus: return r.eiTilaa ? EiTilaaHuomautus() : QString();
    default: return {};
  }
}

void JärjestäLuokka(QList<Luokkarivi>& rivit, int sarake, bool käänteinen) {
  // An out-of-range column is clamped to the first or the last column.
  const auto s = Luokkasarake(std::clamp(sarake, 0, LuokkasarakkeitaLkm - 1));
  if (onTeksti(s)) {
    QCollator kollaattori{QLocale(QLocale::Finnish, QLocale::Finland)};
    kollaattori.setCaseSensitivity(Qt::CaseInsensitive);
    auto teksti = [s](const Luokkarivi& r) {
      if (s == Luokkasarake::Nimi) return r.nimi;
      if (s == Luokkasarake::Heikoimmat) return heikoimmat(r, QStringLiteral(" "));
      return r.eiTilaa ? EiTilaaHuomautus() : QString();
    };
    // Empty texts go last in either direction; the others compare case-insensitively by Finnish
    // collation. stable_sort keeps the previous order for ties, so sorting by a second column
    // refines the first.
    std::stable_sort(rivit.begin(), rivit.end(), [&](const Luokkarivi& a, const Luokkarivi& b) {
      const QString x = teksti(a), y = teksti(b);
      if (x.isEmpty() != y.isEmpty()) return y.isEmpty();
      const int v = kollaattori.compare(x, y);
      return käänteinen ? v > 0 : v < 0;
    });
    return;
  }
  // Missing figures go last whatever the direction. By default the largest value comes first, and
  // käänteinen puts the smallest first.
  std::stable_sort(rivit.begin(), rivit.end(), [&](const Luokkarivi& a, const Luokkarivi& b) {
    const auto x = luku(a, s), y = luku(b, s);
    if (x.has_value() != y.has_value()) return x.has_value();
    if (!x) return false;
    return käänteinen ? *x < *y : *x > *y;
  });
}

// Writes one class file row per learner, in the order given; every separator is always written, so
// the fields stay aligned.
QList<Vientitiedosto> Vientitiedostot(const Sovellus& app, const QList<Luokkarivi>& rivit) {
  QByteArray luokka = kBom +
                      "oppilas;nappainharjoituksia;tekstiharjoituksia;nopeustesteja;paras_nopeus_mrk_min;"
                      "paras_virheprosentti;viimeisin_nopeus_mrk_min;viimeisin_virheprosentti;harjoitusaika_min;"
                      "viimeksi;heikoimmat_nappaimet;huomautus\r\n";
  for (const Luokkarivi& r : rivit) {
    lisääKenttä(luokka, r.nimi);
    luokka += ';';
    // An unpractised learner gets three empty count fields: the separator already written plus
    // ";;".
    if (r.harjoitellut)
      luokka += QByteArray::number(r.näppäinharjoituksia) + ';' + QByteArray::number(r.tekstiharjoituksia) + ';' +
                QByteArray::number(r.nopeustesteja);
    else
      luokka += ";;";
    // Best and latest each add two fields, speed and error rate, or two empty ones.
    for (const auto& t : {r.paras, r.viimeisin}) {
      luokka += ';';
      if (t) luokka += desimaali(t->nopeus) + ';' + desimaali(t->virheprosentti);
      else luokka += ';';
    }
    luokka += ';';
    // Practice time is written in minutes with one decimal.
    if (r.harjoitusaikaMs) luokka += desimaali(double(*r.harjoitusaikaMs) / 60000.0);
    luokka += ';';
    if (r.viimeksi) luokka += r.viimeksi->toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    luokka += ';';
    lisääKenttä(luokka, heikoimmat(r, QStringLiteral(" ")));
    luokka += ';';
    if (r.eiTilaa) lisääKenttä(luokka, EiTilaaHuomautus());
    luokka += "\r\n";
  }

  // Each file starts with kBom. The headers come from calling the CSV writers on empty input, so
  // they match whatever columns those writers produce.
  QByteArray historia = kBom, näppäimet = kBom;
  historia += otsikkorivi(HistoriaCsv({}));
  näppäimet += otsikkorivi(NäppäintilastoCsv({}));
  for (const Luokkarivi& r : rivit) {
    lisääOppilaanRivit(historia, r.nimi, HistoriaCsv(app.historia.merkinnät(r.nimi)));
    lisääOppilaanRivit(näppäimet, r.nimi, NäppäintilastoCsv(app.näppäintilasto.luvut(r.nimi)));
  }
  return {{QString::fromLatin1(LuokkaCsv), luokka},
          {QString::fromLatin1(HistoriaVientiCsv), historia},
          {QString::fromLatin1(NappaimetCsv), näppäimet}};
}

// Checks, in order, that the folder exists, that it is a folder and that each of the three file
// names can be written there. The first failure is returned; an empty string means every check
// passed.
QString VientikansionVirhe(const QString& kansio) {
  const QFileInfo tieto(kansio);
  if (!tieto.exists()) return QStringLiteral("Kansiota %1 ei ole.").arg(kansio);
  if (!tieto.isDir()) return QStringLiteral("%1 ei ole kansio.").arg(kansio);
  const QDir dir(kansio);
  for (const char* nimi : {LuokkaCsv, HistoriaVientiCsv, NappaimetCsv})
    if (!VoidaanTallentaa(dir, QString::fromLatin1(nimi)))
      return QStringLiteral("Kansioon %1 ei voi kirjoittaa tiedostoa %2.").arg(kansio, QString::fromLatin1(nimi));
  return {};
}

QString KirjoitaVienti(const QString& kansio, const QList<Vientitiedosto>& tiedostot,
                       const std::function<bool(const QString&)>& korvataanko, QStringList* kirjoitetut) {
  const QDir dir(kansio);
  for (const Vientitiedosto& t : tiedostot) {
    const QString polku = dir.filePath(t.nimi);
    // An existing file is skipped when korvataanko answers no; with no callback, every file is
    // overwritten.
    if (korvataanko && QFileInfo::exists(polku) && !korvataanko(t.nimi)) continue;
    const QString syy = KirjoitaTavut(polku, t.tavut);
    // Stops at the first write failure. Files written before it stay in place, and kirjoitetut
    // lists them.
    if (!syy.isEmpty()) return QStringLiteral("Tiedostoa %1 ei voitu kirjoittaa: %2").arg(polku, syy);
    if (kirjoitetut) *kirjoitetut << t.nimi;
  }
  return {};
}

// tila stays 1 on every failure path and is set to 0 only after all three files are written.
Luokkavienti VieLuokka(const QString& lähde, const QString& kohde) {
  Luokkavienti v;
  v.tila = 1;
  if (!QFileInfo(lähde).isDir()) {
    v.virhe = QStringLiteral("Kansiota %1 ei ole.").arg(lähde);
    return v;
  }
  if (!QFileInfo::exists(QDir(lähde).filePath(QString::fromLatin1(KayttajaTiedosto)))) {
    v.virhe = QStringLiteral("Kansiossa %1 ei ole käyttäjätiedostoa %2.").arg(lähde, QString::fromLatin1(KayttajaTiedosto));
    return v;
  }
  if (const QString syy = VientikansionVirhe(kohde); !syy.isEmpty()) {
    v.virhe = syy;
    return v;
  }
  // A separate Sovellus over the source folder, with a silent interaction, a real clock and a real
  // random source; it is built just for this export and freed on return.
  Hiljainen vuorovaikutus;
  TodellinenKello kello;
  TodellinenSatunnainen satunnainen;
  auto app = std::make_unique<Sovellus>(QDir(lähde), vuorovaikutus, kello, satunnainen);
  // Any read message aborts the export, so a result built from partly read data is never written.
  if (const QStringList viestit = PäivitäLuokka(*app); !viestit.isEmpty()) {
    v.virhe = QStringLiteral("Tuloksia ei viety, koska kaikkea ei voitu lukea. ") + viestit.join(u' ');
    return v;
  }
  // No callback is passed, so any existing files in the target folder are overwritten.
  const QString syy = KirjoitaVienti(kohde, Vientitiedostot(*app, Luokkayhteenveto(*app)), {});
  if (!syy.isEmpty()) {
    v.virhe = syy;
    return v;
  }
  v.tila = 0;
  return v;
}

// Splits on semicolons outside quotes; inside quotes, a doubled quote stands for one. For example,
// a;"b;c";"d""e" gives a, b;c and d"e. At least one field always comes back, so an empty line
// gives one empty field.
QStringList CsvKentät(const QString& rivi) {
  QStringList kentät;
  QString k;
  bool lainaus = false;
  for (qsizetype i = 0; i < rivi.size(); ++i) {
    const QChar c = rivi[i];
    if (lainaus) {
      if (c == u'"' && i + 1 < rivi.size() && rivi[i + 1] == u'"') {
        k += c;
        ++i;
      } else if (c == u'"') {
        lainaus = false;
      } else {
        k += c;
      }
    } else if (c == u'"') {
      lainaus = true;
    } else if (c == u';') {
      kentät << k;
      k.clear();
    } else {
      k += c;
    }
  }
  kentät << k;
  return kentät;
}
