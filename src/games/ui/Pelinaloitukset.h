#pragma once
// The game entry points, by the chooser's icon index (the games menu uses the
// same): each opens its game modally over parent and returns when it closes.
// An empty entry is a game not in this program yet; its icon and menu entry
// stay disabled.
class QWidget;
struct Käyttöliittymä;

using Pelinaloitus = void (*)(Käyttöliittymä& ui, QWidget* parent);
inline constexpr int PelienLkm = 6;
extern const Pelinaloitus Pelinaloitukset[PelienLkm];
