# Shared pieces of the end-to-end tests: a private X display with the Finnish
# layout, the real program started in a fresh working folder, and xdotool.
# Usage in a test: source lib.sh; e2e_start "$1" "$2"; ...; e2e_finish
set -euo pipefail

E2E_BIN=""
E2E_DIR=""
E2E_PID=""
E2E_XVFB=""
E2E_WM=""

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$E2E_DIR" ] && command -v xwd >/dev/null 2>&1; then
    xwd -root -silent > "$E2E_DIR/fail.xwd" 2>/dev/null || true
    echo "screen dump: $E2E_DIR/fail.xwd" >&2
  fi
  exit 1
}

e2e_cleanup() {
  [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
  [ -n "$E2E_WM" ] && kill "$E2E_WM" 2>/dev/null || true
  [ -n "$E2E_XVFB" ] && kill "$E2E_XVFB" 2>/dev/null || true
}
trap e2e_cleanup EXIT

# e2e_display: starts Xvfb on a free display with the Finnish layout and a
# window manager, which decides stacking and focus as on every desktop.
# E2E_DISPLAYS ("first last") keeps a run to its own display numbers.
e2e_display() {
  local n
  for n in $(seq ${E2E_DISPLAYS:-91 140}); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
      E2E_XVFB=$!
      export DISPLAY=":$n"
      break
    fi
  done
  [ -n "$E2E_XVFB" ] || e2e_fail "no free X display"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done 2>/dev/null || true
  for _ in $(seq 100); do setxkbmap fi 2>/dev/null && break; sleep 0.05; done
  setxkbmap -query | grep -q 'layout: *fi' || e2e_fail "Finnish layout not set"
  openbox --sm-disable >/dev/null 2>&1 &
  E2E_WM=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || e2e_fail "window manager did not start"
}

# e2e_start BIN DATADIR [seed-files...]: a working folder with the lesson and
# text files, the display, and the program started in that folder.
e2e_start() {
  E2E_BIN=$(readlink -f "$1")
  local data=$2
  E2E_DIR=$(mktemp -d)
  cp "$data"/* "$E2E_DIR"/ 2>/dev/null || true
  e2e_display
  export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
  unset QT_IM_MODULE XMODIFIERS
}

# e2e_run: starts the program in its folder. E2E_AS may name a command that
# runs it as another user (e.g. "setpriv --reuid=65534 ..."); E2E_ULIMIT_F a
# file-size limit in KiB. Its output goes beside the folder, which may be
# read-only or full.
E2E_AS=""
E2E_ULIMIT_F=""
e2e_run() {
  local log=${E2E_LOG:-$E2E_DIR}
  (cd "$E2E_DIR" && { [ -z "$E2E_ULIMIT_F" ] || ulimit -f "$E2E_ULIMIT_F"; } && exec $E2E_AS "$E2E_BIN") \
    >"$log/stdout.log" 2>"$log/stderr.log" &
  E2E_PID=$!
}

# e2e_message: the text of the message box that has the focus, through its
# Ctrl+C (the box copies its title and text to the clipboard).
e2e_message() {
  e2e_key ctrl+c
  sleep 0.2
  xclip -o -selection clipboard 2>/dev/null || true
}

# e2e_click_lopeta WINDOW: a drill's stop button, which takes no keyboard
# focus, clicked. It stands at the top, left of the live speed column, whose
# width follows the interface font alone (not the page's font size).
e2e_click_lopeta() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH - 207)) 24 click 1
}

# e2e_lesson_lines FILE: a lesson's non-empty lines in UTF-8, trimmed.
e2e_lesson_lines() {
  iconv -f CP1252 -t UTF-8 "$1" | tr -d '\r' | sed -e 's/^ *//' -e 's/ *$//' | grep -v '^$'
}

# e2e_wait_status: waits for the program's end; its exit status goes into
# E2E_STATUS (called directly, not in $(...), so that wait sees the child).
E2E_STATUS=""
e2e_wait_status() {
  E2E_STATUS=""
  for _ in $(seq 200); do
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      E2E_STATUS=0
      wait "$E2E_PID" || E2E_STATUS=$?
      E2E_PID=""
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "the program did not end"
}

# e2e_expect_exit: the program ends by itself with status 0.
e2e_expect_exit() {
  e2e_wait_status
  [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS${1:+ $1}"
}

# e2e_window NAME: waits until a visible window with that title exists and
# focuses it. Prints the window id.
e2e_window() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || e2e_fail "window '$1' did not appear"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.2
  echo "$id"
}

# e2e_has_icon WIN: the window carries the program's icon in both sizes
# (the task bar's and the title bar's); it comes once the first window is up.
e2e_has_icon() {
  local kuvakkeet=""
  for _ in $(seq 40); do
    kuvakkeet=$(xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort | tr '\n' ' ')
    [ "$kuvakkeet" = "Icon (128 x 128) Icon (32 x 32) " ] && return 0
    sleep 0.05
  done
  e2e_fail "window $1 has the icons '$kuvakkeet'"
}

# e2e_window_of PID NAME: e2e_window for the window of one of several
# programs running at once.
e2e_window_of() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || e2e_fail "window '$2' of process $1 did not appear"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.2
  echo "$id"
}

