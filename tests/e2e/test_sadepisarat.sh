# The raindrops game with real key events on the Finnish layout: opened from
# the chooser (it starts at once), letter keys held down for a while each, so
# that the X server's key repeat runs, the window closed by its close box
# during play, the program quit. No score is stored for a game closed during
# play.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/PeliTulo.Dat"
xset r rate 200 30 2>/dev/null || true  # key repeat on, fast

e2e_run
game=$(e2e_open_game 292 177 "Peli: Sadepisarat")
for k in a e i odiaeresis k adiaeresis s t; do
  xdotool keydown "$k"
  sleep 0.6
  xdotool keyup "$k"
done
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended during the game"
e2e_close_game "$game"
e2e_key Escape
e2e_quit_from_menu
[ ! -e "$E2E_DIR/PeliTulo.Dat" ] || e2e_fail "a game closed during play stored a score"
e2e_clean_log
echo PASS
