#!/usr/bin/env bash
# Installs the Debian packages Zumbelo builds and runs with (only the missing ones).
# Usage: tools/deps.sh [--measure]   (--measure adds what tools/measure.sh needs: an X server, a sound server, xdotool, sqlite3)
# Installing needs root or sudo; where neither can be used it names what is missing and the line to run as root.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libsqlite3-dev libfontconfig-dev libexpat1-dev libcairo2-dev libmp3lame-dev libpng-dev zlib1g-dev
  nlohmann-json3-dev
  fonts-league-spartan fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  # clang 14 with its sanitizer and fuzzer runtimes, and llvm-symbolizer for their reports;
  # libjpeg, which the picture-header fuzz target checks the reader against
  clang libclang-rt-14-dev llvm-14 libjpeg-dev
)
# Only for the measurements: Xvfb for the figures in a real window, PulseAudio (with pactl) for its sound,
# xdotool for the clicks that play the real game through and sqlite3 to read the levels it won.
measure_packages=(xvfb pulseaudio pulseaudio-utils xdotool sqlite3)
case "${1:-}" in
  "") ;;
  --measure) packages+=("${measure_packages[@]}") ;;
  *) echo "usage: tools/deps.sh [--measure]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

# What is missing and the one command that installs it, for whoever can run it as root.
cannot_install() {  # $1: why it stops here
  {
    echo "tools/deps.sh: these Debian packages are missing: ${missing[*]}"
    echo "$1 Run this as root, then try again:"
    echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  } >&2
  exit 1
}

# sudo clears the environment, so the non-interactive setting goes on its command line.
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif ! command -v sudo >/dev/null 2>&1; then
  cannot_install "Installing them needs root, and sudo is not installed."
elif sudo -n true 2>/dev/null; then
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
elif [ -t 0 ] && sudo -v; then
  # sudo asked for the password on this terminal; it remembers it for the commands below.
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
elif [ -t 0 ]; then
  cannot_install "Installing them needs root, and sudo refused (see above)."
else
  cannot_install "Installing them needs root, and sudo cannot be used here (it wants a password and there is no terminal to ask on, or this user may not use it)."
fi
"${as_root[@]}" apt-get update -qq || cannot_install "Updating the package lists failed (see above)."
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  cannot_install "Installing them failed (see above)."
