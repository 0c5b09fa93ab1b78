// The menus' shared data: theme buttons, the five level-select screens, progress values, asset list.
#include "menus/menus.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "menus/level_select.h"
#include "menus/menu_scene.h"

namespace zumbelo {

const std::array<ThemeButtonData, 5>& menuThemeButtons() {
  static const std::array<ThemeButtonData, 5> buttons = {{
      {"Theme/iPad/sea-theme-btn.png", "Theme/iPhone/sea-theme-btn.png", "Theme1"},
      {"Theme/iPad/spaceship-theme-btn.png", "Theme/iPhone/spaceship-theme-btn.png", "Theme2"},
      {"Theme/iPad/robot-theme-btn.png", "Theme/iPhone/robot-theme-btn.png", "Theme3"},
      {"Theme/iPad/toys-theme-btn.png", "Theme/iPhone/toys-theme-btn.png", "Theme4"},
      {"Theme/iPad/flower-theme-btn.png", "Theme/iPhone/flower-theme-btn.png", "Theme5"},
  }};
  return buttons;
}

std::string pressedImageOf(const std::string& defaultImage) {
  const std::string ext = ".png";
  if (defaultImage.size() >= ext.size() && defaultImage.compare(defaultImage.size() - ext.size(), ext.size(), ext) == 0)
    return defaultImage.substr(0, defaultImage.size() - ext.size()) + "-over" + ext;
  return defaultImage;
}

const std::array<ThemeSelectData, 5>& themeSelectScreens() {
  static const std::array<ThemeSelectData, 5> screens = [] {
    std::array<ThemeSelectData, 5> s;
    const char* themes[5] = {"Sea", "Space", "Robot", "Toy", "Flower"};
    // The Sea theme came first and kept the bare "level" prefix for its progress keys.
    const char* prefixes[5] = {"level", "Spacelevel", "Robotlevel", "Toylevel", "Flowerlevel"};
    for (int t = 0; t < 5; ++t) {
      s[t].scene = "Theme" + std::to_string(t + 1);
      s[t].theme = themes[t];
      s[t].progressPrefix = prefixes[t];
      for (int k = 0; k < 5; ++k) s[t].levelScenes[k] = std::string(themes[t]) + "_level" + std::to_string(k + 1);
    }
    return s;
  }();
  return screens;
}

bool progressNumber(const Value& stored, double& out) {
  if (const double* d = std::get_if<double>(&stored)) {
    out = *d;
    return true;
  }
  const std::string* text = std::get_if<std::string>(&stored);
  if (!text) return false;
  // A number written as text, with blanks around it allowed; anything else is no number.
  std::size_t b = 0, e = text->size();
  while (b < e && std::isspace(static_cast<unsigned char>((*text)[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>((*text)[e - 1]))) --e;
  if (b == e) return false;
  const std::string trimmed = text->substr(b, e - b);
  char* end = nullptr;
  const double v = std::strtod(trimmed.c_str(), &end);
  if (end != trimmed.c_str() + trimmed.size()) return false;
  out = v;
  return true;
}

int levelOpenedBy(const Value& stored) {
  double n = 0;
  if (!progressNumber(stored, n)) return 0;
  for (int won = 1; won <= 4; ++won)
    if (n == won) return won + 1;
  return 0;
}

std::vector<std::string> menuAssetPaths() {
  std::vector<std::string> paths = menuSceneAssetPaths();
  for (const auto& p : levelSelectAssetPaths()) paths.push_back(p);
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

void registerMenuScenes(Game& game) {
  registerMenuScene(game);
  registerLevelSelectScenes(game);
}

}  // namespace zumbelo
