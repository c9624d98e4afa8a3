/*
 * Keeps each learner's exercise history as time-ordered entries and converts it to and from a
 * semicolon-separated file of twelve columns. Historia holds what was read from disk apart from
 * entries added since, and it records removals and renames. yhdistä replays those records over a
 * freshly read file, adds the new entries and merges old ones by month. Paikallisajat writes and
 * reads local wall-clock times and adds a UTC offset only where a clock change makes the time
 * ambiguous.
 */
#include "store/Historia.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

struct Laji {
  Harjoituslaji laji;
  const char* sana;
};
// Both Lajisana and LajiSanasta search this table, so a kind missing here makes its rows
// unreadable.
constexpr Laji lajit[] = {
    {Harjoituslaji::Näppäinharjoitus, "nappain"}, {Harjoituslaji::Kirjainharjoitus, "kirjain"},
    {Harjoituslaji::Tekstiharjoitus, "teksti"},   {Harjoituslaji::Nopeustesti, "nopeustesti"},
    {Harjoituslaji::Peli, "peli"},
};

// Stable, so entries of the same second keep the order in which they were appended.
void järjestä(Historiamerkinnät& m) {
  std::stable_sort(m.begin(), m.end(),
                   [](const Historiamerkintä& a, const Historiamerkintä& b) { return a.aika < b.aika; });
}

void lisääMerkintöihin(Historiamerkinnät& kohde, const Historiamerkinnät& lisättävät) {
  kohde += lisättävät;
  järjestä(kohde);
}

const char kOtsikko[] =
    "oppilas;aika;laji;harjoitus;merkit;virheet;kesto_ms;nopeus_mrk_min;virheprosentti;pisteet;kesken;kerrat";
constexpr int kSarakkeita = 12;

// True when the same wall-clock time also occurs an hour earlier or later, as in the hour repeated
// when clocks go back.
bool toistuu(const QDateTime& paikallinen) {
  for (const qint64 siirto : {-3600, 3600}) {
    const QDateTime toinen = paikallinen.addSecs(siirto).toLocalTime();
    if (toinen.date() == paikallinen.date() && toinen.time() == paikallinen.time()) return true;
  }
  return false;
}

// Zero-padded and written from the right, so 7 at width 2 gives "07". Digits beyond the width are
// lost, and the buffer holds at most 8.
void lisääNumero(QByteArray& ulos, int x, int leveys) {
  char puskuri[8];
  for (int i = leveys - 1; i >= 0; --i, x /= 10) puskuri[i] = char('0' + x % 10);
  ulos.append(puskuri, leveys);
}

// n digits at s[i]; -1 for anything else.
int numerot(QStringView s, qsizetype i, int n) {
  int x = 0;
  for (int j = 0; j < n; ++j) {
    const char16_t c = s[i + j].unicode();
    if (c < u'0' || c > u'9') return -1;
    x = x * 10 + (c - u'0');
  }
  return x;
}

// An optional leading minus before what Lukukenttä accepts, so the score column may hold a
// negative number.
bool kokonaisluku(QStringView s, qint64& arvo) {
  if (s.startsWith(u'-')) {
    if (!Lukukenttä(s.mid(1), arvo)) return false;
    arvo = -arvo;
    return true;
  }
  return Lukukenttä(s, arvo);
}

QByteArray desimaali(double x) { return QByteArray::number(x, 'f', 1).replace('.', ','); }

}  // namespace

QString Lajisana(Harjoituslaji laji) {
  for (const Laji& l : lajit)
    if (l.laji == laji) return QString::fromLatin1(l.sana);
  return {};
}

std::optional<Harjoituslaji> LajiSanasta(const QString& sana) {
  for (const Laji& l : lajit)
    if (sana == QLatin1String(l.sana)) return l.laji;
  return std::nullopt;
}

// 300 characters in 90000 ms give 300 × 60000 / 90000 = 200 per minute; no duration gives 0.
double MerkkejäMinuutissa(qint64 merkit, qint64 kestoMs) {
  return kestoMs > 0 ? double(merkit) * 60000.0 / double(kestoMs) : 0.0;
}

double VirheitäProsentteina(qint64 merkit, qint64 virheet) {
  return merkit > 0 ? double(virheet) * 100.0 / double(merkit) : 0.0;
}

// Computed once per day. siirtymä is true when the offset at 00:00 differs from that at 23:59:59,
// and siirto is the offset at midnight.
const Paikallisajat::Päivä& Paikallisajat::päivä(QDate d) {
  const auto [it, uusi] = päivät_.try_emplace(d.toJulianDay());
  if (uusi) {
    const int alussa = QDateTime(d, QTime(0, 0)).offsetFromUtc();
    it->second = {alussa != QDateTime(d, QTime(23, 59, 59)).offsetFromUtc(), alussa};
  }
  return it->second;
}

