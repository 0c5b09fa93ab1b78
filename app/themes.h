// The game's five themes in menu order, with the names the menus, the levels and the overlay know each by.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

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

// The last theme's level-select scene: its fifth level is the only one with no level after it.
constexpr bool isLastTheme(std::string_view scene) { return scene == kThemes[kThemeCount - 1].scene; }

}  // namespace zumbelo
