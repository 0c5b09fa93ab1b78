#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the plain build, then the window
# backend's tests under ThreadSanitizer, then the sanitizer build (AddressSanitizer +
# UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

# The window backend's threads (the picture store's worker, each sheet's decoder, the sound
# device's callback) under ThreadSanitizer: a tree of its own that builds only the window
# backend's two test programs, on the pictures and sounds the plain build drew (the generator's
# libcairo runs threads ThreadSanitizer cannot see into, and would report).
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBELO_SANITIZE=thread -DZUMBELO_BENCHMARKS=OFF \
  -DZUMBELO_RESOURCES_FROM="$PWD/build/resources"
cmake --build build-tsan -j"$jobs" --target zb_sdl_tests stress_sdl_test
ctest --test-dir build-tsan/tests/sdl -j"$jobs" --output-on-failure
# The other stress programs are not built in this tree: their placeholders are left out.
ctest --test-dir build-tsan/tests/stress -j"$jobs" --output-on-failure -E '_NOT_BUILT$'

# The fuzz targets of the readers of outside input: a clang build, then 30 s of fuzzing with the
# three side by side; it prints each one's last lines (before the sanitizer run, so that the
# test runner's summary stays the last thing printed).
./tools/fuzz.sh 30

. tools/symbolizer.sh
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZUMBELO_SANITIZE=ON -DZUMBELO_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure
