#pragma once
// The key-down filter shared by the drills: which keys reach the typed line,
// which are refused (and whether a refusal beeps), and when a key ends the
// line. Key codes are Windows virtual-key numbers.
#include <QString>

enum class Drilli {
  Näppäin,     // key drill: refusals of disallowed keys beep only when error beeps are on
  Teksti,      // text drill: every refusal beeps; Backspace when allowed
  Nopeustesti  // speed test: like the text drill, but disallowed keys are refused silently
};

struct Näppäinpäätös {
  enum Laji { Hylätty, Rivinvaihto, Merkki, Askelpalautin } laji = Hylätty;
  bool piippaa = false;
};

struct Näppäintilanne {
  int vk = 0;
  bool shift = false, ctrl = false, alt = false;
  QString kirjoitettu;  // the line typed so far
  QString odotettu;     // the expected line
  bool välilyöntiLopettaa = false;  // a blank at the end of the line acts as Enter
  bool virheestäPiippaus = false;   // the key drill's error-beep setting
  bool korjausSallittu = false;     // Backspace allowed (text drill, speed test)
  int leveysMerkkeinä = 60;         // width of the input box in characters
};

Näppäinpäätös NäppäinAlas(Drilli drilli, const Näppäintilanne& t);

// Page arithmetic: line k (from 1) on pages of n lines.
inline int sivunRivi(int k, int n) { return (k - 1) % n; }
inline int sivunEnsimmäinen(int k, int n) { return (k - 1) / n * n + 1; }
inline bool aloittaaSivun(int k, int n) { return (k - 1) % n == 0; }
