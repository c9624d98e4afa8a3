# The class's results exported on the command line, with no display: the
# three files with a byte-order mark, CR LF, semicolons and decimal commas,
# ä and ö intact, existing files replaced; the Finnish reasons and status 1
# for a missing source or target folder, a target that takes no files and a
# damaged statistics file; the option in --help. Usage: test_vienti.sh SORMERI
set -euo pipefail
ohjelma=$1
juuri=$(mktemp -d)
trap 'chmod -R u+w "$juuri"; rm -rf "$juuri"' EXIT
kansio=$juuri/luokka
kohde=$juuri/vienti
mkdir "$kansio" "$kohde"
aja() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$ohjelma" "$@"; }
source "$(dirname "$0")/lib.sh"

# Väinö as the user file stores him, in Windows-1252; Öljy never practised.
printf 'Nimi=Aino\r\nHarjoitus 1 = 3, 0, 400, 4,-1\r\nNimi=V\xe4in\xf6\r\nNopeustesti '"'"'Testi.Nop'"'"' = 1505, 31\r\nNimi=\xd6ljy\r\n' \
  > "$kansio/Kayttaja.Dat"
{
  printf '\xef\xbb\xbf'
  printf 'oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan\r\n'
  printf 'Väinö;2025-03-14 09:05:12;ä;40;3;30;9000;0;a:3;0\r\n'
} > "$kansio/Nappaintilasto.csv"
printf 'vanha\r\n' > "$kohde/luokka.csv"

aja --kansio "$kansio" --vie "$kohde" || virhe "exit status $?"
bom=$(printf '\xef\xbb\xbf')
luokka=$(cat "$kohde/luokka.csv")
[ "${luokka:0:1}" = "$bom" ] || virhe "luokka.csv has no byte-order mark"
[ "$(grep -c $'\r$' "$kohde/luokka.csv")" = 4 ] || virhe "luokka.csv: not four lines ending in CR LF"
rivi() { sed -n "$2p" "$kohde/$1" | tr -d '\r' | sed "s/^$bom//"; }
[ "$(rivi luokka.csv 1)" = "oppilas;nappainharjoituksia;tekstiharjoituksia;nopeustesteja;paras_nopeus_mrk_min;paras_virheprosentti;viimeisin_nopeus_mrk_min;viimeisin_virheprosentti;harjoitusaika_min;viimeksi;heikoimmat_nappaimet;huomautus" ] \
  || virhe "luokka.csv header: $(rivi luokka.csv 1)"
[ "$(rivi luokka.csv 2)" = "Aino;1;0;0;;;;;;;;" ] || virhe "Aino: $(rivi luokka.csv 2)"
[ "$(rivi luokka.csv 3)" = "Väinö;0;0;1;150,5;2,1;150,5;2,1;;;ä;" ] || virhe "Väinö: $(rivi luokka.csv 3)"
[ "$(rivi luokka.csv 4)" = "Öljy;;;;;;;;;;;" ] || virhe "Öljy: $(rivi luokka.csv 4)"
[ "$(rivi nappaimet.csv 1)" = "oppilas;merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan" ] \
  || virhe "nappaimet.csv header: $(rivi nappaimet.csv 1)"
[ "$(rivi nappaimet.csv 2)" = "Väinö;ä;40;3;7,5;300,0;a" ] || virhe "nappaimet.csv: $(rivi nappaimet.csv 2)"
[ "$(rivi historia.csv 1)" = "oppilas;aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet" ] \
  || virhe "historia.csv header: $(rivi historia.csv 1)"
# Nothing was written into the class's folder.
[ "$(ls "$kansio" | tr '\n' ' ')" = "Kayttaja.Dat Nappaintilasto.csv " ] || virhe "folder changed: $(ls "$kansio")"
# The working folder chosen as at start, here from SORMERI_HOME.
rm "$kohde"/*.csv
SORMERI_HOME="$kansio" aja --vie "$kohde" || virhe "exit status $? with SORMERI_HOME"
[ -f "$kohde/historia.csv" ] || virhe "nothing written with SORMERI_HOME"

epäonnistuu 1 "sormeri: Kansiota $juuri/puuttuu ei ole." --kansio "$juuri/puuttuu" --vie "$kohde"
epäonnistuu 1 "sormeri: Kansiota $juuri/ei ei ole." --kansio "$kansio" --vie "$juuri/ei"
epäonnistuu 1 "sormeri: Kansiossa $kohde ei ole käyttäjätiedostoa Kayttaja.Dat." --kansio "$kohde" --vie "$juuri"
epäonnistuu 2 "sormeri: valitsimen --vie jälkeen puuttuu kansio" --kansio "$kansio" --vie

# A folder that takes no files, where permissions apply (root ignores them).
mkdir "$juuri/suljettu"
chmod 555 "$juuri/suljettu"
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$juuri" "$kansio"
  chmod 644 "$kansio"/*
  # The program where nobody can run it: the build may lie in a private folder.
  mkdir "$juuri/ohjelma"
  cp "$ohjelma" "$juuri/ohjelma/"
  suljettu=$(runuser -u nobody -- env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    "$juuri/ohjelma/$(basename "$ohjelma")" --kansio "$kansio" --vie "$juuri/suljettu" 2>&1 >/dev/null) &&
    virhe "a closed folder took the files"
  [[ "$suljettu" == *"ei voi kirjoittaa"* ]] || virhe "closed folder: $suljettu"
else
  epäonnistuu 1 "ei voi kirjoittaa" --kansio "$kansio" --vie "$juuri/suljettu"
fi
[ -z "$(ls "$juuri/suljettu")" ] || virhe "files in the closed folder"

printf 'Aino;2025-03-14 09:05:12;r;kaksi\r\n' >> "$kansio/Nappaintilasto.csv"
epäonnistuu 1 "vioittunutta riviä" --kansio "$kansio" --vie "$kohde"

aja --help | grep -q -- '--vie KANSIO' || virhe "--help does not list --vie"
aja --help | grep -q -- 'korvataan kysymättä' || virhe "--help does not say files are replaced"
echo "ok"
