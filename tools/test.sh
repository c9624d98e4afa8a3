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

# The sanitizer tree is built at the lowest priority while the normal suite
# runs: that suite spends most of its time waiting for the X server, and its
# timing keeps the processor it needs.
san_loki=$(mktemp)
setsid nice -n 19 bash -c 'source "$1/tools/common.sh" && sormeri_build_san' _ "$SORMERI_ROOT" \
  >"$san_loki" 2>&1 &
san_pid=$!
trap 'kill -- "-$san_pid" 2>/dev/null || true' EXIT
vaihe tests bash -c 'cd "$1" && LANG=C.UTF-8 ctest --output-on-failure -j2' _ "$SORMERI_BUILD"
odota_san() {
  wait "$san_pid" || { tail -50 "$san_loki"; echo "the sanitizer build failed" >&2; return 1; }
}
vaihe "build-san (the part not hidden behind the tests)" odota_san
rm -f "$san_loki"
# The hundred kills test the files, not memory: the normal build ran them.
vaihe tests-san bash -c 'cd "$1" && LANG=C.UTF-8 ctest --output-on-failure -j2 -E "^e2e_test_tapot$"' _ "$SORMERI_BUILD_SAN"
