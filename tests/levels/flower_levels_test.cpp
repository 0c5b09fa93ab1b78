// Checks the Flower theme's five level definitions and the boards they lay on every content area.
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

const LevelDefinition& flower(int n) { return flowerLevels().at(n - 1); }

std::string where(int level, const ContentArea& a) {
  return "Flower_level" + std::to_string(level) + " on " + a.name;
}

const char* const kBell = "Sound/Bonus Points variation [ bell ].mp3";
const char* const kHarp = "Sound/Harp Points.mp3";

struct LevelRow {
  int level;
  const char* scene;
  const char* key;
  int cards, timeLimit;
  double tickDecrement, stopThreshold;
  const char* matchSound;
  int musicFadeIn;
  DrawOrder drawOrder;
  const char* pauseSampleVar;
  bool fifthLevel, interstitial;
};
const LevelRow kLevels[] = {
    {1, "Flower_level1", "Flowerlevel1", 8, 40, 0.025, 0, kBell, 0, DrawOrder::CardsBelowCovers, "anything",
     false, false},
    {2, "Flower_level2", "Flowerlevel2", 12, 60, 0.0167, 0, kHarp, 8000, DrawOrder::CardsBelowCovers,
     "anything", false, true},
    {3, "Flower_level3", "Flowerlevel3", 16, 100, 0.01, 0, kHarp, 0, DrawOrder::CardsBelowCovers, "anything",
     false, false},
    {4, "Flower_level4", "Flowerlevel4", 20, 140, 0.00715, 0, kHarp, 0, DrawOrder::CardsBelowCovers,
     "anything", false, true},
    {5, "Flower_level5", "Flowerlevel5", 24, 160, 0.00625, 0.00625, kHarp, 0, DrawOrder::Interleaved, "", true,
     false},
};

TEST(FlowerLevels, EachLevelHasItsSceneKeyCountsCountdownSoundsAndOrder) {
  ASSERT_EQ(flowerLevels().size(), 5u);
  for (const LevelRow& r : kLevels) {
    SCOPED_TRACE(r.scene);
    const LevelDefinition& d = flower(r.level);
    EXPECT_EQ(d.levelNumber, r.level);
    EXPECT_EQ(d.sceneName(), r.scene);
    EXPECT_EQ(d.themeFolder, "Flower");
    EXPECT_EQ(d.themeScene, "Theme5");
    EXPECT_EQ(d.progressKey, r.key);
    EXPECT_EQ(d.slots.size(), static_cast<size_t>(r.cards));
    EXPECT_EQ(d.deckLarge.size() * 2, static_cast<size_t>(r.cards));
    EXPECT_EQ(d.deckSmall.size() * 2, static_cast<size_t>(r.cards));
    EXPECT_EQ(d.cardSizes.size() * 2, static_cast<size_t>(r.cards));
    EXPECT_EQ(d.timeLimit, r.timeLimit);
    EXPECT_DOUBLE_EQ(d.tickDecrement, r.tickDecrement);
    EXPECT_DOUBLE_EQ(d.stopThreshold, r.stopThreshold);
    EXPECT_EQ(d.matchSound, r.matchSound);
    // Every Flower level sounds the match at the touch that turns the second card.
    EXPECT_EQ(d.matchSoundAt, MatchSoundAt::SecondTouch);
    EXPECT_EQ(d.musicFadeIn, r.musicFadeIn);
    EXPECT_EQ(d.drawOrder, r.drawOrder);
    EXPECT_TRUE(d.cardOrder.empty()) << "cards go in slot order";
    EXPECT_EQ(d.pauseSampleVar, r.pauseSampleVar);
    EXPECT_EQ(d.fifthLevel, r.fifthLevel);
    EXPECT_EQ(d.createsInterstitial, r.interstitial);
    const std::string scene = d.sceneName();
    EXPECT_EQ(scene.find("level"), scene.rfind("level"));
  }
}

TEST(FlowerLevels, BackgroundsPerDeviceClass) {
  const ImageAtSize expected[5] = {
      {"Flower/iPad/flower-theme-bg_ipad.jpg", 768, 1024},
      {"Flower/iPhone5/flower-theme-bg_iPhone5.jpg", 320, 568},
      {"Flower/iPhone/flower-theme-bg.jpg", 320, 480},
      {"Flower/Android/flower-theme-bg.jpg", 800, 1280},
      {"Flower/Android/flower-theme-bg.jpg", 800, 1280},
  };
  for (const LevelDefinition& d : flowerLevels())
    for (int row = 0; row < 5; ++row) {
      SCOPED_TRACE(d.sceneName() + " row " + std::to_string(row));
      EXPECT_EQ(d.backgrounds[row].path, expected[row].path);
      EXPECT_EQ(d.backgrounds[row].width, expected[row].width);
      EXPECT_EQ(d.backgrounds[row].height, expected[row].height);
    }
}

