// Playing the real board as a player would: where a tap reaches only the cover meant, the pairs by card image, a level won with real taps, and the whole game booted on a device preset.
//
// Shared by the engine, theme and stress tests and by the benchmarks, so that all of them agree on
// what "a clean tap" is. It needs no test framework: failures come back as text.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/device.h"
#include "engine/level_scene.h"
#include "platform/headless/harness.h"
#include "platform/runtime.h"
#include "zumbelo/app.h"
#include "zumbelo/cli.h"

namespace zumbelo::play {

struct Point {
  double x, y;
};
using Hidden = std::set<const platform::DisplayObject*>;

// ---- the game as a player finds it ----

// The themes as the game's design has them, written out here rather than read back from the level
// definitions, so that a wrong definition shows up as a failure of the play.
struct ThemeFacts {
  const char* folder;
  const char* themeScene;
  const char* keyPrefix;
};
inline const ThemeFacts kThemes[5] = {
    {"Sea", "Theme1", "level"},
    {"Space", "Theme2", "Spacelevel"},
    {"Robot", "Theme3", "Robotlevel"},
    {"Toy", "Theme4", "Toylevel"},
    {"Flower", "Theme5", "Flowerlevel"},
};

// One command-line device preset per device class.
inline const char* const kPresets[5] = {"ipad", "iphone", "iphone5", "android-phone", "android-tablet"};

inline std::string sceneOf(int theme, int level) {
  return std::string(kThemes[theme].folder) + "_level" + std::to_string(level);
}

// Overlay button images by layout (the small layout's restart button reuses the large image).
struct OverlayButtons {
  std::string resume, restart, home, next;
};
inline OverlayButtons overlayButtons(Layout l) {
  if (l == Layout::Large)
    return {"PauseSceneImages/iPad/resume-btn.png", "PauseSceneImages/iPad/restart-btn.png",
            "PauseSceneImages/iPad/home-btn.png", "PauseSceneImages/iPad/next-btn.png"};
  return {"PauseSceneImages/iPhone/resume-btn.png", "PauseSceneImages/iPad/restart-btn.png",
          "PauseSceneImages/iPhone/home-btn.png", "PauseSceneImages/iPhone/next-btn.png"};
}

// ---- where a touch goes ----

inline void collectTree(const platform::DisplayRef& o, std::vector<platform::DisplayRef>& out) {
  out.push_back(o);
  if (o->kind() == platform::Kind::Group || o->kind() == platform::Kind::Button || o->kind() == platform::Kind::Switch)
    for (const auto& c : static_cast<const platform::Group&>(*o).children()) collectTree(c, out);
}
// The whole display tree in draw order, bottom first, on any runtime (a window's as well as a harness's).
inline std::vector<platform::DisplayRef> displayTree(platform::Runtime& rt) {
  std::vector<platform::DisplayRef> out;
  for (const auto& c : rt.display.stage()->children()) collectTree(c, out);
  return out;
}

// A live, shown button whose field "scene" names `scene`: the menu's theme buttons and level
// select's level buttons carry the scene they lead to.
inline std::shared_ptr<platform::Button> buttonTo(platform::Runtime& rt, const std::string& scene) {
  for (const auto& o : displayTree(rt))
    if (auto b = std::dynamic_pointer_cast<platform::Button>(o);
        b && !b->isRemoved() && b->isShown() && b->fields.count("scene") && b->fieldString("scene") == scene)
      return b;
  return nullptr;
}

// `Ignored`: a test that taps while the scenes refuse touches (a change running, the overlay up)
// still wants a point where nothing else could take the touch once they allow it again.
enum class SceneGate { Respected, Ignored };

// What could take a touch now, topmost first, by the dispatcher's own rule: draw order reversed;
// a touch listener, a button or a switch; live and hittable; allowed by the scenes.
inline std::vector<platform::DisplayRef> touchTakers(platform::Runtime& rt, SceneGate gate = SceneGate::Respected) {
  std::vector<platform::DisplayRef> all = displayTree(rt), out;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const auto& o = *it;
    const bool takes = o->hasTouchListener() || o->kind() == platform::Kind::Button || o->kind() == platform::Kind::Switch;
    if (!takes || o->isRemoved() || !o->canBeHit()) continue;
    if (gate == SceneGate::Respected && !rt.scenes.touchAllowed(*o)) continue;
    out.push_back(o);
  }
  return out;
}

