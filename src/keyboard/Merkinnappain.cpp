#include "keyboard/Merkinnappain.h"

#include <QString>

#include "keyboard/Nappaimistomalli.h"

namespace {

struct Taitto {
  char32_t merkki;
  char32_t näppäin;  // the key's own label
};

// The characters typed with Shift or AltGr, by the label of their key.
constexpr Taitto kTaitot[] = {
    {U'½', U'§'}, {U'!', U'1'}, {U'"', U'2'}, {U'@', U'2'}, {U'#', U'3'}, {U'£', U'3'},
    {U'¤', U'4'}, {U'$', U'4'}, {U'%', U'5'}, {U'‰', U'5'}, {U'&', U'6'}, {U'/', U'7'},
    {U'{', U'7'}, {U'(', U'8'}, {U'[', U'8'}, {U')', U'9'}, {U']', U'9'}, {U'=', U'0'},
    {U'}', U'0'}, {U'?', U'+'}, {U'\\', U'+'}, {U'`', U'´'}, {U'¨', U'^'}, {U'~', U'^'},
    {U'*', U'\''}, {U'€', U'E'}, {U';', U','}, {U':', U'.'}, {U'_', U'-'}, {U'µ', U'M'},
};

}  // namespace

qint16 MerkinNäppäin(char32_t merkki) {
  if (merkki == U'\r' || merkki == U'\n') return Näppäinnro::Enter;
  if (merkki == U'\t') return KirjaimenNäppäin(QStringLiteral("-->|"));
  for (const Taitto& t : kTaitot)
    if (t.merkki == merkki) {
      merkki = t.näppäin;
      break;
    }
  const QString teksti = QString::fromUcs4(&merkki, 1);
  // One character only: "Shift", "Caps" and the like are never typed.
  if (teksti.size() != 1) return -1;
  return KirjaimenNäppäin(teksti.toUpper());
}
