// Checks the Flower theme's five level definitions and the boards they lay on every content area.
#include "levels/flower/flower_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "tests/levels/level_checks.h"
#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

using levels_test::ContentArea;
using levels_test::Rect;
using levels_test::kAreas;

// Takes the level number as players count it, from 1, and shifts it to the list's index. A number
// with no level makes at() throw, so the test fails at once.
const LevelDefinition& flower(int n) { return flowerLevels().at(n - 1); }

// Builds the same text as sceneName() for the level, such as "Flower_level4", and adds the area,
// so a failure inside the nested loops names the board it came from.
std::string where(int level, const ContentArea& a) {
  return "Flower_level" + std::to_string(level) + " on " + a.name;
}

// Level 1 alone expects the bell; levels 2 to 5 expect the harp. Spaces and brackets are part of
// the path.
const char* const kBell = "Sound/Bonus Points variation [ bell ].mp3";
const char* const kHarp = "Sound/Harp Points.mp3";

TEST(FlowerLevels, EachLevelHasItsSceneKeyCountsCountdownSoundsAndOrder) {
  // Every Flower level sounds the match at the touch that turns the second card.
  constexpr auto second = MatchSoundAt::SecondTouch;
  // Shared by levels 1 to 4; level 5 is the one that interleaves cards and covers.
  constexpr auto below = DrawOrder::CardsBelowCovers;
  // Rows stand in level order and give match sound, its moment, music fade-in, draw order and
  // pause sample variable. Only level 2 has a fade-in, 8000. Card counts and countdowns are not
  // listed here, since expectLevels takes them from kCountdown by level number.
  levels_test::expectLevels(flowerLevels(), {"Flower", "Theme5", "Flowerlevel"},
                            {{
                                {kBell, second, 0, below, "anything"},
                                {kHarp, second, 8000, below, "anything"},
                                {kHarp, second, 0, below, "anything"},
                                {kHarp, second, 0, below, "anything"},
                                {kHarp, second, 0, DrawOrder::Interleaved, ""},
                            }});
  // This loop runs even if expectLevels stops early, because a failed ASSERT returns only from the
  // helper that holds it.
  for (const LevelDefinition& d : flowerLevels())
    EXPECT_TRUE(d.cardOrder.empty()) << d.sceneName() << ": cards go in slot order";
}

TEST(FlowerLevels, BackgroundsPerDeviceClass) {
  // The position in this list is the device row, and expectBackgrounds pairs it with that row's
  // size: the first path with 768 x 1024, the second with 320 x 568, the third with 320 x 480.
  // Swapping two paths therefore breaks the match. The last two rows share one picture and one
  // size, 800 x 1280.
  levels_test::expectBackgrounds(flowerLevels(), {"Flower/iPad/flower-theme-bg_ipad.jpg",
                                                  "Flower/iPhone5/flower-theme-bg_iPhone5.jpg",
                                                  "Flower/iPhone/flower-theme-bg.jpg",
                                                  "Flower/Android/flower-theme-bg.jpg",
                                                  "Flower/Android/flower-theme-bg.jpg"});
}

TEST(FlowerLevels, DecksAreTheFirstFacesAtTheirSizes) {
  // Each size row reads large width, large height, small width, small height, and row k belongs to
  // pair image k. Level n uses the first 2n + 2 rows: level 1 the first four, level 5 all twelve.
  // A level with more pairs than rows stops at an ASSERT. Image 3 becomes
  // "Flower/iPad/face-3_ipad" in the large deck and "Flower/iPhone/face-3" in the small one.
  levels_test::expectDecks(flowerLevels(), {"Flower/iPad/face-", "_ipad", "Flower/iPhone/face-"},
                           {
                               {120, 102, 54, 45}, {130, 101, 58, 45}, {180, 155, 80, 68}, {150, 122, 67, 54},
                               {140, 87, 63, 39},  {150, 98, 67, 44},  {150, 150, 67, 67}, {150, 118, 67, 53},
                               {150, 113, 67, 50}, {140, 133, 63, 59}, {130, 122, 58, 54}, {114, 187, 51, 84},
                           });
}

