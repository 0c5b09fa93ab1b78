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

# The fuzz targets of the readers of outside input: a clang build, then 30 s of fuzzing with the
# three side by side; it prints each one's last lines (before the sanitizer run, so that the
# test runner's summary stays the last thing printed).
./tools/fuzz.sh 30

. tools/symbolizer.sh
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZUMBELO_SANITIZE=ON -DZUMBELO_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure
