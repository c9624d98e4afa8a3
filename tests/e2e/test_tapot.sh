# Kills at random moments of a save: SIGTERM starts the final save of a large
# user file, SIGKILL follows after a random pause. Each time the file must be
# the old one or the new one, never torn, and the next start removes what a
# killed save left. TAPOT sets the number of kills (100).
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
E2E_LOG=$(mktemp -d)
tapot=${TAPOT:-100}

# Eleven users with progress, then 300 more whose lines are kept as read: a
# file of about a megabyte with LF line ends, which the save turns to CR LF.
awk 'BEGIN {
  for (u = 0; u < 311; ++u) {
    printf "Nimi=K%d\n", u
    for (n = 1; n <= 19; ++n) printf "Harjoitus %d= %d, 0, %d, 1, 0\n", n, n + 2, n * 40
    for (t = 1; t <= 60; ++t) printf "Tekstiharjoitus %cteksti%d.Har%c = 3, 0, 90, 2, 0\n", 39, t, 39
  }
}' > "$E2E_LOG/vanha"
cp "$E2E_LOG/vanha" "$E2E_DIR/Kayttaja.Dat"

# The file as a whole save writes it, and how long the save takes: from the
# signal until the new file is in place.
e2e_run
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
alku=$(date +%s%N)
kill -TERM "$E2E_PID"
while cmp -s "$E2E_DIR/Kayttaja.Dat" "$E2E_LOG/vanha"; do :; done
kesto_ms=$(( ($(date +%s%N) - alku) / 1000000 + 1 ))
e2e_expect_exit
cp "$E2E_DIR/Kayttaja.Dat" "$E2E_LOG/uusi"
cmp -s "$E2E_LOG/vanha" "$E2E_LOG/uusi" && e2e_fail "the save did not change the file"

# The main window is up once the file has been read; nothing needs focus.
pääikkuna() {
  for _ in $(seq 500); do
    xdotool search --onlyvisible --name "^Sormeri-kymmensormiharjoitusohjelma" >/dev/null 2>&1 && return 0
    sleep 0.02
  done
  e2e_fail "the main window did not appear"
}

vanhoja=0; uusia=0; kesken=0
for ((i = 1; i <= tapot; ++i)); do
  cp "$E2E_LOG/vanha" "$E2E_DIR/Kayttaja.Dat"
  e2e_run
  pääikkuna
  kill -TERM "$E2E_PID"
  sleep "$(printf '0.%03d' $((RANDOM % kesto_ms)))"
  kill -KILL "$E2E_PID" 2>/dev/null || true
  wait "$E2E_PID" 2>/dev/null || true
  E2E_PID=""
  if cmp -s "$E2E_DIR/Kayttaja.Dat" "$E2E_LOG/vanha"; then
    vanhoja=$((vanhoja + 1))
  elif cmp -s "$E2E_DIR/Kayttaja.Dat" "$E2E_LOG/uusi"; then
    uusia=$((uusia + 1))
  else
    e2e_fail "kill $i left a torn Kayttaja.Dat"
  fi
  if compgen -G "$E2E_DIR/*.sormeri-*" >/dev/null; then kesken=$((kesken + 1)); fi
done

# The next start removes whatever a killed save left, and saves whole.
e2e_run
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
kill -TERM "$E2E_PID"
e2e_expect_exit
compgen -G "$E2E_DIR/*.sormeri-*" >/dev/null && e2e_fail "temporary files were left"
cmp -s "$E2E_DIR/Kayttaja.Dat" "$E2E_LOG/uusi" || e2e_fail "the last save differs"
echo "kills: $tapot (save ${kesto_ms} ms); old file $vanhoja, new file $uusia, torn 0;" \
  "killed mid-save (temporary file left, removed at the next start) $kesken"
echo PASS
