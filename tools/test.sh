#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core, the windows
# on the offscreen platform and the real program under Xvfb.
source "$(dirname "$0")/common.sh"
sormeri_install
sormeri_build
cd "$SORMERI_BUILD"
LANG=C.UTF-8 ctest --output-on-failure -j2
