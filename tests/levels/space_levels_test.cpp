// Checks the five Space level definitions against the theme's tables and board geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "levels/space/space_levels.h"
#include "tests/levels/level_checks.h"
#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

using levels_test::area;
using levels_test::coverRect;
using levels_test::kAreas;
using levels_test::Overlap;

const LevelDefinition& space(int n) { return spaceLevels().at(n - 1); }

TEST(SpaceLevels, FiveLevelsWithTheirNamesKeysAndConstants) {
  // What every Space level shares, the fifth included: the sound at the second touch, every
  // card below every star, cards in slot order and the pause parameter.
  constexpr const char* kSound = "Sound/Correct Answer.mp3";
  constexpr auto second = MatchSoundAt::SecondTouch;
  constexpr auto below = DrawOrder::CardsBelowCovers;
  levels_test::expectLevels(spaceLevels(), {"Space", "Theme2", "Spacelevel"},
                            {{
                                {kSound, second, 0, below, "anything"},
                                {kSound, second, 0, below, "anything"},
                                {kSound, second, 0, below, "anything"},
                                {kSound, second, 0, below, "anything"},
                                {kSound, second, 8000, below, "anything"},
                            }});
  for (const LevelDefinition& d : spaceLevels()) EXPECT_TRUE(d.cardOrder.empty()) << d.sceneName();
}

TEST(SpaceLevels, BackgroundsPerDeviceClass) {
  levels_test::expectBackgrounds(spaceLevels(), {"Space/iPad/spaceship-theme-bg.jpg",
                                                 "Space/iPhone5/spaceship-theme-bg_iPhone5.jpg",
                                                 "Space/iPhone/spaceship-theme-bg.jpg",
                                                 "Space/Android/spaceship-theme-bg.jpg",
                                                 "Space/Android/spaceship-theme-bg.jpg"});
}

TEST(SpaceLevels, DeckIsTheFirstPSpaceshipsAtTheirSizes) {
  // Every card is 120 wide (large) and 54 wide (small); the heights belong to the pictures.
  levels_test::expectDecks(spaceLevels(), {"Space/iPad/spaceship-", "", "Space/iPhone/spaceship-"},
                           {
                               {120, 74, 54, 33},  {120, 82, 54, 37},  {120, 85, 54, 38},  {120, 104, 54, 46},
                               {120, 95, 54, 42},  {120, 71, 54, 32},  {120, 113, 54, 50}, {120, 110, 54, 49},
                               {120, 76, 54, 34},  {120, 98, 54, 44},  {120, 71, 54, 32},  {120, 79, 54, 35},
                           });
}

TEST(SpaceLevels, StarCoversSlotBySlot) {
  // The star number of every slot; levels 1, 3 and 5 cycle 1..4, levels 2 and 4 are listed.
  auto cycle = [](int n) {
    std::vector<int> v;
    for (int k = 1; k <= n; ++k) v.push_back((k - 1) % 4 + 1);
    return v;
  };
  const std::vector<int> stars[5] = {
      cycle(8),
      {1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4},
      cycle(16),
      {1, 1, 3, 3, 4, 4, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 2, 2},
      cycle(24),
  };
  for (const LevelDefinition& d : spaceLevels()) {
    SCOPED_TRACE(d.sceneName());
    const std::vector<int>& want = stars[d.levelNumber - 1];
    ASSERT_EQ(d.slots.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
      const std::string file = "star-" + std::to_string(want[k]) + ".png";
      EXPECT_EQ(d.slots[k].coverLarge.path, file) << "slot " << k + 1;
      EXPECT_EQ(d.slots[k].coverSmall.path, file) << "slot " << k + 1;
    }
  }
  // A few sizes where the boards differ most; the overlap tables cross-check the rest.
  struct Cover {
    int level, slot;
    double lw, lh, sw, sh;
  };
  const Cover covers[] = {
      {1, 1, 123, 124, 54, 54},  {1, 5, 145, 144, 64, 64},  {2, 10, 185, 184, 81, 82},
      {3, 13, 185, 186, 81, 83}, {4, 13, 185, 186, 83, 82}, {4, 15, 105, 104, 46, 47},
      {5, 12, 145, 146, 65, 63}, {5, 19, 185, 186, 81, 83}, {5, 24, 123, 124, 55, 54},
  };
  for (const Cover& c : covers) {
    const Slot& s = space(c.level).slots.at(c.slot - 1);
    EXPECT_EQ(s.coverLarge.width, c.lw) << c.level << "/" << c.slot;
    EXPECT_EQ(s.coverLarge.height, c.lh) << c.level << "/" << c.slot;
    EXPECT_EQ(s.coverSmall.width, c.sw) << c.level << "/" << c.slot;
    EXPECT_EQ(s.coverSmall.height, c.sh) << c.level << "/" << c.slot;
  }
}

