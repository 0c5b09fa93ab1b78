// The level-select scenes "Theme1" to "Theme5": one screen logic, five data rows.
#pragma once

#include <string>
#include <vector>

#include "app/game.h"
#include "menus/menu_scene.h"

namespace zumbelo {

SizedImage levelSelectBackgroundFor(DeviceClass c);
std::string levelButtonImage(Layout l, int level);  // default image of level button 1..5
// Pressed image: the default one, except Theme1's level 4 on the other device class.
std::string levelButtonPressedImage(const std::string& scene, DeviceClass c, int level);
SizedImage lockImageFor(Layout l);

void registerLevelSelectScenes(Game& game);
std::vector<std::string> levelSelectAssetPaths();

}  // namespace zumbelo
