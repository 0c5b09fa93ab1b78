// The sheet decoder's own thread: how far ahead it reads, what a release and a wait let it do, and a damaged or missing file.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/pictures.h"
#include "tests/sdl/canvas.h"

using platform::sdl::SheetDecoder;
using platform::sdl::SurfacePtr;

namespace {

namespace fs = std::filesystem;

// The fixture's sheet: pieces of kW x kH pixels stacked in rows, each pixel's colour saying
// where in the file it sits. Blue is noise, so that the file's data runs through every row
// (a file cut short loses rows, not just a tail of repeated ones).
constexpr int kW = 48, kH = 32;
SDL_Color pixelAt(int x, int y) {
  unsigned noise = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
  noise ^= noise >> 13;
  noise *= 0x5bd1e995u;
  noise ^= noise >> 15;
  return SDL_Color{Uint8(x * 5), Uint8(y), Uint8(noise), 255};
}

std::vector<SDL_Rect> stacked(int pieces) {
  std::vector<SDL_Rect> rects;
  for (int i = 0; i < pieces; ++i) rects.push_back({0, i * kH, kW, kH});
  return rects;
}

// Waits on the decoder's own conditions; a guard of minutes only catches a decoder that never
// wakes (the thread it blocks cannot be stopped, so the run ends there).
template <class F>
void guarded(F wait) {
  auto done = std::async(std::launch::async, wait);
  if (done.wait_for(std::chrono::minutes(3)) != std::future_status::ready) {
    std::fprintf(stderr, "the sheet decoder never woke\n");
    std::abort();
  }
  done.get();
}

// Empty when the piece holds the file's pixels of `r`, else the first that differs.
std::string wrongPixels(SDL_Surface* piece, const SDL_Rect& r) {
  if (!piece) return "no pixels";
  if (piece->w != r.w || piece->h != r.h) return "size " + std::to_string(piece->w) + "x" + std::to_string(piece->h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      Uint8 cr, cg, cb, ca;
      SDL_GetRGBA(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(piece->pixels) + y * piece->pitch)[x],
                  piece->format, &cr, &cg, &cb, &ca);
      const SDL_Color want = pixelAt(r.x + x, r.y + y);
      if (cr != want.r || cg != want.g || cb != want.b || ca != want.a)
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

class Sheets : public ::testing::Test {
 protected:
  std::string sheet(int pieces) {
    const std::string file = dir.file("sheet" + std::to_string(pieces) + ".png");
    if (!fs::exists(file)) zbtest::writePng(file, kW, kH * pieces, pixelAt);
    return file;
  }
  // Takes what the decoder has finished: each piece's index, checked against the file's pixels.
  std::vector<int> take(SheetDecoder& d, const std::vector<SDL_Rect>& rects) {
    std::vector<int> got;
    for (SheetDecoder::Piece& p : d.takeFinished()) {
      EXPECT_EQ(wrongPixels(p.pixels.get(), rects.at(static_cast<std::size_t>(p.index))), "") << "piece " << p.index;
      got.push_back(p.index);
    }
    return got;
  }
  zbtest::TempDir dir{"zb-sheet-decoder"};
};

TEST_F(Sheets, ItReadsAheadAsFarAsItIsToldAndEachReleaseLetsItReadOneMore) {
  struct Case {
    int pieces, ahead;
    std::vector<int> first;  // finished before any release
  };
  const Case cases[] = {
      {5, 0, {0, 1, 2, 3, 4}},  // a looping sprite's sheet: all of it
      {6, 2, {0, 1}},
      {6, 3, {0, 1, 2}},
      {3, 6, {0, 1, 2}},  // fewer pieces than it may hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ahead " + std::to_string(c.ahead) + " of " + std::to_string(c.pieces));
    const std::vector<SDL_Rect> rects = stacked(c.pieces);
    SheetDecoder d(sheet(c.pieces), rects, c.ahead);
    guarded([&] { d.waitUntilIdle(); });
    EXPECT_EQ(take(d, rects), c.first);
    EXPECT_EQ(d.ended(), static_cast<int>(c.first.size()) == c.pieces);
    // Each piece let go of makes room for exactly the next.
    for (int next = static_cast<int>(c.first.size()); next < c.pieces; ++next) {
      d.release();
      guarded([&] { d.waitUntilIdle(); });
      EXPECT_EQ(take(d, rects), std::vector<int>{next});
    }
    guarded([&] { d.waitUntilIdle(); });
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.error(), "");
    EXPECT_EQ(d.warning(), "");
    EXPECT_TRUE(take(d, rects).empty());
  }
}

TEST_F(Sheets, APieceWaitedForIsReadEvenPastTheLimitAndOneTakenNeedsNoWait) {
  const std::vector<SDL_Rect> rects = stacked(8);
  SheetDecoder d(sheet(8), rects, 2);
  guarded([&] { d.waitUntilIdle(); });
  EXPECT_EQ(take(d, rects), (std::vector<int>{0, 1}));
  // The sprite jumped ahead: the piece it shows now is read although two are held, and the
  // rows on the way with it, in order (until the wait is over it may read a little further).
  guarded([&] { d.waitFor(5); });
  std::vector<int> got = take(d, rects);
  guarded([&] { d.waitUntilIdle(); });
  for (int more : take(d, rects)) got.push_back(more);
  ASSERT_GE(got.size(), 4u);
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], static_cast<int>(i) + 2);
  // Past the wait, the limit holds again: nothing more without a release.
  if (!d.ended()) {
    guarded([&] { d.waitUntilIdle(); });
    EXPECT_TRUE(take(d, rects).empty());
  }
  // A piece handed over before is not waited for again.
  guarded([&] { d.waitFor(0); });
  guarded([&] { d.waitFor(5); });
}

