// The five themes' level definitions checked against one table of theme facts: names, keys and
// per-level values, backgrounds, decks, covers, how the boards grow, rows and card orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/board.h"
#include "tests/levels/level_checks.h"
#include "tests/levels/overlaps.h"
#include "tests/levels/theme_levels.h"

namespace zumbelo {
namespace {

namespace lt = levels_test;

// The cover a theme's rule gives a slot: its files and the sizes the rule fixes (0: left to
// the board table).
struct CoverRule {
  std::string large, small;
  double largeW = 0, largeH = 0, smallW = 0, smallH = 0;
};

// A cover size given for one slot of one level (0: not given).
struct CoverSpot {
  int level, slot;
  double largeW, largeH, smallW, smallH;
};

// Position divisors given for one slot of one level (0: not given).
struct SlotSpot {
  int level, slot;
  double dx, dy;
};

// A slot's centre on one device class, to a hundredth.
struct CentreSpot {
  int level, row, slot;
  double x, y;
};

// Each board begins with the slots of the level before, except the slots `moved` lists.
struct Growth {
  std::map<int, std::set<int>> moved;
  bool sameCovers;  // the kept slots keep their cover sizes too
};

// Each level's slots by rows, top to bottom, each row left to right.
using Rows = std::vector<std::vector<int>>;

struct ThemeFacts {
  const char* name;
  lt::ThemeNames names;
  std::array<lt::LevelRow, 5> perLevel;
  std::array<const char*, 5> backgrounds;  // by DeviceRow
  lt::DeckNames deck;
  std::vector<CardSize> cardSizes;         // of pair images 1 .. 12
  std::function<CoverRule(int level, int slot)> cover;
  bool coverSizePerSlot;                   // a slot's cover has one size on every level
  std::vector<CoverSpot> coverSpots;
  std::optional<Growth> growth;
  std::vector<SlotSpot> slotSpots;
  std::vector<CentreSpot> centres;
  std::array<Rows, 5> rows;                // empty: not given
  std::vector<double> rowDy;               // the divisor of each row, top to bottom; empty: not given
  std::array<std::vector<int>, 5> cardOrders;  // empty: slot order
};

// Names the case in listings instead of printing its address.
void PrintTo(const ThemeFacts* f, std::ostream* os) { *os << f->name; }

constexpr const char* kBell = "Sound/Bonus Points variation [ bell ].mp3";
constexpr const char* kHarp = "Sound/Harp Points.mp3";
constexpr auto kSecond = MatchSoundAt::SecondTouch;
constexpr auto kRemoved = MatchSoundAt::PairRemoved;
constexpr auto kBelow = DrawOrder::CardsBelowCovers;

// The same values on all five levels, but for the one level (1 to 5; 0: none) that eases its music
// in over 8000 ms.
std::array<lt::LevelRow, 5> everyLevel(lt::LevelRow row, int fadeInLevel) {
  std::array<lt::LevelRow, 5> rows;
  rows.fill(row);
  if (fadeInLevel > 0) rows[static_cast<std::size_t>(fadeInLevel - 1)].musicFadeIn = 8000;
  return rows;
}

// Sea and Flower: the bell on the first level, the harp afterwards, the music easing in on
// level 2, and on level 5 each card laid after its own cover and the pause sent with "".
const std::array<lt::LevelRow, 5> kSeaPerLevel = {{
    {kBell, kSecond, 0, kBelow, "anything"},
    {kHarp, kSecond, 8000, kBelow, "anything"},
    {kHarp, kSecond, 0, kBelow, "anything"},
    {kHarp, kSecond, 0, kBelow, "anything"},
    {kHarp, kSecond, 0, DrawOrder::Interleaved, ""},
}};

const std::vector<CardSize> kSeaCardSizes = {
    {120, 102, 54, 45}, {130, 101, 58, 45}, {180, 155, 80, 68}, {150, 122, 67, 54},
    {140, 87, 63, 39},  {150, 98, 67, 44},  {150, 150, 67, 67}, {150, 118, 67, 53},
    {150, 113, 67, 50}, {140, 133, 63, 59}, {130, 122, 58, 54}, {114, 187, 51, 84},
};

// Sea and Flower share their boards: the slots levels 3 and 5 move, and where.
const Growth kSeaGrowth = {{{4, {13, 15}}, {5, {1, 12}}}, true};
const std::vector<SlotSpot> kSeaSlotSpots = {
    {3, 13, 2.05, 0}, {4, 13, 2, 0}, {3, 15, 2.3, 0}, {4, 15, 2.2, 0}, {5, 1, 3.6, 0}, {5, 12, 0, 1.47},
};

std::vector<int> cycleOfFour(int n) {
  std::vector<int> v;
  for (int k = 1; k <= n; ++k) v.push_back((k - 1) % 4 + 1);
  return v;
}

const ThemeFacts kSea = {
    "Sea",
    {"Sea", "Theme1", "level"},
    kSeaPerLevel,
    {"Sea/iPad/sea-theme-bg_iPad.jpg", "Sea/iPhone5/sea-theme-bg_iPhone5.jpg", "Sea/iPhone/sea-theme-bg.jpg",
     "Sea/Android/sea-theme-bg_tablet.jpg", "Sea/Android/sea-theme-bg_tablet.jpg"},
    {"Sea/iPad/", "", "Sea/iPhone/"},
    kSeaCardSizes,
    [](int, int slot) {
      const std::string house = slot % 2 ? "house1.png" : "house2.png";
      return CoverRule{house, house};
    },
    true,
    // The level-5 board's own small covers, which are no scalings of the large ones.
    {{5, 22, 0, 0, 44, 0}, {5, 23, 0, 0, 0, 57}, {5, 24, 80, 0, 0, 0}},
    kSeaGrowth,
    kSeaSlotSpots,
    {},
    {},
    {},
    {},
};

const ThemeFacts kSpace = {
    "Space",
    {"Space", "Theme2", "Spacelevel"},
    // One sound at the second touch on every level; only the last eases its music in, and even
    // there every card lies below every star.
    everyLevel({"Sound/Correct Answer.mp3", kSecond, 0, kBelow, "anything"}, /*fadeInLevel=*/5),
    {"Space/iPad/spaceship-theme-bg.jpg", "Space/iPhone5/spaceship-theme-bg_iPhone5.jpg",
     "Space/iPhone/spaceship-theme-bg.jpg", "Space/Android/spaceship-theme-bg.jpg",
     "Space/Android/spaceship-theme-bg.jpg"},
    {"Space/iPad/spaceship-", "", "Space/iPhone/spaceship-"},
    // Every card is 120 wide (large) and 54 wide (small); the heights belong to the pictures.
    {
        {120, 74, 54, 33},  {120, 82, 54, 37},  {120, 85, 54, 38},  {120, 104, 54, 46},
        {120, 95, 54, 42},  {120, 71, 54, 32},  {120, 113, 54, 50}, {120, 110, 54, 49},
        {120, 76, 54, 34},  {120, 98, 54, 44},  {120, 71, 54, 32},  {120, 79, 54, 35},
    },
    // The star of every slot: levels 1, 3 and 5 cycle 1..4, levels 2 and 4 are listed.
    [](int level, int slot) {
      static const std::vector<int> stars[5] = {
          cycleOfFour(8),
          {1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4},
          cycleOfFour(16),
          {1, 1, 3, 3, 4, 4, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 2, 2},
          cycleOfFour(24),
      };
      const std::string star = "star-" + std::to_string(stars[level - 1].at(static_cast<std::size_t>(slot - 1))) + ".png";
      return CoverRule{star, star};
    },
    false,
    // A few sizes where the boards differ most; the overlap tables cross-check the rest.
    {
        {1, 1, 123, 124, 54, 54},  {1, 5, 145, 144, 64, 64},  {2, 10, 185, 184, 81, 82},
        {3, 13, 185, 186, 81, 83}, {4, 13, 185, 186, 83, 82}, {4, 15, 105, 104, 46, 47},
        {5, 12, 145, 146, 65, 63}, {5, 19, 185, 186, 81, 83}, {5, 24, 123, 124, 55, 54},
    },
    // Each board keeps the places of the one before; only level 5 moves slots 1 and 12. The
    // stars on them change from level to level.
    Growth{{{5, {1, 12}}}, false},
    // Where the Space boards leave the Sea places.
    {{3, 13, 2, 0}, {3, 15, 2.2, 0}, {5, 24, 1.8, 1.55}},
    {{1, RowIPad, 1, 210.41, 409.6}, {1, RowIPhone, 1, 87.67, 192}},
    {},
    {},
    {},
};

const ThemeFacts kRobot = {
    "Robot",
    {"Robot", "Theme3", "Robotlevel"},
    // The bell as the pair leaves the board on every level; level 5 too keeps every card below
    // every box and pauses with "anything".
    everyLevel({kBell, kRemoved, 0, kBelow, "anything"}, /*fadeInLevel=*/4),
    {"Robot/iPad/robot-theme-bg_ipad.jpg", "Robot/iPhone5/robot-theme-bg_iPhone5.jpg",
     "Robot/iPhone/robot-theme-bg.jpg", "Robot/Android/robot-theme-bg.jpg", "Robot/Android/robot-theme-bg.jpg"},
    {"Robot/iPad/robot", "_ipad", "Robot/iPhone/robot"},
    std::vector<CardSize>(12, CardSize{104, 165, 46, 74}),
    // Level 1 counts boxes 1, 2, 3 from slot 1; levels 2 to 5 take (slot mod 3) + 1. One size.
    [](int level, int slot) {
      const std::string box = "box" + std::to_string(level == 1 ? (slot - 1) % 3 + 1 : slot % 3 + 1);
      return CoverRule{box + "_ipad.png", box + ".png", 106, 169, 44, 72};
    },
    true,
    {},
    std::nullopt,
    {},
    {},
    {{
        {{1}, {2, 3}, {5, 4, 6}, {8, 7}},
        {{1, 9, 2}, {10, 11}, {7, 12, 6}, {8, 5}, {3, 4}},
        {{1, 13, 9, 2}, {16, 10, 11, 15}, {7, 12, 6, 14}, {8, 5}, {3, 4}},
        {{1, 13, 9, 2}, {16, 10, 11, 15}, {7, 12, 6, 14}, {17, 8, 5, 18}, {19, 4, 3, 20}},
        {{21, 13, 9, 2, 1}, {16, 22, 15, 11, 10}, {24, 23, 14, 12, 7, 6}, {5, 18, 17, 8}, {20, 4, 19, 3}},
    }},
    {},
    // Levels 4 and 5 show where face-up cards of neighbouring rows overlap.
    {{
        {},
        {},
        {},
        {9, 1, 13, 2, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 17, 18, 3, 4, 19, 20},
        {1, 2, 9, 13, 21, 10, 11, 15, 16, 22, 6, 7, 12, 14, 23, 24, 17, 18, 5, 8, 19, 4, 20, 3},
    }},
};

const ThemeFacts kToy = {
    "Toy",
    {"Toy", "Theme4", "Toylevel"},
    // The bell on every level as the pair leaves the board, no music fade, every box above every
    // toy; the fifth level too: only the Sea and Flower fifth levels pause with "".
    everyLevel({kBell, kRemoved, 0, kBelow, "anything"}, /*fadeInLevel=*/0),
    {"Toy/iPad/toys-theme-bg.jpg", "Toy/iPhone5/toys-theme-bg_iPhone5.jpg", "Toy/iPhone/toys-theme-bg.jpg",
     "Toy/Android/toys-theme-bg.jpg", "Toy/Android/toys-theme-bg.jpg"},
    {"Toy/iPad/toy-", "", "Toy/iPhone/toy-"},
    {
        {89, 100, 40, 45}, {100, 96, 45, 43}, {61, 107, 28, 48}, {100, 81, 45, 36},
        {100, 83, 45, 37}, {100, 82, 45, 37}, {67, 108, 30, 48}, {89, 107, 40, 48},
        {100, 99, 45, 44}, {90, 107, 40, 48}, {90, 105, 40, 47}, {100, 94, 45, 42},
    },
    // Boxes alternate with the slot's parity, at the theme's height; the width is the slot's.
    [](int, int slot) {
      const std::string box = slot % 2 == 1 ? "box-1.png" : "box-2.png";
      return CoverRule{box, box, 0, 100, 0, 45};
    },
    false,
    {},
    std::nullopt,
    {},
    {},
    {{
        {{1}, {2, 3}, {5, 6}, {4}, {8, 7}},
        {{1, 9}, {11, 10, 2}, {12, 7}, {8, 6, 5}, {3, 4}},
        {{13, 9, 1}, {16, 10, 11, 15}, {12, 7, 6}, {8, 14, 5}, {3, 2, 4}},
        {{13, 9, 1}, {16, 10, 11, 2, 15}, {7, 6, 12, 14}, {5, 8, 18, 17}, {19, 3, 4, 20}},
        {{13, 9, 2, 1}, {16, 22, 15, 11, 10}, {23, 14, 12, 7, 6}, {5, 21, 18, 17, 8}, {20, 19, 3, 24, 4}},
    }},
    {10.6, 3.5, 2.1, 1.5, 1.175},
    // Row by row from the top, in each level's own order.
    {{
        {},
        {9, 1, 2, 10, 11, 12, 7, 6, 5, 8, 3, 4},
        {9, 1, 13, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 3, 4, 2},
        {9, 1, 13, 2, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 17, 18, 3, 4, 19, 20},
        {1, 2, 9, 13, 10, 11, 15, 16, 22, 6, 7, 12, 14, 23, 17, 18, 5, 8, 21, 19, 4, 20, 3, 24},
    }},
};

const ThemeFacts kFlower = {
    "Flower",
    {"Flower", "Theme5", "Flowerlevel"},
    kSeaPerLevel,
    {"Flower/iPad/flower-theme-bg_ipad.jpg", "Flower/iPhone5/flower-theme-bg_iPhone5.jpg",
     "Flower/iPhone/flower-theme-bg.jpg", "Flower/Android/flower-theme-bg.jpg",
     "Flower/Android/flower-theme-bg.jpg"},
    {"Flower/iPad/face-", "_ipad", "Flower/iPhone/face-"},
    kSeaCardSizes,
    [](int, int) { return CoverRule{"flower_centre.png", "flower_centre.png"}; },
    true,
    // From slot 22 on the small covers grow while the large ones stay 80 x 73.
    {
        {5, 1, 80, 87, 36, 39},  {5, 20, 80, 73, 0, 0},  {5, 21, 80, 73, 0, 0},
        {5, 22, 80, 73, 44, 46}, {5, 23, 80, 73, 53, 57}, {5, 24, 80, 73, 62, 57},
    },
    kSeaGrowth,
    kSeaSlotSpots,
    {
        {1, RowIPad, 1, 210.41, 409.60}, {1, RowIPhone, 7, 248.06, 96.00},  {4, RowIPad, 16, 307.20, 706.21},
        {5, RowIPad, 1, 213.33, 409.60}, {5, RowIPhone, 1, 88.89, 192.00}, {5, RowIPad, 17, 698.18, 320.00},
    },
    {},
    {},
    {},
};

// A figure the table gives (> 0); 0 gives none.
void expectGiven(double got, double want, const char* what) {
  if (want > 0) {
    EXPECT_EQ(got, want) << what;
  }
}
void expectGivenSizes(const Slot& s, double largeW, double largeH, double smallW, double smallH) {
  expectGiven(s.coverLarge.width, largeW, "large cover width");
  expectGiven(s.coverLarge.height, largeH, "large cover height");
  expectGiven(s.coverSmall.width, smallW, "small cover width");
  expectGiven(s.coverSmall.height, smallH, "small cover height");
}

class ThemeLevels : public ::testing::TestWithParam<const ThemeFacts*> {
 protected:
  const ThemeFacts& facts() const { return *GetParam(); }
  const std::vector<LevelDefinition>& levels() const { return lt::themeLevels(facts().name); }
  const LevelDefinition& level(int n) const { return levels().at(static_cast<std::size_t>(n - 1)); }
};

TEST_P(ThemeLevels, NamesKeysAndPerLevelValues) {
  lt::expectLevels(levels(), facts().names, facts().perLevel);
  // The values every theme takes from the level number, as the engine's own table has them.
  for (const LevelDefinition& d : levels()) {
    const LevelConstants c = levelConstants(d.levelNumber);
    EXPECT_EQ(d.pairs(), c.pairs) << d.sceneName();
    EXPECT_EQ(d.timeLimit, c.timeLimit) << d.sceneName();
    EXPECT_EQ(d.tickDecrement, c.tickDecrement) << d.sceneName();
    EXPECT_EQ(d.stopThreshold, c.stopThreshold) << d.sceneName();
  }
}

TEST_P(ThemeLevels, BackgroundsPerDeviceClass) { lt::expectBackgrounds(levels(), facts().backgrounds); }

TEST_P(ThemeLevels, DecksAreTheFirstPairImagesAtTheirSizes) {
  lt::expectDecks(levels(), facts().deck, facts().cardSizes);
  for (const LevelDefinition& d : levels()) {
    SCOPED_TRACE(d.sceneName());
    EXPECT_EQ(std::set<std::string>(d.deckLarge.begin(), d.deckLarge.end()).size(), d.deckLarge.size());
    EXPECT_EQ(std::set<std::string>(d.deckSmall.begin(), d.deckSmall.end()).size(), d.deckSmall.size());
    // Every card the deal can lay has a size in both layouts.
    for (Layout layout : {Layout::Large, Layout::Small})
      for (const std::string& name : buildDeck(d, layout)) {
        double w = 0, h = 0;
        EXPECT_TRUE(cardSizeFor(d, layout, name, w, h) && w > 0 && h > 0) << name;
      }
  }
}

TEST_P(ThemeLevels, CoversByTheThemesRuleAndTheirSizes) {
  const LevelDefinition& last = level(5);
  for (const LevelDefinition& d : levels())
    for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) {
      SCOPED_TRACE(d.sceneName() + " slot " + std::to_string(k));
      const Slot& s = d.slots[static_cast<std::size_t>(k - 1)];
      const CoverRule want = facts().cover(d.levelNumber, k);
      EXPECT_EQ(s.coverLarge.path, want.large);
      EXPECT_EQ(s.coverSmall.path, want.small);
      EXPECT_EQ(coverFor(d, Layout::Large, k).path, d.themeFolder + "/iPad/" + want.large);
      EXPECT_EQ(coverFor(d, Layout::Small, k).path, d.themeFolder + "/iPhone/" + want.small);
      expectGivenSizes(s, want.largeW, want.largeH, want.smallW, want.smallH);
      // A small cover is a smaller picture than its large one, and never empty.
      EXPECT_GT(s.coverSmall.width, 0);
      EXPECT_GT(s.coverSmall.height, 0);
      EXPECT_LT(s.coverSmall.width, s.coverLarge.width);
      EXPECT_LT(s.coverSmall.height, s.coverLarge.height);
      if (!facts().coverSizePerSlot) continue;
      const Slot& l = last.slots.at(static_cast<std::size_t>(k - 1));
      EXPECT_EQ(s.coverLarge.width, l.coverLarge.width);
      EXPECT_EQ(s.coverLarge.height, l.coverLarge.height);
      EXPECT_EQ(s.coverSmall.width, l.coverSmall.width);
      EXPECT_EQ(s.coverSmall.height, l.coverSmall.height);
    }
  for (const CoverSpot& c : facts().coverSpots) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " slot " + std::to_string(c.slot));
    const Slot& s = level(c.level).slots.at(static_cast<std::size_t>(c.slot - 1));
    expectGivenSizes(s, c.largeW, c.largeH, c.smallW, c.smallH);
  }
}

