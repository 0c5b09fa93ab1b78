// A probe preloaded into the unmodified game (LD_PRELOAD): records when SDL presents and how long the loop waits, for frame times.
//
// It wraps SDL_UpdateWindowSurfaceRects and SDL_UpdateWindowSurface (the software compositor's
// present), SDL_RenderPresent (the accelerated renderer's) and SDL_WaitEventTimeout (the window
// loop's sleep), calls SDL's own, and notes the times on CLOCK_MONOTONIC. At exit it writes the
// figures to $ZB_PROBE_OUT (nothing is written without it):
//   launch_to_first_present_ms  from $ZB_PROBE_T0_NS (CLOCK_REALTIME, `date +%s%N` at launch)
//   presents, pixels_presented, frames_over_33ms, longest_frame_ms (and when, in seconds after
//   the first present), then one "frame_over_33ms: AT_S MS" line per long frame and, with
//   $ZB_PROBE_TRACE set, one "present: AT_MS FRAME_MS PIXELS" line per present.
// A frame's time is what the player waits for the picture to change while the game has work:
// from the previous present to this one, counted from later where the loop had nothing to show
// in between: from the start of the last wait before this present when that began after the
// previous present (the frames in between changed no pixel, so the picture was as it should be
// until then), or from the end of that wait when it was an idle one (asked for longer than one
// 16 ms frame: nothing moved until an event or a timer woke the loop).
// With $ZB_PROBE_READY, the first present's CLOCK_REALTIME in nanoseconds is written to that file
// at once. With $ZB_PROBE_FROM_S, presents before that many seconds after the first are counted out of
// the frame figures (CPU samples of one screen leave the start-up out).
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/wall_clock.h"

namespace {

using zumbelo::bench::monotonicMs;
using zumbelo::bench::realtimeMs;

struct Present {
  double at, frame;
  long long pixels;
};

// Everything is called from the game's main thread, as SDL requires of these calls.
struct Probe {
  std::vector<Present> presents;
  double firstRealtime = 0, first = -1, last = -1;
  double waitStart = -1, waitEnd = -1;
  bool waitIdle = false;
  long long pixels = 0;

  Probe() { presents.reserve(1 << 16); }

  void presented(long long px) {
    const double now = monotonicMs();
    if (first < 0) {
      first = now;
      firstRealtime = realtimeMs();
      // A driver replaying clicks times them from here: the window's loop starts right after.
      if (const char* ready = std::getenv("ZB_PROBE_READY"); ready && *ready)
        if (std::FILE* f = std::fopen(ready, "w")) {
          std::fprintf(f, "%.0f\n", firstRealtime * 1e6);
          std::fclose(f);
        }
    }
    const double from = std::max(last, waitIdle ? waitEnd : waitStart);
    presents.push_back({now, last < 0 ? 0 : now - from, px});
    last = now;
    pixels += px;
  }

  void waiting(int timeoutMs) {
    waitStart = monotonicMs();
    waitIdle = timeoutMs > 16;
  }
  void woke() { waitEnd = monotonicMs(); }

  ~Probe() {
    const char* out = std::getenv("ZB_PROBE_OUT");
    if (!out || !*out) return;
    std::FILE* f = std::fopen(out, "w");
    if (!f) return;
    if (const char* t0 = std::getenv("ZB_PROBE_T0_NS"); t0 && *t0 && first >= 0)
      std::fprintf(f, "launch_to_first_present_ms: %.1f\n", firstRealtime - std::strtod(t0, nullptr) / 1e6);
    const char* fromEnv = std::getenv("ZB_PROBE_FROM_S");
    const double from = first + (fromEnv ? std::atof(fromEnv) * 1000 : 0);
    long long n = 0, px = 0;
    int over = 0;
    double longest = 0, longestAt = 0;
    for (const Present& p : presents) {
      if (p.at < from) continue;
      ++n;
      px += p.pixels;
      if (p.frame > 33) ++over;
      if (p.frame > longest) {
        longest = p.frame;
        longestAt = (p.at - first) / 1000;
      }
    }
    const double span = presents.empty() ? 0 : (presents.back().at - std::max(first, from)) / 1000;
    std::fprintf(f, "presents: %lld\n", n);
    std::fprintf(f, "presents_per_s: %.1f\n", span > 0 ? n / span : 0.0);
    std::fprintf(f, "pixels_presented: %lld\n", px);
    std::fprintf(f, "frames_over_33ms: %d\n", over);
    std::fprintf(f, "longest_frame_ms: %.1f (at %.2f s)\n", longest, longestAt);
    for (const Present& p : presents)
      if (p.at >= from && p.frame > 33) std::fprintf(f, "frame_over_33ms: %.2f %.1f\n", (p.at - first) / 1000, p.frame);
    if (std::getenv("ZB_PROBE_TRACE"))
      for (const Present& p : presents)
        std::fprintf(f, "present: %.1f %.1f %lld\n", p.at - first, p.frame, p.pixels);
    std::fclose(f);
  }
};

Probe probe;

template <typename Fn>
Fn real(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// SDL's own functions, found once the program and its libraries are all loaded.
const auto realUpdateRects = real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
const auto realUpdate = real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
const auto realRenderPresent = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
const auto realWait = real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");

}  // namespace

extern "C" {

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
  const int r = realUpdateRects(window, rects, numrects);
  long long px = 0;
  for (int i = 0; i < numrects; ++i) px += static_cast<long long>(rects[i].w) * rects[i].h;
  probe.presented(px);
  return r;
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  const int r = realUpdate(window);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  probe.presented(static_cast<long long>(w) * h);
  return r;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  realRenderPresent(renderer);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  probe.presented(static_cast<long long>(w) * h);
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  probe.waiting(timeout);
  const int r = realWait(event, timeout);
  probe.woke();
  return r;
}

}  // extern "C"
