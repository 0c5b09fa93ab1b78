// zb_playthrough: the game on the SDL backend from launch to the last level won, every step drawn, with its costs.
//
// Usage: zb_playthrough [--device PRESET] [--window] [--step MS] [--t0-ns NS] [--no-play]
//   --window   draw into a real window as the game does (the software compositor presenting what
//              changed; the sound device opened after the first frame) instead of an off-screen
//              software surface at the content size redrawn whole
//   --step MS  game time between two drawn frames (16: a window at 60 frames a second)
//   --t0-ns    the launch time on CLOCK_REALTIME (`date +%s%N` just before starting this), so the
//              start-up figure counts loading the program too; default: when main began
//   --no-play  stop at the menu: the start-up figures alone
//   --hold SCENE --for MS   instead: the game's own window loop (platform::sdl::runWindowed), the
//              scene entered once the splash has gone, closed after MS milliseconds; for CPU
//              figures sampled from outside (tools/measure.sh). Prints "hold_scene_entered" then.
//   --plan     instead: the clicks that win all 25 levels in the real game's window (`zumbelo
//              --seed 1` on the same device, in a window as the game opens it on this display),
//              played here first off-screen on the same deals: one "AT_MS X Y SCENE" line a
//              click, AT_MS in game time (milliseconds since the window's loop began), X and Y in
//              the window's pixels; the first line is "window: W H". bench/window_play.sh
//              replays them with xdotool.
// Prints one "name: value" line per figure: start-up to the splash's first frame, the splash's
// end to the menu's first frame, the play-through's wall time and frames, the longest frame (the
// game's work for one step plus its drawing and presenting), threads, peak resident memory.
// The sound device is the one SDL picks unless SDL_AUDIODRIVER says otherwise; the window's
// renderer is the game's choice (ZUMBELO_RENDERER, see zumbelo/window_setup.h).
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup.h"
#include "bench/player.h"
#include "bench/sdl_game.h"
#include "bench/wall_clock.h"
#include "platform/sdl/memory_policy.h"
#include "platform/sdl/window.h"
#include "platform/sdl/window_output.h"
#include "tests/common/temp_dir.h"
#include "zumbelo/window_setup.h"

namespace {

using zumbelo::bench::realtimeMs;

long peakRssKb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_maxrss;  // kilobytes on Linux
}

int threadCount() {
  std::error_code ec;
  int n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) ++n;
  return n;
}

int usage() {
  std::fprintf(stderr, "usage: zb_playthrough [--device PRESET] [--window] [--step MS] [--t0-ns NS] [--no-play]\n"
               "       zb_playthrough [--device PRESET] --hold SCENE --for MS\n"
               "       zb_playthrough [--device PRESET] --plan\n");
  return 2;
}

// The real window loop on the game, in `scene` from the splash's end until `forMs` have passed.
int hold(const std::string& preset, const std::string& scene, std::int64_t forMs) {
  zbtest::TempDir docs("zb-bench-docs");
  platform::RuntimeOptions opts = zumbelo::bench::runtimeOptions(preset, docs.str());
  std::unique_ptr<zumbelo::App> app;
  platform::sdl::WindowOptions window = zumbelo::windowOptions();
  window.runForMs = forMs;
  window.shutdown = [&] { app.reset(); };
  return platform::sdl::runWindowed(
      opts,
      [&](platform::Runtime& rt) {
        app = std::make_unique<zumbelo::App>(rt);
        if (scene == "menu") return;
        rt.timers.performWithDelay(zumbelo::kSplashMs + 500, [&rt, scene] {
          rt.scenes.gotoScene(scene);
          std::printf("hold_scene_entered: %s\n", scene.c_str());
          std::fflush(stdout);
        });
      },
      window);
}

// Each tap comes this much later than the game would take it: the window's loop hands a click to
// the game at the time of its last step, up to a long frame earlier than the click.
constexpr std::int64_t kPlanSlackMs = 150;