// Of `takers`, those a touch at `p` would reach, topmost first; `hidden` ones count as already turned.
inline std::vector<platform::DisplayRef> receiversAt(const std::vector<platform::DisplayRef>& takers, Point p,
                                                     const Hidden& hidden = {}) {
  std::vector<platform::DisplayRef> out;
  for (const auto& o : takers)
    if (!hidden.count(o.get()) && o->contentBounds().contains(p.x, p.y)) out.push_back(o);
  return out;
}

// Points spread over the inside of an object's drawn rectangle: its centre, then ever finer
// grids, so that most searches end early and a sliver between overlapping covers is still found.
inline std::vector<Point> samplePoints(const platform::DisplayObject& o) {
  const platform::Bounds b = o.contentBounds();
  std::vector<Point> pts{{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}};
  for (int n : {4, 12, 24})
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) pts.push_back({b.xMin + b.width() * (i + 0.5) / n, b.yMin + b.height() * (j + 0.5) / n});
  return pts;
}

// The first sample of `target` where `fits(what a touch there reaches)` holds.
template <class Fits>
std::optional<Point> findPoint(const platform::DisplayObject& target, const std::vector<platform::DisplayRef>& takers,
                               const Hidden& hidden, Fits&& fits) {
  for (const Point& p : samplePoints(target))
    if (fits(receiversAt(takers, p, hidden))) return p;
  return std::nullopt;
}

inline bool isCoverOf(const Board& board, const platform::DisplayObject* o) {
  for (int s = 1; s <= board.size(); ++s)
    if (board.cover(s).get() == o) return true;
  return false;
}

// A point where the touch reaches `target` and nothing else.
inline std::optional<Point> onlyPoint(const std::vector<platform::DisplayRef>& takers, const platform::DisplayRef& target,
                                      const Hidden& hidden = {}) {
  return findPoint(*target, takers, hidden, [&](const std::vector<platform::DisplayRef>& r) {
    return r.size() == 1 && r[0] == target;
  });
}
// A point on `target` that nothing else could take, whether or not `target` itself takes touches
// now (a turned card's cover, say).
inline std::optional<Point> freePoint(const std::vector<platform::DisplayRef>& takers, const platform::DisplayRef& target) {
  return findPoint(*target, takers, {}, [&](const std::vector<platform::DisplayRef>& r) {
    for (const auto& o : r)
      if (o != target) return false;
    return true;
  });
}
// A point where `cover` is the topmost receiver and only other covers lie beneath it: with one
// card already turned, the covers beneath find the pair locked and do nothing.
inline std::optional<Point> topPoint(const std::vector<platform::DisplayRef>& takers, const Board& board,
                                     const platform::DisplayRef& cover, const Hidden& hidden = {}) {
  return findPoint(*cover, takers, hidden, [&](const std::vector<platform::DisplayRef>& r) {
    if (r.empty() || r[0] != cover) return false;
    for (std::size_t k = 1; k < r.size(); ++k)
      if (!isCoverOf(board, r[k].get())) return false;
    return true;
  });
}
// A point where exactly these two receive the touch.
inline std::optional<Point> bothPoint(const std::vector<platform::DisplayRef>& takers, const platform::DisplayRef& a,
                                      const platform::DisplayRef& b) {
  return findPoint(*a, takers, {}, [&](const std::vector<platform::DisplayRef>& r) {
    return r.size() == 2 && ((r[0] == a && r[1] == b) || (r[0] == b && r[1] == a));
  });
}

// ---- the board ----

inline LevelScene* currentLevel(platform::Runtime& rt) {
  return dynamic_cast<LevelScene*>(rt.scenes.scene(rt.scenes.currentSceneName()));
}

// The pairs still on the board, by card image (myName), in the order of the names: what a player
// who has seen every card knows.
inline std::vector<std::pair<int, int>> pairsByName(const Board& board) {
  std::map<std::string, std::vector<int>> byName;
  for (int s = 1; s <= board.size(); ++s)
    if (auto c = board.card(s); c && !c->isRemoved()) byName[board.myName(s)].push_back(s);
  std::vector<std::pair<int, int>> out;
  for (const auto& [name, slots] : byName)
    if (slots.size() == 2) out.push_back({slots[0], slots[1]});
  return out;
}

