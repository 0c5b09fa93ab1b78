// Board geometry for level data tests: content areas, cover rectangles and their overlaps.
#pragma once

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/level_definition.h"
#include "tests/common/devices.h"

namespace zumbelo::levels_test {

// The five device classes with their content areas, by DeviceRow.
using ContentArea = zbtest::TestDevice;
inline const auto& kAreas = zbtest::kDeviceClasses;
inline const ContentArea& area(int row) { return kAreas[row]; }

struct Rect {
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

inline Rect centredRect(double cx, double cy, double w, double h) {
  return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

inline double slotX(const Slot& s, const ContentArea& a) { return a.width / s.dx; }
inline double slotY(const Slot& s, const ContentArea& a) { return a.height / s.dy; }

// A w x h rectangle centred on `slot` (1-based, as the level tables count).
inline Rect slotRect(const LevelDefinition& d, int slot, const ContentArea& a, double w, double h) {
  const Slot& s = d.slots.at(slot - 1);
  return centredRect(slotX(s, a), slotY(s, a), w, h);
}

inline Rect coverRect(const LevelDefinition& d, int slot, const ContentArea& a) {
  const Slot& s = d.slots.at(slot - 1);
  const ImageAtSize& c = a.large ? s.coverLarge : s.coverSmall;
  return slotRect(d, slot, a, c.width, c.height);
}

// Width and height of a card picture in the area's layout.
inline std::pair<double, double> cardSizeOn(const CardSize& c, const ContentArea& a) {
  return a.large ? std::pair{c.largeWidth, c.largeHeight} : std::pair{c.smallWidth, c.smallHeight};
}

// The card of pair image `pair` (1-based) lying at `slot`.
inline Rect cardRect(const LevelDefinition& d, int slot, int pair, const ContentArea& a) {
  const auto [w, h] = cardSizeOn(d.cardSizes.at(pair - 1), a);
  return slotRect(d, slot, a, w, h);
}

inline bool insideArea(const Rect& r, const ContentArea& a) {
  return r.left >= 0 && r.top >= 0 && r.right <= a.width && r.bottom <= a.height;
}

// The countdown bar's frame: x = width / 3.9 on the iPad class, / 3.8 elsewhere.
inline Rect frameRect(const ContentArea& a) {
  const double x = a.width / (a.row == RowIPad ? 3.9 : 3.8), y = a.height / 25.5;
  return a.large ? centredRect(x, y, 358, 48) : centredRect(x, y, 162, 22);
}

// Width and height of the common part; either is <= 0 when the rectangles do not overlap.
inline Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
inline bool overlaps(const Rect& a, const Rect& b) {
  const Rect i = intersection(a, b);
  return i.width() > 0 && i.height() > 0;
}
// Clear space between two rectangles that do not overlap (the larger of the two axis gaps).
inline double gap(const Rect& a, const Rect& b) {
  const Rect i = intersection(a, b);
  return std::max(-i.width(), -i.height());
}

struct Overlap {
  int a, b;  // slot numbers, a < b
  double width, height;
};

// Every pair of covers whose rectangles share an area, in slot order.
inline std::vector<Overlap> coverOverlaps(const LevelDefinition& d, const ContentArea& a) {
  std::vector<Overlap> out;
  const int n = static_cast<int>(d.slots.size());
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const Rect r = intersection(coverRect(d, i, a), coverRect(d, j, a));
      if (r.width() > 0 && r.height() > 0) out.push_back({i, j, r.width(), r.height()});
    }
  return out;
}

// "1-5 3-13" for readable failure messages and whole-set comparisons.
inline std::string pairList(const std::vector<Overlap>& v) {
  std::string s;
  for (const Overlap& o : v) s += (s.empty() ? "" : " ") + std::to_string(o.a) + "-" + std::to_string(o.b);
  return s;
}

// "2-16 13.0x27.5 3-13 14.6x2.2": the pairs with their common area to one decimal.
inline std::string pairListWithSizes(const std::vector<Overlap>& v) {
  std::string s;
  for (const Overlap& o : v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%d-%d %.1fx%.1f", s.empty() ? "" : " ", o.a, o.b, o.width, o.height);
    s += buf;
  }
  return s;
}

// The two covers that stand closest together, and the clear space between them (negative
// when they overlap); the first pair in slot order wins a tie.
inline std::tuple<int, int, double> narrowestGap(const LevelDefinition& d, const ContentArea& a) {
  std::tuple<int, int, double> best{0, 0, 1e9};
  const int n = static_cast<int>(d.slots.size());
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const double g = gap(coverRect(d, i, a), coverRect(d, j, a));
      if (g < std::get<2>(best)) best = {i, j, g};
    }
  return best;
}

// (slot, other slot) pairs where a w x h card at the first slot runs under the second's cover.
inline std::set<std::pair<int, int>> cardsUnderCovers(const LevelDefinition& d, const ContentArea& a, double w,
                                                      double h) {
  std::set<std::pair<int, int>> out;
  const int n = static_cast<int>(d.slots.size());
  for (int i = 1; i <= n; ++i) {
    const Rect card = slotRect(d, i, a, w, h);
    for (int j = 1; j <= n; ++j)
      if (j != i && overlaps(card, coverRect(d, j, a))) out.insert({i, j});
  }
  return out;
}

}  // namespace zumbelo::levels_test
