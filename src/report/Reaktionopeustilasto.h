#pragma once
// The report of the last reaction game: the average reaction time and a table
// of every letter shown, fastest first, with a bar per letter.
#include <QDateTime>
#include <QLocale>
#include <array>

class Raportti;
struct Sovellus;

using Reaktiotaulu = std::array<std::array<float, 256>, 3>;

// The exchange sort of the 256 entries (all three rows of the table and the
// names): entries without a count first, the others by ascending average
// time; equal averages stay as the exchanges leave them.
void JärjestäReaktiot(Reaktiotaulu& taulu, std::array<QString, 256>& nimet);

// Writes the report through r and ends it with MePrintLoppu. On the screen
// the table is sorted first; printing keeps the order already made.
void Reaktionopeustilasto(Sovellus& app, Raportti& r, const QDateTime& nyt,
                          const QLocale& kieli = QLocale());
