/*
 * Declares the real Kello and Satunnainen implementations; the generator starts from a fixed seed,
 * so its sequence repeats until siemenKellosta reseeds it from the current time.
 */
#pragma once
// The real clock and random source.
#include <QElapsedTimer>
#include <random>

#include "base/Seams.h"

class TodellinenKello : public Kello {
public:
  TodellinenKello();
  double vuorokaudenSekunnit() override;
  double monotoninen() override;
  void nuku() override;

private:
  QElapsedTimer ajastin_;
};

class TodellinenSatunnainen : public Satunnainen {
public:
  double seuraava() override;
  void siemenKellosta() override;

private:
  std::mt19937 generaattori_{12345};
};
