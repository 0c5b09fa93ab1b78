#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the plain build, then the
# sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

# The settings store's fuzz target: a clang build and 30 s of fuzzing (before the sanitizer run,
# so that the test runner's summary stays the last thing printed).
mkdir -p build-fuzz
./tools/fuzz.sh 30 > build-fuzz/run.log 2>&1 || { tail -60 build-fuzz/run.log; exit 1; }
tail -6 build-fuzz/run.log

. tools/symbolizer.sh
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZUMBELO_SANITIZE=ON -DZUMBELO_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure
