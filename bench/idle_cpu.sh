#!/usr/bin/env bash
# CPU of the program at rest, screen by screen, under Xvfb and openbox: each
# screen is opened as the learner opens it, the pointer is left resting on a
# control that has a hover tip (the tip shows and shrinks away meanwhile),
# and the CPU time of the process, all threads, is read from
# /proc/PID/task/*/schedstat over the measuring time. A bare Qt window is
# measured the same way. Prints the median per screen, in per cent of one
# core.
# Usage: bench/idle_cpu.sh [BUILD-DIR] [ROUNDS] [SECONDS]
set -euo pipefail
build=$(readlink -f "${1:-build}")
rounds=${2:-3}
seconds=${3:-10}
juuri=$(cd "$(dirname "$0")/.." && pwd)
# The end-to-end tests' display, window manager and helpers.
source "$juuri/tests/e2e/lib.sh"
e2e_start "$build/sormeri" "$juuri/data"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
printf 'Aamu\r\nAamulla aurinko nousee.\r\nIllalla se laskee.\r\n' > "$E2E_DIR/aamu.Har"

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }

# rest PID WINDOW X Y: the pointer onto (X, Y) of the window, two seconds to
# settle, then the CPU over the measuring time in per cent of one core.
rest() {
  xdotool mousemove --window "$2" "$(($3 - 4))" "$4" mousemove --window "$2" "$3" "$4"
  sleep 2
  local a b
  a=$(cpu_ns "$1")
  sleep "$seconds"
  b=$(cpu_ns "$1")
  echo "($b - $a) / ($seconds * 10000000)" | bc -l
}

declare -A tulokset
lisaa() { tulokset[$1]="${tulokset[$1]:-} $2"; }

for _ in $(seq "$rounds"); do
  "$build/bench/bare_window" &
  bare=$!
  w=$(e2e_window "bare")
  lisaa "bare Qt window" "$(rest $bare "$w" 100 100)"
  kill $bare; wait $bare 2>/dev/null || true

  e2e_run
  main=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")
  # The first launch icon, which has a tip.
  lisaa "main window" "$(rest "$E2E_PID" "$main" 60 70)"
  e2e_open_lessons
  list=$(e2e_window "Näppäimistöharjoitukset")
  lisaa "lesson list" "$(rest "$E2E_PID" "$list" 60 60)"
  e2e_key Return
  drill=$(e2e_window "Näppäinharjoitukset")
  sleep 1
  lisaa "key drill, keyboard shown" "$(rest "$E2E_PID" "$drill" 100 40)"
  e2e_key alt+F4
  sleep 0.5
  e2e_key Escape
  sleep 0.5
  # The second launch icon opens the texts.
  xdotool mousemove --window "$main" 172 70 click 1
  texts=$(e2e_window "Tekstiharjoitukset")
  lisaa "text list" "$(rest "$E2E_PID" "$texts" 30 28)"
  xdotool mousemove --window "$texts" 30 28 click 1
  sleep 0.2
  e2e_key Return
  tdrill=$(e2e_window "Tekstiharjoitus")
  lisaa "text drill" "$(rest "$E2E_PID" "$tdrill" 100 40)"
  kill -TERM "$E2E_PID"
  e2e_wait_exit
done

for ruutu in "bare Qt window" "main window" "lesson list" "key drill, keyboard shown" "text list" "text drill"; do
  # shellcheck disable=SC2086
  mediaani=$(printf '%s\n' ${tulokset[$ruutu]} | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
  printf '%-28s %6.3f %%   (%s)\n' "$ruutu" "$mediaani" "$(printf '%.3f ' ${tulokset[$ruutu]})"
done
