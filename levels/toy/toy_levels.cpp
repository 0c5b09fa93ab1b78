// Data of the Toy theme's levels: box covers with a width per slot, a size per toy picture,
// the bell when a matched pair leaves the board, and a card order of their own on levels 2 to 5.
#include "levels/toy/toy_levels.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/level_data.h"

namespace zumbelo {
namespace {

// Every box is this tall; only its width changes from slot to slot.
constexpr double kCoverHeightLarge = 100;
// The two heights stand at a ratio of 0.45, and the widths in the boards follow it to within one
// unit: 97 gives 43.65 and is listed as 44, 99 gives 44.55 and is also listed as 44. Nothing
// computes the small width, so a change to a large one needs its partner changed by hand.
constexpr double kCoverHeightSmall = 45;

// One row of a level's board: position divisors and the box width in each layout.
struct ToySlotRow {
  // The rows below fill these four by position, and all are doubles, so a width typed in the place
  // of a divisor compiles without complaint. A larger divisor means a smaller coordinate: dy 10.6
  // lies far nearer zero than dy 1.175.
  double dx, dy, widthLarge, widthSmall;
};

// Width x height of toy-1 .. toy-12 in the large and the small layout.
const CardSize kToyCardSizes[12] = {
    {89, 100, 40, 45}, {100, 96, 45, 43}, {61, 107, 28, 48},  {100, 81, 45, 36},
    {100, 83, 45, 37}, {100, 82, 45, 37}, {67, 108, 30, 48},  {89, 107, 40, 48},
    {100, 99, 45, 44}, {90, 107, 40, 48}, {90, 105, 40, 47},  {100, 94, 45, 42},
};

// The background names go by place, in the order that the Sea theme's file names show: iPad,
// iPhone 5, plain, tablet. Only the iPhone 5 has a picture of its own here; the other three share
// one file.
const ThemeData kToy = {
    ThemeId::Toy, "toy-", "", kToyCardSizes,
    {"toys-theme-bg.jpg", "toys-theme-bg_iPhone5.jpg", "toys-theme-bg.jpg", "toys-theme-bg.jpg"},
};

// The slot number counts from 1 and is the only source of the box picture, as the row holds none.
// Inserting or removing a row therefore flips the box of every row after it. Row 2 of level 1,
// {2.6, 3.5, 104, 47}, becomes box-2.png at 104 by 100 in the large layout and 47 by 45 in the
// small one.
Slot boxSlot(const ToySlotRow& row, int slot) {
  // Boxes alternate with the slot number: box-1 on odd slots, box-2 on even ones.
  const std::string box = slot % 2 == 1 ? "box-1.png" : "box-2.png";
  return Slot{row.dx, row.dy, {box, row.widthLarge, kCoverHeightLarge}, {box, row.widthSmall, kCoverHeightSmall}};
}

// The board may be a temporary, as in the calls below, because boardFrom turns its rows into slots
// before the call ends. cardOrder holds 1-based slot numbers, and an empty list leaves the cards
// in slot order.
LevelDefinition makeToyLevel(int n, const std::vector<ToySlotRow>& board, std::vector<int> cardOrder) {
  LevelDefinition d = themeLevel(kToy, n);
  d.slots = boardFrom(board, boxSlot);
  // The bell on every level, once the pair's wait is over and it leaves the board; no level
  // eases its music in, and every box lies above every toy, even on the fifth level.
  d.matchSound = kBellSound;
  d.matchSoundAt = MatchSoundAt::PairRemoved;
  // cardOrder was taken by value, so it can be moved into the definition; it must not be read
  // after this line.
  d.cardOrder = std::move(cardOrder);
  // Unlike the Sea's fifth level, the Toy pause always sends "anything" (the default).
  return d;
}

// The levels are appended in ascending order, which is what puts level n at element n - 1. The
// number passed to makeToyLevel does not place the level in the list, so the calls must keep this
// sequence.
std::vector<LevelDefinition> buildToyLevels() {
  std::vector<LevelDefinition> levels;

  // Slot order is not quite row order here: slot 4 at dy 1.5 goes in before slots 5 and 6 at dy
  // 2.1. From level 2 on, the explicit lists sort the cards by row.
  levels.push_back(makeToyLevel(1,
                                {
                                    {1.65, 10.6, 97, 44},  // 1
                                    {2.6, 3.5, 104, 47},   // 2
                                    {1.6, 3.5, 100, 45},   // 3
                                    {2, 1.5, 84, 38},      // 4
                                    {3.9, 2.1, 68, 31},    // 5
                                    {1.35, 2.1, 90, 40},   // 6
                                    {1.29, 1.175, 82, 37}, // 7
                                    {4.5, 1.175, 82, 37},  // 8
                                },
                                {}));  // cards go in slot order

  // The card order goes from the largest dy to the smallest: 9 and 1 at 10.6, then 2, 10, 11 at
  // 3.5, then 12, 7 at 2.1, then 6, 5, 8 at 1.5, and last 3, 4 at 1.175. The list names each slot
  // once, so a row added to the board needs an entry there too.
  levels.push_back(makeToyLevel(2,
                                {
                                    {2, 10.6, 72, 32},     // 1
                                    {1.35, 3.5, 82, 37},   // 2
                                    {4, 1.175, 100, 45},   // 3
                                    {1.29, 1.175, 90, 40}, // 4
                                    {1.29, 1.5, 97, 44},   // 5
                                    {2, 1.5, 82, 37},      // 6
                                    {1.45, 2.1, 102, 46},  // 7
                                    {4.5, 1.5, 100, 45},   // 8
                                    {1.3, 10.6, 89, 40},   // 9
                                    {2, 3.5, 97, 44},      // 10
                                    {4, 3.5, 100, 45},     // 11
                                    {4.1, 2.1, 70, 32},    // 12
                                },
                                {9, 1, 2, 10, 11, 12, 7, 6, 5, 8, 3, 4}));

  // The order list again works through the rows by falling dy, in groups of 3, 4, 3, 3 and 3
  // cards, which add up to the 16 slots. A slot whose dy changes has to move to the matching
  // group.
  levels.push_back(makeToyLevel(3,
                                {
                                    {1.29, 10.6, 97, 44},   // 1
                                    {2.5, 1.175, 104, 47},  // 2
                                    {4.9, 1.175, 82, 37},   // 3
                                    {1.29, 1.175, 100, 45}, // 4
                                    {1.29, 1.5, 100, 45},   // 5
                                    {1.29, 2.1, 89, 40},    // 6
                                    {1.7, 2.1, 97, 44},     // 7
                                    {4.5, 1.5, 97, 44},     // 8
                                    {1.65, 10.6, 82, 37},   // 9
                                    {2.5, 3.5, 102, 46},    // 10
                                    {1.7, 3.5, 70, 32},     // 11
                                    {5.1, 2.1, 100, 45},    // 12
                                    {2.4, 10.6, 90, 40},    // 13
                                    {2, 1.5, 100, 45},      // 14
                                    {1.2, 3.5, 82, 37},     // 15
                                    {6.1, 3.5, 72, 32},     // 16
                                },
                                {9, 1, 13, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 3, 4, 2}));

  // Here the groups of the order list hold 3, 5, 4, 4 and 4 cards. Within a group the cards do not
  // run steadily across: 17 at dx 1.2 comes before 18 at dx 1.6, while 3 at dx 2.3 comes before 4
  // at dx 1.399.
  levels.push_back(makeToyLevel(4,
                                {
                                    {1.31, 10.6, 90, 40},   // 1
                                    {1.5, 3.5, 81, 36},     // 2
                                    {2.3, 1.175, 96, 43},   // 3
                                    {1.399, 1.175, 80, 36}, // 4
                                    {6.1, 1.5, 97, 44},     // 5
                                    {3.3, 2.1, 104, 47},    // 6
                                    {6.1, 2.1, 82, 37},     // 7
                                    {2.6, 1.5, 100, 45},    // 8
                                    {1.7, 10.6, 82, 37},    // 9
                                    {2.9, 3.5, 97, 44},     // 10
                                    {1.95, 3.5, 90, 40},    // 11
                                    {1.7, 2.1, 100, 45},    // 12
                                    {2.3, 10.6, 97, 44},    // 13
                                    {1.215, 2.1, 89, 40},   // 14
                                    {1.215, 3.5, 100, 45},  // 15
                                    {5.62, 3.5, 102, 46},   // 16
                                    {1.2, 1.5, 82, 37},     // 17
                                    {1.6, 1.5, 72, 32},     // 18
                                    {5.5, 1.175, 100, 45},  // 19
                                    {1.16, 1.175, 70, 32},  // 20
                                },
                                {9, 1, 13, 2, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 17, 18, 3, 4, 19, 20}));

  // The groups hold 4 cards at dy 10.6 and 5 at each of the other four values, 24 in all. Slot
  // numbers say little about position on this board: slot 21 shares dy 1.5 with slots 5, 8, 17 and
  // 18, and goes in last of them.
  levels.push_back(makeToyLevel(5,
                                {
                                    {1.25, 10.6, 68, 31},    // 1
                                    {1.48, 10.6, 98, 44},    // 2
                                    {2.1, 1.175, 99, 44},    // 3
                                    {1.185, 1.175, 84, 38},  // 4
                                    {6.1, 1.5, 80, 36},      // 5
                                    {1.23, 2.1, 96, 43},     // 6
                                    {1.5, 2.1, 81, 36},      // 7
                                    {1.23, 1.5, 90, 40},     // 8
                                    {1.9, 10.6, 100, 45},    // 9
                                    {1.215, 3.5, 82, 37},    // 10
                                    {1.45, 3.5, 104, 47},    // 11
                                    {1.9, 2.1, 97, 44},      // 12
                                    {2.5, 10.6, 72, 32},     // 13
                                    {3.1, 2.1, 82, 37},      // 14
                                    {1.9, 3.5, 100, 45},     // 15
                                    {5.62, 3.5, 90, 40},     // 16
                                    {1.57, 1.5, 97, 44},     // 17
                                    {2.1, 1.5, 82, 37},      // 18
                                    {3.15, 1.175, 102, 46},  // 19
                                    {6.1, 1.175, 100, 45},   // 20
                                    {3.1, 1.5, 89, 40},      // 21
                                    {2.9, 3.5, 97, 44},      // 22
                                    {5.62, 2.1, 100, 45},    // 23
                                    {1.395, 1.175, 70, 32},  // 24
                                },
                                {1, 2, 9, 13, 10, 11, 15, 16, 22, 6, 7, 12, 14, 23, 17, 18, 5, 8, 21, 19, 4, 20, 3,
                                 24}));
  return levels;
}

}  // namespace

const std::vector<LevelDefinition>& toyLevels() {
  // The first call builds all five levels; later calls skip buildToyLevels and hand out the same
  // list, so the returned reference stays valid until the program ends.
  static const std::vector<LevelDefinition> levels = buildToyLevels();
  return levels;
}

}  // namespace zumbelo
