# A screen reader's view of the program: the real program under Xvfb and
# openbox on a private session bus with the AT-SPI registry (as Orca uses
# it), driven by the keyboard alone with xdotool and read back with pyatspi.
# The walk itself, a table of windows and what must be read in each, is
# atspi_kavely.py beside this file.
source "$(dirname "$0")/lib.sh"
if [ -z "${SORMERI_ATSPI_BUS:-}" ]; then
  export SORMERI_ATSPI_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
# As a desktop with a screen reader running: the toolkit's bridge is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
e2e_run
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
/usr/bin/python3 "$(dirname "$0")/atspi_kavely.py" || e2e_fail "the screen reader's walk failed (see above)"
e2e_quit_from_menu
echo PASS
