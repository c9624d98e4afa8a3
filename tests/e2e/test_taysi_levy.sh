# A full disk: saving the users at the end and the settings at OK fails, the
# learner is told why, and the old files stay byte for byte, with no
# temporary file left. Twice: a small tmpfs filled up ("levy on täynnä"),
# and a file-size limit, whose signal (SIGXFSZ) would end the program
# unsaved if it were not ignored. Where mounting is not allowed, only the
# limit is tried.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
E2E_LOG=$(mktemp -d)
trap 'e2e_cleanup; umount -l "$E2E_DIR" 2>/dev/null || true' EXIT
paramet="$2/Paramet.Dat"

expect_message() {  # TEXT REASON
  e2e_window "Sormeri" >/dev/null
  local teksti
  teksti=$(e2e_message)
  case "$teksti" in
    *"$1"*"$2"*) ;;
    *) e2e_fail "message: '$teksti'" ;;
  esac
  e2e_key Return
}

for tapa in tmpfs raja; do
  if [ "$tapa" = tmpfs ]; then
    if ! mount -t tmpfs -o size=64k sormeri-taysi "$E2E_DIR" 2>/dev/null; then
      echo "no tmpfs can be mounted here: the file-size limit only"
      continue
    fi
    syy="levy on täynnä"
  else
    E2E_ULIMIT_F=0
    syy="tiedosto kasvaisi suuremmaksi kuin järjestelmä sallii"
  fi
  rm -f "$E2E_DIR"/*
  printf 'Nimi=Eero\r\nHarjoitus 1= 5, 0, 150, 3, 0\r\nNimi=Aino\r\n' > "$E2E_DIR/Kayttaja.Dat"
  cp "$paramet" "$E2E_DIR/" 2>/dev/null || printf 'Merkkikoko= 12\r\n' > "$E2E_DIR/Paramet.Dat"
  cp "$E2E_DIR/Kayttaja.Dat" "$E2E_LOG/kayttaja.vanha"
  cp "$E2E_DIR/Paramet.Dat" "$E2E_LOG/paramet.vanha"
  if [ "$tapa" = tmpfs ]; then dd if=/dev/zero of="$E2E_DIR/tayte" bs=1k count=200 2>/dev/null || true; fi

  e2e_run
  e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
  # The settings window's OK writes Paramet.Dat.
  e2e_key alt+t
  sleep 0.3
  e2e_key Return
  e2e_window "Parametrit" >/dev/null
  e2e_key Return
  expect_message "Asetuksia ei voitu tallentaa tiedostoon Paramet.Dat" "$syy"
  # A learner added, then quitting writes Kayttaja.Dat (a quit with nothing
  # new writes nothing). The button at (3120, 3840) twips, 1575 x 375, in
  # the client area under the menu bar.
  W=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")
  eval "$(xdotool getwindowgeometry --shell "$W")"
  xdotool mousemove --window "$W" 260 $((HEIGHT - 5850 / 15 + 268)) click 1
  e2e_window "Syöttöruutu" >/dev/null
  e2e_type "Uusi"
  e2e_key Return
  e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
  e2e_key alt+t
  sleep 0.3
  e2e_key Up Return
  expect_message "Käyttäjätietoja ei voitu tallentaa tiedostoon Kayttaja.Dat" "$syy"
  e2e_expect_exit "($tapa)"

  cmp -s "$E2E_DIR/Kayttaja.Dat" "$E2E_LOG/kayttaja.vanha" || e2e_fail "Kayttaja.Dat changed ($tapa)"
  cmp -s "$E2E_DIR/Paramet.Dat" "$E2E_LOG/paramet.vanha" || e2e_fail "Paramet.Dat changed ($tapa)"
  if ls "$E2E_DIR" | grep -q 'sormeri-'; then e2e_fail "a temporary file was left ($tapa)"; fi

  # Room again: the next start finds both files whole and saves.
  rm -f "$E2E_DIR/tayte"
  E2E_ULIMIT_F=""
  e2e_run
  e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
  e2e_quit_from_menu
  e2e_expect_bytes Kayttaja.Dat 'Nimi=Eero\r\nHarjoitus 1= 5, 0, 150, 3, 0\r\nNimi=Aino\r\n'
  if [ "$tapa" = tmpfs ]; then umount -l "$E2E_DIR"; fi
done
echo PASS
