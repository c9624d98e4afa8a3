#pragma once
// The learner's keyboard as a heat map: the keys of the on-screen keyboard's
// model, each filled with the colour of its weakness by errors or by speed,
// and under them the legend of the colour scale.
#include <QColor>
#include <QFont>
#include <QWidget>
#include <array>
#include <optional>

#include "keyboard/Nappaimistomalli.h"
#include "report/Nappaintilastonakyma.h"

class Näppäinkartta : public QWidget {
public:
  explicit Näppäinkartta(QWidget* parent = nullptr);

  // The figures of every key (Näppäinluvut) and the learner's mean time per
  // keystroke, which the speed view measures against.
  void asetaLuvut(const std::array<Merkkiluvut, NäppäinLkm>& luvut, std::optional<double> keskiaikaMs);
  void asetaNäkymä(Värinäkymä näkymä);
  Värinäkymä näkymä() const { return näkymä_; }

  // The colour of a point on the scale: green at 0 and below, yellow at
  // VäriasteikonKeskikohta, red from VäriasteikonYläpää; grey without one.
  static QColor Asteikonväri(std::optional<double> pisteet);
  // A key that types no character of its own (Shift, Ctrl ...): white.
  static QColor EiMerkkiä();

  QColor näppäimenVäri(int i) const;
  // Where a key is drawn, in pixels.
  QRect näppäimenRuutu(int i) const;
  // The legend's texts as drawn, left to right.
  QStringList selitteet() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

private:
  int näppäimistönKorkeus() const;
  bool merkitön(int i) const;

  Näppäimistömalli malli_;
  std::array<Merkkiluvut, NäppäinLkm> luvut_{};
  std::optional<double> keskiaika_;
  Värinäkymä näkymä_ = Värinäkymä::Virheet;
  QFont fontti_, pieniFontti_;
};
