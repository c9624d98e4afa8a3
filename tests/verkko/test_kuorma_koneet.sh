# Five machines of a class save to one network share at once: four run the
# stress program for a while, each with its own user and its own setting;
# the fifth is killed, while its lock stands in the share when that moment
# comes soon enough, as when a machine is switched off mid-save. The others must take the lock over once it is stale
# and lose nothing: each user keeps its last round's records, each setting
# its last value, and nothing is left in the share but the data files.
#
#   test_kuorma_koneet.sh TALLENNUSKUORMA SOURCE-DIR
#
# Runs alternate between sshfs's default options and cache=no, at least one
# of each, more while VERKKO_AIKA seconds (120) allow. VERKKO_SEKUNNIT: how
# long the four save (8).
source "$(dirname "$0")/rig.sh"
KUORMA=$(readlink -f "$1")
LAHDE=$2
SEKUNNIT=${VERKKO_SEKUNNIT:-8}
AIKA=${VERKKO_AIKA:-120}

# A lock older than this is taken over; the wait for one left by the killed
# machine is bounded by it. Where the source names no such time, 30 s.
VANHENTUU_MS=$(sed -n 's/.*kVanhentuu *= *\([0-9]*\).*/\1/p' "$LAHDE/src/store/Lukitus.cpp" 2>/dev/null | head -1)
VANHENTUU=$(( (${VANHENTUU_MS:-30000} + 999) / 1000 ))

rig_start

