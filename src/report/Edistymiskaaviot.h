#pragma once
// The charts of the window "Edistyminen" and of the printed statistics, as
// plain data built from a learner's history: the points of each series with
// their hover tips, and a sentence per chart for a screen reader. Drawing
// them is the chart library's part (ui/Kaaviokirjasto.h).
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "store/Historia.h"

enum class Kaaviojakso { Kaikki, Viimeiset30Päivää, Viimeiset7Päivää };

// The reaction game's entries carry this name.
inline constexpr char ReaktiopelinNimi[] = "Reaktionopeus";

struct Kaaviopiste {
  QDateTime aika;
  double arvo = 0;
  QString vihje;  // date, exercise and figures, one line each
};

struct Kaaviosarja {
  QString nimi;  // in the legend
  QList<Kaaviopiste> pisteet;
};

struct Kaavio {
  enum class Laji { Viiva, Pylväs };
  Laji laji = Laji::Viiva;
  QString otsikko;
  QString yAkseli;   // the value axis' title
  int desimaalit = 0;  // of the value axis' labels
  QString tyhjänä;     // shown instead of empty axes
  // For a screen reader: each series' count, latest and best figure.
  QString kuvaus;
  QList<Kaaviosarja> sarjat;
  QStringList luokat;  // a bar chart's weeks, one per point

  bool tyhjä() const;
};

// Speed, errors, key lessons completed, reaction times and practice minutes
// per week, in that order; the entries dated within jakso before nyt.
QList<Kaavio> Edistymiskaaviot(const Historiamerkinnät& merkinnät, Kaaviojakso jakso, const QDateTime& nyt);

// The printed statistics' chart: the speed of every speed test.
Kaavio Nopeustestikaavio(const Historiamerkinnät& merkinnät);
