// zb_playthrough: the game on the SDL backend from launch to the last level won, every step drawn, with its costs.
//
// Usage: zb_playthrough [--device PRESET] [--window] [--step MS] [--t0-ns NS] [--no-play]
//   --window   draw into a real window (as the game does: accelerated renderer, else software)
//              instead of an off-screen software surface at the content size
//   --step MS  game time between two drawn frames (16: a window at 60 frames a second)
//   --t0-ns    the launch time on CLOCK_REALTIME (`date +%s%N` just before starting this), so the
//              start-up figure counts loading the program too; default: when main began
//   --no-play  stop at the menu: the start-up figures alone
// Prints one "name: value" line per figure: start-up to the splash's first frame, the splash's
// end to the menu's first frame, the play-through's wall time and frames, peak resident memory.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/startup.h"
#include "bench/player.h"
#include "bench/sdl_game.h"
#include "platform/sdl/window.h"

namespace {

double realtimeMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long peakRssKb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_maxrss;  // kilobytes on Linux
}

int usage() {
  std::fprintf(stderr, "usage: zb_playthrough [--device PRESET] [--window] [--step MS] [--t0-ns NS] [--no-play]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const double mainMs = realtimeMs();
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; the mixer still runs
  std::string preset = "ipad";
  bool window = false, play = true;
  std::int64_t step = 16;
  double t0 = mainMs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--window") window = true;
    else if (a == "--no-play") play = false;
    else if (i + 1 >= argc) return usage();
    else if (a == "--device") preset = argv[++i];
    else if (a == "--step") step = std::max(1, std::atoi(argv[++i]));
    else if (a == "--t0-ns") t0 = std::strtod(argv[++i], nullptr) / 1e6;
    else return usage();
  }
  if (!window) setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!zumbelo::devicePreset(preset)) {
    std::fprintf(stderr, "zb_playthrough: unknown device %s\n", preset.c_str());
    return 2;
  }

  // The window as the game opens it: the device's aspect, fitted to the desktop.
  SDL_Window* win = nullptr;
  SDL_Renderer* target = nullptr;
  if (window) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "zb_playthrough: no video: %s\n", SDL_GetError());
      return 1;
    }
    const platform::ScreenInfo s = *zumbelo::devicePreset(preset);
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1280, 800};
    int w = 0, h = 0;
    platform::sdl::windowSizeFor(s.pixelWidth, s.pixelHeight, usable.w * 95 / 100, usable.h * 90 / 100, w, h);
    win = SDL_CreateWindow("Zumbelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
      std::fprintf(stderr, "zb_playthrough: no window: %s\n", SDL_GetError());
      return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    target = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (!target) target = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!target) {
      std::fprintf(stderr, "zb_playthrough: no renderer: %s\n", SDL_GetError());
      return 1;
    }
  } else {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  }

  int code = 0;
  {
    zumbelo::bench::SdlGame g(preset, target);
    g.boot();
    g.draw();
    const double splashMs = realtimeMs();

    g.rt.advanceTo(zumbelo::kSplashMs - 1);  // the splash stands still: a window draws nothing meanwhile
    const double splashEnd = realtimeMs();
    g.rt.advance(1);
    g.draw();
    const double menuMs = realtimeMs();
    // Whether the menu, once shown, leaves the window loop nothing to do (no animation, no timer soon).
    g.rt.advance(1000);
    const bool menuIdle = g.rt.idle() && !g.renderer->animating();
    const std::int64_t menuWakeup = g.rt.nextWakeup() < 0 ? -1 : g.rt.nextWakeup() - g.rt.clock.now();

    long frames = 0;
    zumbelo::bench::Player player(g.rt, g.app->game(), *g.random, [&] {
      g.draw();
      ++frames;
    }, step);
    const double playStart = realtimeMs();
    int won = 25;
    if (play) {
      player.advance(500);
      won = player.playAll();
    }
    const double playMs = realtimeMs() - playStart;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(g.sdlRenderer, &info);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(g.sdlRenderer, &ow, &oh);
    std::printf("device: %s\n", preset.c_str());
    std::printf("renderer: %s %dx%d%s\n", info.name ? info.name : "?", ow, oh, window ? " (window)" : " (off-screen)");
    std::printf("startup_to_splash_frame_ms: %.1f\n", splashMs - t0);
    std::printf("main_to_splash_frame_ms: %.1f\n", splashMs - mainMs);
    std::printf("splash_end_to_menu_frame_ms: %.1f\n", menuMs - splashEnd);
    std::printf("menu_idle: %s (next wake-up %s)\n", menuIdle ? "yes" : "no",
                menuWakeup < 0 ? "none" : ("in " + std::to_string(menuWakeup) + " ms").c_str());
    std::printf("levels_won: %d\n", won);
    std::printf("play_wall_s: %.2f\n", playMs / 1000);
    std::printf("play_game_s: %.1f\n", static_cast<double>(g.rt.clock.now()) / 1000);
    std::printf("frames: %ld\n", frames);
    std::printf("ms_per_frame: %.3f\n", frames ? (playMs - player.thinkSeconds() * 1000) / frames : 0.0);
    std::printf("peak_rss_mb: %.1f\n", peakRssKb() / 1024.0);
    if (won != 25) {
      std::fprintf(stderr, "zb_playthrough: %s\n", player.failure.c_str());
      code = 1;
    }
  }
  if (target) SDL_DestroyRenderer(target);
  if (win) SDL_DestroyWindow(win);
  if (window) SDL_Quit();
  return code;
}
