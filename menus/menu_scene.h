// The main menu scene "menu".
#pragma once

#include <string>
#include <vector>

#include "app/game.h"

namespace zumbelo {

inline constexpr const char* kMenuMusic = "Sound/LevelGamemusic.mp3";
inline constexpr const char* kAdButtonImage = "Theme/iPhone/dino.png";

// Background of the menu for a device class, drawn at the size given.
struct SizedImage {
  const char* path;
  double width, height;
};
SizedImage menuBackgroundFor(DeviceClass c);

void registerMenuScene(Game& game);
std::vector<std::string> menuSceneAssetPaths();

}  // namespace zumbelo