# e2e_type TEXT: types with real key events of the Finnish layout.
e2e_type() { xdotool type --delay 40 -- "$1"; }
e2e_key() { xdotool key --delay 60 "$@"; }

# e2e_wait_exit: the program must end by itself within a few seconds.
e2e_wait_exit() {
  for _ in $(seq 100); do
    kill -0 "$E2E_PID" 2>/dev/null || { wait "$E2E_PID" || true; E2E_PID=""; return 0; }
    sleep 0.05
  done
  e2e_fail "the program did not end"
}

# e2e_expect_bytes FILE PRINTF-FORMAT: the file holds exactly these bytes.
e2e_expect_bytes() {
  local want
  want=$(mktemp)
  printf "$2" > "$want"
  cmp -s "$want" "$E2E_DIR/$1" || {
    echo "expected:" >&2; od -c "$want" >&2
    echo "got:" >&2; od -c "$E2E_DIR/$1" >&2 || true
    e2e_fail "$1 differs"
  }
}

# e2e_quit_from_menu: back in the main window, quit through the Tiedosto menu
# with the keyboard (its access key, then the last entry, Lopetus), and wait
# for the program to end.
e2e_quit_from_menu() {
  e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
  e2e_key alt+t
  sleep 0.3
  e2e_key Up Return
  e2e_wait_exit
}

# e2e_stacking: the managed windows from the bottom up, as the window manager
# stacks them, in decimal as xdotool prints window ids.
e2e_stacking() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -e 's/.*#//' -e 's/,/ /g'); do
    printf '%d\n' "$w"
  done
}

# e2e_eventually CMD...: the command succeeds within five seconds; the
# window manager answers requests in its own time, more slowly under load.
e2e_eventually() {
  for _ in $(seq 100); do "$@" 2>/dev/null && return 0; sleep 0.05; done
  "$@"
}

# e2e_viewable WINDOW: the window is mapped and shown (not minimised).
e2e_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# e2e_uncovered WINDOW: no viewable window stacked above this one overlaps
# its client area.
e2e_uncovered() {
  local ylempi=0 w ax ay aw ah bx by bw bh
  read -r ax ay aw ah < <(e2e_client_rect "$1")
  for w in $(e2e_stacking); do
    if [ "$w" = "$1" ]; then ylempi=1; continue; fi
    [ "$ylempi" = 1 ] && e2e_viewable "$w" || continue
    read -r bx by bw bh < <(e2e_client_rect "$w")
    if [ $((bx < ax + aw && ax < bx + bw && by < ay + ah && ay < by + bh)) = 1 ]; then
      echo "covered by $w ($(xdotool getwindowname "$w"))" >&2
      return 1
    fi
  done
}

# e2e_client_rect WINDOW: x y width height of the client area on the screen.
e2e_client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

# e2e_open_lessons: from the main window, Alt+H and Enter open the list of
# key lessons; waits for it.
e2e_open_lessons() {
  e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
  e2e_key alt+h
  sleep 0.3
  e2e_key Return
  e2e_window "Näppäimistöharjoitukset" >/dev/null
}

# e2e_open_key_drill: from the main window, the lesson the list has chosen.
# Prints the drill window's id.
e2e_open_key_drill() {
  e2e_open_lessons
  e2e_key Return
  e2e_window "Näppäinharjoitukset"
}

# e2e_open_game X Y TITLE: from the main window, the games icon opens the
# chooser; a click at (X, Y) of the chooser opens the game titled TITLE.
# Prints the game window's id.
e2e_open_game() {
  local main chooser WIDTH HEIGHT X Y SCREEN WINDOW
  main=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")
  # The games icon: the third icon of the second row (3600, 1680 twips),
  # under the menu bar.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove --window "$main" 290 $((HEIGHT - 5850 / 15 + 112 + 40)) click 1
  chooser=$(e2e_window "Pelivalinnat")
  xdotool mousemove --window "$chooser" "$1" "$2" click 1
  e2e_window "$3"
}

# e2e_close_game ID: closes a game window by its close box, as the window
# manager does, and waits for the chooser to come back.
e2e_close_game() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key alt+F4
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$(xdotool getwindowname "$1" 2>/dev/null || echo '-')\$" >/dev/null 2>&1 || break
    sleep 0.05
  done
  e2e_window "Pelivalinnat" >/dev/null
}

# e2e_clean_log: no warning of the toolkit's painting in the program's output.
e2e_clean_log() {
  if grep -E 'QPainter|QImage|QPixmap|QWidget::repaint|Segmentation|Aborted' "$E2E_DIR/stderr.log" >&2; then
    e2e_fail "drawing warnings in the program's output"
  fi
}
