#pragma once
// The surface a game is shown on: it paints the game's off-screen image, in
// device pixels, one to one. The game draws into the image and calls update()
// once per tick.
#include <QWidget>

class QImage;

class Pelikangas : public QWidget {
public:
  explicit Pelikangas(QWidget* parent = nullptr);
  // The image to show; the game keeps it alive while the surface lives.
  void asetaKuva(const QImage* kuva) { kuva_ = kuva; }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  const QImage* kuva_ = nullptr;
};
