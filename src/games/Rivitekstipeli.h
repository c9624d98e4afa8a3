#pragma once
// The row text game's rules: random capitals arrive on a row at a rising
// pace; a typed letter that stands on the row removes its last copy for a
// point, any other key costs ten points; the game ends when the row's text
// no longer fits the row.
#include <QString>
#include <functional>

struct Sovellus;

class Rivitekstipeli {
public:
  static constexpr int PeliNro = 1;
  static constexpr int AlkuVäli = 500;  // ms between letters at the start
  static constexpr int TikitNopeutukseen = 9;

  explicit Rivitekstipeli(Sovellus& app) : app_(app) {}

  // The start button: an empty row, no points, the first interval.
  void Aloita();
  bool käynnissä() const { return käynnissä_; }

  enum class Näppäintulos { Ohitettu, Osui, Virhe };
  // A typed character; ignored before the start. A miss should beep.
  Näppäintulos Näppäin(QChar merkki);

  enum class Tikkitulos { Ohitettu, Jatkuu, Täynnä };
  // One timer tick: a letter arrives; leveys measures a text in the window's
  // font, in the unit of rivinLeveys. When the row is full the game is over:
  // every later tick is passed over.
  Tikkitulos Tikki(const std::function<double(const QString&)>& leveys, double rivinLeveys);

  // The score as shown: plain digits, a minus sign when negative.
  QString pisteteksti() const { return QString::number(Pistemäärä); }

  QString KirjainRivi;
  qint32 Pistemäärä = 0;
  qint16 Tikit = 0;
  int Väli = 0;  // the timer interval in ms; 0 before the start
  bool Käsittelyssä = false;

private:
  Sovellus& app_;
  bool käynnissä_ = false;
};
