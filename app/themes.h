// The game's five themes in menu order, the names the screens know each by, and the level scenes' names.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "app/scene_names.h"

namespace zumbelo {

struct ThemeNames {
  const char* folder;          // "Sea": first word of the level scenes, the theme's image folder
  const char* scene;           // "Theme1": the level-select scene, sent to the overlay as `theme`
  const char* progressPrefix;  // "level": a level's progress key is this and its level number
  const char* buttonWord;      // "sea": the menu button images are named sea-theme-btn
};

enum class ThemeId { Sea, Space, Robot, Toy, Flower };

inline constexpr ThemeNames kThemes[] = {
    // The Sea theme came first and kept the bare "level" prefix for its progress keys.
    {"Sea", "Theme1", "level", "sea"},
    {"Space", "Theme2", "Spacelevel", "spaceship"},
    {"Robot", "Theme3", "Robotlevel", "robot"},
    {"Toy", "Theme4", "Toylevel", "toys"},
    {"Flower", "Theme5", "Flowerlevel", "flower"},
};
inline constexpr std::size_t kThemeCount = std::size(kThemes);

// Every theme in menu order, for code that runs over all five.
inline constexpr ThemeId kThemeIds[] = {ThemeId::Sea, ThemeId::Space, ThemeId::Robot, ThemeId::Toy, ThemeId::Flower};
static_assert(std::size(kThemeIds) == kThemeCount);

constexpr const ThemeNames& themeNames(ThemeId id) { return kThemes[static_cast<std::size_t>(id)]; }

inline constexpr int kLevelsPerTheme = 5;

// A level scene's name, the one every screen reaches the level by: the theme's folder word,
// "_level" and the level number ("Sea_level3").
inline std::string levelSceneName(std::string_view folder, int levelNumber) {
  return std::string(folder) + "_level" + std::to_string(levelNumber);
}

// Where the next button of a won level leads: the theme's next level; the menu after a theme's
// fifth level; nowhere (an empty name) after the last theme's fifth, the game's last level.
inline std::string sceneAfterLevel(std::string_view folder, int levelNumber) {
  if (levelNumber < kLevelsPerTheme) return levelSceneName(folder, levelNumber + 1);
  if (folder == kThemes[kThemeCount - 1].folder) return {};
  return scene_names::kMenu;
}

}  // namespace zumbelo
