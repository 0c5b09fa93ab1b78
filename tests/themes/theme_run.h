// The whole game booted on a headless harness, with a player who reaches levels through the menus and taps covers.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/cli.h"
#include "engine/level_scene.h"
#include "platform/headless/harness.h"

namespace zumbelo::themes {

// What a theme is expected to be, written out here from the game's design rather than read back
// from the level definitions, so a wrong definition shows up as a failure.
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

inline constexpr const char* kBell = "Sound/Bonus Points variation [ bell ].mp3";
inline constexpr const char* kHarp = "Sound/Harp Points.mp3";
inline constexpr const char* kCorrect = "Sound/Correct Answer.mp3";

// The five device presets of the command line, one per device class.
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

// The number stored under `key` in the settings file, read with sqlite itself; nothing when the
// row is absent or does not hold a number.
inline std::optional<double> storedNumber(const std::string& dbPath, const std::string& key) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return std::nullopt;
  }
  std::optional<double> out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, value_number FROM lockUnLockSetting WHERE name = ?", -1, &st, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(st, 1, Settings::upperAscii(key).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      const int col = sqlite3_column_type(st, 1);
      if (type && std::string(type) == "N" && (col == SQLITE_INTEGER || col == SQLITE_FLOAT))
        out = sqlite3_column_double(st, 1);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

inline platform::RuntimeOptions optionsFor(const std::string& preset) {
  platform::RuntimeOptions o;
  o.screen = *devicePreset(preset);
  o.resourceDir = ZUMBELO_TEST_RESOURCES;
  o.echoLog = false;
  return o;
}

// One run of the real game: every scene registered by the app, booted through the splash.
class GameRun {
 public:
  explicit GameRun(const std::string& preset) : h(optionsFor(preset)), app(std::make_unique<App>(h.rt())) {
    h.advance(3500);  // splash, then the menu
  }
  platform::Harness h;
  std::unique_ptr<App> app;

  platform::Runtime& rt() { return h.rt(); }
  Game& game() { return app->game(); }
  std::string current() { return rt().scenes.currentSceneName(); }
  std::string dbPath() { return rt().system.documentsDirectory() + "/settings.db"; }

  LevelScene* level() { return dynamic_cast<LevelScene*>(rt().scenes.scene(current())); }

  // A live, shown button whose field "scene" names `scene` (menu theme buttons, level buttons).
  std::shared_ptr<platform::Button> buttonTo(const std::string& scene) {
    for (const auto& o : h.findByField("scene", scene))
      if (auto b = std::dynamic_pointer_cast<platform::Button>(o); b && !b->isRemoved() && b->isShown()) return b;
    return nullptr;
  }

  // Shown objects of the overlay's current showing with this image path.
  platform::DisplayRef overlayShown(const std::string& path) {
    for (const auto& o : h.findByPath(path))
      if (!o->isRemoved() && o->isShown() && rt().scenes.ownerOf(*o) == "pause") return o;
    return nullptr;
  }

  void tap(const platform::DisplayRef& obj, std::int64_t settle = 1000) {
    ASSERT_NE(obj, nullptr);
    h.tapObject(obj);
    h.advance(settle);
  }

  // From the menu to a theme's level-select screen and on to one of its levels, as a player
  // does; the level before is marked won first so that the level's button is open. The random
  // source is scripted to always give the lower bound, so slot k holds pair image ceil(k / 2).
  void enterLevel(int theme, int n) {
    ASSERT_EQ(current(), "menu");
    if (n > 1)
      game().settings().saveVar(kThemes[theme].keyPrefix + std::to_string(n - 1), Value{static_cast<double>(n - 1)});
    tap(buttonTo(kThemes[theme].themeScene));
    ASSERT_EQ(current(), kThemes[theme].themeScene);
    auto button = buttonTo(sceneOf(theme, n));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    for (int k = 0; k < 24; ++k) h.random().push(1);
    tap(button);
    ASSERT_EQ(current(), sceneOf(theme, n));
    ASSERT_NE(level(), nullptr);
  }

  // ---- touching covers ----

