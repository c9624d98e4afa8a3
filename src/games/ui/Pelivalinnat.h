#pragma once
// The game chooser: six game icons and a close button. A click on an icon
// opens that game over the chooser, which shows again when the game closes.
#include <QDialog>

struct Käyttöliittymä;
class Kuvake;
class QPushButton;

class Pelivalinnat : public QDialog {
public:
  explicit Pelivalinnat(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Opens the chooser modally and returns when it is closed.
  static void Avaa(Käyttöliittymä& ui, QWidget* parent = nullptr);

  void PelivalintaKuvake_Click(int i);

  Kuvake* PelivalintaKuvake[6];
  QPushButton* Sulje;

protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  Käyttöliittymä& ui_;
};
