// Each theme's five level definitions by the theme's folder name, for tests that run over every theme.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "levels/levels.h"

namespace zumbelo::levels_test {

inline const std::vector<LevelDefinition>& themeLevels(const std::string& folder) {
  for (ThemeId theme : kThemeIds)
    if (folder == themeNames(theme).folder) return zumbelo::themeLevels(theme);
  throw std::invalid_argument("no theme " + folder);
}

}  // namespace zumbelo::levels_test
