// The countdown bar widget: lighting by fraction, block geometry, the sweep, and destroy.
#include <gtest/gtest.h>

#include "engine/progress_bar.h"
#include "level_fixture.h"

namespace zumbelo {
namespace {

using platform::Color;
using platform::Fill;
using platform::Gradient;

// The three colours must differ, since fillName tells the blocks apart by comparing fills.
// Transparent black stands for the unlit blocks.
const Color kRed{192, 0, 0, 255}, kBright{255, 0, 0, 255}, kClear{0, 0, 0, 0};

class ProgressBarTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so docs exists before h takes its path, and it
  // outlives h on teardown. Swapping the two declarations would read an unbuilt directory.
  ProgressBarTest() : h(testing::optionsFor(testing::kIPad, docs.str())) {}
  // With 20 blocks, each block stands for 0.05 of the progress, which the expected counts below
  // rely on.
  ProgressBarRef levelBar() { return createProgressBar(h.rt(), 320, 18, 20, kRed, kBright, kClear); }
  // Blocks are numbered from 1 here while the vector starts at 0; at() throws for block 0 or one
  // past the end.
  Fill fillOf(const ProgressBarRef& bar, int block) { return bar->blocks.at(block - 1)->fill; }
  std::string fillName(const ProgressBarRef& bar, int block) {
    // The comparisons run in order and the first equal fill gives the name, so a bar with two
    // equal colours would report only the earlier one. An unknown fill gives "?", which fails the
    // row comparison instead of passing unnoticed.
    const Fill f = fillOf(bar, block);
    if (f == Fill{bar->cNormal}) return "normal";
    if (f == Fill{bar->cHighlighted}) return "highlighted";
    if (f == Fill{bar->cOff}) return "off";
    if (f == Fill{bar->gLeft}) return "gLeft";
    if (f == Fill{bar->gRight}) return "gRight";
    return "?";
  }
  // "nnnHLo..." one letter per block: n normal, H highlighted, L gLeft, R gRight, o off.
  std::string row(const ProgressBarRef& bar, int upTo) {
    std::string s;
    for (int i = 1; i <= upTo; ++i) {
      const std::string n = fillName(bar, i);
      s += n == "normal" ? 'n' : n == "highlighted" ? 'H' : n == "gLeft" ? 'L' : n == "gRight" ? 'R' : n == "off" ? 'o' : '?';
    }
    return s;
  }
  zbtest::TempDir docs;
  platform::Harness h;
};

TEST_F(ProgressBarTest, SetProgressLightsWholeBlocks) {
  struct Case { double f; int lit; };
  // Blocks light only when whole: 0.999 * 20 = 19.98 gives 19. The exception is a small positive
  // fraction: 0.049 * 20 = 0.98 still lights one block, while 0 and negative values light none.
  const Case cases[] = {{1, 20}, {0.999, 19}, {0.5, 10}, {0.049, 1}, {0, 0}, {-0.1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    auto bar = levelBar();
    bar->setProgress(c.f);
    // The bar keeps the fraction as given, even -0.1; only the block count is limited.
    EXPECT_EQ(bar->progress, c.f);
    EXPECT_EQ(bar->visibleBlocks, c.lit);
    EXPECT_EQ(row(bar, 20), std::string(c.lit, 'n') + std::string(20 - c.lit, 'o'));
    bar->destroy();
  }
}

TEST_F(ProgressBarTest, GeometrySpansTheWidthAroundTheCentre) {
  struct Case { double width, height; int blocks; double blockWidth, gap; };
  // A gap is a third of a block, so n blocks and n - 1 gaps fill the width when blockWidth = 3 *
  // width / (4n - 1). For 320 and 20 blocks that is 960 / 79 = 12.1519, with a gap of 4.0506.
  const Case cases[] = {{320, 18, 20, 12.1519, 4.0506}, {145, 9, 20, 5.5063, 1.8354}, {320, 18, 25, 9.6970, 3.2323}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocks);
    auto bar = createProgressBar(h.rt(), c.width, c.height, c.blocks);
    // Moving the group off the origin shows that the blocks are laid out around its centre: a 320
    // wide bar at x = 200 must run from 40 to 360.
    bar->group->x = 200;
    bar->group->y = 50;
    ASSERT_EQ(bar->blocks.size(), static_cast<std::size_t>(c.blocks));
    ASSERT_EQ(bar->group->numChildren(), static_cast<std::size_t>(c.blocks));
    const auto first = bar->blocks.front()->contentBounds();
    const auto second = bar->blocks[1]->contentBounds();
    const auto last = bar->blocks.back()->contentBounds();
    // The table has four decimals, hence the wider tolerance here than for the outer edges, which
    // are exact sums.
    EXPECT_NEAR(first.width(), c.blockWidth, 1e-4);
    EXPECT_NEAR(second.xMin - first.xMax, c.gap, 1e-4);
    EXPECT_NEAR(first.height(), c.height, 1e-9);
    EXPECT_NEAR(first.xMin, 200 - c.width / 2, 1e-9);
    EXPECT_NEAR(last.xMax, 200 + c.width / 2, 1e-9);
    EXPECT_NEAR(first.yMin, 50 - c.height / 2, 1e-9);
    EXPECT_NEAR(last.yMin, first.yMin, 1e-9);
    bar->destroy();
  }
}

TEST_F(ProgressBarTest, DefaultsAreBlueOnGrey) {
  auto bar = createProgressBar(h.rt(), 320, 18);
  ASSERT_EQ(bar->blocks.size(), 25u);
  EXPECT_EQ(bar->cNormal, (Color{0, 0, 192, 255}));
  EXPECT_EQ(bar->cHighlighted, (Color{0, 0, 255, 255}));
  EXPECT_EQ(bar->cOff, Color::grey(128));
  EXPECT_EQ(bar->visibleBlocks, 0);
  EXPECT_EQ(fillOf(bar, 1), Fill{Color::grey(128)});
  // Half of 25 blocks is 12.5, so block 12 is the last lit one and block 13 stays grey.
  bar->setProgress(0.5);
  EXPECT_EQ(fillOf(bar, 12), (Fill{Color{0, 0, 192, 255}}));
  EXPECT_EQ(fillOf(bar, 13), Fill{Color::grey(128)});
  // The gradients run from the highlight to the lit colour, in opposite directions.
  EXPECT_EQ(bar->gLeft, (Gradient{bar->cHighlighted, bar->cNormal, "left"}));
  EXPECT_EQ(bar->gRight, (Gradient{bar->cHighlighted, bar->cNormal, "right"}));
}

TEST_F(ProgressBarTest, SweepMovesTheBandAcrossTheLitBlocks) {
  auto bar = levelBar();
  bar->setProgress(0.3);  // 6 lit
  bar->animate(true);
  // Step by step: position, then the first eight blocks.
  const std::pair<int, const char*> steps[] = {
      {1, "nnnnnnoo"}, {2, "Lnnnnnoo"}, {3, "HLnnnnoo"}, {4, "RHLnnnoo"}, {5, "nRHLnnoo"},
      {6, "nnRHLnoo"}, {7, "nnnRHLoo"}, {8, "nnnnRHoo"}, {9, "nnnnnRoo"}, {10, "nnnnnnoo"},
      {1, "nnnnnnoo"}, {2, "Lnnnnnoo"}, {3, "HLnnnnoo"}};
  // At position p the band puts gLeft on block p - 1, the highlight on p - 2 and gRight on p - 3.
  // At position 4 that is blocks 3, 2 and 1, giving "RHL"; at position 1 no block is reached yet.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    h.advance(200);
    SCOPED_TRACE(i);
    // The first pass starts from 0 and takes V + 5 steps; at step 11 the position passes
    // 6 + 4 and wraps to 1, so later passes take V + 4.
    EXPECT_EQ(bar->sweepPosition(), steps[i].first);
    EXPECT_EQ(row(bar, 8), steps[i].second);
  }
}

