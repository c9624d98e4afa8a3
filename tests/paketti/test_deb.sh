# The Debian package: built with CPack, its dependencies found and present,
# unpacked into a clean root, and the installed program started under Xvfb
# by a learner whose home is empty: the learner's folder is seeded with the
# installed lessons and texts, and the name prompt and the main window appear.
# Usage: test_deb.sh BUILD-DIR
source "$(dirname "$0")/../e2e/lib.sh"
build=$(readlink -f "$1")
tmp=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$tmp"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paketti" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; e2e_fail "cpack failed"; }
deb=$(ls "$tmp"/paketti/sormeri_*_amd64.deb 2>/dev/null | head -1)
[ -n "$deb" ] || e2e_fail "no package"

kenttä() { dpkg-deb -f "$deb" "$1"; }
[ "$(kenttä Package)" = sormeri ] || e2e_fail "package name"
[ "$(kenttä Section)" = education ] || e2e_fail "section"
riippuvuudet=$(kenttä Depends)
for lib in libqt6widgets6 libqt6printsupport6 libc6 fonts-liberation; do
  case "$riippuvuudet" in *"$lib"*) ;; *) e2e_fail "Depends lacks $lib: $riippuvuudet" ;; esac
done
# Every dependency is a package of this Debian at a version it has.
IFS=',' read -ra osat <<<"$riippuvuudet"
for osa in "${osat[@]}"; do
  nimi=$(echo "$osa" | awk '{print $1}')
  ehto=$(echo "$osa" | sed -n 's/.*(\(.*\)).*/\1/p')
  versio=$(dpkg-query -W -f='${Version}' "$nimi" 2>/dev/null) || e2e_fail "dependency $nimi is not installed"
  if [ -n "$ehto" ]; then
    dpkg --compare-versions "$versio" ${ehto% *} ${ehto#* } || e2e_fail "$nimi $versio does not meet $ehto"
  fi
done

juuri="$tmp/juuri"
dpkg -x "$deb" "$juuri"
sovellukset="$juuri/usr/share/applications"
desktop-file-validate "$sovellukset/fi.sormeri.Sormeri.desktop" || e2e_fail "desktop entry"
appstreamcli validate --no-net "$juuri/usr/share/metainfo/fi.sormeri.Sormeri.metainfo.xml" >"$tmp/as.log" 2>&1 ||
  { cat "$tmp/as.log" >&2; e2e_fail "metainfo"; }
ikoni=$(sed -n 's/^Icon=//p' "$sovellukset/fi.sormeri.Sormeri.desktop")
[ -f "$juuri/usr/share/icons/hicolor/scalable/apps/$ikoni.svg" ] || e2e_fail "no scalable icon"
for koko in 16 22 24 32 48 64 128 256; do
  file "$juuri/usr/share/icons/hicolor/${koko}x${koko}/apps/$ikoni.png" | grep -q "PNG image data, $koko x $koko," ||
    e2e_fail "no $koko px icon"
done
zcat "$juuri/usr/share/man/man1/sormeri.1.gz" | grep -q '^\.SH NIMI' || e2e_fail "manual page"
ohjelma="$juuri/usr/bin/sormeri"
[ -x "$ohjelma" ] || e2e_fail "no program"
env -u DISPLAY "$ohjelma" --version | grep -q '^Sormeri [0-9]' || e2e_fail "--version"
# The libraries loaded when first needed, where the program looks for them.
for kirjasto in kaaviot tulostin; do
  find "$juuri/usr/lib" -path "*/sormeri/libsormeri_$kirjasto.so" | grep -q . || e2e_fail "no libsormeri_$kirjasto.so"
done

# A learner whose home is empty, starting the program from the menu.
export HOME="$tmp/koti"
mkdir -p "$HOME"
unset XDG_DATA_HOME SORMERI_HOME
E2E_DIR=$HOME
E2E_BIN=$ohjelma
e2e_display
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_IM_MODULE XMODIFIERS
e2e_run
e2e_window "Syöttöruutu" >/dev/null
oma="$HOME/.local/share/sormeri"
for f in "$juuri"/usr/share/sormeri/*; do
  cmp -s "$f" "$oma/$(basename "$f")" || e2e_fail "$(basename "$f") not seeded"
done
e2e_type "Aino"
e2e_key Return
e2e_quit_from_menu
[ "$(cat "$oma/Kayttaja.Dat")" = $'Nimi=Aino\r' ] || e2e_fail "Kayttaja.Dat not in the learner's folder"
[ -z "$(ls "$HOME" | grep -v '^stdout.log$\|^stderr.log$')" ] || e2e_fail "files left in the home folder: $(ls "$HOME")"

# The second start goes straight to the main window.
e2e_run
e2e_quit_from_menu
echo PASS
