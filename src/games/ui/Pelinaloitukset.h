#pragma once
// Room games (src/games): the six typing games' rules (display-free) and in
// ui/ their windows, the chooser and the top-ten tables. It includes the rooms
// below it; a game that ends in a report gets it through the frame
// (Käyttöliittymä::Reaktionopeustilasto), never from the report room.
//
// The game entry points, by the chooser's icon index (the games menu uses the
// same): each opens its game modally over parent and returns when it closes.
// An empty entry is a game not in this program yet; its icon and menu entry
// stay disabled.
class QWidget;
struct Käyttöliittymä;

using Pelinaloitus = void (*)(Käyttöliittymä& ui, QWidget* parent);
inline constexpr int PelienLkm = 6;
extern const Pelinaloitus Pelinaloitukset[PelienLkm];
