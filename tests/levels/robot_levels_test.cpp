// Checks the five Robot level definitions against the theme's tables and board geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "levels/robot/robot_levels.h"
#include "tests/levels/level_checks.h"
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

// Compares the level table from robotLevels() with expected values written out by hand. The first
// tests read the definitions directly: sounds, pictures, box numbers, rows and card order. The
// later ones turn slots into rectangles through the overlaps.h helpers, since a slot holds
// divisors of the board size and its position differs per device class. Levels and slots count
// from 1 throughout, so each lookup subtracts 1, and a level number outside the table throws from
// at(). The tests share no mutable state and can run in any order.
const LevelDefinition& robot(int n) { return robotLevels().at(n - 1); }

// The five rows follow level order and differ in one place: the fourth has 8000 where the others
// have 0.
TEST(RobotLevels, FiveLevelsWithTheirNamesKeysAndConstants) {
  // The bell rings as the pair is removed, on every level; level 5 too keeps every card below
  // every cover and pauses with "anything".
  constexpr const char* kBell = "Sound/Bonus Points variation [ bell ].mp3";
  constexpr auto removed = MatchSoundAt::PairRemoved;
  constexpr auto below = DrawOrder::CardsBelowCovers;
  levels_test::expectLevels(robotLevels(), {"Robot", "Theme3", "Robotlevel"},
                            {{
                                {kBell, removed, 0, below, "anything"},
                                {kBell, removed, 0, below, "anything"},
                                {kBell, removed, 0, below, "anything"},
                                {kBell, removed, 8000, below, "anything"},
                                {kBell, removed, 0, below, "anything"},
                            }});
}

// The fourth and fifth of the five paths name the same picture.
TEST(RobotLevels, BackgroundsPerDeviceClass) {
  levels_test::expectBackgrounds(robotLevels(), {"Robot/iPad/robot-theme-bg_ipad.jpg",
                                                 "Robot/iPhone5/robot-theme-bg_iPhone5.jpg",
                                                 "Robot/iPhone/robot-theme-bg.jpg",
                                                 "Robot/Android/robot-theme-bg.jpg",
                                                 "Robot/Android/robot-theme-bg.jpg"});
}

// Twelve equal entries, one per pair image, enough for the 24 slots of level 5. Because the sizes
// are all equal, the overlap test below can measure with pair image 1 alone.
TEST(RobotLevels, DeckOfTheFirstPRobotsAtOneCardSize) {
  levels_test::expectDecks(robotLevels(), {"Robot/iPad/robot", "_ipad", "Robot/iPhone/robot"},
                           std::vector<CardSize>(12, CardSize{104, 165, 46, 74}));
}

// The two rules are one step apart: slots 1, 2, 3, 4 take boxes 1, 2, 3, 1 on level 1, but 2, 3,
// 1, 2 on levels 2 to 5. Large and small pictures of a slot must show the same box number.
TEST(RobotLevels, BoxCoversByEachLevelsRule) {
  for (const LevelDefinition& d : robotLevels()) {
    SCOPED_TRACE(d.sceneName());
    for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
      // Level 1 counts 1, 2, 3 from slot 1; levels 2 to 5 take (slot mod 3) + 1.
      const int box = d.levelNumber == 1 ? (k - 1) % 3 + 1 : k % 3 + 1;
      const Slot& s = d.slots[k - 1];
      EXPECT_EQ(s.coverLarge.path, "box" + std::to_string(box) + "_ipad.png") << "slot " << k;
      EXPECT_EQ(s.coverSmall.path, "box" + std::to_string(box) + ".png") << "slot " << k;
      EXPECT_EQ(s.coverLarge.width, 106);
      EXPECT_EQ(s.coverLarge.height, 169);
      EXPECT_EQ(s.coverSmall.width, 44);
      EXPECT_EQ(s.coverSmall.height, 72);
    }
  }
}

