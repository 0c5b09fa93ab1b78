// Touch storms: every level of every theme on every device class, driven by long seeded random touch sequences.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>

#include "tests/stress/stress_run.h"

namespace zumbelo::stress {
namespace {

using platform::Phase;

// Moves per level visit; sized so the whole storm stays well inside a minute in the sanitizer build.
constexpr int kMovesPerLevel = 240;

class Storm {
 public:
  Storm(StressRun& run, std::uint64_t seed) : run_(run), rng_(seed) {}

  long events = 0;
  int visits = 0;
  std::string failure;  // the first broken invariant, with the event that broke it
  std::map<std::string, int> shown;  // overlay showings by status

  void check() {
    // A new showing of the overlay: its record differs from the one seen last (or none showed).
    const platform::Params overlay = run_.rt().scenes.overlayParams();
    if (overlay != lastOverlay_ && !overlay.empty()) ++shown[overlay.at("data")];
    lastOverlay_ = overlay;
    if (!failure.empty()) return;
    const std::string why = checkInvariants(run_);
    if (!why.empty()) failure = "after event " + std::to_string(events) + " (" + last_ + ", " + run_.current() + "): " + why;
  }

  // One visit of a level: in through a fade, then random moves, then back to the menu.
  void visit(const std::string& level) {
    ++visits;
    run_.rt().scenes.gotoScene(level, "fade", 250);
    int awayMoves = 0;
    for (int m = 0; m < kMovesPerLevel && failure.empty(); ++m) {
      if (!run_.currentLevel() && !run_.rt().scenes.transitionRunning() && ++awayMoves > 4) {
        // Home or next led out of the levels: the player walks back in.
        run_.rt().scenes.gotoScene(level, "fade", 250);
        awayMoves = 0;
      }
      move();
      const int r = pick(100);
      wait(r < 4 ? 3000 + pick(17000) : pick(300));
    }
    leaveToMenu();
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  void touch(Phase p, double x, double y, int id = 0) {
    last_ = std::string(platform::phaseName(p)) + " at " + std::to_string(static_cast<int>(x)) + "," +
            std::to_string(static_cast<int>(y));
    run_.rt().touch(p, x, y, id);
    ++events;
    check();
  }
  void tap(double x, double y) {
    touch(Phase::Began, x, y);
    touch(Phase::Ended, x, y);
  }
  void tapCentre(const platform::DisplayRef& o) {
    const platform::Bounds b = o->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
  void wait(std::int64_t ms) {
    if (failure.empty()) run_.advanceChecked(ms, [this] { check(); });
  }

  // A point anywhere on the screen, a little beyond the content area now and then.
  void randomPoint(double& x, double& y) {
    const double w = run_.rt().display.contentWidth(), h = run_.rt().display.contentHeight();
    x = uniform(-0.05 * w, 1.05 * w);
    y = uniform(-0.05 * h, 1.05 * h);
  }
  std::shared_ptr<platform::Image> liveCover(LevelScene* lv) {
    std::vector<std::shared_ptr<platform::Image>> covers;
    for (int s = 1; s <= lv->board().size(); ++s)
      if (auto c = lv->board().cover(s); c && !c->isRemoved()) covers.push_back(c);
    return covers.empty() ? nullptr : covers[static_cast<std::size_t>(pick(static_cast<int>(covers.size())))];
  }
  void pointIn(const platform::DisplayRef& o, double& x, double& y) {
    const platform::Bounds b = o->contentBounds();
    x = uniform(b.xMin, b.xMax);
    y = uniform(b.yMin, b.yMax);
  }
  // A point where `cover` is drawn above every other live cover of the board.
  bool topPoint(LevelScene* lv, const std::shared_ptr<platform::Image>& cover, double& x, double& y) {
    const auto& order = lv->view->children();
    auto depth = [&](const platform::DisplayObject* o) {
      for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].get() == o) return static_cast<int>(i);
      return -1;
    };
    const int mine = depth(cover.get());
    for (int tries = 0; tries < 12; ++tries) {
      pointIn(cover, x, y);
      bool top = true;
      for (int s = 1; s <= lv->board().size() && top; ++s) {
        auto other = lv->board().cover(s);
        if (!other || other == cover || !other->isShown()) continue;
        if (depth(other.get()) > mine && other->contentBounds().contains(x, y)) top = false;
      }
      if (top) return true;
    }
    return false;
  }

