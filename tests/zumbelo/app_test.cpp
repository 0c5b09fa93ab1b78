// The game's wiring on a runtime that outlives it: when the game goes, nothing of it acts again.
#include <gtest/gtest.h>

#include "app/startup.h"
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

// The menu follows the splash with no fade: half a second into the splash its pictures are said
// to be coming, each where the menu then draws it, and once the menu has made them none is left.
TEST(App, TheMenusPicturesAreSaidToBeComingDuringTheSplashWhereTheMenuDrawsThem) {
  for (const char* preset : {"ipad", "iphone", "iphone5", "android-phone", "android-tablet"}) {
    SCOPED_TRACE(preset);
    platform::Harness h(play::presetOptions(preset, ZUMBELO_TEST_RESOURCES));
    auto app = std::make_unique<App>(h.rt());
    const platform::Display& display = h.rt().display;
    h.advance(kMenuPicturesAfterMs - 1);
    EXPECT_TRUE(display.comingImages().empty());
    h.advance(1);
    struct Coming {
      std::string file;
      platform::Bounds at;
    };
    std::vector<Coming> coming;
    for (const auto& c : display.comingImages()) coming.push_back({c.image->resolvedPath(), c.image->contentBounds()});
    EXPECT_EQ(coming.size(), 6u) << "the background and the five theme buttons";
    h.advance(kSplashMs - kMenuPicturesAfterMs);
    h.rt().runPending();
    ASSERT_EQ(h.rt().scenes.currentSceneName(), "menu");
    EXPECT_TRUE(display.comingImages().empty());
    for (const Coming& c : coming) {
      SCOPED_TRACE(c.file);
      bool drawnThere = false;
      for (const auto& o : h.all()) {
        const auto* img = dynamic_cast<const platform::Image*>(o.get());
        if (!img || img->resolvedPath() != c.file || !img->isShown()) continue;
        const platform::Bounds b = img->contentBounds();
        drawnThere = drawnThere || (b.xMin == c.at.xMin && b.yMin == c.at.yMin && b.xMax == c.at.xMax && b.yMax == c.at.yMax);
      }
      EXPECT_TRUE(drawnThere);
    }
    app.reset();
  }
}

}  // namespace
}  // namespace zumbelo
