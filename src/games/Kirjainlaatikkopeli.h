#pragma once
// The letter box game's rules: a 12 x 12 grid of random characters; the
// cursor moves to the neighbour that holds the typed character (up, right,
// down, left, or the reverse after Space, Shift, Ctrl or Alt); stepping on a
// green square hits it and makes two more green; a key that moves nowhere
// turns up to four green squares back to white. All 144 hits win the seconds
// left of 500; the time is measured on the monotonic clock.
#include <QList>
#include <QString>
#include <array>

struct Sovellus;

class Kirjainlaatikkopeli {
public:
  static constexpr int PeliNro = 3;
  static constexpr int Sivu = 12;
  static constexpr int Ruutuja = Sivu * Sivu;
  static constexpr int Aikaraja = 500;  // seconds
  // Palette colours of the squares.
  static constexpr int Valkoinen = 15, Vihreä = 10, Keltainen = 14, Punainen = 12;
  // RuutuTila bits.
  static constexpr qint16 Valittu = 1, Osuttu = 2;

  explicit Kirjainlaatikkopeli(Sovellus& app);

  // New characters and colours for every square, the cursor at (4, 4), ten
  // green squares.
  void TäytäTaulukko();
  void ValitseYksi();
  void PalautaYksiValittuihin();
  // The start button: the grid filled anew, the cursor shown, the clock on.
  void AloitaPeli();
  bool käynnissä() const { return käynnissä_; }

  // Key down during the game: Shift, Ctrl or Alt held makes the next
  // character search the neighbours in reverse order.
  void KeyDown(bool shift, bool ctrl, bool alt);

  enum class Näppäintulos { Ohitettu, Käänteinen, Liikkui, Osui, Voitti, Virhe };
  // A typed character; ignored before the start and after the end. Virhe
  // should beep; Voitti ends the game with the score JäljelläAika.
  Näppäintulos KeyPress(QChar merkki);

  enum class Tikkitulos { Ohitettu, Jatkuu, AikaLoppui };
  // Once a second: the seconds left; AikaLoppui ends the game without score.
  Tikkitulos Tikki();

  int ruutu() const { return KohdistinRivi * Sivu + KohdistinSarake; }
  // The palette colour of a square as it is shown now.
  int väri(int ruutu) const;
  QString OsumaTeksti() const;  // " 3 osumaa", empty before the first hit
  QString AikaTeksti() const;   // " 498 sekuntia", empty before the first tick

  std::array<qint16, 201> RuutuTila{};
  std::array<QString, Ruutuja> Kirjain;
  QList<int> ValitsemattomatRuudut;
  qint16 KohdistinRivi = 4, KohdistinSarake = 4;
  qint16 Osumat = 0;
  double AloitusAika = 0;   // monotonic seconds at the start
  double JäljelläAika = 0;  // seconds left, updated once a second; the score
  bool Käänteinen = false;

private:
  Sovellus& app_;
  bool käynnissä_ = false;
  bool ohi_ = false;
  bool aikaNäkyy_ = false;
};
