// The Sea level definitions: counts, sizes, covers, per-level values and which covers overlap.
#include <gtest/gtest.h>

#include <set>

#include "engine/board.h"
#include "engine/sea_levels.h"
#include "overlaps.h"

namespace zumbelo {
namespace {

using testing::ContentArea;

const LevelDefinition& sea(int n) { return seaLevels().at(static_cast<std::size_t>(n - 1)); }

TEST(SeaLevels, NamesKeysAndPerLevelValues) {
  ASSERT_EQ(seaLevels().size(), 5u);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const LevelDefinition& d = sea(n);
    const LevelConstants c = levelConstants(n);
    EXPECT_EQ(d.sceneName(), "Sea_level" + std::to_string(n));
    EXPECT_EQ(d.themeScene, "Theme1");
    EXPECT_EQ(d.levelNumber, n);
    EXPECT_EQ(d.progressKey, "level" + std::to_string(n));
    EXPECT_EQ(d.timeLimit, c.timeLimit);
    EXPECT_EQ(d.tickDecrement, c.tickDecrement);
    EXPECT_EQ(d.stopThreshold, c.stopThreshold);
    EXPECT_EQ(d.fifthLevel, n == 5);
    EXPECT_EQ(d.createsInterstitial, n == 2 || n == 4);
    EXPECT_EQ(d.matchSound, n == 1 ? "Sound/Bonus Points variation [ bell ].mp3" : "Sound/Harp Points.mp3");
    EXPECT_EQ(d.matchSoundAt, MatchSoundAt::SecondTouch);
    EXPECT_EQ(d.musicFadeIn, n == 2 ? 8000 : 0);
    EXPECT_EQ(d.drawOrder, n == 5 ? DrawOrder::Interleaved : DrawOrder::CardsBelowCovers);
    EXPECT_EQ(d.pauseSampleVar, n == 5 ? "" : "anything");
    EXPECT_TRUE(d.cardOrder.empty());
    EXPECT_EQ(d.backgrounds[RowIPad].path, "Sea/iPad/sea-theme-bg_iPad.jpg");
    EXPECT_EQ(d.backgrounds[RowTallIPhone].path, "Sea/iPhone5/sea-theme-bg_iPhone5.jpg");
    EXPECT_EQ(d.backgrounds[RowIPhone].path, "Sea/iPhone/sea-theme-bg.jpg");
    EXPECT_EQ(d.backgrounds[RowTallScreen].path, "Sea/Android/sea-theme-bg_tablet.jpg");
    EXPECT_EQ(d.backgrounds[RowOther].path, "Sea/Android/sea-theme-bg_tablet.jpg");
    EXPECT_EQ(d.backgrounds[RowTallIPhone].height, 568);
    EXPECT_EQ(d.backgrounds[RowOther].width, 800);
  }
}

TEST(SeaLevels, DeckSlotsSizesAndCovers) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const LevelDefinition& d = sea(n);
    const int pairs = levelConstants(n).pairs;
    ASSERT_EQ(d.pairs(), pairs);
    ASSERT_EQ(d.deckSmall.size(), d.deckLarge.size());
    ASSERT_EQ(d.cardSizes.size(), d.deckLarge.size());
    ASSERT_EQ(d.slots.size(), 2u * pairs);
    EXPECT_EQ(d.slots.size() % 4, 0u);
    EXPECT_EQ(std::set<std::string>(d.deckLarge.begin(), d.deckLarge.end()).size(), d.deckLarge.size());
    for (int k = 1; k <= pairs; ++k) {
      EXPECT_EQ(d.deckLarge[k - 1], "Sea/iPad/" + std::to_string(k));
      EXPECT_EQ(d.deckSmall[k - 1], "Sea/iPhone/" + std::to_string(k));
      // Pair image k has the same size on every level that deals it.
      EXPECT_EQ(d.cardSizes[k - 1].largeWidth, sea(5).cardSizes[k - 1].largeWidth);
      EXPECT_EQ(d.cardSizes[k - 1].smallHeight, sea(5).cardSizes[k - 1].smallHeight);
    }
    for (Layout layout : {Layout::Large, Layout::Small}) {
      for (const auto& name : buildDeck(d, layout)) {
        double w = 0, h = 0;
        EXPECT_TRUE(cardSizeFor(d, layout, name, w, h) && w > 0 && h > 0) << name;
      }
    }
    for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
      const std::string file = k % 2 ? "house1.png" : "house2.png";
      EXPECT_EQ(coverFor(d, Layout::Large, k).path, "Sea/iPad/" + file) << k;
      EXPECT_EQ(coverFor(d, Layout::Small, k).path, "Sea/iPhone/" + file) << k;
      EXPECT_GT(d.slots[k - 1].coverSmall.width, 0);
      EXPECT_GT(d.slots[k - 1].coverLarge.height, 0);
    }
  }
  // Spot values of the card table and the level-5 board's own small covers.
  EXPECT_EQ(sea(5).cardSizes[2].largeWidth, 180);
  EXPECT_EQ(sea(5).cardSizes[2].largeHeight, 155);
  EXPECT_EQ(sea(5).cardSizes[11].smallWidth, 51);
  EXPECT_EQ(sea(5).cardSizes[11].smallHeight, 84);
  EXPECT_EQ(sea(5).slots[21].coverSmall.width, 44);
  EXPECT_EQ(sea(5).slots[22].coverSmall.height, 57);
  EXPECT_EQ(sea(5).slots[23].coverLarge.width, 80);
}

