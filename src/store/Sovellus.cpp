/*
 * Bounds-checked reading, clearing and appending of the exercise buffer's lines.
 */
#include "store/Sovellus.h"

namespace {
const QString kTyhjä;
}

const QString& Harjoituspuskuri::rivi(int k) const {
  return k >= 0 && k <= Koko ? HarjoitusRivit[k] : kTyhjä;
}

const QString& Harjoituspuskuri::syötetty(int k) const {
  return k >= 0 && k <= Koko ? SyötetytRivit[k] : kTyhjä;
}

void Harjoituspuskuri::tyhjennä() {
  for (auto& r : HarjoitusRivit) r.clear();
  for (auto& r : SyötetytRivit) r.clear();
  RiviLkm = 0;
}

bool Harjoituspuskuri::lisää(const QString& r) {
  if (RiviLkm >= Koko) return false;
  // Pre-increment keeps slot 0 empty: the first line lands in slot 1, the 200th in slot 200.
  HarjoitusRivit[++RiviLkm] = r;
  return true;
}
