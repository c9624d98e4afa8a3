#pragma once
// The number steering game's rules: numbers 1 to 8 slide down a branching
// track; each crossing sends them left or right and is turned by typing the
// letter under it. Positions are (row, column) cells of the track; the window
// turns them into twips (a cell is 200 twips square, cell (r, c) at
// x = 200c + 1000, y = 200r + 1000) and owns the two timers.
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class Satunnainen;
class Vuorovaikutus;

class NumeroidenOhjaus {
public:
  static constexpr int PeliNro = 4;
  static constexpr int NumeroPaikat = 20;
  static constexpr int NumeroitaTasossa = 10;

  // arvoKirjain draws a crossing's letter from the shared random sequence,
  // out of kirjaimet; arvottavat is the program run's pool of numbers still
  // to come in the current pass of eight.
  NumeroidenOhjaus(Satunnainen& s, Vuorovaikutus& v, std::function<QChar()> arvoKirjain,
                   const QString& kirjaimet, QString& arvottavat);

  enum class Tila { Jatkuu, TasoLoppu, PeliLoppu };

  // Builds the track from its patterns, finds the crossings, gives them
  // their letters and directions, and numbers the targets.
  void PiirräRata();
  // A new letter for crossing k, and the crossing turned the other way.
  void RisteysAsetaKirjain(int k);
  // The direction of the crossing at exactly (rivi, sarake), 0 when none.
  qint16 RisteyksenEste(double rivi, double sarake) const;
  // A typed letter turns the first crossing that carries it; true if one did.
  bool TarkastaRisteys(QChar Mrk);
  // The next number of the current pass of eight.
  qint16 Satunnaisluku();
  // The start button: the first level.
  void Aloita();
  void KierrosAloita();
  // Timer2: one more number enters at the top; true once the level's ten
  // have entered (the sending timer stops).
  bool LisääNumero();
  // Timer1: every number moves half a cell. At the end of a level the result
  // is told ("Taso N loppu" or the game's end) and the next level starts.
  Tila SiirräNumerot();

  int Timer1Väli() const;
  int Timer2Väli() const;

  // The character at (rivi, sarake) of the track, counted from 1; a blank
  // outside it.
  QChar merkki(int rivi, int sarake) const;

  // Track and crossings.
  QStringList RataRivit;  // RataRivit[r - 1] is row r
  qint16 RataRiviLkm = 0;
  struct Risteys {
    qint16 rivi = 0, sarake = 0;
    qint16 suunta = 1;  // 1: the next number turns right, 2: left
    QChar kirjain;
  };
  std::vector<Risteys> Risteykset;  // crossing k is Risteykset[k - 1]
  QString KohdeNumerot;
  struct Kohde {
    qint16 sarake = 0;
    qint16 numero = 0;
  };
  std::vector<Kohde> Kohteet;
  qint16 AloitusRivi = 1, AloitusSarake = 0;

  // Numbers on the track, slots 1..20.
  struct Numero {
    qint16 arvo = 0;  // 0: the slot is free
    float y = 0, x = 0;
    qint16 suunta = 0;  // 1 down, 2 left, 3 right
  };
  std::array<Numero, NumeroPaikat + 1> Numerot{};

  qint16 TasoNro = 0;
  qint16 Lisätyt = 0;
  qint16 Oikein = 0, Väärin = 0;
  double Pistemäärä = 0;
  bool käynnissä = false;

private:
  Satunnainen& satunnainen_;
  Vuorovaikutus& vuorovaikutus_;
  std::function<QChar()> arvoKirjain_;
  QString kirjaimet_;
  QString& arvottavat_;
};
