#!/usr/bin/env bash
# Plays all 25 levels in the real game's window with clicks and reports its frames as the player sees them.
#
# Usage: bench/window_play.sh [--device PRESET] [--build DIR] [--hold SECONDS] [--xserver PID]
#   --device   the preset (ipad, iphone, iphone5, android-phone, android-tablet); default ipad
#   --build    the build folder (default build-perf), with zumbelo, bench/zb_playthrough and
#              bench/libzb_present_probe.so built
#   --game EXE the game to run instead of the build's own zumbelo (an earlier build, to compare)
#   --hold S   instead of playing: launch, stay on the menu for S seconds and report the CPU of
#              the game and of the X server over the last S - 5 seconds (the splash and the
#              menu's first second left out), the presents and the threads' wake-ups
#   --xserver PID  the X server whose CPU --hold counts beside the game's (default: an
#              `Xvfb :N` for DISPLAY=:N; one started with -displayfd must be named)
#   --launch N instead of playing: launch N times, each closed at its first frame, and report
#              launch to first frame presented for each and their median [min-max]
# Needs a display ($DISPLAY: a real X server, e.g. Xvfb) and xdotool; the sound goes where SDL
# sends it (PulseAudio where a server runs). The unmodified `zumbelo --seed 1` runs with
# bench/libzb_present_probe.so preloaded, which notes every present; the clicks come from
# `zb_playthrough --plan`, worked out on the same deals, and are replayed with xdotool on the
# game's own clock (milliseconds since its first frame). Prints "name: value" lines: launch to
# the first frame, frames over 33 ms and the longest, peak resident memory, the most threads,
# and whether all 25 levels were won (read back from the game's own settings file).
set -euo pipefail
cd "$(dirname "$0")/.."
device=ipad
build=build-perf
hold=0
xserver=""
launches=0
exe=""
while [ $# -gt 0 ]; do
  case $1 in
    --device) device=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --hold) hold=$2; shift 2 ;;
    --xserver) xserver=$2; shift 2 ;;
    --game) exe=$2; shift 2 ;;
    --launch) launches=$2; shift 2 ;;
    *) echo "usage: bench/window_play.sh [--device PRESET] [--build DIR] [--game EXE] [--hold SECONDS] [--xserver PID] [--launch N]" >&2; exit 2 ;;
  esac
