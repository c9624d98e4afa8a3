# The keyboard window during a key drill, as the window manager stacks it: it
# belongs to the drill, nothing of the program covers it, not even the main
# window brought forward, and minimising it takes the whole program down and
# brings it back together.
source "$(dirname "$0")/lib.sh"

# keyboard_window: the keyboard of the drill, once the window manager shows it.
keyboard_window() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^Näppäimistö$' 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && e2e_viewable "$id" && break
    sleep 0.05
  done
  [ -n "$id" ] || e2e_fail "the keyboard window did not appear"
  echo "$id"
}

# expect_uncovered WHEN: once the window manager has done what was asked, the
# keyboard is shown and nothing covers it.
expect_uncovered() {
  sleep 0.5
  e2e_eventually e2e_viewable "$kb" || e2e_fail "$1: the keyboard is not shown"
  e2e_eventually e2e_uncovered "$kb" || e2e_fail "$1: the keyboard is covered"
}

not_viewable() { ! e2e_viewable "$1"; }

e2e_start "$1" "$2"
printf 'Nimi=Testi\r\n' > "$E2E_DIR/Kayttaja.Dat"
rm -f "$E2E_DIR/Paramet.Dat"  # the defaults: the keyboard is shown
e2e_run
main=$(e2e_window "Sormeri-kymmensormiharjoitusohjelma.*")
drill=$(e2e_open_key_drill)
kb=$(keyboard_window)

omistaja=$(xprop -id "$kb" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')
[ -n "$omistaja" ] && [ "$(printf '%d' "$omistaja")" = "$drill" ] ||
  e2e_fail "the keyboard does not belong to the drill (WM_TRANSIENT_FOR $omistaja)"
expect_uncovered "when the drill opens"

# The main window brought forward: by a raise request and by activation.
xdotool windowraise "$main"
expect_uncovered "after raising the main window"
xdotool windowactivate "$main" 2>/dev/null || true
expect_uncovered "after activating the main window"

# Minimised on its own, the keyboard takes the drill with it, and restoring
# the drill brings the keyboard back.
xdotool windowminimize "$kb"
e2e_eventually not_viewable "$kb" || e2e_fail "the keyboard was not minimised"
e2e_eventually not_viewable "$drill" || e2e_fail "the keyboard was minimised without the drill"
xdotool windowactivate "$drill" 2>/dev/null || true
expect_uncovered "after restoring the drill"

# The drill still takes the keys: the first line typed, then stopped.
e2e_type "fff"
e2e_click_lopeta "$drill"
e2e_window "Näppäimistöharjoitukset" >/dev/null
e2e_eventually not_viewable "$kb" || e2e_fail "the keyboard stayed on screen after the drill closed"
e2e_key Escape
e2e_quit_from_menu
echo PASS