  // Whatever would receive a touch at (x, y), topmost first, by the display's own rule; `hidden`
  // covers are treated as already turned.
  std::vector<platform::DisplayRef> receivers(double x, double y,
                                              const std::set<const platform::DisplayObject*>& hidden = {}) {
    std::vector<platform::DisplayRef> all = h.all(), out;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      const auto& o = *it;
      const bool takesTouches = o->hasTouchListener() || o->kind() == platform::Kind::Button ||
                                o->kind() == platform::Kind::Switch;
      if (!takesTouches || o->isRemoved() || !o->canBeHit() || hidden.count(o.get())) continue;
      if (!o->contentBounds().contains(x, y) || !rt().scenes.touchAllowed(*o)) continue;
      out.push_back(o);
    }
    return out;
  }

  struct Point {
    double x, y;
  };
  // Points spread over the inside of an object's drawn rectangle, its centre first.
  static std::vector<Point> samples(const platform::DisplayObject& o) {
    const platform::Bounds b = o.contentBounds();
    std::vector<Point> pts{{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}};
    const int n = 24;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        pts.push_back({b.xMin + b.width() * (i + 0.5) / n, b.yMin + b.height() * (j + 0.5) / n});
    return pts;
  }

  bool isCover(const platform::DisplayRef& o) {
    LevelScene* l = level();
    for (int s = 1; l && s <= l->board().size(); ++s)
      if (l->board().cover(s) == o) return true;
    return false;
  }

  // A point where the touch reaches `cover` and nothing else.
  std::optional<Point> onlyPoint(const platform::DisplayRef& cover,
                                 const std::set<const platform::DisplayObject*>& hidden = {}) {
    for (const Point& p : samples(*cover)) {
      auto r = receivers(p.x, p.y, hidden);
      if (r.size() == 1 && r[0] == cover) return p;
    }
    return std::nullopt;
  }
  // A point where `cover` is the topmost receiver and only other covers lie beneath it: with one
  // card already turned, the covers beneath find the pair locked and do nothing.
  std::optional<Point> topPoint(const platform::DisplayRef& cover,
                                const std::set<const platform::DisplayObject*>& hidden = {}) {
    for (const Point& p : samples(*cover)) {
      auto r = receivers(p.x, p.y, hidden);
      if (r.empty() || r[0] != cover) continue;
      if (std::all_of(r.begin() + 1, r.end(), [&](const platform::DisplayRef& o) { return isCover(o); })) return p;
    }
    return std::nullopt;
  }
  // A point where exactly these two covers receive the touch.
  std::optional<Point> bothPoint(const platform::DisplayRef& a, const platform::DisplayRef& b) {
    for (const Point& p : samples(*a)) {
      auto r = receivers(p.x, p.y);
      if (r.size() == 2 && ((r[0] == a && r[1] == b) || (r[0] == b && r[1] == a))) return p;
    }
    return std::nullopt;
  }

  // Turns the cards of slots a and b with real taps, in Idle: one tap on each where only that
  // cover is reached, or one tap where just the two overlap. False when the board offers neither.
  bool turnPair(int a, int b) {
    LevelScene* l = level();
    auto ca = l->board().cover(a), cb = l->board().cover(b);
    for (auto [first, second] : {std::pair{ca, cb}, std::pair{cb, ca}}) {
      auto p1 = onlyPoint(first);
      if (!p1) continue;
      auto p2 = topPoint(second, {first.get()});
      if (!p2) continue;
      h.tap(p1->x, p1->y);
      h.tap(p2->x, p2->y);
      return true;
    }
    if (auto p = bothPoint(ca, cb)) {
      h.tap(p->x, p->y);
      return true;
    }
    return false;
  }

  // Slots by card image, as a player who has seen every card would know them.
  std::vector<std::pair<int, int>> pairsOnBoard() {
    LevelScene* l = level();
    std::map<std::string, std::vector<int>> byName;
    for (int s = 1; s <= l->board().size(); ++s)
      if (auto c = l->board().card(s); c && !c->isRemoved()) byName[l->board().myName(s)].push_back(s);
    std::vector<std::pair<int, int>> out;
    for (const auto& [name, slots] : byName)
      if (slots.size() == 2) out.push_back({slots[0], slots[1]});
    std::sort(out.begin(), out.end());
    return out;
  }

  // Clears the board pair by pair with taps, taking each time the first pair that can be turned
  // cleanly; a removed pair frees the covers it lay on.
  void clearBoard() {
    while (true) {
      ASSERT_NE(level(), nullptr);
      auto pairs = pairsOnBoard();
      if (pairs.empty()) return;
      bool turned = false;
      for (auto [a, b] : pairs) {
        if (!turnPair(a, b)) continue;
        ASSERT_EQ(level()->state(), LevelScene::PlayState::Resolving) << "slots " << a << " and " << b;
        h.advance(kResolutionDelayMs);
        turned = true;
        break;
      }
      ASSERT_TRUE(turned) << current() << ": no pair can be turned with clean taps";
    }
  }

  // Audio events recorded since `from`.
  std::vector<std::string> audioSince(std::size_t from) {
    const auto& ev = h.backend().headlessAudio().events;
    return {ev.begin() + static_cast<std::ptrdiff_t>(std::min(from, ev.size())), ev.end()};
  }
  std::size_t audioMark() { return h.backend().headlessAudio().events.size(); }
  static int countPlays(const std::vector<std::string>& events, const std::string& path) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
      return e.rfind("play ", 0) == 0 && e.find(" " + path + " ") != std::string::npos;
    }));
  }
};

}  // namespace zumbelo::themes
