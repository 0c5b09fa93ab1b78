// The level scene showing the rules of play: covers, cards and sounds for touch sequences, overlapping covers.
#include <gtest/gtest.h>

#include <set>

#include "level_fixture.h"

namespace zumbelo {
namespace {

using platform::Phase;
using testing::LevelRun;

struct Step {
  enum Kind { Tap, Moved, Ended, Wait } kind;
  int value;  // slot, or ms for Wait
};
Step tap(int slot) { return {Step::Tap, slot}; }
Step wait(int ms) { return {Step::Wait, ms}; }

struct PlayCase {
  const char* name;
  std::vector<Step> steps;
  std::set<int> faceUp;   // slots whose card shows and whose cover is hidden
  std::set<int> removed;  // slots whose card and cover left the board
  LevelScene::PlayState state;
  int cardsLeft, turnSounds, matchSounds;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

void runSteps(LevelRun& run, LevelScene* lv, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::Tap: run.tapCover(lv, s.value); break;
      case Step::Moved: run.touchCover(lv, s.value, Phase::Moved); break;
      case Step::Ended: run.touchCover(lv, s.value, Phase::Ended); break;
      case Step::Wait: run.h.advance(s.value); break;
    }
  }
}

// The board shows what the rules hold, and both are what the case expects.
void expectBoard(LevelScene* lv, const std::set<int>& faceUp, const std::set<int>& removed) {
  for (int k = 1; k <= lv->board().size(); ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    auto card = lv->board().card(k);
    auto cover = lv->board().cover(k);
    EXPECT_EQ(lv->rules().faceUp(k), faceUp.count(k) > 0);
    EXPECT_EQ(lv->rules().removed(k), removed.count(k) > 0);
    if (removed.count(k)) {
      EXPECT_TRUE(card->isRemoved());
      EXPECT_TRUE(cover->isRemoved());
      continue;
    }
    ASSERT_FALSE(card->isRemoved());
    const bool up = faceUp.count(k) > 0;
    EXPECT_EQ(card->alpha, up ? 1.0 : 0.0);
    EXPECT_EQ(cover->isVisible, !up);
  }
}

class LevelPlay : public ::testing::TestWithParam<PlayCase> {};

// Sea level 1 on the iPad, dealt in deck order: slots 1-2, 3-4, 5-6 and 7-8 hold the pairs.
TEST_P(LevelPlay, TouchSequence) {
  const PlayCase& c = GetParam();
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  ASSERT_NE(lv, nullptr);
  runSteps(run, lv, c.steps);
  expectBoard(lv, c.faceUp, c.removed);
  EXPECT_EQ(lv->state(), c.state);
  EXPECT_EQ(lv->cardsLeft(), c.cardsLeft);
  EXPECT_EQ(run.plays(kTurnSound), c.turnSounds);
  EXPECT_EQ(run.plays("Sound/Bonus Points variation [ bell ].mp3"), c.matchSounds);
}

using PS = LevelScene::PlayState;
INSTANTIATE_TEST_SUITE_P(
    SeaLevel1, LevelPlay,
    ::testing::Values(
        PlayCase{"FirstTouchTurnsOne", {tap(1)}, {1}, {}, PS::OneTurned, 8, 1, 0},
        PlayCase{"MatchShowsBothAndSoundsAtTheTouch", {tap(1), tap(2)}, {1, 2}, {}, PS::Resolving, 6, 2, 1},
        PlayCase{"MatchStaysUpForTheWholeDelay", {tap(1), tap(2), wait(1249)}, {1, 2}, {}, PS::Resolving, 6, 2, 1},
        PlayCase{"MatchLeavesTheBoard", {tap(2), tap(1), wait(1250)}, {}, {1, 2}, PS::Idle, 6, 2, 1},
        PlayCase{"MismatchShowsBoth", {tap(1), tap(3)}, {1, 3}, {}, PS::Resolving, 8, 2, 0},
        PlayCase{"MismatchTurnsBack", {tap(1), tap(3), wait(1250)}, {}, {}, PS::Idle, 8, 2, 0},
        PlayCase{"TouchesDuringTheDelayDoNothing", {tap(1), tap(3), tap(5), tap(2), wait(1250)}, {}, {}, PS::Idle, 8, 2, 0},
        PlayCase{"TouchesDuringAMatchDelayDoNothing", {tap(7), tap(8), tap(1), wait(1250)}, {}, {7, 8}, PS::Idle, 6, 2, 1},
        PlayCase{"PlayGoesOnAfterTheDelay", {tap(1), tap(3), wait(1250), tap(5)}, {5}, {}, PS::OneTurned, 8, 3, 0},
        PlayCase{"SameCoverTwiceTurnsOnce", {tap(1), tap(1)}, {1}, {}, PS::OneTurned, 8, 1, 0},
        PlayCase{"OtherPhasesNeverTurn", {{Step::Moved, 1}, {Step::Ended, 1}}, {}, {}, PS::Idle, 8, 0, 0},
        PlayCase{"AMatchThenAMismatch", {tap(1), tap(2), wait(1250), tap(3), tap(5), wait(1250)}, {}, {1, 2}, PS::Idle, 6, 4, 1}),
    [](const ::testing::TestParamInfo<PlayCase>& i) { return std::string(i.param.name); });

TEST(LevelPlay, LastPairCancelsTheCountdownAtItsTouch) {
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  runSteps(run, lv, {tap(1), tap(2), wait(1250), tap(3), tap(4), wait(1250), tap(5), tap(6), wait(1250), tap(7)});
  run.h.advance(1000);
  EXPECT_TRUE(run.game.playingLevel.Timer2()->isActive());
  const int ticks = lv->tickCount();
  const int lit = lv->progressBar()->visibleBlocks;
  run.tapCover(lv, 8);
  EXPECT_EQ(lv->cardsLeft(), 0);
  EXPECT_FALSE(run.game.playingLevel.Timer2()->isActive());  // at the touch, before the delay ends
  EXPECT_TRUE(run.overlays.empty());
  run.h.advance(1250);
  EXPECT_EQ(lv->state(), PS::Cleared);
  run.h.advance(60000);  // the countdown is frozen and no time-over follows
  EXPECT_EQ(lv->tickCount(), ticks);
  EXPECT_EQ(lv->progressBar()->visibleBlocks, lit);
  EXPECT_NE(lv->progressBar()->progressTimer, nullptr);  // a won level's bar keeps sweeping
  ASSERT_EQ(run.overlays.size(), 1u);
  EXPECT_EQ(run.overlays[0].at("data"), "Success");
}

TEST(LevelPlay, OneTapOnTwoOverlappingCoversTurnsBoth) {
  // Sea level 3 on the iPad: the covers of slots 2 and 16 share a 13.0 x 27.5 area.
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level3");
  const auto a = lv->board().cover(2)->contentBounds();
  const auto b = lv->board().cover(16)->contentBounds();
  const double x = (std::max(a.xMin, b.xMin) + std::min(a.xMax, b.xMax)) / 2;
  const double y = (std::max(a.yMin, b.yMin) + std::min(a.yMax, b.yMax)) / 2;
  run.h.tap(x, y);
  run.rt().runPending();
  EXPECT_EQ(lv->firstCard(), 16);  // the upper cover's card turns first
  EXPECT_EQ(lv->state(), PS::Resolving);
  expectBoard(lv, {2, 16}, {});
  EXPECT_EQ(run.plays(kTurnSound), 2);
  run.h.advance(1250);
  expectBoard(lv, {}, {});  // different pair images: both turn back
}

// A board made for the test: slots 1 to 3 stacked on one point, the rest apart.
LevelDefinition stackedBoard(MatchSoundAt at) {
  LevelDefinition d = seaLevels()[0];
  d.themeFolder = "Stack";
  d.matchSoundAt = at;
  d.slots[0].dx = d.slots[1].dx = d.slots[2].dx = 2;
  d.slots[0].dy = d.slots[1].dy = d.slots[2].dy = 2;
  return d;
}

TEST(LevelPlay, ThirdCoverUnderTheSamePointIsIgnored) {
  LevelRun run;
  registerLevelScenes(run.game, {stackedBoard(MatchSoundAt::SecondTouch)});
  run.dealInOrder();
  LevelScene* lv = run.enter("Stack_level1");
  const double cx = run.rt().display.contentWidth() / 2, cy = run.rt().display.contentHeight() / 2;
  run.h.tap(cx, cy);
  run.rt().runPending();
  EXPECT_EQ(lv->firstCard(), 3);
  expectBoard(lv, {2, 3}, {});  // slot 1's cover, the lowest, stays
  EXPECT_EQ(run.plays(kTurnSound), 2);
  run.h.advance(1250);

  // With one card turned, such a touch turns only the upper card as the second one.
  run.tapCover(lv, 5);
  run.h.tap(cx, cy);
  run.rt().runPending();
  expectBoard(lv, {3, 5}, {});
  EXPECT_EQ(run.plays(kTurnSound), 4);
}

TEST(LevelPlay, PairRemovedLevelsSoundTheMatchWhenThePairLeaves) {
  LevelRun run;
  registerLevelScenes(run.game, {stackedBoard(MatchSoundAt::PairRemoved)});
  run.dealInOrder();
  LevelScene* lv = run.enter("Stack_level1");
  const std::string bell = "Sound/Bonus Points variation [ bell ].mp3";
  run.tapCover(lv, 7);
  run.tapCover(lv, 8);
  EXPECT_EQ(run.plays(bell), 0);
  run.h.advance(1249);
  EXPECT_EQ(run.plays(bell), 0);
  run.h.advance(1);
  EXPECT_EQ(run.plays(bell), 1);
  expectBoard(lv, {}, {7, 8});
  // A mismatch never sounds it.
  run.tapCover(lv, 5);
  run.tapCover(lv, 4);
  run.h.advance(1250);
  EXPECT_EQ(run.plays(bell), 1);
}

}  // namespace
}  // namespace zumbelo
