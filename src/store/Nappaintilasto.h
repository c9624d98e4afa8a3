#pragma once
// Which keys are weak: for each learner and each expected character, how
// often it was typed, how often wrongly, what was typed in its place and how
// long its keystrokes took. Counts only, never a log of keystrokes.
//
// The figures are kept per learner per session, a session being one run of
// the program (its start), so that "all time", "the last 7 days" and "the
// last session" can be told apart. The program holds two things: the file as
// it last read or wrote it, and what it added since (deltas). A save adds the
// deltas to the file as it then stands (NappaintilastoTiedosto.h), so that
// two programs on one folder add up instead of overwriting each other.
//
// What is counted:
// - A keystroke judged against an expected character is one attempt of that
//   character; a wrong or missing one is also an error. A wrong one adds the
//   character typed instead to the character's confusions; a missing one
//   adds none (nothing was typed).
// - A keystroke's time (from the previous keystroke) counts toward its
//   character's speed only by the rule of LasketaanAikaan.
// - An extra keystroke, typed where nothing was expected (a doubled letter,
//   a letter too many), goes against no expected character: no key was
//   asked for, so none's attempts, errors or speed change. It is counted on
//   the character that was typed (ylimääräiset), which tells a teacher which
//   key slips in uncalled.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

#include "store/Tiedostotila.h"

// A keystroke's time counts unless it is the first key of a line (the
// learner was reading the line) or it came after a pause of more than
// PisinAjastettuVäliMs (a break, not slowness). A negative span (a clock
// set back) never counts.
inline constexpr qint64 PisinAjastettuVäliMs = 5000;
bool LasketaanAikaan(bool rivinEnsimmäinen, qint64 väliMs);

// One expected character as a drill judged it.
struct Näppäinlyönti {
  char32_t odotettu = 0;
  std::optional<char32_t> kirjoitettu;  // nullopt: missing, nothing typed for it
  bool oikein = false;
  bool rivinEnsimmäinen = false;
  std::optional<qint64> väliMs;  // since the previous keystroke; nullopt when not measured
};

struct Sekaannus {
  char32_t merkki = 0;  // typed instead
  qint64 määrä = 0;
  bool operator==(const Sekaannus&) const = default;
};

// One character's figures over some sessions.
struct Merkkiluvut {
  // The confusions kept one by one; the rarer are only counted.
  static constexpr int Sekaannuksia = 8;

  qint64 yritykset = 0;
  qint64 virheet = 0;       // wrong or missing; never more than yritykset
  qint64 ajastetut = 0;     // attempts whose time counted; never more than yritykset
  qint64 aikaMs = 0;        // their summed time
  qint64 ylimääräiset = 0;  // this character typed where nothing was expected
  // Most frequent first, equal counts by character code; at most Sekaannuksia.
  QList<Sekaannus> sekaannukset;
  qint64 muutSekaannukset = 0;  // confusions beyond those kept

  void lisää(const Merkkiluvut& m);
  void lisääSekaannus(char32_t merkki, qint64 määrä = 1);
  // Errors in per cent of attempts; 0 without attempts.
  double virheprosentti() const;
  // Mean time of the timed keystrokes; nullopt when none was timed.
  std::optional<double> keskiaikaMs() const;
  bool operator==(const Merkkiluvut&) const = default;
};

using Merkkitaulu = std::map<char32_t, Merkkiluvut>;
// Session start ("2025-03-14 09:05:12", local time, so that the text sorts
// in time order) to its figures; the empty key is the summary of the sessions
// folded away (Näppäintilasto::tiivistä).
using Istunnot = std::map<QString, Merkkitaulu>;
// Learner name to sessions.
using Oppilaat = std::map<QString, Istunnot>;

// The weakest keys. A character counts only with at least
// HeikkoudenVähimmäisyritykset attempts; its score is
//
//   pisteet = virheprosentti + HitaudenPaino × (keskiaika / kaikkien keskiaika − 1)
//
// where "kaikkien keskiaika" is the mean time of every timed keystroke of the
// table. A character 40 % slower than the learner's mean scores 10 points,
// as much as 10 points of error per cent; a faster one scores below its
// error rate. The slowness term is left out (0) for a character with fewer
// than HitaudenVähimmäisajastetut timed keystrokes.
inline constexpr qint64 HeikkoudenVähimmäisyritykset = 20;
inline constexpr qint64 HitaudenVähimmäisajastetut = 10;
inline constexpr double HitaudenPaino = 25.0;

// The mean time of every timed keystroke in the table; nullopt when none.
std::optional<double> Keskiaika(const Merkkitaulu& taulu);
// The score above; nullopt for a character with too few attempts.
std::optional<double> Heikkouspisteet(const Merkkiluvut& m, std::optional<double> kaikkienKeskiaikaMs);

