# Sourced by the command-line tests, after each has defined aja (the program
# with its arguments, no display).
virhe() { echo "FAIL: $*" >&2; exit 1; }

# ODOTETTU_TILA ODOTETTU_VIRHE ARGUMENTIT...: the program fails with that exit
# status and that message, and its standard output stays empty.
epäonnistuu() {
  local tila=$1 viesti=$2 ulos err s=0
  shift 2
  err=$(mktemp)
  ulos=$(aja "$@" 2>"$err") || s=$?
  [ "$s" = "$tila" ] || virhe "$*: exit status $s, not $tila"
  [ -z "$ulos" ] || virhe "$*: printed $ulos"
  grep -qF -- "$viesti" "$err" || virhe "$*: message $(cat "$err")"
  rm -f "$err"
}
