// A stand-in for libcanberra that records what the program asks of it.
#include <cstdarg>
#include <string>

namespace {
// Counters read back through the vale_ functions: contexts created, plays, the value every play
// returns, and the last play's properties.
int luotu = 0;
int soitettu = 0;
int soitonTulos = 0;
std::string viimeisin;

// Reads const char* key/value pairs until a null key. For example, "a","1","b","2",NULL gives
// "a=1;b=2;".
std::string parit(va_list a) {
  std::string s;
  while (const char* avain = va_arg(a, const char*)) {
    const char* arvo = va_arg(a, const char*);
    s += std::string(avain) + "=" + arvo + ";";
  }
  return s;
}
}  // namespace

extern "C" {
int ca_context_create(void** c) {
  ++luotu;
  // Every created context points at this one static int, so callers always get the same non-null
  // handle.
  static int konteksti;
  *c = &konteksti;
  return 0;
}
int ca_context_destroy(void*) { return 0; }
int ca_context_change_props(void*, ...) { return 0; }
int ca_context_play(void*, unsigned id, ...) {
  va_list a;
  va_start(a, id);
  ++soitettu;
  viimeisin = parit(a);
  va_end(a);
  return soitonTulos;
}

// For the tests.
int vale_luotu() { return luotu; }
int vale_soitettu() { return soitettu; }
const char* vale_viimeisin() { return viimeisin.c_str(); }
void vale_soitonTulos(int t) { soitonTulos = t; }
}
