#!/usr/bin/env bash
# Runs every measurement of the README's performance section on this machine and prints the figures.
#
# Usage: tools/measure.sh [BUILD_DIR]   (default: build-perf, an optimised build with the benchmarks)
# Installs what is missing first (tools/deps.sh --measure: the build's packages, Xvfb, PulseAudio,
# xdotool and sqlite3). The window figures run on $DISPLAY, else on a private Xvfb; where none can be
# had it stops. They use the sound device as the player gets it: SDL's own choice; where no sound
# server runs, a private PulseAudio with a null sink is started for the run. Takes about 30 minutes:
# most of it is the real game played through in its window on every device preset
# (bench/window_play.sh), and its menu held on every preset at two screen sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh --measure
root=$PWD
build=${1:-$root/build-perf}
jobs=${JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}

say() { printf '\n== %s\n' "$*"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, in clock ticks

say "build ($build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBELO_BENCHMARKS=ON -DZUMBELO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target zumbelo zb_assetgen zb_bench_render zb_bench_frames zb_bench_play \
  zb_playthrough zb_present_probe >/dev/null
echo "built: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"

scratch=$(mktemp -d)
xvfb_pid=""
pulse_pid=""
extra_xvfb=()
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  for p in "${extra_xvfb[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "$pulse_pid" ]; then kill "$pulse_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# "median [min-max] nN" of the numbers on standard input.
spread() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%s [%s-%s] n%d", m, v[1], v[NR], NR }'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# Another private X server of the given screen size, its display in $new_display, its pid in $new_xserver.
more_xvfb() {
  local f
  f=$(mktemp -p "$scratch")
  Xvfb -displayfd 3 -screen 0 "$1"x24 -nolisten tcp 3>"$f" >/dev/null 2>&1 &
  new_xserver=$!
  extra_xvfb+=($new_xserver)
  for _ in $(seq 50); do [ -s "$f" ] && break; sleep 0.1; done
  new_display=":$(cat "$f")"
}

# A private X server unless one is given: the window figures need a real one. Xvfb writes its
# display number once it takes connections.
if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
    sleep 0.1
  done
  if [ ! -s "$scratch/display" ]; then
    echo "tools/measure.sh: Xvfb did not start, so the window figures cannot be taken (its log follows)." >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(cat "$scratch/display")"
fi
# A sound server where none runs (a desktop has one).
if ! pactl info >/dev/null 2>&1; then
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --load=module-native-protocol-unix \
    --load=module-null-sink --log-target=file:"$scratch/pulse.log" >/dev/null 2>&1 &
  pulse_pid=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 ||
    echo "note: PulseAudio did not start (see below); the window figures take SDL's next sound device" \
      "(a silent game where there is none): $(tail -1 "$scratch/pulse.log" 2>/dev/null)"
fi

say "asset generation (zb_assetgen --jobs 8 into an empty folder) and the build's resource folder"
start=$(date +%s%N)
SDL_VIDEODRIVER=dummy "$build/assets/zb_assetgen" --out "$scratch/resources" --jobs 8 >/dev/null
end=$(date +%s%N)
echo "generation: $(( (end - start) / 1000000 )) ms, $(find "$scratch/resources" -type f | wc -l) files"
echo "resource folder: $(du -sb "$build/resources" | cut -f1) bytes ($(du -sh "$build/resources" | cut -f1)), $(find "$build/resources" -type f | wc -l) files"

say "frame of the busiest level (Space level 5, 24 cards) on the software renderer, per content size"
SDL_AUDIODRIVER=dummy "$build/bench/zb_bench_frames" --benchmark_filter='BM_BusiestLevelFrame' 2>/dev/null | grep '^BM_'
say "the window backend's synthetic 24-card board (iPad: files at 1x, and @2x files scaled down)"
SDL_AUDIODRIVER=dummy "$build/bench/zb_bench_render" 2>/dev/null | grep '^BM_'

say "headless: boot and win all 25 levels on the virtual clock (wall time, player's own work taken out)"
SDL_AUDIODRIVER=dummy "$build/bench/zb_bench_play" 2>/dev/null | grep '^BM_'

say "start-up to the splash's first frame, splash's end to the menu's first frame (in process, software renderer)"
SDL_AUDIODRIVER=dummy "$build/bench/zb_bench_frames" --benchmark_filter='BM_StartupToSplashFrame|BM_SplashEndToMenuFrame' 2>/dev/null |
  grep '^BM_'

say "play-through of all themes on the iPad class, every 16 ms drawn: off-screen software renderer at 768 x 1024"
SDL_AUDIODRIVER=dummy "$build/bench/zb_playthrough" --device ipad --t0-ns "$(date +%s%N)"
for renderer in compositor opengl; do
  say "launch to the splash's first frame presented, in a window on $DISPLAY, iPad, $renderer, five launches (load $(load))"
  : >"$scratch/starts"; : >"$scratch/menus"
  for _ in 1 2 3 4 5; do
    env ZUMBELO_RENDERER="$([ $renderer = opengl ] && echo opengl)" \
      "$build/bench/zb_playthrough" --window --no-play --device ipad --t0-ns "$(date +%s%N)" 2>/dev/null >"$scratch/start"
    grep -E '^(startup_to_splash|audio_open|splash_end_to_menu)' "$scratch/start" | tr '\n' ' '
    echo
    awk '/^startup_to_splash_frame_ms/ { print $2 }' "$scratch/start" >>"$scratch/starts"
    awk '/^splash_end_to_menu_frame_ms/ { print $2 }' "$scratch/start" >>"$scratch/menus"
  done
  echo "launch to first frame: $(spread <"$scratch/starts") ms; splash's end to the menu's first frame: $(spread <"$scratch/menus") ms"
done
for renderer in compositor opengl; do
  say "play-through of all 25 levels in a window on $DISPLAY, iPad: $renderer (longest frame, threads, memory)"
  env ZUMBELO_RENDERER="$([ $renderer = opengl ] && echo opengl)" \
    "$build/bench/zb_playthrough" --window --device ipad --t0-ns "$(date +%s%N)" 2>/dev/null
done

# CPU of the game (user + system) and of the X server while the game's own window loop shows one
# screen, sampled from outside over 10 s, three runs; threads counted at the start of each sample.
hold_once() {
  local scene=$1; shift
  env "$@" "$build/bench/zb_playthrough" --device ipad --hold "$scene" --for 17000 >/dev/null 2>&1 &
  local pid=$!
  sleep 6  # the splash (3 s), then the screen settles
  local a xa=0 b xb=0
  a=$(cpu_ticks "$pid"); awk '/^Threads/ { print $2 }' "/proc/$pid/status" >>"$scratch/threads"
  if [ -n "$xvfb_pid" ]; then xa=$(cpu_ticks "$xvfb_pid"); fi
  sleep 10
  b=$(cpu_ticks "$pid")
  if [ -n "$xvfb_pid" ]; then xb=$(cpu_ticks "$xvfb_pid"); fi
  wait "$pid" || true
  local hz
  hz=$(getconf CLK_TCK)
  awk -v t=$(( b - a )) -v hz="$hz" 'BEGIN { printf "%.1f\n", t / hz * 10 }' >>"$scratch/game_cpu"
  awk -v x=$(( xb - xa )) -v hz="$hz" 'BEGIN { printf "%.1f\n", x / hz * 10 }' >>"$scratch/x_cpu"
}
hold_cpu() {
  local label=$1 scene=$2; shift 2
  : >"$scratch/game_cpu"; : >"$scratch/x_cpu"; : >"$scratch/threads"
  for _ in 1 2 3; do hold_once "$scene" "$@"; done
  if [ -n "$xvfb_pid" ]; then
    echo "$label: game $(spread <"$scratch/game_cpu") %, X server $(spread <"$scratch/x_cpu") % of one core;" \
      "$(median <"$scratch/threads") threads (load $(load))"
  else
    echo "$label: game $(spread <"$scratch/game_cpu") % of one core; $(median <"$scratch/threads") threads (load $(load))"
  fi
}
for renderer in compositor opengl; do
  say "CPU in a window on $DISPLAY, iPad, $renderer: the menu (its ad button pulses), a running level (Sea level 1, its countdown), a still screen (Sea's level select)"
  r=""
  if [ $renderer = opengl ]; then r=opengl; fi
  hold_cpu "menu" menu ZUMBELO_RENDERER="$r"
  hold_cpu "Sea level 1" Sea_level1 ZUMBELO_RENDERER="$r"
  hold_cpu "level select" Theme1 ZUMBELO_RENDERER="$r"
done
say "the same compositor figures with the sound device left out (SDL's dummy audio driver)"
hold_cpu "menu" menu SDL_AUDIODRIVER=dummy
hold_cpu "Sea level 1" Sea_level1 SDL_AUDIODRIVER=dummy
hold_cpu "level select" Theme1 SDL_AUDIODRIVER=dummy
say "the same with no sound server reachable (on a machine without a sound card the game runs silent)"
hold_cpu "menu" menu PULSE_SERVER=/nonexistent
hold_cpu "Sea level 1" Sea_level1 PULSE_SERVER=/nonexistent
hold_cpu "level select" Theme1 PULSE_SERVER=/nonexistent

# The real game as the player gets it: the unmodified zumbelo with bench/libzb_present_probe.so
# preloaded, driven by clicks (bench/window_play.sh).
presets="ipad iphone iphone5 android-phone android-tablet"
say "the real game: launch to its first frame presented, seven launches a preset (load $(load))"
for d in $presets; do
  echo "$d: $(bench/window_play.sh --build "$build" --device "$d" --launch 7 | tail -1)"
done
say "the real game played through all 25 levels with clicks, every preset at once, each on its own X server (load $(load))"
plays=()
for d in $presets; do
  more_xvfb 1920x1080
  DISPLAY=$new_display bench/window_play.sh --build "$build" --device "$d" >"$scratch/play-$d" 2>&1 &
  plays+=($!)
done
wait "${plays[@]}" || true
for d in $presets; do
  echo "$d: $(grep -E '^(window|frames_over_33ms|longest_frame_ms|peak_rss_mb|threads_max|levels_won)' "$scratch/play-$d" | tr '\n' ' ')"
done
echo "(load after: $(load))"
say "the real game's menu (its ad button pulses), game + X server, three runs of 10 s a preset and screen size"
more_xvfb 1920x1080
wide="$new_display $new_xserver"
more_xvfb 1600x1200
for screen in "$wide 1920x1080" "$new_display $new_xserver 1600x1200"; do
  set -- $screen
  for d in $presets; do
    : >"$scratch/cpu"; : >"$scratch/wake"
    for _ in 1 2 3; do
      DISPLAY=$1 bench/window_play.sh --build "$build" --device "$d" --hold 15 --xserver "$2" >"$scratch/hold"
      awk '/^cpu_together_pct/ { print $2 }' "$scratch/hold" >>"$scratch/cpu"
      awk '/^wakeups_per_s/ { print $2 }' "$scratch/hold" >>"$scratch/wake"
    done
    echo "$d on $3 ($(awk '/^window/ { print $2 "x" $4 }' "$scratch/hold")): $(spread <"$scratch/cpu") % of one core," \
      "wake-ups $(spread <"$scratch/wake")/s, $(awk '/^presents_per_s/ { print $2 }' "$scratch/hold") presents/s (load $(load))"
  done
done
