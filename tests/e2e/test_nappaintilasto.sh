# Which keys are weak, as a teacher reads it: in lesson 1 the learner types
# r for f three times and ends the drill with Alt+L; the figures on the
# command line show exactly those three errors, with r typed instead. A
# second program on the same folder, started while the first still runs,
# types r for f twice more: the file holds both programs' counts added up.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
P1="" P2=""
molemmat_pois() {
  local p
  for p in $P1 $P2; do kill "$p" 2>/dev/null || true; done
  e2e_cleanup
}
trap molemmat_pois EXIT
PAA="Sormeri-kymmensormiharjoitusohjelma.*"
mapfile -t rivit < <(e2e_lesson_lines "$2/Harj1.txt")
case "${rivit[0]}" in "fff jjj"*) ;; *) e2e_fail "lesson 1 does not begin with fff jjj" ;; esac

# drill PID KEYS: lesson 1 from the menu, KEYS typed, Alt+L, the list closed.
drill() {
  e2e_window_of "$1" "$PAA" >/dev/null
  e2e_key alt+h
  sleep 0.3
  e2e_key Return
  e2e_window_of "$1" "Näppäimistöharjoitukset" >/dev/null
  e2e_key Return
  e2e_window_of "$1" "Näppäinharjoitukset" >/dev/null
  e2e_type "$2"
  e2e_key alt+l
  e2e_window_of "$1" "Näppäimistöharjoitukset" >/dev/null
  e2e_key Escape
  e2e_window_of "$1" "$PAA" >/dev/null
}

# f_rivi: the line of f in the command line's figures.
f_rivi() {
  (cd / && "$E2E_BIN" --kansio "$E2E_DIR" --nappaintilasto Testi) > "$E2E_DIR.csv" ||
    e2e_fail "the command line gave no figures: $(cat "$E2E_DIR.csv")"
  head -1 "$E2E_DIR.csv" | grep -qx 'merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan' ||
    e2e_fail "header: $(head -1 "$E2E_DIR.csv")"
  grep '^f;' "$E2E_DIR.csv" || true
}

e2e_run
P1=$E2E_PID
drill "$P1" "rrr jjj"
rivi=$(f_rivi)
echo "$rivi" | grep -Eqx 'f;3;3;100,0;[0-9]+,[0-9];r' || e2e_fail "after the first drill: '$rivi'"
grep -q '^j;3;0;0,0;' "$E2E_DIR.csv" || e2e_fail "the right keys: $(grep '^j;' "$E2E_DIR.csv")"

e2e_run
P2=$E2E_PID
drill "$P2" "rr"
rivi=$(f_rivi)
echo "$rivi" | grep -Eqx 'f;5;5;100,0;[0-9]+,[0-9];r' || e2e_fail "after the second program's drill: '$rivi'"

# Both quit; nothing is counted twice.
for p in "$P2" "$P1"; do
  e2e_window_of "$p" "$PAA" >/dev/null
  e2e_key alt+t
  sleep 0.3
  e2e_key Up Return
  E2E_PID=$p
  e2e_wait_exit
done
P1="" P2=""
rivi=$(f_rivi)
echo "$rivi" | grep -Eqx 'f;5;5;100,0;[0-9]+,[0-9];r' || e2e_fail "after both quit: '$rivi'"
rm -f "$E2E_DIR.csv"
echo PASS
