#pragma once
// The on-screen keyboard under the key drill: 57 keys coloured by finger,
// finger-zone borders, the lesson's arrows and the next key blinking.
#include <QWidget>

struct Käyttöliittymä;

class NäppäimistöForm : public QWidget {
public:
  explicit NäppäimistöForm(Käyttöliittymä& ui);
  ~NäppäimistöForm() override;

  // The keyboard window of the program, built on first use with the current
  // settings and kept until someone destroys it.
  static NäppäimistöForm* hae(Käyttöliittymä& ui);

  // Puts the keyboard under the drill window formi and draws the guidance of
  // the current lesson; shown only when the keyboard setting is on.
  void Näppäimistöruutuun(QWidget* formi);
  // Blinks the key of a character; the empty text blinks Enter.
  void VilkutaNäppäintä(const QString& kirjain);

private:
  Käyttöliittymä& ui_;
};
