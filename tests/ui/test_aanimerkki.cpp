/*
 * Tests that Äänimerkki loads the sound library named by kVale only at its first beep and plays
 * the theme's bell through it. It falls back to the X bell when the library is missing, when event
 * sounds are off, or when a play fails, and tries the library again only after uusintaväli. The
 * library's counters and its result setter are reached through dlsym.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "base/ui/Aanimerkki.h"

namespace {

const char kVale[] = SORMERI_VALECANBERRA;

// The stand-in's record, reached once the beep has loaded it.
template <typename F>
F vale(const char* nimi) {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so this returns null
  // before the first beep rather than loading it.
  void* k = ::dlopen(kVale, RTLD_LAZY | RTLD_NOLOAD);
  return k ? reinterpret_cast<F>(::dlsym(k, nimi)) : nullptr;
}

XAsetukset asetukset(int äänet, const QString& teema = {}) {
  XAsetukset a;
  // Net/EnableEventSounds 0 turns event sounds off; the theme name is added only when one is
  // given.
  a.luvut.insert("Net/EnableEventSounds", äänet);
  if (!teema.isEmpty()) a.tekstit.insert("Net/SoundThemeName", teema);
  return a;
}

}  // namespace

TEST(Aanimerkki, PlaysTheThemesBellThroughTheLibraryLoadedAtTheFirstBeep) {
  int xKellot = 0;
  Äänimerkki merkki{QByteArray(kVale)};
  merkki.xKello = [&] { ++xKellot; };
  merkki.työpöydänAsetukset = [] { return std::optional(asetukset(1, "freedesktop")); };
  EXPECT_EQ(::dlopen(kVale, RTLD_LAZY | RTLD_NOLOAD), nullptr) << "loaded before the first beep";

  merkki.soita();
  const auto soitettu = vale<int (*)()>("vale_soitettu");
  ASSERT_NE(soitettu, nullptr) << "not loaded at the first beep";
  const int alussa = soitettu();
  EXPECT_STREQ(vale<const char* (*)()>("vale_viimeisin")(),
               "event.id=bell-window-system;event.description=Virheääni;canberra.xdg-theme.name=freedesktop;");
  merkki.soita();
  EXPECT_EQ(soitettu(), alussa + 1);
  EXPECT_EQ(xKellot, 0);

  // No sound device: the library answers with an error, the X bell rings,
  // and the next beeps leave the library alone (each try fills the session's
  // log with the sound system's complaints).
  vale<void (*)(int)>("vale_soitonTulos")(-1);
  merkki.soita();
  EXPECT_EQ(xKellot, 1);
  // Five failed-state beeps after the first failure give 1 + 5 = 6 X bells, with the library's
  // count unchanged.
  const int epäonnistuessa = soitettu();
  vale<void (*)(int)>("vale_soitonTulos")(0);
  for (int i = 0; i < 5; ++i) merkki.soita();
  EXPECT_EQ(soitettu(), epäonnistuessa) << "the library tried again right after a failure";
  EXPECT_EQ(xKellot, 6);

  // After the pause the library is tried again, and plays.
  merkki.uusintaväli = {};
  // An empty uusintaväli makes the pause already over, so this beep goes to the library again.
  merkki.soita();
  EXPECT_EQ(soitettu(), epäonnistuessa + 1);
  EXPECT_EQ(xKellot, 6);
  EXPECT_EQ(vale<int (*)()>("vale_luotu")(), 1) << "one context for all beeps";
}

TEST(Aanimerkki, RingsTheXBellWithoutTheLibraryOrWhenEventSoundsAreOff) {
  // A nullopt asetukset means no desktop settings could be read, which still uses the library.
  struct Tapaus {
    const char* mitä;
    QByteArray kirjasto;
    std::optional<XAsetukset> asetukset;
    bool kirjastolla;
  } tapaukset[] = {
      {"no library", "libei-ole-olemassa.so.0", std::nullopt, false},
      {"event sounds off", kVale, asetukset(0), false},
      {"event sounds on", kVale, asetukset(1), true},
      {"no settings manager", kVale, std::nullopt, true},
  };
  for (const Tapaus& t : tapaukset) {
    int xKellot = 0;
    Äänimerkki merkki{t.kirjasto};
    merkki.xKello = [&] { ++xKellot; };
    merkki.työpöydänAsetukset = [&] { return t.asetukset; };
    const auto soitettu = vale<int (*)()>("vale_soitettu");
    // Earlier tests may have loaded the library already, so only the change made by this beep is
    // compared.
    const int ennen = soitettu ? soitettu() : 0;
    merkki.soita();
    const auto jälkeen = vale<int (*)()>("vale_soitettu");
    EXPECT_EQ(jälkeen ? jälkeen() - ennen : 0, t.kirjastolla ? 1 : 0) << t.mitä;
    EXPECT_EQ(xKellot, t.kirjastolla ? 0 : 1) << t.mitä;
  }
}
