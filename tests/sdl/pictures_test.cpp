// Pictures decoded for the window: libpng's pixels match SDL_image's, and the store hands out each picture once, decoded ahead or now.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/pictures.h"
#include "tests/sdl/canvas.h"

using platform::ImageHeader;
using platform::readImageHeader;
using platform::sdl::PictureStore;
using platform::sdl::SurfacePtr;

namespace {

namespace fs = std::filesystem;

// The pixels as SDL_image decodes them, in the renderer's format.
SurfacePtr sdlImage(const std::string& file) {
  // A file SDL_image can't load gives a null surface, passed on as a null result so that
  // difference() reports it instead of the conversion reading through it.
  SurfacePtr loaded(IMG_Load(file.c_str()));
  if (!loaded) return nullptr;
  // One 32-bit format for every source, be it palette, grey or 24-bit, lets difference() compare
  // whole pixels as single numbers.
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Empty when equal, else where they first differ.
std::string difference(SDL_Surface* a, SDL_Surface* b) {
  // A failed decoding becomes a message here, so the caller's comparison with an empty string
  // fails with a reason instead of crashing.
  if (!a || !b) return "a picture is missing";
  if (a->w != b->w || a->h != b->h) return "sizes differ";
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      // The pitch counts bytes and may be larger than w * 4, so the start of the row is found in
      // bytes before the pointer is read as 32-bit pixels.
      const Uint32 pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch)[x];
      const Uint32 pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch)[x];
      if (pa != pb) {
        char line[96];
        std::snprintf(line, sizeof line, "pixel %d,%d: %08x against %08x", x, y, pa, pb);
        return line;
      }
    }
  return {};
}

// A PNG of any colour type, bit depth and interlacing, with libpng.
struct PngKind {
  const char* name;
  int colorType, bitDepth;
  // transparentEntry adds a tRNS chunk: alphas for the first palette entries, or a colour key for
  // RGB. The other colour types ignore it.
  bool interlaced, transparentEntry;
};

void writePngKind(const std::string& file, const PngKind& k, int w, int h) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  // ASSERT_NE returns from the function it stands in, which is why this one returns void. The
  // calling test carries on after such a failure.
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, k.bitDepth, k.colorType, k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (k.colorType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette;
    // Sixteen entries are the most that 4-bit indices can address, so the same palette serves the
    // 4-bit and the 8-bit kind. Entry 15, for example, is (240, 15, 105).
    for (int i = 0; i < 16; ++i)
      palette.push_back({static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 16), static_cast<png_byte>(i * 7)});
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (k.transparentEntry) {
      // Entries 0, 1 and 2 become clear, half-transparent and opaque. PNG takes the entries beyond
      // the list as opaque, so the other 13 need no value.
      png_byte alpha[3] = {0, 128, 255};
      png_set_tRNS(png, info, alpha, 3, nullptr);
    }
  } else if (k.transparentEntry && k.colorType == PNG_COLOR_TYPE_RGB) {
    png_color_16 key{};
    key.red = 0;
    key.green = 255;
    key.blue = 0;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  // This writes the header chunks, so the palette and transparency have to be set before it. PNG
  // wants both ahead of the pixel data.
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const int bytesPerSample = k.bitDepth == 16 ? 2 : 1;
  // One byte a sample is also room enough for the 4-bit palette kind: libpng reads two indices
  // from each byte there, so 23 pixels take the first 12 bytes of the row.
  std::vector<png_byte> row(static_cast<std::size_t>(w) * channels * bytesPerSample);
  // Adam7 gives 7 passes, an image without interlacing 1. Every pass is handed all the full rows
  // again, and libpng picks out the pixels that belong to it.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < channels; ++c) {
          // Palette values stay below 16, so no index points past the palette. Otherwise x = 1, y
          // = 2, c = 1 gives 37 + 22 + 90 = 149.
          const int v = k.colorType == PNG_COLOR_TYPE_PALETTE ? (x + y) % 16 : (x * 37 + y * 11 + c * 90) % 256;
          if (bytesPerSample == 2) {
            // PNG stores 16-bit samples high byte first. The low byte differs from the high one (v
            // = 100 gives 100, then 300 % 256 = 44), so a decoder that took the wrong byte would
            // show.
            row[(x * channels + c) * 2] = static_cast<png_byte>(v);
            row[(x * channels + c) * 2 + 1] = static_cast<png_byte>(v * 3);
          } else {
            row[x * channels + c] = static_cast<png_byte>(v);
          }
        }
      png_write_row(png, row.data());
    }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

