// Board tables, deck and per-level values of the Sea theme's five levels.
#include "engine/sea_levels.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/level_data.h"

namespace zumbelo {
namespace {

// Position divisors and cover sizes of one board slot; the cover file is the theme's.
struct SlotRow {
  double dx, dy;
  double largeW, largeH, smallW, smallH;
};

// Every slot the Sea boards have, as level 4 lays slots 1 to 20; each level takes as many as it
// has cards, and a slot keeps its cover size on every level that has it.
const SlotRow kSlots[24] = {
    {3.65, 2.5, 80, 87, 36, 39},    {1.9, 1.3, 80, 73, 36, 33},     {1.6, 1.8, 140, 128, 62, 57},  // 1-3
    {2, 3.2, 100, 92, 44, 40},      {4.1, 3.5, 100, 104, 44, 46},   {2.2, 6.6, 120, 124, 53, 55},  // 4-6
    {1.29, 5, 140, 152, 62, 67},    {3.9, 1.8, 100, 92, 44, 40},    {1.3, 2.3, 100, 92, 44, 40},   // 7-9
    {1.2, 1.8, 100, 104, 44, 46},   {7.9, 1.3, 80, 87, 36, 39},     {1.1, 1.3, 100, 103, 44, 45},  // 10-12
    {2, 2.25, 100, 104, 44, 46},    {7.1, 7.1, 100, 108, 44, 48},   {2.2, 1.8, 120, 110, 53, 49},  // 13-15
    {2.5, 1.45, 140, 145, 62, 64},  {1.1, 3.2, 140, 128, 62, 57},   {8.9, 3.2, 120, 130, 53, 57},  // 16-18
    {9.2, 2.25, 100, 104, 44, 46},  {1.5, 8.5, 80, 73, 36, 33},                                    // 19-20
    // Level 5's own: small covers on 22 to 24 that are not scalings of the large ones.
    {9.2, 1.85, 80, 73, 36, 33},    {1.5, 3.3, 80, 73, 44, 46},     {9, 1.55, 80, 73, 53, 57},     // 21-23
    {1.4, 1.3, 80, 73, 62, 57},                                                                    // 24
};

// A slot that stands elsewhere on one level than kSlots has it.
struct Moved {
  int level, slot;
  double dx, dy;
};
const Moved kMoved[] = {
    {3, 13, 2.05, 2.25}, {3, 15, 2.3, 1.8},  // a little apart from where level 4 has them
    {5, 1, 3.6, 2.5},    {5, 12, 1.1, 1.47},
};

// Card sizes of the twelve Sea pair images: large width, height, small width, height.
const CardSize kSeaCards[12] = {
    {120, 102, 54, 45}, {130, 101, 58, 45}, {180, 155, 80, 68}, {150, 122, 67, 54},
    {140, 87, 63, 39},  {150, 98, 67, 44},  {150, 150, 67, 67}, {150, 118, 67, 53},
    {150, 113, 67, 50}, {140, 133, 63, 59}, {130, 122, 58, 54}, {114, 187, 51, 84},
};

// Houses alternate with the slot number: house1 on odd slots, house2 on even ones.
std::string house(int slot) { return slot % 2 == 1 ? "house1.png" : "house2.png"; }

const ThemeData kSea = {
    ThemeId::Sea, "", "", kSeaCards,
    {"sea-theme-bg_iPad.jpg", "sea-theme-bg_iPhone5.jpg", "sea-theme-bg.jpg", "sea-theme-bg_tablet.jpg"},
};

// The console lines of levels 1 to 5; level 1 also switches the scene manager's debug output on.
constexpr LevelDiagnostics kSeaDiagnostics[5] = {
    {.deviceBranch = true, .tickCount = true, .exit = true, .sceneDebug = true},
    {.deviceBranch = true, .exit = true},
    {.deviceBranch = true, .overlay = true, .deckSize = true, .exit = true},
    {.deviceBranch = true, .overlay = true, .deckSize = true, .exit = true},
    {},
};

LevelDefinition seaLevel(int n) {
  LevelDefinition d = themeLevel(kSea, n);
  d.slots = seaBoard(n, house);
  d.matchSound = n == 1 ? kBellSound : kHarpSound;
  d.musicFadeIn = n == 2 ? 8000 : 0;
  d.drawOrder = n == 5 ? DrawOrder::Interleaved : DrawOrder::CardsBelowCovers;
  d.pauseSampleVar = n == 5 ? "" : overlay_params::kOrdinaryLevel;
  d.diagnostics = kSeaDiagnostics[n - 1];
  return d;
}

}  // namespace

std::vector<Slot> seaBoard(int levelNumber, CoverFile coverFile) {
  std::vector<SlotRow> rows(std::begin(kSlots), std::begin(kSlots) + levelConstants(levelNumber).cards);
  for (const Moved& m : kMoved) {
    if (m.level != levelNumber) continue;
    SlotRow& r = rows[static_cast<std::size_t>(m.slot - 1)];
    r.dx = m.dx;
    r.dy = m.dy;
  }
  return boardFrom(rows, [coverFile](const SlotRow& r, int slot) {
    const std::string file = coverFile(slot);
    return Slot{r.dx, r.dy, {file, r.largeW, r.largeH}, {file, r.smallW, r.smallH}};
  });
}

std::span<const CardSize> seaCardSizes() { return kSeaCards; }

const std::vector<LevelDefinition>& seaLevels() {
  static const std::vector<LevelDefinition> levels = {seaLevel(1), seaLevel(2), seaLevel(3),
                                                      seaLevel(4), seaLevel(5)};
  return levels;
}

}  // namespace zumbelo
