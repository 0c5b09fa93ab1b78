// Frame time of the busiest level and the cost of the first splash and menu frames, on the real game and the software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/player.h"
#include "bench/sdl_game.h"

namespace zumbelo::bench {
namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Space level 5: 24 cards whose covers overlap the most of any fifth level (17 overlapping
// pairs of stars on the iPad; Robot 11, Sea and Flower 6, Toy none), and the slowest frame of them.
constexpr int kBusiestTheme = 1;

int coverOverlaps(const LevelScene& l) {
  int n = 0;
  for (int a = 1; a <= l.board().size(); ++a)
    for (int b = a + 1; b <= l.board().size(); ++b) {
      const platform::Bounds p = l.board().cover(a)->contentBounds(), q = l.board().cover(b)->contentBounds();
      n += p.xMin < q.xMax && q.xMin < p.xMax && p.yMin < q.yMax && q.yMin < p.yMax;
    }
  return n;
}

// Each iteration is one frame of a window at 60 a second: 16 ms of game time (the countdown
// sweep moves, its timers fire) and the whole board drawn into the content-size surface.
void BM_BusiestLevelFrame(benchmark::State& state) {
  const std::string preset = kPresets[state.range(0)];
  SdlGame g(preset);
  g.boot();
  Player player(g.rt, g.app->game(), g.random);
  player.advance(3500);
  if (!player.openLevel(kBusiestTheme, 5)) {
    state.SkipWithError(player.failure.c_str());
    return;
  }
  LevelScene* level = player.level();
  g.draw();  // textures load on a level's first frame, not on every frame
  for (auto _ : state) {
    g.rt.advance(16);
    g.draw();
    benchmark::DoNotOptimize(g.offscreen->surface()->pixels);
    // A level runs out after its time limit; keep the board on screen and the sweep running.
    if (level->remaining() < 0.1) {
      state.PauseTiming();
      player.advance(3000);  // the time-over overlay shows; restart the level from it
      if (auto restart = player.overlayButton("restart-btn.png")) player.tapCentre(restart);
      player.advance(1500);
      level = player.level();
      if (!level) {
        state.SkipWithError("the level did not restart");
        return;
      }
      g.draw();
      state.ResumeTiming();
    }
  }
  // ZB_BENCH_SHOT=DIR keeps a picture of the measured frame per device, to see what was drawn.
  if (const char* dir = std::getenv("ZB_BENCH_SHOT"); dir && *dir)
    IMG_SavePNG(g.offscreen->surface(), (std::string(dir) + "/busiest-" + preset + ".png").c_str());
  state.SetLabel(preset + " " + std::to_string(g.offscreen->surface()->w) + "x" + std::to_string(g.offscreen->surface()->h) + " " +
                 level->definition().sceneName());
  state.counters["cards"] = level->board().size();
  state.counters["overlapping_covers"] = coverOverlaps(*level);
  state.counters["sweeping"] = level->progressBar() && level->progressBar()->progressTimer ? 1 : 0;
  state.counters["objects"] = static_cast<double>(g.rt.display.liveObjectCount());
}

// From nothing to the splash's first frame: backend, runtime and renderer, App construction
// (configuration file, content area, every scene registered, the splash) and its first draw.
void BM_StartupToSplashFrame(benchmark::State& state) {
  const std::string preset = kPresets[state.range(0)];
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto g = std::make_unique<SdlGame>(preset);
    g->boot();
    g->draw();
    state.SetIterationTime(seconds(t0));
    state.PauseTiming();  // tearing the run down is not part of starting it
    g.reset();
    state.ResumeTiming();
  }
  state.SetLabel(preset);
}

// The splash's end to the menu's first frame: the timer fires at 3000 ms, the menu scene is
// created and entered, and its first frame (its textures loaded) is drawn.
void BM_SplashEndToMenuFrame(benchmark::State& state) {
  const std::string preset = kPresets[state.range(0)];
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<SdlGame>(preset);
    g->boot();
    g->draw();
    g->rt.advanceTo(kSplashMs - 1);
    // The game's sounds are decoded while the splash shows (3 s): as much time is given here, and
    // the frames the still window draws while the pictures said to be coming are made.
    while (g->backend.sdlAudio().decodingAhead()) SDL_Delay(1);
    for (int frame = 0; frame < 100; ++frame) {
      g->backend.pictures().drain();
      g->draw();
      if (!g->renderer->comingLeft()) break;
    }
    state.ResumeTiming();
    const auto t0 = Clock::now();
    g->rt.advance(1);
    g->draw();
    state.SetIterationTime(seconds(t0));
    if (g->rt.scenes.currentSceneName() != "menu") {
      state.SkipWithError("the menu did not follow the splash");
      return;
    }
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  state.SetLabel(preset);
}

void devices(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < 5; ++i) b->Arg(i);
}

BENCHMARK(BM_BusiestLevelFrame)->Apply(devices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToSplashFrame)->Apply(devices)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplashEndToMenuFrame)->Apply(devices)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumbelo::bench

int main(int argc, char** argv) {
  // No sound card or display is needed: the renderer draws into memory.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
