// The Toy theme's five level definitions, played as data by the matching engine.
#pragma once

#include <vector>

#include "engine/level_definition.h"

namespace zumbelo {

// Toy_level1 .. Toy_level5, in level order (element n - 1 is level n).
const std::vector<LevelDefinition>& toyLevels();

}  // namespace zumbelo
