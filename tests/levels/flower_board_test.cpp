// Board geometry particular to the Flower levels: gaps, covers and turned cards past the edge or under other covers.
#include "levels/flower/flower_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

using levels_test::ContentArea;
using levels_test::Rect;
using levels_test::kAreas;

// Level numbers start at 1 and the list at 0, so flower(4) reads index 3. at() throws for a number
// outside the list, which fails the running test instead of reading past the end.
const LevelDefinition& flower(int n) { return flowerLevels().at(n - 1); }

std::string where(int level, const ContentArea& a) {
  return "Flower_level" + std::to_string(level) + " on " + a.name;
}

TEST(FlowerBoards, GapsBetweenCoversThatDoNotMeet) {
  struct Case {
    int level, row, a, b;
    double gap, tolerance;
    bool narrowest;  // no two covers of the board stand closer
  };
  // Each tolerance is half a unit of the last decimal given, 0.005 for 21.53 and 0.05 for 13.7, so
  // a figure written with more decimals needs a smaller one.
  const Case cases[] = {
      {1, RowIPad, 1, 5, 21.53, 0.005, true},  {1, RowIPhone, 1, 5, 12.36, 0.005, true},
      {2, RowIPad, 3, 9, 13.7, 0.05, true},    {2, RowIPhone, 3, 9, 9.5, 0.05, true},
      {3, RowIPhone, 3, 13, 1.8, 0.05, false}, {4, RowIPad, 3, 15, 0.91, 0.005, false},
  };
  for (const Case& c : cases) {
    const ContentArea& area = levels_test::area(c.row);
    SCOPED_TRACE(where(c.level, area));
    const LevelDefinition& d = flower(c.level);
    const double g = levels_test::gap(levels_test::coverRect(d, c.a, area), levels_test::coverRect(d, c.b, area));
    EXPECT_NEAR(g, c.gap, c.tolerance);
    // The rows marked false belong to boards where other covers overlap, slots 2 and 16 among
    // them, so their small gap says nothing about the whole board.
    if (!c.narrowest) continue;
    const auto [i, j, narrowest] = levels_test::narrowestGap(d, area);
    // Only the lower bound needs a test, because the pair itself is one of the candidates and the
    // narrowest gap cannot exceed g. The 1e-9 absorbs rounding.
    EXPECT_GE(narrowest, g - 1e-9) << "covers " << i << " and " << j;
  }
}

TEST(FlowerBoards, OnlySlot17ReachesPastTheEdgeAndNotOnTheTallScreen) {
  for (const LevelDefinition& d : flowerLevels())
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(d.levelNumber, a));
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
        const Rect r = levels_test::coverRect(d, k, a);
        const bool outside = !levels_test::insideArea(r, a);
        // Levels 1 to 3 have 8, 12 and 16 slots, so there this expects no cover outside at all;
        // slot 17 first exists on level 4.
        const bool expected = k == 17 && a.row != RowTallScreen;
        EXPECT_EQ(outside, expected) << "cover of slot " << k;
        if (k != 17) continue;
        // On the iPad the slot's centre is at 698.18 and half its cover is 70, giving 768.18, just
        // 0.18 past the 768 wide area. The tall screen is 800 wide, so 797.27 still fits.
        const double right = a.row == RowIPad ? 768.18 : a.row == RowTallScreen ? 797.27 : 321.91;
        EXPECT_NEAR(r.right, right, 0.005);
      }
    }
}

using Reach = std::set<std::tuple<int, int, int>>;  // (image, slot, cover of another slot)

// Where a turned card of each image of the deck runs under another slot's cover.
Reach imagesUnderCovers(const LevelDefinition& d, const ContentArea& a) {
  Reach out;
  for (int image = 1; image <= d.pairs(); ++image) {
    // The index is unchecked, so cardSizes must hold one entry for each pair image.
    const auto [w, h] = levels_test::cardSizeOn(d.cardSizes[image - 1], a);
    for (const auto& [slot, other] : levels_test::cardsUnderCovers(d, a, w, h)) out.insert({image, slot, other});
  }
  return out;
}

TEST(FlowerBoards, TurnedCardsRunUnderNeighbouringCoversOnlyWhereExpected) {
  struct Case {
    int level, row;
    Reach expected;
  };
  // The sets are compared whole, so an extra triple fails as surely as a missing one, and an empty
  // set demands that no card runs under a neighbour's cover.
  const Case cases[] = {
      {1, RowIPad, {{3, 1, 5}, {3, 5, 1}}},
      {1, RowIPhone, {{3, 1, 5}}},
      {1, RowTallScreen, {}},
      {1, RowTallIPhone, {}},
      {1, RowOther, {}},
      {2, RowIPad, {{3, 1, 5}, {3, 5, 1}, {3, 9, 3}, {3, 9, 10}, {4, 9, 3}}},
      {2, RowIPhone, {{3, 1, 5}, {3, 9, 3}, {3, 10, 3}}},
  };
  for (const Case& c : cases) {
    const ContentArea& a = levels_test::area(c.row);
    EXPECT_EQ(imagesUnderCovers(flower(c.level), a), c.expected) << where(c.level, a);
  }
}

