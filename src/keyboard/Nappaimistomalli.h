#pragma once
// Room keyboard (src/keyboard), the first subsystem: the on-screen
// keyboard's model and guidance, the key rules of the drills, and in ui/ the
// keyboard window and the drill window every typing exercise is built on.
// It includes base, store and help.
//
// The keys of the on-screen keyboard: 57 keys in five rows of the Finnish
// layout, their places and sizes in twips, their cap pictures and the finger
// colours of their labels. Display-free, so every number can be tested.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>

constexpr int NäppäinLkm = 57;

// Indices that the rest of the keyboard code names.
namespace Näppäinnro {
constexpr int Enter = 14;
constexpr int VasenShift = 41;
constexpr int OikeaShift = 52;
}  // namespace Näppäinnro

// The five cap pictures. Normaali is the ordinary key (design size 675 x 705),
// Näppäin2 Tab, Caps, Ctrl and the Alts (1020 x 600), Näppäin3 the space bar
// (2500 x 600), Näppäin4 BackSpace and the Shifts (1200 x 600), Näppäin5 Enter
// (900 x 1200, two rows high). Each picture stretches to its key's size.
enum class Näppäinkuva : quint8 { Normaali, Näppäin2, Näppäin3, Näppäin4, Näppäin5 };

// One row of the scale table, chosen by the font-size setting.
struct Mittakaavarivi {
  float Merkkikoko;
  double Mittakaava;       // multiplies every key size, not the origin or gaps
  double kirjainkoko;      // label font size in points
  int kynänleveys;         // pen width of borders and arrows, in pixels
  double KirjainSiirtymä;  // label offset from the key's top-left, both ways
};

// The sizes 8, 10, 12 and 14 have their own rows. Any other size takes the
// nearest row (halfway between two, the larger one), so a hand-edited settings
// file still gets a keyboard; 0 or less, which leaves the drills at their own
// font, takes the row of the default size 12.
const Mittakaavarivi& MittakaavaRivi(float merkkikoko);

// A key's label, which is also its identity for lookups: letters in upper
// case, the space bar one blank.
QString NäppäimenKirjain(int näppäinnro);

// The first key whose label equals kirjain exactly (case-sensitive), −1 when
// none. Callers upper-case letters first.
qint16 KirjaimenNäppäin(const QString& kirjain);

// Palette number of a key's label colour, by the finger that types it:
// 1 index fingers, 12 middle, 13 ring (and Alt), 0 the space bar, 9 the
// little fingers and the rest; 0 for an index past the last key.
int NäppäimenVäri(int näppäinnro);

struct Näppäin {
  QString kirjain;
  double vasen = 0, ylä = 0, leveys = 0, korkeus = 0;
  Näppäinkuva kuva = Näppäinkuva::Normaali;
  int väri = 0;
  QRectF alue() const { return QRectF(vasen, ylä, leveys, korkeus); }
  QPointF keskipiste() const { return QPointF(vasen + leveys / 2, ylä + korkeus / 2); }
};

class Näppäimistömalli {
public:
  // Builds the keys for a font size; nothing when they are already built.
  void LuoNäppäimistö(float merkkikoko);

  bool Luotu = false;       // the keys have been built
  bool Piirretään = false;  // a build or a redraw is in progress

  // A key where it stands now, its blink or press offset included.
  const Näppäin& näppäin(int i) const { return näppäimet_[i]; }
  const Mittakaavarivi& mittakaava() const { return *mittakaava_; }
  // Outer height of the window in twips: 500 below the last row.
  double ikkunanKorkeus() const { return ikkunanKorkeus_; }
  // The right edge of the widest rows (BackSpace, right Shift).
  double oikeaReuna() const;

  // Drawing order, back to front: Enter behind everything, then from the
  // last key forwards, so a lower index covers the key below its overhang.
  const std::array<qint8, NäppäinLkm>& piirtojärjestys() const { return järjestys_; }

  // Moves a key by (dx, dy) twips, as a blink or a click presses it down.
  void siirrä(int i, double dx, double dy);
  // The frontmost key at a point, −1 for none.
  int näppäinKohdassa(QPointF piste) const;

private:
  std::array<Näppäin, NäppäinLkm> näppäimet_{};
  std::array<qint8, NäppäinLkm> järjestys_{};
  const Mittakaavarivi* mittakaava_ = &MittakaavaRivi(12);
  double ikkunanKorkeus_ = 0;
};