# kierros OPTIONS...: one run; prints its summary line, status 1 when
# anything was lost or left.
kierros() {
  local alku=$SECONDS
  local -a viat=()
  rm -rf "${RIG_JAKO:?}"/* "$RIG_JAKO"/.[!.]* 2>/dev/null || true
  printf 'Nimi=Opettaja\r\nHarjoitus 2= 1, 0, 5, 0, 0\r\n' >"$RIG_JAKO/Kayttaja.Dat"
  local loki=$RIG_DIR/loki
  rm -f "$loki"/kuorma-*

  # The victim saves once, then goes on until it is killed.
  kone 5 "$@" -- "$KUORMA" "$RIG_KANSIO" Uhri -1 0 >"$loki/kuorma-5.out" 2>"$loki/kuorma-5.err" &
  local uhri=$!
  local _i
  for _i in $(seq 600); do
    grep -q ALKU "$loki/kuorma-5.out" && break
    kill -0 "$uhri" 2>/dev/null || break
    sleep 0.05
  done
  grep -q ALKU "$loki/kuorma-5.out" || { rig_kill 5; rig_fail "the victim did not start: $(cat "$loki/kuorma-5.err")"; }
  local uhripid
  uhripid=$(cat "$RIG_DIR/koneet/5.ohjelma")

  local -a ohjelmat=()
  local k
  for k in 1 2 3 4; do
    kone "$k" "$@" -- "$KUORMA" "$RIG_KANSIO" "K$k" $((k - 1)) "$SEKUNNIT" \
      >"$loki/kuorma-$k.out" 2>"$loki/kuorma-$k.err" &
    ohjelmat[k]=$!
  done

  # Killed at a moment its lock stands in the share, if one comes within two
  # seconds: the others must then wait for it to go stale.
  sleep "$(echo "$SEKUNNIT * 0.3" | bc)"
  local piti=no raja=$((SECONDS + 2))
  while [ "$SECONDS" -lt "$raja" ]; do
    if [ "$(head -n 1 "$RIG_JAKO/Sormeri.lock" 2>/dev/null)" = "$uhripid" ]; then
      rig_kill 5
      piti=yes
      break
    fi
  done
  rig_kill 5
  rig_wait "$uhri" 20 5 || true
  # What the killed save left; anything else left at the end is a fault.
  sleep 1
  rig_leftovers >"$RIG_DIR/uhrin_jaamat"

  # One deadline for the four: a stale lock is waited out once.
  local tulokset="" tila tulos raja=$((SECONDS + SEKUNNIT + VANHENTUU + 60))
  for k in 1 2 3 4; do
    tila=0
    rig_wait "${ohjelmat[k]}" $((raja > SECONDS ? raja - SECONDS : 1)) "$k" || tila=$?
    tulos=$(cat "$loki/kuorma-$k.out")
    tulokset+=" K$k=${tulos%% *}"
    if [ "$tila" != 0 ]; then
      viat+=("K$k exited with $tila: $(head -c 300 "$loki/kuorma-$k.err")")
      continue
    fi
    # The round saved last, its setting's value, the questions asked.
    local kierroksia arvo kysymyksia
    read -r kierroksia arvo kysymyksia <<<"$tulos"
    local odotettu
    odotettu=$(printf "Nimi=K%d\nHarjoitus 1= %d, 0, %d, %d, 0\nTekstiharjoitus 'kuorma.Har' = %d, 1, %d, 0, 0" \
      "$k" "$kierroksia" $((10 * kierroksia)) $((kierroksia - 1)) "$kierroksia" "$kierroksia")
    local oma
    oma=$(rig_user "$RIG_JAKO/Kayttaja.Dat" "K$k")
    if [ -z "$oma" ]; then
      viat+=("K$k is not in Kayttaja.Dat (it saved $kierroksia rounds)")
    elif [ "$oma" != "$odotettu" ]; then
      viat+=("K$k has '$(echo "$oma" | tail -n +2 | tr '\n' '|')' after $kierroksia rounds")
    fi
    local avain
    avain=$(echo "Merkkikoko RivimääräRuudussa RivimääräRuudussaTeksteissä NäytetäänKäsKirjain" | cut -d' ' -f"$k")
    local levylla
    levylla=$(rig_setting "$RIG_JAKO/Paramet.Dat" "$avain" 2>/dev/null || true)
    [ "$levylla" = "$arvo" ] || viat+=("$avain is '$levylla', K$k saved $arvo last")
    tulokset+="/${kysymyksia}q"
  done

  local alkurivit
  alkurivit=$(tr -d '\r' <"$RIG_JAKO/Kayttaja.Dat" | head -n 2 | tr '\n' '|')
  [ "$alkurivit" = "Nimi=Opettaja|Harjoitus 2= 1, 0, 5, 0, 0|" ] || viat+=("the teacher's lines are '$alkurivit'")
  local uhreja
  uhreja=$(tr -d '\r' <"$RIG_JAKO/Kayttaja.Dat" | grep -c '^Nimi=Uhri$' || true)
  [ "$uhreja" = 1 ] || viat+=("the victim's user stands $uhreja times")

  # The killed program's lock may stay if no one needed the lock after it;
  # its temporary file stays until the next program starts on the folder.
  local jaama lukko=""
  if [ -e "$RIG_JAKO/Sormeri.lock" ]; then
    lukko=$(head -n 1 "$RIG_JAKO/Sormeri.lock" 2>/dev/null || true)
    [ "$lukko" = "$uhripid" ] || viat+=("Sormeri.lock of process $lukko was left")
  fi
  while read -r jaama; do
    viat+=("$jaama")
  done < <(rig_leftovers | grep -vxF -e Sormeri.lock -f "$RIG_DIR/uhrin_jaamat" | rig_describe_leftovers)

  local lukkoteksti="no lock left"
  [ -z "$lukko" ] || lukkoteksti="the victim's lock left"
  local tulos_teksti=OK
  [ ${#viat[@]} = 0 ] || tulos_teksti="FAIL ${#viat[@]}"
  echo "run $ajo (sshfs ${*:-defaults}): $((SECONDS - alku)) s, victim killed holding the lock: $piti," \
    "$lukkoteksti, rounds/questions$tulokset, $(rig_hidden) .fuse_hidden*: $tulos_teksti"
  local v
  for v in ${viat[@]+"${viat[@]}"}; do echo "  $v"; done
  [ ${#viat[@]} = 0 ]
}

echo "lock stale after $VANHENTUU s${VANHENTUU_MS:+ (kVanhentuu)}; the four save for $SEKUNNIT s"
alku=$SECONDS
pisin=0
ajo=0
epaonnistui=0
while :; do
  ajo=$((ajo + 1))
  kierros_alku=$SECONDS
  if [ $((ajo % 2)) = 1 ]; then
    kierros || epaonnistui=$((epaonnistui + 1))
  else
    kierros -o cache=no || epaonnistui=$((epaonnistui + 1))
  fi
  kesto=$((SECONDS - kierros_alku))
  [ "$kesto" -le "$pisin" ] || pisin=$kesto
  [ "$ajo" -ge 2 ] && [ $((SECONDS - alku + pisin)) -gt "$AIKA" ] && break
done
echo "$ajo runs in $((SECONDS - alku)) s, $epaonnistui lost or left something"
[ "$epaonnistui" = 0 ] || exit 1
echo PASS
