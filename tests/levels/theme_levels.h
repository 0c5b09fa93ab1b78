// Each theme's five level definitions by the theme's folder name, for tests that run over every theme.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sea_levels.h"
#include "levels/flower/flower_levels.h"
#include "levels/robot/robot_levels.h"
#include "levels/space/space_levels.h"
#include "levels/toy/toy_levels.h"

namespace zumbelo::levels_test {

inline const std::vector<LevelDefinition>& themeLevels(const std::string& folder) {
  if (folder == "Sea") return seaLevels();
  if (folder == "Space") return spaceLevels();
  if (folder == "Robot") return robotLevels();
  if (folder == "Toy") return toyLevels();
  if (folder == "Flower") return flowerLevels();
  throw std::invalid_argument("no theme " + folder);
}

}  // namespace zumbelo::levels_test
