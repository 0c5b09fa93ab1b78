// The picture-header reader: sizes from PNG and JPEG headers in memory and in files, damaged and hostile ones included.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform_fixture.h"

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;
using Status = ImageHeader::Status;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes be16(unsigned v) { return {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)}; }
Bytes be32(std::uint32_t v) { return be16(v >> 16) + be16(v & 0xffff); }
Bytes firstBytes(const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)); }

// PNG: the signature, then chunks (the checksums are not read, so they are left zero).
const Bytes kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
Bytes chunk(const std::string& type, const Bytes& data) { return be32(static_cast<std::uint32_t>(data.size())) + text(type) + data + be32(0); }
Bytes ihdr(std::uint32_t w, std::uint32_t h) { return chunk("IHDR", be32(w) + be32(h) + Bytes{8, 6, 0, 0, 0}); }
Bytes png(std::uint32_t w, std::uint32_t h) { return kPngSignature + ihdr(w, h) + chunk("IEND", {}); }

// JPEG: markers and segments.
const Bytes kSoi{0xff, 0xd8}, kEoi{0xff, 0xd9};
Bytes segment(unsigned char marker, const Bytes& data) { return Bytes{0xff, marker} + be16(static_cast<unsigned>(data.size()) + 2) + data; }
Bytes frame(unsigned w, unsigned h, unsigned char marker = 0xc0) { return segment(marker, Bytes{8} + be16(h) + be16(w) + Bytes{1, 1, 0x11, 0}); }
const Bytes kScan = segment(0xda, {1, 1, 0, 0, 63, 0});
Bytes jpeg(const Bytes& beforeFrame, unsigned w, unsigned h) { return kSoi + beforeFrame + frame(w, h) + kScan + kEoi; }

struct Case {
  const char* what;
  Bytes bytes;
  Status status;
  int w = 0, h = 0;
};

TEST(ImageHeader, SizesFromPngAndJpegHeadersAndNothingFromAnythingElse) {
  const Case cases[] = {
      {"a PNG", png(16, 8), Status::Ok, 16, 8},
      {"the largest PNG allowed", png(8192, 4096), Status::Ok, 8192, 4096},
      {"a PNG one pixel too wide", png(8193, 16), Status::TooLarge, 8193, 16},
      {"a PNG past what an int holds", png(0xffffffff, 5), Status::TooLarge, 0x7fffffff, 5},
      {"a PNG of no width", png(0, 5), Status::Unreadable},
      {"a PNG cut inside its header", firstBytes(png(16, 8), 23), Status::Unreadable},
      {"a PNG signature alone", kPngSignature, Status::Unreadable},
      // libpng passes over an unknown chunk before the header; its bytes are no size.
      {"a PNG with another chunk first", kPngSignature + chunk("zzZz", be32(70000) + be32(70000)) + ihdr(3, 3),
       Status::Unreadable},
      {"a PNG with a damaged signature", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, 'x'} + ihdr(16, 8),
       Status::Unreadable},
      {"a JPEG", jpeg({}, 33, 17), Status::Ok, 33, 17},
      {"a progressive JPEG", kSoi + frame(640, 480, 0xc2) + kScan, Status::Ok, 640, 480},
      {"a JPEG too large", jpeg({}, 65500, 65500), Status::TooLarge, 65500, 65500},
      {"a JPEG of no height", jpeg({}, 16, 0), Status::Unreadable},
      {"a JPEG cut inside its frame header", kSoi + firstBytes(frame(8, 8), 7),
       Status::Unreadable},
      {"fill bytes and a comment first", jpeg(Bytes{0xff, 0xff} + segment(0xfe, text("comment")) + Bytes{0xff}, 33, 17),
       Status::Ok, 33, 17},
      {"a frame header inside an APP segment", jpeg(segment(0xe1, frame(9999, 9999)), 12, 34), Status::Ok, 12, 34},
      // What the decoder reads through: a stuffed zero and the markers that have no length.
      {"0xff 0x00 before the frame", jpeg(Bytes{0xff, 0x00, 0xff, 0xff}, 33, 17), Status::Ok, 33, 17},
      {"a restart and a TEM marker before the frame", jpeg(Bytes{0xff, 0xd3, 0xff, 0x01}, 33, 17), Status::Ok, 33, 17},
      // The bytes after the restart marker, read as its length, would lead into the APP
      // segment's decoy: 8 x 8 there, a picture of gigabytes for the decoder.
      {"a restart marker before a decoy",
       kSoi + Bytes{0xff, 0xd0, 0x00, 0x06} + segment(0xe1, frame(8, 8)) + frame(65500, 65500) + kScan,
       Status::TooLarge, 65500, 65500},
      // No decoder reads a frame header after these.
      {"the end of the image first", jpeg(kEoi, 33, 17), Status::Unreadable},
      {"a scan first", kSoi + kScan + frame(33, 17) + kScan, Status::Unreadable},
      {"a second start of image first", jpeg(kSoi, 33, 17), Status::Unreadable},
      {"a GIF", text("GIF89a") + Bytes{16, 0, 16, 0, 0x80, 0, 0}, Status::Unreadable},
      {"nothing", {}, Status::Unreadable},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ImageHeader inMemory = imageHeaderOf(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(inMemory.status, c.status);
    EXPECT_EQ(inMemory.width, c.w);
    EXPECT_EQ(inMemory.height, c.h);
    const std::string path = dir.file("picture");
    testing::writeBytes(path, c.bytes);
    const ImageHeader inFile = readImageHeader(path);
    EXPECT_EQ(inFile.status, inMemory.status);
    EXPECT_EQ(inFile.width, inMemory.width);
    EXPECT_EQ(inFile.height, inMemory.height);
  }
}

// A file is read a few kilobytes at first and up to a megabyte when a JPEG's frame header lies further in.
TEST(ImageHeader, FilesAreSearchedForAJpegFrameUpToAMegabyte) {
  testing::TempDir dir;
  const auto paddedTo = [](std::size_t offset) {
    Bytes app;
    while (kSoi.size() + app.size() + 0x10000 < offset) app = app + segment(0xe1, Bytes(0xfffd, 0));
    const std::size_t rest = offset - kSoi.size() - app.size();
    return rest >= 4 ? app + segment(0xe2, Bytes(rest - 4, 0)) : app + Bytes(rest, 0);
  };
  for (const std::size_t offset : {std::size_t{100}, std::size_t{4090}, std::size_t{5000}, std::size_t{(1 << 20) - 20}}) {
    SCOPED_TRACE(offset);
    const std::string path = dir.file("padded.jpg");
    const Bytes bytes = jpeg(paddedTo(offset), 300, 200);
    testing::writeBytes(path, bytes);
    const ImageHeader h = readImageHeader(path);
    EXPECT_EQ(h.status, Status::Ok);
    EXPECT_EQ(h.width, 300);
    EXPECT_EQ(h.height, 200);
  }
  testing::writeBytes(dir.file("far.jpg"), jpeg(paddedTo(1 << 20), 300, 200));
  EXPECT_EQ(readImageHeader(dir.file("far.jpg")).status, Status::Unreadable);
  EXPECT_EQ(readImageHeader(dir.file("no such file")).status, Status::Unreadable);
}

}  // namespace
}  // namespace platform