TEST(FlowerLevels, DecksAreTheFirstFacesAtTheirSizes) {
  const CardSize sizes[12] = {
      {120, 102, 54, 45}, {130, 101, 58, 45}, {180, 155, 80, 68}, {150, 122, 67, 54},
      {140, 87, 63, 39},  {150, 98, 67, 44},  {150, 150, 67, 67}, {150, 118, 67, 53},
      {150, 113, 67, 50}, {140, 133, 63, 59}, {130, 122, 58, 54}, {114, 187, 51, 84},
  };
  for (const LevelDefinition& d : flowerLevels()) {
    SCOPED_TRACE(d.sceneName());
    ASSERT_EQ(d.pairs(), 2 * d.levelNumber + 2);
    for (int k = 1; k <= d.pairs(); ++k) {
      SCOPED_TRACE("face-" + std::to_string(k));
      EXPECT_EQ(d.deckLarge[k - 1], "Flower/iPad/face-" + std::to_string(k) + "_ipad");
      EXPECT_EQ(d.deckSmall[k - 1], "Flower/iPhone/face-" + std::to_string(k));
      EXPECT_EQ(d.cardSizes[k - 1].largeWidth, sizes[k - 1].largeWidth);
      EXPECT_EQ(d.cardSizes[k - 1].largeHeight, sizes[k - 1].largeHeight);
      EXPECT_EQ(d.cardSizes[k - 1].smallWidth, sizes[k - 1].smallWidth);
      EXPECT_EQ(d.cardSizes[k - 1].smallHeight, sizes[k - 1].smallHeight);
    }
  }
}

TEST(FlowerLevels, EverySlotHasTheFlowerCentreAtTheSameSizeOnEveryLevel) {
  const LevelDefinition& last = flower(5);
  for (const LevelDefinition& d : flowerLevels())
    for (size_t i = 0; i < d.slots.size(); ++i) {
      SCOPED_TRACE(d.sceneName() + " slot " + std::to_string(i + 1));
      const Slot& s = d.slots[i];
      EXPECT_EQ(s.coverLarge.path, "flower_centre.png");
      EXPECT_EQ(s.coverSmall.path, "flower_centre.png");
      EXPECT_EQ(s.coverLarge.width, last.slots[i].coverLarge.width);
      EXPECT_EQ(s.coverLarge.height, last.slots[i].coverLarge.height);
      EXPECT_EQ(s.coverSmall.width, last.slots[i].coverSmall.width);
      EXPECT_EQ(s.coverSmall.height, last.slots[i].coverSmall.height);
    }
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
  for (int k = 22; k <= 24; ++k) {
    EXPECT_EQ(last.slots[k - 1].coverSmall.width, small22to24[k - 22][0]);
    EXPECT_EQ(last.slots[k - 1].coverSmall.height, small22to24[k - 22][1]);
  }
}

TEST(FlowerLevels, EachBoardBeginsWithTheSlotsOfTheLevelBefore) {
  // Slots that stand elsewhere than on the level before: 13 and 15 of level 4 (further right
  // than on level 3), 1 and 12 of level 5.
  const std::set<int> moved[5] = {{}, {}, {}, {13, 15}, {1, 12}};
  for (int level = 2; level <= 5; ++level) {
    const LevelDefinition &d = flower(level), &before = flower(level - 1);
    for (size_t i = 0; i < before.slots.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      SCOPED_TRACE("Flower_level" + std::to_string(level) + " slot " + std::to_string(slot));
      const bool same = d.slots[i].dx == before.slots[i].dx && d.slots[i].dy == before.slots[i].dy;
      EXPECT_EQ(same, !moved[level - 1].count(slot));
    }
  }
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
struct Expected {
  int a, b;
  double width, height;
};

TEST(FlowerLevels, CoverOverlapsOnEveryContentArea) {
  struct Case {
    int level, row;
    std::vector<Expected> overlaps;
    double tolerance;  // half a unit of the last decimal given
  };
  const std::vector<Expected> none;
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
  for (const Case& c : cases) {
    const ContentArea& a = levels_test::area(c.row);
    SCOPED_TRACE(where(c.level, a));
    const std::vector<levels_test::Overlap> got = levels_test::coverOverlaps(flower(c.level), a);
    std::string expectedPairs;
    for (const Expected& e : c.overlaps)
      expectedPairs += (expectedPairs.empty() ? "" : " ") + std::to_string(e.a) + "-" + std::to_string(e.b);
    ASSERT_EQ(levels_test::pairList(got), expectedPairs);
    for (size_t i = 0; i < got.size(); ++i) {
      if (c.overlaps[i].width < 0) continue;
      SCOPED_TRACE("covers " + std::to_string(got[i].a) + " and " + std::to_string(got[i].b));
      EXPECT_NEAR(got[i].width, c.overlaps[i].width, c.tolerance + 1e-9);
      EXPECT_NEAR(got[i].height, c.overlaps[i].height, c.tolerance + 1e-9);
    }
  }
}

TEST(FlowerLevels, GapsBetweenCoversThatDoNotMeet) {
  struct Case {
    int level, row, a, b;
    double gap, tolerance;
    bool narrowest;  // no two covers of the board stand closer
  };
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
    if (!c.narrowest) continue;
    const int n = static_cast<int>(d.slots.size());
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j)
        EXPECT_GE(levels_test::gap(levels_test::coverRect(d, i, area), levels_test::coverRect(d, j, area)),
                  g - 1e-9)
            << "covers " << i << " and " << j;
  }
}

