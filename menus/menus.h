// The main menu and the five level-select screens: registration and the data they run on.
#pragma once

#include <array>
#include <string>

#include "app/game.h"
#include "app/themes.h"

namespace zumbelo {

// Registers "menu" and "Theme1" to "Theme5" with the scene manager.
void registerMenuScenes(Game& game);

// The pictures the menu shows as it first appears, decoded ahead where the window can: the
// splash gives way to the menu with no fade to hide a first frame spent decoding them.
void prepareMenuPictures(Game& game);

// What differs between the five level-select screens.
struct ThemeSelectData {
  std::string scene;   // "Theme1"
  std::string theme;   // "Sea"
  std::array<std::string, 5> levelScenes;  // "Sea_level1" .. "Sea_level5"
  std::string progressPrefix;              // "level": keys "level1" .. "level5"
};
const std::array<ThemeSelectData, kThemeCount>& themeSelectScreens();

// Which level a stored progress value opens: the value 1..4 opens level value + 1; anything
// else (absent, 5, other numbers, text that is no number) opens nothing (returns 0).
int levelOpenedBy(const Value& stored);
// A stored value as a number: numbers as they are, texts that hold a number, else nothing.
bool progressNumber(const Value& stored, double& out);

}  // namespace zumbelo
