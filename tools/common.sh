# Shared by the start and test scripts: install what the build needs, build.
set -euo pipefail
SORMERI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SORMERI_BUILD=${SORMERI_BUILD:-$SORMERI_ROOT/build}
SORMERI_BUILD_SAN=${SORMERI_BUILD_SAN:-$SORMERI_ROOT/build-san}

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

# A second tree built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the libFuzzer targets of the readers and
# the monkey test. No benchmarks: they measure the normal build. The windows
# and tests are built at -O0, which halves the build; the core the fuzzers
# exercise at -O1.
sormeri_build_san() {
  cmake -S "$SORMERI_ROOT" -B "$SORMERI_BUILD_SAN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g" \
    -DSORMERI_SANITIZE=ON -DSORMERI_FUZZ=ON -DSORMERI_BENCH=OFF >/dev/null
  cmake --build "$SORMERI_BUILD_SAN"
}
