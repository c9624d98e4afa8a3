#pragma once
// What the game windows share: the window sees every key first, whichever
// control has the focus, as the old key preview did; Esc and Tab are keys of
// the game, not of the dialog; the game's timers stop once, whichever way
// the window closes; and the window opens whole on the screen. Alt+L, which
// no game takes as typed, ends the game as the close box does; the play
// field holds the keyboard focus during play and hands every key to the
// window.
#include <QDialog>

struct Käyttöliittymä;
struct Sovellus;
class QKeyEvent;

class Peliikkuna : public QDialog {
public:
  Peliikkuna(Käyttöliittymä& ui, const QString& otsikko, QWidget* parent);

  // The character of a key, as a typed key gives it: Enter "\r", Backspace
  // "\b", Esc "\x1b", Tab "\t", a Ctrl letter its control character. Keys
  // without a character, and Alt combinations, give none.
  static QString näppäimenMerkki(const QKeyEvent& e);

  // The way out from the keyboard, as a reader and the hover tip name it.
  static const QString Lopetusohje;

  bool suljettu() const { return suljettu_; }
  // The play field that holds the focus during play.
  QWidget* pelikenttä() const { return kenttä_; }
  void setVisible(bool näkyvä) override;

protected:
  // Every key press, with its Shift, Ctrl and Alt state, before its character.
  virtual void KeyDown(const QKeyEvent&) {}
  // One typed character (also each character an input method commits).
  virtual void KeyPress(QChar merkki) = 0;
  // Runs once when the window closes: the place to stop the game's timers.
  virtual void suljettaessa() {}

  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // kenttä takes the keyboard focus (Tab and a click reach it) and shows a
  // focus frame; the keys typed on it are the window's, Tab included.
  void pelikentäksi(QWidget* kenttä);
  void inputMethodEvent(QInputMethodEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void done(int r) override;

  Käyttöliittymä& ui_;
  Sovellus& app_;

private:
  void näppäin(QKeyEvent* k);
  bool suljettu_ = false;
  QWidget* kenttä_ = nullptr;
};
