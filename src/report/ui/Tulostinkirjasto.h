#pragma once
// The printer is reached through Qt Print Support in a library of its own
// (ui/tulostin/), loaded at the first print: linked into the program, that
// library (bound at load) would be loaded and bound at every start
// (bench/README.md).
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// A document to print.
struct Tulostettava {
  QString nimi;
  QString pdfTiedosto;  // proposed when the learner chooses a PDF file
  QPageLayout::Orientation suunta = QPageLayout::Portrait;
};

// The printer the learner chose, as the program draws on it.
struct Kirjoitin {
  QPagedPaintDevice* laite = nullptr;  // the printer itself
  bool pdf = false;                    // into the file tiedosto instead
  QString nimi;
  QString tiedosto;
  QString asiakirja;
  QString tekijä;
  int tarkkuus = 1200;
  QPageLayout asettelu;
  QPageRanges sivut;  // only these pages; empty means all
  bool viimeinenEnsin = false;
};

struct Tulostintoiminnot {
  // Offers a printer for t in the system's print dialog, or through valitse
  // when it is given (the tests' seam). Once one is chosen, runs tulosta
  // with it and returns true; false when the learner cancelled. virhe: the
  // printer reported an error by the end.
  bool (*tulosta)(const Tulostettava& t, QWidget* omistaja,
                  const std::function<bool(QPrinter&, QWidget*)>& valitse,
                  const std::function<void(const Kirjoitin&)>& tulosta, bool* virhe);
};

// The library's one entry point.
extern "C" const Tulostintoiminnot* sormeri_tulostin();

// The library's functions, loaded on the first call; null when the library
// could not be loaded, with the reason in Finnish in syy.
const Tulostintoiminnot* Tulostin(QString* syy = nullptr);
