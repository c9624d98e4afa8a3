#pragma once
// Every exercise a learner finished or left part-way, dated: the history
// behind the progress charts, the class overview and the command line's
// export. One entry per exercise, never per keystroke.
//
// As with the per-key figures (Nappaintilasto.h) the program holds the file
// as it last read or wrote it and the entries it added since; a save adds
// those to the file as it then stands (HistoriaTiedosto.h), so that two
// programs on one folder both keep their entries.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "store/Taulukko.h"
#include "store/Tiedostotila.h"

enum class Harjoituslaji {
  Näppäinharjoitus,  // one of the graded key lessons; harjoitus is its number
  Kirjainharjoitus,  // a drill of chosen letters; harjoitus is the letters
  Tekstiharjoitus,   // a prose text; harjoitus is its file name
  Nopeustesti,       // the ten-minute test; harjoitus is the text's file name
  Peli               // a game; harjoitus is the game's name, pisteet its score
};
// The word in the file and the command line's export: "nappain", "kirjain",
// "teksti", "nopeustesti", "peli".
QString Lajisana(Harjoituslaji laji);
std::optional<Harjoituslaji> LajiSanasta(const QString& sana);

// Characters per minute over kestoMs; 0 without time.
double MerkkejäMinuutissa(qint64 merkit, qint64 kestoMs);
// Errors in per cent of characters; 0 without characters.
double VirheitäProsentteina(qint64 merkit, qint64 virheet);

// Local wall-clock times of many moments as the file and the export write
// them, "2026-03-14T09:05:12", looking at the time zone once a day instead
// of once a moment (each look costs the C library a look at the zone's
// file; a class's file holds tens of thousands of moments). In the hour
// that the clocks repeat a bare time is ambiguous: the C library picks a
// pass by its previous call, so there the file's text carries the UTC
// offset ("2026-10-25T03:10:00+02:00").
class Paikallisajat {
public:
  // siirrolla: the offset in a repeated hour, as the file needs it.
  void lisää(QByteArray& ulos, const QDateTime& aika, bool siirrolla);
  // The moment of a text that lisää writes; nullopt for any other text. A
  // moment outside a day of a clock change comes with its day's offset
  // (Qt::OffsetFromUTC), which shows the same local date and time.
  std::optional<QDateTime> lue(QStringView teksti);

private:
  struct Päivä {
    bool siirtymä = false;  // the clocks change on the day
    int siirto = 0;         // the offset at its start
  };
  const Päivä& päivä(QDate d);
  std::map<qint64, Päivä> päivät_;
};

struct Historiamerkintä {
  QDateTime aika;  // when it ended, local time, whole seconds (see Paikallisajat::lue)
  Harjoituslaji laji = Harjoituslaji::Näppäinharjoitus;
  QString harjoitus;
  qint64 merkit = 0;   // characters typed, as the exercise's own result counts them
  qint64 virheet = 0;  // of those, wrong
  qint64 kestoMs = 0;  // time typed, pauses of more than 5 s left out
  std::optional<qint64> pisteet;  // a game's score
  bool kesken = false;  // closed before its end
  // How many exercises this entry stands for: 1, or more for an entry that
  // sums old ones (Historia::tiivistä), dated at the start of its month.
  qint64 kerrat = 1;

  double nopeus() const { return MerkkejäMinuutissa(merkit, kestoMs); }
  double virheprosentti() const { return VirheitäProsentteina(merkit, virheet); }
  bool operator==(const Historiamerkintä&) const = default;
};

// A learner's entries, oldest first; learner name to entries.
using Historiamerkinnät = QList<Historiamerkintä>;
using Historiat = std::map<QString, Historiamerkinnät>;

class Historia {
public:
  // --- Recording, for the current learner; an empty name records nothing.
  // The time is cut to whole seconds and a control character of harjoitus
  // (a line break would break the file's line) becomes a blank.
  void lisää(const QString& oppilas, Historiamerkintä merkintä);

  // --- Learners. Both apply at once to what is shown and to the file at the
  // next save: the removal as a fact, the renaming by moving every entry of
  // vanha to uusi.
  void poistaOppilas(const QString& nimi);
  void nimeäUudelleen(const QString& vanha, const QString& uusi);

  // --- What is shown: the file as last read or written plus the entries
  // added since, oldest first.
  Historiamerkinnät merkinnät(const QString& oppilas) const;
  QStringList oppilaat() const;

  // --- The file and its bound.
  // Entries older than SäilytettäviäPäiviä days before a save are summed
  // into one entry per learner, calendar month, kind and exercise, dated at
  // the month's first day 00:00 local time: kerrat, merkit, virheet and
  // kestoMs are the sums, so no count, character, error or minute is lost,
  // and speed and error per cent become the month's over all its time. The
  // score is the mean of the scores summed (each weighted by its kerrat,
  // rounded): a game's record lies in its top-ten table, and the mean is
  // right whichever way a game's scores go (the reaction game's smaller is
  // better). kesken is false. Summing what is summed changes nothing. A
  // year of daily practice stays whole.
  static constexpr int SäilytettäviäPäiviä = 400;
  static void tiivistä(Historiat& historiat, const QDateTime& nyt);

  // The file's content parsed. A line that is not an entry of ours is kept
  // as it stands (vioittuneet) so that a save never destroys what it could
  // not read; virhe tells why the whole file cannot be taken (not our
  // header, not UTF-8), and then nothing may be written over it.
  struct Luettu {
    Historiat historiat;
    Vioittuneet vioittuneet;
    QString virhe;
  };
  static Luettu jäsennä(const QByteArray& tavut);
  // The content: UTF-8 with a byte-order mark, CR LF line ends, the header,
  // the entries by learner and then oldest first, then the damaged lines
  // unchanged.
  static QByteArray tavut(const Historiat& historiat, const Vioittuneet& vioittuneet = {});
  static const char* otsikko();

  bool onTallennettavaa() const { return !lisätyt_.empty() || !muutokset_.isEmpty(); }
  // levyllä as the file stands under the lock: this program's renamings and
  // removals, the removals recorded elsewhere for the entries this program
  // had seen of them, then the entries added, then the summing.
  Historiat yhdistä(Historiat levyllä, const QStringList& poistetutMuualla, const QDateTime& nyt) const;
  void tallennettu(Historiat kirjoitettu);
  void luettu(Historiat levyllä);

  Tiedostotila tiedosto;
  qint64 poistojenSukupolvi = -1;

private:
  struct Muutos {
    QString nimi, uusi;  // uusi empty: a removal
  };
  static void sovella(Historiat& h, const Muutos& m);

  Historiat levyllä_;
  Historiat lisätyt_;
  QList<Muutos> muutokset_;
};
