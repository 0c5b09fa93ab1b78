// The whole game on a runtime: configuration, content area, every scene, and the start-up sequence.
#pragma once

#include <cstdint>

#include "app/game.h"
#include "levels/levels.h"  // allLevelDefinitions(): the levels the app registers
#include "platform/timers.h"

namespace zumbelo {

// Long enough for the splash to be decoded and shown first; far less than it stays.
inline constexpr std::int64_t kMenuPicturesAfterMs = 500;

class App {
 public:
  // Reads the configuration file, hands the content area to the display layer, registers
  // every scene and runs the start-up sequence (splash, then the menu).
  explicit App(platform::Runtime& rt);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  Game& game() { return game_; }

 private:
  // Every scene holds it and the runtime outlives the app: going, it unloads every scene first.
  Game game_;
  platform::TimerRef menuPictures_;
};

}  // namespace zumbelo
