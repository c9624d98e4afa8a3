# Hover tip, F1 help and the About window on a real desktop. The pointer
# rests on the statistics icon: nothing shows at once, a light-yellow tip a
# second later, the main window keeps the focus, the window manager does not
# manage the tip (no task bar entry), a click on the tip reaches the icon
# under it, and the tip goes when the report comes in front. F1 opens the
# help at the main window's page; over the modal lesson list it opens that
# list's page and takes typing (a search); a help opened before the list
# takes typing beside it too. The Ohje menu opens the About
# window, which Enter closes.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
e2e_run
main=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")

# The tip: a window of the program that the window manager does not manage.
tip() {
  local hallitut w
  hallitut=$(xprop -root _NET_CLIENT_LIST | tr -c '0-9a-fx\n' ' ')
  for w in $(xdotool search --onlyvisible --class sormeri 2>/dev/null); do
    printf '%s\n' $hallitut | grep -qix "$(printf '0x%x' "$w")" || { echo "$w"; return 0; }
  done
  return 1
}
wait_title() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  e2e_fail "no window '$1'"
}

# From the background onto the middle of icon 5, as a hand moves.
xdotool mousemove --window "$main" 560 380
sleep 0.2
xdotool mousemove --window "$main" 168 158
sleep 0.05
xdotool mousemove --window "$main" 170 160
sleep 0.4
tip >/dev/null && e2e_fail "a tip before the pointer has rested"
for _ in $(seq 100); do tip >/dev/null && break; sleep 0.05; done
t=$(tip) || e2e_fail "no tip after resting a second"
eval "$(xdotool getwindowgeometry --shell "$t")"
tx=$X ty=$Y tw=$WIDTH th=$HEIGHT
[ "$th" -ge 15 ] && [ "$tw" -ge 30 ] || e2e_fail "tip of ${tw}x${th}"
keltaista=$(import -window root -crop "${tw}x${th}+${tx}+${ty}" txt:- | grep -ci 'FFFF80' || true)
[ "$keltaista" -gt $((tw * th / 3)) ] || e2e_fail "the tip is not light yellow ($keltaista pixels)"
[ "$(xdotool getactivewindow)" = "$main" ] || e2e_fail "the tip took the focus"

# A click on the tip's top row, which lies over the icon's lowest rows, goes
# through to the icon.
xdotool mousemove $((tx + 4)) "$ty" click 1
report=$(e2e_window "Tulostusruutu")
sleep 0.3
tip >/dev/null && e2e_fail "the tip stays over the report"
# Under load the window manager may not have given the report the focus yet
# when Alt+F4 comes: press again until it is gone, so that the F1 below is
# the main window's.
for _ in 1 2 3; do
  xdotool windowfocus --sync "$report" 2>/dev/null || true
  e2e_key alt+F4
  for _ in $(seq 40); do xdotool search --onlyvisible --name "^Tulostusruutu$" >/dev/null 2>&1 || break 2; sleep 0.05; done
done
xdotool search --onlyvisible --name "^Tulostusruutu$" >/dev/null 2>&1 && e2e_fail "Alt+F4 did not close the report"

# F1 in the main window, and Esc closes the help.
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
e2e_key F1
wait_title "Sormerin ohje - Pääikkuna"
e2e_key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Sormerin ohje" >/dev/null 2>&1 || break; sleep 0.05; done
xdotool search --onlyvisible --name "^Sormerin ohje" >/dev/null 2>&1 && e2e_fail "Esc left the help open"

# Over the modal lesson list: its own page, and the help takes typing.
e2e_open_lessons
e2e_key F1
wait_title "Sormerin ohje - Näppäinharjoitusten valinta"
help=$(xdotool search --onlyvisible --name "^Sormerin ohje" | head -1)
[ "$(xdotool getactivewindow)" = "$help" ] || xdotool windowfocus --sync "$help"
e2e_key alt+o
sleep 0.2
e2e_type "tankki"
e2e_key Return
wait_title "Sormerin ohje - Kirjainammuntapeli"
e2e_key Escape
e2e_window "Näppäimistöharjoitukset" >/dev/null
e2e_key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Näppäimistöharjoitukset$" >/dev/null 2>&1 || break; sleep 0.05; done

# A help opened before a modal window works beside it: activated, it takes
# typing (a search) while the lesson list stays open.
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
e2e_key F1
wait_title "Sormerin ohje - Pääikkuna"
help=$(xdotool search --onlyvisible --name "^Sormerin ohje" | head -1)
xdotool windowactivate --sync "$main" 2>/dev/null || true
e2e_open_lessons
xdotool windowactivate --sync "$help" 2>/dev/null || true
[ "$(xdotool getactivewindow)" = "$help" ] || e2e_fail "the help cannot be activated beside the lesson list"
e2e_key alt+o
sleep 0.2
e2e_key ctrl+a
e2e_type "tankki"
e2e_key Return
wait_title "Sormerin ohje - Kirjainammuntapeli"
xdotool search --onlyvisible --name "^Näppäimistöharjoitukset$" >/dev/null 2>&1 || e2e_fail "the lesson list closed"
e2e_key Escape
e2e_window "Näppäimistöharjoitukset" >/dev/null
e2e_key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Näppäimistöharjoitukset$" >/dev/null 2>&1 || break; sleep 0.05; done

# Ohje > Tietoja sormerista, closed with Enter.
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
e2e_key alt+o
sleep 0.3
e2e_key Up Return
e2e_window "Sormeri" >/dev/null
e2e_key Return
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Sormeri$" >/dev/null 2>&1 || break; sleep 0.05; done
xdotool search --onlyvisible --name "^Sormeri$" >/dev/null 2>&1 && e2e_fail "Enter left the About window open"

e2e_quit_from_menu
e2e_expect_bytes Kayttaja.Dat 'Nimi=Testi\r\n'
echo PASS
