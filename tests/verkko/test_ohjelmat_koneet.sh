# Four real programs on four machines of a class share one network folder,
# their windows on one display: each adds a learner of its own, does three
# lines of key drill 1 and quits through the menu, the steps of the four
# interleaved as in a lesson. The four quit one right after another, so that
# their last saves meet; and with TALLENNUSKUORMA a fifth machine saves all
# along, as the rest of a class would, for VERKKO_TAUSTA seconds (22). Every
# learner and their drill's record must be in Kayttaja.Dat afterwards, and
# nothing left in the share but data files. A question or warning a program
# shows is answered with its default button and told in the round's line.
# A round on a plain local folder comes first, as a control of the driving
# itself; then rounds on the share alternate between sshfs's default options
# and cache=no, at least one of each, more while VERKKO_AIKA seconds (100)
# allow.
#
#   test_ohjelmat_koneet.sh SORMERI DATA-DIR [TALLENNUSKUORMA]
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/rig.sh"
SORMERI=$(readlink -f "$1")
DATA=$2
KUORMA=${3:+$(readlink -f "$3")}
TAUSTA=${VERKKO_TAUSTA:-22}
AIKA=${VERKKO_AIKA:-100}
KONEITA=4
PAA="Sormeri-kymmensormiharjoitusohjelma.*"

rig_start
PAIKALLINEN=$RIG_DIR/paikallinen
mkdir -p "$PAIKALLINEN"
E2E_DIR=$RIG_DIR/loki
e2e_display
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_IM_MODULE XMODIFIERS

