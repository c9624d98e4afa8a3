#pragma once
// The typing statistics of the current learner: every key lesson, text
// exercise and speed test with a result, with the characters typed, the
// errors, the error percentage and whether it is completed.
#include <QDateTime>
#include <QLocale>

class Raportti;
struct Sovellus;

// Writes the report through r (to the page or, while r.Kirjoittimelle is 1,
// to the printer) and ends it with MePrintLoppu. nyt gives the date of the
// title; kieli the decimal separator.
void Tilasto(Sovellus& app, Raportti& r, const QDateTime& nyt, const QLocale& kieli = QLocale());

// The section that ends the report: the learner's HeikoimpiaRaportissa
// weakest keys (store/Nappaintilasto.h) with their attempts, error per cent
// and mean time per keystroke, or one line saying why there are none. Its
// heading on row rivi; returns the last row written.
inline constexpr int HeikoimpiaRaportissa = 10;
int HeikoimmatNäppäimet(Sovellus& app, Raportti& r, int rivi, const QLocale& kieli = QLocale());

// A number with the given decimals in the locale's separator, without group
// separators: the patterns "###0.0", "####0.000" and the like.
QString Desimaaliluku(double x, int desimaalit, const QLocale& kieli);
