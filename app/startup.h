// Launch: the content area of the device class, then the splash and the hand-off to the menu.
#pragma once

#include <cstdint>

#include "app/game.h"
#include "app/startup_art.h"

namespace zumbelo {

// Hands the content area of the screen's device class to the display layer; call once at
// launch, before anything is drawn.
void configureContentArea(platform::Runtime& rt);

inline constexpr std::int64_t kSplashMs = 3000;

// Status bar, the half content size, log lines, splash on the stage, low-memory listener, and after
// 3000 ms the menu with no transition.
void runStartup(Game& game);

}  // namespace zumbelo
