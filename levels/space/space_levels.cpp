// The five Space level definitions: star covers over spaceship cards.
#include "levels/space/space_levels.h"

#include <span>
#include <string>

#include "engine/level_data.h"

namespace zumbelo {
namespace {

// One board row: position divisors, the star image (1..4, the same file in both layouts)
// and the cover size in the large and in the small layout.
struct StarSlot {
  // The larger a divisor, the smaller the coordinate: a dx of 2 gives half of the length it
  // divides, and 4.1 a little under a quarter. Raising dx therefore moves a star towards zero, and
  // 0 itself is not a usable value.
  double dx, dy;
  int star;
  // The size goes with the slot, not with the picture: on level 1, star 1 is 123 by 124 at slot 1
  // but 145 by 144 at slot 5. The rows are positional, so two swapped sizes would still compile.
  double largeW, largeH, smallW, smallH;
};

// Every card is 120 wide (large) or 54 wide (small); the height belongs to the picture.
constexpr CardSize kCards[12] = {
    {120, 74, 54, 33},  {120, 82, 54, 37},  {120, 85, 54, 38},  {120, 104, 54, 46},
    {120, 95, 54, 42},  {120, 71, 54, 32},  {120, 113, 54, 50}, {120, 110, 54, 49},
    {120, 76, 54, 34},  {120, 98, 54, 44},  {120, 71, 54, 32},  {120, 79, 54, 35},
};

const StarSlot kBoard1[] = {
    {3.65, 2.5, 1, 123, 124, 54, 54}, {1.9, 1.3, 2, 123, 122, 54, 54},
    {1.6, 1.8, 3, 123, 124, 54, 54},  {2, 3.2, 4, 185, 186, 81, 83},
    {4.1, 3.5, 1, 145, 144, 64, 64},  {2.2, 6.6, 2, 105, 106, 47, 47},
    {1.29, 5, 3, 105, 104, 46, 46},   {3.9, 1.8, 4, 185, 184, 82, 81},
};

// The stars run forwards, backwards and forwards again (1 2 3 4, 4 3 2 1, 1 2 3 4), so the picture
// does not follow from the slot number by the simple cycle of level 1.
const StarSlot kBoard2[] = {
    {3.65, 2.5, 1, 116, 116, 50, 52}, {1.9, 1.3, 2, 116, 116, 50, 52},
    {1.6, 1.8, 3, 116, 116, 50, 52},  {2, 3.2, 4, 123, 124, 54, 54},
    {4.1, 3.5, 4, 116, 116, 50, 52},  {2.2, 6.6, 3, 116, 116, 50, 52},
    {1.29, 5, 2, 123, 124, 54, 55},   {3.9, 1.8, 1, 123, 124, 55, 54},
    {1.3, 2.3, 1, 116, 116, 50, 52},  {1.2, 1.8, 2, 185, 184, 81, 82},
    {7.9, 1.3, 3, 123, 124, 54, 54},  {1.1, 1.3, 4, 123, 124, 54, 54},
};

const StarSlot kBoard3[] = {
    {3.65, 2.5, 1, 116, 116, 50, 52}, {1.9, 1.3, 2, 116, 116, 50, 52},
    {1.6, 1.8, 3, 116, 116, 50, 52},  {2, 3.2, 4, 123, 124, 54, 54},
    {4.1, 3.5, 1, 123, 124, 54, 54},  {2.2, 6.6, 2, 123, 124, 54, 54},
    {1.29, 5, 3, 123, 122, 54, 54},   {3.9, 1.8, 4, 123, 124, 54, 54},
    {1.3, 2.3, 1, 123, 124, 54, 55},  {1.2, 1.8, 2, 185, 184, 81, 82},
    {7.9, 1.3, 3, 123, 124, 55, 54},  {1.1, 1.3, 4, 185, 184, 82, 81},
    {2, 2.25, 1, 185, 186, 81, 83},   {7.1, 7.1, 2, 145, 144, 64, 64},
    {2.2, 1.8, 3, 105, 106, 47, 47},  {2.5, 1.45, 4, 105, 104, 46, 46},
};

const StarSlot kBoard4[] = {
    {3.65, 2.5, 1, 116, 116, 50, 52}, {1.9, 1.3, 1, 116, 116, 50, 52},
    {1.6, 1.8, 3, 116, 116, 50, 52},  {2, 3.2, 3, 116, 116, 54, 54},
    {4.1, 3.5, 4, 116, 116, 54, 54},  {2.2, 6.6, 4, 116, 116, 54, 54},
    {1.29, 5, 2, 123, 122, 54, 54},   {3.9, 1.8, 2, 123, 124, 54, 54},
    {1.3, 2.3, 1, 123, 124, 54, 55},  {1.2, 1.8, 1, 123, 124, 54, 54},
    {7.9, 1.3, 2, 123, 124, 55, 54},  {1.1, 1.3, 2, 185, 184, 81, 82},
    {2, 2.25, 3, 185, 186, 83, 82},   {7.1, 7.1, 3, 145, 144, 64, 64},
    {2.2, 1.8, 4, 105, 104, 46, 47},  {2.5, 1.45, 4, 105, 104, 46, 46},
    {1.1, 3.2, 1, 105, 104, 46, 46},  {8.9, 3.2, 1, 105, 106, 46, 47},
    {9.2, 2.25, 2, 145, 146, 63, 64}, {1.5, 8.5, 2, 123, 124, 54, 54},
};

// Slots 1 to 20 repeat level 4's positions except slot 1, whose dx drops from 3.65 to 3.6, and
// slot 12, whose dy rises from 1.3 to 1.47. The stars cycle as (slot - 1) % 4 + 1, so slot 23 gets
// star 3.
const StarSlot kBoard5[] = {
    {3.6, 2.5, 1, 116, 116, 50, 52},  {1.9, 1.3, 2, 123, 124, 54, 54},
    {1.6, 1.8, 3, 116, 116, 50, 52},  {2, 3.2, 4, 123, 124, 54, 54},
    {4.1, 3.5, 1, 116, 116, 50, 52},  {2.2, 6.6, 2, 123, 124, 54, 54},
    {1.29, 5, 3, 123, 122, 54, 54},   {3.9, 1.8, 4, 123, 124, 54, 54},
    {1.3, 2.3, 1, 123, 124, 54, 55},  {1.2, 1.8, 2, 123, 124, 54, 54},
    {7.9, 1.3, 3, 123, 124, 54, 55},  {1.1, 1.47, 4, 145, 146, 65, 63},
    {2, 2.25, 1, 105, 106, 47, 47},   {7.1, 7.1, 2, 145, 144, 64, 64},
    {2.2, 1.8, 3, 105, 104, 47, 46},  {2.5, 1.45, 4, 105, 104, 46, 46},
    {1.1, 3.2, 1, 105, 104, 46, 46},  {8.9, 3.2, 2, 105, 106, 47, 47},
    {9.2, 2.25, 3, 185, 186, 81, 83}, {1.5, 8.5, 4, 123, 124, 54, 54},
    {9.2, 1.85, 1, 105, 104, 46, 46}, {1.5, 3.3, 2, 185, 184, 82, 81},
    {9, 1.55, 3, 105, 104, 46, 46},   {1.8, 1.55, 4, 123, 124, 55, 54},
};

const ThemeData kSpace = {
    ThemeId::Space, "spaceship-", "", kCards,
    {"spaceship-theme-bg.jpg", "spaceship-theme-bg_iPhone5.jpg", "spaceship-theme-bg.jpg",
     "spaceship-theme-bg.jpg"},
};

// The slot number goes unused because the row names its own star: {2, 3.2, 4, 185, 186, 81, 83}
// gives star-4.png at 185 by 186 in the large layout and the same file at 81 by 83 in the small
// one.
Slot starSlot(const StarSlot& s, int /*slot*/) {
  const std::string file = "star-" + std::to_string(s.star) + ".png";
  return Slot{s.dx, s.dy, {file, s.largeW, s.largeH}, {file, s.smallW, s.smallH}};
}

// The console lines of levels 1 to 5.
constexpr LevelDiagnostics kSpaceDiagnostics[5] = {
    {},
    {.remaining = true},
    {.remaining = true, .cardsLeft = true},
    {.remaining = true, .cardsLeft = true},
    {.tickCount = true, .remaining = true},
};

// levelNumber must be 1 to 5, since it picks entry levelNumber - 1 of the diagnostics table
// without a check. The rows of the array passed in decide which slots the level has.
LevelDefinition makeLevel(int levelNumber, std::span<const StarSlot> board) {
  // This has to come first: it yields a whole definition, and the lines below overwrite single
  // fields of it. Whatever they leave alone, such as the moment of the match sound, stays as
  // themeLevel set it.
  LevelDefinition d = themeLevel(kSpace, levelNumber);
  d.slots = boardFrom(board, starSlot);
  d.matchSound = kCorrectAnswerSound;
  // Only the last level eases its music in; the Sea theme does this on level 2 instead.
  d.musicFadeIn = levelNumber == 5 ? 8000 : 0;
  // Even on level 5 every card lies below every star, so the draw order keeps its default.
  d.diagnostics = kSpaceDiagnostics[levelNumber - 1];
  return d;
}

}  // namespace

const std::vector<LevelDefinition>& spaceLevels() {
  // Built on the first call and kept until the program ends, so later calls return the same list
  // and the reference stays valid.
  static const std::vector<LevelDefinition> levels = {
      makeLevel(1, kBoard1), makeLevel(2, kBoard2), makeLevel(3, kBoard3),
      makeLevel(4, kBoard4), makeLevel(5, kBoard5),
  };
  return levels;
}

}  // namespace zumbelo
