// Checks the Toy theme's five level definitions and the boards they lay on every content area.
#include "levels/toy/toy_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/levels/level_checks.h"
#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

using levels_test::ContentArea;
using levels_test::Rect;
using levels_test::kAreas;

// Levels count from 1 and the list from 0, so toy(1) reads element 0. With at(), a number outside
// the list throws instead of reading past its end.
const LevelDefinition& toy(int n) { return toyLevels().at(n - 1); }

std::string where(int level, const ContentArea& a) {
  return "Toy_level" + std::to_string(level) + " on " + a.name;
}

TEST(ToyLevels, EachLevelHasItsSceneKeyCountsAndCountdown) {
  // The bell on every level as the pair leaves the board, no music fade, every box above every
  // toy; the fifth level too: only the Sea and Flower fifth levels pause with "".
  constexpr const char* kBell = "Sound/Bonus Points variation [ bell ].mp3";
  constexpr auto removed = MatchSoundAt::PairRemoved;
  constexpr auto below = DrawOrder::CardsBelowCovers;
  levels_test::expectLevels(toyLevels(), {"Toy", "Theme4", "Toylevel"},
                            {{
                                {kBell, removed, 0, below, "anything"},
                                {kBell, removed, 0, below, "anything"},
                                {kBell, removed, 0, below, "anything"},
                                {kBell, removed, 0, below, "anything"},
                                {kBell, removed, 0, below, "anything"},
                            }});
}

// Reads each field straight from the definitions, so a failure here names the single field that
// differs.
TEST(ToyLevels, SoundsDrawOrderAndPauseParameterAreTheThemes) {
  for (const LevelDefinition& d : toyLevels()) {
    SCOPED_TRACE(d.sceneName());
    EXPECT_EQ(d.matchSound, "Sound/Bonus Points variation [ bell ].mp3");
    EXPECT_EQ(d.matchSoundAt, MatchSoundAt::PairRemoved);
    EXPECT_EQ(d.musicFadeIn, 0);
    EXPECT_EQ(d.drawOrder, DrawOrder::CardsBelowCovers);
    EXPECT_EQ(d.pauseSampleVar, "anything");
  }
}

TEST(ToyLevels, BackgroundsPerDeviceClass) {
  levels_test::expectBackgrounds(toyLevels(), {"Toy/iPad/toys-theme-bg.jpg", "Toy/iPhone5/toys-theme-bg_iPhone5.jpg",
                                               "Toy/iPhone/toys-theme-bg.jpg", "Toy/Android/toys-theme-bg.jpg",
                                               "Toy/Android/toys-theme-bg.jpg"});
}

TEST(ToyLevels, DecksAreTheFirstToysWithASizePerPicture) {
  // Each row holds one picture: width and height in the large layout, then width and height in the
  // small one. Toy 1 is 89 x 100 large and 40 x 45 small. Twelve rows are enough for the fifth
  // level, whose 24 slots take 12 pairs; the smaller levels use the rows from the top.
  levels_test::expectDecks(toyLevels(), {"Toy/iPad/toy-", "", "Toy/iPhone/toy-"},
                           {
                               {89, 100, 40, 45}, {100, 96, 45, 43}, {61, 107, 28, 48}, {100, 81, 45, 36},
                               {100, 83, 45, 37}, {100, 82, 45, 37}, {67, 108, 30, 48}, {89, 107, 40, 48},
                               {100, 99, 45, 44}, {90, 107, 40, 48}, {90, 105, 40, 47}, {100, 94, 45, 42},
                           });
}

TEST(ToyLevels, BoxCoversAlternateByParityAtTheThemesHeight) {
  for (const LevelDefinition& d : toyLevels())
    for (size_t i = 0; i < d.slots.size(); ++i) {
      // Slots are numbered from 1 while the vector starts at 0, and parity is taken from the slot
      // number: element 0 is slot 1, which is odd and gets box-1.png.
      const int slot = static_cast<int>(i) + 1;
      SCOPED_TRACE(d.sceneName() + " slot " + std::to_string(slot));
      const Slot& s = d.slots[i];
      const char* box = slot % 2 == 1 ? "box-1.png" : "box-2.png";
      EXPECT_EQ(s.coverLarge.path, box);
      EXPECT_EQ(s.coverSmall.path, box);
      EXPECT_EQ(s.coverLarge.height, 100);
      EXPECT_EQ(s.coverSmall.height, 45);
      // Only the heights are pinned to exact values. The widths differ between the two boxes, so
      // here they must merely be above zero and smaller in the small layout than in the large one.
      EXPECT_GT(s.coverSmall.width, 0);
      EXPECT_LT(s.coverSmall.width, s.coverLarge.width);
    }
}

