#pragma once
// The raindrops game's rules: drops carrying two letters fall towards the
// soil; holding a drop's left letter pushes it left, its right letter right.
// Fireballs bounce about and destroy the drops they touch; a drop that lands
// grows a flower and scores, triple on the moving grass. Positions are pixels
// of the playing area. The window owns the 50 ms timer and the held key's
// events; drawing goes to a Sadepinta in the order the rules give.
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "games/Sadepinta.h"

class Satunnainen;
class Vuorovaikutus;
struct Merkkivarastot;

// Sizes and places of the pictures; the rules need nothing else of them.
struct Sademitat {
  int leveys = 717, korkeus = 693;  // the playing area
  QSize pisara{34, 44};
  QSize tulipallo{60, 66};
  QSize nurmikko{140, 39};
  int nurmikkoYlä = 616;
  QSize multamaa{724, 39};
  int multamaaYlä = 648;
  QSize kukka{49, 77};
  QRect alaosa{0, 616, 721, 73};  // the saved bottom strip
};

class Sadepisarat {
public:
  static constexpr int PeliNro = 6;

  // nurmikkoX is the grass's place, which outlives a game window.
  Sadepisarat(Satunnainen& s, Vuorovaikutus& v, const Merkkivarastot& merkit, Sadepinta& pinta,
              qint32& nurmikkoX, const Sademitat& mitat = {});

  void UusiPeli();
  void UusiKierros();
  void NollaaAikaisemmatMuuttujat();
  void NollaaKierroksenMuuttujat();
  // The counters and the score shown; the end of the game (true) or of a
  // round (bonus, message, next round) detected.
  bool TulostaTilanne();
  // One 50 ms tick: erase, steer, fall, land, launch, fireballs, grass, show.
  void Tick();
  void SiirtääköKäyttäjäLaatikoita();

  // A key went down (Windows virtual-key code) or up. Auto-repeat is the
  // window's to filter out.
  void NäppäinAlas(int vk);
  void NäppäinYlös() { PainettuKirjain.clear(); }

  const Sademitat& mitat() const { return mitat_; }
  bool pelissä(int i) const { return i >= 1 && i < int(Pisarat.size()) && Pisarat[i].nopeus > 0; }

  // Game state, read by the window and the tests.
  bool ohi = false;  // ten drops destroyed in a round: the score goes to the table
  qint16 KierrosNro = 0;
  qint16 PisaroitaKierroksessa = 0;
  qint16 LähteneetPisarat = 0;
  qint16 Tuhoutuneet = 0, Saapuneet = 0, BonusalueelleOsuneet = 0;
  double Pistemäärä = 0;
  float AjastinVäli = 50;
  QString PainettuKirjain;
  qint16 NurmikkoNopeus = 2;
  qint32& NurmikkoX;

  struct Pisara {
    qint32 y = 0, x = 0;
    float nopeus = 0;      // fall in pixels per tick; 0 out of play
    float sivuNopeus = 0;  // 0, -2 or +2
    QString kirjaimet;     // left letter, right letter
  };
  // Slot 0 unused; grows with the launches.
  std::vector<Pisara> Pisarat;
  struct Tulipallo {
    qint32 x = 0, y = 0;
    float dx = 0, dy = 0;
    float kuva = 0;  // the frame shown is this rounded
  };
  std::vector<Tulipallo> Tulipallot;  // slot 0 unused
  qint16 TulipalloLkm = 2;

  // The frame shown for fireball k.
  int tulipallonKuva(int k) const;

private:
  void kukka(qint32 x);
  QString tilanneteksti() const;
  QString pisteteksti() const;
  void näytäTilanne();

  Satunnainen& satunnainen_;
  Vuorovaikutus& vuorovaikutus_;
  const Merkkivarastot& merkit_;
  Sadepinta& pinta_;
  Sademitat mitat_;
  bool tickKäynnissä_ = false;
  bool tilanneKäynnissä_ = false;
};
