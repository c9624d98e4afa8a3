#!/usr/bin/env bash
# Start-up benchmark under Xvfb with the installed program: time from exec
# until the first window is mapped, and resident memory at that moment.
#   first start:  a learner with an empty home: the own folder is made and
#                 seeded, then the name prompt;
#   second start: the same learner again: the main window;
#   classroom:    started in a folder that holds the files: the main window;
# each beside a bare Qt Widgets window built the same way. Runs interleave.
# Usage: bench/startup.sh [BUILD-DIR] [ROUNDS]
set -euo pipefail
build=$(readlink -f "${1:-build}")
rounds=${2:-15}
watch="$build/bench/mapwatch"
bare="$build/bench/bare_window"
tmp=$(mktemp -d)
cmake --install "$build" --prefix "$tmp/usr" --strip >/dev/null
prog="$tmp/usr/bin/sormeri"

n=97
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
export DISPLAY=":$n" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME SORMERI_HOME
sleep 1

tyhja="$tmp/tyhja"; mkdir -p "$tyhja"
toinen="$tmp/toinen"; mkdir -p "$toinen/.local/share/sormeri"
cp "$tmp"/usr/share/sormeri/* "$toinen/.local/share/sormeri/"
printf 'Nimi=Testaaja\r\n' > "$toinen/.local/share/sormeri/Kayttaja.Dat"
luokka="$tmp/luokka"; mkdir -p "$luokka"
cp "$tmp"/usr/share/sormeri/* "$luokka/"
printf 'Nimi=Testaaja\r\n' > "$luokka/Kayttaja.Dat"

: > "$tmp/bare"; : > "$tmp/first"; : > "$tmp/second"; : > "$tmp/class"
# One warm-up of each, so that the file cache is the same for all.
"$watch" bare "$tyhja" "$bare" >/dev/null
HOME="$toinen" "$watch" "Sormeri-kymmensormi" "$toinen" "$prog" >/dev/null
for _ in $(seq "$rounds"); do
  "$watch" bare "$tyhja" "$bare" >> "$tmp/bare"
  koti="$tmp/koti$RANDOM$RANDOM"; mkdir -p "$koti"
  HOME="$koti" "$watch" "Syöttöruutu" "$koti" "$prog" >> "$tmp/first"
  [ -f "$koti/.local/share/sormeri/Harj1.txt" ] || { echo "first start did not seed" >&2; exit 1; }
  rm -rf "$koti"
  HOME="$toinen" "$watch" "Sormeri-kymmensormi" "$toinen" "$prog" >> "$tmp/second"
  "$watch" "Sormeri-kymmensormi" "$luokka" "$prog" >> "$tmp/class"
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
bms=$(cut -d' ' -f1 "$tmp/bare" | median)
brss=$(cut -d' ' -f2 "$tmp/bare" | median)
fms=$(cut -d' ' -f1 "$tmp/first" | median)
sms=$(cut -d' ' -f1 "$tmp/second" | median)
srss=$(cut -d' ' -f2 "$tmp/second" | median)
cms=$(cut -d' ' -f1 "$tmp/class" | median)
printf 'median of %d interleaved runs of the installed program\n' "$rounds"
printf 'bare window:                %6.1f ms  %6d KiB\n' "$bms" "$brss"
printf 'first start (seed, prompt): %6.1f ms  ratio %.2f\n' "$fms" "$(echo "$fms / $bms" | bc -l)"
printf 'second start (main):        %6.1f ms  ratio %.2f  %6d KiB  memory ratio %.2f\n' \
  "$sms" "$(echo "$sms / $bms" | bc -l)" "$srss" "$(echo "$srss / $brss" | bc -l)"
printf 'classroom folder (main):    %6.1f ms  ratio %.2f\n' "$cms" "$(echo "$cms / $bms" | bc -l)"
