// The main menu's pictures and music: the files it draws and plays, at the sizes it draws them.
#pragma once

#include <string>

#include "app/device.h"
#include "app/image_at_size.h"
#include "app/themes.h"

namespace zumbelo {

// The background by device class, in deviceRow order, drawn at the content size of its class;
// the other class draws the tall screen's picture at that size, past its own content area.
inline const DrawnImage kMenuBackgrounds[5] = {
    {{"Theme/iPad/choose-theme-screen-bg.png", 768, 1024}, 768, 1024},
    {{"Theme/iPhone/choose-theme-screen-bg@2x-568h.png", 320, 568}, 640, 1136},
    {{"Theme/iPhone/choose-theme-screen-bg.png", 320, 480}, 320, 480},
    {{"Theme/Android/choose-theme-screen-bg.jpg", 800, 1280}, 800, 1280},
    {{"Theme/Android/choose-theme-screen-bg.jpg", 800, 1280}, 800, 1280},
};

inline const ImageAtSize& menuBackgroundFor(DeviceClass c) { return kMenuBackgrounds[deviceRow(c)].drawn; }

// A theme's button, drawn at its own size: two fit across the content width and three rows
// under the sound switch. The pressed look is the same name with "-over" before ".png".
inline ImageAtSize themeButtonImage(ThemeId theme, Layout layout, bool pressed = false) {
  const bool large = layout == Layout::Large;
  return {std::string(large ? "Theme/iPad/" : "Theme/iPhone/") + themeNames(theme).buttonWord + "-theme-btn" +
              (pressed ? "-over" : "") + ".png",
          large ? 300.0 : 130.0, large ? 210.0 : 91.0};
}

// The pulsing ad button, drawn at 70 x 70 (its file's size) on every device.
inline const ImageAtSize kAdButton{"Theme/iPhone/dino.png", 70, 70};

inline constexpr const char* kMenuMusic = "Sound/LevelGamemusic.mp3";

}  // namespace zumbelo
