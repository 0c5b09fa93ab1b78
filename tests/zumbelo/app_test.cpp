// The game's wiring on a runtime that outlives it: when the game goes, nothing of it acts again.
#include <gtest/gtest.h>

#include "engine/level_scene.h"
#include "tests/common/board_player.h"

namespace zumbelo {
namespace {

// A level mid-play and the overlay loaded over an earlier pause, then the game goes while the
// runtime keeps running: the countdown's time limit, a low-RAM warning and touches find no scene
// and no listener of the game that has gone.
TEST(App, EverySceneGoesBeforeTheGameContextAndNothingActsAfterIt) {
  play::BootedGame run(play::presetOptions("ipad", ZUMBELO_TEST_RESOURCES));
  run.rt().scenes.gotoScene("Sea_level1", "fade", 250);
  run.h.advance(1000);
  LevelScene* level = play::currentLevel(run.rt());
  ASSERT_NE(level, nullptr);
  run.h.tapObject(level->pauseBtn());
  run.h.advance(500);
  ASSERT_EQ(run.rt().scenes.overlayName(), "pause");
  run.game().playingLevel.resumeCountdown();  // the countdown runs on under the overlay
  const auto countdown = run.game().playingLevel.Timer2();
  const std::int64_t pastTheTimeLimit = level->definition().timeLimit * kCountdownTickMs + 5000;

  run.app.reset();
  const auto& scenes = run.rt().scenes;
  for (auto name : {"menu", "Theme1", "Sea_level1", "pause", "reload"}) {
    EXPECT_FALSE(scenes.isLoaded(name)) << name;
    EXPECT_FALSE(scenes.isRegistered(name)) << name;
  }
  EXPECT_FALSE(countdown->isActive()) << "the level's countdown went with its view";

  const std::size_t logged = run.rt().system.logLines().size();
  run.h.advance(pastTheTimeLimit);
  run.rt().system.lowMemory();
  run.h.tap(run.rt().display.contentCenterX(), run.rt().display.contentCenterY());
  run.h.advance(1000);
  EXPECT_EQ(run.rt().system.logLines().size(), logged);
  EXPECT_EQ(scenes.currentSceneName(), "");
  EXPECT_EQ(scenes.overlayName(), "");
}

}  // namespace
}  // namespace zumbelo
