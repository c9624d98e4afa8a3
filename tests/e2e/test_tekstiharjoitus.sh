# A text exercise typed on the Finnish layout: the list opens from the second
# launch icon, the text is chosen with the pointer and started with Enter,
# lines with Ä, ö and capitals are typed with real key events (one word
# wrong), "Loppu" ends the drill, and the stored line of the user file shows
# the characters and the one word error.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
rm -f "$E2E_DIR"/Paramet.Dat
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
# Title "Aamu" sorts first; the three lines after it are typed.
printf 'Aamu\r\n\304iti s\366i kaksi leip\344\344.\r\n\r\n\326isin \326rkki nukkuu.\r\nHyv\344\344 y\366t\344!\r\n' \
  > "$E2E_DIR/aamu.Har"
e2e_run
main=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")
# The second launch icon, "Tekstiharjoitukset".
xdotool mousemove --window "$main" 172 70 click 1
list=$(e2e_window "Tekstiharjoitukset")
# Entry 1 stands at 120,240 twips: 8,16 pixels.
xdotool mousemove --window "$list" 30 28 click 1
sleep 0.2
e2e_key Return
e2e_window "Tekstiharjoitus" >/dev/null
e2e_type "Äiti söi kolme leipää."
e2e_key Return
e2e_type "Öisin Örkki nukkuu."
e2e_key Return
e2e_type "Hyvää yötä!"
e2e_key Return
e2e_window "Sormeri" >/dev/null  # the "Loppu" box
e2e_key Return
e2e_window "Tekstiharjoitukset" >/dev/null
e2e_key Escape
e2e_quit_from_menu
# 22 + 19 + 11 characters, one word error, finished on line 4.
e2e_expect_bytes Kayttaja.Dat "Nimi=Testi\r\nTekstiharjoitus 'aamu.Har' = 4, 0, 52, 1,-1\r\n"
echo PASS