  void move() {
    LevelScene* lv = run_.currentLevel();
    const bool board = lv && lv->view && !lv->view->isRemoved();
    const bool overlay = run_.rt().scenes.overlayName() == "pause";
    const int r = pick(100);
    double x = 0, y = 0;
    if (overlay && r < 35) {
      // An overlay button: resume most often so play goes on, the others to leave or restart.
      const OverlayButtons ob = overlayButtons(run_.game().layout());
      const int k = pick(10);
      const std::string& path = k < 6 ? ob.resume : k < 8 ? ob.restart : k < 9 ? ob.home : ob.next;
      if (auto b = run_.overlayButton(path)) {
        last_ = "overlay button " + path;
        tapCentre(b);
        return;
      }
    }
    if (board && r < 25) {
      // A tap on a cover, with a slide in between now and then.
      if (auto c = liveCover(lv)) {
        pointIn(c, x, y);
        touch(Phase::Began, x, y);
        if (pick(4) == 0) {
          double mx = 0, my = 0;
          randomPoint(mx, my);
          touch(Phase::Moved, mx, my);
          x = mx;
          y = my;
        }
        touch(pick(10) == 0 ? Phase::Cancelled : Phase::Ended, x, y);
        return;
      }
    }
    if (board && r < 32) {
      // A burst of taps on one cover, faster than any resolution.
      if (auto c = liveCover(lv)) {
        pointIn(c, x, y);
        const int n = 3 + pick(6);
        for (int i = 0; i < n && failure.empty(); ++i) {
          tap(x, y);
          wait(pick(40));
        }
        return;
      }
    }
    if (board && r < 62) {
      // A pair turned on purpose, so that levels are won too.
      std::map<std::string, std::vector<int>> byName;
      for (int s = 1; s <= lv->board().size(); ++s)
        if (auto c = lv->board().card(s); c && !c->isRemoved()) byName[lv->board().myName(s)].push_back(s);
      for (const auto& [name, slots] : byName) {
        if (slots.size() != 2) continue;
        for (int s : slots) {
          auto c = lv->board().cover(s);
          if (c && !c->isRemoved() && topPoint(lv, c, x, y)) tap(x, y);
        }
        if (pick(3) != 0) return;
      }
      return;
    }
    if (board && r < 65) {
      if (auto p = lv->pauseBtn()) {
        last_ = "pause button";
        tapCentre(p);
        return;
      }
    }
    // Anything anywhere: a lone phase of one of three fingers.
    randomPoint(x, y);
    const Phase phases[4] = {Phase::Began, Phase::Moved, Phase::Ended, Phase::Cancelled};
    touch(phases[pick(4)], x, y, pick(3));
  }

  // Out of the level the way a player goes: pause, home, and back from the level select.
  void leaveToMenu() {
    for (int tries = 0; tries < 12 && failure.empty(); ++tries) {
      wait(1500);
      auto& scenes = run_.rt().scenes;
      if (scenes.overlayName() == "pause") {
        if (auto b = run_.overlayButton(overlayButtons(run_.game().layout()).home)) tapCentre(b);
        continue;
      }
      if (LevelScene* lv = run_.currentLevel()) {
        if (lv->pauseBtn() && lv->pauseBtn()->isShown()) tapCentre(lv->pauseBtn());
        continue;
      }
      if (run_.current() == "menu") break;
      scenes.gotoScene("menu", "fade", 250);
    }
    wait(2000);
  }

  StressRun& run_;
  std::mt19937_64 rng_;
  std::string last_;
  platform::Params lastOverlay_;
};

class TouchStorm : public ::testing::TestWithParam<int> {};

TEST_P(TouchStorm, EveryLevelHoldsTheRulesOfPlayUnderRandomTouches) {
  const char* preset = kPresets[GetParam()];
  const std::uint64_t seed = 0x5eed0000u + static_cast<std::uint64_t>(GetParam());
  const auto started = std::chrono::steady_clock::now();
  StressRun run(preset, seed);
  ASSERT_EQ(run.current(), "menu");
  CountBaselines baselines;
  baselines.see(run, "boot");

  Storm storm(run, seed);
  for (const auto& def : run.levels) {
    storm.visit(def.sceneName());
    if (!storm.failure.empty()) {
      const auto& log = run.rt().system.logLines();
      std::string tail;
      for (std::size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); ++i) tail += "\n  " + log[i];
      FAIL() << preset << " " << def.sceneName() << " seed " << seed << ": " << storm.failure << "\nlast log lines:" << tail;
    }
    ASSERT_EQ(run.current(), "menu") << preset << " " << def.sceneName();
    for (const auto& other : run.levels)
      ASSERT_FALSE(run.rt().scenes.isLoaded(other.sceneName())) << other.sceneName() << " stayed loaded";
    baselines.see(run, std::string(preset) + " after " + def.sceneName());
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The storm must have reached every way a level ends, not only random taps on covers.
  std::map<std::string, int>& shown = storm.shown;
  std::printf("touch storm %s: %ld events over %d level visits (%zu levels), seed %llu, %.1f s; "
              "overlays: %d Success, %d TimeOver, %d PAUSED\n",
              preset, storm.events, storm.visits, run.levels.size(), static_cast<unsigned long long>(seed), secs,
              shown["Success"], shown["TimeOver"], shown["PAUSED"]);
  EXPECT_GT(shown["Success"], 0);
  EXPECT_GT(shown["TimeOver"], 0);
  EXPECT_GT(shown["PAUSED"], 0);
  EXPECT_EQ(run.levels.size(), 25u);
}

INSTANTIATE_TEST_SUITE_P(DeviceClasses, TouchStorm, ::testing::Range(0, 5), [](const auto& info) {
  std::string n = kPresets[info.param];
  for (char& c : n)
    if (c == '-') c = '_';
  return n;
});

}  // namespace
}  // namespace zumbelo::stress
