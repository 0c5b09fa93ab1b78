// Reads picture sizes from the first bytes of PNG and JPEG files.
#include "platform/image_file.h"

#include <cstdint>
#include <fstream>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// A JPEG's frame header sits after its other segments; a megabyte holds it in every real file.
std::vector<unsigned char> readStart(const std::string& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::vector<unsigned char> data(limit);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(limit));
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

bool parse(const std::vector<unsigned char>& d, long long& w, long long& h) {
  if (d.size() >= 24 && d[0] == 0x89 && d[1] == 'P' && d[2] == 'N' && d[3] == 'G') {
    w = be32(&d[16]);
    h = be32(&d[20]);
    return true;
  }
  if (d.size() >= 4 && d[0] == 0xff && d[1] == 0xd8) {
    std::size_t pos = 2;
    while (pos + 9 < d.size()) {
      if (d[pos] != 0xff) {
        ++pos;
        continue;
      }
      const unsigned char marker = d[pos + 1];
      if (marker == 0xff) {
        ++pos;
        continue;
      }
      const std::size_t len = (std::size_t(d[pos + 2]) << 8) | d[pos + 3];
      const bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
      if (sof) {
        h = (d[pos + 5] << 8) | d[pos + 6];
        w = (d[pos + 7] << 8) | d[pos + 8];
        return true;
      }
      pos += 2 + len;
    }
  }
  return false;
}

}  // namespace

ImageHeader readImageHeader(const std::string& fullPath) {
  ImageHeader out;
  long long w = 0, h = 0;
  // A PNG's size is in its first 24 bytes, and most JPEGs have theirs in the first few
  // kilobytes: read more only where it is not there (a scene reads a header for every image).
  std::vector<unsigned char> start = readStart(fullPath, 4096);
  bool found = parse(start, w, h);
  if (!found && start.size() == 4096) found = parse(readStart(fullPath, 1 << 20), w, h);
  if (!found || w <= 0 || h <= 0) return out;
  out.width = static_cast<int>(std::min<long long>(w, 0x7fffffff));
  out.height = static_cast<int>(std::min<long long>(h, 0x7fffffff));
  out.status = imageSizeAllowed(w, h) ? ImageHeader::Status::Ok : ImageHeader::Status::TooLarge;
  return out;
}

}  // namespace platform