void Paikallisajat::lisää(QByteArray& ulos, const QDateTime& aika, bool siirrolla) {
  // A moment read by lue carries its day's offset: its own date and time
  // are the wall clock's.
  QDateTime paikallinen = aika;
  if (aika.timeSpec() != Qt::LocalTime) {
    const Päivä& p = päivä(aika.date());
    // A time already in its day's fixed offset, as lue builds for days without a change, is
    // written as it stands. Anything else is converted to local time first.
    if (p.siirtymä || aika.offsetFromUtc() != p.siirto) paikallinen = aika.toLocalTime();
  }
  const QDate p = paikallinen.date();
  const QTime k = paikallinen.time();
  lisääNumero(ulos, p.year(), 4);
  ulos += '-';
  lisääNumero(ulos, p.month(), 2);
  ulos += '-';
  lisääNumero(ulos, p.day(), 2);
  ulos += 'T';
  lisääNumero(ulos, k.hour(), 2);
  ulos += ':';
  lisääNumero(ulos, k.minute(), 2);
  ulos += ':';
  lisääNumero(ulos, k.second(), 2);
  // Normally 19 characters. The ±HH:MM suffix makes 25, and it is added only when asked for, on a
  // day with a change, at a repeated time.
  if (!siirrolla || !päivä(p).siirtymä || !toistuu(paikallinen)) return;
  const int siirto = paikallinen.offsetFromUtc();
  const int minuutit = std::abs(siirto) / 60;
  ulos += siirto < 0 ? '-' : '+';
  lisääNumero(ulos, minuutit / 60, 2);
  ulos += ':';
  lisääNumero(ulos, minuutit % 60, 2);
}

std::optional<QDateTime> Paikallisajat::lue(QStringView s) {
  // Accepts only the two lengths lisää writes, with the separators at their fixed places.
  if ((s.size() != 19 && s.size() != 25) || s[4] != u'-' || s[7] != u'-' || s[10] != u'T' || s[13] != u':' ||
      s[16] != u':')
    return std::nullopt;
  const int v = numerot(s, 0, 4), kk = numerot(s, 5, 2), pv = numerot(s, 8, 2);
  const int h = numerot(s, 11, 2), min = numerot(s, 14, 2), sek = numerot(s, 17, 2);
  if (v < 0 || kk < 0 || pv < 0 || h < 0 || min < 0 || sek < 0 || !QDate::isValid(v, kk, pv) ||
      !QTime::isValid(h, min, sek))
    return std::nullopt;
  const QDate päivä(v, kk, pv);
  const QTime kello(h, min, sek);
  if (s.size() == 19) {
    const Päivä& p = this->päivä(päivä);
    // On a day with a clock change the time is taken as local. Otherwise it gets the day's fixed
    // offset, which lisää recognises and writes back unchanged.
    const QDateTime t = p.siirtymä ? QDateTime(päivä, kello) : QDateTime(päivä, kello, QTimeZone(p.siirto));
    if (!t.isValid()) return std::nullopt;
    return t;
  }
  const QStringView z = s.mid(19);
  const int zh = numerot(z, 1, 2), zm = numerot(z, 4, 2);
  // Offset hours above 14 or minutes above 59 are refused. "+02:00" gives (2 × 60 + 0) × 60 = 7200
  // seconds.
  if ((z[0] != u'+' && z[0] != u'-') || z[3] != u':' || zh < 0 || zm < 0 || zh > 14 || zm > 59) return std::nullopt;
  const QDateTime t(päivä, kello, QTimeZone((zh * 60 + zm) * 60 * (z[0] == u'-' ? -1 : 1)));
  if (!t.isValid()) return std::nullopt;
  return t.toLocalTime();
}

void Historia::lisää(const QString& oppilas, Historiamerkintä merkintä) {
  if (oppilas.isEmpty()) return;
  // Whole seconds: the file keeps no more, and what is shown before a save
  // must be what is shown after it.
  merkintä.aika = merkintä.aika.addMSecs(-merkintä.aika.time().msec());
  for (QChar& c : merkintä.harjoitus)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x2028 || c.unicode() == 0x2029) c = u' ';
  Historiamerkinnät& m = lisätyt_[oppilas];
  m.append(std::move(merkintä));
  järjestä(m);
}

