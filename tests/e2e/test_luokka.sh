# The teacher's overview in the real program: a folder of three learners
# (lessons and a speed test in the user file, weak keys in the per-key
# figures, one who never practised) opened from the Tiedosto menu with the
# keyboard; the table read through the accessibility bus shows three rows
# with their figures and dashes, and the command line's export of the same
# folder holds the same figures, ä, ö and decimal commas intact.
source "$(dirname "$0")/lib.sh"
if [ -z "${SORMERI_ATSPI_BUS:-}" ]; then
  export SORMERI_ATSPI_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
e2e_start "$1" "$2"
printf 'Nimi=Aino\r\nHarjoitus 1 = 3, 0, 400, 4,-1\r\nHarjoitus 2 = 5, 0, 700, 9,-1\r\n' > "$E2E_DIR/Kayttaja.Dat"
printf 'Nimi=V\xe4in\xf6\r\nNopeustesti '"'"'Testi.Nop'"'"' = 1505, 31\r\nNimi=\xd6ljy\r\n' >> "$E2E_DIR/Kayttaja.Dat"
{
  printf '\xef\xbb\xbf'
  printf 'oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan\r\n'
  printf 'Väinö;2025-03-14 09:05:12;ä;40;8;0;0;0;a:8;0\r\n'
  printf 'Väinö;2025-03-14 09:05:12;ö;40;4;0;0;0;o:4;0\r\n'
  printf 'Väinö;2025-03-14 09:05:12;k;40;2;0;0;0;l:2;0\r\n'
  printf 'Väinö;2025-03-14 09:05:12;j;40;0;0;0;0;;0\r\n'
} > "$E2E_DIR/Nappaintilasto.csv"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
e2e_run
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null
# Tiedosto: the entry above Lopetus.
e2e_key alt+t
sleep 0.3
e2e_key Up Up Return
e2e_window "Luokan yhteenveto" >/dev/null
taulukko=$(/usr/bin/python3 "$(dirname "$0")/luokka_taulukko.py") || e2e_fail "the table could not be read: $taulukko"
odotettu="Aino|2/19|0|0|–|–|–|–|–|–|–|
Väinö|0/19|0|1|150,5|2,1|150,5|2,1|–|–|ä, ö, k|
Öljy|–|–|–|–|–|–|–|–|–|–|"
[ "$taulukko" = "$odotettu" ] || e2e_fail "the table reads"$'\n'"$taulukko"$'\n'"instead of"$'\n'"$odotettu"
e2e_key Escape
e2e_window "Sormeri-kymmensormiharjoitusohjelma.*" >/dev/null

vienti=$(mktemp -d)
(cd / && "$E2E_BIN" --kansio "$E2E_DIR" --vie "$vienti") || e2e_fail "the export ended with status $?"
/usr/bin/python3 - "$vienti" <<'PY' || e2e_fail "the export does not read back"
import csv, sys
kansio = sys.argv[1]
def rivit(nimi):
    with open(f"{kansio}/{nimi}", encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))
luokka = rivit("luokka.csv")
assert [r[0] for r in luokka[1:]] == ["Aino", "Väinö", "Öljy"], luokka
assert luokka[2][1:8] == ["0", "0", "1", "150,5", "2,1", "150,5", "2,1"], luokka[2]
assert luokka[2][10] == "ä ö k", luokka[2]
näppäimet = rivit("nappaimet.csv")
assert ["Väinö", "ä", "40", "8", "20,0", "", "a"] in näppäimet, näppäimet
assert rivit("historia.csv")[0][0] == "oppilas"
PY
rm -rf "$vienti"
e2e_quit_from_menu
echo PASS
