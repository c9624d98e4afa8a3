# The number steering game with real key events on the Finnish layout: opened
# from the chooser, started from the keyboard, letters typed for some seconds
# while the numbers slide (a typed crossing letter turns that crossing), the
# window closed by its close box during play, the program quit. No score is
# stored for a game closed during play.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/PeliTulo.Dat"

e2e_run
game=$(e2e_open_game 56 172 "Numeroiden ohjaus")
e2e_key Return  # "Aloita peli" has the focus
sleep 1
letters="a e i o u y ä ö k l m n p r s t"
for _ in 1 2 3 4; do
  for l in $letters; do e2e_type "$l"; done
  sleep 0.5
done
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended during the game"
e2e_close_game "$game"
e2e_key Escape
e2e_quit_from_menu
[ ! -e "$E2E_DIR/PeliTulo.Dat" ] || e2e_fail "a game closed during play stored a score"
e2e_clean_log
echo PASS