// Rows top to bottom, each read left to right, as the boards are described.
TEST(RobotLevels, BoardRows) {
  const std::vector<std::vector<int>> rows[5] = {
      {{1}, {2, 3}, {5, 4, 6}, {8, 7}},
      {{1, 9, 2}, {10, 11}, {7, 12, 6}, {8, 5}, {3, 4}},
      {{1, 13, 9, 2}, {16, 10, 11, 15}, {7, 12, 6, 14}, {8, 5}, {3, 4}},
      {{1, 13, 9, 2}, {16, 10, 11, 15}, {7, 12, 6, 14}, {17, 8, 5, 18}, {19, 4, 3, 20}},
      {{21, 13, 9, 2, 1}, {16, 22, 15, 11, 10}, {24, 23, 14, 12, 7, 6}, {5, 18, 17, 8}, {20, 4, 19, 3}},
  };
  for (const LevelDefinition& d : robotLevels()) {
    SCOPED_TRACE(d.sceneName());
    // A larger divisor lies higher (y) or further left (x).
    std::map<double, std::vector<int>, std::greater<double>> byRow;
    // Rows are grouped by exact equality of dy, so slots meant for one row must carry the
    // identical divisor; a tiny difference would split the row in two.
    for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) byRow[d.slots[k - 1].dy].push_back(k);
    std::vector<std::vector<int>> got;
    for (auto& [dy, slots] : byRow) {
      // The map already yields rows from the top down, as its keys descend; only the order within
      // a row is left to sort.
      std::sort(slots.begin(), slots.end(),
                [&](int a, int b) { return d.slots[a - 1].dx > d.slots[b - 1].dx; });
      got.push_back(slots);
    }
    EXPECT_EQ(got, rows[d.levelNumber - 1]);
  }
}

// Later entries are drawn over earlier ones, which the onTop cases of the next test rely on.
// Levels 1 to 3 leave the list empty.
TEST(RobotLevels, CardOrderOfLevelsFourAndFive) {
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(robot(n).cardOrder.empty()) << n;
  const std::vector<int> order4 = {9, 1, 13, 2, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 17, 18, 3, 4, 19, 20};
  const std::vector<int> order5 = {1, 2, 9, 13, 21, 10, 11, 15, 16, 22, 6, 7,
                                   12, 14, 23, 24, 17, 18, 5, 8, 19, 4, 20, 3};
  EXPECT_EQ(robot(4).cardOrder, order4);
  EXPECT_EQ(robot(5).cardOrder, order5);
  for (int n : {4, 5}) levels_test::expectEverySlotOnce(robot(n));
}

TEST(RobotLevels, FaceUpCardsOverlapWhereCoversDo) {
  const auto& iPad = area(RowIPad);
  // Index of a slot in the drawing order. A slot missing from cardOrder would give the list's size
  // and so count as topmost, so the lists must hold every slot.
  auto position = [](const LevelDefinition& d, int slot) {
    return std::find(d.cardOrder.begin(), d.cardOrder.end(), slot) - d.cardOrder.begin();
  };
  // Overlapping card pairs on the iPad, how much they share, and which card shows on top.
  struct CardCase {
    int level, a, b;
    double width;  // 0: not given
    int onTop;
  };
  // Card and cover share a centre, and the card is 104 wide against 106, so side by side cards
  // share 2 less than their covers. Level 4, slots 3 and 20: covers share 8.44, centres are 97.56
  // apart, cards share 104 - 97.56 = 6.44.
  const CardCase cases[] = {
      {4, 3, 20, 6.44, 20}, {4, 4, 19, 4.02, 19}, {4, 5, 18, 6.44, 18}, {4, 8, 17, 4.02, 17},
      {5, 3, 19, 6.44, 3},  {5, 5, 18, 0, 5},     {5, 8, 17, 6.44, 8},  {5, 15, 22, 0.17, 0},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " slots " + std::to_string(c.a) + "-" + std::to_string(c.b));
    const LevelDefinition& d = robot(c.level);
    const Rect i = levels_test::intersection(levels_test::cardRect(d, c.a, 1, iPad), levels_test::cardRect(d, c.b, 1, iPad));
    // Both sides must be positive before the width means anything; a failure here ends the whole
    // test, not just this case.
    ASSERT_GT(i.width(), 0);
    ASSERT_GT(i.height(), 0);
    if (c.width > 0) {
      EXPECT_NEAR(i.width(), c.width, 0.006);
    }
    if (c.onTop != 0) {
      const int other = c.onTop == c.a ? c.b : c.a;
      // Example: on level 5 slot 3 is last in the order (index 23) and slot 19 is at index 20, so
      // card 3 covers card 19.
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
    // Only slot numbers are compared, so the zero sizes above do not matter. The match holds while
    // no side by side covers share 2 or less; the narrowest such band is 2.17, at slots 15 and 22
    // of level 5.
    EXPECT_EQ(pairList(cards), pairList(coverOverlaps(d, iPad))) << n;
  }
}

