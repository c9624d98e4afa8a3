#pragma once
// The drawing surface of a window, over all its controls: lines whose pixels
// combine with what is beneath by bitwise AND, so black letters stay black
// and white paper takes the line's colour. The layer covers the whole window
// and lets every pointer event through to the controls under it.
#include <QLineF>
#include <QList>
#include <QWidget>

class Viivakerros : public QWidget {
public:
  explicit Viivakerros(QWidget* ikkuna);

  // Lines in the window's pixels, drawn three pixels wide in light red.
  void lisää(const QLineF& viiva);
  void tyhjennä();

protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  static constexpr int Leveys = 3;  // pixels
  QRect alue(const QLineF& viiva) const;
  QList<QLineF> viivat_;
};
