// Boots the game: configuration, content area, scene registry and the start-up sequence.
#include "zumbelo/app.h"

#include "app/startup.h"
#include "engine/engine.h"
#include "menus/menus.h"
#include "overlay/overlay.h"

namespace zumbelo {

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
