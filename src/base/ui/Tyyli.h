#pragma once
// The program's look: the platform's own style, except that the menu bar's
// overflow arrow is drawn here, and one application font that every window
// takes unless it sets a font of its own.
#include <QFont>
#include <QProxyStyle>

class SormeriTyyli : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  // The stock arrow is read from an image file, which loads every image
  // format plugin at start-up just for an arrow that is almost never seen.
  QIcon standardIcon(StandardPixmap kuvake, const QStyleOption* valinta = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// The application font. Every window is laid out in twips for the old
// 8-point sans-serif system font; of the faces at hand, Liberation Sans at
// 8.25 points has the metrics that fit those layouts (the toolkit's default,
// DejaVu Sans 9, is about a fifth wider and clips captions).
QFont Sovellusfontti();

// Gives the application its style and font. Call once, right after the
// application object is made and before any window is.
void AsetaUlkoasu();

// The toolkit's own texts in Finnish (the standard buttons read Kyllä, Ei
// and OK). Loaded at the first call; the message boxes and dialogs call it
// before they are made, and the program once its first window is up, so
// that the first window does not wait for it.
void AsennaKäännös();
