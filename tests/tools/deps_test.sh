#!/usr/bin/env bash
# tools/deps.sh on stand-in commands: as root, under sudo, and with neither (nothing is installed).
set -euo pipefail
deps=$(cd "$(dirname "$0")/../.." && pwd)/tools/deps.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# One folder of commands per case: the real grep and env, stand-ins for the rest.
# $1 case name, $2 uid, $3 "sudo" to offer sudo, $4 "none" when every package is installed.
setup() {
  local bin=$scratch/$1/bin
  mkdir -p "$bin"
  ln -s "$(command -v grep)" "$bin/grep"
  ln -s "$(command -v env)" "$bin/env"
  printf '#!/bin/sh\necho %s\n' "$2" > "$bin/id"
  if [ "${4:-}" = none ]; then
    printf '#!/bin/sh\nprintf "install ok installed"\n' > "$bin/dpkg-query"
  else
    # Only cmake is missing.
    printf '#!/bin/sh\nfor a; do last=$a; done\n[ "$last" = cmake ] && exit 1\nprintf "install ok installed"\n' \
      > "$bin/dpkg-query"
  fi
  printf '#!/bin/sh\necho "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}" >> %s/calls\n' "$scratch/$1" > "$bin/apt-get"
  if [ "${3:-}" = sudo ]; then
    # Like sudo: the caller's environment is dropped, assignments on the command line are kept.
    printf '#!/bin/sh\necho "sudo $*" >> %s/calls\nexec env -i PATH="$PATH" "$@"\n' "$scratch/$1" > "$bin/sudo"
  fi
  chmod +x "$bin"/*
}
run() {  # $1 case name; prints the exit status
  local status=0
  env -i PATH="$scratch/$1/bin" HOME="$scratch/$1" "$BASH" "$deps" > "$scratch/$1/out" 2>&1 || status=$?
  echo "$status"
}

setup root 0
[ "$(run root)" = 0 ] || fail "as root: $(cat "$scratch/root/out")"
grep -q '^apt-get install .*--no-install-recommends cmake DEBIAN_FRONTEND=noninteractive$' "$scratch/root/calls" \
  || fail "as root, the install is not non-interactive: $(cat "$scratch/root/calls")"

setup sudo 1000 sudo
[ "$(run sudo)" = 0 ] || fail "with sudo: $(cat "$scratch/sudo/out")"
grep -q '^sudo DEBIAN_FRONTEND=noninteractive apt-get install ' "$scratch/sudo/calls" \
  || fail "the non-interactive setting is not passed through sudo: $(cat "$scratch/sudo/calls")"
grep -q '^apt-get install .* cmake DEBIAN_FRONTEND=noninteractive$' "$scratch/sudo/calls" \
  || fail "under sudo the install is not non-interactive: $(cat "$scratch/sudo/calls")"

setup nosudo 1000
[ "$(run nosudo)" = 1 ] || fail "without root or sudo it does not stop: $(cat "$scratch/nosudo/out")"
[ ! -e "$scratch/nosudo/calls" ] || fail "without root or sudo it still ran apt-get"
grep -q 'missing: cmake$' "$scratch/nosudo/out" || fail "the missing package is not named: $(cat "$scratch/nosudo/out")"
grep -q 'sudo is not installed' "$scratch/nosudo/out" || fail "no word on sudo: $(cat "$scratch/nosudo/out")"
grep -q '^  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends cmake$' \
  "$scratch/nosudo/out" || fail "no line to run as root: $(cat "$scratch/nosudo/out")"

setup none 1000 "" none
[ "$(run none)" = 0 ] || fail "with everything installed: $(cat "$scratch/none/out")"
[ ! -e "$scratch/none/calls" ] || fail "with everything installed it still ran apt-get"
echo "deps.sh: all cases pass"