TEST(FlowerLevels, OnlySlot17ReachesPastTheEdgeAndNotOnTheTallScreen) {
  for (const LevelDefinition& d : flowerLevels())
    for (const ContentArea& a : kAreas) {
      SCOPED_TRACE(where(d.levelNumber, a));
      for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
        const Rect r = levels_test::coverRect(d, k, a);
        const bool outside = r.left < 0 || r.top < 0 || r.right > a.width || r.bottom > a.height;
        const bool expected = k == 17 && a.row != RowTallScreen;
        EXPECT_EQ(outside, expected) << "cover of slot " << k;
        if (k != 17) continue;
        const double right = a.row == RowIPad ? 768.18 : a.row == RowTallScreen ? 797.27 : 321.91;
        EXPECT_NEAR(r.right, right, 0.005);
      }
    }
}

using Reach = std::set<std::tuple<int, int, int>>;  // (image, slot, cover of another slot)

// Where a turned card of each image of the deck runs under another slot's cover.
Reach cardsUnderCovers(const LevelDefinition& d, const ContentArea& a) {
  Reach out;
  const int n = static_cast<int>(d.slots.size());
  for (int image = 1; image <= d.pairs(); ++image)
    for (int slot = 1; slot <= n; ++slot) {
      const Rect card = levels_test::cardRect(d, slot, image, a);
      for (int other = 1; other <= n; ++other)
        if (other != slot && levels_test::overlaps(card, levels_test::coverRect(d, other, a)))
          out.insert({image, slot, other});
    }
  return out;
}

TEST(FlowerLevels, TurnedCardsRunUnderNeighbouringCoversOnlyWhereExpected) {
  struct Case {
    int level, row;
    Reach expected;
  };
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
    EXPECT_EQ(cardsUnderCovers(flower(c.level), a), c.expected) << where(c.level, a);
  }
}

TEST(FlowerLevels, AnyTurnedCardInTheseSlotsRunsUnderThatCover) {
  struct Case {
    int level;
    std::vector<int> rows;
    int slot, cover;
    std::set<int> exceptImages;
  };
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
      const Reach reach = cardsUnderCovers(d, a);
      for (int image = 1; image <= d.pairs(); ++image)
        EXPECT_EQ(reach.count({image, c.slot, c.cover}) == 1, c.exceptImages.count(image) == 0)
            << where(c.level, a) << ": image " << image << " in slot " << c.slot << " under cover " << c.cover;
    }
  // The widest face in slot 15 of level 3 runs under four covers on both areas.
  for (int row : {RowIPad, RowIPhone}) {
    const Reach reach = cardsUnderCovers(flower(3), levels_test::area(row));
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
        if (r.left < 0 || r.top < 0 || r.right > a.width || r.bottom > a.height) out.insert({image, slot});
      }
    return out;
  };
  struct Case {
    int level;
    std::vector<int> rightSlots;   // any of images 3 .. min(P, 10) reaches past the right edge
    std::vector<int> leftSlots;    // image 3 reaches past the left edge
  };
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
    EXPECT_NEAR(e.edge < 0 ? r.left : r.right, e.edge, 0.005)
        << where(e.level, a) << " image " << e.image << " slot " << e.slot;
  }
}

}  // namespace
}  // namespace zumbelo
