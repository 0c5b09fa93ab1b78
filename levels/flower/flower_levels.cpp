// Data of the Flower theme's levels: the Sea boards under flower-centre covers, with the
// Flower faces at the Sea card sizes.
#include "levels/flower/flower_levels.h"

#include <string>
#include <vector>

#include "engine/level_data.h"

namespace zumbelo {
namespace {

const char* const kCover = "flower_centre.png";

struct Position {
  double dx, dy;
};

struct CoverSize {
  double largeWidth, largeHeight, smallWidth, smallHeight;
};

// A slot number keeps its cover size on every level that has it, so one table serves all five.
const CoverSize kCoverSizes[24] = {
    {80, 87, 36, 39},    {80, 73, 36, 33},    {140, 128, 62, 57}, {100, 92, 44, 40},   // 1-4
    {100, 104, 44, 46},  {120, 124, 53, 55},  {140, 152, 62, 67}, {100, 92, 44, 40},   // 5-8
    {100, 92, 44, 40},   {100, 104, 44, 46},  {80, 87, 36, 39},   {100, 103, 44, 45},  // 9-12
    {100, 104, 44, 46},  {100, 108, 44, 48},  {120, 110, 53, 49}, {140, 145, 62, 64},  // 13-16
    {140, 128, 62, 57},  {120, 130, 53, 57},  {100, 104, 44, 46}, {80, 73, 36, 33},    // 17-20
    {80, 73, 36, 33},    {80, 73, 44, 46},    {80, 73, 53, 57},   {80, 73, 62, 57},    // 21-24
};

// Width x height of face-1 .. face-12 in the large and the small layout.
const CardSize kFaceSizes[12] = {
    {120, 102, 54, 45}, {130, 101, 58, 45}, {180, 155, 80, 68}, {150, 122, 67, 54},
    {140, 87, 63, 39},  {150, 98, 67, 44},  {150, 150, 67, 67}, {150, 118, 67, 53},
    {150, 113, 67, 50}, {140, 133, 63, 59}, {130, 122, 58, 54}, {114, 187, 51, 84},
};

const ThemeData kFlower = {
    ThemeId::Flower, "face-", "_ipad", kFaceSizes,
    {"flower-theme-bg_ipad.jpg", "flower-theme-bg_iPhone5.jpg", "flower-theme-bg.jpg", "flower-theme-bg.jpg"},
};

Slot flowerSlot(const Position& p, int slot) {
  const CoverSize& size = kCoverSizes[slot - 1];
  return Slot{p.dx, p.dy, {kCover, size.largeWidth, size.largeHeight}, {kCover, size.smallWidth, size.smallHeight}};
}

LevelDefinition makeFlowerLevel(int n, const std::vector<Position>& board) {
  LevelDefinition d = themeLevel(kFlower, n);
  d.slots = boardFrom(board, flowerSlot);
  // The bell on the first level, the harp afterwards; both at the second touch.
  d.matchSound = n == 1 ? kBellSound : kHarpSound;
  d.musicFadeIn = n == 2 ? 8000 : 0;
  // The last level lays each card straight after its own cover.
  d.drawOrder = n == 5 ? DrawOrder::Interleaved : DrawOrder::CardsBelowCovers;
  d.pauseSampleVar = n == 5 ? "" : overlay_params::kOrdinaryLevel;
  return d;
}

std::vector<LevelDefinition> buildFlowerLevels() {
  std::vector<LevelDefinition> levels;

  levels.push_back(makeFlowerLevel(1, {
                                          {3.65, 2.5}, {1.9, 1.3}, {1.6, 1.8}, {2, 3.2},   // 1-4
                                          {4.1, 3.5}, {2.2, 6.6}, {1.29, 5}, {3.9, 1.8},   // 5-8
                                      }));

  levels.push_back(makeFlowerLevel(2, {
                                          {3.65, 2.5}, {1.9, 1.3}, {1.6, 1.8}, {2, 3.2},   // 1-4
                                          {4.1, 3.5}, {2.2, 6.6}, {1.29, 5}, {3.9, 1.8},   // 5-8
                                          {1.3, 2.3}, {1.2, 1.8}, {7.9, 1.3}, {1.1, 1.3},  // 9-12
                                      }));

  // Slots 13 and 15 stand a little further left here than on level 4.
  levels.push_back(makeFlowerLevel(3, {
                                          {3.65, 2.5}, {1.9, 1.3}, {1.6, 1.8}, {2, 3.2},     // 1-4
                                          {4.1, 3.5}, {2.2, 6.6}, {1.29, 5}, {3.9, 1.8},     // 5-8
                                          {1.3, 2.3}, {1.2, 1.8}, {7.9, 1.3}, {1.1, 1.3},    // 9-12
                                          {2.05, 2.25}, {7.1, 7.1}, {2.3, 1.8}, {2.5, 1.45}, // 13-16
                                      }));

  levels.push_back(makeFlowerLevel(4, {
                                          {3.65, 2.5}, {1.9, 1.3}, {1.6, 1.8}, {2, 3.2},   // 1-4
                                          {4.1, 3.5}, {2.2, 6.6}, {1.29, 5}, {3.9, 1.8},   // 5-8
                                          {1.3, 2.3}, {1.2, 1.8}, {7.9, 1.3}, {1.1, 1.3},  // 9-12
                                          {2, 2.25}, {7.1, 7.1}, {2.2, 1.8}, {2.5, 1.45},  // 13-16
                                          {1.1, 3.2}, {8.9, 3.2}, {9.2, 2.25}, {1.5, 8.5}, // 17-20
                                      }));

  // Slot 1 (dx 3.6) and slot 12 (dy 1.47) move on the last level; 21 to 24 are its own.
  levels.push_back(makeFlowerLevel(5, {
                                          {3.6, 2.5}, {1.9, 1.3}, {1.6, 1.8}, {2, 3.2},     // 1-4
                                          {4.1, 3.5}, {2.2, 6.6}, {1.29, 5}, {3.9, 1.8},    // 5-8
                                          {1.3, 2.3}, {1.2, 1.8}, {7.9, 1.3}, {1.1, 1.47},  // 9-12
                                          {2, 2.25}, {7.1, 7.1}, {2.2, 1.8}, {2.5, 1.45},   // 13-16
                                          {1.1, 3.2}, {8.9, 3.2}, {9.2, 2.25}, {1.5, 8.5},  // 17-20
                                          {9.2, 1.85}, {1.5, 3.3}, {9, 1.55}, {1.4, 1.3},   // 21-24
                                      }));
  return levels;
}

}  // namespace

const std::vector<LevelDefinition>& flowerLevels() {
  static const std::vector<LevelDefinition> levels = buildFlowerLevels();
  return levels;
}

}  // namespace zumbelo
