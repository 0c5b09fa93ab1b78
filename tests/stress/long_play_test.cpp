// Long play: hundreds of level visits back to back must hand back every object, timer, transition and sound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "tests/common/sanitizers.h"
#ifdef ZB_ADDRESS_SANITIZER
// The sanitizer runtime's own count of live heap bytes (GCC ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "tests/stress/stress_run.h"

namespace zumbelo::stress {
namespace {

// A player walking through levels, ending each visit one of several ways and always coming back
// to the menu, where what the runtime holds is compared with earlier visits.
class LongPlay {
 public:
  explicit LongPlay(StressRun& run) : run_(run), player_(run) {}

  int directTurns() const { return player_.directTurns; }

  // Taps the shown overlay's button once it is there (a won theme shows its panel late).
  bool overlayTap(const std::string& which) {
    const OverlayButtons ob = overlayButtons(run_.game().layout());
    const std::string path = which == "resume" ? ob.resume : which == "restart" ? ob.restart : which == "home" ? ob.home : ob.next;
    for (int i = 0; i < 20; ++i) {
      if (auto b = run_.overlayButton(path)) {
        remember();
        run_.h.tapObject(b);
        run_.settle(1500);
        return true;
      }
      run_.h.advance(500);
    }
    return false;
  }
  void pause() {
    LevelScene* lv = run_.currentLevel();
    ASSERT_NE(lv, nullptr);
    run_.h.tapObject(lv->pauseBtn());
    run_.settle(500);
    ASSERT_EQ(run_.rt().scenes.overlayParams()["data"], "PAUSED") << run_.current();
  }
  void win() {
    ASSERT_TRUE(player_.clear()) << run_.current();
    run_.settle(500);
    ASSERT_EQ(run_.rt().scenes.overlayParams()["data"], "Success") << run_.current();
  }
  void timeOver() {
    LevelScene* lv = run_.currentLevel();
    ASSERT_NE(lv, nullptr);
    run_.h.advance(static_cast<std::int64_t>(lv->definition().timeLimit) * kCountdownTickMs + 500);
    ASSERT_EQ(run_.rt().scenes.overlayParams()["data"], "TimeOver") << run_.current();
  }
  void enter(const std::string& level) {
    run_.rt().scenes.gotoScene(level, "fade", 250);
    run_.settle(1000);
    ASSERT_EQ(run_.current(), level);
    remember();
  }
  // Back to the menu from wherever the visit ended, the way a player goes.
  void toMenu() {
    for (int i = 0; i < 10 && run_.current() != "menu"; ++i) {
      if (run_.rt().scenes.overlayName() == "pause") {
        overlayTap("home");
      } else if (run_.currentLevel()) {
        pause();
      } else {
        run_.rt().scenes.gotoScene("menu", "fade", 250);
        run_.settle(1500);
      }
    }
    run_.settle(2000);
    ASSERT_EQ(run_.current(), "menu");
  }

  // One visit, ended by the script numbered `how`.
  void visit(const std::string& level, int how) {
    enter(level);
    switch (how % 8) {
      case 0: win(); overlayTap("home"); break;
      case 1: win(); if (!overlayTap("next")) overlayTap("home"); if (run_.currentLevel()) { remember(); pause(); overlayTap("home"); } break;
      case 2: timeOver(); overlayTap("restart"); ASSERT_EQ(run_.current(), level); remember(); win(); overlayTap("home"); break;
      case 3: timeOver(); overlayTap("home"); break;
      case 4: pause(); overlayTap("resume"); win(); overlayTap("restart"); pause(); overlayTap("home"); break;
      case 5: pause(); overlayTap("restart"); remember(); pause(); overlayTap("home"); break;
      case 6: win(); overlayTap("restart"); timeOver(); overlayTap("home"); break;
      case 7: {
        // Leave mid-board, with a pair still resolving.
        ASSERT_TRUE(player_.clear(2));
        LevelScene* lv = run_.currentLevel();
        auto p = player_.pairs(lv);
        player_.turn(lv, p[0].first, false);
        player_.turn(lv, p[1].first, true);
        pause();
        overlayTap("home");
        break;
      }
    }
    toMenu();
  }

  // Objects seen during the visit must be gone once it is over, unless they are still on the
  // stage (a scene kept loaded keeps its view): a removed object still held is a leak.
  std::string stillHeld() {
    std::string out;
    for (const auto& w : seen_) {
      auto o = w.lock();
      if (o && o->isRemoved()) out += std::string(platform::kindName(o->kind())) + " ";
    }
    seen_.clear();
    return out;
  }

