# A logout or shutdown ends the program with SIGTERM (SIGHUP when the terminal
# goes): the users are saved first.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
for sig in TERM HUP; do
  rm -f "$E2E_DIR"/Kayttaja.Dat
  e2e_run
  e2e_window "Syöttöruutu" >/dev/null
  e2e_type "Åke"
  e2e_key Return
  e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
  kill -s "$sig" "$E2E_PID"
  e2e_wait_exit
  e2e_expect_bytes Kayttaja.Dat 'Nimi=\305ke\r\n'
done
echo PASS
