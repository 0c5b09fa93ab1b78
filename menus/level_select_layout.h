// Where a level-select screen puts things: centres as fractions of the content width and height.
#pragma once

#include "app/device.h"

namespace zumbelo::level_select_layout {

struct At {
  double fx, fy;  // centre at (fx * content width, fy * content height)
};

struct LevelSelectLayout {
  At backButton;  // top-left corner
  // Clockwise from the upper left: 1 and 2 above, 3 on the right, 4 at the bottom, 5 on the left.
  At levelButtons[5];
};

// Index by Layout: large first, small second.
inline constexpr LevelSelectLayout kLevelSelectLayouts[2] = {
    {{0.12, 0.06}, {{0.30, 0.28}, {0.70, 0.28}, {0.74, 0.52}, {0.50, 0.76}, {0.26, 0.52}}},
    {{0.13, 0.06}, {{0.30, 0.28}, {0.70, 0.28}, {0.74, 0.52}, {0.50, 0.76}, {0.26, 0.52}}},
};

inline const LevelSelectLayout& forLayout(Layout l) { return kLevelSelectLayouts[l == Layout::Large ? 0 : 1]; }

}  // namespace zumbelo::level_select_layout
