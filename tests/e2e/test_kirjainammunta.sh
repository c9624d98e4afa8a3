# The letter-shooting game with real key events on the Finnish layout: opened
# from the chooser, started from the keyboard, letters typed for some seconds
# (the alphabet, so that bombs are shot and keys missed), then the bombs left
# to reach the tank (an untouched game ends within about 20 seconds; a level
# survived meanwhile is acknowledged). The game ends in the top-ten table,
# with a name asked only for a positive score; the game window closes, the
# program is quit, and PeliTulo.Dat holds exactly what was stored.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/PeliTulo.Dat"

e2e_run
game=$(e2e_open_game 172 52 "Kirjainammuntapeli")
e2e_key Return  # "Aloita peli" has the focus
sleep 1
letters="a b c d e f g h i j k l m n o p q r s t u v w x y z aring adiaeresis odiaeresis"
# shellcheck disable=SC2086
xdotool key --delay 60 $letters

nimi=""
table=""
for _ in $(seq 600); do
  table=$(xdotool search --onlyvisible --name "^Parhaat tulokset\$" 2>/dev/null | tail -1 || true)
  [ -n "$table" ] && break
  prompt=$(xdotool search --onlyvisible --name "^Syöttöruutu\$" 2>/dev/null | tail -1 || true)
  if [ -n "$prompt" ] && [ -z "$nimi" ]; then
    xdotool windowfocus --sync "$prompt" 2>/dev/null || true
    sleep 0.3
    e2e_key ctrl+a BackSpace
    nimi="Åke"
    e2e_type "$nimi"
    e2e_key Return
  fi
  message=$(xdotool search --onlyvisible --name "^Sormeri\$" 2>/dev/null | tail -1 || true)
  if [ -n "$message" ]; then  # "Taso N suoritettu"
    xdotool windowfocus --sync "$message" 2>/dev/null || true
    e2e_key Return
  fi
  sleep 0.1
done
[ -n "$table" ] || e2e_fail "the game did not end in the top-ten table"
xdotool windowfocus --sync "$table" 2>/dev/null || true
sleep 0.3
e2e_key Return  # Ok
e2e_window "Pelivalinnat" >/dev/null
xdotool search --onlyvisible --name "^Kirjainammuntapeli\$" >/dev/null 2>&1 && e2e_fail "the game window stayed open"
e2e_key Escape
e2e_quit_from_menu

f="$E2E_DIR/PeliTulo.Dat"
[ "$(stat -c %s "$f")" -eq 10240 ] || e2e_fail "PeliTulo.Dat is not 10240 bytes"
if [ -n "$nimi" ]; then
  # Record 2: the name in Windows-1252 padded to ten bytes, then the score.
  kentta=$(dd if="$f" bs=1 skip=1024 count=10 2>/dev/null | od -An -tx1 | tr -d ' \n')
  [ "$kentta" = "c56b6520202020202020" ] || e2e_fail "the name field of record 2 is $kentta"
  score=$(dd if="$f" bs=1 skip=$((1024 + 10)) count=10 2>/dev/null | tr -d ' ')
  case "$score" in ''|*[!0-9]*) e2e_fail "score field '$score' is not a number" ;; esac
else
  # A score of 0 or less is not stored: ten empty records.
  cmp -s "$f" <(head -c 10240 /dev/zero) || e2e_fail "PeliTulo.Dat holds a score that was not stored"
fi
e2e_clean_log
echo "PASS (name '${nimi}')"
