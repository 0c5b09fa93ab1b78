// The level-select scenes "Theme1" to "Theme5": one screen logic, five data rows.
#pragma once

#include <string>

#include "app/game.h"
#include "menus/level_select_art.h"

namespace zumbelo {

// Pressed image of level button 1..5: its own picture, except Theme1's level 4 on the other
// device class.
std::string levelButtonPressedImage(const std::string& scene, DeviceClass c, int level);

void registerLevelSelectScenes(Game& game);

}  // namespace zumbelo