void Historia::sovella(Historiat& h, const Muutos& m) {
  const auto it = h.find(m.nimi);
  if (it == h.end()) return;
  // An empty new name means removal. A rename moves the entries under the new name, merged and
  // re-sorted with any that name already has.
  if (m.uusi.isEmpty()) {
    h.erase(it);
    return;
  }
  if (m.uusi == m.nimi) return;
  const Historiamerkinnät vanhat = std::move(it->second);
  h.erase(it);
  lisääMerkintöihin(h[m.uusi], vanhat);
}

void Historia::poistaOppilas(const QString& nimi) {
  const Muutos m{nimi, {}};
  sovella(levyllä_, m);
  sovella(lisätyt_, m);
  muutokset_.append(m);
}

void Historia::nimeäUudelleen(const QString& vanha, const QString& uusi) {
  // An empty new name would read as a removal in sovella, so it is ignored.
  if (vanha == uusi || uusi.isEmpty()) return;
  const Muutos m{vanha, uusi};
  sovella(levyllä_, m);
  sovella(lisätyt_, m);
  muutokset_.append(m);
}

Historiamerkinnät Historia::merkinnät(const QString& oppilas) const {
  Historiamerkinnät m;
  if (const auto it = levyllä_.find(oppilas); it != levyllä_.end()) m = it->second;
  if (const auto it = lisätyt_.find(oppilas); it != lisätyt_.end()) lisääMerkintöihin(m, it->second);
  return m;
}

QStringList Historia::oppilaat() const {
  QStringList n;
  for (const auto& [nimi, m] : levyllä_) n << nimi;
  for (const auto& [nimi, m] : lisätyt_)
    if (!levyllä_.count(nimi)) n << nimi;
  n.sort();
  return n;
}

Historiat Historia::yhdistä(Historiat levy, const QStringList& poistetutMuualla, const QDateTime& nyt) const {
  // Changes are replayed in the order they were made, so a rename of A to B followed by a removal
  // of B removes B.
  for (const Muutos& m : muutokset_) sovella(levy, m);
  // Only the entries this program saw of a learner removed elsewhere: a
  // learner of the same name added after the removal keeps what it has.
  for (const QString& nimi : poistetutMuualla) {
    const auto nähty = levyllä_.find(nimi);
    const auto it = levy.find(nimi);
    if (nähty == levyllä_.end() || it == levy.end()) continue;
    // Whole entries are compared, so an entry this program never read stays.
    it->second.removeIf([&](const Historiamerkintä& m) { return nähty->second.contains(m); });
    if (it->second.isEmpty()) levy.erase(it);
  }
  // New entries are merged into the disk's and sorted, and only then are old entries merged by
  // month.
  for (const auto& [nimi, m] : lisätyt_) lisääMerkintöihin(levy[nimi], m);
  tiivistä(levy, nyt);
  return levy;
}

// The written histories become the disk state. Pending entries and changes are dropped, since a
// result of yhdistä already holds them.
void Historia::tallennettu(Historiat kirjoitettu) {
  levyllä_ = std::move(kirjoitettu);
  lisätyt_.clear();
  muutokset_.clear();
}

void Historia::luettu(Historiat levy) {
  levyllä_ = std::move(levy);
  // Pending changes are applied again, so a learner removed or renamed here does not come back
  // from the file; added entries stay pending.
  for (const Muutos& m : muutokset_) sovella(levyllä_, m);
}

// Entries older than SäilytettäviäPäiviä days before nyt become one entry per local year, month,
// kind and exercise, dated the first of the month at 00:00.
void Historia::tiivistä(Historiat& historiat, const QDateTime& nyt) {
  const QDateTime raja = nyt.addDays(-SäilytettäviäPäiviä);
  using Avain = std::tuple<int, int, int, QString>;  // year, month, kind, exercise
  struct Summa {
    Historiamerkintä m;
    qint64 pisteet = 0, pisteytetyt = 0;  // scores × kerrat, and those kerrat
    bool aloitettu = false;
  };
  for (auto& [nimi, merkinnät] : historiat) {
    if (std::none_of(merkinnät.begin(), merkinnät.end(), [&](const Historiamerkintä& m) { return m.aika < raja; }))
      continue;
    std::map<Avain, Summa> summat;
    Historiamerkinnät uudet;
    for (const Historiamerkintä& m : merkinnät) {
      if (!(m.aika < raja)) {
        uudet.append(m);
        continue;
      }
      const QDate päivä = m.aika.toLocalTime().date();
      Summa& s = summat[{päivä.year(), päivä.month(), int(m.laji), m.harjoitus}];
      if (!s.aloitettu) {
        s.aloitettu = true;
        s.m.aika = QDateTime(QDate(päivä.year(), päivä.month(), 1), QTime(0, 0));
        s.m.laji = m.laji;
        s.m.harjoitus = m.harjoitus;
        s.m.kerrat = 0;
      }
      s.m.kerrat += m.kerrat;
      s.m.merkit += m.merkit;
      s.m.virheet += m.virheet;
      s.m.kestoMs += m.kestoMs;
      // Scores are weighted by kerrat: 80 once and 90 three times give (80 + 270) / 4 = 87.5,
      // which llround makes 88. Unscored entries count in neither sum.
      if (m.pisteet) {
        s.pisteet += *m.pisteet * m.kerrat;
        s.pisteytetyt += m.kerrat;
      }
    }
    Historiamerkinnät summatut;
    for (auto& [avain, s] : summat) {
      if (s.pisteytetyt > 0) s.m.pisteet = std::llround(double(s.pisteet) / double(s.pisteytetyt));
      summatut.append(std::move(s.m));
    }
    // Summed entries come before the newer ones, then all are sorted by time.
    merkinnät = summatut + uudet;
    järjestä(merkinnät);
  }
}

