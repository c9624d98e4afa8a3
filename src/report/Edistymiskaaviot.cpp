/*
 * Turns a learner's history entries into five chart descriptions (speed, error rate, completed key
 * lessons, reaction time and weekly practice minutes), plus a speed-test-only chart for print.
 * Each chart builder filters the entries by kind and by a start time from jaksonAlku, where an
 * invalid start means no lower bound. It appends one point per kept entry, with a three-line hover
 * tip built by vihje. The screen reader sentence is built last from the finished series, so it has
 * to follow any change to k.sarjat. Every number is formatted through luku with a Finnish locale.
 */
#include "report/Edistymiskaaviot.h"

#include <algorithm>
#include <functional>
#include <map>

#include "report/Tilasto.h"

namespace {

// The bar chart shows at most a year of weeks: older weeks would crowd the
// axis past reading.
constexpr int kViikkojaEnintään = 53;

// Built once on first call and shared by every formatting call below.
const QLocale& suomi() {
  static const QLocale kieli(QLocale::Finnish);
  return kieli;
}

QString luku(double x, int desimaalit) { return Desimaaliluku(x, desimaalit, suomi()); }

// Kaikki leaves the returned QDateTime invalid, which jaksolla reads as having no lower bound.
QDateTime jaksonAlku(Kaaviojakso jakso, const QDateTime& nyt) {
  switch (jakso) {
    case Kaaviojakso::Viimeiset30Päivää: return nyt.addDays(-30);
    case Kaaviojakso::Viimeiset7Päivää: return nyt.addDays(-7);
    case Kaaviojakso::Kaikki: break;
  }
  return {};
}

// Inclusive: an entry stamped exactly at the start time is kept.
bool jaksolla(const Historiamerkintä& m, const QDateTime& alku) { return !alku.isValid() || m.aika >= alku; }

// An entry with kerrat above 1 stands for several sessions averaged together, so it shows only its
// date followed by the number of sessions; a single session shows date and time.
QString päiväys(const Historiamerkintä& m) {
  if (m.kerrat > 1)
    return m.aika.toString(QStringLiteral("d.M.yyyy")) +
           QStringLiteral(" (%1 harjoituskertaa, keskiarvo)").arg(m.kerrat);
  return m.aika.toString(QStringLiteral("d.M.yyyy 'klo' H.mm"));
}

// A game entry shows its own name without a prefix; an unfinished entry of any kind gets "
// (kesken)" appended.
QString harjoituksenNimi(const Historiamerkintä& m) {
  QString s;
  switch (m.laji) {
    case Harjoituslaji::Näppäinharjoitus: s = QStringLiteral("Näppäinharjoitus ") + m.harjoitus; break;
    case Harjoituslaji::Kirjainharjoitus: s = QStringLiteral("Harjoitus merkeistä ") + m.harjoitus; break;
    case Harjoituslaji::Tekstiharjoitus: s = QStringLiteral("Tekstiharjoitus: ") + m.harjoitus; break;
    case Harjoituslaji::Nopeustesti: s = QStringLiteral("Nopeustesti: ") + m.harjoitus; break;
    case Harjoituslaji::Peli: s = m.harjoitus; break;
  }
  if (m.kesken) s += QStringLiteral(" (kesken)");
  return s;
}

QString vihje(const Historiamerkintä& m, const QString& luvut) {
  return päiväys(m) + u'\n' + harjoituksenNimi(m) + u'\n' + luvut;
}

QString nopeusJaVirheet(const Historiamerkintä& m) {
  return luku(m.nopeus(), 0) + QStringLiteral(" merkkiä minuutissa, virheitä ") + luku(m.virheprosentti(), 1) +
         QStringLiteral(" %");
}

// "Nopeustestit: 5 tulosta, viimeisin 182 merkkiä minuutissa, paras 190".
QString sarjanKuvaus(const Kaaviosarja& s, const QString& yksikkö, int desimaalit, bool pieninParas) {
  // A series with no points still gets its sentence, so the reader hears every legend name.
  if (s.pisteet.isEmpty()) return s.nimi + QStringLiteral(": ei tuloksia");
  // Seeded from the first point, then the minimum or maximum of all points. For values 182, 190
  // and 175 the best is 190 when higher is better, or 175 when lower is better, and the latest is
  // 175 either way.
  double paras = s.pisteet.first().arvo;
  for (const Kaaviopiste& p : s.pisteet) paras = pieninParas ? std::min(paras, p.arvo) : std::max(paras, p.arvo);
  // The Finnish noun is singular only for exactly one result.
  const qsizetype n = s.pisteet.size();
  return s.nimi + QStringLiteral(": %1 %2, viimeisin ").arg(n).arg(n == 1 ? QStringLiteral("tulos") : QStringLiteral("tulosta")) +
         luku(s.pisteet.last().arvo, desimaalit) + u' ' + yksikkö + QStringLiteral(", paras ") + luku(paras, desimaalit);
}

QString kuvaus(const Kaavio& k, const QString& yksikkö, bool pieninParas) {
  QStringList osat;
  for (const Kaaviosarja& s : k.sarjat) osat << sarjanKuvaus(s, yksikkö, k.desimaalit, pieninParas);
  return osat.join(QStringLiteral(". ")) + u'.';
}

using Arvo = std::function<double(const Historiamerkintä&)>;

// Points follow the order of merkinnät; entries with no characters or with zero duration are left
// out of both the speed and the error series.
Kaaviosarja sarja(const QString& nimi, const Historiamerkinnät& merkinnät, const QDateTime& alku, Harjoituslaji laji,
                  const Arvo& arvo) {
  Kaaviosarja s{nimi, {}};
  for (const Historiamerkintä& m : merkinnät)
    if (m.laji == laji && jaksolla(m, alku) && m.merkit > 0 && m.kestoMs > 0)
      s.pisteet.append({m.aika, arvo(m), vihje(m, nopeusJaVirheet(m))});
  return s;
}

// The highest value counts as best here, since pieninParas is false.
Kaavio nopeuskaavio(const Historiamerkinnät& merkinnät, const QDateTime& alku) {
  Kaavio k;
  k.otsikko = QStringLiteral("Nopeus");
  k.yAkseli = QStringLiteral("Merkkiä minuutissa");
  k.tyhjänä = QStringLiteral("Tältä ajalta ei ole vielä nopeustestejä eikä tekstiharjoituksia.");
  const Arvo nopeus = [](const Historiamerkintä& m) { return m.nopeus(); };
  k.sarjat = {sarja(QStringLiteral("Nopeustestit"), merkinnät, alku, Harjoituslaji::Nopeustesti, nopeus),
              sarja(QStringLiteral("Tekstiharjoitukset"), merkinnät, alku, Harjoituslaji::Tekstiharjoitus, nopeus)};
  k.kuvaus = kuvaus(k, QStringLiteral("merkkiä minuutissa"), false);
  return k;
}

Kaavio virhekaavio(const Historiamerkinnät& merkinnät, const QDateTime& alku) {
  Kaavio k;
  k.otsikko = QStringLiteral("Virheet");
  k.yAkseli = QStringLiteral("Virheprosentti");
  // Error percentages keep one decimal on the axis and in the sentence, and the lowest counts as
  // best.
  k.desimaalit = 1;
  k.tyhjänä = QStringLiteral("Tältä ajalta ei ole vielä nopeustestejä eikä tekstiharjoituksia.");
  const Arvo virheet = [](const Historiamerkintä& m) { return m.virheprosentti(); };
  k.sarjat = {sarja(QStringLiteral("Nopeustestit"), merkinnät, alku, Harjoituslaji::Nopeustesti, virheet),
              sarja(QStringLiteral("Tekstiharjoitukset"), merkinnät, alku, Harjoituslaji::Tekstiharjoitus, virheet)};
  k.kuvaus = kuvaus(k, QStringLiteral("%"), true);
  return k;
}

Kaavio näppäinharjoituskaavio(const Historiamerkinnät& merkinnät, const QDateTime& alku) {
  Kaavio k;
  k.otsikko = QStringLiteral("Näppäinharjoitukset");
  k.yAkseli = QStringLiteral("Suoritettuja yhteensä");
  k.tyhjänä = QStringLiteral("Tältä ajalta ei ole vielä suoritettuja näppäinharjoituksia.");
  Kaaviosarja s{QStringLiteral("Suoritetut näppäinharjoitukset"), {}};
  // The count runs from the first lesson ever, so that a shorter period
  // shows where the learner stands, not how many it holds.
  qint64 yhteensä = 0;
  // The total is accumulated before the period check, so three completed lessons before the period
  // and two inside it give points 4 and 5. An entry merged from several sessions adds kerrat, and
  // never less than 1.
  for (const Historiamerkintä& m : merkinnät) {
    if (m.laji != Harjoituslaji::Näppäinharjoitus || m.kesken) continue;
    yhteensä += std::max<qint64>(1, m.kerrat);
    if (jaksolla(m, alku))
      s.pisteet.append({m.aika, double(yhteensä),
                        vihje(m, QStringLiteral("Suoritettuja näppäinharjoituksia yhteensä %1").arg(yhteensä))});
  }
  k.sarjat = {s};
  // The sentence's total covers the whole history, while its date is that of the last point inside
  // the period.
  k.kuvaus = s.pisteet.isEmpty()
                 ? s.nimi + QStringLiteral(": ei tuloksia.")
                 : s.nimi + QStringLiteral(": yhteensä %1, viimeisin %2.")
                                .arg(yhteensä)
                                .arg(s.pisteet.last().aika.toString(QStringLiteral("d.M.yyyy")));
  return k;
}

// Keeps only game entries whose name equals ReaktiopelinNimi and that fall in the period; the
// lowest time counts as best.
Kaavio reaktiokaavio(const Historiamerkinnät& merkinnät, const QDateTime& alku) {
  Kaavio k;
  k.otsikko = QStringLiteral("Reaktionopeus");
  k.yAkseli = QStringLiteral("Keskimääräinen reaktioaika, ms");
  k.tyhjänä = QStringLiteral("Tältä ajalta ei ole vielä reaktionopeuspelin tuloksia.");
  Kaaviosarja s{QStringLiteral("Reaktionopeuspelit"), {}};
  for (const Historiamerkintä& m : merkinnät) {
    if (m.laji != Harjoituslaji::Peli || m.harjoitus != QLatin1String(ReaktiopelinNimi) || !jaksolla(m, alku)) continue;
    // The game's result is its average reaction time; without it, the time
    // played over the letters answered comes to the same.
    double ms = 0;
    // For example, 30000 ms over 60 letters gives 500 ms. An entry with neither a score nor any
    // letters is dropped.
    if (m.pisteet) ms = double(*m.pisteet);
    else if (m.merkit > 0) ms = double(m.kestoMs) / double(m.merkit);
    else continue;
    s.pisteet.append({m.aika, ms, vihje(m, QStringLiteral("Keskimääräinen reaktioaika ") + luku(ms, 0) +
                                               QStringLiteral(" ms"))});
  }
  k.sarjat = {s};
  k.kuvaus = kuvaus(k, QStringLiteral("ms"), true);
  return k;
}

// dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Wednesday moves back 2 days and a Sunday back
// 6; this Monday is the key of each week.
QDate maanantai(QDate d) { return d.addDays(1 - d.dayOfWeek()); }

// A bar chart of practice minutes per calendar week, taken from entries of every kind.
Kaavio harjoitusaikakaavio(const Historiamerkinnät& merkinnät, const QDateTime& alku, const QDateTime& nyt) {
  Kaavio k;
  k.laji = Kaavio::Laji::Pylväs;
  k.otsikko = QStringLiteral("Harjoitusaika");
  k.yAkseli = QStringLiteral("Minuuttia viikossa");
  k.tyhjänä = QStringLiteral("Tältä ajalta ei ole vielä harjoituksia.");
  std::map<QDate, double> minuutit;
  // Minutes are summed under each entry's Monday. std::map keeps the weeks sorted, so begin() is
  // the earliest week with practice and rbegin() the latest.
  for (const Historiamerkintä& m : merkinnät)
    if (jaksolla(m, alku) && m.kestoMs > 0) minuutit[maanantai(m.aika.date())] += double(m.kestoMs) / 60000.0;
  Kaaviosarja s{QStringLiteral("Harjoitusaika"), {}};
  if (!minuutit.empty()) {
    // Every week up to this one, the weeks without practice as empty bars.
    QDate viikko = alku.isValid() ? maanantai(alku.date()) : minuutit.begin()->first;
    // The axis runs up to the current week, or further when an entry is dated after nyt.
    const QDate viimeinen = std::max(maanantai(nyt.date()), minuutit.rbegin()->first);
    // Caps the span at kViikkojaEnintään weeks ending at viimeinen: the first week may be no
    // earlier than 52 weeks before it.
    viikko = std::max(viikko, viimeinen.addDays(-7 * (kViikkojaEnintään - 1)));
    // Weeks missing from the map get 0 minutes. Each week adds one label to k.luokat and one
    // point, so the two lists keep the same length.
    for (; viikko <= viimeinen; viikko = viikko.addDays(7)) {
      const auto it = minuutit.find(viikko);
      const double min = it == minuutit.end() ? 0 : it->second;
      // weekNumber gives the ISO week number, so the labels can read 53 or 1 around the turn of
      // the year.
      const int nro = viikko.weekNumber();
      k.luokat << QStringLiteral("vk %1").arg(nro);
      s.pisteet.append({QDateTime(viikko, QTime(0, 0)), min,
                        QStringLiteral("Viikko %1 (%2–%3)\n").arg(nro).arg(viikko.toString(QStringLiteral("d.M."))).arg(
                            viikko.addDays(6).toString(QStringLiteral("d.M.yyyy"))) +
                            luku(min, 0) + QStringLiteral(" minuuttia harjoittelua")});
    }
  }
  k.sarjat = {s};
  if (s.pisteet.isEmpty()) {
    k.kuvaus = s.nimi + QStringLiteral(": ei harjoituksia.");
  } else {
    // Zero is a sound seed because only entries with positive durations were summed. The "this
    // week" figure is the last bar.
    double eniten = 0;
    for (const Kaaviopiste& p : s.pisteet) eniten = std::max(eniten, p.arvo);
    const qsizetype n = s.pisteet.size();
    k.kuvaus = s.nimi + QStringLiteral(": %1 %2, tällä viikolla ").arg(n).arg(n == 1 ? QStringLiteral("viikko") : QStringLiteral("viikkoa")) +
               luku(s.pisteet.last().arvo, 0) + QStringLiteral(" minuuttia, eniten ") + luku(eniten, 0) +
               QStringLiteral(" minuuttia viikossa.");
  }
  return k;
}

}  // namespace

