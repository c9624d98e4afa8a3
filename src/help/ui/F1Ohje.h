#pragma once
// F1 anywhere in the program opens the help at the page of the control that
// has the focus, or else of its window, or else at the contents.
#include <QObject>

struct Käyttöliittymä;

class F1Ohje : public QObject {
public:
  // Watches every key press of the application from now on.
  explicit F1Ohje(Käyttöliittymä& ui, QObject* parent = nullptr);

  // What "Ohjeen aiheet" does: F1 pressed in the focused control.
  static void LähetäF1();

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  Käyttöliittymä& ui_;
};
