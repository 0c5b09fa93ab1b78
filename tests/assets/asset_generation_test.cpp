// Checks the generator itself: repeatable bytes, sheets laid out by the shared frame tables, levelled sounds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/generator/audio.h"
#include "assets/generator/generate.h"
#include "overlay/theme_level.h"

using namespace zumbelo;
using namespace zumbelo::assets;

namespace {

const std::string kResources = ZUMBELO_TEST_RESOURCES;

std::vector<char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AssetGenerator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { initGenerator(); }
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zb_assets_" + std::to_string(getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

// One of each kind of output: PNG art, JPG backdrop, sheet, WAV and MP3.
TEST_F(AssetGenerator, TheSameEntryGivesTheSameBytesEveryRun) {
  const char* paths[] = {"Sea/iPad/3.png", "Space/iPhone/star-2.png", "Robot/iPad/robot-theme-bg_ipad.jpg",
                         "Level/iPhone/WinLevel_iPhone.png", "Theme/iPhone/ThemeLevel_iPhone.png",
                         "Theme/iPad/toys-theme-btn-over.png", "Sound/bubble_sound.wav",
                         "Sound/Bonus Points variation [ bell ].mp3", "Default-568h@2x.jpg"};
  std::vector<AssetEntry> entries;
  for (const char* p : paths) {
    const AssetEntry* e = findAsset(p);
    ASSERT_NE(e, nullptr) << p;
    entries.push_back(*e);
  }
  // Twice in parallel, into two folders; both must equal each other and the build's own files.
  ASSERT_TRUE(generateAll(entries, (dir_ / "a").string(), 4).empty());
  ASSERT_TRUE(generateAll(entries, (dir_ / "b").string(), 3).empty());
  for (const char* p : paths) {
    SCOPED_TRACE(p);
    const std::vector<char> a = readFile((dir_ / "a" / p).string()), b = readFile((dir_ / "b" / p).string());
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == readFile(kResources + "/" + p)) << "the build's file differs from a fresh one";
  }
}

TEST_F(AssetGenerator, AFailedEntryIsReportedNotSkipped) {
  AssetEntry bad = *findAsset("Sea/iPad/1.png");
  bad.path = "Sea/iPad/1.bmp";  // no writer for this type
  const std::vector<std::string> failed = generateAll({bad}, dir_.string(), 1);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find("Sea/iPad/1.bmp"), std::string::npos);
}

// Share of painted (non-transparent) pixels in a rectangle of the loaded sheet.
double paintedShare(SDL_Surface* s, int x, int y, int w, int h) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  long painted = 0, total = 0;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      const auto* px = static_cast<const unsigned char*>(rgba->pixels) + yy * rgba->pitch + xx * 4;
      painted += px[3] > 16;
      ++total;
    }
  SDL_FreeSurface(rgba);
  return total ? static_cast<double>(painted) / total : 0;
}

double frameArea(const platform::ImageSheetLayout& s, int i) {
  return static_cast<double>(s.frames[static_cast<std::size_t>(i)].width) * s.frames[static_cast<std::size_t>(i)].height;
}

TEST(AssetThemeCompleteSheets, EachSheetFileAgreesWithItsFrameTable) {
  IMG_Init(IMG_INIT_PNG);
  for (const ThemeSheetModule* m : {&ThemeLevel(), &ThemeLevel_iPhone()}) {
    SCOPED_TRACE(m->imagePath);
    const platform::ImageSheetLayout& sheetLayout = m->getSheet();
    ASSERT_EQ(sheetLayout.frames.size(), 44u);
    SDL_Surface* s = IMG_Load((kResources + "/" + m->imagePath).c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    // Frame rectangles scale with the file: one factor for both axes, and never above 1.
    const double f = static_cast<double>(s->w) / sheetLayout.sheetContentWidth;
    EXPECT_DOUBLE_EQ(f, static_cast<double>(s->h) / sheetLayout.sheetContentHeight);
    EXPECT_LE(f, 1.0);
    std::vector<double> shares;
    for (std::size_t i = 0; i < sheetLayout.frames.size(); ++i) {
      const platform::SheetFrame& fr = sheetLayout.frames[i];
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      ASSERT_GE(fr.x, 0);
      ASSERT_GE(fr.y, 0);
      ASSERT_LE(fr.x + fr.width, sheetLayout.sheetContentWidth);
      ASSERT_LE(fr.y + fr.height, sheetLayout.sheetContentHeight);
      const int x = static_cast<int>(std::floor(fr.x * f)), y = static_cast<int>(std::floor(fr.y * f));
      const int w = static_cast<int>(fr.width * f), h = static_cast<int>(fr.height * f);
      // A frame is a picture, and the packer trimmed its empty borders: it is well painted,
      // right up to its bottom row, where the figure stands on the base line.
      const double share = paintedShare(s, x, y, w, h);
      EXPECT_GT(share, 0.1);
      EXPECT_GT(paintedShare(s, x, y + h - 3, w, 2), 0.05);
      shares.push_back(share);
    }
    // The celebration builds up: the last frames carry more paint than the first.
    const double early = shares[0] * frameArea(sheetLayout, 0), late = shares[43] * frameArea(sheetLayout, 43);
    EXPECT_GT(late, 2 * early);
    SDL_FreeSurface(s);
  }
}

TEST(AssetSounds, EveryoneIsLevelledNeverClipsAndLoopsMeetSilence) {
  for (const AssetEntry& e : catalog()) {
    if (e.art != Art::Sound) continue;
    SCOPED_TRACE(e.path);
    const Pcm pcm = synthesize(e.variant);
    ASSERT_GT(pcm.samples.size(), static_cast<std::size_t>(pcm.rate / 10));
    const SoundLevel level = soundLevel(e.variant);
    EXPECT_LE(peak(pcm), level.peak + 1e-6);
    // Even levels: within a decibel of the loudness of its kind (the limiter may take a little).
    EXPECT_NEAR(loudnessDb(pcm), level.loudnessDb, 1.0);
    // Every sound starts and ends at silence: no click at the start, and a loop joins cleanly.
    EXPECT_LT(std::abs(pcm.samples.front()), 1e-3);
    EXPECT_LT(std::abs(pcm.samples.back()), 1e-3);
    const bool looping = e.variant == MenuMusic || e.variant == LevelMusic || e.variant == SuccessMusic;
    EXPECT_EQ(pcm.loops, looping);
    if (looping) {
      // The last 20 ms before the loop point are near silent, so a decoder's gap makes no click either.
      const std::size_t tail = static_cast<std::size_t>(pcm.rate / 50);
      double energy = 0;
      for (std::size_t i = pcm.samples.size() - tail; i < pcm.samples.size(); ++i)
        energy = std::max(energy, static_cast<double>(std::abs(pcm.samples[i])));
      EXPECT_LT(energy, 0.01);
      EXPECT_GT(pcm.samples.size(), static_cast<std::size_t>(pcm.rate * 6)) << "a tune, not a jingle";
    }
  }
}

}  // namespace
