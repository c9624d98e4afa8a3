#pragma once
// A clock that stands at zero and draws that are always zero: for the
// helper programs of the shared-folder tests, whose saves need neither.
#include "base/Seams.h"

struct Kello0 : Kello {
  double vuorokaudenSekunnit() override { return 0; }
  double monotoninen() override { return 0; }
};

struct Satunnainen0 : Satunnainen {
  double seuraava() override { return 0; }
  void siemenKellosta() override {}
};