mapfile -t rivit < <(e2e_lesson_lines "$DATA/Harj1.txt")
merkit=$((${#rivit[0]} + ${#rivit[1]} + ${#rivit[2]}))

# The program's process id on machine N (or in slot N of the local round).
pid_of() { cat "$RIG_DIR/koneet/$1.ohjelma"; }

# vastaa_viestit N: a message box of machine N's program (titled Sormeri)
# is noted with its text in $RIG_DIR/loki/viestit and answered with Enter:
# its default, Yes to "wait more?".
vastaa_viestit() {
  local id
  id=$(xdotool search --all --onlyvisible --pid "$(pid_of "$1")" --name '^Sormeri$' 2>/dev/null | tail -1 || true)
  [ -n "$id" ] || return 0
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.2
  echo "machine $1: $(e2e_message | tr '\n' ' ')" >>"$RIG_DIR/loki/viestit"
  e2e_key Return
}

# ikkuna N TITLE: machine N's window of that title, focused; prints its id.
# Message boxes in the way are answered.
ikkuna() {
  local p id="" _i
  p=$(pid_of "$1")
  for _i in $(seq 300); do
    id=$(xdotool search --all --onlyvisible --pid "$p" --name "^$2\$" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && break
    vastaa_viestit "$1"
    sleep 0.05
  done
  [ -n "$id" ] || e2e_fail "window '$2' of machine $1 did not appear"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.2
  echo "$id"
}

# kaynnista N WHERE OPTIONS...: the program on machine N, or beside the
# others in the local folder.
kaynnista() {
  local n=$1 missa=$2
  shift 2
  rm -f "$RIG_DIR/koneet/$n.ohjelma"
  if [ "$missa" = kone ]; then
    kone "$n" "$@" -- "$SORMERI" --kansio "$RIG_KANSIO" \
      >"$RIG_DIR/loki/ohjelma-$n.out" 2>"$RIG_DIR/loki/ohjelma-$n.err" &
  else
    "$SORMERI" --kansio "$PAIKALLINEN" >"$RIG_DIR/loki/ohjelma-$n.out" 2>"$RIG_DIR/loki/ohjelma-$n.err" &
    echo $! >"$RIG_DIR/koneet/$n.ohjelma"
  fi
  kaynnissa[n]=$!
  local _i
  for _i in $(seq 200); do
    [ -s "$RIG_DIR/koneet/$n.ohjelma" ] && break
    sleep 0.05
  done
  [ -s "$RIG_DIR/koneet/$n.ohjelma" ] || e2e_fail "machine $n did not start the program"
  ikkuna "$n" "$PAA" >/dev/null
}

# lisaa N: the learner KoneN added with the main window's button, at
# (3120, 3840) twips in the client area under the menu bar.
lisaa() {
  local WIDTH HEIGHT X Y SCREEN WINDOW paa
  paa=$(ikkuna "$1" "$PAA")
  eval "$(xdotool getwindowgeometry --shell "$paa")"
  xdotool mousemove --window "$paa" 260 $((HEIGHT - 5850 / 15 + 268)) click 1
  ikkuna "$1" "Syöttöruutu" >/dev/null
  e2e_type "Kone$1"
  e2e_key Return
  ikkuna "$1" "$PAA" >/dev/null
}

# harjoittele N: key drill 1 opened from the lesson list, three lines typed
# without a fault, the drill stopped and the list closed.
harjoittele() {
  ikkuna "$1" "$PAA" >/dev/null
  e2e_key alt+h
  sleep 0.3
  e2e_key Return
  ikkuna "$1" "Näppäimistöharjoitukset" >/dev/null
  e2e_key Return
  local harjoitus i
  harjoitus=$(ikkuna "$1" "Näppäinharjoitukset")
  for i in 0 1 2; do
    e2e_type "${rivit[$i]}"
    e2e_key Return
  done
  sleep 0.3
  e2e_click_lopeta "$harjoitus"
  ikkuna "$1" "Näppäimistöharjoitukset" >/dev/null
  e2e_key Escape
}

# lopeta N: quit through the Tiedosto menu's last entry; the program ends.
lopeta() {
  ikkuna "$1" "$PAA" >/dev/null
  e2e_key alt+t
  sleep 0.3
  e2e_key Up Return
}

# kierros WHERE OPTIONS...: one round; prints its summary line, status 1
# when a learner or a record is missing or something was left.
kierros() {
  local missa=$1
  shift
  local alku=$SECONDS kansio=$RIG_JAKO
  [ "$missa" = kone ] || kansio=$PAIKALLINEN
  rm -rf "${kansio:?}"/* "$kansio"/.[!.]* 2>/dev/null || true
  cp "$DATA"/* "$kansio"/
  rm -f "$kansio/Paramet.Dat"  # the defaults: keyboard shown, a blank ends a line
  printf 'Nimi=Opettaja\r\nHarjoitus 2= 1, 0, 5, 0, 0\r\n' >"$kansio/Kayttaja.Dat"
  local -a viat=()
  kaynnissa=()
  local n
  for n in $(seq "$KONEITA"); do kaynnista "$n" "$missa" "$@"; done
  local tausta=""
  if [ -n "$KUORMA" ]; then
    if [ "$missa" = kone ]; then
      kone 9 "$@" -- "$KUORMA" "$RIG_KANSIO" Taustakone -1 "$TAUSTA" >"$RIG_DIR/loki/tausta.out" 2>&1 &
    else
      "$KUORMA" "$PAIKALLINEN" Taustakone -1 "$TAUSTA" >"$RIG_DIR/loki/tausta.out" 2>&1 &
    fi
    tausta=$!
  fi
  for n in $(seq "$KONEITA"); do lisaa "$n"; done
  for n in $(seq "$KONEITA"); do harjoittele "$n"; done
  # The bell rings: all quit at once, each saving as it goes.
  for n in $(seq "$KONEITA"); do lopeta "$n"; done
  local tila
  local raja=$((SECONDS + 30))
  for n in $(seq "$KONEITA"); do
    while kill -0 "${kaynnissa[n]}" 2>/dev/null && [ "$SECONDS" -lt "$raja" ]; do
      vastaa_viestit "$n"
      sleep 0.1
    done
    tila=0
    rig_wait "${kaynnissa[n]}" 1 "$n" || tila=$?
    [ "$tila" = 0 ] || viat+=("program $n exited with $tila: $(head -c 300 "$RIG_DIR/loki/ohjelma-$n.err")")
  done
  local taustateksti=""
  if [ -n "$tausta" ]; then
    tila=0
    rig_wait "$tausta" $((TAUSTA + 60)) 9 || tila=$?
    local kierroksia_t
    kierroksia_t=$(cut -d' ' -f1 "$RIG_DIR/loki/tausta.out")
    taustateksti=", the fifth machine saved $kierroksia_t times"
    if [ "$tila" != 0 ]; then
      viat+=("the fifth machine exited with $tila: $(head -c 300 "$RIG_DIR/loki/tausta.out")")
    elif [ "$(rig_user "$kansio/Kayttaja.Dat" Taustakone | sed -n 2p)" != \
      "Harjoitus 1= $kierroksia_t, 0, $((10 * kierroksia_t)), $((kierroksia_t - 1)), 0" ]; then
      viat+=("Taustakone has '$(rig_user "$kansio/Kayttaja.Dat" Taustakone | tr '\n' '|')' after $kierroksia_t saves")
    fi
  fi
  local viesteja=0
  [ ! -e "$RIG_DIR/loki/viestit" ] || viesteja=$(wc -l <"$RIG_DIR/loki/viestit")

  local alkurivit
  alkurivit=$(tr -d '\r' <"$kansio/Kayttaja.Dat" | head -n 2 | tr '\n' '|')
  [ "$alkurivit" = "Nimi=Opettaja|Harjoitus 2= 1, 0, 5, 0, 0|" ] || viat+=("the teacher's lines are '$alkurivit'")
  local oma
  for n in $(seq "$KONEITA"); do
    oma=$(rig_user "$kansio/Kayttaja.Dat" "Kone$n")
    if [ -z "$oma" ]; then
      viat+=("Kone$n is not in Kayttaja.Dat")
    elif [ "$oma" != "$(printf 'Nimi=Kone%d\nHarjoitus 1= 4, 0, %d, 0, 0' "$n" "$merkit")" ]; then
      viat+=("Kone$n has '$(echo "$oma" | tr '\n' '|')'")
    fi
  done
  local jaama
  while read -r jaama; do
    viat+=("$jaama")
  done < <(rig_leftovers "$kansio" | rig_describe_leftovers)

  local kuvaus=$missa
  [ "$missa" != kone ] || kuvaus="kone, sshfs ${*:-defaults}"
  local tulos=OK
  [ ${#viat[@]} = 0 ] || tulos="FAIL ${#viat[@]}"
  echo "round $kierroksia ($kuvaus): $((SECONDS - alku)) s$taustateksti, $viesteja messages," \
    "$(rig_hidden "$kansio") .fuse_hidden*: $tulos"
  [ "$viesteja" = 0 ] || sed 's/^/  /' "$RIG_DIR/loki/viestit"
  rm -f "$RIG_DIR/loki/viestit"
  [ ${#viat[@]} = 0 ] || printf '  %s\n' "${viat[@]}"
  [ ${#viat[@]} = 0 ]
}

alku=$SECONDS
kierroksia=1
kierros paikallinen || e2e_fail "the local round lost something: the fault is not the share's"
epaonnistui=0
pisin=0
while :; do
  kierroksia=$((kierroksia + 1))
  kierros_alku=$SECONDS
  if [ $((kierroksia % 2)) = 0 ]; then
    kierros kone || epaonnistui=$((epaonnistui + 1))
  else
    kierros kone -o cache=no || epaonnistui=$((epaonnistui + 1))
  fi
  kesto=$((SECONDS - kierros_alku))
  [ "$kesto" -le "$pisin" ] || pisin=$kesto
  [ "$kierroksia" -ge 3 ] && [ $((SECONDS - alku + pisin)) -gt "$AIKA" ] && break
done
echo "$kierroksia rounds in $((SECONDS - alku)) s, $epaonnistui on the share lost or left something"
[ "$epaonnistui" = 0 ] || exit 1
echo PASS