 private:
  void remember() {
    for (const auto& o : run_.h.all()) seen_.push_back(o);
  }
  StressRun& run_;
  Player player_;
  std::vector<std::weak_ptr<platform::DisplayObject>> seen_;
};

class LongPlayRun : public ::testing::TestWithParam<const char*> {};

TEST_P(LongPlayRun, HundredsOfVisitsHandBackEverythingTheyTook) {
  const auto started = std::chrono::steady_clock::now();
  StressRun run(GetParam());
  ASSERT_EQ(run.current(), "menu");
  CountBaselines baselines;
  baselines.see(run, "boot");
  LongPlay play(run);
  int visits = 0;
  std::size_t soundsAfterFirstRound = 0;
  for (int round = 0; round < 8; ++round) {
    for (std::size_t i = 0; i < run.levels.size(); ++i) {
      const std::string level = run.levels[i].sceneName();
      SCOPED_TRACE(level + " round " + std::to_string(round));
      play.visit(level, round + static_cast<int>(i));
      if (HasFatalFailure()) return;
      ++visits;
      baselines.see(run, level + " round " + std::to_string(round));
      EXPECT_EQ(play.stillHeld(), "") << "objects of the visit still held after it";
      for (const auto& d : run.levels) ASSERT_FALSE(run.rt().scenes.isLoaded(d.sceneName())) << d.sceneName();
    }
    // Every level has been visited once by now: the sound cache must not grow any further.
    if (round == 0) soundsAfterFirstRound = run.rt().audio.loadedSoundCount();
    else EXPECT_EQ(run.rt().audio.loadedSoundCount(), soundsAfterFirstRound) << "round " << round;
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("long play %s: %d level visits, %zu resting states compared, %d turns without a clean tap point, %.1f s\n",
              GetParam(), visits, baselines.seen.size(), play.directTurns(), secs);
}

INSTANTIATE_TEST_SUITE_P(Devices, LongPlayRun, ::testing::Values("ipad", "iphone5"), [](const auto& info) {
  return std::string(info.param);
});

// Bytes the program's heap holds live now (the sanitizer's allocator keeps its own count).
std::size_t heapInUse() {
#ifdef ZB_ADDRESS_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Thousands of visits with nothing kept for a reader, as the window's game runs: memory must not
// grow with them. Every visit logs, calls the ad services and plays sounds; a history of those
// kept for ever grew by kilobytes a visit.
TEST(LongPlayMemory, LevelVisitsLeaveHeapAndResidentMemoryFlat) {
  StressRun run("iphone");
  run.h.keepHistory(false);
  LongPlay play(run);
  auto round = [&] {
    for (const auto& d : run.levels) {
      play.enter(d.sceneName());
      play.pause();
      play.overlayTap("home");
      play.toMenu();
      ASSERT_EQ(play.stillHeld(), "");
    }
  };
  // Rounds first until every level's pictures and sounds are met and what the program holds
  // settles: it grows by some tens of kilobytes a round over the first seven rounds, then not
  // at all. The sanitizer build, ten times slower, measures fewer rounds after those: its
  // allocator counts live bytes exactly.
#ifdef ZB_ADDRESS_SANITIZER
  constexpr int kWarmRounds = 8, kRounds = 4;
#else
  constexpr int kWarmRounds = 10, kRounds = 30;
#endif
  for (int i = 0; i < kWarmRounds; ++i) {
    round();
    if (HasFatalFailure()) return;
  }
  const std::size_t heapBefore = heapInUse(), residentBefore = residentBytes();
  for (int i = 0; i < kRounds; ++i) {
    round();
    if (HasFatalFailure()) return;
  }
  const auto grown = [](std::size_t before, std::size_t after) {
    return after > before ? static_cast<double>(after - before) : 0.0;
  };
  const double visits = kRounds * static_cast<double>(run.levels.size());
  const double heapPerVisit = grown(heapBefore, heapInUse()) / visits;
  const double residentGrowth = grown(residentBefore, residentBytes());
  std::printf("long play memory: %.0f visits, heap %+.1f bytes a visit, resident %+.0f KB\n", visits, heapPerVisit,
              residentGrowth / 1024);
  EXPECT_LT(heapPerVisit, 32.0) << "bytes a visit kept for ever";
#ifndef ZB_ADDRESS_SANITIZER  // the sanitizer's quarantine holds freed memory resident on purpose
  EXPECT_LT(residentGrowth, 256.0 * 1024) << "resident memory grew with the visits";
#endif
}

// Found by the touch storm: the last pair's delay ran out while the player was already leaving
// from the pause panel, and the success panel opened over the level (or screen) that came next,
// with that level's countdown running under it. Leaving drops the pair: the win was never shown,
// so nothing of it is saved either.
TEST(LeavingDuringTheLastPair, DropsTheWinAndOpensNoPanelOverTheNextScene) {
  for (const char* way : {"restart", "home"}) {
    SCOPED_TRACE(way);
    StressRun run("iphone");
    LongPlay play(run);
    Player player(run);
    play.enter("Sea_level1");
    ASSERT_TRUE(player.clear(1));
    LevelScene* lv = run.currentLevel();
    auto last = player.pairs(lv).at(0);
    player.turn(lv, last.first, false);
    player.turn(lv, last.second, true);
    ASSERT_EQ(lv->cardsLeft(), 0);
    // Paused late in the delay, so that it ends while the way out is under way.
    run.h.advance(900);
    run.h.tapObject(lv->pauseBtn());
    run.h.advance(150);
    const OverlayButtons ob = overlayButtons(run.game().layout());
    auto button = run.overlayButton(std::string(way) == "restart" ? ob.restart : ob.home);
    ASSERT_NE(button, nullptr);
    run.h.tapObject(button);
    run.settle(3000);
    EXPECT_EQ(run.rt().scenes.overlayName(), "") << run.current();
    EXPECT_EQ(run.current(), std::string(way) == "restart" ? "Sea_level1" : "Theme1");
    if (LevelScene* again = run.currentLevel()) {
      ASSERT_TRUE(run.game().playingLevel.Timer2());
      EXPECT_TRUE(run.game().playingLevel.Timer2()->isActive() && !run.game().playingLevel.Timer2()->isPaused());
      EXPECT_EQ(again->cardsLeft(), again->board().size());
    }
    EXPECT_TRUE(isNothing(run.game().settings().loadVar("level1")));
    EXPECT_EQ(checkInvariants(run), "");
  }
}

}  // namespace
}  // namespace zumbelo::stress
