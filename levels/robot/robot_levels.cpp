// The five Robot level definitions: box covers over robot cards.
#include "levels/robot/robot_levels.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/level_data.h"

namespace zumbelo {
namespace {

// One board row: position divisors and the box picture (1..3) that covers the slot.
struct BoxSlot {
  double dx, dy;
  int box;
};

// Level 1 numbers its boxes 1, 2, 3, 1, ...; the other levels start at box 2.
const BoxSlot kBoard1[] = {
    {2, 6.6, 1},    {2.6, 2.9, 2},  {1.6, 2.9, 3}, {2, 1.87, 1},
    {3.9, 1.87, 2}, {1.35, 1.87, 3}, {1.29, 1.36, 1}, {4.5, 1.36, 2},
};

const BoxSlot kBoard2[] = {
    {3.9, 6.6, 2},  {1.35, 6.6, 3}, {4.5, 1.1, 1},  {1.29, 1.1, 2},
    {1.29, 1.36, 3}, {1.35, 1.87, 1}, {3.9, 1.87, 2}, {4.5, 1.36, 3},
    {2, 6.6, 1},    {2.6, 2.9, 2},  {1.6, 2.9, 3},  {2, 1.87, 1},
};

const BoxSlot kBoard3[] = {
    {3.9, 6.6, 2},   {1.35, 6.6, 3},  {4.5, 1.1, 1},  {1.29, 1.1, 2},
    {1.29, 1.36, 3}, {1.6, 1.87, 1},  {5.6, 1.87, 2}, {4.5, 1.36, 3},
    {1.75, 6.6, 1},  {2.5, 2.9, 2},   {1.7, 2.9, 3},  {2.7, 1.87, 1},
    {2.4, 6.6, 2},   {1.215, 1.87, 3}, {1.2, 2.9, 1}, {6.1, 2.9, 2},
};

const BoxSlot kBoard4[] = {
    {3.9, 6.6, 2},    {1.35, 6.6, 3},  {1.395, 1.1, 1},  {3.4, 1.1, 2},
    {1.395, 1.36, 3}, {1.6, 1.87, 1},  {5.6, 1.87, 2},   {3.4, 1.36, 3},
    {1.75, 6.6, 1},   {2.5, 2.9, 2},   {1.7, 2.9, 3},    {2.7, 1.87, 1},
    {2.4, 6.6, 2},    {1.215, 1.87, 3}, {1.215, 2.9, 1}, {5.62, 2.9, 2},
    {6.1, 1.36, 3},   {1.185, 1.36, 1}, {6.1, 1.1, 2},   {1.185, 1.1, 3},
};
// The order the cards go into the view; it shows where face-up cards of rows 4 and 5 overlap.
const std::vector<int> kCardOrder4 = {9, 1, 13, 2, 10, 16, 11, 15, 12, 7,
                                      6, 14, 5, 8, 17, 18, 3, 4, 19, 20};

const BoxSlot kBoard5[] = {
    {1.22, 6.6, 2},   {1.52, 6.6, 3},  {1.185, 1.1, 1},  {3.4, 1.1, 2},
    {6.1, 1.36, 3},   {1.21, 1.87, 1}, {1.43, 1.87, 2},  {1.185, 1.36, 3},
    {2.01, 6.6, 1},   {1.215, 2.9, 2}, {1.59, 2.9, 3},   {1.75, 1.87, 1},
    {2.92, 6.6, 2},   {2.26, 1.87, 3}, {2.01, 2.9, 1},   {5.62, 2.9, 2},
    {1.395, 1.36, 3}, {3.4, 1.36, 1},  {1.395, 1.1, 2},  {6.1, 1.1, 3},
    {5.2, 6.6, 1},    {2.76, 2.9, 2},  {3.2, 1.87, 3},   {5.6, 1.87, 1},
};
const std::vector<int> kCardOrder5 = {1,  2,  9,  13, 21, 10, 11, 15, 16, 22, 6, 7,
                                      12, 14, 23, 24, 17, 18, 5,  8,  19, 4,  20, 3};

// One card size for the whole theme, whatever the picture.
const CardSize kRobotCard[1] = {{104, 165, 46, 74}};

const ThemeData kRobot = {
    ThemeId::Robot, "robot", "_ipad", kRobotCard,
    {"robot-theme-bg_ipad.jpg", "robot-theme-bg_iPhone5.jpg", "robot-theme-bg.jpg", "robot-theme-bg.jpg"},
};

// One cover size too; the layouts keep separate box files.
Slot boxSlot(const BoxSlot& s, int /*slot*/) {
  const std::string box = "box" + std::to_string(s.box);
  return Slot{s.dx, s.dy, {box + "_ipad.png", 106, 169}, {box + ".png", 44, 72}};
}

LevelDefinition makeLevel(int levelNumber, std::span<const BoxSlot> board, std::vector<int> cardOrder) {
  LevelDefinition d = themeLevel(kRobot, levelNumber);
  d.slots = boardFrom(board, boxSlot);
  // The bell rings as the pair leaves the board, not at the second touch.
  d.matchSound = kBellSound;
  d.matchSoundAt = MatchSoundAt::PairRemoved;
  d.musicFadeIn = levelNumber == 4 ? 8000 : 0;
  // Even the fifth level keeps every card below every box (the default draw order).
  d.cardOrder = std::move(cardOrder);
  return d;
}

}  // namespace

const std::vector<LevelDefinition>& robotLevels() {
  static const std::vector<LevelDefinition> levels = {
      makeLevel(1, kBoard1, {}),          makeLevel(2, kBoard2, {}),
      makeLevel(3, kBoard3, {}),          makeLevel(4, kBoard4, kCardOrder4),
      makeLevel(5, kBoard5, kCardOrder5),
  };
  return levels;
}

}  // namespace zumbelo