TEST(FlowerLevels, EverySlotHasTheFlowerCentreAtTheSameSizeOnEveryLevel) {
  // Level 5 serves as the reference because it has the largest board, 24 slots, so an index taken
  // from another level's board exists here too. The subscripts below are unchecked and depend on
  // that.
  const LevelDefinition& last = flower(5);
  for (const LevelDefinition& d : flowerLevels())
    for (size_t i = 0; i < d.slots.size(); ++i) {
      SCOPED_TRACE(d.sceneName() + " slot " + std::to_string(i + 1));
      // Sizes are compared slot by slot with level 5, not with one common size: slot 1 has a large
      // cover of 80 x 87, while slot 20 has one of 80 x 73.
      const Slot& s = d.slots[i];
      EXPECT_EQ(s.coverLarge.path, "flower_centre.png");
      EXPECT_EQ(s.coverSmall.path, "flower_centre.png");
      EXPECT_EQ(s.coverLarge.width, last.slots[i].coverLarge.width);
      EXPECT_EQ(s.coverLarge.height, last.slots[i].coverLarge.height);
      EXPECT_EQ(s.coverSmall.width, last.slots[i].coverSmall.width);
      EXPECT_EQ(s.coverSmall.height, last.slots[i].coverSmall.height);
    }
  // The loop above shows only that the levels agree with each other. These fixed figures tie slot
  // 1 to actual sizes, so a change made alike on all five levels is still noticed.
  EXPECT_EQ(last.slots[0].coverLarge.width, 80);
  EXPECT_EQ(last.slots[0].coverLarge.height, 87);
  EXPECT_EQ(last.slots[0].coverSmall.width, 36);
  EXPECT_EQ(last.slots[0].coverSmall.height, 39);
  // From slot 22 on the small covers grow while the large ones stay 80 x 73.
  const double small22to24[3][2] = {{44, 46}, {53, 57}, {62, 57}};
  for (int k = 20; k <= 24; ++k) {
    EXPECT_EQ(last.slots[k - 1].coverLarge.width, 80);
    EXPECT_EQ(last.slots[k - 1].coverLarge.height, 73);
  }
  // Row 0 of the table is slot 22, hence k - 22 here, while the slot list itself is indexed from
  // slot 1 with k - 1.
  for (int k = 22; k <= 24; ++k) {
    EXPECT_EQ(last.slots[k - 1].coverSmall.width, small22to24[k - 22][0]);
    EXPECT_EQ(last.slots[k - 1].coverSmall.height, small22to24[k - 22][1]);
  }
}

// The listed slots must differ in place from the level before, so an entry left behind after a
// slot is moved back fails too. The other kept slots must match exactly, with no tolerance, in
// place and in cover size.
TEST(FlowerLevels, EachBoardBeginsWithTheSlotsOfTheLevelBefore) {
  // Slots that stand elsewhere than on the level before: 13 and 15 of level 4 (further right
  // than on level 3), 1 and 12 of level 5.
  levels_test::expectBoardsGrow(flowerLevels(), {{4, {13, 15}}, {5, {1, 12}}}, /*sameCovers=*/true);
  // Index 12 is slot 13 and index 14 is slot 15. dx works as a divisor of the area's width, so a
  // smaller dx puts the slot further right: 768 / 3.6 puts slot 1 of level 5 at 213.33, against
  // 210.41 on level 1.
  EXPECT_DOUBLE_EQ(flower(3).slots[12].dx, 2.05);
  EXPECT_DOUBLE_EQ(flower(3).slots[14].dx, 2.3);
  EXPECT_DOUBLE_EQ(flower(5).slots[0].dx, 3.6);
  EXPECT_DOUBLE_EQ(flower(5).slots[11].dy, 1.47);
}

TEST(FlowerLevels, SlotCentresOnTheContentAreas) {
  struct Case {
    int level, row, slot;
    double x, y;
  };
  // The figures fit the area's size divided by the slot's dx and dy. Slot 1 of level 5 has dx 3.6,
  // giving 768 / 3.6 = 213.33 on the iPad and 320 / 3.6 = 88.89 on the iPhone. One definition thus
  // serves every area, and changing a divisor moves the slot on all of them.
  const Case cases[] = {
      {1, RowIPad, 1, 210.41, 409.60}, {1, RowIPhone, 7, 248.06, 96.00},  {4, RowIPad, 16, 307.20, 706.21},
      {5, RowIPad, 1, 213.33, 409.60}, {5, RowIPhone, 1, 88.89, 192.00}, {5, RowIPad, 17, 698.18, 320.00},
  };
  for (const Case& c : cases) {
    const ContentArea& a = levels_test::area(c.row);
    SCOPED_TRACE(where(c.level, a) + " slot " + std::to_string(c.slot));
    const Slot& s = flower(c.level).slots.at(c.slot - 1);
    EXPECT_NEAR(levels_test::slotX(s, a), c.x, 0.005);
    EXPECT_NEAR(levels_test::slotY(s, a), c.y, 0.005);
  }
}

// An expected overlap; a negative size means only the pair is known.
using Expected = levels_test::Overlap;

