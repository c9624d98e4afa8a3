# Three players of one game reach its top ten at the same moment on three
# machines of a class, and their name prompts stand open together; they
# answer one after another. Every answered record must be in PeliTulo.Dat,
# at its right rank, and the other games' tables untouched. Run on a plain
# local folder, then on the share with sshfs's default options and with
# cache=no.
#
#   test_pisteet_koneet.sh PISTEKUORMA
source "$(dirname "$0")/rig.sh"
PISTEKUORMA=$(readlink -f "$1")
rig_start
PAIKALLINEN=$RIG_DIR/paikallinen
LIPUT=$RIG_DIR/liput
mkdir -p "$PAIKALLINEN" "$LIPUT"

# kentat NAME SCORE: a rank's 20 bytes as the program writes them.
kentat() { printf '%-10.10s%10s' "$1" "$2"; }

# The table of game 3 is full, so that each new record pushes one out; game 7
# (smaller is better) has four ranks taken and six empty.
SIEMEN3="Aino:900 Eero:800 Ilona:700 Olli:600 Ulla:500 Ylva:400 Aada:300 Otto:200 Iida:150 Ukko:100"
SIEMEN7="Aino:20 Eero:40 Ilona:60 Olli:80"

# kansio_alkuun DIR: the seeded file; the other games' records carry a mark
# of their own, which no save may change.
kansio_alkuun() {
  local d=$1 g k nimi pisteet
  rm -rf "${d:?}"/* "$d"/.[!.]* 2>/dev/null || true
  head -c 10240 /dev/zero >"$d/PeliTulo.Dat"
  for g in 1 2 4 5 6 8 9 10; do
    kentat "Peli$g" "$g" | dd of="$d/PeliTulo.Dat" bs=1 seek=$((1024 * (g - 1))) conv=notrunc status=none
  done
  k=0
  for p in $SIEMEN3; do
    kentat "${p%%:*}" "${p##*:}" | dd of="$d/PeliTulo.Dat" bs=1 seek=$((2048 + 20 * k)) conv=notrunc status=none
    k=$((k + 1))
  done
  k=0
  for p in $SIEMEN7; do
    kentat "${p%%:*}" "${p##*:}" | dd of="$d/PeliTulo.Dat" bs=1 seek=$((6144 + 20 * k)) conv=notrunc status=none
    k=$((k + 1))
  done
  cp "$d/PeliTulo.Dat" "$RIG_DIR/alku.Dat"
}

# taulu FILE GAME: the ten ranks as "name:score", blanks and zero bytes
# dropped; an empty rank is ":".
taulu() {
  local k nimi pisteet
  for k in $(seq 0 9); do
    nimi=$(dd if="$1" bs=1 skip=$((1024 * ($2 - 1) + 20 * k)) count=10 status=none | tr -d '\000 ')
    pisteet=$(dd if="$1" bs=1 skip=$((1024 * ($2 - 1) + 20 * k + 10)) count=10 status=none | tr -d '\000 ')
    echo "$nimi:$pisteet"
  done
}

# odotettu SEED-LIST NEW-LIST SMALLER: the table once every new record is in:
# sorted by score, an equal score below those before it, the rest empty.
odotettu() {
  local suunta=-rn
  [ "$3" = 1 ] && suunta=-n
  { local i=0 p
    for p in $1 $2; do echo "${p##*:} $i ${p%%:*}"; i=$((i + 1)); done; } |
    sort -s -k1,1"${suunta#-}" -k2,2n | head -n 10 | awk '{ print $3 ":" $1 }'
  local n
  n=$(echo $1 $2 | wc -w)
  for ((; n < 10; ++n)); do echo ":"; done
}

# tapaus WHERE GAME SMALLER "NAME:SCORE..." ["SSHFS-OPTIONS"]: the players
# start together on machines 1, 2, 3 (WHERE "kone") or side by side in the
# local folder ("paikallinen"), all prompts open, then answer in turn.
tapaus() {
  local missa=$1 peli=$2 pienempi=$3 uudet=$4
  local -a asetukset=()
  [ -z "${5:-}" ] || read -r -a asetukset <<<"$5"
  local kansio=$RIG_JAKO
  [ "$missa" = kone ] || kansio=$PAIKALLINEN
  kansio_alkuun "$kansio"
  rm -f "$LIPUT"/* "$RIG_DIR"/loki/piste-*
  local -a pids=() nimet=()
  local n=0 p
  for p in $uudet; do
    n=$((n + 1))
    nimet[n]=${p%%:*}
    local komento=("$PISTEKUORMA")
    if [ "$missa" = kone ]; then
      komento+=("$RIG_KANSIO")
    else
      komento+=("$PAIKALLINEN")
    fi
    komento+=("$peli" "${p##*:}" "${p%%:*}" "$LIPUT/vastaa-$n")
    [ "$pienempi" = 1 ] && komento+=(pienempi)
    if [ "$missa" = kone ]; then
      kone "$n" ${asetukset[@]+"${asetukset[@]}"} -- "${komento[@]}" \
        >"$RIG_DIR/loki/piste-$n.out" 2>"$RIG_DIR/loki/piste-$n.err" &
    else
      "${komento[@]}" >"$RIG_DIR/loki/piste-$n.out" 2>"$RIG_DIR/loki/piste-$n.err" &
    fi
    pids[n]=$!
  done

  local viat=() i _j
  for i in $(seq "$n"); do
    for _j in $(seq 300); do
      grep -q KYSYY "$RIG_DIR/loki/piste-$i.out" && break
      kill -0 "${pids[i]}" 2>/dev/null || break
      sleep 0.05
    done
    grep -q KYSYY "$RIG_DIR/loki/piste-$i.out" || viat+=("${nimet[i]}'s prompt did not open")
  done
  local tila
  for i in $(seq "$n"); do
    touch "$LIPUT/vastaa-$i"
    tila=0
    rig_wait "${pids[i]}" 30 "$i" || tila=$?
    [ "$tila" = 0 ] || viat+=("${nimet[i]} exited with $tila: $(head -c 300 "$RIG_DIR/loki/piste-$i.err")")
  done

  local tiedosto=$kansio/PeliTulo.Dat koko
  koko=$(stat -c %s "$tiedosto" 2>/dev/null || echo 0)
  [ "$koko" = 10240 ] || viat+=("PeliTulo.Dat has $koko bytes")
  local saatu haluttu
  saatu=$(taulu "$tiedosto" "$peli")
  haluttu=$(odotettu "$([ "$peli" = 3 ] && echo "$SIEMEN3" || echo "$SIEMEN7")" "$uudet" "$pienempi")
  if [ "$saatu" != "$haluttu" ]; then
    viat+=("game $peli: $(echo "$saatu" | tr '\n' ' ')")
    viat+=("expected: $(echo "$haluttu" | tr '\n' ' ')")
    for p in $uudet; do
      grep -qx "$p" <<<"$saatu" || viat+=("${p%%:*}'s record is lost")
    done
  fi
  # Bytes outside the game's ten ranks stay as they were.
  cmp -s <(head -c $((1024 * (peli - 1))) "$tiedosto") <(head -c $((1024 * (peli - 1))) "$RIG_DIR/alku.Dat") &&
    cmp -s <(tail -c +$((1024 * (peli - 1) + 201)) "$tiedosto") <(tail -c +$((1024 * (peli - 1) + 201)) "$RIG_DIR/alku.Dat") ||
    viat+=("bytes outside game $peli's ranks changed")
  if [ "$missa" = kone ]; then
    local jaama
    while read -r jaama; do
      viat+=("$jaama")
    done < <(rig_leftovers | rig_describe_leftovers)
  fi

  local kuvaus="$missa${5:+ $5}"
  [ "$missa" = kone ] && [ -z "${5:-}" ] && kuvaus="kone sshfs defaults"
  if [ ${#viat[@]} = 0 ]; then
    echo "game $peli, $kuvaus, $n players, $(rig_hidden) .fuse_hidden*: OK"
  else
    echo "game $peli, $kuvaus, $n players: FAIL ${#viat[@]}"
    printf '  %s\n' "${viat[@]}"
  fi
  [ ${#viat[@]} = 0 ]
}

alku=$SECONDS
epaonnistui=0
# Where, game, smaller is better, the new records in the order they answer.
while read -r missa peli pienempi uudet asetukset; do
  tapaus "$missa" "$peli" "$pienempi" "${uudet//,/ }" "${asetukset//,/ }" || epaonnistui=$((epaonnistui + 1))
done <<'EOF'
paikallinen 3 0 Kone1:750,Kone2:450,Kone3:950
paikallinen 7 1 Kone1:50,Kone2:10
kone 3 0 Kone1:750,Kone2:450,Kone3:950
kone 7 1 Kone1:50,Kone2:10,Kone3:90
kone 3 0 Kone1:750,Kone2:450,Kone3:950 -o,cache=no
kone 7 1 Kone1:50,Kone2:10,Kone3:90 -o,cache=no
EOF
echo "$((SECONDS - alku)) s, $epaonnistui of 6 cases lost a record or left a file"
[ "$epaonnistui" = 0 ] || exit 1
echo PASS
