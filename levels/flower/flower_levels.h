// The Flower theme's five level definitions, played as data by the matching engine.
#pragma once

#include <vector>

#include "engine/level_definition.h"

namespace zumbelo {

// Flower_level1 .. Flower_level5, in level order (element n - 1 is level n).
const std::vector<LevelDefinition>& flowerLevels();

}  // namespace zumbelo
