// The five Space level definitions: star covers over spaceship cards.
#pragma once

#include <vector>

#include "engine/level_definition.h"

namespace zumbelo {

// Space_level1 .. Space_level5, in level order.
const std::vector<LevelDefinition>& spaceLevels();

}  // namespace zumbelo
