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
constexpr std::size_t kHeaderSearch = 1 << 20;
// Nearly every header lies in the first few kilobytes: those are read first, the rest of the
// megabyte only when they hold none.
constexpr std::size_t kFirstRead = 4096;

// Appends up to `count` more bytes of `in` to `data`.
void readMore(std::ifstream& in, std::vector<unsigned char>& data, std::size_t count) {
  const std::size_t had = data.size();
  data.resize(had + count);
  in.read(reinterpret_cast<char*>(data.data() + had), static_cast<std::streamsize>(count));
  data.resize(had + static_cast<std::size_t>(in.gcount()));
}

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool parse(const unsigned char* d, std::size_t size, long long& w, long long& h) {
  // A PNG's size is in its IHDR chunk, which the format puts first, after the signature. A
  // file with another chunk first (which libpng may still take) is read as unreadable rather
  // than sized from the other chunk's bytes.
  if (size >= sizeof kPngSignature && std::equal(kPngSignature, kPngSignature + sizeof kPngSignature, d)) {
    if (size < 24 || !std::equal(d + 12, d + 16, "IHDR")) return false;
    w = be32(&d[16]);
    h = be32(&d[20]);
    return true;
  }
  // The JPEG walk reads the markers as the decoder does, so that the size found is the one it
  // would decode: bytes between segments are passed over, as are fill bytes (0xff) before a
  // marker; 0xff 0x00 is no marker, and the restart and TEM markers have no length. The frame
  // header comes before the first scan, a second start of image and the end of image: meeting
  // one of those first, no decoder takes the file.
  if (size >= 4 && d[0] == 0xff && d[1] == 0xd8) {
    std::size_t pos = 2;
    while (pos + 9 < size) {
      if (d[pos] != 0xff) {
        ++pos;
        continue;
      }
      const unsigned char marker = d[pos + 1];
      if (marker == 0xff) {
        ++pos;
        continue;
      }
      if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
        pos += 2;
        continue;
      }
      if (marker == 0xd8 || marker == 0xd9 || marker == 0xda) return false;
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
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return {};
  std::vector<unsigned char> start;
  readMore(in, start, kFirstRead);
  const ImageHeader first = imageHeaderOf(start.data(), start.size());
  // The walk over the longer start passes the same places first, so it can only add a header.
  if (first.status != ImageHeader::Status::Unreadable || start.size() < kFirstRead) return first;
  readMore(in, start, kHeaderSearch - kFirstRead);
  return imageHeaderOf(start.data(), start.size());
}

ImageHeader imageHeaderOf(const unsigned char* data, std::size_t size) {
  ImageHeader out;
  long long w = 0, h = 0;
  if (!parse(data, size, w, h) || w <= 0 || h <= 0) return out;
  out.width = static_cast<int>(std::min<long long>(w, 0x7fffffff));
  out.height = static_cast<int>(std::min<long long>(h, 0x7fffffff));
  out.status = imageSizeAllowed(w, h) ? ImageHeader::Status::Ok : ImageHeader::Status::TooLarge;
  return out;
}

}  // namespace platform
