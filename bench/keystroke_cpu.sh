#!/usr/bin/env bash
# Whole-program CPU per keystroke in the key drill under Xvfb, beside a bare
# QLineEdit typed the same way. xdotool types the first lines of lesson 1
# (Return at each line end, about 500 keys) into the drill, with the default
# settings (keyboard window shown, no blinking); the CPU time of the process,
# all its threads, is read from /proc/PID/task/*/schedstat before and after.
# Then the drill is left alone for a few seconds to show what it costs while
# the learner pauses. Runs are interleaved; the medians are printed.
# Usage: bench/keystroke_cpu.sh [BUILD-DIR] [ROUNDS] [KEYS]
set -euo pipefail
build=$(readlink -f "${1:-build}")
rounds=${2:-5}
keys=${3:-500}
prog="$build/sormeri"
bare="$build/bench/bare_lineedit"
data=$(cd "$(dirname "$0")/.." && pwd)/data
pause=3

n=97
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
pid=""
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$n" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_IM_MODULE XMODIFIERS
for _ in $(seq 100); do setxkbmap fi 2>/dev/null && break; sleep 0.05; done

# The text: lesson 1 line by line, a newline (Return) after each, cut at the
# end of the line that reaches the wanted number of keys.
teksti=""
while IFS= read -r rivi; do
  rivi=${rivi%$'\r'}
  [ -n "$rivi" ] || continue
  teksti+="$rivi"$'\n'
  [ ${#teksti} -lt "$keys" ] || break
done < <(iconv -f CP1252 -t UTF-8 "$data/Harj1.txt")
count=${#teksti}

# CPU nanoseconds of a process, all threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }

window() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || { echo "window '$1' did not appear" >&2; exit 1; }
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.3
}

# measure: types the text into the focused window of $pid; prints the CPU
# milliseconds per key and, after the pause, per second of idling.
measure() {
  local a b c
  sleep 0.5
  a=$(cpu_ns "$pid")
  # Line by line: xdotool types a newline as Linefeed, not as Return.
  local rivi
  while IFS= read -r rivi; do
    xdotool type --delay 20 -- "$rivi"
    xdotool key Return
  done <<< "${teksti%$'\n'}"
  sleep 0.5
  b=$(cpu_ns "$pid")
  sleep "$pause"
  c=$(cpu_ns "$pid")
  echo "$(echo "($b - $a) / $count / 1000000" | bc -l) $(echo "($c - $b) / $pause / 1000000" | bc -l)"
}

run_bare() {
  (cd "$1" && exec "$bare") >/dev/null 2>&1 &
  pid=$!
  window bare-lineedit
  measure
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
}

run_drill() {
  cp "$data"/Harj*.txt "$1"/
  printf 'Nimi=Testaaja\r\n' > "$1/Kayttaja.Dat"
  (cd "$1" && exec "$prog") >/dev/null 2>&1 &
  pid=$!
  window "Sormeri-kymmensormiharjoitusohjelma.*"
  xdotool key --delay 100 alt+h Return
  window "Näppäimistöharjoitukset"
  xdotool key Return
  window "Näppäinharjoitukset"
  measure
  # Stopping the drill stores the characters typed: proof that the keys went
  # to the drill. Its stop button stands at the top right.
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Näppäinharjoitukset$' | tail -1)")"
  xdotool mousemove --window "$WINDOW" $((WIDTH - 207)) 24 click 1
  sleep 0.5
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
  local merkit=$(( count - $(printf '%s' "$teksti" | tr -cd '\n' | wc -c) ))
  grep -q "^Harjoitus 1= [0-9]*, 0, $merkit, 0, 0" "$1/Kayttaja.Dat" || {
    echo "the drill did not get the keys: $(tr '\r\n' '  ' < "$1/Kayttaja.Dat")" >&2
    exit 1
  }
}

: > /tmp/keystroke_bare.txt; : > /tmp/keystroke_drill.txt
for _ in $(seq "$rounds"); do
  d=$(mktemp -d); run_bare "$d" >> /tmp/keystroke_bare.txt; rm -rf "$d"
  d=$(mktemp -d); run_drill "$d" >> /tmp/keystroke_drill.txt; rm -rf "$d"
done

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
bk=$(cut -d' ' -f1 /tmp/keystroke_bare.txt | median)
bi=$(cut -d' ' -f2 /tmp/keystroke_bare.txt | median)
dk=$(cut -d' ' -f1 /tmp/keystroke_drill.txt | median)
di=$(cut -d' ' -f2 /tmp/keystroke_drill.txt | median)
printf 'median of %d interleaved runs, %d keys each\n' "$rounds" "$count"
printf 'bare QLineEdit:  %6.3f ms CPU per key   idle %6.3f ms CPU per s\n' "$bk" "$bi"
printf 'key drill:       %6.3f ms CPU per key   idle %6.3f ms CPU per s\n' "$dk" "$di"
printf 'ratio per key:   %6.2f\n' "$(echo "$dk / $bk" | bc -l)"
