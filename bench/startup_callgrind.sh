#!/usr/bin/env bash
# Start-up in instructions: the installed program and the bare window each run
# once under callgrind, which writes its counts when the first window is
# about to be mapped (xcb_map_window). Unlike the clock, the counts hardly
# move with the other loads of a shared machine, so a change of a few per
# cent shows. They leave out what the clock also sees (page faults, the
# file cache, the X server), so read them beside bench/startup.sh.
# Usage: bench/startup_callgrind.sh [BUILD-DIR]
set -euo pipefail
build=$(readlink -f "${1:-build}")
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }
source "$(dirname "$0")/asennettu.sh"

# Instructions until the first window is about to be mapped.
laske() {
  local nimi=$1 otsikko=$2; shift 2
  (cd "$toinen/.local/share/sormeri" &&
    HOME="$toinen" valgrind --tool=callgrind --dump-before=xcb_map_window \
      --callgrind-out-file="$tmp/$nimi" "$@" >/dev/null 2>&1) 2>/dev/null &
  local pid=$!
  xdotool search --sync --onlyvisible --name "$otsikko" >/dev/null
  pkill -TERM -f "callgrind-out-file=$tmp/$nimi" || true
  wait $pid 2>/dev/null || true
  callgrind_annotate "$tmp/$nimi.1" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
}
bare=$(laske bare bare "$build/bench/bare_window")
second=$(laske second Sormeri-kymmensormi "$tmp/usr/bin/sormeri")
printf '%-28s %14s %7s\n' "" "instructions" "ratio"
printf '%-28s %14d\n' "bare window" "$bare"
printf '%-28s %14d %7.3f\n' "second start (main)" "$second" "$(echo "$second / $bare" | bc -l)"
