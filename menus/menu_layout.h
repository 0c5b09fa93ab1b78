// Where the main menu puts things: centres as fractions of the content width and height.
#pragma once

#include "app/device.h"
#include "app/themes.h"

namespace zumbelo::menu_layout {

struct At {
  double fx, fy;  // centre at (fx * content width, fy * content height)
};

struct MenuLayout {
  At themeButtons[kThemeCount];  // Sea, Space (upper pair), Robot (centre), Toy, Flower (lower pair)
  At soundLabel;
  At soundSwitch;
  double switchWidth, switchHeight;
  double labelSize;
  At adButton;  // bottom right; leaves room for the pulse's 1.2 scale
};

// Index by Layout: large first, small second.
inline constexpr MenuLayout kMenuLayouts[2] = {
    // large layout: iPad, tall screen
    {{{0.28, 0.29}, {0.72, 0.29}, {0.50, 0.50}, {0.28, 0.71}, {0.72, 0.71}},
     {0.69, 0.05}, {0.88, 0.05}, 120, 60, 40, {0.90, 0.93}},
    // small layout: iPhone, tall iPhone, other
    {{{0.28, 0.29}, {0.72, 0.29}, {0.50, 0.50}, {0.28, 0.71}, {0.72, 0.71}},
     {0.62, 0.06}, {0.86, 0.06}, 70, 30, 20, {0.86, 0.90}},
};

inline const MenuLayout& forLayout(Layout l) { return kMenuLayouts[l == Layout::Large ? 0 : 1]; }

}  // namespace zumbelo::menu_layout
