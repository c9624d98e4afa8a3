/*
 * Decides one key-down for a drill from the key code and the typed line. A disallowed key is
 * refused or becomes Backspace. Enter, or a closing blank, ends a non-empty line. Any other key
 * passes as a character while the line is under 76 and the box still has room for three more.
 */
#include "keyboard/Nappainsaannot.h"

#include "base/Yleiset.h"

namespace {
constexpr int kEnter = 13, kVälilyönti = 32, kAskelpalautin = 8, kShift = 16, kCapsLock = 20;
constexpr int kPisinRivi = 76;

Näppäinpäätös hylkää(bool piippaa) { return {Näppäinpäätös::Hylätty, piippaa}; }
}  // namespace

Näppäinpäätös NäppäinAlas(Drilli drilli, const Näppäintilanne& t) {
  const int vk = t.vk;
  const qsizetype pituus = t.kirjoitettu.size();
  // Codes below 48 pass only when they are Enter, space, Shift or Caps Lock.
  const bool sallittu = vk >= 48 || vk == kEnter || vk == kVälilyönti || vk == kCapsLock || vk == kShift;
  if (!sallittu) {
    if (drilli != Drilli::Näppäin && vk == kAskelpalautin && t.korjausSallittu && pituus > 0)
      return {Näppäinpäätös::Askelpalautin, false};
    switch (drilli) {
      case Drilli::Näppäin: return hylkää(t.virheestäPiippaus && !t.shift && !t.ctrl && !t.alt);
      case Drilli::Teksti: return hylkää(true);
      case Drilli::Nopeustesti: return hylkää(false);
    }
  }
  bool enter = vk == kEnter;
  if (vk == kVälilyönti && t.välilyöntiLopettaa) {
    // Example: if TrimmaaLoppu of the expected line is 4 long, a blank after 4 typed characters
    // ends the line. On an empty line it is refused. Mid-line it falls through as a character.
    if (pituus >= TrimmaaLoppu(t.odotettu).size())
      enter = true;
    else if (pituus == 0)
      return hylkää(true);
  }
  if (enter) {
    if (pituus == 0) return hylkää(true);
    return {Näppäinpäätös::Rivinvaihto, false};
  }
  if (pituus >= kPisinRivi) return hylkää(drilli != Drilli::Näppäin || t.virheestäPiippaus);
  // The line and three wide letters must still fit the box.
  if (pituus + 3 > t.leveysMerkkeinä) return hylkää(true);
  return {Näppäinpäätös::Merkki, false};
}
