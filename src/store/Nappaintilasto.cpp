/*
 * Keeps per-key typing figures per learner and session, and converts them to and from their
 * semicolon text. Näppäintilasto records keystrokes into lisätyt_ under the current session key.
 * It holds the file as last read or written in levyllä_ and the renamings and removals in
 * muutokset_, and its views merge the two maps. yhdistä replays the changes, the removals made
 * elsewhere and the additions onto the file as read, then tiivistä folds old sessions into the
 * summary under the empty key. Heikoimmat ranks keys by error rate plus slowness against the
 * table's average.
 */
#include "store/Nappaintilasto.h"

#include "store/Taulukko.h"

#include <algorithm>
#include <charconv>

namespace {

const char kOtsikko[] =
    "oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan";
// Must equal the number of ';'-separated names in kOtsikko. jäsennä refuses rows of any other
// width.
constexpr int kSarakkeita = 10;
// Fixed-width, zero-padded fields make the text sort in time order. Map order, lower_bound and the
// string comparisons in luvut and tiivistä therefore act as time comparisons.
const QString kIstunnonMuoto = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// The word written in place of the summary's empty session key, in both directions.
const QString kKooste = QStringLiteral("kooste");

QString istuntoAvain(const QDateTime& t) { return t.toString(kIstunnonMuoto); }

void järjestä(Merkkiluvut& m) {
  // Most frequent first, with ties broken by code point. Entries beyond Sekaannuksia are dropped
  // and their counts go to muutSekaannukset, so the total of confusions is kept.
  std::sort(m.sekaannukset.begin(), m.sekaannukset.end(), [](const Sekaannus& a, const Sekaannus& b) {
    return a.määrä != b.määrä ? a.määrä > b.määrä : a.merkki < b.merkki;
  });
  while (m.sekaannukset.size() > Merkkiluvut::Sekaannuksia) m.muutSekaannukset += m.sekaannukset.takeLast().määrä;
}

void lisääTauluun(Merkkitaulu& kohde, const Merkkitaulu& lähde) {
  // operator[] creates a zeroed entry for a character not yet in kohde, and lisää then adds to it.
  for (const auto& [merkki, luvut] : lähde) kohde[merkki].lisää(luvut);
}

void lisääIstuntoihin(Istunnot& kohde, const Istunnot& lähde) {
  for (const auto& [istunto, taulu] : lähde) lisääTauluun(kohde[istunto], taulu);
}

// --- The text of a field (quoted as Taulukko.h says). A character that no
// editor shows (a control character, a line separator) is written by its
// code, "U+0009".

bool näkymätön(char32_t c) {
  // Counts as unshowable: the C0 and C1 control ranges, the two Unicode line and paragraph
  // separators, surrogates, and values past the Unicode range.
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c > 0x10FFFF ||
         (c >= 0xD800 && c < 0xE000);
}

QString merkkiTekstinä(char32_t c) {
  // At least four hex digits: a tab (9) gives "U+0009".
  if (näkymätön(c)) return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
  return QString::fromUcs4(&c, 1);
}

void lisääLuku(QByteArray& ulos, qint64 x) {
  char puskuri[24];
  // 24 bytes hold any qint64 in decimal (at most 20 characters with the sign), so to_chars cannot
  // run out of room.
  const auto [loppu, virhe] = std::to_chars(puskuri, puskuri + sizeof puskuri, x);
  ulos.append(puskuri, loppu - puskuri);
}

QString sekaannuksetTekstinä(const Merkkiluvut& m) {
  QString t;
  for (const Sekaannus& s : m.sekaannukset) {
    if (!t.isEmpty()) t += u' ';
    t += merkkiTekstinä(s.merkki) + u':' + QString::number(s.määrä);
  }
  return t;
}

// --- Reading a line.

bool merkki(QStringView s, char32_t& c) {
  // The code form is accepted only for unshowable characters and only with at most six hex digits,
  // so "U+0041" is refused and each character has one spelling.
  if (s.size() > 2 && s.startsWith(u"U+")) {
    bool ok = false;
    const uint arvo = s.mid(2).toUInt(&ok, 16);
    if (!ok || s.size() > 8 || !näkymätön(arvo)) return false;
    c = arvo;
    return true;
  }
  // Otherwise the field must be exactly one character: one UTF-16 unit or a surrogate pair.
  if (s.size() == 1) {
    c = s[0].unicode();
  } else if (s.size() == 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate()) {
    c = QChar::surrogateToUcs4(s[0], s[1]);
  } else {
    return false;
  }
  // A raw unshowable character is refused as well, for the same reason.
  return !näkymätön(c);
}

// "e:3 r:1", each entry a character (or its code) and a count.
bool sekaannukset(QStringView s, Merkkiluvut& m) {
  qsizetype i = 0;
  while (i < s.size()) {
    // From the second entry on, exactly one blank must come before each entry, so a leading or
    // doubled blank fails.
    if (!m.sekaannukset.isEmpty()) {
      if (s[i] != u' ') return false;
      ++i;
    }
    const qsizetype kaksoispiste = [&] {
      // The character may itself be ':' or a blank, so its end is found
      // from its own length, not by searching.
      if (s.mid(i).startsWith(u"U+")) return s.indexOf(u':', i);
      // A literal character spans one unit, or two for a surrogate pair: "::2" reads as ':'
      // counted twice.
      return i + (s[i].isHighSurrogate() ? 2 : 1);
    }();
    // A high surrogate at the end can put kaksoispiste past the text, so the bounds are checked
    // first.
    if (kaksoispiste < 0 || kaksoispiste >= s.size() || s[kaksoispiste] != u':') return false;
    char32_t c = 0;
    if (!merkki(s.mid(i, kaksoispiste - i), c)) return false;
    qsizetype loppu = s.indexOf(u' ', kaksoispiste + 1);
    if (loppu < 0) loppu = s.size();
    qint64 määrä = 0;
    // A count of zero is refused, and so is a character that is already listed.
    if (!Lukukenttä(s.mid(kaksoispiste + 1, loppu - kaksoispiste - 1), määrä) || määrä == 0) return false;
    for (const Sekaannus& e : m.sekaannukset)
      if (e.merkki == c) return false;
    m.sekaannukset.append({c, määrä});
    i = loppu;
  }
  // A row listing more entries than Sekaannuksia is treated as damaged.
  return m.sekaannukset.size() <= Merkkiluvut::Sekaannuksia;
}

}  // namespace

bool LasketaanAikaan(bool rivinEnsimmäinen, qint64 väliMs) {
  // The first key of a line has no keystroke before it on that line, and a negative or overlong
  // gap is a pause. Neither counts toward the timing.
  return !rivinEnsimmäinen && väliMs >= 0 && väliMs <= PisinAjastettuVäliMs;
}

void Merkkiluvut::lisääSekaannus(char32_t merkki, qint64 määrä) {
  // Adds to an existing entry or appends a new one; järjestä then restores the order and the cap.
  bool löytyi = false;
  for (Sekaannus& s : sekaannukset)
    if (s.merkki == merkki) {
      s.määrä += määrä;
      löytyi = true;
    }
  if (!löytyi) sekaannukset.append({merkki, määrä});
  järjestä(*this);
}

void Merkkiluvut::lisää(const Merkkiluvut& m) {
  yritykset += m.yritykset;
  virheet += m.virheet;
  ajastetut += m.ajastetut;
  aikaMs += m.aikaMs;
  ylimääräiset += m.ylimääräiset;
  muutSekaannukset += m.muutSekaannukset;
  // Lists are merged character by character. A character moved into muutSekaannukset earlier stays
  // counted there and is not moved back.
  for (const Sekaannus& s : m.sekaannukset) {
    auto it = std::find_if(sekaannukset.begin(), sekaannukset.end(),
                           [&](const Sekaannus& e) { return e.merkki == s.merkki; });
    if (it != sekaannukset.end())
      it->määrä += s.määrä;
    else
      sekaannukset.append(s);
  }
  järjestä(*this);
}

// An untried key gives 0, so there is no division by zero: 3 errors in 40 tries give 7.5.
double Merkkiluvut::virheprosentti() const { return yritykset > 0 ? 100.0 * double(virheet) / double(yritykset) : 0; }

std::optional<double> Merkkiluvut::keskiaikaMs() const {
  if (ajastetut <= 0) return std::nullopt;
  return double(aikaMs) / double(ajastetut);
}

// The mean is over all timed keystrokes together rather than a mean of per-key means: a key timed
// 100 times weighs 100 times one timed once.
std::optional<double> Keskiaika(const Merkkitaulu& taulu) {
  qint64 aika = 0, lkm = 0;
  for (const auto& [merkki, m] : taulu) {
    aika += m.aikaMs;
    lkm += m.ajastetut;
  }
  if (lkm <= 0) return std::nullopt;
  return double(aika) / double(lkm);
}

std::optional<double> Heikkouspisteet(const Merkkiluvut& m, std::optional<double> kaikkienKeskiaikaMs) {
  // Keys with too few tries get no score and are left out of Heikoimmat.
  if (m.yritykset < HeikkoudenVähimmäisyritykset) return std::nullopt;
  double pisteet = m.virheprosentti();
  const std::optional<double> oma = m.keskiaikaMs();
  // Adds HitaudenPaino times the relative excess. A key at 300 ms against a mean of 200 ms adds
  // HitaudenPaino × 0.5, and a faster key lowers the score.
  if (oma && kaikkienKeskiaikaMs && *kaikkienKeskiaikaMs > 0 && m.ajastetut >= HitaudenVähimmäisajastetut)
    pisteet += HitaudenPaino * (*oma / *kaikkienKeskiaikaMs - 1.0);
  return pisteet;
}

QList<Heikkous> Heikoimmat(const Merkkitaulu& taulu, int n, const std::function<bool(char32_t)>& mukaan) {
  const std::optional<double> kaikki = Keskiaika(taulu);
  QList<Heikkous> h;
  for (const auto& [merkki, m] : taulu) {
    if (mukaan && !mukaan(merkki)) continue;
    if (const std::optional<double> p = Heikkouspisteet(m, kaikki)) h.append({merkki, *p});
  }
  // Highest score first, with ties by code point, so the order does not depend on the table's
  // iteration.
  std::stable_sort(h.begin(), h.end(), [](const Heikkous& a, const Heikkous& b) {
    return a.pisteet != b.pisteet ? a.pisteet > b.pisteet : a.merkki < b.merkki;
  });
  // A negative n gives an empty list; resize is only reached when the list is too long.
  if (h.size() > n) h.resize(std::max(n, 0));
  return h;
}

QByteArray NäppäintilastoCsv(const Merkkitaulu& taulu) {
  auto desimaali = [](double x) { return QByteArray::number(x, 'f', 1).replace('.', ','); };
  QByteArray t = "merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan\n";
  for (const auto& [merkki, m] : taulu) {
    // Characters only ever typed as extras have no tries and are left out.
    if (m.yritykset <= 0) continue;
    LisääKenttä(t, merkkiTekstinä(merkki));
    t += ';' + QByteArray::number(m.yritykset) + ';' + QByteArray::number(m.virheet) + ';' +
         desimaali(m.virheprosentti()) + ';';
    if (const auto aika = m.keskiaikaMs()) t += desimaali(*aika);
    t += ';';
    // The first confusion is the most frequent one, because järjestä keeps the list sorted.
    if (!m.sekaannukset.isEmpty()) LisääKenttä(t, merkkiTekstinä(m.sekaannukset.first().merkki));
    t += '\n';
  }
  return t;
}

// A session key exists from construction, so keystrokes recorded before aloitaIstunto still land
// under a key.
Näppäintilasto::Näppäintilasto() : istunto_(istuntoAvain(QDateTime::currentDateTime())) {}

void Näppäintilasto::aloitaIstunto(const QDateTime& alku) { istunto_ = istuntoAvain(alku); }

