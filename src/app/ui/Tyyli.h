#pragma once
// The program's style: the platform's own, except that the menu bar's
// overflow arrow is drawn here. The stock one is read from an image file,
// which loads every image format plugin at start-up just for an arrow that is
// almost never seen.
#include <QProxyStyle>

class SormeriTyyli : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap kuvake, const QStyleOption* valinta = nullptr,
                     const QWidget* widget = nullptr) const override;
};
