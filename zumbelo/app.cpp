// Boots the game: configuration, content area, scene registry and the start-up sequence.
#include "zumbelo/app.h"

#include "app/startup.h"
#include "engine/engine.h"
#include "engine/sea_levels.h"
#include "levels/flower/flower_levels.h"
#include "levels/robot/robot_levels.h"
#include "levels/space/space_levels.h"
#include "levels/toy/toy_levels.h"
#include "menus/menus.h"
#include "overlay/overlay.h"

namespace zumbelo {

std::vector<LevelDefinition> allLevelDefinitions() {
  std::vector<LevelDefinition> all;
  for (const auto* theme : {&seaLevels(), &spaceLevels(), &robotLevels(), &toyLevels(), &flowerLevels()})
    all.insert(all.end(), theme->begin(), theme->end());
  return all;
}

App::App(platform::Runtime& rt) : game_(rt) {
  const std::string configPath = rt.system.pathForFile("zumbelo.conf", false);
  std::string error;
  if (!rt.config.load(configPath, &error)) rt.system.log("configuration not read: " + error);
  configureContentArea(rt);
  registerMenuScenes(game_);
  registerLevelScenes(game_, allLevelDefinitions());
  registerOverlayScenes(game_);
  runStartup(game_);
}

}  // namespace zumbelo
