// Linked into every program of the sanitizer build: its defaults, so that the
// test suite, the real program under Xvfb and the fuzzers report the same way.
// A report ends the program with a non-zero status, which fails its test.

extern "C" const char* __asan_default_options() {
  // Not strict_string_checks: libxkbcommon duplicates the X server's atom
  // names, which carry no terminating zero, with strndup, correctly.
  return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// The one leak tolerated: a buffer the D-Bus library keeps for the life of
// the process (Qt's accessibility bridge talks to the session bus).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
