#!/usr/bin/env bash
# Start-up benchmark under Xvfb: time from exec until the first window is
# mapped, on the first start in an empty folder (the name prompt) and on the
# second start (the main window), and resident memory at that moment, each
# beside a bare Qt Widgets window built the same way. Runs are interleaved.
# Usage: bench/startup.sh [BUILD-DIR] [ROUNDS]
set -euo pipefail
build=$(readlink -f "${1:-build}")
rounds=${2:-15}
watch="$build/bench/mapwatch"
bare="$build/bench/bare_window"
prog="$build/sormeri"
data=$(cd "$(dirname "$0")/.." && pwd)/data

n=97
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$n" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
sleep 1

tyhja=$(mktemp -d)
toinen=$(mktemp -d)
cp "$data"/* "$toinen"/
printf 'Nimi=Testaaja\r\n' > "$toinen/Kayttaja.Dat"

run() { "$watch" "$@"; }
: > /tmp/startup_bare.txt; : > /tmp/startup_first.txt; : > /tmp/startup_second.txt
# One warm-up of each, so that the file cache is the same for all.
run bare "$tyhja" "$bare" >/dev/null; run "Sormeri-kymmensormi" "$toinen" "$prog" >/dev/null
for _ in $(seq "$rounds"); do
  run bare "$tyhja" "$bare" >> /tmp/startup_bare.txt
  rm -f "$tyhja"/Kayttaja.Dat "$tyhja"/Paramet.Dat
  run "Syöttöruutu" "$tyhja" "$prog" >> /tmp/startup_first.txt
  run "Sormeri-kymmensormi" "$toinen" "$prog" >> /tmp/startup_second.txt
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
bms=$(cut -d' ' -f1 /tmp/startup_bare.txt | median)
brss=$(cut -d' ' -f2 /tmp/startup_bare.txt | median)
fms=$(cut -d' ' -f1 /tmp/startup_first.txt | median)
sms=$(cut -d' ' -f1 /tmp/startup_second.txt | median)
srss=$(cut -d' ' -f2 /tmp/startup_second.txt | median)
printf 'median of %d interleaved runs\n' "$rounds"
printf 'bare window:             %6.1f ms  %6d KiB\n' "$bms" "$brss"
printf 'first start (prompt):    %6.1f ms  ratio %.2f\n' "$fms" "$(echo "$fms / $bms" | bc -l)"
printf 'second start (main):     %6.1f ms  ratio %.2f  %6d KiB  memory ratio %.2f\n' \
  "$sms" "$(echo "$sms / $bms" | bc -l)" "$srss" "$(echo "$srss / $brss" | bc -l)"
