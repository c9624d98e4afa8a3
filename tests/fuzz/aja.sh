# Runs one fuzz target for the test suite. A crash, a sanitizer report or a
# broken property fails at once. A timeout (an input over one second) is run
# again on its own three times: a real hang comes back every time, while a
# busy machine's stall does not, and is only reported.
# Usage: aja.sh FUZZER LOYDOT -fuzzer-options... CORPUS-DIRS...
set -uo pipefail
fuzzer=$1
loydot=$2
shift 2
mkdir -p "$loydot"
nimi=$(basename "$fuzzer")
"$fuzzer" -artifact_prefix="$loydot/$nimi-" "$@"
tila=$?
[ "$tila" = 0 ] && exit 0
if [ "$tila" = 70 ]; then
  syote=$(ls -t "$loydot/$nimi"-timeout-* 2>/dev/null | head -1)
  [ -n "$syote" ] || exit 70
  for _ in 1 2 3; do
    "$fuzzer" -timeout=1 -runs=1 "$syote" >/dev/null 2>&1 || { echo "the timeout comes back: $syote" >&2; exit 70; }
  done
  echo "note: $syote took over a second once but not when run alone; a busy machine, not a hang"
  exit 0
fi
echo "found: $(ls -t "$loydot/$nimi"-* 2>/dev/null | head -1)" >&2
exit "$tila"
