# Sourced by the start-up benchmarks: installs the build at $build into a
# temporary prefix ($tmp/usr, the program at $prog), starts an Xvfb of its
# own and makes $toinen a learner's home whose own folder holds the
# installed files and one learner, for a second start. Both go at exit.
tmp=$(mktemp -d)
cmake --install "$build" --prefix "$tmp/usr" --strip >/dev/null
prog="$tmp/usr/bin/sormeri"

n=97
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
export DISPLAY=":$n" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME SORMERI_HOME
sleep 1

toinen="$tmp/toinen"; mkdir -p "$toinen/.local/share/sormeri"
cp "$tmp"/usr/share/sormeri/* "$toinen/.local/share/sormeri/"
printf 'Nimi=Testaaja\r\n' > "$toinen/.local/share/sormeri/Kayttaja.Dat"
