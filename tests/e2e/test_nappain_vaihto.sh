# Lesson 4 brings the capitals: typed with Shift held (real key events of the
# Finnish layout, Ö included), they count as right, and Shift alone types
# nothing. Lessons 1 to 3 are completed, so the list offers lesson 4.
source "$(dirname "$0")/lib.sh"

# lesson_lines FILE: the lesson's non-empty lines in UTF-8, trimmed.
lesson_lines() {
  iconv -f CP1252 -t UTF-8 "$1" | tr -d '\r' | sed -e 's/^ *//' -e 's/ *$//' | grep -v '^$'
}

e2e_start "$1" "$2"
valmiit='Harjoitus 1= 33, 0, 1000, 5,-1\r\nHarjoitus 2= 31, 0, 900, 2,-1\r\nHarjoitus 3= 30, 0, 950, 0,-1\r\n'
printf "Nimi=Testi\r\n$valmiit" > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/Paramet.Dat"
mapfile -t rivit < <(lesson_lines "$2/Harj4.txt")
case "${rivit[0]}${rivit[1]}" in *A*Ö*) ;; *) e2e_fail "lesson 4 lacks A or Ö on its first lines" ;; esac

e2e_run
drill=$(e2e_open_key_drill)
e2e_key Shift_L Shift_R
for i in 0 1 2; do
  e2e_type "${rivit[$i]}"
  e2e_key Return
done
sleep 0.3
e2e_click_lopeta "$drill"
e2e_window "Näppäimistöharjoitukset" >/dev/null
e2e_key Escape
e2e_quit_from_menu

merkit=$(( ${#rivit[0]} + ${#rivit[1]} + ${#rivit[2]} ))
e2e_expect_bytes Kayttaja.Dat "Nimi=Testi\r\n${valmiit}Harjoitus 4= 4, 0, $merkit, 0, 0\r\n"
echo PASS
