#pragma once
// Room store (src/store): the working folder and its data files (users,
// settings, their formats), the one safe writer, the folder lock, the merge
// with another program's save, shared and network folders, seeding and the
// program update; and the application record below, which holds what those
// files hold while the program runs. ui/ has what the windows share of it
// (Kayttoliittyma.h). It includes base only.
//
// The application-wide record: every value that several windows share. One is
// made in main and handed to the windows by reference; tests make their own.
#include <QDir>
#include <QString>
#include <QStringList>
#include <array>

#include "store/Asetukset.h"
#include "store/Edistyminen.h"
#include "store/Historia.h"
#include "store/Nappaintilasto.h"
#include "base/Seams.h"
#include "store/Tiedostotila.h"
#include "store/Verkkolevy.h"
#include <optional>
#include "base/Yleiset.h"

// The lines of the exercise being typed, shared by every drill. Slot 0 stays
// empty; the first empty expected slot ends an exercise.
struct Harjoituspuskuri {
  static constexpr int Koko = 200;
  std::array<QString, Koko + 1> HarjoitusRivit;
  std::array<QString, Koko + 1> SyötetytRivit;
  qint16 RiviLkm = 0;
  qint16 KäsiteltäväRivi = 0;

  // A slot outside 0..200 reads as an empty line.
  const QString& rivi(int k) const;
  const QString& syötetty(int k) const;
  void tyhjennä();
  // Appends a line after the last one; false when the buffer is full.
  bool lisää(const QString& rivi);
};

struct Merkkivarastot {
  const QString KaikkiKirjaimet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ");
  const QString YleisetKirjaimet = QStringLiteral("AEHIJKLMNOPRSTUVYÄÖ");
  const QString Numeromerkit = QStringLiteral("123456789");
  const QString Erikoismerkit = QStringLiteral("!\"#¤%&/()=+?");
  const QString Välimerkit = QStringLiteral(",;.:-");
};

struct Sovellus {
  Sovellus(const QDir& kansio, Vuorovaikutus& v, Kello& k, Satunnainen& s)
      : kansio(kansio), vuorovaikutus(v), kello(k), satunnainen(s) {}

  // The working folder: every data file lies here.
  QDir kansio;
  QString polku(const QString& tiedosto) const { return kansio.filePath(tiedosto); }

  Vuorovaikutus& vuorovaikutus;
  Kello& kello;
  Satunnainen& satunnainen;
  Tiedostopaikat tiedostot;

  Merkkivarastot merkit;
  Asetukset asetukset;
  Edistyminen edistyminen;
  // The learners' per-key figures: the file as last read or written, and
  // what this run recorded since (NappaintilastoTiedosto.h saves it).
  Näppäintilasto näppäintilasto;
  // Every learner's dated exercises, kept the same way (HistoriaTiedosto.h).
  Historia historia;
  // The user and settings files as this program last read or wrote them, so
  // that a save applies only this program's changes over another's.
  Tiedostotila käyttäjätiedosto, parametritiedosto, tulostiedosto;
  // The folder lies on a network share (decided at the first read): reads
  // under the lock go round the mount's caches and saves leave their
  // versions in the bookkeeping.
  std::optional<bool> verkkolevy;
  // Users removed here and not yet recorded as removed in the folder.
  QStringList poistetutTallentamatta;
  // The links of those reads, removed a while after them.
  Tuorelukija tuorelukija;
  // How long a save waits for another program's save before asking.
  int lukonOdotusMs = 3000;
  // A lock older than this was left by a program that stopped (Lukitus.h).
  int lukonVanhenemisMs = 20000;
  // How long a read that the folder's bookkeeping shows to be stale is
  // tried again before the save gives up.
  int vanhentuneenOdotusMs = 5000;
  bool tallennetaan = false;  // a save is under way
  Harjoituspuskuri puskuri;

  // The user names in list order; user n is entry n of the progress tables.
  QStringList Käyttäjät;
  qint16 KäyttäjäNro = -1;
  qint16 HarjoitusNro = 0;
  qint16 TekstiNro = 0;
  qint16 NopeustestiNro = 0;

  // Positions of the words missed in the last compared line ("7 13 ").
  QString VirheKohdat;
  // The report shown last: 0 typing statistics, 1 reaction statistics.
  qint16 RaporttiLaji = 0;

  // Reaction results: row 0 correct presses, row 1 wrong keys, row 2 summed
  // milliseconds, each indexed by the Windows-1252 code of the letter.
  std::array<std::array<float, 256>, 3> ReaktioMerkit{};
  double ReaktioKeskiarvo = 0;
  qint16 ReaktioKirjainLkm = 100;
  // The reaction game's letters not yet shown in the current pass; the next
  // game goes on where the last one stopped.
  QString JäljelläOlevat;

  // True while a score is offered to a top-ten table, so that a second offer
  // meanwhile does nothing.
  bool PistetulosKäsittelyssä = false;

  QString HelpTiedosto;

  // Game state that outlives a game window: the number game's numbers still
  // to come in the current pass of eight, and the raindrops' grass.
  QString ArvottavatNumerot;
  qint32 NurmikkoX = 0;
};
