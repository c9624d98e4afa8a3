#pragma once
// Which key of the on-screen keyboard types a character on the Finnish
// layout: a shifted or AltGr character belongs to the key it is printed on
// ("!" and "1" to the key 1, "@" to 2, "€" to E, "~" to the key of ^ and ¨),
// a letter in either case to its letter key, the blank to the space bar, a
// line end to Enter.
#include <QtGlobal>

// The key's index in Näppäimistömalli, −1 for a character no key of the
// model types by itself (the key of < > | is not drawn, composed letters
// such as é take two keys).
qint16 MerkinNäppäin(char32_t merkki);
