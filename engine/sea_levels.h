// The five Sea level definitions, Sea_level1 to Sea_level5, as plain data, and the Sea boards
// and card sizes the Flower theme lays too.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/level_definition.h"

namespace zumbelo {

// Levels 1 to 5 of the Sea theme, in level order.
const std::vector<LevelDefinition>& seaLevels();

// The cover file (inside the theme's device folders) of a 1-based slot.
using CoverFile = std::string (*)(int slot);

// The board of Sea level 1 to 5: its slots' positions and cover sizes in deal order, each slot
// under the file coverFile gives it.
std::vector<Slot> seaBoard(int levelNumber, CoverFile coverFile);

// The sizes of Sea pair images 1 to 12, in deck order.
std::span<const CardSize> seaCardSizes();

}  // namespace zumbelo