// Rows of each board top to bottom, each row's slots from left to right.
const std::vector<std::vector<int>> kRows[5] = {
    {{1}, {2, 3}, {5, 6}, {4}, {8, 7}},
    {{1, 9}, {11, 10, 2}, {12, 7}, {8, 6, 5}, {3, 4}},
    {{13, 9, 1}, {16, 10, 11, 15}, {12, 7, 6}, {8, 14, 5}, {3, 2, 4}},
    {{13, 9, 1}, {16, 10, 11, 2, 15}, {7, 6, 12, 14}, {5, 8, 18, 17}, {19, 3, 4, 20}},
    {{13, 9, 2, 1}, {16, 22, 15, 11, 10}, {23, 14, 12, 7, 6}, {5, 21, 18, 17, 8}, {20, 19, 3, 24, 4}},
};

TEST(ToyLevels, SlotsStandInFiveRowsFromLeftToRight) {
  // These are divisors of the height, so they fall as the rows go down: the same height divided by
  // 10.6 lies near the top, divided by 1.175 near the bottom. All five levels share them, and a
  // slot moved to another height must still land on one of these values.
  const double rowDy[5] = {10.6, 3.5, 2.1, 1.5, 1.175};
  for (const LevelDefinition& d : toyLevels()) {
    SCOPED_TRACE(d.sceneName());
    // A multiset keeps duplicates, so a slot listed twice in kRows shows up in the comparison at
    // the end, where a plain set would hide it.
    std::multiset<int> seen;
    for (int row = 0; row < 5; ++row) {
      // levelNumber runs from 1 to 5 and picks the board from a plain array without a range check,
      // so a sixth level needs its own entry in kRows first.
      const std::vector<int>& slots = kRows[d.levelNumber - 1][row];
      for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(slots[i]));
        seen.insert(slots[i]);
        EXPECT_DOUBLE_EQ(d.slots.at(slots[i] - 1).dy, rowDy[row]);
        // Further right means a smaller x divisor.
        if (i > 0) {
          EXPECT_LT(d.slots.at(slots[i] - 1).dx, d.slots.at(slots[i - 1] - 1).dx);
        }
      }
    }
    // Every slot from 1 to the level's count must have been met exactly once. A slot added to a
    // level but not to kRows fails here, as the loop above visits only the slots that kRows lists.
    std::multiset<int> all;
    for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) all.insert(k);
    EXPECT_EQ(seen, all);
  }
}

TEST(ToyLevels, CardsGoIntoTheViewRowByRowInTheLevelsOrder) {
  // Within a row the order need not run from left to right: level 2 starts with 9 and then 1,
  // though slot 1 stands to the left of slot 9. Level 1 has an empty order.
  const std::vector<int> expected[5] = {
      {},
      {9, 1, 2, 10, 11, 12, 7, 6, 5, 8, 3, 4},
      {9, 1, 13, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 3, 4, 2},
      {9, 1, 13, 2, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 17, 18, 3, 4, 19, 20},
      {1, 2, 9, 13, 10, 11, 15, 16, 22, 6, 7, 12, 14, 23, 17, 18, 5, 8, 21, 19, 4, 20, 3, 24},
  };
  for (const LevelDefinition& d : toyLevels()) {
    SCOPED_TRACE(d.sceneName());
    EXPECT_EQ(d.cardOrder, expected[d.levelNumber - 1]);
    // An empty order holds no slots at all, so the check that every slot occurs once would not fit
    // it.
    if (d.cardOrder.empty()) continue;
    // Every slot's card goes in exactly once, and the rows are laid top to bottom.
    levels_test::expectEverySlotOnce(d);
    // A smaller dy lies further down, so dy may stay equal within a row or fall, but never rise.
    // On level 2, slots 9 and 1 share 10.6, then 2, 10 and 11 share 3.5.
    for (size_t i = 1; i < d.cardOrder.size(); ++i)
      EXPECT_LE(d.slots[d.cardOrder[i] - 1].dy, d.slots[d.cardOrder[i - 1] - 1].dy)
          << "card of slot " << d.cardOrder[i];
  }
}

TEST(ToyLevels, NoCoversOverlapAndAllLieInsideEveryContentArea) {
  for (const LevelDefinition& d : toyLevels())
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(d.levelNumber, a));
      // Comparing the list as text makes a failure print which covers collide, not just that some
      // do.
      EXPECT_EQ(levels_test::pairList(levels_test::coverOverlaps(d, a)), "");
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k)
        EXPECT_TRUE(levels_test::insideArea(levels_test::coverRect(d, k, a), a)) << "cover of slot " << k;
    }
}