TEST(FlowerLevels, CoverOverlapsOnEveryContentArea) {
  struct Case {
    int level, row;
    std::vector<Expected> overlaps;
    double tolerance;  // half a unit of the last decimal given
  };
  // An empty list is still a full check: the board must have no overlapping covers.
  const std::vector<Expected> none;
  // An entry reads first slot, second slot, common width, common height, and the pairs must stand
  // in slot order because the lists are compared as text. Covers 2 and 16 share the width 8.58 on
  // both iPhone areas of level 4, since both are 320 wide, but the height drops from 10.30 to 3.30
  // on the taller one, where the slots stand further apart vertically. Covers 3 and 13 overlap
  // more on level 4 than on level 3, 24.00 against 14.6, because slot 13 moved.
  const std::vector<Case> cases = {
      {1, RowIPad, none, 0}, {1, RowTallIPhone, none, 0}, {1, RowIPhone, none, 0},
      {1, RowTallScreen, none, 0}, {1, RowOther, none, 0},
      {2, RowIPad, none, 0}, {2, RowTallIPhone, none, 0}, {2, RowIPhone, none, 0},
      {2, RowTallScreen, none, 0}, {2, RowOther, none, 0},
      {3, RowIPad, {{2, 16, 13.0, 27.5}, {3, 13, 14.6, 2.2}}, 0.05},
      {3, RowIPhone, {{2, 16, 8.6, 10.3}}, 0.05},
      // The same two slots as on level 4, whose width is given to two decimals.
      {3, RowTallScreen, {{2, 16, 8.95, 7.1}}, 0.05},
      {3, RowTallIPhone, {{2, 16, 8.6, 3.3}}, 0.05},
      {3, RowOther, {{2, 16, 8.6, 7.8}}, 0.05},
      {4, RowIPad,
       {{2, 16, 12.99, 27.51}, {3, 13, 24.00, 2.22}, {5, 18, 8.98, 89.57}, {7, 17, 37.17, 24.80},
        {7, 20, 26.65, 28.17}},
       0.005},
      {4, RowTallScreen, {{2, 16, 8.95, 7.14}, {5, 18, 4.77, 82.71}, {7, 20, 23.18, 7.09}}, 0.005},
      {4, RowIPhone,
       {{2, 16, 8.58, 10.30}, {3, 15, 2.95, 49.00}, {5, 18, 6.41, 38.64}, {7, 17, 19.15, 8.00},
        {7, 20, 14.27, 10.47}},
       0.005},
      {4, RowTallIPhone, {{2, 16, 8.58, 3.30}, {3, 15, 2.95, 49.00}, {5, 18, 6.41, 36.29}, {7, 20, 14.27, 3.22}},
       0.005},
      {4, RowOther,
       {{2, 16, 8.58, 7.76}, {3, 15, 2.95, 49.00}, {5, 18, 6.41, 37.79}, {7, 17, 19.15, 4.40},
        {7, 20, 14.27, 7.84}},
       0.005},
      {5, RowIPad,
       {{2, 16, 13.0, 27.5}, {3, 13, 24.0, 2.2}, {5, 18, 9.0, 89.6}, {7, 17, 37.2, 24.8}, {7, 20, 26.7, 28.2},
        {7, 22, 26.7, 7.0}},
       0.05},
      {5, RowTallScreen, {{2, 16, -1, -1}, {5, 18, -1, -1}, {7, 20, -1, -1}}, 0},
      // Slots 3 and 15 share their centre line and the smaller cover is 49 high, so the
      // common band is 49 high, as on level 4.
      {5, RowIPhone,
       {{2, 16, 8.6, 10.3}, {3, 15, 3.0, 49.0}, {5, 18, 6.4, 38.6}, {7, 17, 19.2, 8.0}, {7, 20, 14.3, 10.5},
        {7, 22, 18.3, 7.0}, {8, 23, 2.0, 5.5}},
       0.05},
      {5, RowTallIPhone, {{2, 16, -1, -1}, {3, 15, -1, -1}, {5, 18, -1, -1}, {7, 20, -1, -1}}, 0},
      {5, RowOther,
       {{2, 16, -1, -1}, {3, 15, -1, -1}, {5, 18, -1, -1}, {7, 17, -1, -1}, {7, 20, -1, -1}, {7, 22, -1, -1},
        {8, 23, -1, -1}},
       0},
  };
  // The 1e-9 lets a value exactly half a unit away pass despite rounding, and keeps the tolerance
  // above 0, which the helper would take as a demand for equality. Rows with tolerance 0 hold no
  // sizes to compare: their lists are empty or their sizes negative.
  for (const Case& c : cases)
    levels_test::expectCoverOverlaps(flower(c.level), levels_test::area(c.row), c.overlaps, c.tolerance + 1e-9,
                                     c.tolerance + 1e-9);
}

