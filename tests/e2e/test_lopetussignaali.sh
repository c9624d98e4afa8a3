# A logout or shutdown ends the program with SIGTERM (SIGHUP when the terminal
# goes), and other signals end it too: the users are saved first, and a key
# drill or a text drill that is open stores its progress as closing it would.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"

# käynnistä: a start with Åke's line not yet ended as the program ends it,
# so that the file shows whether the users were saved.
käynnistä() {
  printf 'Nimi=\305ke' > "$E2E_DIR/Kayttaja.Dat"
  e2e_run
  e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
}

# Every signal that ends a program by default and that a session, a
# terminal, a limit or a script sends. A program started in the background
# inherits SIGINT and SIGQUIT ignored; a terminal's Ctrl+C finds them set.
E2E_AS="env --default-signal=INT,QUIT"
for sig in TERM HUP INT QUIT PWR XCPU USR1 USR2 ALRM; do
  käynnistä
  kill -s "$sig" "$E2E_PID"
  e2e_expect_exit "after SIG$sig"
  e2e_expect_bytes Kayttaja.Dat 'Nimi=\305ke\r\n'
done

# A signal that whoever started the program ignored (nohup) stays ignored.
E2E_AS="env --ignore-signal=HUP"
käynnistä
kill -s HUP "$E2E_PID"
sleep 1
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "an ignored SIGHUP ended the program"
e2e_expect_bytes Kayttaja.Dat 'Nimi=\305ke'
kill -s TERM "$E2E_PID"
e2e_expect_exit "after SIGTERM"
e2e_expect_bytes Kayttaja.Dat 'Nimi=\305ke\r\n'
E2E_AS=""

# A short lesson of our own keeps the typing brief.
printf 'asdf jkl\r\nfdsa lkj\r\nasdf jkl\r\nfdsa lkj\r\n' > "$E2E_DIR/Harj1.txt"
mapfile -t rivit < <(e2e_lesson_lines "$E2E_DIR/Harj1.txt")
merkit=$(( ${#rivit[0]} + ${#rivit[1]} + 4 ))
rm -f "$E2E_DIR"/*.Har "$E2E_DIR"/*.Nop
printf 'Lyhyet\r\nkissa istuu\r\nkoira haukkuu\r\nlintu laulaa\r\nloppu\r\n' > "$E2E_DIR/lyhyet.Har"
for sig in TERM HUP; do
  # Lesson 1: two lines and four characters of the third.
  printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
  e2e_run
  e2e_open_key_drill >/dev/null
  e2e_type "${rivit[0]}"
  e2e_key Return
  e2e_type "${rivit[1]}"
  e2e_key Return
  e2e_type "${rivit[2]:0:4}"
  sleep 0.3
  kill -s "$sig" "$E2E_PID"
  e2e_expect_exit "after SIG$sig in the key drill"
  e2e_expect_bytes Kayttaja.Dat "Nimi=Testi\r\nHarjoitus 1= 3, 4, $merkit, 0, 0\r\n"

  # A text, the only one in the folder: two lines and three characters of
  # the third.
  printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
  e2e_run
  main=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")
  xdotool mousemove --window "$main" 172 70 click 1  # the second launch icon
  list=$(e2e_window "Tekstiharjoitukset")
  xdotool mousemove --window "$list" 30 28 click 1  # entry 1
  sleep 0.2
  e2e_key Return
  e2e_window "Tekstiharjoitus" >/dev/null
  e2e_type "kissa istuu"
  e2e_key Return
  e2e_type "koira haukkuu"
  e2e_key Return
  e2e_type "lin"
  sleep 0.3
  kill -s "$sig" "$E2E_PID"
  e2e_expect_exit "after SIG$sig in the text drill"
  e2e_expect_bytes Kayttaja.Dat "Nimi=Testi\r\nTekstiharjoitus 'lyhyet.Har' = 3, 3, 27, 0, 0\r\n"
done
echo PASS
