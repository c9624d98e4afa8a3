# The reaction game with real key events on the Finnish layout: opened from
# the games icon and the chooser, the countdown, 100 letters answered by
# pressing the 29 letters in turn until the shown one is hit (so every game
# has wrong keys too), the name typed into the prompt, the top-ten table
# closed, the reaction report shown and closed, and the program quit from the
# main window. Record 5 of PeliTulo.Dat
# is checked byte for byte and every other byte of the file is zero.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/PeliTulo.Dat"

e2e_run
main=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")
# The games icon: the third icon of the second row (3600, 1680 twips), under
# the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - 5850 / 15))
xdotool mousemove --window "$main" 290 $((menu + 112 + 40)) click 1
chooser=$(e2e_window "Pelivalinnat")
# The reaction icon (1800, 1920 twips).
xdotool mousemove --window "$chooser" 170 168 click 1
game=$(e2e_window "Reaktionopeus")
e2e_key Return  # "Aloita peli" has the focus
sleep 3         # the countdown: 5 .. 1, half a second each

letters="a b c d e f g h i j k l m n o p q r s t u v w x y z aring adiaeresis odiaeresis"
prompt=""
for _ in $(seq 400); do
  # shellcheck disable=SC2086
  xdotool key --delay 8 $letters
  prompt=$(xdotool search --onlyvisible --name "^Syöttöruutu\$" 2>/dev/null | tail -1 || true)
  [ -n "$prompt" ] && break
done
[ -n "$prompt" ] || e2e_fail "the name prompt did not come after 100 letters"
xdotool windowfocus --sync "$prompt" 2>/dev/null || true
sleep 0.3
# Letters typed after the last hit may have landed in the prompt: start over.
e2e_key ctrl+a BackSpace
e2e_type "Ärrä"
e2e_key Return
table=$(e2e_window "Parhaat tulokset")
e2e_key Return  # Ok
# The reaction report follows the table; the window manager's close ends it
# (Esc would print), and the game's window closes after it.
e2e_window "Tulostusruutu" >/dev/null
e2e_key alt+F4
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Tulostusruutu\$" >/dev/null 2>&1 || break; sleep 0.05; done
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Reaktionopeus\$" >/dev/null 2>&1 || break; sleep 0.05; done
xdotool search --onlyvisible --name "^Reaktionopeus\$" >/dev/null 2>&1 && e2e_fail "the game window stayed open"
chooser=$(e2e_window "Pelivalinnat")
e2e_key Escape
e2e_quit_from_menu

# Record 5: "Ärrä" in Windows-1252 padded to ten bytes, then the average in
# milliseconds right-aligned in ten bytes; everything else zero.
f="$E2E_DIR/PeliTulo.Dat"
[ "$(stat -c %s "$f")" -eq 10240 ] || e2e_fail "PeliTulo.Dat is not 10240 bytes"
score=$(dd if="$f" bs=1 skip=$((4096 + 10)) count=10 2>/dev/null | tr -d ' ')
case "$score" in ''|*[!0-9]*) e2e_fail "score field '$score' is not a number" ;; esac
[ "$score" -ge 10 ] && [ "$score" -le 5000 ] || e2e_fail "average $score ms is not plausible"
{
  head -c 4096 /dev/zero
  printf '\xc4rr\xe4      %10s' "$score"
  head -c $((1024 - 20)) /dev/zero
  head -c 5120 /dev/zero
} > "$E2E_DIR/expected.Dat"
cmp "$E2E_DIR/expected.Dat" "$f" || { od -c "$f" | head -20 >&2; e2e_fail "PeliTulo.Dat differs"; }
echo "PASS (average $score ms)"
