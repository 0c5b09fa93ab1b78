#!/usr/bin/env bash
# tools/deps.sh on stand-in commands: as root, under sudo, with sudo refusing or failing, without sudo,
# and with the measurement extras. Nothing is installed, and nothing outside the scratch folder is touched.
set -euo pipefail
deps=$(cd "$(dirname "$0")/../.." && pwd)/tools/deps.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A stand-in in $1 named $2 whose body is the rest: a small sh script of the scratch folder's own.
standin() {
  local bin=$1 name=$2; shift 2
  printf '#!/bin/sh\n%s\n' "$*" > "$bin/$name"
  chmod +x "$bin/$name"
}

# One folder of commands per case: grep and env hand over to the system's own (by their full
# names: the stand-ins are scripts here, never links to those files), stand-ins for the rest.
# $1 case name, $2 uid, $3 how sudo behaves (none, allowed, asks, refused or no-apt), $4 the missing packages.
setup() {
  local dir=$scratch/$1 sudo=$3 missing=$4
  local bin=$dir/bin calls=$dir/calls
  mkdir -p "$bin"
  standin "$bin" grep "exec '$(command -v grep)' \"\$@\""
  standin "$bin" env "exec '$(command -v env)' \"\$@\""
  standin "$bin" id "echo $2"
  standin "$bin" true "exit 0"
  # dpkg-query -W -f=... PACKAGE: installed unless named in $missing.
  standin "$bin" dpkg-query "for a; do last=\$a; done
case ' $missing ' in *\" \$last \"*) exit 1 ;; esac
printf 'install ok installed'"
  standin "$bin" apt-get "echo \"apt-get \$* DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-}\" >> '$calls'"
  case $sudo in
    none) ;;
    # Like sudo: the caller's environment is dropped, assignments on the command line are kept;
    # -n (never ask for a password) and -v (ask for it now) answer at once.
    allowed) standin "$bin" sudo "echo \"sudo \$*\" >> '$calls'
case \$1 in -n) shift ;; -v) exit 0 ;; esac
exec env -i PATH=\"\$PATH\" \"\$@\"" ;;
    # Wants a password: never without asking (-n), and -v stands for the player typing it.
    asks) standin "$bin" sudo "echo \"sudo \$*\" >> '$calls'
case \$1 in -n) echo 'sudo: a password is required' >&2; exit 1 ;; -v) exit 0 ;; esac
exec env -i PATH=\"\$PATH\" \"\$@\"" ;;
    # As sudo answers a user it does not let in (or one whose password it cannot ask for).
    refused) standin "$bin" sudo "echo \"sudo \$*\" >> '$calls'
echo 'sudo: a password is required' >&2
exit 1" ;;
    # Lets everything through but apt-get, as a sudoers rule for some commands only would.
    no-apt) standin "$bin" sudo "echo \"sudo \$*\" >> '$calls'
case \$* in *apt-get*) echo 'Sorry, user may not run apt-get' >&2; exit 1 ;; esac
case \$1 in -n) shift ;; esac
exec env -i PATH=\"\$PATH\" \"\$@\"" ;;
  esac
}
run() {  # $1 case name, then deps.sh's arguments; prints the exit status. No terminal, as under CI.
  local name=$1 status=0
  shift
  env -i PATH="$scratch/$name/bin" HOME="$scratch/$name" "$BASH" "$deps" "$@" < /dev/null > "$scratch/$name/out" 2>&1 ||
    status=$?
  echo "$status"
}
# The same on a terminal of its own (script(1), from util-linux, which every Debian system has).
run_on_terminal() {
  local name=$1 status=0
  script -qec "env -i PATH='$scratch/$name/bin' HOME='$scratch/$name' '$BASH' '$deps' > '$scratch/$name/out' 2>&1" \
    /dev/null < /dev/null > /dev/null 2>&1 || status=$?
  echo "$status"
}
out() { cat "$scratch/$1/out"; }
calls() { cat "$scratch/$1/calls" 2>/dev/null || true; }
installs() {  # $1 case name, $2 the package list it must install, non-interactively
  grep -q "^apt-get install .*--no-install-recommends $2 DEBIAN_FRONTEND=noninteractive\$" "$scratch/$1/calls" ||
    fail "$1: not a non-interactive install of $2: $(calls "$1")"
}
# It stops with exit status 1, the missing packages named, the reason, and the one line to run as root.
tells_root_line() {  # $1 case name, $2 missing packages, $3 the reason it gives
  grep -q "missing: $2\$" "$scratch/$1/out" || fail "$1: the missing packages are not named: $(out "$1")"
  grep -q "$3" "$scratch/$1/out" || fail "$1: it does not say \"$3\": $(out "$1")"
  grep -q "^  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $2\$" \
    "$scratch/$1/out" || fail "$1: no line to run as root: $(out "$1")"
}

