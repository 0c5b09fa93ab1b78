// Board tables, deck and per-level values of the Sea theme's five levels.
#include "engine/sea_levels.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/level_data.h"

namespace zumbelo {
namespace {

struct SlotRow {
  double dx, dy;
  const char* largeFile;
  double largeW, largeH;
  const char* smallFile;
  double smallW, smallH;
};

Slot toSlot(const SlotRow& r, int /*slot*/) {
  return Slot{r.dx, r.dy, {r.largeFile, r.largeW, r.largeH}, {r.smallFile, r.smallW, r.smallH}};
}

// Slots 1 to 12 stand in the same places on levels 1 to 4; each level adds its own at the end.
const SlotRow kSlots1to12[] = {
    {3.65, 2.5, "house1.png", 80, 87, "house1.png", 36, 39},
    {1.9, 1.3, "house2.png", 80, 73, "house2.png", 36, 33},
    {1.6, 1.8, "house1.png", 140, 128, "house1.png", 62, 57},
    {2, 3.2, "house2.png", 100, 92, "house2.png", 44, 40},
    {4.1, 3.5, "house1.png", 100, 104, "house1.png", 44, 46},
    {2.2, 6.6, "house2.png", 120, 124, "house2.png", 53, 55},
    {1.29, 5, "house1.png", 140, 152, "house1.png", 62, 67},
    {3.9, 1.8, "house2.png", 100, 92, "house2.png", 44, 40},
    {1.3, 2.3, "house1.png", 100, 92, "house1.png", 44, 40},
    {1.2, 1.8, "house2.png", 100, 104, "house2.png", 44, 46},
    {7.9, 1.3, "house1.png", 80, 87, "house1.png", 36, 39},
    {1.1, 1.3, "house2.png", 100, 103, "house2.png", 44, 45},
};

// Level 3 stands slots 13 and 15 a little apart from where level 4 has them.
const SlotRow kLevel3Slots13to16[] = {
    {2.05, 2.25, "house1.png", 100, 104, "house1.png", 44, 46},
    {7.1, 7.1, "house2.png", 100, 108, "house2.png", 44, 48},
    {2.3, 1.8, "house1.png", 120, 110, "house1.png", 53, 49},
    {2.5, 1.45, "house2.png", 140, 145, "house2.png", 62, 64},
};

const SlotRow kLevel4Slots13to20[] = {
    {2, 2.25, "house1.png", 100, 104, "house1.png", 44, 46},
    {7.1, 7.1, "house2.png", 100, 108, "house2.png", 44, 48},
    {2.2, 1.8, "house1.png", 120, 110, "house1.png", 53, 49},
    {2.5, 1.45, "house2.png", 140, 145, "house2.png", 62, 64},
    {1.1, 3.2, "house1.png", 140, 128, "house1.png", 62, 57},
    {8.9, 3.2, "house2.png", 120, 130, "house2.png", 53, 57},
    {9.2, 2.25, "house1.png", 100, 104, "house1.png", 44, 46},
    {1.5, 8.5, "house2.png", 80, 73, "house2.png", 36, 33},
};

// Level 5 has a board of its own: slot 1 and slot 12 moved, slots 21 to 24 added, and small
// covers on 22 to 24 that are not scalings of the large ones.
const SlotRow kLevel5Slots[] = {
    {3.6, 2.5, "house1.png", 80, 87, "house1.png", 36, 39},
    {1.9, 1.3, "house2.png", 80, 73, "house2.png", 36, 33},
    {1.6, 1.8, "house1.png", 140, 128, "house1.png", 62, 57},
    {2, 3.2, "house2.png", 100, 92, "house2.png", 44, 40},
    {4.1, 3.5, "house1.png", 100, 104, "house1.png", 44, 46},
    {2.2, 6.6, "house2.png", 120, 124, "house2.png", 53, 55},
    {1.29, 5, "house1.png", 140, 152, "house1.png", 62, 67},
    {3.9, 1.8, "house2.png", 100, 92, "house2.png", 44, 40},
    {1.3, 2.3, "house1.png", 100, 92, "house1.png", 44, 40},
    {1.2, 1.8, "house2.png", 100, 104, "house2.png", 44, 46},
    {7.9, 1.3, "house1.png", 80, 87, "house1.png", 36, 39},
    {1.1, 1.47, "house2.png", 100, 103, "house2.png", 44, 45},
    {2, 2.25, "house1.png", 100, 104, "house1.png", 44, 46},
    {7.1, 7.1, "house2.png", 100, 108, "house2.png", 44, 48},
    {2.2, 1.8, "house1.png", 120, 110, "house1.png", 53, 49},
    {2.5, 1.45, "house2.png", 140, 145, "house2.png", 62, 64},
    {1.1, 3.2, "house1.png", 140, 128, "house1.png", 62, 57},
    {8.9, 3.2, "house2.png", 120, 130, "house2.png", 53, 57},
    {9.2, 2.25, "house1.png", 100, 104, "house1.png", 44, 46},
    {1.5, 8.5, "house2.png", 80, 73, "house2.png", 36, 33},
    {9.2, 1.85, "house1.png", 80, 73, "house1.png", 36, 33},
    {1.5, 3.3, "house2.png", 80, 73, "house2.png", 44, 46},
    {9, 1.55, "house1.png", 80, 73, "house1.png", 53, 57},
    {1.4, 1.3, "house2.png", 80, 73, "house2.png", 62, 57},
};

// Card sizes of the twelve Sea pair images: large width, height, small width, height.
const CardSize kSeaCards[12] = {
    {120, 102, 54, 45}, {130, 101, 58, 45}, {180, 155, 80, 68}, {150, 122, 67, 54},
    {140, 87, 63, 39},  {150, 98, 67, 44},  {150, 150, 67, 67}, {150, 118, 67, 53},
    {150, 113, 67, 50}, {140, 133, 63, 59}, {130, 122, 58, 54}, {114, 187, 51, 84},
};

const ThemeData kSea = {
    ThemeId::Sea, "", "", kSeaCards,
    {"sea-theme-bg_iPad.jpg", "sea-theme-bg_iPhone5.jpg", "sea-theme-bg.jpg", "sea-theme-bg_tablet.jpg"},
};

std::vector<Slot> seaBoard(int n) {
  if (n == 5) return boardFrom(kLevel5Slots, toSlot);
  // Levels 1 to 4 take as many of the shared slots as they have cards, up to twelve.
  const std::size_t shared = std::min<std::size_t>(static_cast<std::size_t>(levelConstants(n).cards), 12);
  std::vector<Slot> board = boardFrom(std::span(kSlots1to12).first(shared), toSlot);
  if (n == 3) appendSlots(board, kLevel3Slots13to16, toSlot);
  if (n == 4) appendSlots(board, kLevel4Slots13to20, toSlot);
  return board;
}

LevelDefinition seaLevel(int n) {
  LevelDefinition d = themeLevel(kSea, n);
  d.slots = seaBoard(n);
  d.matchSound = n == 1 ? kBellSound : kHarpSound;
  d.musicFadeIn = n == 2 ? 8000 : 0;
  d.drawOrder = n == 5 ? DrawOrder::Interleaved : DrawOrder::CardsBelowCovers;
  d.pauseSampleVar = n == 5 ? "" : overlay_params::kOrdinaryLevel;
  return d;
}

}  // namespace

const std::vector<LevelDefinition>& seaLevels() {
  static const std::vector<LevelDefinition> levels = {seaLevel(1), seaLevel(2), seaLevel(3),
                                                      seaLevel(4), seaLevel(5)};
  return levels;
}

}  // namespace zumbelo
