#pragma once
// Room frame (src/frame), the top: the main window, the settings window, the
// command table below, and the program's start (main.cpp) and end. The only
// room that knows every subsystem's windows; it may include any room.
//
// The commands behind the main window's menus and launch icons. An empty
// command shows its menu entry and icon disabled.
#include <array>
#include <functional>

struct Käyttöliittymä;

struct Komennot {
  std::function<void()> Näppäinharjoitukset;
  std::function<void()> Tekstiharjoitukset;
  std::function<void()> HalututMerkit;
  std::function<void()> Nopeustestit;
  std::function<void()> Tilasto;
  std::function<void()> Näppäintilasto;
  std::function<void()> Edistyminen;
  std::function<void()> LuokanYhteenveto;
  std::function<void()> Pelivalinnat;
  std::array<std::function<void()>, 6> Pelit;
  std::function<void()> Ohje;
  std::function<void()> Tietoja;
};

// Every window of the program that exists, wired to its command.
Komennot OhjelmanKomennot(Käyttöliittymä& ui);