TEST(FlowerLevels, GapsBetweenCoversThatDoNotMeet) {
  struct Case {
    int level, row, a, b;
    double gap, tolerance;
    bool narrowest;  // no two covers of the board stand closer
  };
  // Whether two covers meet can depend on the area. Covers 3 and 13 of level 3 stand 1.8 apart on
  // the iPhone but overlap on the iPad, and covers 3 and 15 of level 4 do the reverse.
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
    // Where other covers already overlap, as on level 3 and level 4, the listed pair cannot be the
    // closest, so the search applies to levels 1 and 2 only.
    if (!c.narrowest) continue;
    const auto [i, j, narrowest] = levels_test::narrowestGap(d, area);
    // The listed pair takes part in the search, so a smaller result means some other pair is
    // closer; i and j name it in the message.
    EXPECT_GE(narrowest, g - 1e-9) << "covers " << i << " and " << j;
  }
}

TEST(FlowerLevels, OnlySlot17ReachesPastTheEdgeAndNotOnTheTallScreen) {
  for (const LevelDefinition& d : flowerLevels())
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(d.levelNumber, a));
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
        const Rect r = levels_test::coverRect(d, k, a);
        const bool outside = !levels_test::insideArea(r, a);
        // On levels 1 to 3, which end at slot 16 or before, this is false throughout, so every
        // cover there must lie inside the area.
        const bool expected = k == 17 && a.row != RowTallScreen;
        EXPECT_EQ(outside, expected) << "cover of slot " << k;
        if (k != 17) continue;
        // The excess is slight, 0.18 on the iPad, so even a small change to the cover's width or
        // the slot's dx can bring it inside. On the tall screen 800 / 1.1 = 727.27 plus half the
        // cover, 70, ends at 797.27, short of 800.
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
    // The size depends on the area as well as the image, because each image has a large and a
    // small size. It is found once per image and then tried against the board's slots.
    const auto [w, h] = levels_test::cardSizeOn(d.cardSizes[image - 1], a);
    for (const auto& [slot, other] : levels_test::cardsUnderCovers(d, a, w, h)) out.insert({image, slot, other});
  }
  return out;
}

TEST(FlowerLevels, TurnedCardsRunUnderNeighbouringCoversOnlyWhereExpected) {
  struct Case {
    int level, row;
    Reach expected;
  };
  // The relation need not be mutual, because it sets the card in one slot against the cover of the
  // other, and covers differ in size. On level 1 image 3 runs both ways between slots 1 and 5 on
  // the iPad, but only from slot 1 on the iPhone.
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

TEST(FlowerLevels, AnyTurnedCardInTheseSlotsRunsUnderThatCover) {
  struct Case {
    int level;
    std::vector<int> rows;
    int slot, cover;
    std::set<int> exceptImages;
  };
  // Image 5 is excepted for its height: at 140 x 87 it is wider than image 1, 120 x 102, which
  // does reach cover 2 from slot 16.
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
      // The two conditions must agree for each image, so an excepted image that did run under the
      // cover would fail as well.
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

TEST(FlowerLevels, TurnedCardsPastTheEdgeOfTheContentArea) {
  // (image, slot) of every card that reaches past the content area, on the two areas given.
  auto pastEdge = [](const LevelDefinition& d, const ContentArea& a) {
    std::set<std::pair<int, int>> out;
    for (int image = 1; image <= d.pairs(); ++image)
      for (int slot = 1; slot <= static_cast<int>(d.slots.size()); ++slot) {
        const Rect r = levels_test::cardRect(d, slot, image, a);
        // Image and slot alone are kept, so a card past the left edge and one past the right look
        // alike here; the extents further down tell the sides apart.
        if (!levels_test::insideArea(r, a)) out.insert({image, slot});
      }
    return out;
  };
  struct Case {
    int level;
    std::vector<int> rightSlots;   // any of images 3 .. min(P, 10) reaches past the right edge
    std::vector<int> leftSlots;    // image 3 reaches past the left edge
  };
  // Image 3 is the widest face, 180 on the iPad, and the only one to cross the left edge. From
  // slot 18, centred at 86.29, its half width of 90 ends at -3.71, while the next widest, 150,
  // needs only 75 and fits.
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
      // On the right the limit falls between widths 130 and 140: the centre at 698.18 leaves
      // 69.82, so half of 140 crosses and half of 130 does not. That leaves out images 1, 2, 11
      // and 12, hence the range from 3 to 10, cut to the deck on smaller levels.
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
    // A negative figure selects the left edge, a positive one the right. On the iPhone image 10 is
    // 63 wide, so from slot 12, centred at 290.91, it ends at 290.91 + 31.5 = 322.41, past the 320
    // wide area.
    EXPECT_NEAR(e.edge < 0 ? r.left : r.right, e.edge, 0.005)
        << where(e.level, a) << " image " << e.image << " slot " << e.slot;
  }
}

}  // namespace
}  // namespace zumbelo
