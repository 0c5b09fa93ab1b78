#!/usr/bin/env bash
# Installs the Debian packages Zumbelo builds and runs with (only the missing ones).
# Installing needs root or sudo; without either it names what is missing and the line to run as root.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libsqlite3-dev libfontconfig-dev libcairo2-dev libmp3lame-dev libpng-dev
  fonts-league-spartan fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  # clang 14 with its sanitizer and fuzzer runtimes, and llvm-symbolizer for their reports
  clang libclang-rt-14-dev llvm-14
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

# sudo clears the environment, so the non-interactive setting goes on its command line.
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
else
  {
    echo "tools/deps.sh: these Debian packages are missing: ${missing[*]}"
    echo "Installing them needs root, and sudo is not installed. Run this as root, then try again:"
    echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  } >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
