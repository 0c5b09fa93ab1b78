// Frame tables of the theme-complete animation sheets, shared by the overlay and the asset generator.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/display.h"

namespace zumbelo {

// One sheet module: its image, its frames in animation order and the frame-name index.
struct ThemeSheetModule {
  std::string imagePath;          // "Theme/iPad/ThemeLevel.png"
  platform::ImageSheetLayout sheet;  // 44 trimmed frames, declared sheet size
  // The pixels the file ships with; the display layer scales the frames to them when they are
  // fewer than the declared size's.
  int fileWidth = 0, fileHeight = 0;
  std::map<std::string, int> frameIndex;

  const platform::ImageSheetLayout& getSheet() const { return sheet; }
  std::optional<int> getFrameIndex(const std::string& name) const;
};

const ThemeSheetModule& ThemeLevel();         // the iPad class
const ThemeSheetModule& ThemeLevel_iPhone();  // every other class

}  // namespace zumbelo