// The clicks of a whole play-through for the real window, worked out on the same deals off-screen.
int plan(const std::string& preset) {
  const platform::ScreenInfo s = *zumbelo::devicePreset(preset);
  int ww = 0, wh = 0;
  {
    // The window's size as the game opens it on this display (its fit to the desktop).
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "zb_playthrough: no video: %s\n", SDL_GetError());
      return 1;
    }
    platform::sdl::keepLargeBlocksMapped();  // as the game's window does before it opens
    std::string error;
    auto out = platform::sdl::WindowOutput::open("Zumbelo", s.pixelWidth, s.pixelHeight, platform::sdl::GpuChoice::Never, error);
    if (!out) {
      std::fprintf(stderr, "zb_playthrough: %s\n", error.c_str());
      return 1;
    }
    SDL_GetRendererOutputSize(out->renderer(), &ww, &wh);
    out.reset();
    SDL_Quit();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  int code = 0;
  {
    zumbelo::bench::SdlGame g(preset);
    g.boot();
    g.openAudio();
    std::printf("window: %d %d\n", ww, wh);
    const platform::sdl::ScreenFit fit = platform::sdl::ScreenFit::fit(ww, wh, s.pixelWidth, s.pixelHeight);
    // The game's own seeded deals, as `zumbelo --seed 1` makes them.
    zumbelo::bench::Player player(g.rt, g.app->game(), nullptr);
    player.onTap(
        [&](double cx, double cy) {
          double ox = 0, oy = 0;
          platform::sdl::contentToOutput(g.rt.display, fit, cx, cy, ox, oy);
          std::printf("%lld %d %d %s\n", static_cast<long long>(g.rt.clock.now()), static_cast<int>(ox),
                      static_cast<int>(oy), g.rt.scenes.currentSceneName().c_str());
        },
        kPlanSlackMs);
    player.advance(zumbelo::play::kBootMs);
    const int won = player.playAll();
    player.advance(1000);
    std::printf("%lld end\n", static_cast<long long>(g.rt.clock.now()));
    if (won != 25) {
      std::fprintf(stderr, "zb_playthrough: %s\n", player.failure.c_str());
      code = 1;
    }
  }
  SDL_Quit();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const double mainMs = realtimeMs();
  std::string preset = "ipad";
  bool window = false, play = true, planOnly = false;
  std::int64_t step = 16, holdFor = 0;
  double t0 = mainMs;
  std::string holdScene;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--window") window = true;
    else if (a == "--no-play") play = false;
    else if (a == "--plan") planOnly = true;
    else if (i + 1 >= argc) return usage();
    else if (a == "--device") preset = argv[++i];
    else if (a == "--step") step = std::max(1, std::atoi(argv[++i]));
    else if (a == "--t0-ns") t0 = std::strtod(argv[++i], nullptr) / 1e6;
    else if (a == "--hold") holdScene = argv[++i];
    else if (a == "--for") holdFor = std::atoll(argv[++i]);
    else return usage();
  }
  if (!holdScene.empty()) return hold(preset, holdScene, holdFor > 0 ? holdFor : 15000);
  if (planOnly) {
    if (!zumbelo::devicePreset(preset)) return usage();
    return plan(preset);
  }
  if (!window) setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!zumbelo::devicePreset(preset)) {
    std::fprintf(stderr, "zb_playthrough: unknown device %s\n", preset.c_str());
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "zb_playthrough: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  // The window as the game opens it: the device's aspect, fitted to the desktop.
  std::unique_ptr<platform::sdl::WindowOutput> out;
  if (window) {
    const platform::ScreenInfo s = *zumbelo::devicePreset(preset);
    platform::sdl::keepLargeBlocksMapped();  // as the game's window does before it opens
    std::string error;
    out = platform::sdl::WindowOutput::open("Zumbelo", s.pixelWidth, s.pixelHeight,
                                           zumbelo::rendererChoice(), error);
    if (!out) {
      std::fprintf(stderr, "zb_playthrough: %s\n", error.c_str());
      return 1;
    }
  }

  int code = 0;
  {
    zumbelo::bench::SdlGame g(preset, out.get());
    g.boot();
    g.draw(true);
    const double splashMs = realtimeMs();
    g.openAudio();
    const double audioMs = realtimeMs() - splashMs;

    // The splash stands still for its whole time, which the sound device's thread spends decoding
    // the game's sounds. As in the window, the game's clock runs meanwhile and a frame is drawn
    // (presenting nothing) when a timer is due, and while the pictures said to be coming next
    // are still being made.
    for (double now = realtimeMs(); now - splashMs < zumbelo::kSplashMs - 1; now = realtimeMs()) {
      const std::int64_t due = g.rt.nextWakeup();
      g.rt.advanceTo(std::min<std::int64_t>(static_cast<std::int64_t>(now - splashMs), zumbelo::kSplashMs - 1));
      if (g.renderer->comingLeft() || (due >= 0 && due <= g.rt.clock.now())) g.draw();
      SDL_Delay(10);
    }
    g.rt.advanceTo(zumbelo::kSplashMs - 1);
    const double splashEnd = realtimeMs();
    g.rt.advance(1);
    const double menuBuiltMs = realtimeMs();
    g.draw();
    const double menuMs = realtimeMs();
    // Whether the menu, once shown, leaves the window loop nothing to do (no animation, no timer soon).
    g.rt.advance(1000);
    const bool menuIdle = g.rt.idle() && !g.renderer->animating();
    const std::int64_t menuWakeup = g.rt.nextWakeup() < 0 ? -1 : g.rt.nextWakeup() - g.rt.clock.now();

    // A frame's time: from the end of the last frame to the end of this one (the game's step and
    // the drawing), less what the player spent looking for its next tap in between.
    long frames = 0;
    double lastEnd = 0, lastThink = 0, longest = 0, longestAt = 0;
    std::string longestScene;
    // The memory figure: the peak up to leaving Sea level 5 (its win, the theme-complete
    // animation and the panel), read when the next theme's first level is reached.
    double seaPeakMb = 0;
    zumbelo::bench::Player* playerPtr = nullptr;
    zumbelo::bench::Player player(g.rt, g.app->game(), g.random, [&] {
      g.draw();
      ++frames;
      const double now = realtimeMs(), think = playerPtr->thinkSeconds() * 1000;
      const double took = now - lastEnd - (think - lastThink);
      if (lastEnd > 0 && took > longest) {
        longest = took;
        longestAt = static_cast<double>(g.rt.clock.now()) / 1000;
        longestScene = g.rt.scenes.currentSceneName();
      }
      lastEnd = realtimeMs();
      lastThink = think;
      if (seaPeakMb == 0 && g.rt.scenes.currentSceneName() == "Space_level1") seaPeakMb = peakRssKb() / 1024.0;
    }, step);
    playerPtr = &player;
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
    std::printf("renderer: %s %dx%d%s\n", out ? out->description().c_str() : (info.name ? info.name : "?"), ow, oh,
                window ? " (window)" : " (off-screen)");
    std::printf("startup_to_splash_frame_ms: %.1f\n", splashMs - t0);
    std::printf("main_to_splash_frame_ms: %.1f\n", splashMs - mainMs);
    std::printf("audio_open_after_splash_ms: %.1f (%s)\n", audioMs,
                g.backend.sdlAudio().silent() ? "no device: silent" : SDL_GetCurrentAudioDriver());
    std::printf("splash_end_to_menu_frame_ms: %.1f (the menu built %.1f, its first frame drawn %.1f)\n", menuMs - splashEnd,
                menuBuiltMs - splashEnd, menuMs - menuBuiltMs);
    std::printf("menu_idle: %s (next wake-up %s)\n", menuIdle ? "yes" : "no",
                menuWakeup < 0 ? "none" : ("in " + std::to_string(menuWakeup) + " ms").c_str());
    std::printf("levels_won: %d\n", won);
    std::printf("play_wall_s: %.2f\n", playMs / 1000);
    std::printf("play_game_s: %.1f\n", static_cast<double>(g.rt.clock.now()) / 1000);
    std::printf("frames: %ld\n", frames);
    std::printf("ms_per_frame: %.3f\n", frames ? (playMs - player.thinkSeconds() * 1000) / frames : 0.0);
    std::printf("longest_frame_ms: %.1f (at %.1f s of game time, %s)\n", longest, longestAt, longestScene.c_str());
    std::printf("threads: %d\n", threadCount());
    std::printf("peak_rss_mb_through_sea_level5: %.1f\n", seaPeakMb);
    std::printf("peak_rss_mb: %.1f\n", peakRssKb() / 1024.0);
    if (won != 25) {
      std::fprintf(stderr, "zb_playthrough: %s\n", player.failure.c_str());
      code = 1;
    }
  }
  out.reset();
  SDL_Quit();
  return code;
}
