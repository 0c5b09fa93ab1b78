// Board geometry particular to the Toy levels: covers inside every area, gaps, the countdown frame, turned cards.
#include "levels/toy/toy_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

using levels_test::ContentArea;
using levels_test::Rect;
using levels_test::kAreas;

// Levels count from 1 but the list from 0, and `at` throws for a number outside it: toy(0) ends
// the test rather than reading beyond the list.
const LevelDefinition& toy(int n) { return toyLevels().at(n - 1); }

std::string where(int level, const ContentArea& a) {
  return "Toy_level" + std::to_string(level) + " on " + a.name;
}

TEST(ToyBoards, EveryCoverLiesInsideEveryContentArea) {
  for (const LevelDefinition& d : toyLevels())
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(d.levelNumber, a));
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k)
        EXPECT_TRUE(levels_test::insideArea(levels_test::coverRect(d, k, a), a)) << "cover of slot " << k;
    }
}

TEST(ToyBoards, NarrowestGapsBetweenCovers) {
  struct Case {
    int level, row;
    // Looked up exactly as narrowestGap returns it, so the smaller slot stands first. Where two
    // gaps tie, either pair passes.
    std::set<std::pair<int, int>> pairs;  // the closest pair, or pairs tied for it
    double gap;
    // Half of the last digit given: 82.6 is held to 0.05, 88.82 to 0.005.
    double tolerance;
  };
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
    EXPECT_TRUE(c.pairs.count({i, j})) << "closest covers " << i << " and " << j;
    EXPECT_NEAR(g, c.gap, c.tolerance);
  }
}

TEST(ToyBoards, CoversThatReachTheCountdownFrame) {
  struct Strip {
    int slot;
    // Indexed by ContentArea::row, so the five figures must keep the order of the device rows.
    double width[5], height[5];  // by device row; a width of 0 is not checked
  };
  struct Case {
    int level;
    std::vector<Strip> strips;
  };
  // One height per device row serves every strip, because the covers listed all stand in the top
  // row and have the theme's one height, 100 large or 45 small.
  const double heights[5] = {17.55, 2.19, 7.04, 3.44, 5.28};
  auto strip = [&](int slot, std::array<double, 5> w) {
    Strip s{slot, {}, {}};
    for (int r = 0; r < 5; ++r) s.width[r] = w[r], s.height[r] = heights[r];
    return s;
  };
  // Slots must be listed in ascending order, since the lists are compared element by element. The
  // empty list for level 1 demands that no cover touches the frame there.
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
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k)
        if (levels_test::overlaps(levels_test::coverRect(d, k, a), frame)) reaching.push_back(k);
      std::vector<int> expected;
      for (const Strip& s : c.strips) expected.push_back(s.slot);
      // The whole list is compared, so an additional cover reaching the frame fails just as a
      // missing one does.
      EXPECT_EQ(reaching, expected);
      for (const Strip& s : c.strips) {
        const Rect shared = levels_test::intersection(levels_test::coverRect(d, s.slot, a), frame);
        // Level 5 gives its widths as 0; without this guard they would be read as an expected
        // overlap of no width, which a reaching cover cannot have.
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

TEST(ToyBoards, TurnedCardsStayClearOfOtherCoversOnTheFirstThreeLevels) {
  for (int level = 1; level <= 3; ++level) {
    const LevelDefinition& d = toy(level);
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(level, a));
      for (const CardSize& c : d.cardSizes) {
        const auto [w, h] = cardSizeOn(c, a);
        // The result holds (card slot, cover slot) pairs and leaves out a card's own cover, which
        // it would otherwise nearly always meet.
        EXPECT_TRUE(cardsUnderCovers(d, a, w, h).empty()) << w << " x " << h;
      }
    }
  }
  // Level 1 keeps clear even of a card as wide and as tall as the widest and tallest toy.
  for (const ContentArea& a : kAreas) {
    SCOPED_TRACE(where(1, a));
    // Level 1 deals toys 1 to 4: the width 100 comes from toys 2 and 4, the height 107 from toy 3.
    // No single card has both, so this box is stricter than any real one.
    const double w = a.large ? 100 : 45, h = a.large ? 107 : 48;
    EXPECT_TRUE(cardsUnderCovers(toy(1), a, w, h).empty());
  }
}

TEST(ToyBoards, WhereTurnedCardsRunUnderNeighbouringCoversOnLevels4And5) {
  // Level 4: only in the small layout, a 45-wide card at slot 7 runs 1.5 under cover 6.
  {
    const LevelDefinition& d = toy(4);
    for (const ContentArea& a : kAreas)
      for (const CardSize& c : d.cardSizes) {
        SCOPED_TRACE(where(4, a));
        const auto [w, h] = cardSizeOn(c, a);
        std::set<std::pair<int, int>> expected;
        // The next narrower small cards are 40 wide. They reach 2.5 less to each side, so the 1.5
        // overlap turns into a gap of 1.
        if (!a.large && w == 45) expected = {{7, 6}};
        EXPECT_EQ(cardsUnderCovers(d, a, w, h), expected) << w << " x " << h;
      }
    const ContentArea& iphone = levels_test::area(RowIPhone);
    const Rect card7 = levels_test::slotRect(d, 7, iphone, 45, 45);
    const Rect card6 = levels_test::slotRect(d, 6, iphone, 45, 45);
    EXPECT_NEAR(levels_test::intersection(card7, levels_test::coverRect(d, 6, iphone)).width(), 1.5, 0.05);
    // Card 6 shares 1 less with card 7 than cover 6 does, as that cover extends 1 further on each
    // side than a 45-wide card.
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
          // Pairs have a direction: card 1 runs under cover 2, yet card 2 stays clear of cover 1,
          // because cover 2 is the wider.
          if (w == 100) expected = {{1, 2}, {13, 9}};
        } else {
          // Toys 3 and 7 are only 28 and 30 wide in the small layout; the others are 40 or 45, and
          // just the 45-wide ones also reach from slot 24 under cover 4.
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
    // The two centres are 95.48 apart, and 100 - 95.48 = 4.52.
    EXPECT_NEAR(levels_test::intersection(card1, card2).width(), 4.52, 0.005);
  }
}

}  // namespace
}  // namespace zumbelo
