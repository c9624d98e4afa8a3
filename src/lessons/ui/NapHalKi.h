#pragma once
// The drill from chosen letters: the learner types the letters to practise,
// the material is made from them and the key drill runs on it as lesson 0.
#include <QDialog>

struct Käyttöliittymä;
class QLabel;
class QPushButton;

class NapHalKi : public QDialog {
public:
  explicit NapHalKi(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Opens the window modally; when material was made, the drill runs after
  // the window has closed.
  static void Avaa(Käyttöliittymä& ui, QWidget* parent = nullptr);
  // The same with esivalinta's characters already chosen (the weakest keys,
  // say); the learner may still change the choice before starting.
  static void Avaa(Käyttöliittymä& ui, QWidget* parent, const QString& esivalinta);

  // Chooses each character of merkit that is not chosen yet; the home row
  // is in the choice already.
  void Esivalitse(const QString& merkit);

  // A character typed in the window toggles it in the choice.
  void KirjainSyötetty(QChar merkki);
  // Makes the material; closes the window when there is something to type.
  void HarjoituksenAloitus();

  // "ASDFJKLÖ", CR LF, the chosen characters.
  QString valitut() const { return valitut_; }

  QLabel* Label1;
  QLabel* Label2;
  QLabel* ValitutKirjaimet;
  QPushButton* Aloita;
  QPushButton* Sulje;
  QLabel* Huomautusteksti;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void reject() override;

private:
  void näytäValinta();

  Käyttöliittymä& ui_;
  QString valitut_;
  bool tehdään_ = false;
  bool suljettu_ = false;
};
