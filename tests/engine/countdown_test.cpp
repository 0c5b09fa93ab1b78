// The countdown: Timer2's ticks, the bar running down, the time limit, pausing, and the frame's place.
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace zumbelo {
namespace {

using testing::LevelRun;

// Runs single levels without a window and steps their clock in milliseconds, so that each
// one-second tick of Timer2 can be checked on its own. A tick raises tickCount(), lowers
// remaining() and may darken blocks of the bar; at the time limit, or when the pause button is
// released, the timer is paused and the overlay opens. LevelRun puts a recording scene in the
// overlay's place, and its overlays list gains an entry when that scene is entered, 200 ms later
// in these tests. The last test checks the layout of frame, bar and button per device.
class CountdownPerLevel : public ::testing::TestWithParam<int> {};

// On every level the bar empties on the very tick that reaches the time limit, not before.
TEST_P(CountdownPerLevel, BarEmptiesOnTheTickThatShowsTimeOver) {
  // The limit comes from the level's definition, so the loop follows a changed limit by itself. It
  // stops one tick short, with at least one block lit and no overlay on every tick up to there.
  const int n = GetParam();
  LevelRun run;
  LevelScene* lv = run.enter("Sea_level" + std::to_string(n));
  ASSERT_NE(lv, nullptr);
  const int limit = lv->definition().timeLimit;
  EXPECT_EQ(lv->progressBar()->visibleBlocks, 20);
  for (int t = 1; t < limit; ++t) {
    run.h.advance(1000);
    ASSERT_EQ(lv->tickCount(), t);
    ASSERT_GT(lv->progressBar()->visibleBlocks, 0) << "tick " << t;
    ASSERT_TRUE(run.overlays.empty()) << "tick " << t;
  }
  run.h.advance(1000);
  EXPECT_EQ(lv->tickCount(), limit);
  EXPECT_EQ(lv->progressBar()->visibleBlocks, 0);
  EXPECT_EQ(lv->progressBar()->progressTimer, nullptr);  // sweep stopped
  // The timer is paused, not dropped, so it can still be reached through playingLevel after the
  // time is over.
  EXPECT_TRUE(run.game.playingLevel.Timer2()->isPaused());
  EXPECT_FALSE(lv->pauseBtn()->isVisible);
  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 1u);
  EXPECT_EQ(run.overlays[0].at("data"), "TimeOver");
  EXPECT_EQ(run.overlays[0].at("sample_var"), "anything");
  EXPECT_EQ(run.overlays[0].at("theme"), "Theme1");
  EXPECT_EQ(run.rt().scenes.overlayName(), "pause");
  // No tick after the time limit; the frame stays, with no lit block in it.
  run.h.advance(10000);
  // Ten more seconds would bring ten more ticks if the timer still ran, and could open a second
  // overlay.
  EXPECT_EQ(lv->tickCount(), limit);
  EXPECT_TRUE(lv->progressBarBorder()->isShown());
  EXPECT_EQ(run.overlays.size(), 1u);
}

// The leading colons matter: inside zumbelo, plain testing means the fixture's own namespace and
// not gtest's.
INSTANTIATE_TEST_SUITE_P(SeaLevels, CountdownPerLevel, ::testing::Values(1, 2, 3, 4, 5));

// With a limit of 40, each tick takes 1/40 off the bar, half a block. The halves do not all go the
// same way: 17.5 at tick 5 shows 18, but 16.5 at tick 7 shows 16. A simpler formula for the lit
// blocks may therefore break single rows.
TEST(Countdown, LitBlocksOfTheFirstLevel) {
  LevelRun run;
  LevelScene* lv = run.enter("Sea_level1");
  // tick -> lit blocks; 0 is the moment of entry.
  const std::pair<int, int> expected[] = {{0, 20},  {1, 20},  {2, 19},  {3, 19},  {4, 18}, {5, 18},
                                          {6, 17},  {7, 16},  {8, 16},  {9, 15},  {35, 2}, {36, 2},
                                          {37, 1},  {38, 1},  {39, 1},  {40, 0}};
  int tick = 0;
  for (const auto& [t, lit] : expected) {
    // Advances by the difference to the previous row, for example 26 seconds from tick 9 to tick
    // 35, so the rows must stay in ascending order.
    run.h.advance(1000LL * (t - tick));
    tick = t;
    EXPECT_EQ(lv->progressBar()->visibleBlocks, lit) << "tick " << t;
  }
}

// With 160 ticks for 20 blocks, a block stands for 8 ticks, yet the last one has to stay lit for
// the whole stretch from 146 to 159.
TEST(Countdown, FifthLevelKeepsOneBlockUntilTheLastTick) {
  LevelRun run;
  LevelScene* lv = run.enter("Sea_level5");
  run.h.advance(145 * 1000);
  for (int t = 146; t <= 159; ++t) {
    run.h.advance(1000);
    EXPECT_EQ(lv->progressBar()->visibleBlocks, 1) << "tick " << t;
  }
  // At tick 159 about 1/160 is left, which must still be above the threshold. A larger threshold
  // would empty the bar before the time limit.
  EXPECT_GT(lv->remaining(), lv->definition().stopThreshold);
  run.h.advance(1000);
  EXPECT_EQ(lv->progressBar()->visibleBlocks, 0);
  // 160 subtractions leave a tiny positive rest: only the threshold empties the bar.
  EXPECT_GT(lv->remaining(), 0);
  // Bounds the rounding rest, so that it stays far below one step of 1/160.
  EXPECT_LT(lv->remaining(), 1e-12);
}

TEST(Countdown, FirstTickComesOneSecondAfterEntry) {
  LevelRun run;
  LevelScene* lv = run.enter("Sea_level1");
  ASSERT_TRUE(run.game.playingLevel.Timer2());
  EXPECT_TRUE(run.game.playingLevel.Timer2()->isActive());
  run.h.advance(999);
  EXPECT_EQ(lv->tickCount(), 0);
  run.h.advance(1);
  EXPECT_EQ(lv->tickCount(), 1);
  // 1 - 1/40 is 0.975. That is 19.5 of 20 blocks, and the bar still shows all 20.
  EXPECT_DOUBLE_EQ(lv->remaining(), 0.975);
  EXPECT_EQ(lv->progressBar()->visibleBlocks, 20);
}

// Only unpaused seconds count towards the limit: 5 before the pause and 35 after it make 40,
// although 20 more pass in between.
TEST(Countdown, PauseHoldsTheCountAndResumeGoesOn) {
  LevelRun run;
  LevelScene* lv = run.enter("Sea_level1");
  run.h.advance(5000);
  ASSERT_EQ(lv->tickCount(), 5);

  // A touch that only begins on the pause button changes nothing.
  run.h.touch(platform::Phase::Began, lv->pauseBtn()->x, lv->pauseBtn()->y);
  run.rt().runPending();
  EXPECT_FALSE(run.game.playingLevel.Timer2()->isPaused());
  EXPECT_TRUE(lv->pauseBtn()->isVisible);
  // Ends the open touch without a release on the button, so that the tap below starts afresh.
  run.h.touch(platform::Phase::Cancelled, lv->pauseBtn()->x, lv->pauseBtn()->y);

  run.releasePauseButton(lv);
  // The countdown stops at the release itself, before the 200 ms that the overlay takes to appear.
  EXPECT_TRUE(run.game.playingLevel.Timer2()->isPaused());
  EXPECT_FALSE(lv->pauseBtn()->isVisible);
  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 1u);
  EXPECT_EQ(run.overlays[0],
            (platform::Params{{"theme", "Theme1"}, {"data", "PAUSED"}, {"sample_var", "anything"}}));
  run.h.advance(20000);
  EXPECT_EQ(lv->tickCount(), 5);

  // What the overlay's resume does: resume the countdown and hide the overlay.
  run.game.playingLevel.Timer2()->resume();
  run.rt().scenes.hideOverlay();
  run.rt().runPending();
  EXPECT_TRUE(lv->pauseBtn()->isVisible);
  // The pause fell exactly on tick 5, so a full second is due before tick 6.
  run.h.advance(1000);
  EXPECT_EQ(lv->tickCount(), 6);
  run.h.advance(33000);
  EXPECT_EQ(lv->tickCount(), 39);
  EXPECT_EQ(run.overlays.size(), 1u);
  run.h.advance(1000);
  EXPECT_EQ(lv->tickCount(), 40);
  EXPECT_TRUE(run.game.playingLevel.Timer2()->isPaused());
  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 2u);
  EXPECT_EQ(run.overlays[1].at("data"), "TimeOver");
}

