#pragma once
// The command line. It is read before any window exists, so that --help and
// --version work without a display.
#include <QString>
#include <QStringList>

struct Komentorivi {
  // Näppäintilasto, Historia: print a learner's per-key figures or history
  // of exercises as CSV and end. Vie: write the class's results into a
  // folder and end.
  enum class Toiminto { Käynnistä, Ohje, Versio, Virhe, Näppäintilasto, Historia, Vie };
  Toiminto toiminto = Toiminto::Käynnistä;
  // The folder given with --kansio; empty when none was given.
  QString kansio;
  // The learner named with --nappaintilasto or --historia.
  QString oppilas;
  // The folder named with --vie.
  QString vientikansio;
  // What to print before ending: the help, the version or the error (Finnish).
  QString teksti;

  // argumentit as main receives them, the program's name first. Qt's own
  // options (-platform xcb, -style ..., -session ...) pass unremarked.
  static Komentorivi Jäsennä(const QStringList& argumentit);
};
