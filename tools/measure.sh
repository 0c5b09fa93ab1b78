#!/usr/bin/env bash
# Runs every measurement of the README's performance section on this machine and prints the figures.
#
# Usage: tools/measure.sh [BUILD_DIR]   (default: build-perf, an optimised build with the benchmarks)
# Needs the Debian packages of tools/deps.sh; Xvfb (package xvfb) for the figures in a real window,
# which are skipped without it. Takes about three minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-$root/build-perf}
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
export SDL_AUDIODRIVER=dummy

say() { printf '\n== %s\n' "$*"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, in clock ticks

say "build ($build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBELO_BENCHMARKS=ON -DZUMBELO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target zumbelo zb_assetgen zb_bench_render zb_bench_frames zb_bench_play \
  zb_playthrough >/dev/null
echo "built: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"

scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# A private X server unless one is given: the window figures need a real one.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$scratch/display")"
fi

say "asset generation (zb_assetgen --jobs 8 into an empty folder) and the build's resource folder"
start=$(date +%s%N)
SDL_VIDEODRIVER=dummy "$build/assets/zb_assetgen" --out "$scratch/resources" --jobs 8 >/dev/null
end=$(date +%s%N)
echo "generation: $(( (end - start) / 1000000 )) ms, $(find "$scratch/resources" -type f | wc -l) files"
echo "resource folder: $(du -sb "$build/resources" | cut -f1) bytes ($(du -sh "$build/resources" | cut -f1)), $(find "$build/resources" -type f | wc -l) files"

say "frame of the busiest level (Space level 5, 24 cards) on the software renderer, per content size"
"$build/bench/zb_bench_frames" --benchmark_filter='BM_BusiestLevelFrame' 2>/dev/null | grep '^BM_'
say "the window backend's synthetic 24-card board (iPad: files at 1x, and @2x files scaled down)"
"$build/platform/sdl/zb_bench_render" 2>/dev/null | grep '^BM_'

say "headless: boot and win all 25 levels on the virtual clock (wall time, player's own work taken out)"
"$build/bench/zb_bench_play" 2>/dev/null | grep '^BM_'

say "start-up to the splash's first frame, splash's end to the menu's first frame (in process, software renderer)"
"$build/bench/zb_bench_frames" --benchmark_filter='BM_StartupToSplashFrame|BM_SplashEndToMenuFrame' 2>/dev/null |
  grep '^BM_'

say "play-through of all themes on the iPad class, every 16 ms drawn: off-screen software renderer at 768 x 1024"
"$build/bench/zb_playthrough" --device ipad --t0-ns "$(date +%s%N)"
if [ -n "${DISPLAY:-}" ]; then
  say "start-up of the whole program in a window on $DISPLAY, five launches (from launching it)"
  for _ in 1 2 3 4 5; do
    "$build/bench/zb_playthrough" --window --no-play --device ipad --t0-ns "$(date +%s%N)" |
      grep -E '^(startup_to_splash|splash_end_to_menu)' | tr '\n' ' '
    echo
  done
  say "the same in a window on $DISPLAY, with the renderer the game picks (start-up counts launching the program)"
  "$build/bench/zb_playthrough" --window --device ipad --t0-ns "$(date +%s%N)"
  say "the same in a window with SDL's software renderer"
  SDL_RENDER_DRIVER=software "$build/bench/zb_playthrough" --window --device ipad --t0-ns "$(date +%s%N)"
fi

# The game itself on its menu (from 5 s to 15 s after launch: the splash has gone at 3 s).
idle_cpu() {
  local label=$1; shift
  mkdir -p "$scratch/data"
  env "$@" "$build/zumbelo" --device ipad --run-for 16000 --data-dir "$scratch/data" 2>/dev/null &
  local pid=$!
  sleep 5
  local a; a=$(cpu_ticks "$pid")
  sleep 10
  local b; b=$(cpu_ticks "$pid")
  wait "$pid" || true
  awk -v t=$(( b - a )) -v hz="$(getconf CLK_TCK)" -v l="$label" \
    'BEGIN { printf "%s: %.2f s of CPU in 10 s (%.1f%% of one core)\n", l, t / hz, t / hz * 10 }'
}
say "CPU use of the menu screen, 10 s, iPad (user + system of the zumbelo process)"
if [ -n "${DISPLAY:-}" ]; then
  idle_cpu "window on $DISPLAY, renderer the game picks" DISPLAY="$DISPLAY"
  idle_cpu "window on $DISPLAY, software renderer" DISPLAY="$DISPLAY" SDL_RENDER_DRIVER=software
fi
idle_cpu "no display (SDL dummy video driver)" SDL_VIDEODRIVER=dummy
