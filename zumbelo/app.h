// The whole game on a runtime: configuration, content area, every scene, and the start-up sequence.
#pragma once

#include "app/game.h"
#include "levels/levels.h"  // allLevelDefinitions(): the levels the app registers

namespace zumbelo {

class App {
 public:
  // Reads the configuration file, hands the content area to the display layer, registers
  // every scene and runs the start-up sequence (splash, then the menu).
  explicit App(platform::Runtime& rt);
  Game& game() { return game_; }

 private:
  // Every scene holds it and the runtime outlives the app: going, it unloads every scene first.
  Game game_;
};

}  // namespace zumbelo
