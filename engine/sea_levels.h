// The five Sea level definitions, Sea_level1 to Sea_level5, as plain data.
#pragma once

#include <vector>

#include "engine/level_definition.h"

namespace zumbelo {

// Levels 1 to 5 of the Sea theme, in level order.
const std::vector<LevelDefinition>& seaLevels();

}  // namespace zumbelo
