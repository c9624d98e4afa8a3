# The monkey: random keys and clicks on whatever window is in front, for a
# bounded time, under the window manager with the Finnish layout. The program
# must never crash, never report a sanitizer error (its exit status), and
# never hang: a watchdog pings its windows and fails the test when they stay
# silent. Quitting (by a random Lopetus) is fine; it is started again.
# Usage: test_apina.sh PROGRAM DATADIR XPING [SECONDS=90]
source "$(dirname "$0")/../e2e/lib.sh"
XPING=$3
kesto=${4:-${APINA_SEKUNNIT:-90}}
e2e_start "$1" "$2"
printf 'Nimi=Apina\r\nNimi=Gorilla\r\n' > "$E2E_DIR/Kayttaja.Dat"
export HOME="$E2E_DIR"
siemen=${APINA_SIEMEN:-$$}
RANDOM=$siemen
echo "seed $siemen (APINA_SIEMEN repeats the run's choices)"

napit=(a s d f j k l odiaeresis adiaeresis aring e i r u g h t y v m b n c w o q p z x
  space space space Return Return Escape Tab BackSpace Delete Left Right Up Down Home End
  Page_Up Page_Down F1 F10 1 2 5 9 comma period minus plus shift+a shift+odiaeresis
  alt+t alt+h alt+n alt+o alt+a alt+s alt+p alt+y ctrl+c ctrl+a "dead_diaeresis a"
  "dead_acute e" "dead_circumflex o" "dead_tilde n" alt+F4 alt+F4 alt+F4)

kaynnistyksia=0
kaynnista() {
  e2e_run
  kaynnistyksia=$((kaynnistyksia + 1))
  for _ in $(seq 200); do
    xdotool search --onlyvisible --pid "$E2E_PID" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
}

# The end of a run: a quit by the monkey is fine, a crash or a sanitizer
# report (non-zero status) is not.
loppui() {
  E2E_STATUS=0
  wait "$E2E_PID" || E2E_STATUS=$?
  E2E_PID=""
  if [ "$E2E_STATUS" != 0 ]; then
    tail -60 "$E2E_DIR/stderr.log" >&2
    e2e_fail "the program ended with status $E2E_STATUS"
  fi
}

vaikeni=0
vahti() {
  if "$XPING" "$E2E_PID" 5000; then
    vaikeni=0
    return 0
  fi
  kill -0 "$E2E_PID" 2>/dev/null || return 0
  vaikeni=$((vaikeni + 1))
  # Windows may come and go between the listing and the answer: silent three
  # times in a row is a hang.
  if [ "$vaikeni" -ge 3 ]; then
    gdb -p "$E2E_PID" -batch -ex "thread apply all bt 30" >&2 2>/dev/null || true
    e2e_fail "the program stopped answering"
  fi
}

declare -A nahdyt  # the windows the monkey has had in front
kaynnista
toimia=0
loppu=$((SECONDS + kesto))
seuraavaVahti=$((SECONDS + 3))
while [ "$SECONDS" -lt "$loppu" ]; do
  if ! kill -0 "$E2E_PID" 2>/dev/null; then
    loppui
    kaynnista
    continue
  fi
  ikkuna=$(xdotool getactivewindow 2>/dev/null || true)
  arpa=$((RANDOM % 100))
  if [ -n "$ikkuna" ] && [ "$arpa" -lt 35 ]; then
    WIDTH=0; HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$ikkuna" 2>/dev/null)" || true
    if [ "$WIDTH" -gt 0 ] && [ "$HEIGHT" -gt 0 ]; then
      nappi=1
      [ "$arpa" -lt 3 ] && nappi=3
      xdotool mousemove --window "$ikkuna" $((RANDOM % WIDTH)) $((RANDOM % HEIGHT)) click "$nappi" 2>/dev/null || true
    fi
  else
    # shellcheck disable=SC2086
    xdotool key --delay 20 ${napit[$((RANDOM % ${#napit[@]}))]} 2>/dev/null || true
  fi
  toimia=$((toimia + 1))
  if [ -n "$ikkuna" ] && [ $((toimia % 4)) = 0 ]; then
    nimi=$(xdotool getwindowname "$ikkuna" 2>/dev/null || true)
    [ -n "$nimi" ] && nahdyt["${nimi:0:30}"]=1
  fi
  if [ "$SECONDS" -ge "$seuraavaVahti" ]; then
    vahti
    seuraavaVahti=$((SECONDS + 3))
  fi
done

if kill -0 "$E2E_PID" 2>/dev/null; then
  kill -TERM "$E2E_PID"
  for _ in $(seq 200); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not end at SIGTERM"
  loppui
fi
echo "monkey: $toimia actions in $kesto s, $kaynnistyksia starts, no crash, no hang, no sanitizer report"
echo "windows in front: $(printf '%s; ' "${!nahdyt[@]}")"
echo PASS