// The taps that turn the cards of slots a and b in Idle: one on each where only that cover is
// reached (the second may lie over covers only, the first being turned by then), or one where just
// the two overlap; empty when the board offers neither.
inline std::vector<Point> tapsForPair(platform::Runtime& rt, const Board& board, int a, int b) {
  const auto takers = touchTakers(rt);
  const platform::DisplayRef ca = board.cover(a), cb = board.cover(b);
  for (auto [first, second] : {std::pair{ca, cb}, std::pair{cb, ca}}) {
    auto p1 = onlyPoint(takers, first);
    if (!p1) continue;
    if (auto p2 = topPoint(takers, board, second, {first.get()})) return {*p1, *p2};
  }
  if (auto p = bothPoint(takers, ca, cb)) return {*p};
  return {};
}

// ---- winning a level ----

// Runs `f` and adds the wall time it took to `seconds`: a measurement leaves the player's own
// searching out of the game's figures.
template <class F>
auto timed(double& seconds, F&& f) -> decltype(f()) {
  const auto t0 = std::chrono::steady_clock::now();
  auto r = f();
  seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return r;
}

// Wins the current level pair by pair with real taps. `tap` and `advance` drive the runtime (by
// default the runtime's own; a measurement draws a frame after each).
class BoardPlayer {
 public:
  using Tap = std::function<void(double, double)>;
  using Advance = std::function<void(std::int64_t)>;
  enum class Order { ByName, BySlot };  // which pair is tried first

  explicit BoardPlayer(platform::Runtime& rt, Tap tap = {}, Advance advance = {}, Order order = Order::ByName)
      : rt_(rt), tap_(std::move(tap)), advance_(std::move(advance)), order_(order) {
    if (!tap_) tap_ = [this](double x, double y) { rt_.tap(x, y); };
    if (!advance_) advance_ = [this](std::int64_t ms) { rt_.advance(ms); };
  }
  // The default hooks hold `this`.
  BoardPlayer(const BoardPlayer&) = delete;
  BoardPlayer& operator=(const BoardPlayer&) = delete;

  // Clears the board, each time turning the first pair that can be turned cleanly (a removed pair
  // frees the covers it lay on). Empty when the board is cleared, else why it stopped.
  std::string clearBoard() {
    while (true) {
      LevelScene* l = currentLevel(rt_);
      if (!l) return "no level scene";
      auto pairs = timed(search_, [&] { return pairsByName(l->board()); });
      if (order_ == Order::BySlot) std::sort(pairs.begin(), pairs.end());
      if (pairs.empty()) return {};
      bool turned = false;
      for (const auto& pair : pairs) {
        const int a = pair.first, b = pair.second;  // copies: clang 14 cannot capture structured bindings
        const auto taps = timed(search_, [&] { return tapsForPair(rt_, l->board(), a, b); });
        if (taps.empty()) continue;
        for (const Point& p : taps) tap_(p.x, p.y);
        if (l->state() != LevelScene::PlayState::Resolving)
          return rt_.scenes.currentSceneName() + ": slots " + std::to_string(a) + " and " + std::to_string(b) +
                 " did not leave the level resolving";
        advance_(kResolutionDelayMs);
        turned = true;
        break;
      }
      if (!turned) return rt_.scenes.currentSceneName() + ": no pair can be turned with clean taps";
    }
  }

  // Wall time spent choosing where to tap (not the game's): measurements take it out.
  double searchSeconds() const { return search_; }

 private:
  platform::Runtime& rt_;
  Tap tap_;
  Advance advance_;
  Order order_;
  double search_ = 0;
};

// ---- the whole game on a device preset ----

// The splash, then the menu.
inline constexpr std::int64_t kBootMs = 3500;

// A command-line device preset's runtime, its log kept off the terminal; an empty documents folder
// lets the harness make a fresh one.
inline platform::RuntimeOptions presetOptions(const std::string& preset, const std::string& resources,
                                              const std::string& documents = "", std::uint64_t seed = 1) {
  return {.screen = devicePreset(preset).value_or(platform::ScreenInfo{}),
          .resourceDir = resources,
          .documentsDir = documents,
          .seed = seed,
          .echoLog = false};
}

// The real game, every scene registered by the app, booted on a harness through the splash onto
// the menu. The app goes before the harness it runs on.
class BootedGame {
 public:
  explicit BootedGame(const platform::RuntimeOptions& options) : h(options), app(std::make_unique<App>(h.rt())) {
    h.advance(kBootMs);
  }
  platform::Harness h;
  std::unique_ptr<App> app;

  platform::Runtime& rt() { return h.rt(); }
  Game& game() { return app->game(); }
  std::string current() { return rt().scenes.currentSceneName(); }
};

}  // namespace zumbelo::play
