#pragma once
// The guidance drawn on the keyboard during a key drill: the finger-zone
// borders, the arrows of the lesson's new keys, and which key blinks.
// Lines are in twips, taken from the keys where they stand now, so a key
// pressed down takes its borders and arrows with it.
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>

#include "keyboard/Nappaimistomalli.h"

// The seven borders between finger zones, each a list of keys running down
// the rows ("3,17,30,43": 3, W, S, X between left little and ring finger).
const std::array<const char*, 7>& Sormirajat();

// Segments of one border: down the left edge of its first key to the bottom
// of the number row, then for each further key a step to its top-left corner
// and down its left edge.
QList<QLineF> Rajaviivat(const Näppäimistömalli& malli, const QString& lista);
// All seven borders, in table order.
QList<QLineF> Näppäimistörajat(const Näppäimistömalli& malli);

// The arrows of a lesson as pairs of labels (from, to); code 1 as a target
// stands for the left Shift, code 2 for the right Shift. Empty for lesson 1,
// the drill from chosen letters (0) and any other number.
QString HarjoituksenNuolet(int harjoitusnro);

struct Nuoli {
  qint16 mistä = 0, mihin = 0;  // key indices
  QLineF varsi;                 // from the source centre to the tip
  QLineF kärki1, kärki2;        // the head, 250 twips back from the tip at ±30°
};

// One arrow between the keys labelled mistä and mihin. The last key with a
// matching label wins; a label without a key leaves key 0.
Nuoli PiirräNuoli(const Näppäimistömalli& malli, const QString& mistä, const QString& mihin);
// The arrows of consecutive pairs of parit; an odd last character is ignored.
QList<Nuoli> Nuolet(const Näppäimistömalli& malli, const QString& parit);

// Where the labels stand as drawn, one rectangle per key, in twips.
using Kirjainalueet = std::array<QRectF, NäppäinLkm>;

// The same arrow drawn clear of the labels of its two keys: a shaft from key
// centre to key centre runs along the label's edge, since a label stands at
// the top-left of its key and reaches about to the centre, and its head
// lies on the target's label. Each end moves right of its key's label (the
// free part of the key) when the centre is not already; then the tip backs
// off along the shaft until the shaft and the head keep säde (half the pen
// and a margin, twips) from the target's label, and the start moves on until
// the shaft keeps it from the source's label. The head is the same 250-twip
// one. An arrow that cannot be cleared is left where the centres put it.
Nuoli KirjaimetVäistävä(const Näppäimistömalli& malli, const Nuoli& nuoli, const Kirjainalueet& kirjaimet,
                        double säde);
// How near a line comes to a rectangle; 0 when they touch or cross.
double Etäisyys(const QLineF& viiva, const QRectF& alue);

// The key that blinks for the next character: Enter for the empty text, else
// the key of the character in upper case; −1 when it has none.
qint16 VilkutettavaNäppäin(const QString& kirjain);

// What is drawn over the keys. The window paints it after the keys on every
// repaint, so it never has to be restored by hand; the redraw step keeps its
// old rules so that a repaint during a redraw schedules nothing.
class Opastus {
public:
  // The arrows shown, as consecutive pairs of labels.
  QString NäytetytNuolet;
  // The next PiirräViivatHarjoituksesta redraws NäytetytNuolet.
  bool PiirräUudelleen = false;
  // The zone borders have been drawn.
  bool Rajat = false;

  // Draws a lesson's arrows (appending them to NäytetytNuolet), or redraws
  // the ones shown. Returns true when what is shown changed.
  bool PiirräViivatHarjoituksesta(int harjoitusnro);
  // Draws the borders when the setting allows; true when that changed them.
  bool PiirräNäppäimistörajat(bool rajatPäällä);
};
