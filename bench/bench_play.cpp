// Wall time of the whole game played headless on the virtual clock: boot, then all 25 levels won through the menus.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/player.h"
#include "platform/headless/harness.h"

namespace zumbelo::bench {
namespace {

using Clock = std::chrono::steady_clock;

// One iteration: a fresh harness and App, the splash, then every theme's five levels in order,
// each dealt by the scripted source and cleared with taps, the overlay's "next" leading on.
// The time the player spends choosing its taps is taken out; the game's own work is left.
void BM_PlayAllLevelsHeadless(benchmark::State& state) {
  const std::string preset = kPresets[state.range(0)];
  double virtualSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto run = std::make_unique<play::BootedGame>(runtimeOptions(preset, ""));  // through the splash
    Player player(run->rt(), run->game(), &run->h.random());
    const int won = player.playAll();
    virtualSeconds = static_cast<double>(run->rt().clock.now()) / 1000;
    run.reset();
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(wall - player.thinkSeconds());
    if (won != 25) {
      state.SkipWithError(("won " + std::to_string(won) + " of 25: " + player.failure).c_str());
      return;
    }
    state.counters["player_ms"] = player.thinkSeconds() * 1000;
  }
  state.SetLabel(preset + ", 25 levels won");
  state.counters["game_s"] = virtualSeconds;
}

BENCHMARK(BM_PlayAllLevelsHeadless)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumbelo::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
