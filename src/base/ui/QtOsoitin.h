#pragma once
// The real pointer and screens, in twips of logical pixels.
#include "base/Seams.h"

class QtOsoitin : public Osoitin {
public:
  QPoint sijainti() override;
  QRect näyttö(QPoint kohta) override;
  bool onAktiivinen(const void* ikkuna) override;
};
