# Lesson 1 with real key events on the Finnish layout: four lines typed, ö
# included, one wrong key, Backspace refused (the learner cannot correct),
# the drill stopped, the list closed and the program quit from the main
# window; the lesson's progress line in Kayttaja.Dat is checked byte for byte.
source "$(dirname "$0")/lib.sh"

# open_lesson_list: the Harjoitukset menu, its first entry.
open_lesson_list() {
  e2e_key alt+h
  sleep 0.3
  e2e_key Return
}

e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/Paramet.Dat"  # the defaults: keyboard shown, a blank ends a line
mapfile -t rivit < <(e2e_lesson_lines "$2/Harj1.txt")
case "${rivit[3]}" in *ö*) ;; *) e2e_fail "line 4 of lesson 1 has no ö" ;; esac

e2e_run
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
open_lesson_list
e2e_window "Näppäimistöharjoitukset" >/dev/null
e2e_key Return  # lesson 1 is selected; Aloita harjoitus is the default button
drill=$(e2e_window "Näppäinharjoitukset")

# Line 1 with one wrong key: the 7th character typed as k. Backspace cannot
# take it back; the line goes on after it.
eka=${rivit[0]}
[ "${eka:6:1}" != k ] || e2e_fail "line 1 must not have k as its 7th character"
e2e_type "${eka:0:6}k"
e2e_key BackSpace
e2e_type "${eka:7}"
e2e_key Return
for i in 1 2 3; do
  e2e_type "${rivit[$i]}"
  e2e_key Return
done
sleep 0.3
e2e_click_lopeta "$drill"

# The list comes back; Esc closes it; the main window's menu quits.
e2e_window "Näppäimistöharjoitukset" >/dev/null
e2e_key Escape
e2e_quit_from_menu

merkit=$(( ${#rivit[0]} + ${#rivit[1]} + ${#rivit[2]} + ${#rivit[3]} ))
e2e_expect_bytes Kayttaja.Dat "Nimi=Testi\r\nHarjoitus 1= 5, 0, $merkit, 1, 0\r\n"
echo PASS
