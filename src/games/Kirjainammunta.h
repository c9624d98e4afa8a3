#pragma once
// The letter-shooting game's rules: letter bombs creep from the edges towards
// the tank in the middle; typing a letter shoots the oldest bomb carrying it.
// Everything is in pixels of the window's drawing area. The window owns the
// four timers and calls one step per tick; nothing here waits or draws.
#include <QChar>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

class Kello;
class Satunnainen;
class Vuorovaikutus;

// Where the pictures stand and how big they are; the rules need nothing else
// of them.
struct Ammuntamitat {
  int leveys = 496, korkeus = 460;   // the drawing area
  QRect kohde{208, 216, 121, 89};    // the tank
  QSize pommi{49, 49};               // a bomb
  QSize ammus{13, 13};               // a shot in flight
  QRect räjähdys{256, 256, 25, 25};  // the explosion over the tank
  // The tank's own scale: its width and height in the units the barrel is
  // drawn in.
  double kohdeYksikötX = 36.3, kohdeYksikötY = 26.7;
};

class Kirjainammunta {
public:
  static constexpr int PeliNro = 2;
  static constexpr int PommiPaikat = 400;   // slots 1..400; 1..3 are placeholders
  static constexpr int RäjähdysPaikat = 50;
  static constexpr int AikapalkinLeveys = 200;
  // The placeholder letter of slots 1..3: no key types it.
  static constexpr QChar Paikanpitäjä = QChar(0xFF);

  // arvoKirjain draws a bomb's letter from the shared random sequence.
  Kirjainammunta(Satunnainen& s, Kello& k, Vuorovaikutus& v, std::function<QChar()> arvoKirjain,
                 const Ammuntamitat& mitat = {});

  enum class Tila { Jatkuu, TasoSuoritettu, PeliOhi };

  // The start button: a new game from level 1.
  void Aloita();
  // A new level: the letters of the level, its first bombs and a full time bar.
  void KierroksenAloitus();
  // Adds one bomb at a free 100-pixel block of an edge.
  void LisääKirjain();
  // Timer2: the time bar shrinks by a pixel and the bombs move.
  Tila Timer2();
  Tila LaskeSiirtymä();
  // Timer3: one more bomb while there is a slot for it.
  void Timer3();
  // Timer4: shots fly for half a second, then explode for a second.
  void Timer4();
  // A typed character; true when it shot a bomb.
  bool Näppäin(QChar c);
  // The level is over: the shots vanish and "Taso N suoritettu" is told;
  // then the next level starts.
  void KierrosSuoritettu();
  // Every shot and explosion gone.
  void PoistaRäjähdykset();

  // Timer intervals of the current level, in milliseconds.
  static constexpr int Timer1Väli = 150, Timer2Väli = 100, Timer4Väli = 200;
  int Timer3Väli() const;

  // The place of the explosion over the tank in step i (0..40) of its
  // growth: centred where it stands, (1 + i/10) times its size.
  QRectF TankinRäjähdys(int i) const;

  const Ammuntamitat& mitat() const { return mitat_; }
  // The bomb in slot k is drawn (neither step is 0), or is tested (top not 0).
  bool piirretään(int k) const { return PommiDX[k] != 0 || PommiDY[k] != 0; }

  // Game state, read by the window and the tests.
  bool käynnissä = false;  // the start button is hidden
  bool ohi = false;        // a bomb reached the tank
  qint16 TasoNro = 0;
  qint32 Pistemäärä = 0;
  QString PommiKirjaimet;  // character k-1 is the letter of slot k
  qint16 PommiLkm = 0;
  std::array<qint32, PommiPaikat + 1> PommiY{}, PommiX{}, PommiDY{}, PommiDX{};
  qint16 LadatutPommit = 0;
  qint16 KohdeX = 0, KohdeY = 0;
  qint16 LentävätKirjaimet = 0;
  qint16 LisäVaikeus = 0;
  float Nopeuskerroin = 1;
  int AikaLeveys = 0;  // the time bar, pixels
  // The barrel's end in the tank's own units; it starts at (25, 25).
  double PiippuX = 0, PiippuY = 0;

  // A shot and its explosion: phase 0 free, 1..5 flight, 6..15 explosion.
  struct Räjähdys {
    qint16 vaihe = 0;
    double alku = 0;   // monotonic seconds of the shot
    qint32 y = 0, x = 0;  // the goal: the bomb's corner when it was shot
    QRectF paikka;     // where its picture stands now
  };
  std::array<Räjähdys, RäjähdysPaikat + 1> Räjähdykset{};

private:
  void KäännäPiippu(double y, double x);
  void RäjähdysUusi(qint32 y, qint32 x);
  bool vapaaLohko(int k, qint32 y, qint32 x) const;

  Satunnainen& satunnainen_;
  Kello& kello_;
  Vuorovaikutus& vuorovaikutus_;
  std::function<QChar()> arvoKirjain_;
  Ammuntamitat mitat_;
};
