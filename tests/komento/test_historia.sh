# The history of exercises on the command line, with no display at all: a
# learner's CSV on standard output, oldest first, the Finnish reasons and
# status 1 for an unknown learner and a damaged file, and the option in
# --help. Usage: test_historia.sh SORMERI
set -euo pipefail
ohjelma=$1
kansio=$(mktemp -d)
trap 'rm -rf "$kansio"' EXIT

# Neither X nor Wayland: a program that made its application would end here.
aja() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb TZ=Europe/Helsinki "$ohjelma" "$@"; }
source "$(dirname "$0")/lib.sh"

printf 'Nimi=Aino\r\nNimi=V\xe4in\xf6\r\n' > "$kansio/Kayttaja.Dat"
{
  printf '\xef\xbb\xbf'
  printf 'oppilas;aika;laji;harjoitus;merkit;virheet;kesto_ms;nopeus_mrk_min;virheprosentti;pisteet;kesken;kerrat\r\n'
  printf 'Aino;2026-03-01T08:00:00;nappain;1;10;0;1000;600,0;0,0;;0;1\r\n'
  printf 'Väinö;2025-01-01T00:00:00;teksti;Kettu.Har;4000;80;1200000;200,0;2,0;;0;12\r\n'
  printf 'Väinö;2026-10-25T03:30:00+03:00;nopeustesti;Testi.Nop;1503;31;600000;150,3;2,1;;0;1\r\n'
  printf 'Väinö;2026-10-25T03:10:00+02:00;kirjain;"a;s";33;0;10049;197,0;0,0;;1;1\r\n'
  printf 'Väinö;2026-10-25T17:00:00;peli;Reaktionopeus;100;2;0;0,0;2,0;535;0;1\r\n'
} > "$kansio/Historia.csv"

odotettu=$(printf '%s\n' \
  'aika;laji;harjoitus;merkit;virheet;kesto_s;nopeus_mrk_min;virheprosentti;pisteet' \
  '2025-01-01T00:00:00;teksti;Kettu.Har;4000;80;1200,0;200,0;2,0;' \
  '2026-10-25T03:30:00;nopeustesti;Testi.Nop;1503;31;600,0;150,3;2,1;' \
  '2026-10-25T03:10:00;kirjain;"a;s";33;0;10,0;197,0;0,0;' \
  '2026-10-25T17:00:00;peli;Reaktionopeus;100;2;0,0;0,0;2,0;535')
tulos=$(aja --kansio "$kansio" --historia Väinö) || virhe "exit status $? for a known learner"
[ "$tulos" = "$odotettu" ] || virhe "CSV differs:"$'\n'"$tulos"
tulos=$(SORMERI_HOME="$kansio" aja --historia Väinö) || virhe "exit status $? with SORMERI_HOME"
[ "$tulos" = "$odotettu" ] || virhe "CSV from SORMERI_HOME differs"

epäonnistuu 1 "sormeri: Käyttäjää \"Ville\" ei ole kansion $kansio käyttäjätiedostossa Kayttaja.Dat." \
  --kansio "$kansio" --historia Ville
printf 'Aino;2026-03-14T09:05:12;teksti\r\n' >> "$kansio/Historia.csv"
epäonnistuu 1 "sormeri: Tiedostossa $kansio/Historia.csv on 1 vioittunutta riviä (rivit 7), joten historia olisi vajaa." \
  --kansio "$kansio" --historia Aino
epäonnistuu 2 "sormeri: valitsimen --historia jälkeen puuttuu käyttäjän nimi" --historia

aja --help | grep -q -- '--historia NIMI' || virhe "--help does not list --historia"
[ "$(ls "$kansio" | tr '\n' ' ')" = "Historia.csv Kayttaja.Dat " ] || virhe "folder changed: $(ls "$kansio")"
echo "ok"