TEST_F(Sheets, ADecoderStoppedWhileItWaitsForAReleaseEndsAtOnce) {
  const std::vector<SDL_Rect> rects = stacked(6);
  guarded([&] {
    SheetDecoder d(sheet(6), rects, 1);
    d.waitUntilIdle();
    EXPECT_FALSE(d.ended());
  });  // gone with five pieces unread: its thread must not wait for a release that never comes
}

TEST_F(Sheets, ADamagedSheetHandsOverTheRowsBeforeTheDamageAndSaysWhy) {
  const std::vector<SDL_Rect> rects = stacked(8);
  const std::string whole = sheet(8);
  // Cut short at three fifths of the file: libpng reads the data 8 KB at a time, and the first
  // pieces' rows lie well inside what is left.
  std::vector<char> bytes(fs::file_size(whole));
  std::FILE* in = std::fopen(whole.c_str(), "rb");
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), in), bytes.size());
  std::fclose(in);
  const std::string cut = dir.file("cut.png");
  std::FILE* out = std::fopen(cut.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size() * 3 / 5, out);
  std::fclose(out);

  SheetDecoder d(cut, rects, 0);
  guarded([&] { d.waitFor(7); });  // returns once the decoding ended without it
  EXPECT_TRUE(d.ended());
  EXPECT_NE(d.error(), "");
  const std::vector<int> got = take(d, rects);
  ASSERT_FALSE(got.empty()) << d.error();
  EXPECT_EQ(got.front(), 0);
  EXPECT_LT(got.size(), rects.size()) << "the pieces past the damage are not handed over";
}

TEST_F(Sheets, AMissingOrUnreadableFileEndsWithNothingAndSaysWhy) {
  std::FILE* junk = std::fopen(dir.file("junk.png").c_str(), "wb");
  std::fputs("not a picture at all", junk);
  std::fclose(junk);
  for (const char* name : {"none.png", "junk.png"}) {
    SCOPED_TRACE(name);
    const std::vector<SDL_Rect> rects = stacked(3);
    SheetDecoder d(dir.file(name), rects, 2);
    guarded([&] { d.waitFor(0); });
    EXPECT_TRUE(d.ended());
    EXPECT_NE(d.error(), "");
    EXPECT_TRUE(take(d, rects).empty());
  }
}

TEST_F(Sheets, ASheetThatIsNotAPngIsCutFromTheWholePicture) {
  // A lossless kind SDL_image reads: every piece whole, the pixels where the file has them.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH * 3, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const SDL_Color c = pixelAt(x, y);
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    }
  ASSERT_EQ(SDL_SaveBMP(s.get(), dir.file("sheet.bmp").c_str()), 0);
  const std::vector<SDL_Rect> rects = stacked(3);
  SheetDecoder d(dir.file("sheet.bmp"), rects, 0);
  guarded([&] { d.waitUntilIdle(); });
  EXPECT_EQ(d.error(), "");
  EXPECT_EQ(take(d, rects), (std::vector<int>{0, 1, 2}));
}

}  // namespace
