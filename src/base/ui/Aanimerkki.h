#pragma once
// The beep. On a desktop with a sound server it is the sound theme's bell
// played through libcanberra, the event-sound library of the desktops, as
// long as the user has event sounds on; otherwise the X bell, which the
// desktop turns into its own bell or a flash. The library is loaded at the
// first beep, so start-up does not pay for it and the program runs without it.
#include <QByteArray>
#include <chrono>
#include <functional>
#include <optional>

#include "base/XAsetukset.h"

class Äänimerkki {
public:
  explicit Äänimerkki(QByteArray kirjasto = QByteArrayLiteral("libcanberra.so.0"));
  ~Äänimerkki();
  Äänimerkki(const Äänimerkki&) = delete;
  Äänimerkki& operator=(const Äänimerkki&) = delete;

  void soita();

  // Seams for the tests: the X bell, and the desktop's settings (read from
  // the display's XSETTINGS by default; nullopt when none are published).
  std::function<void()> xKello;
  std::function<std::optional<XAsetukset>()> työpöydänAsetukset;

  // After a failed sound the X bell rings for this long before the library
  // is tried again: on a machine without a sound device every try makes the
  // sound system print its complaints into the session's log.
  std::chrono::steady_clock::duration uusintaväli = std::chrono::minutes(10);

private:
  bool lataa();

  QByteArray kirjasto_;
  bool yritetty_ = false;
  void* kahva_ = nullptr;
  void* konteksti_ = nullptr;
  int (*play_)(void*, unsigned, ...) = nullptr;
  int (*destroy_)(void*) = nullptr;
  std::optional<std::chrono::steady_clock::time_point> epäonnistui_;
};

// The desktop's XSETTINGS on the application's X display; nullopt on other
// platforms or when no settings manager runs.
std::optional<XAsetukset> LueXAsetukset();
