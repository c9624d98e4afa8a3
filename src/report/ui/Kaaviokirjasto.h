#pragma once
// The charts are drawn with Qt Charts in a library of their own
// (ui/kaaviot/), loaded the first time a chart is shown: linked into the
// program, Qt Charts and the OpenGL libraries it pulls in would be loaded at
// every start (bench/README.md).
#include <QRectF>
#include <QString>

#include "report/Edistymiskaaviot.h"

class QPainter;
class QWidget;

struct Kaaviotoiminnot {
  // A chart view of kaavio: legend, dated axes in Finnish, a tip on each
  // point under the pointer. Its accessible name is the chart's title and its
  // description the chart's summary.
  QWidget* (*näkymä)(const Kaavio& kaavio, QWidget* parent);
  // kaavio drawn into kohde on maalari's device at the device's resolution,
  // as lines and text, not as a picture.
  void (*piirrä)(const Kaavio& kaavio, QPainter& maalari, const QRectF& kohde);
};

// The library's one entry point.
extern "C" const Kaaviotoiminnot* sormeri_kaaviot();

// The library's functions, loaded on the first call; null when the library
// could not be loaded, with the reason in Finnish in syy.
const Kaaviotoiminnot* Kaaviot(QString* syy = nullptr);
