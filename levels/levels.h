// Every theme's level definitions: the one list of which five levels belong to which theme.
#pragma once

#include <vector>

#include "app/themes.h"
#include "engine/level_definition.h"

namespace zumbelo {

// The five levels of a theme, in level order.
const std::vector<LevelDefinition>& themeLevels(ThemeId theme);

// The 25 level definitions of the five themes, Sea first.
std::vector<LevelDefinition> allLevelDefinitions();

}  // namespace zumbelo
