// A scripted player for the measurements: walks the menus and wins all 25 levels with real taps on any runtime.
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/cli.h"
#include "app/startup.h"
#include "engine/level_scene.h"
#include "platform/runtime.h"
#include "settings/settings.h"

namespace zumbelo::bench {

struct ThemeInfo {
  const char* folder;
  const char* themeScene;
  const char* keyPrefix;
};
inline const ThemeInfo kThemes[5] = {
    {"Sea", "Theme1", "level"},           {"Space", "Theme2", "Spacelevel"}, {"Robot", "Theme3", "Robotlevel"},
    {"Toy", "Theme4", "Toylevel"},        {"Flower", "Theme5", "Flowerlevel"},
};
// One command-line preset per device class, in the order the figures are reported.
inline const char* const kPresets[5] = {"ipad", "iphone", "iphone5", "android-phone", "android-tablet"};

// The built asset folder: $ZUMBELO_RESOURCES, else the build's own.
inline std::string resources() {
  if (const char* env = std::getenv("ZUMBELO_RESOURCES"); env && *env) return env;
  return ZUMBELO_BENCH_RESOURCES;
}

// A device preset's runtime, seeded the same every run, its log kept off the terminal.
inline platform::RuntimeOptions runtimeOptions(const std::string& preset, const std::string& docs) {
  platform::RuntimeOptions o;
  auto screen = devicePreset(preset);
  o.screen = screen ? *screen : platform::ScreenInfo{};
  o.resourceDir = resources();
  o.documentsDir = docs;
  o.seed = 1;
  o.echoLog = false;
  return o;
}

inline std::string sceneOf(int theme, int level) {
  return std::string(kThemes[theme].folder) + "_level" + std::to_string(level);
}

inline void collect(const platform::DisplayRef& o, std::vector<platform::DisplayRef>& out) {
  out.push_back(o);
  if (o->kind() == platform::Kind::Group || o->kind() == platform::Kind::Button || o->kind() == platform::Kind::Switch)
    for (const auto& c : static_cast<const platform::Group&>(*o).children()) collect(c, out);
}
// The whole display tree in draw order, bottom first.
inline std::vector<platform::DisplayRef> everything(platform::Runtime& rt) {
  std::vector<platform::DisplayRef> out;
  for (const auto& c : rt.display.stage()->children()) collect(c, out);
  return out;
}

class Player {
 public:
  // `random`: the runtime's scripted source (each deal takes the lower bound, so the deal is
  // the same every run). `frame`, when set, runs after every step of `stepMs` game time (a
  // renderer drawing what a window would show); without it time moves in one go.
  Player(platform::Runtime& rt, Game& game, platform::ScriptedRandom& random, std::function<void()> frame = {},
         std::int64_t stepMs = 16)
      : rt_(rt), game_(game), random_(random), frame_(std::move(frame)), stepMs_(stepMs) {}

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
    rt_.tap(x, y);
    if (frame_) frame_();
  }
  void tapCentre(const platform::DisplayRef& o) {
    const platform::Bounds b = o->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }

