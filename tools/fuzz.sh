#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers of outside input with clang (the settings store,
# the script runner, the picture-header reader) and runs them side by side for a bounded time.
# Usage: tools/fuzz.sh [SECONDS [TARGET...]]   (default 60 s, every target)
# Each target keeps its new inputs in build-fuzz/tests/stress/corpus/, its crashes in
# build-fuzz/crashes/ and its whole output in build-fuzz/TARGET.log; what is printed is each
# target's last lines, and the crash report of a target that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/symbolizer.sh
seconds=${1:-60}
# Each target and its folder of seeds (tests/stress/fuzz_seeds/) and of new inputs.
declare -A seeds=([settings_fuzz]=settings [script_fuzz]=script [image_header_fuzz]=image_header)
if (($# > 1)); then targets=("${@:2}"); else targets=(settings_fuzz script_fuzz image_header_fuzz); fi
for t in "${targets[@]}"; do
  [[ -n "${seeds[$t]:-}" ]] || { echo "tools/fuzz.sh: no fuzz target $t (there are: ${!seeds[*]})" >&2; exit 2; }
done
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
mkdir -p build-fuzz/crashes
log=build-fuzz/build.log
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBELO_FUZZ=ON \
  -DZUMBELO_BENCHMARKS=OFF > "$log" 2>&1 || { cat "$log"; exit 1; }
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}" >> "$log" 2>&1 || { tail -50 "$log"; exit 1; }

pids=()
# Stopped early (^C), the script stops the targets too.
trap 'kill "${pids[@]}" 2>/dev/null; exit 130' INT TERM
for t in "${targets[@]}"; do
  corpus=build-fuzz/tests/stress/corpus/${seeds[$t]}
  mkdir -p "$corpus"
  build-fuzz/tests/stress/"$t" "$corpus" tests/stress/fuzz_seeds/"${seeds[$t]}" -max_total_time="$seconds" \
    -artifact_prefix=build-fuzz/crashes/"$t"- -print_final_stats=1 > build-fuzz/"$t".log 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$t: $(grep -E '^#[0-9]+[[:space:]]+DONE' build-fuzz/"$t".log | tail -1 | tr -s '\t ' ' ')"
    tail -6 build-fuzz/"$t".log | sed 's/^/  /'
  else
    failed=1
    echo "$t FAILED (whole output in build-fuzz/$t.log):"
    tail -60 build-fuzz/"$t".log | sed 's/^/  /'
  fi
done
exit "$failed"