void Näppäintilasto::kirjaa(const QString& oppilas, const Näppäinlyönti& l) {
  // An empty learner name or an odotettu of 0 records nothing here. Extra characters go through
  // kirjaaYlimääräinen.
  if (oppilas.isEmpty() || l.odotettu == 0) return;
  Merkkiluvut& m = lisätyt_[oppilas][istunto_][l.odotettu];
  ++m.yritykset;
  if (!l.oikein) {
    ++m.virheet;
    // A missing character (no kirjoitettu) counts as an error without a confusion.
    if (l.kirjoitettu && *l.kirjoitettu != l.odotettu) m.lisääSekaannus(*l.kirjoitettu);
  }
  // A missing character had no keystroke to time.
  if (l.kirjoitettu && l.väliMs && LasketaanAikaan(l.rivinEnsimmäinen, *l.väliMs)) {
    ++m.ajastetut;
    m.aikaMs += *l.väliMs;
  }
}

void Näppäintilasto::kirjaaYlimääräinen(const QString& oppilas, char32_t kirjoitettu) {
  if (oppilas.isEmpty() || kirjoitettu == 0) return;
  ++lisätyt_[oppilas][istunto_][kirjoitettu].ylimääräiset;
}

// Renaming onto an existing name merges the two: equal session keys add their tables together
// rather than one replacing the other.
void Näppäintilasto::sovella(Oppilaat& o, const Muutos& m) {
  const auto it = o.find(m.nimi);
  if (it == o.end()) return;
  if (m.uusi.isEmpty()) {
    o.erase(it);
    return;
  }
  if (m.uusi == m.nimi) return;
  // The sessions are moved out before erase, because erasing invalidates it and o[m.uusi] may
  // insert a new entry.
  const Istunnot vanhat = std::move(it->second);
  o.erase(it);
  lisääIstuntoihin(o[m.uusi], vanhat);
}

// The removal is queued even when neither map knows the name, so that it reaches the file's
// entries at the next save.
void Näppäintilasto::poistaOppilas(const QString& nimi) {
  const Muutos m{nimi, {}};
  sovella(levyllä_, m);
  sovella(lisätyt_, m);
  muutokset_.append(m);
}

void Näppäintilasto::nimeäUudelleen(const QString& vanha, const QString& uusi) {
  // A same-name rename is ignored, and so is an empty new name, which sovella would read as a
  // removal.
  if (vanha == uusi || uusi.isEmpty()) return;
  const Muutos m{vanha, uusi};
  sovella(levyllä_, m);
  sovella(lisätyt_, m);
  muutokset_.append(m);
}

Merkkitaulu Näppäintilasto::luvut(const QString& oppilas, Jakso jakso, const QDateTime& nyt) const {
  Merkkitaulu t;
  const Istunnot* osat[] = {nullptr, nullptr};
  if (const auto it = levyllä_.find(oppilas); it != levyllä_.end()) osat[0] = &it->second;
  if (const auto it = lisätyt_.find(oppilas); it != lisätyt_.end()) osat[1] = &it->second;
  QString alku;  // the first session taken; the summary's empty key is before all
  QString loppu;  // empty: no end
  switch (jakso) {
    case Jakso::Kaikki: break;
    // The sessions from the same clock time seven days back onward, compared as text.
    case Jakso::Viikko: alku = istuntoAvain(nyt.addDays(-7)); break;
    case Jakso::ViimeisinIstunto:
      for (const Istunnot* o : osat)
        if (o && !o->empty()) alku = std::max(alku, o->rbegin()->first);
      if (alku.isEmpty()) return t;  // only the summary: no session to show
      // Limits the result to that one key in both maps, since a session can be partly saved and
      // partly added since.
      loppu = alku;
      break;
  }
  for (const Istunnot* o : osat) {
    if (!o) continue;
    // An empty alku starts at the first key, which is the summary's.
    for (auto it = o->lower_bound(alku); it != o->end(); ++it) {
      if (!loppu.isEmpty() && it->first > loppu) break;
      if (jakso != Jakso::Kaikki && it->first.isEmpty()) continue;
      lisääTauluun(t, it->second);
    }
  }
  return t;
}

