# First start in an empty folder: the name prompt comes before the main
# window, both with the program's icon, a name with ä and ö is typed on the
# Finnish layout, and quitting through the menu with the keyboard writes the
# user file.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
rm -f "$E2E_DIR"/Kayttaja.Dat "$E2E_DIR"/Paramet.Dat
e2e_run
e2e_has_icon "$(e2e_window "Syöttöruutu")"
xdotool search --onlyvisible --name "^Sormeri-kymmensormi" >/dev/null 2>&1 && e2e_fail "main window before the prompt"
e2e_type "Yrjö Mäki"
e2e_key Return
e2e_has_icon "$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")"
e2e_quit_from_menu
e2e_expect_bytes Kayttaja.Dat 'Nimi=Yrj\366 M\344ki\r\n'
echo PASS
