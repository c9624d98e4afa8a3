# The per-key figures on the command line, with no display at all: a
# learner's CSV on standard output, the Finnish reasons and status 1 for an
# unknown learner, a missing folder and a damaged statistics file, and the
# option in --help. Usage: test_nappaintilasto.sh SORMERI
set -euo pipefail
ohjelma=$1
kansio=$(mktemp -d)
trap 'rm -rf "$kansio"' EXIT

# Neither X nor Wayland: a program that made its application would end here.
aja() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$ohjelma" "$@"; }
source "$(dirname "$0")/lib.sh"

# Väinö as the user file stores him, in Windows-1252.
printf 'Nimi=Aino\r\nNimi=V\xe4in\xf6\r\n' > "$kansio/Kayttaja.Dat"
{
  printf '\xef\xbb\xbf'
  printf 'oppilas;istunto;merkki;yritykset;virheet;ajastetut;aikasumma_ms;ylimaaraiset;kirjoitettu_sijaan;muut_sijaan\r\n'
  printf 'Väinö;kooste;ä;40;3;30;9000;0;a:3;0\r\n'
  printf 'Väinö;2025-03-14 09:05:12;r;12;3;12;3000;1;"e:2 t:1";0\r\n'
  printf 'Väinö;2025-03-14 09:05:12;" ";9;0;0;0;0;;0\r\n'
  printf 'Aino;2025-03-14 09:05:12;r;1;1;0;0;0;e:1;0\r\n'
} > "$kansio/Nappaintilasto.csv"

odotettu=$(printf '%s\n' \
  'merkki;yritykset;virheet;virheprosentti;keskiaika_ms;useimmin_sen_sijaan' \
  '" ";9;0;0,0;;' \
  'r;12;3;25,0;250,0;e' \
  'ä;40;3;7,5;300,0;a')
tulos=$(aja --kansio "$kansio" --nappaintilasto Väinö) || virhe "exit status $? for a known learner"
[ "$tulos" = "$odotettu" ] || virhe "CSV differs:"$'\n'"$tulos"
# The working folder chosen as at start, here from SORMERI_HOME.
tulos=$(SORMERI_HOME="$kansio" aja --nappaintilasto Väinö) || virhe "exit status $? with SORMERI_HOME"
[ "$tulos" = "$odotettu" ] || virhe "CSV from SORMERI_HOME differs"

epäonnistuu 1 "sormeri: Käyttäjää \"Ville\" ei ole kansion $kansio käyttäjätiedostossa Kayttaja.Dat." \
  --kansio "$kansio" --nappaintilasto Ville
epäonnistuu 1 "sormeri: Kansiota $kansio/puuttuu ei ole." --kansio "$kansio/puuttuu" --nappaintilasto Aino
printf 'Aino;2025-03-14 09:05:12;r;kaksi\r\n' >> "$kansio/Nappaintilasto.csv"
epäonnistuu 1 "sormeri: Tiedostossa $kansio/Nappaintilasto.csv on 1 vioittunutta riviä (rivit 6)" \
  --kansio "$kansio" --nappaintilasto Aino
epäonnistuu 2 "sormeri: valitsimen --nappaintilasto jälkeen puuttuu käyttäjän nimi" --nappaintilasto

aja --help | grep -q -- '--nappaintilasto NIMI' || virhe "--help does not list --nappaintilasto"
# Nothing was written into the folder.
[ "$(ls "$kansio" | tr '\n' ' ')" = "Kayttaja.Dat Nappaintilasto.csv " ] || virhe "folder changed: $(ls "$kansio")"
echo "ok"