TEST(Countdown, FifthLevelPauseSendsAnEmptySampleVar) {
  LevelRun run;
  LevelScene* lv = run.enter("Sea_level5");
  run.releasePauseButton(lv);
  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 1u);
  // Compares the whole record, so an added or missing key fails the test as well.
  EXPECT_EQ(run.overlays[0], (platform::Params{{"theme", "Theme1"}, {"data", "PAUSED"}, {"sample_var", ""}}));
}

struct FrameCase {
  const testing::TestDevice* device;
  const char* frame;
  double frameW, frameH, xDivisor, barW, barH;
  const char* pauseImage;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.device->name; }

// Holds no state; the device pointer in each case refers to a constant of the fixture's namespace,
// which outlives the tests.
class FramePerClass : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePerClass, FrameBarAndPauseButtonStandWhereTheClassPutsThem) {
  const FrameCase& c = GetParam();
  LevelRun run(*c.device);
  LevelScene* lv = run.enter("Sea_level1");
  const double cw = run.rt().display.contentWidth(), ch = run.rt().display.contentHeight();
  auto frame = lv->progressBarBorder();
  EXPECT_EQ(frame->path(), c.frame);
  EXPECT_DOUBLE_EQ(frame->width(), c.frameW);
  EXPECT_DOUBLE_EQ(frame->height(), c.frameH);
  // The position scales with the content area while the sizes are fixed per class. A width of 768
  // with the divisor 3.9 puts x at about 196.9.
  EXPECT_DOUBLE_EQ(frame->x, cw / c.xDivisor);
  EXPECT_DOUBLE_EQ(frame->y, ch / 25.5);
  auto bar = lv->progressBar();
  EXPECT_EQ(bar->blocks.size(), 20u);
  EXPECT_DOUBLE_EQ(bar->group->x, frame->x);
  // The bar is placed relative to the frame, 2.5 units further up, so the two have to be moved
  // together.
  EXPECT_DOUBLE_EQ(bar->group->y, frame->y - 2.5);
  const auto b = bar->group->contentBounds();
  EXPECT_NEAR(b.width(), c.barW, 1e-9);
  EXPECT_NEAR(b.height(), c.barH, 1e-9);
  EXPECT_EQ(bar->cNormal, (platform::Color{192, 0, 0, 255}));
  EXPECT_EQ(bar->cHighlighted, (platform::Color{255, 0, 0, 255}));
  // A block that is off is fully transparent, which leaves just the frame visible at its place.
  EXPECT_EQ(bar->cOff, (platform::Color{0, 0, 0, 0}));
  EXPECT_EQ(lv->pauseBtn()->path(), c.pauseImage);
  EXPECT_DOUBLE_EQ(lv->pauseBtn()->x, cw / 1.1);
  EXPECT_DOUBLE_EQ(lv->pauseBtn()->y, ch / 13.5);
}