TEST(SeaLevels, BoardsGrowFromTheLevelBefore) {
  // Each board begins with the slots of the one before, except the places named below.
  for (int n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const auto& prev = sea(n - 1).slots;
    const auto& cur = sea(n).slots;
    for (std::size_t k = 0; k < prev.size(); ++k) {
      const int slot = static_cast<int>(k + 1);
      const bool moved = (n == 4 && (slot == 13 || slot == 15)) || (n == 5 && (slot == 1 || slot == 12));
      if (moved) continue;
      EXPECT_EQ(cur[k].dx, prev[k].dx) << slot;
      EXPECT_EQ(cur[k].dy, prev[k].dy) << slot;
      EXPECT_EQ(cur[k].coverLarge.width, prev[k].coverLarge.width) << slot;
      EXPECT_EQ(cur[k].coverSmall.height, prev[k].coverSmall.height) << slot;
    }
  }
  EXPECT_EQ(sea(3).slots[12].dx, 2.05);
  EXPECT_EQ(sea(4).slots[12].dx, 2);
  EXPECT_EQ(sea(3).slots[14].dx, 2.3);
  EXPECT_EQ(sea(4).slots[14].dx, 2.2);
  EXPECT_EQ(sea(5).slots[0].dx, 3.6);
  EXPECT_EQ(sea(5).slots[11].dy, 1.47);
}

struct OverlapCase {
  int level;
  const ContentArea* area;
  const char* pairs;
};

class SeaCoverOverlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(SeaCoverOverlaps, MatchTheBoardTables) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(testing::pairList(testing::coverOverlaps(sea(c.level), *c.area)), c.pairs);
}

INSTANTIATE_TEST_SUITE_P(
    AllClasses, SeaCoverOverlaps,
    ::testing::Values(
        OverlapCase{1, &testing::kIPadArea, ""}, OverlapCase{1, &testing::kTallScreenArea, ""},
        OverlapCase{1, &testing::kIPhoneArea, ""}, OverlapCase{1, &testing::kOtherArea, ""},
        OverlapCase{1, &testing::kTallIPhoneArea, ""}, OverlapCase{2, &testing::kIPadArea, ""},
        OverlapCase{2, &testing::kTallScreenArea, ""}, OverlapCase{2, &testing::kIPhoneArea, ""},
        OverlapCase{2, &testing::kOtherArea, ""}, OverlapCase{2, &testing::kTallIPhoneArea, ""},
        OverlapCase{3, &testing::kIPadArea, "2-16 3-13"}, OverlapCase{3, &testing::kTallScreenArea, "2-16"},
        OverlapCase{3, &testing::kIPhoneArea, "2-16"}, OverlapCase{3, &testing::kOtherArea, "2-16"},
        OverlapCase{3, &testing::kTallIPhoneArea, "2-16"},
        OverlapCase{4, &testing::kIPadArea, "2-16 3-13 5-18 7-17 7-20"},
        OverlapCase{4, &testing::kTallScreenArea, "2-16 5-18 7-20"},
        OverlapCase{4, &testing::kIPhoneArea, "2-16 3-15 5-18 7-17 7-20"},
        OverlapCase{4, &testing::kOtherArea, "2-16 3-15 5-18 7-17 7-20"},
        OverlapCase{4, &testing::kTallIPhoneArea, "2-16 3-15 5-18 7-20"},
        OverlapCase{5, &testing::kIPadArea, "2-16 3-13 5-18 7-17 7-20 7-22"},
        OverlapCase{5, &testing::kTallScreenArea, "2-16 5-18 7-20"},
        OverlapCase{5, &testing::kIPhoneArea, "2-16 3-15 5-18 7-17 7-20 7-22 8-23"},
        OverlapCase{5, &testing::kOtherArea, "2-16 3-15 5-18 7-17 7-20 7-22 8-23"},
        OverlapCase{5, &testing::kTallIPhoneArea, "2-16 3-15 5-18 7-20"}),
    [](const ::testing::TestParamInfo<OverlapCase>& i) {
      std::string area = i.param.area->name;
      std::erase(area, ' ');
      return "level" + std::to_string(i.param.level) + "_" + area;
    });

TEST(SeaLevels, CommonAreasOnTheIPad) {
  using testing::pairListWithSizes;
  EXPECT_EQ(pairListWithSizes(testing::coverOverlaps(sea(3), testing::kIPadArea)),
            "2-16 13.0x27.5 3-13 14.6x2.2");
  EXPECT_EQ(pairListWithSizes(testing::coverOverlaps(sea(4), testing::kIPadArea)),
            "2-16 13.0x27.5 3-13 24.0x2.2 5-18 9.0x89.6 7-17 37.2x24.8 7-20 26.7x28.2");
  EXPECT_EQ(pairListWithSizes(testing::coverOverlaps(sea(5), testing::kIPadArea)),
            "2-16 13.0x27.5 3-13 24.0x2.2 5-18 9.0x89.6 7-17 37.2x24.8 7-20 26.7x28.2 7-22 26.7x7.0");
  // A pair that overlaps on the small layout only.
  const auto small = testing::coverOverlaps(sea(4), testing::kIPhoneArea);
  ASSERT_GE(small.size(), 2u);
  EXPECT_EQ(pairListWithSizes({small[1]}), "3-15 3.0x49.0");
}

}  // namespace
}  // namespace zumbelo
