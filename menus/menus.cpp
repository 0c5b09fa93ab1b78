// The menus' shared data: the five level-select screens and progress values.
#include "menus/menus.h"

#include <cctype>
#include <cstdlib>

#include "menus/level_select.h"
#include "menus/menu_scene.h"

namespace zumbelo {

// Builds the level-select table from kThemes on the first call and hands out that same table
// afterwards. Separately, stored progress passes through progressNumber, which accepts numbers or
// numeric text, and levelOpenedBy turns the result into a level to open.
const std::array<ThemeSelectData, kThemeCount>& themeSelectScreens() {
  static const std::array<ThemeSelectData, kThemeCount> screens = [] {
    std::array<ThemeSelectData, kThemeCount> s;
    for (std::size_t t = 0; t < kThemeCount; ++t) {
      s[t].scene = kThemes[t].scene;
      s[t].theme = kThemes[t].folder;
      s[t].progressPrefix = kThemes[t].progressPrefix;
      for (int k = 0; k < 5; ++k) s[t].levelScenes[k] = levelSceneName(s[t].theme, k + 1);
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
  // Without this check, blank text would pass the end test below, since strtod consumes nothing of
  // an empty string, and would read as 0.
  if (b == e) return false;
  const std::string trimmed = text->substr(b, e - b);
  char* end = nullptr;
  const double v = std::strtod(trimmed.c_str(), &end);
  // The whole text must be consumed: "3x" stops at the x and is refused, leaving out untouched.
  if (end != trimmed.c_str() + trimmed.size()) return false;
  out = v;
  return true;
}

int levelOpenedBy(const Value& stored) {
  double n = 0;
  if (!progressNumber(stored, n)) return 0;
  // The match is exact, so " 2 " opens level 3 but 2.5 opens nothing.
  for (int won = 1; won <= 4; ++won)
    if (n == won) return won + 1;
  return 0;
}

void registerMenuScenes(Game& game) {
  registerMenuScene(game);
  registerLevelSelectScenes(game);
}

}  // namespace zumbelo