// The tall screen mixes two classes: it takes the iPad pictures and sizes, but the divisor 3.8 of
// the phones.
INSTANTIATE_TEST_SUITE_P(
    DeviceClasses, FramePerClass,
    ::testing::Values(
        FrameCase{&testing::kIPad, "Theme/iPad/progress-bar-black.png", 358, 48, 3.9, 320, 18,
                  "PauseSceneImages/iPad/pause-btn.png"},
        FrameCase{&testing::kTallScreen, "Theme/iPad/progress-bar-black.png", 358, 48, 3.8, 320, 18,
                  "PauseSceneImages/iPad/pause-btn.png"},
        FrameCase{&testing::kIPhone, "Theme/iPhone/progress-bar-black.png", 162, 22, 3.8, 145, 9,
                  "PauseSceneImages/iPhone/pause-btn.png"},
        FrameCase{&testing::kTallIPhone, "Theme/iPhone/progress-bar-black.png", 162, 22, 3.8, 145, 9,
                  "PauseSceneImages/iPhone/pause-btn.png"},
        FrameCase{&testing::kOther, "Theme/iPhone/progress-bar-black.png", 162, 22, 3.8, 145, 9,
                  "PauseSceneImages/iPhone/pause-btn.png"}),
    [](const ::testing::TestParamInfo<FrameCase>& i) {
      std::string s = i.param.device->name;
      // gtest does not accept spaces in the names of parameterised tests, so they are taken out of
      // the device name.
      std::erase(s, ' ');
      return s;
    });

}  // namespace
}  // namespace zumbelo
