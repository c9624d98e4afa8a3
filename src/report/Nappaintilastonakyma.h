#pragma once
// What the window "Näppäintilasto" and the report's section of the weakest
// keys show of a learner's per-key figures (store/Nappaintilasto.h): the
// figures gathered onto the keys of the on-screen keyboard, the order of the
// table, the confusions, the colour scale and the letters that the drill of
// the weakest keys starts with.
#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "keyboard/Nappaimistomalli.h"
#include "store/Nappaintilasto.h"

// Every character's figures added onto the key that types it (shifted and
// AltGr characters onto their key); characters no key types are left out.
std::array<Merkkiluvut, NäppäinLkm> Näppäinluvut(const Merkkitaulu& taulu);

// A character as the table and the report show it: the blank as
// "välilyönti", a character no one sees by its code ("U+0009").
QString MerkinNimi(char32_t merkki);

// The characters with attempts, weakest first: those with a score
// (Heikkouspisteet) by it, then those with too few attempts to score, by
// their error rate, then by their attempts, then by character code.
QList<char32_t> HeikoimmatEnsin(const Merkkitaulu& taulu);

struct Sekaannusrivi {
  char32_t odotettu = 0;
  char32_t kirjoitettu = 0;
  qint64 määrä = 0;
  bool operator==(const Sekaannusrivi&) const = default;
};
// Every character typed in place of another, the most frequent first, equal
// counts by the expected and then the typed character's code.
QList<Sekaannusrivi> Sekaannuslista(const Merkkitaulu& taulu);
// "kirjoitettu e, pitäisi olla r (6 kertaa)"; once: "(kerran)".
QString SekaannusTeksti(const Sekaannusrivi& s);

// The colour scale of the keyboard, as points of weakness on one scale for
// both views: by errors the error per cent, by speed
// HitaudenPaino × (the key's mean / the learner's mean − 1), so 10 points
// are 10 % of errors or 40 % slower than the learner's mean, as in the
// weakness score. nullopt (grey) for a key with fewer than
// HeikkoudenVähimmäisyritykset attempts, and by speed with fewer than
// HitaudenVähimmäisajastetut timed keystrokes or without a mean.
enum class Värinäkymä { Virheet, Nopeus };
inline constexpr double VäriasteikonKeskikohta = 5;  // yellow
inline constexpr double VäriasteikonYläpää = 10;     // red, and all above
std::optional<double> Väripisteet(const Merkkiluvut& näppäin, Värinäkymä näkymä,
                                  std::optional<double> kaikkienKeskiaikaMs);
// The mean time in ms that scores p points by speed.
double KeskiaikaPisteille(double p, double kaikkienKeskiaikaMs);

// The letters the drill of the weakest keys starts with, in upper case,
// weakest first: letters with a score, each letter once whatever its case,
// never one of the home row (always practised anyway). The eight weakest
// whose score is above 0 (worse than an error-free key of the learner's
// mean speed), and at least the four weakest when that many have a score.
// Empty when no letter has enough attempts to score.
QString HeikoimmatKirjaimet(const Merkkitaulu& taulu);
inline constexpr int HeikoimpiaVähintään = 4;
inline constexpr int HeikoimpiaEnintään = 8;
