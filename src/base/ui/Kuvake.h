#pragma once
// A launch icon: a picture that sizes itself to its image and reacts to a
// click, or to Space or Enter when Tab has brought the focus to it (a frame
// shows where the focus is).
#include <QLabel>
#include <functional>

class Kuvake : public QLabel {
public:
  Kuvake(const QString& kuva, QWidget* parent);
  std::function<void()> klikattu;
  // As a click, once the event that asks has returned: a screen reader's
  // press comes through the accessibility bus and waits for its answer,
  // while the window the icon opens runs a loop of its own.
  void painaMyöhemmin();

protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  QPixmap kuva_;
};