TEST(PictureDecoding, LibpngGivesSdlImagesPixelsForEveryKindOfPng) {
  // Palette entries with and without transparency, grey with and without alpha, 16-bit samples,
  // interlaced rows, and a colour key: the renderer's pictures must not change with the decoder.
  const PngKind kinds[] = {
      {"rgba8", PNG_COLOR_TYPE_RGBA, 8, false, false},
      {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false},
      {"rgb8-key", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"rgba16", PNG_COLOR_TYPE_RGBA, 16, false, false},
      {"palette", PNG_COLOR_TYPE_PALETTE, 4, false, false},
      {"palette-alpha", PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
      {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
      {"rgba8-interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false},
  };
  zbtest::TempDir dir("zb-png-kinds");
  for (const PngKind& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::string file = dir.file(std::string(k.name) + ".png");
    // Neither 23 nor 17 is a multiple of 8, so the interlaced kind also has incomplete 8 x 8
    // blocks at its right and bottom edges.
    writePngKind(file, k, 23, 17);
    std::string error;
    bool isPng = false;
    SurfacePtr mine = platform::sdl::decodePng(file, error, isPng);
    EXPECT_TRUE(isPng);
    EXPECT_EQ(difference(mine.get(), sdlImage(file).get()), "") << error;
  }
}

TEST(PictureDecoding, LibpngGivesSdlImagesPixelsForEveryPictureTheGameShips) {
  std::size_t n = 0;
  for (const auto& e : fs::recursive_directory_iterator(ZUMBELO_TEST_RESOURCES)) {
    if (e.path().extension() != ".png") continue;
    SCOPED_TRACE(e.path().string());
    std::string error;
    bool isPng = false;
    SurfacePtr mine = platform::sdl::decodePng(e.path().string(), error, isPng);
    ASSERT_TRUE(isPng);
    EXPECT_EQ(difference(mine.get(), sdlImage(e.path().string()).get()), "") << error;
    ++n;
  }
  // Without a lower bound, a resource folder with no pictures in it would pass with nothing
  // compared.
  EXPECT_GT(n, 100u);
}

TEST(PictureDecoding, NotAPngIsLeftToSdlImageAndADamagedOneSaysSo) {
  zbtest::TempDir dir("zb-png-bad");
  SurfacePtr jpeg(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(jpeg.get(), nullptr, SDL_MapRGB(jpeg->format, 200, 30, 30));
  ASSERT_EQ(IMG_SaveJPG(jpeg.get(), dir.file("a.jpg").c_str(), 90), 0);
  std::string error;
  // Starts as true, so the false expected below can only have been set by decodePng.
  bool isPng = true;
  EXPECT_EQ(platform::sdl::decodePng(dir.file("a.jpg"), error, isPng), nullptr);
  EXPECT_FALSE(isPng);
  // decodePng's null with isPng false means the file is another format, not a damaged PNG.
  // decodePicture takes the same file and gets a picture from it.
  SurfacePtr viaSdl = platform::sdl::decodePicture(dir.file("a.jpg"), error);
  ASSERT_NE(viaSdl, nullptr) << error;
  EXPECT_EQ(viaSdl->w, 8);

  // A PNG cut short after its header.
  zbtest::writePng(dir.file("whole.png"), 40, 40, [](int x, int y) { return SDL_Color{Uint8(x * 6), Uint8(y * 6), 0, 255}; });
  std::vector<char> bytes(fs::file_size(dir.file("whole.png")));
  std::FILE* in = std::fopen(dir.file("whole.png").c_str(), "rb");
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), in), bytes.size());
  std::fclose(in);
  std::FILE* out = std::fopen(dir.file("cut.png").c_str(), "wb");
  // The signature takes 8 bytes and the IHDR chunk 25, so 60 bytes keep the whole header and stop
  // early in what follows.
  std::fwrite(bytes.data(), 1, 60, out);
  std::fclose(out);
  // The string was passed to earlier calls. Emptied, it can only hold what decoding the cut file
  // puts there.
  error.clear();
  EXPECT_EQ(platform::sdl::decodePng(dir.file("cut.png"), error, isPng), nullptr);
  EXPECT_TRUE(isPng);
  EXPECT_FALSE(error.empty());  // libpng's own words for where the data ended
}

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    zbtest::writePng(dir.file("a.png"), 30, 20, [](int x, int y) { return SDL_Color{Uint8(x * 8), Uint8(y * 8), 90, 255}; });
    // Alpha runs from 0 to 11 * 20 = 220 and never reaches 255, which makes b.png the picture that
    // is not opaque, while a.png is opaque throughout.
    zbtest::writePng(dir.file("b.png"), 12, 12, [](int x, int) { return SDL_Color{0, 0, 255, Uint8(x * 20)}; });
  }
  ImageHeader header(const std::string& name) { return readImageHeader(dir.file(name)); }
  zbtest::TempDir dir{"zb-store"};
  // Members are destroyed in reverse order, so the store goes before the directory whose files it
  // decodes.
  PictureStore store;
};

