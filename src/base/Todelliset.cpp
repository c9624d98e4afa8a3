/*
 * Implements the clock and random seams over Qt: wall-clock seconds since midnight, monotonic
 * seconds from a timer started at construction, one-millisecond sleeps, and uniform doubles in [0,
 * 1) from a Mersenne Twister.
 */
#include "base/Todelliset.h"

#include <QDateTime>
#include <QThread>
#include <QTime>

TodellinenKello::TodellinenKello() { ajastin_.start(); }

double TodellinenKello::vuorokaudenSekunnit() {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

double TodellinenKello::monotoninen() { return ajastin_.nsecsElapsed() / 1e9; }

void TodellinenKello::nuku() { QThread::msleep(1); }

double TodellinenSatunnainen::seuraava() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(generaattori_);
}

void TodellinenSatunnainen::siemenKellosta() {
  generaattori_.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}
