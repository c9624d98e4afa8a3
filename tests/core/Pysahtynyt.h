#pragma once
// A clock that stands (at ten in the morning, one second into the run) and
// draws that are always zero: for the tests, the benchmarks and the helper
// programs of the shared-folder tests, whose work needs neither a moving
// clock nor chance.
#include "base/Seams.h"

struct Pysähtynyt : Kello {
  double vuorokaudenSekunnit() override { return 36000; }
  double monotoninen() override { return 1000; }
};

struct Nolla : Satunnainen {
  double seuraava() override { return 0; }
  void siemenKellosta() override {}
};
