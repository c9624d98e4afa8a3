#pragma once
// The working folder: where the lessons, the texts, the settings and the
// learners' files lie. The program chooses it once at start and works there
// until it ends.
#include <QString>
#include <QStringList>

// What the choice looks at, gathered by main from the command line and the
// environment; tests fill it by hand.
struct Kansioehdot {
  QString valitsin;     // --kansio
  QString ympäristö;    // SORMERI_HOME
  QString nykyinen;     // the current folder
  QString xdgDataHome;  // XDG_DATA_HOME
  QString koti;         // the home folder
};

class Työkansio {
public:
  enum class Laji { Valitsin, Ympäristö, Nykyinen, Oma };

  // In this order: the folder of --kansio, SORMERI_HOME, the current folder
  // when it already holds the program's files (a classroom folder), else the
  // learner's own folder under XDG_DATA_HOME (~/.local/share) named sormeri.
  static Työkansio Valitse(const Kansioehdot& ehdot);

  QString polku;  // absolute and clean
  Laji laji = Laji::Oma;

  // A folder is seeded until its first learner is stored: the current folder
  // never (it was set up by someone), the others while they hold no
  // Kayttaja.Dat. A seed cut short by a kill is thus finished at the next start.
  bool siemennetäänkö() const;

  // Creates the folder when missing and seeds it from the installed data.
  // virhe: the folder cannot be used (the program cannot start); varoitus:
  // some files could not be copied (the program starts without them).
  struct Valmistelu {
    QString virhe, varoitus;
  };
  Valmistelu valmistele(const QString& asennettuData) const;
};

// True when kansio holds the user file or the first lesson.
bool OnOhjelmanKansio(const QString& kansio);

// The installed lessons and texts for the program in ohjelmanKansio: the
// share/sormeri beside its bin folder (any install prefix), else the data
// folder beside a program run from its build folder. Empty when neither.
QString AsennettuData(const QString& ohjelmanKansio);