TEST(RobotLevels, CoverOverlapsPerDeviceClass) {
  // Full-height bands by these widths; the tall iPhone and the other class share the iPhone widths.
  struct Band {
    int a, b;
    double iPad, iPhone, tallScreen;  // tallScreen 0: no overlap there
  };
  const std::vector<Band> bands4 = {
      {3, 20, 8.44, 3.35, 4.37}, {4, 19, 6.02, 2.34, 1.85}, {5, 18, 8.44, 3.35, 4.37}, {8, 17, 6.02, 2.34, 1.85}};
  const std::vector<Band> bands5 = {
      {3, 19, 8.44, 3.35, 4.37},  {4, 20, 6.02, 2.34, 1.85},  {5, 18, 6.02, 2.34, 1.85},
      {6, 7, 8.35, 3.31, 4.28},   {7, 12, 7.79, 3.08, 3.7},   {8, 17, 8.44, 3.35, 4.37},
      {11, 15, 5.07, 1.95, 0.87}, {12, 14, 6.97, 2.74, 2.84}, {14, 23, 6.18, 2.41, 2.02},
      {15, 22, 2.17, 0.74, 0},    {23, 24, 3.14, 1.14, 0},
  };
  for (const LevelDefinition& d : robotLevels())
    for (const auto& a : kAreas) {
      SCOPED_TRACE(d.sceneName() + " on " + a.name);
      std::vector<Overlap> want;
      // Levels 1 to 3 have no table, so they are expected to have no overlapping covers at all.
      const std::vector<Band>* bands = d.levelNumber == 4 ? &bands4 : d.levelNumber == 5 ? &bands5 : nullptr;
      for (const Band& b : bands ? *bands : std::vector<Band>{}) {
        const double w = a.row == RowIPad ? b.iPad : a.row == RowTallScreen ? b.tallScreen : b.iPhone;
        // A zero drops the pair: on the tall screen slots 15-22 and 23-24 of level 5 stand apart.
        if (w > 0) want.push_back({b.a, b.b, w, a.large ? 169.0 : 72.0});
      }
      // Widths are given to a hundredth; the bands are the covers' full height.
      levels_test::expectCoverOverlaps(d, a, want, 0.006, 0);
    }
}

// The smallest clear space between any two covers of a level.
double smallestGap(const LevelDefinition& d, const levels_test::ContentArea& a) {
  // The gap counts the larger of the two axis distances, so covers side by side in one row are
  // measured by their horizontal distance alone.
  return std::get<2>(levels_test::narrowestGap(d, a));
}

TEST(RobotLevels, CoversStayOnTheBoardAndClearOfTheBar) {
  for (const LevelDefinition& d : robotLevels())
    for (const auto& a : kAreas) {
      SCOPED_TRACE(d.sceneName() + " on " + a.name);
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
        const Rect r = coverRect(d, k, a);
        EXPECT_GE(r.left, 0) << k;
        EXPECT_GE(r.top, 0) << k;
        EXPECT_LE(r.right, a.width) << k;
        EXPECT_LE(r.bottom, a.height) << k;
        // Touching edges pass, as an overlap needs a common area above zero.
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
  // Slot 3 stands for the whole bottom row, since slot 4 shares its height divisor.
  EXPECT_NEAR(area(RowIPhone).height - coverRect(robot(2), 3, area(RowIPhone)).bottom, 7.6, 0.05);
  // Level 4's first row begins below the bar's frame.
  EXPECT_NEAR(coverRect(robot(4), 1, area(RowIPad)).top, 70.7, 0.05);
  // Together these leave 70.7 - 64.2 = 6.5 between frame and covers.
  EXPECT_NEAR(levels_test::frameRect(area(RowIPad)).bottom, 64.2, 0.05);
}

// Slot 2 on level 4 and slot 1 on level 5 are the rightmost covers of their top rows. Distances
// run to the button's centre, not its edge.
TEST(RobotLevels, CoversNearestThePauseButton) {
  // The pause button is centred at (width / 1.1, height / 13.5).
  auto pauseX = [](const levels_test::ContentArea& a) { return a.width / 1.1; };
  auto pauseY = [](const levels_test::ContentArea& a) { return a.height / 13.5; };
  const auto& iPad = area(RowIPad);
  const auto& iPhone = area(RowIPhone);
  EXPECT_NEAR(pauseX(iPad) - coverRect(robot(4), 2, iPad).right, 76.3, 0.05);
  EXPECT_NEAR(pauseX(iPhone) - coverRect(robot(4), 2, iPhone).right, 31.9, 0.05);
  EXPECT_NEAR(pauseX(iPad) - coverRect(robot(5), 1, iPad).right, 15.7, 0.05);
  EXPECT_NEAR(pauseX(iPhone) - coverRect(robot(5), 1, iPhone).right, 6.6, 0.05);
  // On the iPad this cover starts above the button's centre line, on the iPhone 1.2 below it.
  EXPECT_LT(coverRect(robot(5), 1, iPad).top, pauseY(iPad));
  EXPECT_NEAR(coverRect(robot(5), 1, iPhone).top - pauseY(iPhone), 1.2, 0.05);
}

}  // namespace
}  // namespace zumbelo