TEST_P(ThemeLevels, BoardPositions) {
  if (facts().growth) lt::expectBoardsGrow(levels(), facts().growth->moved, facts().growth->sameCovers);
  for (const SlotSpot& p : facts().slotSpots) {
    SCOPED_TRACE("level " + std::to_string(p.level) + " slot " + std::to_string(p.slot));
    const Slot& s = level(p.level).slots.at(static_cast<std::size_t>(p.slot - 1));
    expectGiven(s.dx, p.dx, "dx");
    expectGiven(s.dy, p.dy, "dy");
  }
  for (const CentreSpot& c : facts().centres) {
    const lt::ContentArea& a = lt::area(c.row);
    SCOPED_TRACE("level " + std::to_string(c.level) + " on " + a.name + " slot " + std::to_string(c.slot));
    const Slot& s = level(c.level).slots.at(static_cast<std::size_t>(c.slot - 1));
    EXPECT_NEAR(lt::slotX(s, a), c.x, 0.005);
    EXPECT_NEAR(lt::slotY(s, a), c.y, 0.005);
  }
}

TEST_P(ThemeLevels, SlotsStandInRowsFromLeftToRight) {
  for (const LevelDefinition& d : levels()) {
    const Rows& want = facts().rows[static_cast<std::size_t>(d.levelNumber - 1)];
    if (want.empty()) continue;
    SCOPED_TRACE(d.sceneName());
    // A larger divisor lies higher (y) or further left (x).
    std::map<double, std::vector<int>, std::greater<double>> byRow;
    for (int k = 1; k <= static_cast<int>(d.slots.size()); ++k) byRow[d.slots[k - 1].dy].push_back(k);
    Rows got;
    std::vector<double> dys;
    for (auto& [dy, slots] : byRow) {
      std::sort(slots.begin(), slots.end(), [&](int a, int b) { return d.slots[a - 1].dx > d.slots[b - 1].dx; });
      got.push_back(slots);
      dys.push_back(dy);
    }
    EXPECT_EQ(got, want);
    if (!facts().rowDy.empty()) {
      EXPECT_EQ(dys, facts().rowDy);
    }
  }
}

TEST_P(ThemeLevels, CardOrders) {
  for (const LevelDefinition& d : levels()) {
    SCOPED_TRACE(d.sceneName());
    EXPECT_EQ(d.cardOrder, facts().cardOrders[static_cast<std::size_t>(d.levelNumber - 1)]);
    if (d.cardOrder.empty()) continue;
    // Every slot's card goes in exactly once, and the rows are laid top to bottom.
    lt::expectEverySlotOnce(d);
    for (std::size_t i = 1; i < d.cardOrder.size(); ++i)
      EXPECT_LE(d.slots[d.cardOrder[i] - 1].dy, d.slots[d.cardOrder[i - 1] - 1].dy)
          << "card of slot " << d.cardOrder[i];
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, ThemeLevels, ::testing::Values(&kSea, &kSpace, &kRobot, &kToy, &kFlower),
                         [](const ::testing::TestParamInfo<const ThemeFacts*>& i) { return std::string(i.param->name); });

}  // namespace
}  // namespace zumbelo