  std::string current() const { return rt_.scenes.currentSceneName(); }
  LevelScene* level() const { return dynamic_cast<LevelScene*>(rt_.scenes.scene(current())); }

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
    while (true) {
      LevelScene* l = level();
      if (!l) return fail("no level scene");
      const auto pairs = thinking([&] { return pairsOnBoard(*l); });
      if (pairs.empty()) return true;
      bool turned = false;
      for (auto [a, b] : pairs) {
        auto taps = thinking([&] { return tapsFor(*l, a, b); });
        if (taps.empty()) continue;
        for (const Point& p : taps) tap(p.x, p.y);
        advance(kResolutionDelayMs);
        turned = true;
        break;
      }
      if (!turned) return fail(current() + ": no pair can be turned with clean taps");
    }
  }

  // Level select's own and the menu's buttons carry the scene they lead to.
  platform::DisplayRef buttonTo(const std::string& scene) {
    return thinking([&]() -> platform::DisplayRef {
      for (const auto& o : everything(rt_))
        if (o->kind() == platform::Kind::Button && !o->isRemoved() && o->isShown() && o->fieldString("scene") == scene)
          return o;
      return nullptr;
    });
  }

  // A shown picture or button of the overlay whose file name ends in `file`.
  platform::DisplayRef overlayButton(const std::string& file) {
    return thinking([&]() -> platform::DisplayRef {
      for (const auto& o : everything(rt_)) {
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
  struct Point {
    double x, y;
  };

  int fail(const std::string& why) {
    failure = why;
    return 0;
  }

  template <class F>
  auto thinking(F&& f) -> decltype(f()) {
    const auto t0 = std::chrono::steady_clock::now();
    auto r = f();
    think_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
  }

  void dealScripted() {
    for (int k = 0; k < 24; ++k) random_.push(1);
  }

  static std::vector<std::pair<int, int>> pairsOnBoard(const LevelScene& l) {
    std::map<std::string, std::vector<int>> byName;
    for (int s = 1; s <= l.board().size(); ++s)
      if (auto c = l.board().card(s); c && !c->isRemoved()) byName[l.board().myName(s)].push_back(s);
    std::vector<std::pair<int, int>> out;
    for (const auto& [name, slots] : byName)
      if (slots.size() == 2) out.push_back({slots[0], slots[1]});
    return out;
  }

  // What could take a touch now, topmost first, by the dispatcher's order (draw order reversed).
  std::vector<platform::DisplayRef> receiversNow() {
    std::vector<platform::DisplayRef> all = everything(rt_), out;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      const auto& o = *it;
      const bool takes = o->hasTouchListener() || o->kind() == platform::Kind::Button ||
                         o->kind() == platform::Kind::Switch;
      if (takes && !o->isRemoved() && o->canBeHit() && rt_.scenes.touchAllowed(*o)) out.push_back(o);
    }
    return out;
  }
  static std::vector<const platform::DisplayObject*> at(const std::vector<platform::DisplayRef>& rs, Point p,
                                                        const platform::DisplayObject* skip) {
    std::vector<const platform::DisplayObject*> out;
    for (const auto& o : rs)
      if (o.get() != skip && o->contentBounds().contains(p.x, p.y)) out.push_back(o.get());
    return out;
  }
  // Points over an object's drawn rectangle, coarse grid first so most searches end early.
  static std::vector<Point> samples(const platform::DisplayObject& o) {
    const platform::Bounds b = o.contentBounds();
    std::vector<Point> pts{{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}};
    for (int n : {4, 12, 24})
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) pts.push_back({b.xMin + b.width() * (i + 0.5) / n, b.yMin + b.height() * (j + 0.5) / n});
    return pts;
  }

  // One tap on each cover where only that cover is reached (the second may lie over covers
  // only, which find the pair locked), or one tap where just the two overlap; empty when neither.
  std::vector<Point> tapsFor(const LevelScene& l, int a, int b) {
    const auto rs = receiversNow();
    auto ca = l.board().cover(a), cb = l.board().cover(b);
    std::set<const platform::DisplayObject*> covers;
    for (int s = 1; s <= l.board().size(); ++s)
      if (auto c = l.board().cover(s)) covers.insert(c.get());
    for (auto [first, second] : {std::pair{ca, cb}, std::pair{cb, ca}}) {
      std::optional<Point> p1, p2;
      for (const Point& p : samples(*first)) {
        auto r = at(rs, p, nullptr);
        if (r.size() == 1 && r[0] == first.get()) {
          p1 = p;
          break;
        }
      }
      if (!p1) continue;
      for (const Point& p : samples(*second)) {
        auto r = at(rs, p, first.get());  // the first cover is hidden by then
        if (r.empty() || r[0] != second.get()) continue;
        bool coversOnly = true;
        for (auto* o : r) coversOnly = coversOnly && covers.count(o);
        if (coversOnly) {
          p2 = p;
          break;
        }
      }
      if (p2) return {*p1, *p2};
    }
    for (const Point& p : samples(*ca)) {
      auto r = at(rs, p, nullptr);
      if (r.size() == 2 && ((r[0] == ca.get() && r[1] == cb.get()) || (r[0] == cb.get() && r[1] == ca.get())))
        return {p};
    }
    return {};
  }

  platform::Runtime& rt_;
  Game& game_;
  platform::ScriptedRandom& random_;
  std::function<void()> frame_;
  std::int64_t stepMs_;
  double think_ = 0;
};

}  // namespace zumbelo::bench
