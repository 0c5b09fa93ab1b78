#!/usr/bin/env bash
# Builds the settings store's libFuzzer target with clang and runs it for a bounded time.
# Usage: tools/fuzz.sh [SECONDS]   (default 60); new inputs are kept in build-fuzz/, crashes too.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/symbolizer.sh
seconds=${1:-60}
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
mkdir -p build-fuzz
log=build-fuzz/build.log
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBELO_FUZZ=ON \
  -DZUMBELO_BENCHMARKS=OFF > "$log" 2>&1 || { cat "$log"; exit 1; }
cmake --build build-fuzz -j"$jobs" --target settings_fuzz >> "$log" 2>&1 || { tail -50 "$log"; exit 1; }
corpus=build-fuzz/tests/stress/settings-corpus
mkdir -p "$corpus" build-fuzz/crashes
build-fuzz/tests/stress/settings_fuzz "$corpus" tests/stress/fuzz_seeds -max_total_time="$seconds" \
  -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1