TEST_F(ProgressBarTest, OneLitBlockCyclesThroughTheBand) {
  auto bar = levelBar();
  bar->setProgress(0.049);
  bar->animate(true);
  // With one lit block the positions run 1 to 5 and then wrap. The two "n" in the middle are
  // position 5, where the band has passed, and position 1 of the next pass.
  const char* expected[] = {"n", "L", "H", "R", "n", "n", "L", "H", "R"};
  for (const char* e : expected) {
    h.advance(200);
    EXPECT_EQ(row(bar, 1), e);
    EXPECT_EQ(fillName(bar, 2), "off");  // unlit blocks never take the band
  }
}

TEST_F(ProgressBarTest, SetProgressRepaintsTheBandWhereItIs) {
  auto bar = levelBar();
  bar->setProgress(1);
  bar->animate(true);
  h.advance(5 * 200);  // band at position 5: blocks 2..4 R H L
  ASSERT_EQ(row(bar, 6), "nRHLnn");
  bar->setProgress(0.15);  // 3 lit: the band is cut at the new end
  EXPECT_EQ(row(bar, 6), "nRHooo");
  h.advance(3 * 200);  // positions 6, 7, then 8 > 3 + 4 wraps to 1
  EXPECT_EQ(bar->sweepPosition(), 1);
  EXPECT_EQ(row(bar, 4), "nnno");
}

