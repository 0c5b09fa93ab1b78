// The whole game booted on a headless harness, with a player who reaches levels through the menus and taps covers.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_scene.h"
#include "platform/headless/harness.h"
#include "tests/common/board_player.h"

namespace zumbelo::themes {

using play::kPresets;
using play::kThemes;
using play::OverlayButtons;
using play::overlayButtons;
using play::sceneOf;
using play::ThemeFacts;

inline constexpr const char* kBell = "Sound/Bonus Points variation [ bell ].mp3";
inline constexpr const char* kHarp = "Sound/Harp Points.mp3";
inline constexpr const char* kCorrect = "Sound/Correct Answer.mp3";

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

// One run of the real game: every scene registered by the app, booted through the splash.
class GameRun : public play::BootedGame {
 public:
  explicit GameRun(const std::string& preset) : BootedGame(play::presetOptions(preset, ZUMBELO_TEST_RESOURCES)) {}

  std::string dbPath() { return rt().system.documentsDirectory() + "/settings.db"; }

  LevelScene* level() { return play::currentLevel(rt()); }

  // A live, shown button whose field "scene" names `scene` (menu theme buttons, level buttons).
  std::shared_ptr<platform::Button> buttonTo(const std::string& scene) { return play::buttonTo(rt(), scene); }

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

  // ---- touching covers, by the shared player's rules ----

  using Point = play::Point;

  // Whatever would receive a touch at (x, y), topmost first, by the display's own rule; `hidden`
  // covers are treated as already turned.
  std::vector<platform::DisplayRef> receivers(double x, double y, const play::Hidden& hidden = {}) {
    return play::receiversAt(play::touchTakers(rt()), {x, y}, hidden);
  }
  static std::vector<Point> samples(const platform::DisplayObject& o) { return play::samplePoints(o); }
  bool isCover(const platform::DisplayRef& o) {
    LevelScene* l = level();
    return l && play::isCoverOf(l->board(), o.get());
  }

  std::optional<Point> onlyPoint(const platform::DisplayRef& target, const play::Hidden& hidden = {}) {
    return play::onlyPoint(play::touchTakers(rt()), target, hidden);
  }
  std::optional<Point> topPoint(const platform::DisplayRef& cover, const play::Hidden& hidden = {}) {
    return play::topPoint(play::touchTakers(rt()), level()->board(), cover, hidden);
  }
  std::optional<Point> bothPoint(const platform::DisplayRef& a, const platform::DisplayRef& b) {
    return play::bothPoint(play::touchTakers(rt()), a, b);
  }

  // Turns the cards of slots a and b with real taps, in Idle. False when the board offers no
  // clean taps for them.
  bool turnPair(int a, int b) {
    const auto taps = play::tapsForPair(rt(), level()->board(), a, b);
    for (const Point& p : taps) h.tap(p.x, p.y);
    return !taps.empty();
  }

  // Clears the board with taps, pair by pair in the order of their slots.
  void clearBoard() {
    play::BoardPlayer player(rt(), {}, {}, play::BoardPlayer::Order::BySlot);
    const std::string why = player.clearBoard();
    ASSERT_TRUE(why.empty()) << why;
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
