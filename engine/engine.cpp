// Level scenes registered with the scene manager by their scene names.
#include "engine/engine.h"

#include "engine/level_scene.h"
#include "platform/runtime.h"

namespace zumbelo {

void registerLevelScenes(Game& game, const std::vector<LevelDefinition>& definitions) {
  for (const LevelDefinition& def : definitions) {
    // The factory keeps its own copy: a definition list may be a temporary.
    game.rt.scenes.registerScene(def.sceneName(), [&game, def](platform::Runtime&) {
      return std::make_unique<LevelScene>(game, def);
    });
  }
}

}  // namespace zumbelo