setup root 0 none cmake
[ "$(run root)" = 0 ] || fail "as root: $(out root)"
installs root cmake

setup sudo 1000 allowed cmake
[ "$(run sudo)" = 0 ] || fail "with sudo: $(out sudo)"
grep -q '^sudo DEBIAN_FRONTEND=noninteractive apt-get install ' "$scratch/sudo/calls" ||
  fail "the non-interactive setting is not passed through sudo: $(calls sudo)"
installs sudo cmake

# A password sudo wants is asked for on a terminal, and never where there is none.
setup asks-no-terminal 1000 asks cmake
[ "$(run asks-no-terminal)" = 1 ] || fail "sudo wanting a password with no terminal: $(out asks-no-terminal)"
tells_root_line asks-no-terminal cmake "no terminal to ask on"
if script -qec true /dev/null < /dev/null > /dev/null 2>&1; then
  setup asks 1000 asks cmake
  [ "$(run_on_terminal asks)" = 0 ] || fail "sudo asking on a terminal: $(out asks)"
  grep -q '^sudo -v$' "$scratch/asks/calls" || fail "sudo was not asked for the password: $(calls asks)"
  installs asks cmake
  setup refused-on-terminal 1000 refused cmake
  [ "$(run_on_terminal refused-on-terminal)" = 1 ] || fail "sudo refusing on a terminal: $(out refused-on-terminal)"
  tells_root_line refused-on-terminal cmake "sudo refused"
else
  echo "deps.sh on a terminal: not tried, this machine gives no pseudo-terminal"
fi

# Every way of not getting root: apt-get never runs, or its failure is not taken for success.
for c in "nosudo none sudo is not installed" "refused refused sudo cannot be used here" \
  "noapt no-apt failed (see above)"; do
  read -r name sudo reason <<< "$c"
  setup "$name" 1000 "$sudo" cmake
  [ "$(run "$name")" = 1 ] || fail "$name: it does not stop with status 1: $(out "$name")"
  tells_root_line "$name" cmake "$reason"
done
[ -z "$(calls nosudo)" ] || fail "without root or sudo it still ran something: $(calls nosudo)"
! grep -q apt-get "$scratch/refused/calls" || fail "sudo refused, yet apt-get was tried: $(calls refused)"

setup none 1000 refused ""
[ "$(run none)" = 0 ] || fail "with everything installed: $(out none)"
[ -z "$(calls none)" ] || fail "with everything installed it still ran a command: $(calls none)"

# The measurement extras are installed only when asked for, with what else is missing.
setup measure 0 none "cmake xvfb pulseaudio"
[ "$(run measure)" = 0 ] || fail "without --measure: $(out measure)"
installs measure cmake
: > "$scratch/measure/calls"
[ "$(run measure --measure)" = 0 ] || fail "with --measure: $(out measure)"
installs measure "cmake xvfb pulseaudio"
[ "$(run measure --fast)" = 2 ] || fail "an unknown option is not refused: $(out measure)"
grep -q '^usage: tools/deps.sh \[--measure\]$' "$scratch/measure/out" || fail "no usage line: $(out measure)"

echo "deps.sh: all cases pass"