TEST(FlowerBoards, AnyTurnedCardInTheseSlotsRunsUnderThatCover) {
  struct Case {
    int level;
    std::vector<int> rows;
    int slot, cover;
    std::set<int> exceptImages;
  };
  // Image 5 is the flattest of level 3's eight faces, 87 high on the iPad. Image 1 is narrower,
  // 120 against 140, but 102 high, and does reach cover 2 from slot 16.
  const Case cases[] = {
      {3, {RowIPad, RowIPhone}, 2, 16, {}},
      {3, {RowIPad, RowIPhone}, 16, 2, {5}},
      {4, {RowIPad, RowIPhone}, 2, 16, {}},
      {4, {RowIPad, RowIPhone}, 5, 18, {}},
      {4, {RowIPad, RowIPhone}, 18, 5, {}},
      {4, {RowIPad, RowIPhone}, 20, 7, {}},
      {4, {RowIPad}, 17, 7, {}},
      {4, {RowIPhone}, 1, 18, {}},
      {4, {RowIPhone}, 15, 3, {}},
  };
  for (const Case& c : cases)
    for (int row : c.rows) {
      const LevelDefinition& d = flower(c.level);
      const ContentArea& a = levels_test::area(row);
      const Reach reach = imagesUnderCovers(d, a);
      // Both sides are booleans, so an excepted image must stay clear of the cover; it is not
      // merely skipped. Triples for other slots and covers go unchecked here.
      for (int image = 1; image <= d.pairs(); ++image)
        EXPECT_EQ(reach.count({image, c.slot, c.cover}) == 1, c.exceptImages.count(image) == 0)
            << where(c.level, a) << ": image " << image << " in slot " << c.slot << " under cover " << c.cover;
    }
  // The widest face in slot 15 of level 3 runs under four covers on both areas.
  for (int row : {RowIPad, RowIPhone}) {
    const Reach reach = imagesUnderCovers(flower(3), levels_test::area(row));
    for (int cover : {3, 8, 13, 16}) EXPECT_EQ(reach.count({3, 15, cover}), 1u) << "cover " << cover;
  }
}

TEST(FlowerBoards, TurnedCardsPastTheEdgeOfTheContentArea) {
  // (image, slot) of every card that reaches past the content area, on the two areas given.
  auto pastEdge = [](const LevelDefinition& d, const ContentArea& a) {
    std::set<std::pair<int, int>> out;
    for (int image = 1; image <= d.pairs(); ++image)
      for (int slot = 1; slot <= static_cast<int>(d.slots.size()); ++slot) {
        const Rect r = levels_test::cardRect(d, slot, image, a);
        if (!levels_test::insideArea(r, a)) out.insert({image, slot});
      }
    return out;
  };
  struct Case {
    int level;
    std::vector<int> rightSlots;   // any of images 3 .. min(P, 10) reaches past the right edge
    std::vector<int> leftSlots;    // image 3 reaches past the left edge
  };
  // On the iPad slots 12 and 17 are centred at 698.18, leaving 69.82 to the right edge. Images 3
  // to 10 are at least 140 wide, so half of each is 70 or more and crosses it; images 1, 2, 11 and
  // 12 are at most 130 wide and fit.
  const Case cases[] = {
      {1, {}, {}},
      {2, {12}, {}},
      {3, {12}, {}},
      {4, {12, 17}, {18, 19}},
      {5, {12, 17}, {18, 19, 21, 23}},
  };
  for (const Case& c : cases)
    for (int row : {RowIPad, RowIPhone}) {
      const LevelDefinition& d = flower(c.level);
      const ContentArea& a = levels_test::area(row);
      // Both lists go into one set, because pastEdge does not record which edge a card crosses.
      // Level 2 has six pairs, so its slot 12 expects images 3 to 6.
      std::set<std::pair<int, int>> expected;
      for (int slot : c.rightSlots)
        for (int image = 3; image <= std::min(d.pairs(), 10); ++image) expected.insert({image, slot});
      for (int slot : c.leftSlots) expected.insert({3, slot});
      EXPECT_EQ(pastEdge(d, a), expected) << where(c.level, a);
    }
  // How far: image 3 furthest right, to 788.18 and 330.91; images 5 and 10 least (level 4).
  struct Extent {
    int level, row, image, slot;
    double edge;  // right edge, or left edge when below 0
  };
  const Extent extents[] = {
      {2, RowIPad, 3, 12, 788.18},  {2, RowIPhone, 3, 12, 330.91}, {4, RowIPad, 5, 17, 768.18},
      {4, RowIPhone, 10, 12, 322.41}, {4, RowIPad, 3, 18, -3.71},  {4, RowIPad, 3, 19, -6.52},
      {4, RowIPhone, 3, 18, -4.04}, {4, RowIPhone, 3, 19, -5.22}, {5, RowIPad, 3, 21, -6.52},
  };
  for (const Extent& e : extents) {
    const ContentArea& a = levels_test::area(e.row);
    const Rect r = levels_test::cardRect(flower(e.level), e.slot, e.image, a);
    // The sign of the expected edge picks the side to measure, which works because the right edges
    // listed are all positive. Image 5 in slot 17 gives 698.18 + 70 = 768.18.
    EXPECT_NEAR(e.edge < 0 ? r.left : r.right, e.edge, 0.005)
        << where(e.level, a) << " image " << e.image << " slot " << e.slot;
  }
}

}  // namespace
}  // namespace zumbelo
