// Registering level scenes: one scene per level definition, under the definition's scene name.
#pragma once

#include <vector>

#include "app/game.h"
#include "engine/level_definition.h"

namespace zumbelo {

// Registers a level scene for every definition; each visit builds it from its definition.
void registerLevelScenes(Game& game, const std::vector<LevelDefinition>& definitions);

}  // namespace zumbelo
