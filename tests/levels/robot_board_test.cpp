// Board geometry particular to the Robot levels: face-up cards that overlap, covers clear of the bar and the pause button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "levels/robot/robot_levels.h"
#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

using levels_test::area;
using levels_test::coverOverlaps;
using levels_test::coverRect;
using levels_test::kAreas;
using levels_test::Overlap;
using levels_test::pairList;
using levels_test::Rect;

const LevelDefinition& robot(int n) { return robotLevels().at(n - 1); }

TEST(RobotBoards, FaceUpCardsOverlapWhereCoversDo) {
  const auto& iPad = area(RowIPad);
  auto position = [](const LevelDefinition& d, int slot) {
    return std::find(d.cardOrder.begin(), d.cardOrder.end(), slot) - d.cardOrder.begin();
  };
  // Overlapping card pairs on the iPad, how much they share, and which card shows on top.
  struct CardCase {
    int level, a, b;
    double width;  // 0: not given
    int onTop;
  };
  const CardCase cases[] = {
      {4, 3, 20, 6.44, 20}, {4, 4, 19, 4.02, 19}, {4, 5, 18, 6.44, 18}, {4, 8, 17, 4.02, 17},
      {5, 3, 19, 6.44, 3},  {5, 5, 18, 0, 5},     {5, 8, 17, 6.44, 8},  {5, 15, 22, 0.17, 0},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " slots " + std::to_string(c.a) + "-" + std::to_string(c.b));
    const LevelDefinition& d = robot(c.level);
    const Rect i = levels_test::intersection(levels_test::cardRect(d, c.a, 1, iPad), levels_test::cardRect(d, c.b, 1, iPad));
    ASSERT_GT(i.width(), 0);
    ASSERT_GT(i.height(), 0);
    if (c.width > 0) {
      EXPECT_NEAR(i.width(), c.width, 0.006);
    }
    if (c.onTop != 0) {
      const int other = c.onTop == c.a ? c.b : c.a;
      EXPECT_GT(position(d, c.onTop), position(d, other));
    }
  }
  // On the iPad exactly the pairs whose covers overlap have overlapping cards.
  for (int n = 1; n <= 5; ++n) {
    const LevelDefinition& d = robot(n);
    std::vector<Overlap> cards;
    for (int a = 1; a <= static_cast<int>(d.slots.size()); ++a) {
      for (int b = a + 1; b <= static_cast<int>(d.slots.size()); ++b) {
        if (levels_test::overlaps(levels_test::cardRect(d, a, 1, iPad), levels_test::cardRect(d, b, 1, iPad)))
          cards.push_back({a, b, 0, 0});
      }
    }
    EXPECT_EQ(pairList(cards), pairList(coverOverlaps(d, iPad))) << n;
  }
}

// The smallest clear space between any two covers of a level.
double smallestGap(const LevelDefinition& d, const levels_test::ContentArea& a) {
  return std::get<2>(levels_test::narrowestGap(d, a));
}

TEST(RobotBoards, CoversStayOnTheBoardAndClearOfTheBar) {
  for (const LevelDefinition& d : robotLevels())
    for (const auto& a : kAreas) {
      SCOPED_TRACE(d.sceneName() + " on " + a.name);
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
        const Rect r = coverRect(d, k, a);
        EXPECT_GE(r.left, 0) << k;
        EXPECT_GE(r.top, 0) << k;
        EXPECT_LE(r.right, a.width) << k;
        EXPECT_LE(r.bottom, a.height) << k;
        EXPECT_FALSE(levels_test::overlaps(r, levels_test::frameRect(a))) << k;
      }
    }
  // Narrowest gaps on the first three boards, iPad and iPhone.
  EXPECT_NEAR(smallestGap(robot(1), area(RowIPad)), 25.5, 0.05);
  EXPECT_NEAR(smallestGap(robot(1), area(RowIPhone)), 19.2, 0.05);
  EXPECT_NEAR(smallestGap(robot(2), area(RowIPad)), 9.0, 0.05);
  EXPECT_NEAR(smallestGap(robot(2), area(RowIPhone)), 11.4, 0.05);
  EXPECT_NEAR(smallestGap(robot(3), area(RowIPad)), 9.0, 0.05);
  EXPECT_NEAR(smallestGap(robot(3), area(RowIPhone)), 5.5, 0.05);
  // Level 2's lowest covers end just above the bottom edge.
  EXPECT_NEAR(area(RowIPad).height - coverRect(robot(2), 3, area(RowIPad)).bottom, 8.6, 0.05);
  EXPECT_NEAR(area(RowIPhone).height - coverRect(robot(2), 3, area(RowIPhone)).bottom, 7.6, 0.05);
  // Level 4's first row begins below the bar's frame.
  EXPECT_NEAR(coverRect(robot(4), 1, area(RowIPad)).top, 70.7, 0.05);
  EXPECT_NEAR(levels_test::frameRect(area(RowIPad)).bottom, 64.2, 0.05);
}

TEST(RobotBoards, CoversNearestThePauseButton) {
  // The pause button is centred at (width / 1.1, height / 13.5).
  auto pauseX = [](const levels_test::ContentArea& a) { return a.width / 1.1; };
  auto pauseY = [](const levels_test::ContentArea& a) { return a.height / 13.5; };
  const auto& iPad = area(RowIPad);
  const auto& iPhone = area(RowIPhone);
  EXPECT_NEAR(pauseX(iPad) - coverRect(robot(4), 2, iPad).right, 76.3, 0.05);
  EXPECT_NEAR(pauseX(iPhone) - coverRect(robot(4), 2, iPhone).right, 31.9, 0.05);
  EXPECT_NEAR(pauseX(iPad) - coverRect(robot(5), 1, iPad).right, 15.7, 0.05);
  EXPECT_NEAR(pauseX(iPhone) - coverRect(robot(5), 1, iPhone).right, 6.6, 0.05);
  EXPECT_LT(coverRect(robot(5), 1, iPad).top, pauseY(iPad));
  EXPECT_NEAR(coverRect(robot(5), 1, iPhone).top - pauseY(iPhone), 1.2, 0.05);
}

}  // namespace
}  // namespace zumbelo