TEST(ToyLevels, NarrowestGapsBetweenCovers) {
  struct Case {
    int level, row;
    std::set<std::pair<int, int>> pairs;  // the closest pair, or pairs tied for it
    double gap;
    double tolerance;
  };
  // The tolerance follows the digits of the expected gap: 0.05 where one decimal is given, 0.005
  // where there are two. The tightest board is level 5 on the iPhone, where covers 10 and 11 stand
  // only 0.68 apart, so a small change to either slot or to a box width can make them touch.
  const Case cases[] = {
      {1, RowIPad, {{2, 3}}, 82.6, 0.05},
      {1, RowIPhone, {{2, 3}}, 30.9, 0.05},
      {2, RowIPad, {{3, 8}, {4, 5}}, 88.82, 0.005},
      {2, RowIPhone, {{10, 11}}, 35.50, 0.005},
      {3, RowIPad, {{1, 9}}, 40.39, 0.005},
      {3, RowTallScreen, {{1, 9}}, 45.81, 0.005},
      {3, RowIPhone, {{1, 9}}, 13.62, 0.005},
      {3, RowTallIPhone, {{1, 9}}, 13.62, 0.005},
      {3, RowOther, {{1, 9}}, 13.62, 0.005},
      {4, RowIPad, {{6, 7}}, 13.8, 0.05},
      {4, RowIPhone, {{6, 7}}, 2.5, 0.05},
      {5, RowIPad, {{10, 11}}, 9.44, 0.005},
      {5, RowIPhone, {{10, 11}}, 0.68, 0.005},
  };
  for (const Case& c : cases) {
    const ContentArea& a = levels_test::area(c.row);
    SCOPED_TRACE(where(c.level, a));
    const auto [i, j, g] = levels_test::narrowestGap(toy(c.level), a);
    // The pairs are stored with the lower slot first, and the lookup depends on that order. Level
    // 2 on the iPad accepts either 3 and 8 or 4 and 5, because the two gaps are tied and either
    // may be reported.
    EXPECT_TRUE(c.pairs.count({i, j})) << "closest covers " << i << " and " << j;
    EXPECT_NEAR(g, c.gap, c.tolerance);
  }
}

TEST(ToyLevels, CoversThatReachTheCountdownFrame) {
  struct Strip {
    int slot;
    double width[5], height[5];  // by device row; a width of 0 is not checked
  };
  struct Case {
    int level;
    std::vector<Strip> strips;
  };
  // One height per device row serves every strip, because the covers that reach the frame, slots
  // 1, 9 and 13, all stand in the top row with the same dy and the same cover height.
  const double heights[5] = {17.55, 2.19, 7.04, 3.44, 5.28};
  auto strip = [&](int slot, std::array<double, 5> w) {
    Strip s{slot, {}, {}};
    for (int r = 0; r < 5; ++r) s.width[r] = w[r], s.height[r] = heights[r];
    return s;
  };
  // A strip here means that the cover must reach the frame on all five areas. Level 1 has none. On
  // level 5 the widths are 0, so only which covers reach it and how far down they do are checked.
  const Case cases[] = {
      {1, {}},
      {2, {strip(1, {27.92, 21.21, 21.21, 25.53, 21.21})}},
      {3, {strip(13, {90, 40, 40, 90, 40})}},
      {4, {strip(13, {90.51, 44, 44, 90.20, 44})}},
      {5, {strip(9, {0, 0, 0, 0, 0}), strip(13, {0, 0, 0, 0, 0})}},
  };
  for (const Case& c : cases) {
    const LevelDefinition& d = toy(c.level);
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(c.level, a));
      const Rect frame = levels_test::frameRect(a);
      std::vector<int> reaching;
      // Slots are collected in rising order and compared as a vector, so the strips of a case must
      // be listed in rising order too, as 9 before 13 on level 5.
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k)
        if (levels_test::overlaps(levels_test::coverRect(d, k, a), frame)) reaching.push_back(k);
      std::vector<int> expected;
      for (const Strip& s : c.strips) expected.push_back(s.slot);
      EXPECT_EQ(reaching, expected);
      for (const Strip& s : c.strips) {
        const Rect shared = levels_test::intersection(levels_test::coverRect(d, s.slot, a), frame);
        if (s.width[a.row] > 0) {
          EXPECT_NEAR(shared.width(), s.width[a.row], 0.006) << "slot " << s.slot;
        }
        EXPECT_NEAR(shared.height(), s.height[a.row], 0.006) << "slot " << s.slot;
      }
    }
  }
}

