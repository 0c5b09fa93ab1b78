// Board geometry particular to the Space levels: covers past the content area, turned cards under stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/space/space_levels.h"
#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

using levels_test::area;
using levels_test::coverRect;
using levels_test::kAreas;

const LevelDefinition& space(int n) { return spaceLevels().at(n - 1); }

TEST(SpaceBoards, CoversThatReachPastTheContentArea) {
  // How far each cover sticks out (left, right); every other cover lies inside the area.
  struct Out {
    int level, row, slot;
    double left, right;
  };
  const Out outs[] = {
      {3, RowIPad, 12, 0, 22.7},      {3, RowTallScreen, 12, 0, 19.8}, {3, RowIPhone, 12, 0, 11.9},
      {3, RowTallIPhone, 12, 0, 11.9}, {3, RowOther, 12, 0, 11.9},      {4, RowIPad, 12, 0, 22.7},
      {4, RowTallScreen, 12, 0, 19.8}, {4, RowIPhone, 12, 0, 11.4},     {4, RowTallIPhone, 12, 0, 11.4},
      {4, RowOther, 12, 0, 11.4},      {5, RowIPad, 12, 0, 2.7},        {5, RowIPhone, 12, 0, 3.4},
      {5, RowTallIPhone, 12, 0, 3.4},  {5, RowOther, 12, 0, 3.4},       {5, RowIPad, 19, 9.0, 0},
      {5, RowTallScreen, 19, 5.5, 0},  {5, RowIPhone, 19, 5.7, 0},      {5, RowTallIPhone, 19, 5.7, 0},
      {5, RowOther, 19, 5.7, 0},
  };
  for (const LevelDefinition& d : spaceLevels())
    for (const auto& a : kAreas)
      for (int slot = 1; slot <= static_cast<int>(d.slots.size()); ++slot) {
        SCOPED_TRACE(d.sceneName() + " on " + a.name + ", slot " + std::to_string(slot));
        double left = 0, right = 0;
        for (const Out& o : outs) {
          if (o.level == d.levelNumber && o.row == a.row && o.slot == slot) left = o.left, right = o.right;
        }
        const levels_test::Rect r = coverRect(d, slot, a);
        EXPECT_NEAR(std::max(0.0, -r.left), left, 0.051);
        EXPECT_NEAR(std::max(0.0, r.right - a.width), right, 0.051);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.bottom, a.height);
        // Nothing reaches the countdown bar's frame on levels 1 to 4.
        if (d.levelNumber <= 4) {
          EXPECT_FALSE(levels_test::overlaps(r, levels_test::frameRect(a)));
        }
      }
}

TEST(SpaceBoards, TurnedCardsReachUnderNeighbouringCovers) {
  // With every card below every cover, these cards stay partly hidden on the iPad.
  const auto& iPad = area(RowIPad);
  // Level 1: the card of pair image 4 at slot 1 reaches up to y 357.6 under cover 5 (ends at 364.6).
  EXPECT_NEAR(levels_test::cardRect(space(1), 1, 4, iPad).top, 357.6, 0.01);
  EXPECT_NEAR(coverRect(space(1), 5, iPad).bottom, 364.57, 0.01);
  EXPECT_TRUE(levels_test::overlaps(levels_test::cardRect(space(1), 1, 4, iPad), coverRect(space(1), 5, iPad)));
  // Level 2: any card at slot 9 reaches into cover 10 (from y 476.9), by 3.8 (image 6) to 20.3 (image 4).
  const levels_test::Rect cover10 = coverRect(space(2), 10, iPad);
  EXPECT_NEAR(cover10.top, 476.9, 0.05);
  double least = 1e9, most = 0;
  for (int pair = 1; pair <= 6; ++pair) {
    const levels_test::Rect card = levels_test::cardRect(space(2), 9, pair, iPad);
    EXPECT_TRUE(levels_test::overlaps(card, cover10)) << pair;
    least = std::min(least, card.bottom - cover10.top);
    most = std::max(most, card.bottom - cover10.top);
  }
  EXPECT_NEAR(least, 3.8, 0.05);
  EXPECT_NEAR(most, 20.3, 0.05);
  // Levels 3 and 4: the tallest card at slot 4 reaches y 376.5, cover 13 begins at 362.1.
  for (int level : {3, 4}) {
    EXPECT_NEAR(levels_test::cardRect(space(level), 4, 7, iPad).bottom, 376.5, 0.01) << level;
    EXPECT_NEAR(coverRect(space(level), 13, iPad).top, 362.1, 0.05) << level;
  }
  // Level 5: whatever card lies at slot 3, cover 24 hides part of it.
  for (int pair = 1; pair <= 12; ++pair)
    EXPECT_TRUE(levels_test::overlaps(levels_test::cardRect(space(5), 3, pair, iPad), coverRect(space(5), 24, iPad)))
        << pair;
}

}  // namespace
}  // namespace zumbelo
