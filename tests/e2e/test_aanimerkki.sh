# The beep's sound library is loaded at the first beep, not at start: the
# main window is up without it, and a refused key in the key drill (the
# first beep) loads it. Without a sound server the X bell rings instead, and
# the beeps after a failed one leave the sound system alone: it would print
# its complaints (ALSA's "cannot find card") into the log at every key.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/Paramet.Dat"  # the defaults: a refused key beeps
# The linker's cache is rewritten while packages install: look again a moment.
installed() { ldconfig -p | grep -q 'libcanberra\.so\.0 '; }
for _ in $(seq 50); do installed && break; sleep 0.1; done
installed || e2e_fail "libcanberra0 is not installed"

ladattu() { grep -q 'libcanberra\.so' "/proc/$E2E_PID/maps"; }

e2e_run
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
ladattu && e2e_fail "the sound library was loaded at start"
e2e_open_key_drill >/dev/null
ladattu && e2e_fail "the sound library was loaded before the first beep"
e2e_key BackSpace
for _ in $(seq 50); do ladattu && break; sleep 0.05; done
ladattu || e2e_fail "the first beep did not load the sound library"
sleep 0.5
alussa=$(wc -l < "$E2E_DIR/stderr.log")
for _ in $(seq 5); do e2e_key BackSpace; sleep 0.1; done
sleep 0.5
lisaa=$(( $(wc -l < "$E2E_DIR/stderr.log") - alussa ))
[ "$lisaa" -eq 0 ] || { cat "$E2E_DIR/stderr.log" >&2; e2e_fail "five more beeps printed $lisaa lines"; }
kill -0 "$E2E_PID" || e2e_fail "the program ended"
kill -TERM "$E2E_PID"
e2e_wait_exit
echo PASS
