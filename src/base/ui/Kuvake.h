#pragma once
// A launch icon: a picture that sizes itself to its image and reacts to a
// click.
#include <QLabel>
#include <functional>

class Kuvake : public QLabel {
public:
  Kuvake(const QString& kuva, QWidget* parent);
  std::function<void()> klikattu;

protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  QPixmap kuva_;
};
