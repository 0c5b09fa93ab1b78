#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Extra arguments go to the
# game, for example: ./tools/play.sh --device iphone5
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs" --target zumbelo zb_assets
# The game's exit status is this script's: one that cannot open a window says why and exits non-zero.
exec ./build/zumbelo "$@"
