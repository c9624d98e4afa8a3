#!/usr/bin/env bash
# Renders the game pictures' PNGs from their SVG sources at twice the size the
# games use them (the program scales them to the screen when a game opens).
# Needs rsvg-convert (Debian: librsvg2-bin); run after changing an SVG.
set -euo pipefail
cd "$(dirname "$0")/../../resources/icons"
while read -r nimi leveys korkeus; do
  rsvg-convert -w $((2 * leveys)) -h $((2 * korkeus)) "$nimi.svg" -o "$nimi.png"
done <<'LISTA'
tankki 121 89
pommi 49 49
ammus 13 13
rajahdys1 64 64
rajahdys2 64 64
rajahdys3 64 64
pisara 34 44
tulipallo0 60 66
tulipallo1 60 66
tulipallo2 60 66
tulipallo3 60 66
nurmikko 140 39
multamaa 724 39
kukka 49 77
LISTA
