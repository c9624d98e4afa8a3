#pragma once
// The input box of the drills. The box never edits itself: every key press
// and every character committed by an input method (dead keys, compose) goes
// to the drill, which decides and then appends to the box. The caret stays at
// the end; clicks, paste and drag cannot move it or change the text.
#include <QPlainTextEdit>
#include <functional>

struct Näppäily {
  int vk = 0;            // Windows virtual-key code
  bool shift = false, ctrl = false, alt = false;
  QString merkki;        // the printable character the key gives, if any
};

class Syottoruutu : public QPlainTextEdit {
public:
  explicit Syottoruutu(QWidget* parent = nullptr);

  std::function<void(const Näppäily&)> näppäinAlas;

  void lisää(const QString& teksti);
  void poistaViimeinen();
  void tyhjennä();
  void asetaTeksti(const QString& teksti);
  QString teksti() const { return toPlainText(); }

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool canInsertFromMimeData(const QMimeData*) const override { return false; }
  void insertFromMimeData(const QMimeData*) override {}
  bool focusNextPrevChild(bool) override { return false; }

private:
  void loppuun();
};
