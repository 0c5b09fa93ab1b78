// Which level definitions each theme has: the Sea theme's from the engine, the others from their folders.
#include "levels/levels.h"

#include <stdexcept>

#include "engine/sea_levels.h"
#include "levels/flower/flower_levels.h"
#include "levels/robot/robot_levels.h"
#include "levels/space/space_levels.h"
#include "levels/toy/toy_levels.h"

namespace zumbelo {

const std::vector<LevelDefinition>& themeLevels(ThemeId theme) {
  switch (theme) {
    case ThemeId::Sea: return seaLevels();
    case ThemeId::Space: return spaceLevels();
    case ThemeId::Robot: return robotLevels();
    case ThemeId::Toy: return toyLevels();
    case ThemeId::Flower: return flowerLevels();
  }
  throw std::invalid_argument("no such theme");
}

std::vector<LevelDefinition> allLevelDefinitions() {
  std::vector<LevelDefinition> all;
  for (ThemeId theme : kThemeIds) {
    const std::vector<LevelDefinition>& levels = themeLevels(theme);
    all.insert(all.end(), levels.begin(), levels.end());
  }
  return all;
}

}  // namespace zumbelo
