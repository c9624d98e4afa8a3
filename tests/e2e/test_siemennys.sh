# Seeding a learner's own folder on the first start, against kills, a full
# disk and a folder that takes no files: a lesson or text is there whole or
# not at all, the learner is told what could not be copied, and the program
# still starts. The folder holds nothing of the tests' own data: HOME is new.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
data=$(readlink -f "$2")
E2E_LOG=$(mktemp -d)
unset XDG_DATA_HOME SORMERI_HOME
tapot=${TAPOT:-20}

# ehjät FOLDER: every lesson or text under its real name is the installed one.
ehjät() {
  local f n=0
  for f in "$1"/*; do
    [ -e "$f" ] || continue
    # A kill's temporary files, and the folder's lock that the start holds
    # for a moment while it cleans (the next start takes it over).
    case "$f" in *.sormeri-* | */Sormeri.lock) continue ;; esac
    cmp -s "$f" "$data/$(basename "$f")" || e2e_fail "$(basename "$f") is torn after a kill"
    n=$((n + 1))
  done
  echo "$n"
}

käynnistä() {  # HOME
  (cd "$1" && HOME="$1" exec "$E2E_BIN") >"$E2E_LOG/stdout.log" 2>"$E2E_LOG/stderr.log" &
  E2E_PID=$!
}

# Kills at random moments of the first start.
kaikki=$(ls "$data" | wc -l)
kesken=0
for ((i = 1; i <= tapot; ++i)); do
  koti=$(mktemp -d)
  käynnistä "$koti"
  sleep "0.$(printf '%03d' $((RANDOM % 300)))"
  kill -KILL "$E2E_PID" 2>/dev/null || true
  wait "$E2E_PID" 2>/dev/null || true
  E2E_PID=""
  ehjät "$koti/.local/share/sormeri" >/dev/null
  if ls -a "$koti/.local/share/sormeri" 2>/dev/null | grep -q 'sormeri-'; then kesken=$((kesken + 1)); fi
  [ "$i" -lt "$tapot" ] && rm -rf "$koti"
done
echo "kills: $tapot, of which $kesken in mid-seed (temporary files left, no name given)"
# The next start finishes the seed and asks for the first learner.
käynnistä "$koti"
e2e_window "Syöttöruutu" >/dev/null
[ "$(ehjät "$koti/.local/share/sormeri")" -eq "$kaikki" ] || e2e_fail "the seed was not finished"
kill -TERM "$E2E_PID"; e2e_wait_exit

# A full disk: the learner is told, in a message box and on stderr, and the
# prompt follows; nothing torn, no temporary file left.
koti=$(mktemp -d)
oma="$koti/.local/share/sormeri"
mkdir -p "$oma"
mount -t tmpfs -o size=24k sormeri-taysi "$oma" || e2e_fail "cannot mount a small tmpfs (run as root)"
trap 'e2e_cleanup; umount -l "$oma" 2>/dev/null || true' EXIT
käynnistä "$koti"
e2e_window "Sormeri" >/dev/null
grep -q "Kaikkia harjoituksia ja tekstejä ei voitu kopioida kansioon $oma:" "$E2E_LOG/stderr.log" ||
  e2e_fail "no message: $(cat "$E2E_LOG/stderr.log")"
grep -q ": levy on täynnä" "$E2E_LOG/stderr.log" || e2e_fail "no reason: $(cat "$E2E_LOG/stderr.log")"
e2e_key Return
e2e_window "Syöttöruutu" >/dev/null
ehjät "$oma" >/dev/null
if ls -a "$oma" | grep -q 'sormeri-'; then e2e_fail "a temporary file was left"; fi
kill -TERM "$E2E_PID"; e2e_wait_exit
umount -l "$oma"

# A home where nothing can be made, as an ordinary user: the program says
# why and ends.
koti=$(mktemp -d)
chmod 0555 "$koti"
# The program where an ordinary user can run it (the build may lie under /root).
ohjelma=$(mktemp -d)
chmod 0755 "$ohjelma"
cp "$E2E_BIN" "$ohjelma/"
(cd / && HOME="$koti" exec setpriv --reuid=65534 --regid=65534 --clear-groups "$ohjelma/$(basename "$E2E_BIN")") \
  >"$E2E_LOG/stdout.log" 2>"$E2E_LOG/stderr.log" &
E2E_PID=$!
e2e_window "Sormeri" >/dev/null
grep -q "Työkansiota $koti/.local/share/sormeri ei voitu luoda." "$E2E_LOG/stderr.log" ||
  e2e_fail "no message: $(cat "$E2E_LOG/stderr.log")"
e2e_key Return
for _ in $(seq 100); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.05; done
kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not end"
wait "$E2E_PID" && e2e_fail "the program ended with 0"
E2E_PID=""
echo PASS