QStringList Näppäintilasto::oppilaat() const {
  QStringList n;
  // Merges the two sorted name sets, so each name appears once and in order.
  auto i = levyllä_.begin(), j = lisätyt_.begin();
  while (i != levyllä_.end() || j != lisätyt_.end()) {
    if (j == lisätyt_.end() || (i != levyllä_.end() && i->first < j->first)) {
      n << (i++)->first;
    } else if (i == levyllä_.end() || j->first < i->first) {
      n << (j++)->first;
    } else {
      n << i->first;
      ++i;
      ++j;
    }
  }
  return n;
}

void Näppäintilasto::tiivistä(Oppilaat& oppilaat, const QDateTime& nyt) {
  const QString raja = istuntoAvain(nyt.addDays(-SäilytettäviäPäiviä));
  for (auto& [nimi, istunnot] : oppilaat) {
    Merkkitaulu kooste;
    int monesko = 0;  // counted from the newest
    // Walks from newest to oldest. The summary's empty key sorts first, so reaching it ends the
    // walk.
    for (auto it = istunnot.end(); it != istunnot.begin();) {
      --it;
      if (it->first.isEmpty()) break;
      // The newest session is kept even when older than raja. After the first session that fails
      // either test, every older one fails too.
      const bool pidetään = monesko == 0 || (monesko < SäilytettäviäIstuntoja && it->first >= raja);
      ++monesko;
      if (pidetään) continue;
      lisääTauluun(kooste, it->second);
      // erase returns the iterator after the removed session, and the loop's --it then reaches the
      // next older one.
      it = istunnot.erase(it);
    }
    // The summary is a sum, so running tiivistä again on its own output changes nothing.
    if (!kooste.empty()) lisääTauluun(istunnot[QString()], kooste);
  }
}

const char* Näppäintilasto::otsikko() { return kOtsikko; }

QByteArray Näppäintilasto::tavut(const Oppilaat& oppilaat, const QList<QPair<int, QByteArray>>& vioittuneet) {
  QByteArray t = Tavujärjestysmerkki;
  t += kOtsikko;
  t += "\r\n";
  for (const auto& [nimi, istunnot] : oppilaat) {
    QByteArray nimiKenttä;
    LisääKenttä(nimiKenttä, nimi);
    for (const auto& [istunto, taulu] : istunnot) {
      const QByteArray alku = nimiKenttä + ';' + (istunto.isEmpty() ? kKooste : istunto).toUtf8() + ';';
      for (const auto& [merkki, m] : taulu) {
        t += alku;
        LisääKenttä(t, merkkiTekstinä(merkki));
        // This column order must match the indices of luvut in jäsennä.
        for (const qint64 x : {m.yritykset, m.virheet, m.ajastetut, m.aikaMs, m.ylimääräiset}) {
          t += ';';
          lisääLuku(t, x);
        }
        t += ';';
        if (!m.sekaannukset.isEmpty()) LisääKenttä(t, sekaannuksetTekstinä(m));
        t += ';';
        lisääLuku(t, m.muutSekaannukset);
        t += "\r\n";
      }
    }
  }
  // Lines that could not be read are appended, so a save does not drop them.
  LisääVioittuneet(t, vioittuneet);
  return t;
}

