#pragma once
// Several programs on one folder: a save applies only what this program
// changed since it last read or wrote a file over what the file holds now,
// so that no program overwrites another's users, progress or settings.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

#include "store/Asetukset.h"
#include "store/Edistyminen.h"

// The users in list order and their progress, as one program holds them or
// one file gives them.
struct Käyttäjätiedot {
  QStringList nimet;
  Edistyminen edistyminen;
};

// A file's content read into empty tables that keep the registries of
// rekisterit, so that a text has the same number in both; a name new to them
// is registered.
Käyttäjätiedot LueRekistereillä(const QByteArray& tavut, const Edistyminen& rekisterit);

struct Yhdistetyt {
  Käyttäjätiedot tiedot;
  // For each user of ours, its place in the result; -1 when another program
  // removed it and nothing of it changed here.
  QList<int> omienPaikat;
};

// pohja: the file as this program last read or wrote it; omat: this
// program's users now; levyllä: the file as it stands. pohja and levyllä must
// share omat's registry numbers (LueRekistereillä); the result has levyllä's
// registries.
//
// Users are followed by name and order: the file's order stays, users
// removed here leave with their progress, users added here come last (one
// that another program added under the same name meanwhile is the same
// learner and appears once). A progress record changed here replaces the
// file's; any other comes from the file.
//
// A user missing from the file is removed only when poistetutMuualla says
// another program removed one of that name since pohja (name, how many), and
// even then stays, last, with its progress if it practised here. Missing
// without that fact (a file cut short, a stale read of a network share), it
// stays where it is last, as this program holds it.
Yhdistetyt YhdistäKäyttäjätiedot(const Käyttäjätiedot& pohja, const Käyttäjätiedot& omat,
                                  const Käyttäjätiedot& levyllä,
                                  const QHash<QString, int>& poistetutMuualla = {});

// Each setting changed here (omat differs from pohja) wins; the others come
// from the file.
Asetukset YhdistäAsetukset(const Asetukset& pohja, const Asetukset& omat, const Asetukset& levyllä);
