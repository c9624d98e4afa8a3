#pragma once
// What the files of our own in the working folder (Nappaintilasto.csv,
// Historia.csv) share around their content: reading one into the program,
// saving one by the rules of the shared files, and the checks of the command
// line's exports. Each file brings its parse and its merge; the locking, the
// stale-read guard, the removals from the bookkeeping and the Finnish reasons
// are here once.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "store/Taulukko.h"
#include "store/Yhteiskaytto.h"

// How the messages name a file and what it holds.
struct Taulukonsanat {
  const char* tiedosto;    // "Nappaintilasto.csv"
  QString partitiivi;      // "Näppäintilastoa", to begin a sentence
  QString perusmuoto;      // "näppäintilasto"
  QString illatiivi;       // "näppäintilastoon"
  QString uudet;           // "Uusia lukuja", what a save would add
  QString kokonaisuus;     // "tilasto", what an export prints
};

// Why a file that exists could not be read, in Finnish; empty when it is
// missing (an empty file, not a fault).
QString Lukuvirhe(const QString& polku);
// "3, 7, 12": the line numbers, the first ten and "…" for more.
QString Rivinumerot(const Vioittuneet& vioittuneet);

// A file's content as its own code parses it.
struct Taulukonjäsennys {
  QString virhe;  // not ours as a whole: nothing may be written over it
  Vioittuneet vioittuneet;
};

// The start's read. jäsennä gets the content (nullptr for a missing file);
// it takes the content in only when it returns no virhe. tila and
// poistojenSukupolvi are the file's (Näppäintilasto::tiedosto ...). Returns
// an empty text, or what went wrong in Finnish for the learner.
QString LueTaulukko(Sovellus& app, const Taulukonsanat& sanat, Tiedostotila& tila, qint64& poistojenSukupolvi,
                    const std::function<Taulukonjäsennys(const QByteArray* tavut)>& jäsennä);

// One save under the folder's lock. yhdistä gets the file as it stands
// (nullptr when missing) and the learners removed elsewhere since this
// program's last save; it returns the content's parse and fills uudet with
// the content to write. kirjoitettu is told once the file holds uudet.
// Nothing is written over a file that cannot be read or is not ours.
Tallennus TallennaTaulukko(
    Sovellus& app, const Taulukonsanat& sanat, Tiedostotila& tila, qint64& poistojenSukupolvi, bool kysy,
    const std::function<Taulukonjäsennys(const QByteArray* levyllä, const QStringList& poistetutMuualla,
                                         QByteArray& uudet)>& yhdistä,
    const std::function<void()>& kirjoitettu);

// For an export: the folder exists and its Kayttaja.Dat names oppilas (in
// the case given). Returns an empty text, else why not, in Finnish.
QString TarkistaVientioppilas(const QString& kansio, const QString& oppilas);
// For an export: the file's content (nullopt when it is missing), or why it
// cannot be used in Finnish: it cannot be read, it is not ours (jäsennä's
// virhe) or it has damaged lines (the export would be partial).
QString LueVientiin(const QString& kansio, const Taulukonsanat& sanat, std::optional<QByteArray>& tavut,
                    const std::function<Taulukonjäsennys(const QByteArray& tavut)>& jäsennä);
