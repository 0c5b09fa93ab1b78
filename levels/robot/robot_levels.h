// The five Robot level definitions: box covers over robot cards.
#pragma once

#include <vector>

#include "engine/level_definition.h"

namespace zumbelo {

// Robot_level1 .. Robot_level5, in level order.
const std::vector<LevelDefinition>& robotLevels();

}  // namespace zumbelo
