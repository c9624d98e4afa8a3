#pragma once
// The About window: what Sormeri is, who made it and a thank-you, written on
// a tall page that scrolls up inside a frame once the page is clicked, until
// the picture at its end reaches the top of the frame.
#include <QDialog>
#include <QTimer>

struct Käyttöliittymä;
class QLabel;
class QPushButton;

class About : public QDialog {
public:
  explicit About(Käyttöliittymä& ui, QWidget* parent = nullptr);

  // Opens the window modally and returns when it is closed.
  static void Avaa(Käyttöliittymä& ui, QWidget* parent = nullptr);

  void Picture2_Click();
  void Timer1_Timer();

  // The page's top within the frame and the stop position, in twips.
  int Picture2Ylä() const { return ylä_; }
  int PysähdysKohta = 0;

  QWidget* Picture1;
  QLabel* Picture2;
  QLabel* Picture3;
  QLabel* Image1;
  QPushButton* Sulje;
  QTimer Timer1;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void Form_Load();

  Käyttöliittymä& ui_;
  int ylä_ = 120;
};
