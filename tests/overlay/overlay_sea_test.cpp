// The overlay over the real Sea levels: pause, resume, restart, time-over, home, a won fifth level.
#include <gtest/gtest.h>

#include <map>

#include "engine/engine.h"
#include "engine/level_scene.h"
#include "engine/sea_levels.h"
#include "overlay_world.h"

namespace zumbelo::test {
namespace {

struct SeaWorld : World {
  explicit SeaWorld(const TestDevice& d) : World(d, false) { registerLevelScenes(game, seaLevels()); }
  LevelScene* sea() { return dynamic_cast<LevelScene*>(rt().scenes.scene(rt().scenes.currentSceneName())); }
  // Turns every pair of the board, as a player who knows where the cards lie.
  void clearBoard() {
    LevelScene* level = sea();
    ASSERT_NE(level, nullptr);
    std::map<std::string, std::vector<int>> byName;
    for (int s = 1; s <= level->board().size(); ++s) byName[level->board().myName(s)].push_back(s);
    platform::TouchEvent began;
    began.phase = platform::Phase::Began;
    for (const auto& [name, slots] : byName) {
      ASSERT_EQ(slots.size(), 2u) << name;
      level->game(slots[0], began);
      level->game(slots[1], began);
      h.advance(1300);
    }
  }
};

TEST(OverlayOnSeaLevels, PauseResumeRestartTimeOverAndHome) {
  SeaWorld w(kIPhone);
  const auto p = pathsFor(Layout::Small);
  w.enterLevel("Sea_level1");
  w.h.advance(5000);
  LevelScene* first = w.sea();
  ASSERT_NE(first, nullptr);
  const int ticks = first->tickCount();

  w.h.tapObject(first->pauseBtn());
  w.settle();
  ASSERT_NE(w.shown(p.resume), nullptr);
  EXPECT_TRUE(w.game.playingLevel.Timer2()->isPaused());
  w.h.advance(3000);
  EXPECT_EQ(first->tickCount(), ticks);
  w.h.tapObject(w.shown(p.resume));
  w.settle();
  EXPECT_EQ(w.rt().scenes.overlayName(), "");
  EXPECT_TRUE(first->pauseBtn()->isVisible);
  w.h.advance(2000);
  EXPECT_GE(first->tickCount(), ticks + 1);

  // Restart: a new level object with a new countdown.
  w.h.tapObject(first->pauseBtn());
  w.settle();
  auto oldTimer = w.game.playingLevel.Timer2();
  w.h.tapObject(w.shown(p.restart));
  w.h.advance(2000);
  EXPECT_EQ(w.rt().scenes.currentSceneName(), "Sea_level1");
  LevelScene* again = w.sea();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(oldTimer->isActive());
  EXPECT_NE(w.game.playingLevel.Timer2(), oldTimer);
  EXPECT_TRUE(w.game.playingLevel.Timer2()->isActive());
  EXPECT_LE(again->tickCount(), 2);

  // Left alone, it times out at its limit and the time-over panel offers home.
  w.h.advance(41000);
  EXPECT_EQ(w.rt().scenes.overlayName(), "pause");
  ASSERT_FALSE(w.h.findByText("TimeOver").empty());
  ASSERT_NE(w.shown(p.lose), nullptr);
  w.h.tapObject(w.shown(p.home));
  w.h.advance(2000);
  EXPECT_EQ(w.rt().scenes.currentSceneName(), "Theme1");
}

TEST(OverlayOnSeaLevels, FifthLevelWonPlaysTheAnimationThenNextGoesToTheMenu) {
  SeaWorld w(kIPad);
  const auto p = pathsFor(Layout::Large);
  w.enterLevel("Sea_level5");
  w.clearBoard();
  w.settle();
  ASSERT_FALSE(w.inOverlay("Theme/iPad/ThemeLevel.png").empty());
  EXPECT_EQ(w.game.playingLevel.backgroundSuccess(), nullptr) << "removed on the iPad class";
  w.h.advance(8100);
  ASSERT_NE(w.shown(p.next), nullptr);

  // Restart from the theme-complete panel plays the fifth level again, then next leads on.
  w.h.tapObject(w.shown(p.restart));
  w.h.advance(2000);
  EXPECT_EQ(w.rt().scenes.currentSceneName(), "Sea_level5");
  EXPECT_EQ(w.rt().scenes.overlayName(), "");
  w.clearBoard();
  w.settle();
  w.h.advance(8100);
  w.h.tapObject(w.shown(p.next));
  w.h.advance(2000);
  EXPECT_EQ(w.rt().scenes.currentSceneName(), "menu");
}

}  // namespace
}  // namespace zumbelo::test