TEST_F(Store, APictureDecodedAheadIsTakenOnceWithTheSamePixelsAndIsDecodedAgainOnlyOnceLetGo) {
  store.prefetch(dir.file("a.png"), header("a.png"));
  store.prefetch(dir.file("b.png"), header("b.png"));
  store.prefetch(dir.file("a.png"), header("a.png"));  // asked twice: decoded once
  PictureStore::Decoded a = store.take(dir.file("a.png"));
  ASSERT_NE(a.pixels, nullptr) << a.error;
  EXPECT_TRUE(a.opaque);
  EXPECT_EQ(difference(a.pixels.get(), sdlImage(dir.file("a.png")).get()), "");
  PictureStore::Decoded b = store.take(dir.file("b.png"));
  ASSERT_NE(b.pixels, nullptr);
  EXPECT_FALSE(b.opaque);
  // pending() counts pictures decoded ahead and not yet taken. Two takes bring it to 0 after three
  // requests, which shows that the repeated one added nothing.
  EXPECT_EQ(store.pending(), 0u);
  // Held by the renderer: another image of the file decodes nothing more.
  store.prefetch(dir.file("a.png"), header("a.png"));
  EXPECT_EQ(store.pending(), 0u);
  // Until this call the store regards the taken picture as in use and ignores requests for its
  // file.
  store.release(dir.file("a.png"));
  store.prefetch(dir.file("a.png"), header("a.png"));
  EXPECT_EQ(store.pending(), 1u);
  EXPECT_NE(store.take(dir.file("a.png")).pixels, nullptr);

  // A JPEG goes through SDL_image, ahead as well.
  SurfacePtr photo(SDL_CreateRGBSurfaceWithFormat(0, 16, 9, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(photo.get(), nullptr, SDL_MapRGB(photo->format, 30, 140, 220));
  ASSERT_EQ(IMG_SaveJPG(photo.get(), dir.file("c.jpg").c_str(), 90), 0);
  store.prefetch(dir.file("c.jpg"), header("c.jpg"));
  store.drain();
  // drain() waits for the decoding but takes nothing, so a finished picture still counts as
  // pending.
  EXPECT_EQ(store.pending(), 1u);
  PictureStore::Decoded c = store.take(dir.file("c.jpg"));
  EXPECT_TRUE(c.opaque);
  // JPEG loses detail, so the pixels are held against SDL_image's own reading of the file, not
  // against the colour filled in above.
  EXPECT_EQ(difference(c.pixels.get(), sdlImage(dir.file("c.jpg")).get()), "");
}

TEST_F(Store, AnythingNotDecodedAheadIsDecodedWhenTakenAndFailuresSayWhy) {
  PictureStore::Decoded a = store.take(dir.file("a.png"));
  EXPECT_NE(a.pixels, nullptr);
  PictureStore::Decoded missing = store.take(dir.file("none.png"));
  EXPECT_EQ(missing.pixels, nullptr);
  EXPECT_FALSE(missing.error.empty());
  // Refused by its header, or not there: never queued.
  store.prefetch(dir.file("none.png"), header("none.png"));
  // b.png itself is a good file: the refusal rests on the header passed in, without the store
  // looking at the picture.
  ImageHeader huge{ImageHeader::Status::TooLarge, 100000, 100000};
  store.prefetch(dir.file("b.png"), huge);
  EXPECT_EQ(store.pending(), 0u);
}

TEST_F(Store, APictureDecodedAheadThatNoFrameTakesIsLetGo) {
  store.prefetch(dir.file("a.png"), header("a.png"));
  // Waiting first makes the frames below count against a finished picture, however fast the worker
  // is.
  store.drain();  // decoded; then frames go by without it being drawn
  for (int i = 0; i < PictureStore::kKeepFrames; ++i) store.endFrame();
  // The limit is inclusive: after exactly kKeepFrames frames the picture is still held, and the
  // next endFrame() drops it.
  EXPECT_EQ(store.pending(), 1u);
  store.endFrame();
  EXPECT_EQ(store.pending(), 0u);
  EXPECT_NE(store.take(dir.file("a.png")).pixels, nullptr);  // decoded again when wanted
}

}  // namespace
