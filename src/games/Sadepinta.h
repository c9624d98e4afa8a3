#pragma once
// The raindrops game draws incrementally onto one persistent picture: moving
// images are erased and drawn again each tick, the bottom strip (soil and
// flowers) is restored from a saved copy. The game's rules call these
// operations in their order; the window does them with raster operations on
// an off-screen image, a test records them.
#include <QString>

// A picture of the game: its kind, and for drops the drop's slot, for
// fireballs the animation frame 0..3.
struct Sadekuva {
  enum Laji {
    Pisara,
    PisaraMaski,
    PisaraTyhjennys,
    Tulipallo,
    TulipalloMaski,
    TulipalloTyhjennys,
    Nurmikko,
    NurmikkoMaski,
    NurmikkoTyhjennys,
    Multamaa,
    MultamaaMaski,
    Kukka,
    KukkaMaski,
    AlaosanTausta,
  };
  Laji laji;
  int n = 0;
  bool operator==(const Sadekuva&) const = default;
};

class Sadepinta {
public:
  virtual ~Sadepinta() = default;
  // The mask ANDed with the area at (x, y), then the sprite ORed on it: the
  // background stays where the mask is white. With an eraser as the sprite
  // this paints the mask's shape in the background colour.
  virtual void SpritePiirrä(Sadekuva sprite, Sadekuva maski, int x, int y) = 0;
  // The sprite copied to (x, y) unchanged.
  virtual void SpritePiirräIlmanMaskia(Sadekuva sprite, int x, int y) = 0;
  // The area under the sprite at (x, y) copied into the sprite.
  virtual void SpritenAllaolevaTietoTalteen(Sadekuva sprite, int x, int y) = 0;
  // As SpritePiirrä, but into the saved copy of the bottom strip; (x, y) are
  // the playing area's coordinates.
  virtual void PiirräAlaosaan(Sadekuva sprite, Sadekuva maski, int x, int y) = 0;
  // The playing area cleared to its background colour.
  virtual void Tyhjennä() = 0;
  // Drop n's picture: the drop with its two letters on it.
  virtual void KirjoitaPisara(int n, const QString& kirjaimet) = 0;
  // The off-screen picture shown on the screen.
  virtual void Päivitä() = 0;
  // The counters (lines ended by CR LF) and the round and score.
  virtual void NäytäTilanne(const QString& tilanne, const QString& pisteet) = 0;
};
