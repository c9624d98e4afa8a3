# Progress over time as a learner and a teacher see it: the same text drill
# is typed a month apart (the first program runs on a clock set 30 days
# back), one line each time, stopped with Alt+L. The window "Edistyminen"
# then reads, as a screen reader hears its speed chart, two results of the
# text drill; the command line's history holds two dated lines, oldest
# first, with the drill's own figures.
source "$(dirname "$0")/lib.sh"
if [ -z "${SORMERI_ATSPI_BUS:-}" ]; then
  export SORMERI_ATSPI_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
e2e_start "$1" "$2"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
printf 'Aamu\r\n\304iti s\366i kaksi leip\344\344.\r\nIlta tuli.\r\n' > "$E2E_DIR/aamu.Har"
PAA="Sormeri-kymmensormiharjoitusohjelma.*"

# drill: the text list from the second launch icon, the first text, its
# first line typed with one word wrong, Alt+L, the list closed. One line keeps no place to go on from, so the second time starts
# afresh too.
drill() {
  local main list
  main=$(e2e_window "$PAA")
  xdotool mousemove --window "$main" 172 70 click 1
  list=$(e2e_window "Tekstiharjoitukset")
  xdotool mousemove --window "$list" 30 28 click 1
  sleep 0.2
  e2e_key Return
  e2e_window "Tekstiharjoitus" >/dev/null
  e2e_type "Äiti söi kolme leipää."
  e2e_key Return
  sleep 0.5
  e2e_key alt+l
  e2e_window "Tekstiharjoitukset" >/dev/null
  e2e_key Escape
}

E2E_AS="faketime -f -30d"
e2e_run
drill
e2e_quit_from_menu
E2E_AS=""
e2e_run
drill
# The last entry of the Harjoitukset menu; the speed chart is shown first.
e2e_window "$PAA" >/dev/null
e2e_key alt+h
sleep 0.3
e2e_key Up Return
e2e_window "Edistyminen" >/dev/null
luettu=$(/usr/bin/python3 "$(dirname "$0")/atspi_kuvaukset.py" Edistyminen) ||
  e2e_fail "the window could not be read: $luettu"
echo "$luettu" | grep -q 'Tekstiharjoitukset: 2 tulosta, viimeisin [0-9]* merkkiä minuutissa' ||
  e2e_fail "the speed chart does not read two text drills: $(echo "$luettu" | grep -i tulos)"
e2e_key Escape
e2e_quit_from_menu

(cd / && "$E2E_BIN" --kansio "$E2E_DIR" --historia Testi) > "$E2E_DIR.csv" ||
  e2e_fail "the command line gave no history: $(cat "$E2E_DIR.csv")"
mapfile -t rivit < "$E2E_DIR.csv"
rm -f "$E2E_DIR.csv"
[ "${rivit[0]}" = 'aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet' ] ||
  e2e_fail "header: ${rivit[0]}"
[ ${#rivit[@]} -eq 3 ] || e2e_fail "expected two entries: $(printf '%s | ' "${rivit[@]}")"
# Each: the text, 22 characters, the one wrong word, a speed, no score.
for r in "${rivit[1]}" "${rivit[2]}"; do
  echo "$r" | grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8};teksti;aamu\.Har;22;1;[0-9]+,[0-9];[0-9]+,[0-9];4,5;$' ||
    e2e_fail "entry: $r"
done
ensin=$(date -d "${rivit[1]%%;*}" +%s)
sitten=$(date -d "${rivit[2]%%;*}" +%s)
ero=$(( (sitten - ensin) / 86400 ))
[ "$ero" -ge 29 ] && [ "$ero" -le 31 ] || e2e_fail "the entries are $ero days apart, not a month"
echo PASS
