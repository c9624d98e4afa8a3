#!/usr/bin/env bash
# Installs what is missing, builds, and starts Sormeri. The program chooses
# its working folder itself (see `sormeri --help`): by default the learner's
# own ~/.local/share/sormeri, seeded with the lessons and texts.
source "$(dirname "$0")/common.sh"
sormeri_install
sormeri_build
exec "$SORMERI_BUILD/sormeri" "$@"
