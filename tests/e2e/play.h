// Moves a player makes through the menus and a level board, read off the game's own dumps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/game_process.h"

namespace e2e {

// Timings the player waits out (virtual milliseconds), each a little past the game's own.
inline constexpr int kSplashMs = 3000;
inline constexpr int kSceneChangeMs = 300;  // the longest fade between screens is 250 ms
inline constexpr int kPairDelayMs = 1250;   // a turned pair stays up this long
inline constexpr int kOverlayFadeMs = 100;

inline bool near(double a, double b) { return std::fabs(a - b) < 0.01; }

// The first object of `v`, with a readable failure when there is none.
inline Json only(const std::vector<Json>& v, const std::string& what) {
  if (v.empty()) throw std::runtime_error("not in the dump: " + what);
  return v.front();
}

inline bool hasShownText(const Json& dump, const std::string& text) {
  for (const Json& t : byText(dump, text))
    if (shown(t)) return true;
  return false;
}

// Taps the button that leads to `scene` and waits for the change to finish.
inline void tapSceneButton(GameProcess& game, const std::string& scene) {
  const Json button = only(byField(game.dump(), "scene", scene), "a button to " + scene);
  game.tapCentre(button);
  game.advance(kSceneChangeMs);
}

inline std::vector<Json> shownWithPathSuffix(const Json& dump, const std::string& suffix) {
  std::vector<Json> v;
  for (const Json& o : dump.at("objects")) {
    const std::string p = pathOf(o);
    if (shown(o) && p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)
      v.push_back(o);
  }
  return v;
}

// The board of the current level: cards carry myName and number; a cover is the other image of
// the level centred on a card.
struct Slot {
  Json card;
  std::optional<Json> cover;
};

inline std::vector<Slot> boardOf(const Json& dump, const std::string& level) {
  std::vector<Slot> slots;
  const Json& all = dump.at("objects");
  for (const Json& o : all) {
    if (o.at("in") != level || fieldOf(o, "myName").is_null()) continue;
    Slot s{o, std::nullopt};
    for (const Json& c : all)
      if (c.at("in") == level && c.at("kind") == "image" && fieldOf(c, "myName").is_null() &&
          near(c.at("x").get<double>(), o.at("x").get<double>()) &&
          near(c.at("y").get<double>(), o.at("y").get<double>()) &&
          c.at("path") != o.at("path"))
        s.cover = c;
    slots.push_back(s);
  }
  return slots;
}

// With every draw of the deal giving the lowest index, slots k and k + 1 hold one picture: turns
// every pair but the last in slot order, waiting each one out, then turns the last pair and
// returns at once, so that the test can watch its delay before the win.
inline void turnPairsInDealOrder(GameProcess& game, const std::vector<Slot>& board) {
  for (std::size_t k = 0; k + 2 < board.size(); k += 2) {
    game.tapCentre(*board[k].cover);
    game.tapCentre(*board[k + 1].cover);
    game.advance(kPairDelayMs + 50);
  }
  game.tapCentre(*board[board.size() - 2].cover);
  game.tapCentre(*board[board.size() - 1].cover);
}

// The overlay's button with this image (the last such in draw order), null when there is none.
inline Json overlayButtonOf(const Json& dump, const std::string& path) {
  Json found;
  for (const Json& b : byKind(dump, "button", "pause"))
    if (b.at("path") == path) found = b;
  return found;
}

inline bool inside(const Json& o, double x, double y) {
  return std::fabs(x - o.at("x").get<double>()) <= o.at("width").get<double>() / 2 &&
         std::fabs(y - o.at("y").get<double>()) <= o.at("height").get<double>() / 2;
}

// A point of the cover where no other shown cover lies, so a tap turns this card alone.
inline std::pair<double, double> clearPointOf(const Json& cover, const std::vector<Slot>& board) {
  const double w = cover.at("width").get<double>(), h = cover.at("height").get<double>();
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) {
      // From the centre outwards, so the usual answer is the centre itself.
      const double fx = (i % 2 ? -1 : 1) * (i + 1) / 2 * 0.1, fy = (j % 2 ? -1 : 1) * (j + 1) / 2 * 0.1;
      const double x = cover.at("x").get<double>() + fx * w, y = cover.at("y").get<double>() + fy * h;
      bool free = true;
      for (const Slot& s : board)
        if (s.cover && shown(*s.cover) && s.cover->at("id") != cover.at("id") && inside(*s.cover, x, y))
          free = false;
      if (free) return {x, y};
    }
  throw std::runtime_error("no free point on cover " + brief(cover));
}

// Plays the level to its end by matching pairs read from the dump; returns the pairs played.
// The last pair's delay is waited out, and the overlay's fade after it.
inline int clearBoard(GameProcess& game, const std::string& level) {
  int pairs = 0;
  for (;;) {
    const auto board = boardOf(game.dump(), level);
    const Slot* first = nullptr;
    const Slot* second = nullptr;
    for (const Slot& a : board) {
      if (!a.cover || !shown(*a.cover)) continue;
      for (const Slot& b : board)
        if (&b != &a && b.cover && shown(*b.cover) && fieldText(b.card, "myName") == fieldText(a.card, "myName")) {
          first = &a;
          second = &b;
          break;
        }
      if (first) break;
    }
    if (!first) return pairs;
    const auto p1 = clearPointOf(*first->cover, board);
    const auto p2 = clearPointOf(*second->cover, board);
    game.tap(p1.first, p1.second);
    game.tap(p2.first, p2.second);
    game.advance(kPairDelayMs + kOverlayFadeMs);
    ++pairs;
  }
}

// Blocks of the countdown bar that are lit: rectangles of the level with a visible fill (plain
// or the sweep's gradient).
inline int litBlocks(const Json& dump, const std::string& level) {
  int lit = 0;
  for (const Json& r : byKind(dump, "rect", level)) {
    const Json& fill = r.at("fill");
    if (!shown(r) || fill.is_null()) continue;
    if (fill.is_object() || (fill.is_array() && fill.size() == 4 && fill.at(3).get<double>() > 0)) ++lit;
  }
  return lit;
}

}  // namespace e2e
