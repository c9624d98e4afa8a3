#!/usr/bin/env bash
# Installs what is missing, builds, and starts Sormeri in the learner's own
# folder, seeded with the lessons and texts it does not have yet.
source "$(dirname "$0")/common.sh"
sormeri_install
sormeri_build
kansio=${SORMERI_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/sormeri}
mkdir -p "$kansio"
for f in "$SORMERI_ROOT"/data/*; do
  [ -f "$f" ] && [ ! -e "$kansio/$(basename "$f")" ] && cp "$f" "$kansio/"
done
cd "$kansio"
exec "$SORMERI_BUILD/sormeri"
