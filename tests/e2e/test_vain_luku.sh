# A school folder that takes no new files, run as an ordinary user: with its
# data files writable, a key drill's progress is saved in place and the file
# keeps its owner and mode (the per-key figures, which need a file of their
# own, are told once to be lost); with nothing writable, the learner is told at
# start that progress cannot be saved, and the program still ends cleanly.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
E2E_LOG=$(mktemp -d)
chmod 0755 "$E2E_LOG"
if [ "$(id -u)" = 0 ]; then
  # Root writes anywhere; the learner is the user nobody.
  E2E_AS="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
printf 'Nimi=Eero\r\n' > "$E2E_DIR/Kayttaja.Dat"
# A short lesson of our own keeps the typing brief.
printf 'asdf jkl\r\nfdsa lkj\r\nasdf jkl\r\nfdsa lkj\r\n' > "$E2E_DIR/Harj1.txt"
chmod 0666 "$E2E_DIR/Kayttaja.Dat"
chmod 0555 "$E2E_DIR"
omistaja() { stat -c '%u %a %i' "$E2E_DIR/Kayttaja.Dat"; }
ennen=$(omistaja)
mapfile -t rivit < <(e2e_lesson_lines "$E2E_DIR/Harj1.txt")

e2e_run
drill=$(e2e_open_key_drill)
for i in 0 1; do
  e2e_type "${rivit[$i]}"
  e2e_key Return
done
e2e_type "${rivit[2]:0:3}"
sleep 0.3
e2e_click_lopeta "$drill"
# The per-key figures need a file of their own, which this folder does not
# take: told once, and the results are saved all the same.
e2e_window "Sormeri" >/dev/null
case "$(e2e_message)" in
  *"Näppäintilastoa ei voitu tallentaa tiedostoon Nappaintilasto.csv"*"tulokset tallentuvat silti"*) ;;
  *) e2e_fail "the per-key figures' failure was not told" ;;
esac
e2e_key Return
e2e_window "Näppäimistöharjoitukset" >/dev/null
e2e_key Escape
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
e2e_key alt+t
sleep 0.3
e2e_key Up Return
e2e_expect_exit
merkit=$(( ${#rivit[0]} + ${#rivit[1]} + 3 ))
e2e_expect_bytes Kayttaja.Dat "Nimi=Eero\r\nHarjoitus 1= 3, 3, $merkit, 0, 0\r\n"
[ "$(omistaja)" = "$ennen" ] || e2e_fail "owner, mode or file changed: $ennen -> $(omistaja)"

# Nothing writable: told before anything is typed.
chmod 0755 "$E2E_DIR"
rm -f "$E2E_DIR/Kayttaja.Dat"
chmod 0555 "$E2E_DIR"
e2e_run
e2e_window "Sormeri" >/dev/null
case "$(e2e_message)" in
  *"ei voi kirjoittaa, joten harjoitusten tuloksia ei voida tallentaa"*) ;;
  *) e2e_fail "no warning at start" ;;
esac
e2e_key Return
e2e_window "Syöttöruutu" >/dev/null
e2e_type "Aino"
e2e_key Return
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
e2e_key alt+t
sleep 0.3
e2e_key Up Return
e2e_window "Sormeri" >/dev/null
case "$(e2e_message)" in
  *"Käyttäjätietoja ei voitu tallentaa"*"kirjoitusoikeus puuttuu"*) ;;
  *) e2e_fail "no warning at the end" ;;
esac
e2e_key Return
e2e_expect_exit
chmod 0755 "$E2E_DIR"
[ ! -e "$E2E_DIR/Kayttaja.Dat" ] || e2e_fail "a file appeared"
echo PASS