done
[ -n "${DISPLAY:-}" ] || { echo "window_play: no display (set DISPLAY, e.g. to an Xvfb)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "window_play: needs xdotool" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "window_play: needs sqlite3 (the command-line tool)" >&2; exit 1; }
exe=${exe:-$build/zumbelo}
probe=$(cd "$build" 2>/dev/null && pwd)/bench/libzb_present_probe.so
[ -f "$probe" ] || { echo "window_play: no $probe: build zb_present_probe" >&2; exit 1; }

scratch=$(mktemp -d)
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
now_ns() { date +%s%N; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, in clock ticks
switches() {  # voluntary + involuntary context switches of every thread
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

if [ "$launches" != 0 ]; then
  for _ in $(seq "$launches"); do
    rm -f "$scratch/ready" "$scratch/probe"
    t0=$(now_ns)
    ZB_PROBE_OUT="$scratch/probe" ZB_PROBE_T0_NS=$t0 ZB_PROBE_READY="$scratch/ready" LD_PRELOAD="$probe" \
      "$exe" --device "$device" --seed 1 --data-dir "$scratch/data" 2>/dev/null &
    game=$!
    for _ in $(seq 400); do [ -s "$scratch/ready" ] && break; sleep 0.01; done
    kill -TERM "$game"
    wait "$game" || true
    game=""
    awk '/^launch_to_first_present_ms/ { print $2 }' "$scratch/probe" | tee -a "$scratch/launches"
  done
  sort -n "$scratch/launches" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "launch_to_first_present_ms: %.1f [%.1f-%.1f] n%d\n", m, v[1], v[NR], NR }'
  exit 0
fi

if [ "$hold" = 0 ]; then
  "$build/bench/zb_playthrough" --plan --device "$device" >"$scratch/plan" 2>"$scratch/plan.err" ||
    { cat "$scratch/plan.err" >&2; exit 1; }
fi

t0=$(now_ns)
ZB_PROBE_OUT="$scratch/probe" ZB_PROBE_T0_NS=$t0 ZB_PROBE_READY="$scratch/ready" \
  ZB_PROBE_FROM_S=$([ "$hold" = 0 ] && echo 0 || echo 5) LD_PRELOAD="$probe" \
  "$exe" --device "$device" --seed 1 --data-dir "$scratch/data" 2>"$scratch/log" &
game=$!
for _ in $(seq 200); do [ -s "$scratch/ready" ] && break; sleep 0.05; done
[ -s "$scratch/ready" ] || { echo "window_play: the game showed no frame" >&2; cat "$scratch/log" >&2; exit 1; }
first=$(cat "$scratch/ready")
wid=$(xdotool search --sync --pid "$game" --name '^Zumbelo$' | head -1)
read -r _ gw gh < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print "g", w, h}')

threads=0
sample() {
  local n
  n=$(awk '/^Threads/ { print $2 }' "/proc/$game/status" 2>/dev/null || echo 0)
  if [ "${n:-0}" -gt "$threads" ]; then threads=$n; fi
}
peak_mb() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status"; }
# Sleeps until `ms` milliseconds after the game's first frame.
until_ms() {
  local wait_ns=$(( first + $1 * 1000000 - $(now_ns) ))
  if [ "$wait_ns" -gt 0 ]; then sleep "$(printf '%d.%09d' $(( wait_ns / 1000000000 )) $(( wait_ns % 1000000000 )))"; fi
}

if [ "$hold" != 0 ]; then
  if [ -z "$xserver" ]; then xserver=$(pgrep -f "^Xvfb ${DISPLAY}( |$)" | head -1 || true); fi
  if [ -z "$xserver" ]; then
    echo "window_play: the X server of $DISPLAY not found, so only the game's CPU is counted (name it: --xserver PID)" >&2
  fi
  until_ms 5000
  sample
  a=$(ticks "$game"); xa=0; sa=$(switches "$game")
  if [ -n "$xserver" ]; then xa=$(ticks "$xserver"); fi
  until_ms $(( hold * 1000 ))
  b=$(ticks "$game"); xb=0; sb=$(switches "$game")
  if [ -n "$xserver" ]; then xb=$(ticks "$xserver"); fi
  sample
  span=$(( hold - 5 ))
  echo "window: $gw x $gh"
  awk -v t=$(( b - a )) -v x=$(( xb - xa )) -v hz="$(getconf CLK_TCK)" -v s="$span" -v xs="${xserver:+yes}" 'BEGIN {
    g = t / hz / s * 100; xv = x / hz / s * 100
    printf "cpu_game_pct: %.2f\n", g
    if (xs == "yes") printf "cpu_xserver_pct: %.2f\ncpu_together_pct: %.2f\n", xv, g + xv
  }'
  echo "wakeups_per_s: $(( (sb - sa) / span ))"
else
  read -r _ pw ph <"$scratch/plan"
  if [ "$pw" != "$gw" ] || [ "$ph" != "$gh" ]; then
    echo "window_play: the window is $gw x $gh, the clicks were worked out for $pw x $ph" >&2
    exit 1
  fi
  echo "window: $gw x $gh"
  # Each click 20 ms after its time: the loop's clock starts just after the first frame.
  while read -r at x y _; do
    until_ms $(( at + 20 ))
    [ "$x" = end ] && break
    xdotool mousemove --window "$wid" "$x" "$y" click 1
    sample
  done < <(tail -n +2 "$scratch/plan")
fi
echo "peak_rss_mb: $(peak_mb)"
echo "threads_max: $threads"
kill -TERM "$game"
wait "$game" || true
game=""
cat "$scratch/probe"
if [ "$hold" = 0 ]; then
  # Each level won leaves its progress key in the game's settings file.
  keys=$(sqlite3 "$scratch/data/settings.db" 'select name from lockUnLockSetting' 2>/dev/null || true)
  won=0
  for t in level Spacelevel Robotlevel Toylevel Flowerlevel; do
    for n in 1 2 3 4 5; do if grep -qix "$t$n" <<<"$keys"; then won=$(( won + 1 )); fi; done
  done
  echo "levels_won: $won"
fi
