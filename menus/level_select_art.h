// The level-select screens' pictures: the files they draw, at the sizes they draw them.
#pragma once

#include <string>

#include "app/device.h"
#include "app/image_at_size.h"

namespace zumbelo {

// The background by device class, in deviceRow order, drawn at the content size of its class;
// the other class draws the tall screen's picture at that size, past its own content area.
inline const DrawnImage kLevelSelectBackgrounds[5] = {
    {{"Level/iPad/choose-level-screen-bg.jpg", 768, 1024}, 768, 1024},
    {{"Level/iPhone/choose-level-screen-bg@2x-568h.jpg", 320, 568}, 640, 1136},
    {{"Level/iPhone/choose-level-screen-bg.jpg", 320, 480}, 320, 480},
    {{"Level/Android/choose-level-screen-bg.jpg", 800, 1280}, 800, 1280},
    {{"Level/Android/choose-level-screen-bg.jpg", 800, 1280}, 800, 1280},
};

inline const ImageAtSize& levelSelectBackgroundFor(DeviceClass c) {
  return kLevelSelectBackgrounds[deviceRow(c)].drawn;
}

// One layout's back button and lock.
struct LevelSelectArt {
  ImageAtSize back, backPressed;  // drawn at their own size, in the top-left corner
  ImageAtSize lock;               // drawn at this size, its file's, over a closed level button, hiding it whole
};

// Large layout first, small second.
inline const LevelSelectArt kLevelSelectArt[2] = {
    {{"Theme/iPad/back-btn.png", 150, 76}, {"Theme/iPad/back-btn-over.png", 150, 76},
     {"Level/iPad/transparent-lock.png", 240, 235}},
    {{"Theme/iPhone/back-btn.png", 70, 36}, {"Theme/iPhone/back-btn-over.png", 70, 36},
     {"Level/iPhone/transparent-lock.png", 99, 99}},
};

inline const LevelSelectArt& levelSelectArtFor(Layout l) { return kLevelSelectArt[l == Layout::Large ? 0 : 1]; }
inline const ImageAtSize& lockImageFor(Layout l) { return levelSelectArtFor(l).lock; }

// Level button 1..5, drawn at its own size: two fit across and three rows under the back button.
inline ImageAtSize levelButtonImage(Layout layout, int level) {
  const bool large = layout == Layout::Large;
  return {std::string(large ? "Level/iPad/" : "Level/iPhone/") + "level-" + std::to_string(level) + "-btn.png",
          large ? 220.0 : 92.0, large ? 220.0 : 92.0};
}

// The one pressed look of its own: level 4 of the Sea screen on the other device class.
// Every other level button keeps its picture when pressed.
inline const ImageAtSize kSeaLevel4Pressed{"Level/iPhone/level-4-btn-over.png", 92, 92};

}  // namespace zumbelo