const char* Historia::otsikko() { return kOtsikko; }

QByteArray Historia::tavut(const Historiat& historiat, const Vioittuneet& vioittuneet) {
  QByteArray t = Tavujärjestysmerkki;
  t += kOtsikko;
  t += "\r\n";
  Paikallisajat ajat;
  for (const auto& [nimi, merkinnät] : historiat) {
    QByteArray nimiKenttä;
    LisääKenttä(nimiKenttä, nimi);
    for (const Historiamerkintä& m : merkinnät) {
      t += nimiKenttä;
      t += ';';
      ajat.lisää(t, m.aika, true);
      t += ';' + Lajisana(m.laji).toLatin1() + ';';
      LisääKenttä(t, m.harjoitus);
      t += ';' + QByteArray::number(m.merkit) + ';' + QByteArray::number(m.virheet) + ';' +
           QByteArray::number(m.kestoMs) + ';' + desimaali(m.nopeus()) + ';' + desimaali(m.virheprosentti()) + ';';
      if (m.pisteet) t += QByteArray::number(*m.pisteet);
      t += ';' + QByteArray(m.kesken ? "1" : "0") + ';' + QByteArray::number(m.kerrat) + "\r\n";
    }
  }
  LisääVioittuneet(t, vioittuneet);
  return t;
}

Historia::Luettu Historia::jäsennä(const QByteArray& tavut) {
  Luettu l;
  QList<QStringView> k;
  QList<QString> lainatut;
  QString edellinen;
  Historiamerkinnät* merkinnät = nullptr;
  Paikallisajat ajat;
  l.virhe = TaulukonRivit(
      tavut, kOtsikko, QStringLiteral("tiedoston ensimmäinen rivi ei ole Sormerin historian otsikkorivi"),
      [&](int numero, QStringView rivi) {
        Historiamerkintä m;
        qint64 pisteet = 0;
        std::optional<QDateTime> aika;
        std::optional<Harjoituslaji> laji;
        // A row is rejected unless it has twelve fields and a learner name, and its time and kind
        // parse. It also needs whole numbers for characters, errors and duration, an empty or
        // whole score, kesken 0 or 1, and kerrat above 0.
        const bool ok = Kentät(rivi, k, lainatut) && k.size() == kSarakkeita && !k[0].isEmpty() &&
                        (aika = ajat.lue(k[1])) && (laji = LajiSanasta(k[2].toString())) &&
                        Lukukenttä(k[4], m.merkit) && Lukukenttä(k[5], m.virheet) && Lukukenttä(k[6], m.kestoMs) &&
                        (k[9].isEmpty() || kokonaisluku(k[9], pisteet)) && (k[10] == u"0" || k[10] == u"1") &&
                        Lukukenttä(k[11], m.kerrat) && m.kerrat > 0;
        // nopeus_mrk_min and virheprosentti are for the reader: they
        // follow from the others and are written anew.
        if (!ok) {
          // A rejected row is kept with its number and text rather than dropped.
          l.vioittuneet.append({numero, rivi.toUtf8()});
          return;
        }
        m.aika = *aika;
        m.laji = *laji;
        m.harjoitus = k[3].toString();
        if (!k[9].isEmpty()) m.pisteet = pisteet;
        m.kesken = k[10] == u"1";
        // A learner's lines come together: the list is looked up once.
        if (!merkinnät || k[0] != edellinen) {
          edellinen = k[0].toString();
          merkinnät = &l.historiat[edellinen];
        }
        merkinnät->append(std::move(m));
      });
  // A file put together by hand may hold a learner's lines apart or out of
  // order.
  for (auto& [nimi, m] : l.historiat) järjestä(m);
  return l;
}
