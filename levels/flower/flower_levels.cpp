// Data of the Flower theme's levels: the Sea boards under flower-centre covers, with the
// Flower faces at the Sea card sizes.
#include "levels/flower/flower_levels.h"

#include <string>
#include <vector>

#include "engine/level_data.h"
#include "engine/sea_levels.h"

namespace zumbelo {
namespace {

// Every slot of every level, whatever its number, lies under the same picture.
std::string flowerCentre(int /*slot*/) { return "flower_centre.png"; }

LevelDefinition makeFlowerLevel(int n) {
  // Face k takes the size of Sea pair image k.
  const ThemeData flower = {
      ThemeId::Flower, "face-", "_ipad", seaCardSizes(),
      {"flower-theme-bg_ipad.jpg", "flower-theme-bg_iPhone5.jpg", "flower-theme-bg.jpg", "flower-theme-bg.jpg"},
  };
  LevelDefinition d = themeLevel(flower, n);
  d.slots = seaBoard(n, flowerCentre);
  // The bell on the first level, the harp afterwards; both at the second touch.
  d.matchSound = n == 1 ? kBellSound : kHarpSound;
  d.musicFadeIn = n == 2 ? 8000 : 0;
  // The last level lays each card straight after its own cover.
  d.drawOrder = n == 5 ? DrawOrder::Interleaved : DrawOrder::CardsBelowCovers;
  d.pauseSampleVar = n == 5 ? "" : overlay_params::kOrdinaryLevel;
  return d;
}

}  // namespace

const std::vector<LevelDefinition>& flowerLevels() {
  static const std::vector<LevelDefinition> levels = {makeFlowerLevel(1), makeFlowerLevel(2), makeFlowerLevel(3),
                                                      makeFlowerLevel(4), makeFlowerLevel(5)};
  return levels;
}

}  // namespace zumbelo
