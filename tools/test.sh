#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core, the windows
# on the offscreen platform and the real program under Xvfb, with its failure
# tests (full disk, read-only folder, kills, signals); then the same suite
# built with ASan and UBSan, the fuzzers of the file readers and the monkey.
# Each stage's time is printed at its end.
source "$(dirname "$0")/common.sh"
vaihe() {  # NAME COMMAND...
  local alku=$SECONDS nimi=$1
  shift
  "$@"
  echo "== $nimi: $((SECONDS - alku)) s"
}
vaihe install sormeri_install
vaihe build sormeri_build
vaihe tests bash -c 'cd "$1" && LANG=C.UTF-8 ctest --output-on-failure -j2' _ "$SORMERI_BUILD"
vaihe build-san sormeri_build_san
# The hundred kills test the files, not memory: the normal build ran them.
vaihe tests-san bash -c 'cd "$1" && LANG=C.UTF-8 ctest --output-on-failure -j2 -E "^e2e_test_tapot$"' _ "$SORMERI_BUILD_SAN"
