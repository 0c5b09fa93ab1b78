// The Sea level definitions: counts, sizes, covers, per-level values and which covers overlap.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/board.h"
#include "engine/sea_levels.h"
#include "tests/levels/level_checks.h"
#include "tests/levels/overlaps.h"

namespace zumbelo {
namespace {

namespace lt = levels_test;

// Levels count from 1, entries from 0. For n = 0 the cast wraps to the largest size_t, so at()
// throws rather than reading a wrong level.
const LevelDefinition& sea(int n) { return seaLevels().at(static_cast<std::size_t>(n - 1)); }

// Only level 1 uses the bell, the other four the harp. The text is compared as a whole, so the
// spaces inside the brackets count.
const char* const kBell = "Sound/Bonus Points variation [ bell ].mp3";
const char* const kHarp = "Sound/Harp Points.mp3";

// The rows of the table are levels 1 to 5 in order. Level 2 alone has 8000 in the third column,
// and level 5 alone draws interleaved and has an empty last entry.
TEST(SeaLevels, NamesKeysAndPerLevelValues) {
  constexpr auto below = DrawOrder::CardsBelowCovers;
  constexpr auto second = MatchSoundAt::SecondTouch;
  lt::expectLevels(seaLevels(), {"Sea", "Theme1", "level"},
                   {{
                       {kBell, second, 0, below, "anything"},
                       {kHarp, second, 8000, below, "anything"},
                       {kHarp, second, 0, below, "anything"},
                       {kHarp, second, 0, below, "anything"},
                       {kHarp, second, 0, DrawOrder::Interleaved, ""},
                   }});
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const LevelDefinition& d = sea(n);
    // The table above agrees with the values every theme takes from the level number.
    const LevelConstants c = levelConstants(n);
    // These expectations come from levelConstants and not from figures written here, so a change
    // to the shared values has to reach the Sea definitions too.
    EXPECT_EQ(d.timeLimit, c.timeLimit);
    EXPECT_EQ(d.tickDecrement, c.tickDecrement);
    EXPECT_EQ(d.stopThreshold, c.stopThreshold);
    EXPECT_TRUE(d.cardOrder.empty());
  }
  lt::expectBackgrounds(seaLevels(), {"Sea/iPad/sea-theme-bg_iPad.jpg", "Sea/iPhone5/sea-theme-bg_iPhone5.jpg",
                                      "Sea/iPhone/sea-theme-bg.jpg", "Sea/Android/sea-theme-bg_tablet.jpg",
                                      "Sea/Android/sea-theme-bg_tablet.jpg"});
}

TEST(SeaLevels, DeckSlotsSizesAndCovers) {
  // Each row is one pair image: large width, large height, small width, small height. The third
  // row, 180 by 155 large and 80 by 68 small, is the entry checked again as cardSizes[2] below.
  lt::expectDecks(seaLevels(), {"Sea/iPad/", "", "Sea/iPhone/"},
                  {
                      {120, 102, 54, 45}, {130, 101, 58, 45}, {180, 155, 80, 68}, {150, 122, 67, 54},
                      {140, 87, 63, 39},  {150, 98, 67, 44},  {150, 150, 67, 67}, {150, 118, 67, 53},
                      {150, 113, 67, 50}, {140, 133, 63, 59}, {130, 122, 58, 54}, {114, 187, 51, 84},
                  });
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const LevelDefinition& d = sea(n);
    const int pairs = levelConstants(n).pairs;
    // These are assertions because the loops below index cardSizes and slots by the pair count;
    // going on after a mismatch could read past the end.
    ASSERT_EQ(d.pairs(), pairs);
    ASSERT_EQ(d.cardSizes.size(), d.deckLarge.size());
    // Every pair image is dealt twice, so the board needs two slots a pair.
    ASSERT_EQ(d.slots.size(), 2u * pairs);
    EXPECT_EQ(d.slots.size() % 4, 0u);
    // A set drops duplicates, so equal sizes mean that no image name occurs twice in the deck.
    EXPECT_EQ(std::set<std::string>(d.deckLarge.begin(), d.deckLarge.end()).size(), d.deckLarge.size());
    for (int k = 1; k <= pairs; ++k) {
      // Pair image k has the same size on every level that deals it.
      EXPECT_EQ(d.cardSizes[k - 1].largeWidth, sea(5).cardSizes[k - 1].largeWidth);
      EXPECT_EQ(d.cardSizes[k - 1].smallHeight, sea(5).cardSizes[k - 1].smallHeight);
    }
    for (Layout layout : {Layout::Large, Layout::Small}) {
      for (const auto& name : buildDeck(d, layout)) {
        // The sizes start at 0, so a lookup that returns true without filling them in still fails.
        // The && reads them only after the call has succeeded.
        double w = 0, h = 0;
        EXPECT_TRUE(cardSizeFor(d, layout, name, w, h) && w > 0 && h > 0) << name;
      }
    }
    for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
      // Covers alternate by slot number, counted from 1: slot 1 has house1, slot 2 has house2.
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
  // Indexes 21 to 23 are slots 22 to 24, the last of the 24 on this board.
  EXPECT_EQ(sea(5).slots[21].coverSmall.width, 44);
  EXPECT_EQ(sea(5).slots[22].coverSmall.height, 57);
  EXPECT_EQ(sea(5).slots[23].coverLarge.width, 80);
}

TEST(SeaLevels, BoardsGrowFromTheLevelBefore) {
  // Each board begins with the slots of the one before, except the places named here.
  lt::expectBoardsGrow(seaLevels(), {{4, {13, 15}}, {5, {1, 12}}}, /*sameCovers=*/true);
  // Index 12 is slot 13, one of the places excepted above. A centre lies at width / dx, so the
  // smaller divisor moves it right: on a 768 wide area from 768 / 2.05 = 374.6 to 768 / 2 = 384.
  EXPECT_EQ(sea(3).slots[12].dx, 2.05);
  EXPECT_EQ(sea(4).slots[12].dx, 2);
  EXPECT_EQ(sea(3).slots[14].dx, 2.3);
  EXPECT_EQ(sea(4).slots[14].dx, 2.2);
  EXPECT_EQ(sea(5).slots[0].dx, 3.6);
  EXPECT_EQ(sea(5).slots[11].dy, 1.47);
}

// The pairs are written as slot numbers, lower first, separated by single spaces; an empty text
// means that no covers may overlap.
struct OverlapCase {
  int level;
  int row;  // DeviceRow
  const char* pairs;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << "Sea_level" << c.level << " on " << lt::area(c.row).name;
}

class SeaCoverOverlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(SeaCoverOverlaps, MatchTheBoardTables) {
  const OverlapCase& c = GetParam();
  // Comparing the joined text checks the order as well as the set of pairs, so the table has to
  // list them by first slot and then by second.
  EXPECT_EQ(lt::pairList(lt::coverOverlaps(sea(c.level), lt::area(c.row))), c.pairs);
}

// Twenty-five cases, five levels on five areas. On levels 4 and 5 slot 3 meets slot 13 on the iPad
// but slot 15 on the three small areas.
INSTANTIATE_TEST_SUITE_P(
    AllClasses, SeaCoverOverlaps,
    ::testing::Values(
        OverlapCase{1, RowIPad, ""}, OverlapCase{1, RowTallScreen, ""}, OverlapCase{1, RowIPhone, ""},
        OverlapCase{1, RowOther, ""}, OverlapCase{1, RowTallIPhone, ""}, OverlapCase{2, RowIPad, ""},
        OverlapCase{2, RowTallScreen, ""}, OverlapCase{2, RowIPhone, ""}, OverlapCase{2, RowOther, ""},
        OverlapCase{2, RowTallIPhone, ""}, OverlapCase{3, RowIPad, "2-16 3-13"},
        OverlapCase{3, RowTallScreen, "2-16"}, OverlapCase{3, RowIPhone, "2-16"},
        OverlapCase{3, RowOther, "2-16"}, OverlapCase{3, RowTallIPhone, "2-16"},
        OverlapCase{4, RowIPad, "2-16 3-13 5-18 7-17 7-20"},
        OverlapCase{4, RowTallScreen, "2-16 5-18 7-20"},
        OverlapCase{4, RowIPhone, "2-16 3-15 5-18 7-17 7-20"},
        OverlapCase{4, RowOther, "2-16 3-15 5-18 7-17 7-20"},
        OverlapCase{4, RowTallIPhone, "2-16 3-15 5-18 7-20"},
        OverlapCase{5, RowIPad, "2-16 3-13 5-18 7-17 7-20 7-22"},
        OverlapCase{5, RowTallScreen, "2-16 5-18 7-20"},
        OverlapCase{5, RowIPhone, "2-16 3-15 5-18 7-17 7-20 7-22 8-23"},
        OverlapCase{5, RowOther, "2-16 3-15 5-18 7-17 7-20 7-22 8-23"},
        OverlapCase{5, RowTallIPhone, "2-16 3-15 5-18 7-20"}),
    [](const ::testing::TestParamInfo<OverlapCase>& i) {
      std::string area = lt::area(i.param.row).name;
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so a space in
      // an area's name has to go.
      std::erase(area, ' ');
      return "level" + std::to_string(i.param.level) + "_" + area;
    });

TEST(SeaLevels, CommonAreasOnTheIPad) {
  const lt::ContentArea& iPad = lt::area(RowIPad);
  EXPECT_EQ(lt::pairListWithSizes(lt::coverOverlaps(sea(3), iPad)), "2-16 13.0x27.5 3-13 14.6x2.2");
  // Between levels 3 and 4 the 3-13 width grows from 14.6 to 24.0 while its height stays 2.2: slot
  // 13 has moved 9.4 units to the right.
  EXPECT_EQ(lt::pairListWithSizes(lt::coverOverlaps(sea(4), iPad)),
            "2-16 13.0x27.5 3-13 24.0x2.2 5-18 9.0x89.6 7-17 37.2x24.8 7-20 26.7x28.2");
  EXPECT_EQ(lt::pairListWithSizes(lt::coverOverlaps(sea(5), iPad)),
            "2-16 13.0x27.5 3-13 24.0x2.2 5-18 9.0x89.6 7-17 37.2x24.8 7-20 26.7x28.2 7-22 26.7x7.0");
  // A pair that overlaps on the small layout only.
  const auto small = lt::coverOverlaps(sea(4), lt::area(RowIPhone));
  // Guards small[1] below, the second pair in slot order, which is 3-15 after 2-16.
  ASSERT_GE(small.size(), 2u);
  EXPECT_EQ(lt::pairListWithSizes({small[1]}), "3-15 3.0x49.0");
}

}  // namespace
}  // namespace zumbelo
