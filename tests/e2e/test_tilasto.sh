# The typing statistics of a learner with known progress, opened from the
# main window with the keyboard (Tiedosto menu, "Tilasto"), printed with Esc
# through the system print dialog, which on a machine without printers
# proposes Tilasto.pdf in the working folder: Enter writes it, and the PDF
# read back with pdftotext shows the report. The report window stays open.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
command -v pdftotext >/dev/null || e2e_fail "pdftotext (poppler-utils) is missing"
rm -f "$E2E_DIR"/Paramet.Dat
printf 'Aamu\r\nHyv\344\344 huomenta.\r\n' > "$E2E_DIR/aamu.Har"
printf "Nimi=Testi\r\nHarjoitus 2= 4, 7, 120, 3, 0\r\nTekstiharjoitus 'aamu.Har' = 2, 0, 2000, 0,-1\r\nNopeustesti 'puuttuu.Nop' = 800, 0\r\n" \
  > "$E2E_DIR/Kayttaja.Dat"
cp "$E2E_DIR/Kayttaja.Dat" "$E2E_DIR/alussa.Dat"
e2e_run
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
# Tiedosto opens with its first entry active; the next one is Tilasto.
e2e_key alt+t
sleep 0.3
e2e_key Down Return
report=$(e2e_window "Tulostusruutu")
e2e_key Escape
e2e_window "Tulosta" >/dev/null
e2e_key Return
for _ in $(seq 100); do [ -s "$E2E_DIR/Tilasto.pdf" ] && break; sleep 0.1; done
[ -s "$E2E_DIR/Tilasto.pdf" ] || e2e_fail "Tilasto.pdf was not written"
pdftotext -layout "$E2E_DIR/Tilasto.pdf" "$E2E_DIR/Tilasto.txt"
got=$(tr -d '\f' < "$E2E_DIR/Tilasto.txt" | tr -s ' ' | sed -E 's/^ //; s/ $//; /^$/d; s/[0-9]{2}\.[0-9]{2}\.[0-9]{4}$/DD.MM.YYYY/')
want='Konekirjoitustilasto: Testi DD.MM.YYYY
Suoritetut ja kesken olevat näppäinharjoitukset:
Harjoitus Merkkejä Virhe lkm Virhe% Valmis
2: u r 120 3 2.5
Tekstiharjoitukset:
Teksti Merkkejä Virhe lkm Virhe% Valmis
Aamu 2000 0 0.0 ok
Nopeustestit (kirjoitettu 10:ssä minuutissa):
Teksti Kirjoitettu Virhe lkm Virhe%
puuttuu.Nop 800 0
Heikoimmat näppäimet:
Näppäinkohtaisia tuloksia ei ole vielä kertynyt'
if [ "$got" != "$want" ]; then
  echo "got:" >&2; printf '%s\n' "$got" >&2
  e2e_fail "the printed report differs"
fi
# Printing leaves the report open; the window manager's close (Alt+F4) ends it.
xdotool search --onlyvisible --name '^Tulostusruutu$' | grep -qx "$report" || e2e_fail "the report window closed"
xdotool windowfocus --sync "$report" 2>/dev/null || true
e2e_key alt+F4
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Tulostusruutu$" >/dev/null 2>&1 || break; sleep 0.05; done
e2e_quit_from_menu
cmp -s "$E2E_DIR/alussa.Dat" "$E2E_DIR/Kayttaja.Dat" || e2e_fail "the progress changed"
echo PASS
