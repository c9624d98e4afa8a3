# Two programs on one folder, as when a learner starts the tutor twice or a
# class opens one folder from two machines: each adds users and closes, and
# every user is in the file, whichever closed first.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
rm -f "$E2E_DIR"/Kayttaja.Dat "$E2E_DIR"/Paramet.Dat
P1="" P2=""
molemmat_pois() {
  local p
  for p in $P1 $P2; do kill "$p" 2>/dev/null || true; done
  e2e_cleanup
}
trap molemmat_pois EXIT
PAA="Sormeri-kymmensormiharjoitusohjelma.*"

# Both start on the empty folder and ask for a first user.
e2e_run
P1=$E2E_PID
e2e_window_of "$P1" "Syöttöruutu" >/dev/null
e2e_type "Aino"
e2e_key Return
e2e_run
P2=$E2E_PID
e2e_window_of "$P2" "Syöttöruutu" >/dev/null
e2e_type "Eero"
e2e_key Return
e2e_window_of "$P2" "$PAA" >/dev/null

# The first adds a user with its button, then quits through the menu.
W1=$(e2e_window_of "$P1" "$PAA")
eval "$(xdotool getwindowgeometry --shell "$W1")"
# The button at (3120, 3840) twips, 1575 x 375, in the client area under the
# menu bar.
xdotool mousemove --window "$W1" 260 $((HEIGHT - 5850 / 15 + 268)) click 1
e2e_window_of "$P1" "Syöttöruutu" >/dev/null
e2e_type "Ville"
e2e_key Return
e2e_window_of "$P1" "$PAA" >/dev/null
e2e_key alt+t
sleep 0.3
e2e_key Up Return
E2E_PID=$P1
e2e_wait_exit
P1=""
e2e_expect_bytes Kayttaja.Dat 'Nimi=Aino\r\nNimi=Ville\r\n'

# The second, which knew nothing of them, keeps them when it quits.
e2e_window_of "$P2" "$PAA" >/dev/null
e2e_key alt+t
sleep 0.3
e2e_key Up Return
E2E_PID=$P2
e2e_wait_exit
P2=""
e2e_expect_bytes Kayttaja.Dat 'Nimi=Aino\r\nNimi=Ville\r\nNimi=Eero\r\n'
[ ! -e "$E2E_DIR/Sormeri.lock" ] || e2e_fail "the lock file was left behind"
echo PASS
