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
source "$(dirname "$0")/asennettu.sh"
tyhja="$tmp/tyhja"; mkdir -p "$tyhja"
luokka="$tmp/luokka"; mkdir -p "$luokka"
cp "$tmp"/usr/share/sormeri/* "$luokka/"
printf 'Nimi=Testaaja\r\n' > "$luokka/Kayttaja.Dat"

# Two passes, each against bare windows of its own: the first start writes
# the seed and syncs the file system, and the writeback that follows slowed
# whichever run came next (up to 0.15 of the ratio), so starts that read
# only are not timed in its wake.
: > "$tmp/bare"; : > "$tmp/bare1"; : > "$tmp/first"; : > "$tmp/second"; : > "$tmp/class"
# One warm-up of each, so that the file cache is the same for all.
"$watch" bare "$tyhja" "$bare" >/dev/null
HOME="$toinen" "$watch" "Sormeri-kymmensormi" "$toinen" "$prog" >/dev/null
# The three starts of a round take turns at going first: a start right after
# another program was killed waits while the X server frees that program's
# windows and pictures (in one run the classroom start, which always came
# right after the main window, measured 0.07 above the second start). A
# short pause after each start lets the server finish.
aja() {
  case $1 in
    0) "$watch" bare "$tyhja" "$bare" >> "$tmp/bare" ;;
    1) HOME="$toinen" "$watch" "Sormeri-kymmensormi" "$toinen" "$prog" >> "$tmp/second" ;;
    2) "$watch" "Sormeri-kymmensormi" "$luokka" "$prog" >> "$tmp/class" ;;
  esac
  sleep 0.1
}
for k in $(seq "$rounds"); do
  for j in 0 1 2; do aja $(((k + j) % 3)); done
done
for _ in $(seq "$rounds"); do
  sync
  "$watch" bare "$tyhja" "$bare" >> "$tmp/bare1"
  koti="$tmp/koti$RANDOM$RANDOM"; mkdir -p "$koti"
  sleep 0.1
  HOME="$koti" "$watch" "Syöttöruutu" "$koti" "$prog" >> "$tmp/first"
  [ -f "$koti/.local/share/sormeri/Harj1.txt" ] || { echo "first start did not seed" >&2; exit 1; }
  rm -rf "$koti"
done

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# Column N of a file's lines, and the median of each round's ratio to the
# bare window of the same round: a load that comes and goes on a shared
# machine moves both runs of a round alike.
col() { cut -d' ' -f"$2" "$1" | median; }
suhde() { paste -d' ' "$1" "$2" | awk -v c="$3" '{print $c / $(c + 4)}' | median; }
printf 'median of %d interleaved rounds of the installed program\n' "$rounds"
printf '%-28s %8s %7s %9s %7s %9s %7s\n' "" "mapped" "ratio" "processor" "ratio" "memory" "faults"
printf '%-28s %6.1f ms %7s %6.1f ms %7s %6d KiB %7d\n' "bare window" "$(col "$tmp/bare" 1)" "" "$(col "$tmp/bare" 3)" "" \
  "$(col "$tmp/bare" 2)" "$(col "$tmp/bare" 4)"
rivi() {
  printf '%-28s %6.1f ms %7.2f %6.1f ms %7.2f %6d KiB %7d\n' "$1" "$(col "$2" 1)" "$(suhde "$2" "$3" 1)" \
    "$(col "$2" 3)" "$(suhde "$2" "$3" 3)" "$(col "$2" 2)" "$(col "$2" 4)"
}
rivi "second start (main)" "$tmp/second" "$tmp/bare"
rivi "classroom folder (main)" "$tmp/class" "$tmp/bare"
printf '%-28s %6.1f ms %7s %6.1f ms\n' "bare window, seeding pass" "$(col "$tmp/bare1" 1)" "" "$(col "$tmp/bare1" 3)"
rivi "first start (seed, prompt)" "$tmp/first" "$tmp/bare1"
