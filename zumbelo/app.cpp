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
  // The splash then waits with nothing to do, and the menu follows it with no fade to hide a
  // first frame spent on its pictures: once the splash is up, they are made meanwhile.
  menuPictures_ = rt.timers.performWithDelay(kMenuPicturesAfterMs, [this] { prepareMenuPictures(game_); });
}

App::~App() { platform::Timers::cancel(menuPictures_); }

}  // namespace zumbelo