Näppäintilasto::Luettu Näppäintilasto::jäsennä(const QByteArray& tavut) {
  Luettu l;
  QList<QStringView> k;
  QList<QString> lainatut;
  QString edellinenIstunto;  // checked once for the rows that follow
  QString edellinenOppilas, taulunIstunto;
  Istunnot* oppilas = nullptr;
  Merkkitaulu* taulu = nullptr;
  l.virhe = TaulukonRivit(
      tavut, kOtsikko, QStringLiteral("tiedoston ensimmäinen rivi ei ole Sormerin näppäintilaston otsikkorivi"),
      [&](int numero, QStringView rivi) {
        auto vioittunut = [&] { l.vioittuneet.append({numero, rivi.toUtf8()}); };
        // A row without a learner name is damaged.
        if (!Kentät(rivi, k, lainatut) || k.size() != kSarakkeita || k[0].isEmpty()) {
          vioittunut();
          return;
        }
        QString istunto;
        if (k[1] != kKooste) {
          // Date and time apart: a local time that a clock change skips is
          // still a session's name.
          if (k[1] != edellinenIstunto) {
            // The same format as istuntoAvain, so a session read back compares and sorts with
            // sessions recorded here.
            if (k[1].size() != 19 || k[1][10] != u' ' ||
                !QDate::fromString(k[1].first(10).toString(), QStringLiteral("yyyy-MM-dd")).isValid() ||
                !QTime::fromString(k[1].last(8).toString(), QStringLiteral("HH:mm:ss")).isValid()) {
              vioittunut();
              return;
            }
            edellinenIstunto = k[1].toString();
          }
          istunto = edellinenIstunto;
        }
        char32_t c = 0;
        Merkkiluvut m;
        qint64 luvut[5];
        bool ok = merkki(k[2], c);
        for (int j = 0; ok && j < 5; ++j) ok = Lukukenttä(k[3 + j], luvut[j]);
        if (ok) {
          m.yritykset = luvut[0];
          m.virheet = luvut[1];
          m.ajastetut = luvut[2];
          m.aikaMs = luvut[3];
          m.ylimääräiset = luvut[4];
          // Errors and timed keystrokes cannot exceed tries; ylimääräiset has no such bound.
          ok = m.virheet <= m.yritykset && m.ajastetut <= m.yritykset && sekaannukset(k[8], m) &&
               Lukukenttä(k[9], m.muutSekaannukset);
        }
        if (!ok) {
          vioittunut();
          return;
        }
        // Rows of one learner and session come together: their tables are
        // looked up once.
        if (!oppilas || k[0] != edellinenOppilas) {
          edellinenOppilas = k[0].toString();
          oppilas = &l.oppilaat[edellinenOppilas];
          taulu = nullptr;
        }
        if (!taulu || istunto != taulunIstunto) {
          taulunIstunto = istunto;
          taulu = &(*oppilas)[istunto];
        }
        // The same row twice (two files put together) adds up.
        if (const auto [paikka, uusi] = taulu->try_emplace(c); uusi)
          paikka->second = std::move(m);
        else
          paikka->second.lisää(m);
      });
  return l;
}

Oppilaat Näppäintilasto::yhdistä(Oppilaat levy, const QStringList& poistetutMuualla, const QDateTime& nyt) const {
  // Renamings and removals come first, so the file's entries under an old name move before this
  // program's additions are added.
  for (const Muutos& m : muutokset_) sovella(levy, m);
  // Only the sessions this program saw of a learner removed elsewhere: a
  // learner of the same name added after the removal keeps what it has.
  for (const QString& nimi : poistetutMuualla) {
    const auto nähty = levyllä_.find(nimi);
    const auto it = levy.find(nimi);
    if (nähty == levyllä_.end() || it == levy.end()) continue;
    // Every session seen is erased, including the summary key if it was seen. Sessions others
    // added after that read remain.
    for (const auto& [istunto, taulu] : nähty->second) it->second.erase(istunto);
    if (it->second.empty()) levy.erase(it);
  }
  // lisätyt_ already has each renaming and removal applied, because poistaOppilas and
  // nimeäUudelleen apply it when called.
  for (const auto& [nimi, istunnot] : lisätyt_) lisääIstuntoihin(levy[nimi], istunnot);
  tiivistä(levy, nyt);
  return levy;
}

void Näppäintilasto::tallennettu(Oppilaat kirjoitettu) {
  // The caller passes exactly what was written. Pending additions and changes are then in it, so
  // they are cleared.
  levyllä_ = std::move(kirjoitettu);
  lisätyt_.clear();
  muutokset_.clear();
}

void Näppäintilasto::luettu(Oppilaat levy) {
  levyllä_ = std::move(levy);
  // Pending renamings and removals are replayed onto the fresh read so the view shows what the
  // next save will write. lisätyt_ is left as it is.
  for (const Muutos& m : muutokset_) sovella(levyllä_, m);
}
