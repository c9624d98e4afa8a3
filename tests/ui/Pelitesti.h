#pragma once
// Shared by the game window tests: a program state with one user, the top-ten
// window read and closed when it comes up, a typed character, and a pixel of
// a widget as painted.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Valeet.h"
#include "games/ui/TopTen.h"

struct Pelit : Testiympäristö {
  Pelit() {
    app->Käyttäjät = {QStringLiteral("Testi")};
    app->KäyttäjäNro = 0;
  }
};

// Reads the top-ten window when it comes up, then closes it with Ok.
struct Taulukatse {
  QStringList nimet, pisteet;
  bool nähty = false;
  void odota() {
    modaalissa([this](QWidget* w) {
      auto* t = dynamic_cast<TopTen*>(w);
      if (!t) return;
      nähty = true;
      for (int k = 1; k <= 10; ++k) {
        nimet << t->NimiLabel[k]->text();
        pisteet << t->PisteLabel[k]->text();
      }
      t->Ok->click();
    });
  }
};

inline void kirjain(QWidget* w, QChar c) {
  QKeyEvent alas(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
  QApplication::sendEvent(w, &alas);
}

inline QColor pikseli(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p * w->devicePixelRatioF()); }

