// Picture sizes from PNG and JPEG file headers, and the largest picture the game will take.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Far above the largest picture the game ships (a 2048 x 4096 sheet): a file claiming more is
// refused and drawn as the placeholder, so a damaged or hostile header can neither cover the
// board nor make the window decode gigabytes.
inline constexpr int kMaxImageSide = 8192;
inline constexpr long long kMaxImagePixels = 8192LL * 4096;

struct ImageHeader {
  enum class Status { Ok, Unreadable, TooLarge };
  Status status = Status::Unreadable;
  int width = 0, height = 0;  // as the header declares them (also when too large)

  // The declared size, also above the limit (the display layer refuses those and says why);
  // false when the file is unreadable or neither format.
  bool size(int& w, int& h) const {
    if (status == Status::Unreadable) return false;
    w = width;
    h = height;
    return true;
  }
};

// Reads a PNG or JPEG header without decoding the picture.
ImageHeader readImageHeader(const std::string& fullPath);
// The same from a file's first bytes in memory (readImageHeader reads up to a megabyte).
ImageHeader imageHeaderOf(const unsigned char* data, std::size_t size);

// True when a picture of this size is within the limit.
inline bool imageSizeAllowed(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels;
}

}  // namespace platform
