#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core, the windows
# on the offscreen platform and the real program under Xvfb, with its failure
# tests (full disk, read-only folder, kills, signals); then the same suite
# built with ASan and UBSan, the fuzzers of the file readers and the monkey.
source "$(dirname "$0")/common.sh"
sormeri_install
sormeri_build
(cd "$SORMERI_BUILD" && LANG=C.UTF-8 ctest --output-on-failure -j2)
sormeri_build_san
# The hundred kills test the files, not memory: the normal build ran them.
(cd "$SORMERI_BUILD_SAN" && LANG=C.UTF-8 ctest --output-on-failure -j2 -E '^e2e_test_tapot$')