using levels_test::cardsUnderCovers;
using levels_test::cardSizeOn;

TEST(ToyLevels, TurnedCardsStayClearOfOtherCoversOnTheFirstThreeLevels) {
  // Each toy of the deck is tried at its own size in every slot, as the shuffle may put any
  // picture anywhere.
  for (int level = 1; level <= 3; ++level) {
    const LevelDefinition& d = toy(level);
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(level, a));
      for (const CardSize& c : d.cardSizes) {
        const auto [w, h] = cardSizeOn(c, a);
        EXPECT_TRUE(cardsUnderCovers(d, a, w, h).empty()) << w << " x " << h;
      }
    }
  }
  // Level 1 keeps clear even of a card as wide and as tall as the widest and tallest toy.
  for (const ContentArea& a : kAreas) {
    SCOPED_TRACE(where(1, a));
    // Level 1 has 8 slots and so uses the first four toys. The width 100 comes from toys 2 and 4
    // and the height 107 from toy 3, which is only 61 wide, so this box is larger than any single
    // toy. In the small layout the same toys give 45 and 48.
    const double w = a.large ? 100 : 45, h = a.large ? 107 : 48;
    EXPECT_TRUE(cardsUnderCovers(toy(1), a, w, h).empty());
  }
}

TEST(ToyLevels, WhereTurnedCardsRunUnderNeighbouringCoversOnLevels4And5) {
  // Level 4: only in the small layout, a 45-wide card at slot 7 runs 1.5 under cover 6.
  {
    const LevelDefinition& d = toy(4);
    for (const ContentArea& a : kAreas)
      for (const CardSize& c : d.cardSizes) {
        SCOPED_TRACE(where(4, a));
        const auto [w, h] = cardSizeOn(c, a);
        std::set<std::pair<int, int>> expected;
        // In these pairs the card's slot comes first and the cover's second, so they are not
        // sorted: {7, 6} is the card of slot 7 under the cover of slot 6. The next narrower toys
        // are 40 wide and stay clear.
        if (!a.large && w == 45) expected = {{7, 6}};
        EXPECT_EQ(cardsUnderCovers(d, a, w, h), expected) << w << " x " << h;
      }
    const ContentArea& iphone = levels_test::area(RowIPhone);
    const Rect card7 = levels_test::slotRect(d, 7, iphone, 45, 45);
    const Rect card6 = levels_test::slotRect(d, 6, iphone, 45, 45);
    // Slot 7 stands to the left of slot 6. Cover 6 reaches 1 further towards it than a 45-wide
    // card in slot 6 does, hence 1.5 shared with the cover but 0.5 with the card.
    EXPECT_NEAR(levels_test::intersection(card7, levels_test::coverRect(d, 6, iphone)).width(), 1.5, 0.05);
    EXPECT_NEAR(levels_test::intersection(card7, card6).width(), 0.5, 0.05);
  }
  // Level 5 on the iPad and the iPhone content areas.
  {
    const LevelDefinition& d = toy(5);
    for (int row : {RowIPad, RowIPhone}) {
      const ContentArea& a = levels_test::area(row);
      for (int k = 1; k <= d.pairs(); ++k) {
        SCOPED_TRACE(where(5, a) + " toy-" + std::to_string(k));
        const CardSize& c = d.cardSizes[k - 1];
        const auto [w, h] = cardSizeOn(c, a);
        std::set<std::pair<int, int>> expected;
        if (a.large) {
          if (w == 100) expected = {{1, 2}, {13, 9}};
        } else {
          // Toys 3 and 7 are the narrow ones, 28 and 30 wide, and stay clear everywhere. The other
          // ten are 40 or 45 wide and run under three neighbours; those of 45 also reach cover 4
          // from slot 24.
          if (k != 3 && k != 7) expected = {{1, 2}, {13, 9}, {10, 11}};
          if (w == 45) expected.insert({24, 4});
        }
        EXPECT_EQ(cardsUnderCovers(d, a, w, h), expected);
      }
    }
    // Two 100-wide cards face up in slots 1 and 2 share a strip 4.52 wide.
    const ContentArea& ipad = levels_test::area(RowIPad);
    const Rect card1 = levels_test::slotRect(d, 1, ipad, 100, 100);
    const Rect card2 = levels_test::slotRect(d, 2, ipad, 100, 100);
    // Two equal cards that share 4.52 of their 100 have left edges 95.48 apart, so toys 89 or 90
    // wide in these slots do not meet each other.
    EXPECT_NEAR(levels_test::intersection(card1, card2).width(), 4.52, 0.005);
  }
}

}  // namespace
}  // namespace zumbelo
