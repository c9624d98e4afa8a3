# A classroom on one computer: an SFTP server on 127.0.0.1 holds the class's
# folder, and each simulated machine mounts it with sshfs in its own UTS and
# mount namespace, with a host name and a machine id of its own, as the
# school's machines mount one network share. A lock file written by one
# machine then names a host and machine the others cannot look into, as on
# the real network.
#
# Usage in a test: source rig.sh; rig_start; kone 1 [SSHFS-OPTIONS] -- CMD...
# The share's server side is $RIG_JAKO; every machine sees it at $RIG_KANSIO.
# A test that cannot run here (not root, no FUSE, no sshfs or sshd) ends with
# status 77, which the test runner counts as skipped.
set -euo pipefail

RIG_LIB=$(readlink -f "${BASH_SOURCE[0]}")
# A machine's shell sources this file again: what the rig exported stays.
RIG_DIR=${RIG_DIR:-}
RIG_SSHD=""
RIG_PORT=${RIG_PORT:-}
RIG_JAKO=${RIG_JAKO:-}
RIG_KANSIO=${RIG_KANSIO:-}

rig_skip() {
  echo "SKIP: $*"
  exit 77
}

rig_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$RIG_DIR" ] && compgen -G "$RIG_DIR/loki/*" >/dev/null; then
    tail -n 20 "$RIG_DIR"/loki/* >&2 || true
  fi
  exit 1
}

# Every process a machine started, by the ids it recorded, then the server:
# its namespace's end takes every session with it, and a mount whose server
# is gone lets go of its sshfs.
rig_cleanup() {
  local f p
  if [ -n "$RIG_DIR" ]; then
    for f in "$RIG_DIR"/koneet/*.pid "$RIG_DIR"/koneet/*.sshfs; do
      [ -e "$f" ] || continue
      p=$(cat "$f" 2>/dev/null || true)
      [ -n "$p" ] && kill -KILL "$p" 2>/dev/null || true
    done
  fi
  if [ -n "$RIG_SSHD" ]; then
    # unshare ignores TERM while it waits for its child.
    kill -KILL "$RIG_SSHD" 2>/dev/null || true
    wait "$RIG_SSHD" 2>/dev/null || true
    RIG_SSHD=""
  fi
  if declare -F e2e_cleanup >/dev/null; then e2e_cleanup; fi
  if [ -n "$RIG_DIR" ]; then
    # A machine's mount lives in its namespace, never here; should one have
    # leaked all the same, the folder is not removed through it.
    if mountpoint -q "$RIG_KANSIO" 2>/dev/null; then umount -l "$RIG_KANSIO" 2>/dev/null || true; fi
    [ -n "${RIG_PIDA:-}" ] || rm -rf "$RIG_DIR"
    RIG_DIR=""
  fi
}

# rig_start: keys, the server and the empty share. RIG_PIDA=1 keeps the
# rig's folder (logs, keys) after the test.
rig_start() {
  [ "$(id -u)" = 0 ] || rig_skip "the machines need root for their namespaces and mounts"
  [ -c /dev/fuse ] || rig_skip "no /dev/fuse"
  local c
  for c in sshfs ssh ssh-keygen unshare mountpoint; do
    command -v "$c" >/dev/null || rig_skip "$c is not installed"
  done
  [ -x /usr/sbin/sshd ] || rig_skip "sshd is not installed"
  unshare --uts --mount true 2>/dev/null || rig_skip "no namespaces here"

  RIG_DIR=$(mktemp -d /tmp/sormeri-verkko.XXXXXX)
  trap rig_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  RIG_JAKO=$RIG_DIR/jako
  RIG_KANSIO=$RIG_DIR/kansio
  mkdir -p "$RIG_DIR"/{avaimet,koneet,loki} "$RIG_JAKO" "$RIG_KANSIO"
  ssh-keygen -q -t ed25519 -N '' -C isanta -f "$RIG_DIR/avaimet/isanta"
  ssh-keygen -q -t ed25519 -N '' -C asiakas -f "$RIG_DIR/avaimet/asiakas"
  cp "$RIG_DIR/avaimet/asiakas.pub" "$RIG_DIR/avaimet/authorized_keys"

  # The server runs as pid 1 of a namespace of its own: when the rig ends it,
  # every session ends too. Its privilege-separation directory is made on a
  # /run of its own, so that nothing of the host's ssh setup changes.
  local yritys
  for yritys in $(seq 20); do
    RIG_PORT=$((20000 + RANDOM % 40000))
    if ss -Htln "sport = :$RIG_PORT" 2>/dev/null | grep -q .; then continue; fi
    cat >"$RIG_DIR/sshd_config" <<EOF
ListenAddress 127.0.0.1:$RIG_PORT
HostKey $RIG_DIR/avaimet/isanta
PidFile none
AuthorizedKeysFile $RIG_DIR/avaimet/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
UseDNS no
MaxStartups 100
MaxSessions 100
Subsystem sftp ${RIG_SFTP:-internal-sftp}
LogLevel INFO
EOF
    : >"$RIG_DIR/loki/sshd"
    unshare --pid --mount --fork --kill-child -- bash -c \
      'mount -t tmpfs -o mode=755 tmpfs /run && mkdir -m 755 /run/sshd && exec /usr/sbin/sshd -D -e -f "$1"' \
      _ "$RIG_DIR/sshd_config" 2>>"$RIG_DIR/loki/sshd" &
    RIG_SSHD=$!
    local _i
    for _i in $(seq 100); do
      grep -q 'Server listening' "$RIG_DIR/loki/sshd" && break
      kill -0 "$RIG_SSHD" 2>/dev/null || break
      sleep 0.05
    done
    grep -q 'Server listening' "$RIG_DIR/loki/sshd" && break
    kill -KILL "$RIG_SSHD" 2>/dev/null || true
    wait "$RIG_SSHD" 2>/dev/null || true
    RIG_SSHD=""
  done
  [ -n "$RIG_SSHD" ] || rig_fail "sshd did not start on 127.0.0.1"
  export RIG_DIR RIG_PORT RIG_JAKO RIG_KANSIO RIG_LIB
  rig_identity_check
}

# kone N [SSHFS-OPTIONS] -- COMMAND...: COMMAND as machine N, in the mounted
# share. Its status is the command's; 90 when the share could not be mounted.
# The command's process id goes into $RIG_DIR/koneet/N.ohjelma as soon as it
# runs (and into N.pid while it runs, for the cleanup).
kone() {
  local n=$1
  shift
  local id=$RIG_DIR/koneet/$n.machine-id
  # A machine keeps its id when it starts again, as a real one does.
  [ -e "$id" ] || od -An -tx1 -N16 /dev/urandom | tr -d ' \n' | sed 's/$/\n/' >"$id"
  rm -f "$RIG_DIR/koneet/$n.pid" "$RIG_DIR/koneet/$n.ohjelma"
  unshare --uts --mount --fork -- bash -c 'source "$RIG_LIB" && _rig_kone_sisalla "$@"' _ "$n" "$id" "$@"
}

# The machine's side of kone, run in its namespaces.
_rig_kone_sisalla() {
  local n=$1 id=$2
  shift 2
  local asetukset=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    asetukset+=("$1")
    shift
  done
  [ $# -gt 1 ] || { echo "kone: no command" >&2; return 2; }
  shift
  mount --make-rprivate /
  hostname "luokka-$n"
  # Qt reads the first of these; the second is often a link to the first. A
  # computer with neither leaves the machines told apart by host name alone.
  local f
  for f in /etc/machine-id /var/lib/dbus/machine-id; do
    [ ! -e "$f" ] || mount --bind "$id" "$f"
  done

  sshfs -f -F /dev/null -p "$RIG_PORT" \
    -o "IdentityFile=$RIG_DIR/avaimet/asiakas,IdentitiesOnly=yes" \
    -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o BatchMode=yes -o LogLevel=ERROR \
    ${asetukset[@]+"${asetukset[@]}"} "root@127.0.0.1:$RIG_JAKO" "$RIG_KANSIO" \
    2>>"$RIG_DIR/loki/sshfs-$n" &
  local s=$!
  echo "$s" >"$RIG_DIR/koneet/$n.sshfs"
  local _i
  for _i in $(seq 200); do
    mountpoint -q "$RIG_KANSIO" && break
    kill -0 "$s" 2>/dev/null || break
    sleep 0.05
  done
  if ! mountpoint -q "$RIG_KANSIO"; then
    echo "machine $n: the share did not mount" >&2
    kill "$s" 2>/dev/null || true
    return 90
  fi

  (cd "$RIG_KANSIO" && exec "$@") &
  local p=$!
  echo "$p" >"$RIG_DIR/koneet/$n.pid"
  echo "$p" >"$RIG_DIR/koneet/$n.ohjelma"
  local tila=0
  wait "$p" || tila=$?
  rm -f "$RIG_DIR/koneet/$n.pid"

  # A child the command left may still hold the mount for a moment.
  for _i in $(seq 50); do
    umount "$RIG_KANSIO" 2>/dev/null && break
    sleep 0.1
  done
  if mountpoint -q "$RIG_KANSIO"; then umount -l "$RIG_KANSIO" 2>/dev/null || true; fi
  wait "$s" 2>/dev/null || true
  rm -f "$RIG_DIR/koneet/$n.sshfs"
  return "$tila"
}

# rig_identity_check: two machines differ from each other and from this one
# in host name and machine id, see the share as sshfs, and see each other's
# files in it.
rig_identity_check() {
  local a b
  local tunnus='hostname; cat /etc/machine-id 2>/dev/null || echo -; findmnt -n -o FSTYPE -T .'
  a=$(kone 901 -- bash -c "$tunnus; echo tunnus >.rig-tunnus")
  b=$(kone 902 -- bash -c "$tunnus; cat .rig-tunnus; rm .rig-tunnus")
  local -a A B
  mapfile -t A <<<"$a"
  mapfile -t B <<<"$b"
  [ "${A[0]:-}" = luokka-901 ] && [ "${B[0]:-}" = luokka-902 ] && [ "${A[0]}" != "$(hostname)" ] ||
    rig_fail "host names: ${A[0]:-} ${B[0]:-}"
  if [ -e /etc/machine-id ]; then
    [ "${A[1]:-x}" != "${B[1]:-x}" ] && [ "${#A[1]}" = 32 ] && [ "${#B[1]}" = 32 ] &&
      [ "${A[1]}" != "$(cat /etc/machine-id)" ] || rig_fail "machine ids: ${A[1]:-} ${B[1]:-}"
  else
    echo "note: this computer has no /etc/machine-id; the machines differ by host name only"
  fi
  [ "${A[2]:-}" = fuse.sshfs ] && [ "${B[2]:-}" = fuse.sshfs ] || rig_fail "not on sshfs: ${A[2]:-} ${B[2]:-}"
  [ "${B[3]:-}" = tunnus ] || rig_fail "machine 902 did not see machine 901's file"
  [ ! -e "$RIG_JAKO/.rig-tunnus" ] || rig_fail "a file removed on the share stayed on the server"
  mountpoint -q "$RIG_KANSIO" && rig_fail "a machine's mount showed outside its namespace"
  rm -f "$RIG_DIR"/koneet/90[12].*
}

# rig_leftovers [DIR]: what a run must not leave in the share (or DIR):
# temporary files of a save, the lock. FUSE's hidden files of a file
# replaced while open are the mount's own: with cache=no sshfs leaves them
# even for a bare lock and unlock (README.md), so they are counted apart
# (rig_hidden) and the program's start removes old ones.
rig_leftovers() {
  (cd "${1:-$RIG_JAKO}" && find . -maxdepth 1 \( -name '*.sormeri-*' -o -name Sormeri.lock \) \
    -printf '%f\n' | sort)
}

# rig_hidden [DIR]: how many .fuse_hidden* files the mounts left.
rig_hidden() {
  find "${1:-$RIG_JAKO}" -maxdepth 1 -name '.fuse_hidden*' | wc -l
}

# rig_describe_leftovers: the names read, one line each, told in a few
# lines: hidden files counted, the others named, the first five of them.
rig_describe_leftovers() {
  awk '/^\.fuse_hidden/ { ++piilo; next }
       NF { if (++muut <= 5) print $0 " was left" }
       END { if (muut > 5) print "and " muut - 5 " more such files were left"
             if (piilo) print piilo " .fuse_hidden* files were left" }'
}

# rig_user FILE NAME: the lines of user NAME in a user file, without CR,
# once for every time the name stands in the file.
rig_user() {
  tr -d '\r' <"$1" | awk -v nimi="Nimi=$2" '/^Nimi=/ { oma = ($0 == nimi) } oma'
}

# rig_setting FILE KEY: the value of a setting in Paramet.Dat, blanks removed.
rig_setting() {
  iconv -f CP1252 -t UTF-8 "$1" | tr -d '\r' | awk -F= -v k="$2" '$1 == k { gsub(/ /, "", $2); print $2 }'
}

# rig_kill N: SIGKILL to machine N's command; the machine then unmounts
# and ends as after any end of its command.
rig_kill() {
  local p
  p=$(cat "$RIG_DIR/koneet/$1.pid" 2>/dev/null) || return 0
  kill -KILL "$p" 2>/dev/null || true
}

# rig_wait PID SECONDS N: waits for a child running machine N for at most
# SECONDS; its status, or 124 when it did not end (its command is then
# killed, and the machine given a moment to unmount).
rig_wait() {
  local p=$1 loppu=$((SECONDS + $2))
  while kill -0 "$p" 2>/dev/null; do
    if [ "$SECONDS" -ge "$loppu" ]; then
      rig_kill "$3"
      rig_wait "$p" 10 "$3" || kill -KILL "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
      return 124
    fi
    sleep 0.1
  done
  local tila=0
  wait "$p" || tila=$?
  return "$tila"
}
