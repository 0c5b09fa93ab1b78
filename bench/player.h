// A scripted player for the measurements: walks the menus and wins all 25 levels with real taps on any runtime.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "engine/level_scene.h"
#include "platform/runtime.h"
#include "settings/settings.h"
#include "tests/common/board_player.h"
#include "zumbelo/app.h"
#include "zumbelo/cli.h"

namespace zumbelo::bench {

using play::kPresets;  // in the order the figures are reported
using play::kThemes;
using play::sceneOf;

// The built asset folder: $ZUMBELO_RESOURCES, else the build's own.
inline std::string resources() {
  if (const char* env = std::getenv("ZUMBELO_RESOURCES"); env && *env) return env;
  return ZUMBELO_BENCH_RESOURCES;
}

// A device preset's runtime, seeded the same every run, its log kept off the terminal.
inline platform::RuntimeOptions runtimeOptions(const std::string& preset, const std::string& docs) {
  return play::presetOptions(preset, resources(), docs, 1);
}

class Player {
 public:
  // `random`: the runtime's scripted source (each deal takes the lower bound, so the deal is
  // the same every run); null: the runtime's own seeded source deals, as the game does. `frame`,
  // when set, runs after every step of `stepMs` game time (a renderer drawing what a window
  // would show); without it time moves in one go.
  Player(platform::Runtime& rt, Game& game, platform::ScriptedRandom* random, std::function<void()> frame = {},
         std::int64_t stepMs = 16)
      : rt_(rt), game_(game), random_(random), frame_(std::move(frame)), stepMs_(stepMs) {}

  // Called with every tap, in content units, before the game gets it; each tap comes `slackMs`
  // later than the game would take it (a player replaying the taps in a real window is late
  // by a frame or two at times, and must never be early).
  void onTap(std::function<void(double, double)> seen, std::int64_t slackMs) {
    seen_ = std::move(seen);
    slackMs_ = slackMs;
  }

  // Wall time the player spent choosing where to tap (not the game's): measurements subtract it.
  double thinkSeconds() const { return think_; }
  std::string failure;  // why the last play stopped; empty when it went through

  void advance(std::int64_t ms) {
    if (!frame_) {
      rt_.advance(ms);
      return;
    }
    for (std::int64_t done = 0; done < ms; done += stepMs_) {
      rt_.advance(std::min(stepMs_, ms - done));
      frame_();
    }
  }
  void tap(double x, double y) {
    if (seen_) {
      advance(slackMs_);
      seen_(x, y);
    }
    rt_.tap(x, y);
    if (frame_) frame_();
  }
  void tapCentre(const platform::DisplayRef& o) {
    const platform::Bounds b = o->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }

  std::string current() const { return rt_.scenes.currentSceneName(); }
  LevelScene* level() const { return play::currentLevel(rt_); }

  // From the menu: every theme, every level in order, each won; the overlay's "next" leads on.
  // Returns the number of levels won.
  int playAll() {
    int won = 0;
    for (int t = 0; t < 5; ++t) {
      if (current() != "menu") return fail("not on the menu before " + std::string(kThemes[t].folder));
      auto themeButton = buttonTo(kThemes[t].themeScene);
      if (!themeButton) return fail("no button to " + std::string(kThemes[t].themeScene));
      tapCentre(themeButton);
      advance(1000);
      auto first = buttonTo(sceneOf(t, 1));
      if (!first) return fail("no button to " + sceneOf(t, 1));
      dealScripted();
      tapCentre(first);
      advance(1000);
      for (int n = 1; n <= 5; ++n) {
        if (current() != sceneOf(t, n)) return fail("expected " + sceneOf(t, n) + ", on " + current());
        if (!clearBoard()) return won;
        advance(100);
        ++won;
        if (n == 5) advance(8100);  // the theme-complete celebration, then the panel
        const bool last = t == 4 && n == 5;
        auto next = overlayButton(last ? "home-btn.png" : "next-btn.png");
        if (!next) return fail("no overlay button after " + sceneOf(t, n));
        if (n < 5) dealScripted();
        tapCentre(next);
        advance(1000);
      }
      if (t < 4 && current() != "menu") return fail("a theme's last level should lead to the menu, not " + current());
    }
    return won;
  }

  // From the menu straight to one level, as a player who has won the level before it.
  bool openLevel(int t, int n) {
    if (n > 1)
      game_.settings().saveVar(kThemes[t].keyPrefix + std::to_string(n - 1), Value{static_cast<double>(n - 1)});
    auto themeButton = buttonTo(kThemes[t].themeScene);
    if (!themeButton) return fail("no button to " + std::string(kThemes[t].themeScene)) != 0;
    tapCentre(themeButton);
    advance(1000);
    auto button = buttonTo(sceneOf(t, n));
    if (!button) return fail("no button to " + sceneOf(t, n)) != 0;
    dealScripted();
    tapCentre(button);
    advance(1000);
    return current() == sceneOf(t, n) || fail("expected " + sceneOf(t, n) + ", on " + current()) != 0;
  }

  // Turns every pair of the board with taps that reach only the covers meant, one pair at a time.
  bool clearBoard() {
    play::BoardPlayer board(
        rt_, [this](double x, double y) { tap(x, y); }, [this](std::int64_t ms) { advance(ms); });
    const std::string why = board.clearBoard();
    think_ += board.searchSeconds();
    return why.empty() || fail(why);
  }

  // Level select's own and the menu's buttons carry the scene they lead to.
  platform::DisplayRef buttonTo(const std::string& scene) {
    return play::timed(think_, [&]() -> platform::DisplayRef { return play::buttonTo(rt_, scene); });
  }

  // A shown picture or button of the overlay whose file name ends in `file`.
  platform::DisplayRef overlayButton(const std::string& file) {
    return play::timed(think_, [&]() -> platform::DisplayRef {
      for (const auto& o : play::displayTree(rt_)) {
        if (o->isRemoved() || !o->isShown() || rt_.scenes.ownerOf(*o) != "pause") continue;
        std::string f;
        if (auto img = std::dynamic_pointer_cast<platform::Image>(o)) f = img->path();
        else if (auto b = std::dynamic_pointer_cast<platform::Button>(o)) f = b->options().defaultFile;
        if (f.size() >= file.size() && f.compare(f.size() - file.size(), file.size(), file) == 0) return o;
      }
      return nullptr;
    });
  }

 private:
  int fail(const std::string& why) {
    failure = why;
    return 0;
  }

  void dealScripted() {
    if (random_)
      for (int k = 0; k < 24; ++k) random_->push(1);
  }

  platform::Runtime& rt_;
  Game& game_;
  platform::ScriptedRandom* random_;
  std::function<void()> frame_;
  std::int64_t stepMs_;
  std::function<void(double, double)> seen_;
  std::int64_t slackMs_ = 0;
  double think_ = 0;
};

}  // namespace zumbelo::bench
