/*
 * Plays the beep. soita reads the desktop's XSETTINGS on each call; when event sounds are on and
 * no recent failure is resting, it loads libcanberra once through dlopen and plays the bell event,
 * adding the theme name when the desktop gives one. Otherwise, or when playing fails, it rings
 * xKello, and a failure time is kept so the library is left alone for uusintaväli. LueXAsetukset
 * finds the first screen's settings owner over xcb and passes its property bytes to
 * XAsetukset::Jäsennä.
 */
#include "base/ui/Aanimerkki.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace {

// libcanberra's entry points; the library is loaded by hand, so its headers
// are not needed either.
using Luo = int (*)(void**);
using Muuta = int (*)(void*, ...);

}  // namespace

// By default the X bell is QApplication::beep and the settings come from the live display; tests
// may replace both.
Äänimerkki::Äänimerkki(QByteArray kirjasto)
    : xKello([] { QApplication::beep(); }), työpöydänAsetukset(LueXAsetukset), kirjasto_(std::move(kirjasto)) {}

Äänimerkki::~Äänimerkki() {
  if (konteksti_ && destroy_) destroy_(konteksti_);
  // The library stays loaded: its threads may still be finishing a sound.
}

bool Äänimerkki::lataa() {
  // Loading is tried once: after a failure every later call returns false and the X bell rings
  // instead.
  if (yritetty_) return konteksti_ != nullptr;
  yritetty_ = true;
  kahva_ = ::dlopen(kirjasto_.constData(), RTLD_LAZY | RTLD_LOCAL);
  if (!kahva_) return false;
  const auto luo = reinterpret_cast<Luo>(::dlsym(kahva_, "ca_context_create"));
  const auto muuta = reinterpret_cast<Muuta>(::dlsym(kahva_, "ca_context_change_props"));
  play_ = reinterpret_cast<int (*)(void*, unsigned, ...)>(::dlsym(kahva_, "ca_context_play"));
  destroy_ = reinterpret_cast<int (*)(void*)>(::dlsym(kahva_, "ca_context_destroy"));
  // A missing symbol or a failed context leaves konteksti_ null, the mark of a failed load.
  if (!luo || !muuta || !play_ || !destroy_ || luo(&konteksti_) != 0) {
    konteksti_ = nullptr;
    return false;
  }
  // The property list is variadic and must end in a null pointer typed as const char*, not a plain
  // 0.
  muuta(konteksti_, "application.name", "Sormeri", "application.id", "fi.sormeri.Sormeri",
        "application.icon_name", "fi.sormeri.Sormeri", static_cast<const char*>(nullptr));
  return true;
}

void Äänimerkki::soita() {
  const std::optional<XAsetukset> asetukset = työpöydänAsetukset ? työpöydänAsetukset() : std::nullopt;
  // Without a settings manager the desktop has no switch for event sounds.
  const bool äänetPäällä =
      !asetukset || asetukset->luvut.value(QStringLiteral("Net/EnableEventSounds"), 1) != 0;
  const auto nyt = std::chrono::steady_clock::now();
  // A failure within uusintaväli of now skips the library; a success clears the failure mark.
  const bool levossa = epäonnistui_ && nyt - *epäonnistui_ < uusintaväli;
  if (äänetPäällä && !levossa && lataa()) {
    const QByteArray teema =
        asetukset ? asetukset->tekstit.value(QStringLiteral("Net/SoundThemeName")).toUtf8() : QByteArray();
    const int tulos =
        teema.isEmpty()
            ? play_(konteksti_, 0, "event.id", "bell-window-system", "event.description", "Virheääni",
                    static_cast<const char*>(nullptr))
            : play_(konteksti_, 0, "event.id", "bell-window-system", "event.description", "Virheääni",
                    "canberra.xdg-theme.name", teema.constData(), static_cast<const char*>(nullptr));
    if (tulos == 0) {
      epäonnistui_.reset();
      return;
    }
    // A failed play records the time and falls through to the X bell.
    epäonnistui_ = nyt;
  }
  if (xKello) xKello();
}

std::optional<XAsetukset> LueXAsetukset() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* yhteys = x11 ? x11->connection() : nullptr;
  if (!yhteys) return std::nullopt;
  auto atomi = [yhteys](const char* nimi) {
    xcb_intern_atom_reply_t* v =
        xcb_intern_atom_reply(yhteys, xcb_intern_atom(yhteys, 0, uint16_t(strlen(nimi)), nimi), nullptr);
    const xcb_atom_t a = v ? v->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(v);
    return a;
  };
  // The settings manager of the first screen, the one a desktop runs on.
  const xcb_atom_t valinnanAtomi = atomi("_XSETTINGS_S0");
  const xcb_atom_t asetusAtomi = atomi("_XSETTINGS_SETTINGS");
  // No owner of the selection means no settings manager runs, which soita treats as sounds on.
  if (valinnanAtomi == XCB_ATOM_NONE || asetusAtomi == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_selection_owner_reply_t* omistaja =
      xcb_get_selection_owner_reply(yhteys, xcb_get_selection_owner(yhteys, valinnanAtomi), nullptr);
  const xcb_window_t ikkuna = omistaja ? omistaja->owner : xcb_window_t(XCB_WINDOW_NONE);
  free(omistaja);
  if (ikkuna == XCB_WINDOW_NONE) return std::nullopt;
  xcb_get_property_reply_t* arvo = xcb_get_property_reply(
      yhteys, xcb_get_property(yhteys, 0, ikkuna, asetusAtomi, asetusAtomi, 0, 0x10000), nullptr);
  if (!arvo) return std::nullopt;
  const auto tulos = XAsetukset::Jäsennä(QByteArrayView(
      static_cast<const char*>(xcb_get_property_value(arvo)), xcb_get_property_value_length(arvo)));
  free(arvo);
  return tulos;
}
