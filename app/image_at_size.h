// A picture file with a size: the one shape of picture data the screens, the levels and the asset catalogue share.
#pragma once

#include <string>

namespace zumbelo {

// A file and a size in content units: the size a screen draws it at, or, for a picture drawn
// at its own size, the file's pixels (which are then that size).
struct ImageAtSize {
  std::string path;  // relative to the resource folder (for covers: inside the theme's device folder)
  double width = 0, height = 0;
};

// A picture drawn at one size from a file of other pixels: a "@2x" file drawn at half its
// size, or one layout's file drawn at the other layout's size. A table with such an entry
// writes all its entries this way, both sizes in the open.
struct DrawnImage {
  ImageAtSize drawn;
  int fileWidth = 0, fileHeight = 0;  // the file's own pixels
};

}  // namespace zumbelo