struct Heikkous {
  char32_t merkki = 0;
  double pisteet = 0;
};
// The n characters with the highest scores, highest first; equal scores by
// character code. mukaan, when given, chooses the characters that may be
// named (letters only, say).
QList<Heikkous> Heikoimmat(const Merkkitaulu& taulu, int n, const std::function<bool(char32_t)>& mukaan = {});

// A learner's figures for a script, UTF-8, LF line ends, one line per
// character with attempts, by character code, under the header
//   merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan
// with a decimal comma and one decimal; keskiaika_ms is empty when no
// keystroke of the character was timed, useimmin_sen_sijaan (the character
// most often typed in its place) when it was never confused.
QByteArray NäppäintilastoCsv(const Merkkitaulu& taulu);

class Näppäintilasto {
public:
  // The session of this program run begins now; aloitaIstunto moves it
  // (tests, or a start that knows its moment better).
  Näppäintilasto();
  void aloitaIstunto(const QDateTime& alku);
  const QString& istunto() const { return istunto_; }

  // --- Recording, for the current learner oppilas.
  void kirjaa(const QString& oppilas, const Näppäinlyönti& lyönti);
  void kirjaaYlimääräinen(const QString& oppilas, char32_t kirjoitettu);

  // --- Learners. Both apply at once to what is shown, and to the file at
  // the next save: the removal as a fact (every row of that name goes, this
  // program's deltas too), the renaming by moving every row of vanha to uusi
  // (added to what uusi may already have).
  void poistaOppilas(const QString& nimi);
  void nimeäUudelleen(const QString& vanha, const QString& uusi);

  // --- What is shown: the file as last read or written plus the deltas.
  enum class Jakso {
    Kaikki,           // all time
    Viikko,           // sessions begun in the 7 days before nyt
    ViimeisinIstunto  // the learner's newest session (this run's, once it practised)
  };
  Merkkitaulu luvut(const QString& oppilas, Jakso jakso = Jakso::Kaikki,
                    const QDateTime& nyt = QDateTime::currentDateTime()) const;
  // Learners with figures, in name order.
  QStringList oppilaat() const;

  // --- The file and its bound.
  // Sessions begun more than SäilytettäviäPäiviä days before a save, and
  // all but a learner's newest SäilytettäviäIstuntoja, are added into one
  // summary row per learner and character; a learner's newest session is
  // never folded. A year of daily practice stays at some 30 sessions a
  // learner, each of at most one row per character practised.
  static constexpr int SäilytettäviäPäiviä = 30;
  static constexpr int SäilytettäviäIstuntoja = 60;
  static void tiivistä(Oppilaat& oppilaat, const QDateTime& nyt);

  // The file's content parsed. A line that is not a row of ours is kept as
  // it stands (vioittuneet, with its line number) so that a save never
  // destroys what it could not read; virhe tells why the whole file cannot
  // be taken (not our header, not UTF-8), and then nothing may be written
  // over it.
  struct Luettu {
    Oppilaat oppilaat;
    QList<QPair<int, QByteArray>> vioittuneet;
    QString virhe;
  };
  static Luettu jäsennä(const QByteArray& tavut);
  // The file's content: UTF-8 with a byte-order mark, CR LF line ends, the
  // header, the rows by name, session and character code, then the damaged
  // lines unchanged.
  static QByteArray tavut(const Oppilaat& oppilaat, const QList<QPair<int, QByteArray>>& vioittuneet = {});
  static const char* otsikko();

  // --- The save's side (NappaintilastoTiedosto.cpp).
  // True when a save has something to write.
  bool onTallennettavaa() const { return !lisätyt_.empty() || !muutokset_.isEmpty(); }
  // levyllä as the file stands under the lock: this program's renamings and
  // removals, then the removals recorded elsewhere (poistetutMuualla, names
  // removed in the user list since this program last saved) for the
  // sessions this program had seen of them, then the deltas, then the
  // folding of old sessions.
  Oppilaat yhdistä(Oppilaat levyllä, const QStringList& poistetutMuualla, const QDateTime& nyt) const;
  // After a save wrote kirjoitettu: it is now what the file holds, and the
  // deltas and the pending changes are in it.
  void tallennettu(Oppilaat kirjoitettu);
  // After a read: the file's content replaces what was read before; the
  // deltas and pending changes stay for the next save.
  void luettu(Oppilaat levyllä);

  // The file as this program last read or wrote it, for the bookkeeping's
  // stale-read guard.
  Tiedostotila tiedosto;
  // Removals of users in the folder's bookkeeping are news when recorded
  // after this generation of Kayttaja.Dat; -1 until the first read.
  qint64 poistojenSukupolvi = -1;

private:
  struct Muutos {
    QString nimi, uusi;  // uusi empty: a removal
  };
  static void sovella(Oppilaat& o, const Muutos& m);

  QString istunto_;
  Oppilaat levyllä_;
  Oppilaat lisätyt_;
  QList<Muutos> muutokset_;
};