TEST_F(ProgressBarTest, AnimateTwiceStartsOneSweepAndStopTwiceIsHarmless) {
  auto bar = levelBar();
  bar->setProgress(1);
  bar->animate(true);
  // This second reference allows comparing timers after the repeated call, and asking the old one
  // whether it runs once the bar has let go of it.
  auto timer = bar->progressTimer;
  bar->animate(true);
  EXPECT_EQ(bar->progressTimer, timer);
  // One step is 200 ms. A second timer would have moved the position to 2 here.
  h.advance(200);
  EXPECT_EQ(bar->sweepPosition(), 1);
  h.advance(400);
  EXPECT_EQ(bar->sweepPosition(), 3);
  EXPECT_EQ(row(bar, 3), "HLn");

  bar->animate(false);
  EXPECT_EQ(bar->progressTimer, nullptr);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(row(bar, 20), std::string(20, 'n'));  // band removed
  EXPECT_EQ(bar->sweepPosition(), 3);            // position kept
  bar->animate(false);
  h.advance(1000);
  EXPECT_EQ(bar->sweepPosition(), 3);
  EXPECT_EQ(row(bar, 20), std::string(20, 'n'));
}

TEST_F(ProgressBarTest, EmptiedAndStoppedShowsOnlyTheUnlitColour) {
  auto bar = levelBar();
  bar->setProgress(1);
  bar->animate(true);
  // Three steps put the highlight on block 1 and gLeft on block 2, so emptying the bar has a
  // visible band to clear. Stopping afterwards must not paint those blocks in the lit colour.
  h.advance(600);
  bar->setProgress(0);
  bar->animate(false);
  EXPECT_EQ(row(bar, 20), std::string(20, 'o'));
  EXPECT_EQ(fillOf(bar, 1), Fill{kClear});
}

TEST_F(ProgressBarTest, DestroyStopsTheSweepAndRemovesTheBlocks) {
  auto bar = levelBar();
  bar->setProgress(1);
  bar->animate(true);
  h.advance(400);
  // Both references are taken before destroy, which sets the bar's timer to null, so their end
  // state can still be checked.
  auto timer = bar->progressTimer;
  auto block = bar->blocks.front();
  bar->destroy();
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(bar->progressTimer, nullptr);
  EXPECT_EQ(bar->group->numChildren(), 0u);
  EXPECT_TRUE(block->isRemoved());
  h.advance(2000);
  EXPECT_EQ(bar->sweepPosition(), 2);  // no step after destroy
  bar->setProgress(1);                 // a late call on a destroyed bar does nothing harmful
  bar->destroy();
}

TEST_F(ProgressBarTest, RemovingTheGroupEndsTheSweep) {
  auto bar = levelBar();
  bar->setProgress(1);
  bar->animate(true);
  // Here destroy is not called: the sweep has to end because its group is gone. No time passes
  // before the removal, so a position of 0 shows that not one step was taken.
  auto timer = bar->progressTimer;
  bar->group->removeSelf();
  h.advance(1000);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(bar->sweepPosition(), 0);
}

}  // namespace
}  // namespace zumbelo
