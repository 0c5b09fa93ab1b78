// Which covers of a level overlap on a content area, recomputed from the level's slot table.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/level_definition.h"

namespace zumbelo::testing {

struct CoverOverlap {
  int a = 0, b = 0;  // slots, a < b
  double width = 0, height = 0;  // of the common rectangle, content units
};

// The content area of each device class and the layout it takes.
struct ContentArea {
  const char* name;
  double width, height;
  bool large;
};
inline const ContentArea kIPadArea{"iPad", 768, 1024, true};
inline const ContentArea kTallScreenArea{"tall screen", 800, 1280, true};
inline const ContentArea kIPhoneArea{"iPhone", 320, 480, false};
inline const ContentArea kOtherArea{"other", 320, 512, false};
inline const ContentArea kTallIPhoneArea{"tall iPhone", 320, 568, false};

// Every pair of covers whose rectangles (size centred on the slot) share an area, by slot order.
inline std::vector<CoverOverlap> coverOverlaps(const LevelDefinition& def, const ContentArea& area) {
  struct Box { double x0, y0, x1, y1; };
  std::vector<Box> boxes;
  for (const Slot& s : def.slots) {
    const ImageAtSize& c = area.large ? s.coverLarge : s.coverSmall;
    const double x = area.width / s.dx, y = area.height / s.dy;
    boxes.push_back({x - c.width / 2, y - c.height / 2, x + c.width / 2, y + c.height / 2});
  }
  std::vector<CoverOverlap> out;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const double w = std::min(boxes[i].x1, boxes[j].x1) - std::max(boxes[i].x0, boxes[j].x0);
      const double h = std::min(boxes[i].y1, boxes[j].y1) - std::max(boxes[i].y0, boxes[j].y0);
      if (w > 1e-9 && h > 1e-9)
        out.push_back({static_cast<int>(i + 1), static_cast<int>(j + 1), w, h});
    }
  }
  return out;
}

// "2-16 3-13": the pairs as a short text, easy to compare against a table.
inline std::string pairList(const std::vector<CoverOverlap>& overlaps) {
  std::string s;
  for (const auto& o : overlaps) {
    if (!s.empty()) s += ' ';
    s += std::to_string(o.a) + "-" + std::to_string(o.b);
  }
  return s;
}

// "2-16 13.0x27.5 3-13 14.6x2.2": the pairs with their common area to one decimal.
inline std::string pairListWithSizes(const std::vector<CoverOverlap>& overlaps) {
  std::string s;
  for (const auto& o : overlaps) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%d-%d %.1fx%.1f", s.empty() ? "" : " ", o.a, o.b, o.width, o.height);
    s += buf;
  }
  return s;
}

}  // namespace zumbelo::testing
