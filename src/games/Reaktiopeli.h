#pragma once
// The reaction game's rules: 100 letters shown one at a time, drawn without
// replacement from passes of the alphabet that go on across games; each stays
// until its key is pressed. Reaction times are measured on the monotonic
// clock in milliseconds, and kept in the shared tables that the reaction
// report reads.
#include <QString>

struct Sovellus;

class Reaktiopeli {
public:
  static constexpr int PeliNro = 5;
  static constexpr int KirjaimiaPelissä = 100;
  static constexpr int LaskentaAlku = 5;      // the countdown 5 .. 1
  static constexpr double LaskennanVäli = 0.5;  // seconds per step

  explicit Reaktiopeli(Sovellus& app) : app_(app) {}

  // Before the countdown: the number of letters in a game.
  void AloitaLaskenta();
  // After the countdown: the tables cleared and the first letter shown.
  void AloitaKirjaimet();
  // Draws the next letter from the pass and starts its clock.
  void AsetaKirjain();

  enum class Tulos { Ohitettu, Väärin, Oikein, Valmis };
  // A typed character; ignored until the first letter shows. Väärin should
  // beep; Valmis ends the game with ReaktioKeskiarvo set.
  Tulos Näppäin(QChar merkki);

  // The average reaction time in whole milliseconds, halves rounded up.
  static double Keskiarvo(double kokonaisMs, int vastatut);

  QString NäytettyKirjain;
  double NäyttöAika = 0;     // monotonic seconds when the letter was shown
  double KokonaisAika = 0;   // milliseconds of the right presses so far
  qint16 Vastatut = 0;
  bool PeliKäynnissä = false;

private:
  Sovellus& app_;
};
