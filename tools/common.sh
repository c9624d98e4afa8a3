# Shared by the start and test scripts: install what the build needs, build.
set -euo pipefail
SORMERI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SORMERI_BUILD=${SORMERI_BUILD:-$SORMERI_ROOT/build}

sormeri_install() {
  local missing=()
  while read -r p; do
    [ -z "$p" ] && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done < "$SORMERI_ROOT/tools/packages.txt"
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

sormeri_build() {
  cmake -S "$SORMERI_ROOT" -B "$SORMERI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$SORMERI_BUILD"
}