// Also true for a chart with no series at all.
bool Kaavio::tyhjä() const {
  return std::all_of(sarjat.begin(), sarjat.end(), [](const Kaaviosarja& s) { return s.pisteet.isEmpty(); });
}

// The start time is computed once from nyt, so all five charts cover the same period; the list
// order is the display order.
QList<Kaavio> Edistymiskaaviot(const Historiamerkinnät& merkinnät, Kaaviojakso jakso, const QDateTime& nyt) {
  const QDateTime alku = jaksonAlku(jakso, nyt);
  return {nopeuskaavio(merkinnät, alku), virhekaavio(merkinnät, alku), näppäinharjoituskaavio(merkinnät, alku),
          reaktiokaavio(merkinnät, alku), harjoitusaikakaavio(merkinnät, alku, nyt)};
}

// Uses the whole history and keeps only the first series, the speed tests, then rebuilds the
// sentence so the text drills drop out of it too.
Kaavio Nopeustestikaavio(const Historiamerkinnät& merkinnät) {
  Kaavio k = nopeuskaavio(merkinnät, {});
  k.otsikko = QStringLiteral("Nopeustestien nopeus");
  k.sarjat.resize(1);
  k.kuvaus = kuvaus(k, QStringLiteral("merkkiä minuutissa"), false);
  return k;
}