TEST(SpaceLevels, BoardPositions) {
  // Each board keeps the places of the one before (level 2 level 1's eight, level 4 level 3's
  // sixteen); only level 5 moves slots 1 and 12. The stars on them change from level to level.
  levels_test::expectBoardsGrow(spaceLevels(), {{5, {1, 12}}}, /*sameCovers=*/false);
  // Where the Space boards leave the Sea places.
  EXPECT_EQ(space(3).slots[12].dx, 2);
  EXPECT_EQ(space(3).slots[14].dx, 2.2);
  EXPECT_EQ(space(5).slots[23].dx, 1.8);
  EXPECT_EQ(space(5).slots[23].dy, 1.55);
  // Slot 1 of level 1 on the iPad and on the iPhone.
  const Slot& s = space(1).slots[0];
  EXPECT_NEAR(levels_test::slotX(s, area(RowIPad)), 210.41, 0.005);
  EXPECT_NEAR(levels_test::slotY(s, area(RowIPad)), 409.6, 1e-9);
  EXPECT_NEAR(levels_test::slotX(s, area(RowIPhone)), 87.67, 0.005);
  EXPECT_NEAR(levels_test::slotY(s, area(RowIPhone)), 192, 1e-9);
}

// Overlapping covers per device class; width 0 means the figure is not given for that class.
struct OverlapCase {
  int level, row;
  std::vector<Overlap> pairs;
};

std::vector<Overlap> names(std::initializer_list<std::pair<int, int>> v) {
  std::vector<Overlap> out;
  for (auto [a, b] : v) out.push_back({a, b, 0, 0});
  return out;
}

const std::vector<OverlapCase>& overlapCases() {
  static const std::vector<Overlap> l3iPhone = names({{2, 16}, {3, 13}, {4, 13}, {9, 10}, {13, 15}});
  static const std::vector<Overlap> l4iPhone =
      names({{1, 19}, {2, 16}, {3, 13}, {4, 13}, {5, 18}, {7, 20}, {8, 19}, {13, 15}});
  static const std::vector<Overlap> l5iPhone =
      names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {8, 21}, {8, 23},
             {9, 22}, {15, 24}, {16, 24}, {18, 19}, {19, 21}});
  static const std::vector<OverlapCase> cases = {
      {1, RowIPad, {{1, 5, 110.9, 17.0}}},
      {1, RowTallScreen, {}},
      {1, RowIPhone, {{1, 5, 49.4, 4.1}}},
      {1, RowTallIPhone, {}},
      {1, RowOther, {{1, 5, 49.4, 0.5}}},
      {2, RowIPad, {{9, 10, 101.3, 26.3}}},
      {2, RowTallScreen, {}},
      {2, RowIPhone, {{9, 10, 45.0, 9.0}}},
      {2, RowTallIPhone, {}},
      {2, RowOther, {{9, 10, 45.0, 5.2}}},
      {3,
       RowIPad,
       {{1, 5, 96.4, 3.0}, {2, 16, 13.5, 28.5}, {3, 13, 54.5, 37.2}, {4, 13, 123.0, 19.9},
        {9, 10, 104.8, 30.3}, {13, 15, 105.0, 32.2}}},
      {3, RowTallScreen, names({{2, 16}, {3, 13}, {13, 15}})},
      {3, RowIPhone, l3iPhone},
      {3, RowOther, l3iPhone},
      {3, RowTallIPhone, names({{2, 16}, {3, 13}, {13, 15}})},
      {4,
       RowIPad,
       {{1, 19, 3.6, 85.5}, {2, 16, 13.5, 28.5}, {3, 13, 54.5, 37.2}, {4, 13, 116.0, 15.9},
        {5, 18, 9.5, 83.6}, {7, 20, 39.7, 38.7}, {8, 19, 20.6, 21.2}, {9, 10, 73.8, 0.3},
        {13, 15, 105.0, 31.2}}},
      {4, RowTallScreen, names({{2, 16}, {3, 13}, {5, 18}, {7, 20}, {13, 15}})},
      {4, RowIPhone, l4iPhone},
      {4, RowOther, l4iPhone},
      {4, RowTallIPhone, names({{1, 19}, {2, 16}, {3, 13}, {5, 18}, {7, 20}, {13, 15}})},
      {5,
       RowIPad,
       {{1, 19, 20.6, 105.5}, {2, 16, 17.0, 32.5}, {3, 24, 66.2, 28.2}, {4, 22, 26.0, 124.0},
        {5, 18, 9.5, 83.6}, {7, 20, 39.7, 38.7}, {7, 22, 70.7, 47.5}, {8, 19, 40.6, 41.2},
        {8, 21, 0.6, 98.6}, {8, 23, 2.4, 22.2}, {9, 10, 73.8, 0.3}, {9, 22, 75.2, 19.1},
        {10, 12, 75.8, 7.3}, {13, 22, 17.0, 0.2}, {15, 24, 36.4, 22.2}, {18, 19, 105.0, 10.9},
        {19, 21, 105.0, 46.6}}},
      {5, RowTallScreen,
       names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {19, 21}})},
      {5, RowIPhone, l5iPhone},
      {5, RowOther,
       names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {8, 21}, {8, 23},
              {9, 22}, {15, 24}, {16, 24}, {19, 21}})},
      {5, RowTallIPhone,
       names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {8, 21},
              {16, 24}, {19, 21}})},
  };
  return cases;
}

TEST(SpaceLevels, CoverOverlapsPerDeviceClass) {
  ASSERT_EQ(overlapCases().size(), 25u);  // every level on every class
  // The figures are rounded to a tenth.
  for (const OverlapCase& c : overlapCases())
    levels_test::expectCoverOverlaps(space(c.level), area(c.row), c.pairs, 0.051, 0.051);
}

TEST(SpaceLevels, CoversThatReachPastTheContentArea) {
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

TEST(SpaceLevels, TurnedCardsReachUnderNeighbouringCovers) {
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
