// Checks the built resource folder against the catalogue and the level data that names its files.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "engine/level_art.h"
#include "levels/levels.h"
#include "menus/level_select_art.h"
#include "menus/menu_art.h"
#include "overlay/overlay_art.h"
#include "tests/common/devices.h"

using namespace zumbelo;
using namespace zumbelo::assets;

namespace {

const std::string kResources = ZUMBELO_TEST_RESOURCES;

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A plain 16-bit PCM WAV whose data chunk fills the file.
std::string wavProblem(const std::vector<unsigned char>& b) {
  if (b.size() < 44) return "too short";
  if (std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
    return "no RIFF/WAVE header";
  if (le32(b, 4) != b.size() - 8) return "RIFF size disagrees with the file";
  if ((b[20] | (b[21] << 8)) != 1 || (b[34] | (b[35] << 8)) != 16) return "not 16-bit PCM";
  if (std::string(b.begin() + 36, b.begin() + 40) != "data" || le32(b, 40) != b.size() - 44)
    return "data chunk does not fill the file";
  if (le32(b, 40) < 2000) return "almost no sound";
  return {};
}

// MPEG-1 Layer III frames, one after another from the first byte to the last.
std::string mp3Problem(const std::vector<unsigned char>& b, int* framesOut) {
  static const int kBitrate[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int kRate[4] = {44100, 48000, 32000, 0};
  std::size_t at = 0;
  int frames = 0;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return "lost frame sync at byte " + std::to_string(at);
    if ((b[at + 1] & 0x1E) != 0x1A) return "not an MPEG-1 Layer III frame";
    const int bitrate = kBitrate[b[at + 2] >> 4], rate = kRate[(b[at + 2] >> 2) & 3];
    if (!bitrate || !rate) return "bad frame header";
    at += 144 * bitrate * 1000 / rate + ((b[at + 2] >> 1) & 1);
    ++frames;
  }
  if (at != b.size()) return "last frame cut short";
  *framesOut = frames;
  return {};
}

class AssetFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
};

TEST_F(AssetFolder, EveryCataloguedFileExistsDecodesAndHasItsSize) {
  ASSERT_GT(catalog().size(), 200u);
  for (const AssetEntry& e : catalog()) {
    SCOPED_TRACE(e.path);
    const std::string file = kResources + "/" + e.path;
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    if (e.art == Art::Sound) {
      const std::vector<unsigned char> bytes = readFile(file);
      if (e.path.ends_with(".wav")) {
        EXPECT_EQ(wavProblem(bytes), "");
      } else {
        ASSERT_TRUE(e.path.ends_with(".mp3"));
        int frames = 0;
        EXPECT_EQ(mp3Problem(bytes, &frames), "");
        EXPECT_GT(frames, 10);  // a third of a second or more
      }
      continue;
    }
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, e.width);
    EXPECT_EQ(s->h, e.height);
    SDL_FreeSurface(s);
  }
}

// Every catalogued sound as the game's audio library decodes it: mono 16-bit samples at 44.1 kHz.
struct DecodedSounds {
  int rate = 0;
  std::map<std::string, std::vector<int>> samples;  // by catalogue path
};

const DecodedSounds& decodedSounds() {
  static const DecodedSounds decoded = [] {
    DecodedSounds d;
    if (SDL_Init(SDL_INIT_AUDIO) != 0) ADD_FAILURE() << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) ADD_FAILURE() << Mix_GetError();
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&d.rate, &format, &channels);
    EXPECT_EQ(channels, 1);
    for (const AssetEntry& e : catalog()) {
      if (e.art != Art::Sound) continue;
      Mix_Chunk* c = Mix_LoadWAV((kResources + "/" + e.path).c_str());
      if (!c) {
        ADD_FAILURE() << e.path << ": " << Mix_GetError();
        continue;
      }
      const auto* pcm = reinterpret_cast<const Sint16*>(c->abuf);
      d.samples[e.path].assign(pcm, pcm + c->alen / sizeof(Sint16));
      Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return d;
  }();
  return decoded;
}

std::string soundPath(int kind) {
  for (const AssetEntry& e : catalog())
    if (e.art == Art::Sound && e.variant == kind) return e.path;
  return {};
}

// Every sound decodes through the game's audio library, lasts as long as it should and, after
// encoding, still never reaches full scale.
TEST(AssetSoundFiles, EverySoundDecodesAndStaysBelowFullScale) {
  const DecodedSounds& decoded = decodedSounds();
  for (const AssetEntry& e : catalog()) {
    if (e.art != Art::Sound) continue;
    SCOPED_TRACE(e.path);
    ASSERT_TRUE(decoded.samples.count(e.path));
    const std::vector<int>& pcm = decoded.samples.at(e.path);
    int top = 0;
    for (int v : pcm) top = std::max(top, std::abs(v));
    EXPECT_LT(top, 32000);
    EXPECT_GT(top, 3000) << "practically silent";
    const double seconds = static_cast<double>(pcm.size()) / decoded.rate;
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 30);
  }
}

// The game mixes its channels by adding them at full volume. What can sound at once, read off the
// level scene: the looping tune of the screen; the turn sound of the first and of the second card
// (two fingers can land together); the match sound, at the second touch or when the pair leaves;
// and what is left of the previous pair's match sound, which began at least one wait (1250 ms)
// earlier. On a win the success tune replaces the level's with the last match sound still
// ringing; a level left from its panel gives the menu tune back under what still rings.
// Sounds in one group start together; groups start at any time relative to each other, so the
// loudest moment lines up every group's largest sample of one sign. It stays below full scale.
struct Part {
  std::string path;
  double fromSeconds = 0;  // only what is left of the sound from here on
};
using Group = std::vector<Part>;

TEST(AssetSoundFiles, EverythingThatCanSoundAtOnceStaysBelowFullScale) {
  const DecodedSounds& decoded = decodedSounds();
  constexpr double kWaitSeconds = 1.25;
  const std::string turn = soundPath(Bubble);
  std::map<std::string, std::vector<Group>> moments;
  for (ThemeId t : kThemeIds)
    for (const LevelDefinition& d : themeLevels(t)) {
      const Part match{d.matchSound}, previous{d.matchSound, kWaitSeconds};
      std::vector<Group> touches;
      if (d.matchSoundAt == MatchSoundAt::SecondTouch)
        touches = {{{turn}}, {{turn}, match}, {previous}};
      else
        touches = {{match}, {{turn}}, {{turn}}, {previous}};
      const std::string at = d.matchSound + (d.matchSoundAt == MatchSoundAt::SecondTouch ? " at the second touch"
                                                                                           : " when the pair leaves");
      for (const auto& [tune, name] : {std::pair{LevelMusic, "level tune, "}, {MenuMusic, "menu tune, "}}) {
        std::vector<Group> groups = touches;
        groups.push_back({{soundPath(tune)}});
        moments[name + at] = groups;
      }
      moments["success tune, " + at] = {{{soundPath(SuccessMusic)}}, {match}, {previous}};
    }
  ASSERT_GE(moments.size(), 6u);
  for (const auto& [name, groups] : moments) {
    SCOPED_TRACE(name);
    long highest = 0, lowest = 0;
    for (const Group& g : groups) {
      std::vector<long> mix;
      for (const Part& p : g) {
        ASSERT_TRUE(decoded.samples.count(p.path)) << p.path;
        const std::vector<int>& s = decoded.samples.at(p.path);
        const std::size_t from = static_cast<std::size_t>(p.fromSeconds * decoded.rate);
        if (s.size() > from && mix.size() < s.size() - from) mix.resize(s.size() - from, 0);
        for (std::size_t i = from; i < s.size(); ++i) mix[i - from] += s[i];
      }
      highest += mix.empty() ? 0 : *std::max_element(mix.begin(), mix.end());
      lowest += mix.empty() ? 0 : *std::min_element(mix.begin(), mix.end());
    }
    const long loudest = std::max(highest, -lowest);
    EXPECT_LT(loudest, 32767) << "the mix clips: " << 20 * std::log10(loudest / 32767.0) << " dBFS";
  }
}

TEST_F(AssetFolder, TheCatalogueHasEachPathOnceAndOnlyAsTheFolderNamesIt) {
  std::set<std::string> seen;
  std::set<std::string> tops = {"Theme", "Level", "PauseSceneImages", "Sound"};
  for (ThemeId t : kThemeIds) tops.insert(themeNames(t).folder);
  for (const AssetEntry& e : catalog()) {
    EXPECT_TRUE(seen.insert(e.path).second) << "twice: " << e.path;
    const auto slash = e.path.find('/');
    if (slash == std::string::npos) {
      // Only the splash images, the success image and the ad close buttons sit at the top.
      EXPECT_TRUE(e.path.starts_with("Default") || e.path.starts_with("closeButton")) << e.path;
    } else {
      EXPECT_TRUE(tops.count(e.path.substr(0, slash))) << e.path;
    }
  }
}

// Every image and sound that a level definition can ask for, on every device class.
TEST(AssetLevelArt, EveryFileALevelNamesIsCataloguedAtTheSizeItIsDrawn) {
  int levels = 0;
  for (ThemeId t : kThemeIds) {
    for (const LevelDefinition& d : themeLevels(t)) {
      ++levels;
      SCOPED_TRACE(d.sceneName());
      for (const ImageAtSize& b : d.backgrounds) {
        const AssetEntry* e = findAsset(b.path);
        ASSERT_NE(e, nullptr) << b.path;
        EXPECT_EQ(e->width, b.width);
        EXPECT_EQ(e->height, b.height);
      }
      ASSERT_EQ(d.deckLarge.size(), d.cardSizes.size());
      ASSERT_EQ(d.deckSmall.size(), d.cardSizes.size());
      for (std::size_t k = 0; k < d.cardSizes.size(); ++k) {
        // Card faces are drawn at their own pixel size in both layouts, not scaled from one image.
        const AssetEntry* big = findAsset(d.deckLarge[k] + ".png");
        const AssetEntry* small = findAsset(d.deckSmall[k] + ".png");
        ASSERT_NE(big, nullptr) << d.deckLarge[k];
        ASSERT_NE(small, nullptr) << d.deckSmall[k];
        EXPECT_EQ(big->width, d.cardSizes[k].largeWidth);
        EXPECT_EQ(big->height, d.cardSizes[k].largeHeight);
        EXPECT_EQ(small->width, d.cardSizes[k].smallWidth);
        EXPECT_EQ(small->height, d.cardSizes[k].smallHeight);
        EXPECT_EQ(big->variant, small->variant) << "both layouts show the same picture";
      }
      for (const Slot& s : d.slots) {
        const AssetEntry* big = findAsset(d.themeFolder + "/iPad/" + s.coverLarge.path);
        const AssetEntry* small = findAsset(d.themeFolder + "/iPhone/" + s.coverSmall.path);
        ASSERT_NE(big, nullptr) << s.coverLarge.path;
        ASSERT_NE(small, nullptr) << s.coverSmall.path;
        // A cover file is never drawn larger than it is.
        EXPECT_GE(big->width, s.coverLarge.width);
        EXPECT_GE(big->height, s.coverLarge.height);
        EXPECT_GE(small->width, s.coverSmall.width);
        EXPECT_GE(small->height, s.coverSmall.height);
      }
      EXPECT_NE(findAsset(d.matchSound), nullptr) << d.matchSound;
    }
  }
  EXPECT_EQ(levels, 25);
}

// Twelve pictures per theme, each its own drawing.
TEST(AssetLevelArt, EachThemeHasTwelveDistinctCardPicturesPerLayout) {
  for (ThemeId t : kThemeIds) {
    for (bool large : {true, false}) {
      std::set<int> pictures;
      std::set<std::vector<unsigned char>> contents;
      for (const AssetEntry& e : catalog())
        if (e.art == Art::Card && e.theme == t && e.large == large) {
          pictures.insert(e.variant);
          contents.insert(readFile(kResources + "/" + e.path));
        }
      EXPECT_EQ(pictures.size(), 12u) << themeNames(t).folder;
      EXPECT_EQ(contents.size(), 12u) << themeNames(t).folder << ": two card files are the same picture";
    }
  }
}

// A card face is a whole picture: no part of it (a head, an antenna, a drumstick) runs into the
// file's outermost pixels, where it would be cut off.
TEST_F(AssetFolder, EveryCardFaceStaysInsideItsFile) {
  for (const AssetEntry& e : catalog()) {
    if (e.art != Art::Card) continue;
    SCOPED_TRACE(e.path);
    SDL_Surface* loaded = IMG_Load((kResources + "/" + e.path).c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto alpha = [&](int x, int y) { return static_cast<const unsigned char*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    int painted = 0;
    for (int x = 0; x < s->w; ++x) painted += (alpha(x, 0) > 40) + (alpha(x, s->h - 1) > 40);
    for (int y = 0; y < s->h; ++y) painted += (alpha(0, y) > 40) + (alpha(s->w - 1, y) > 40);
    EXPECT_EQ(painted, 0) << "painted pixels on the edge";
    SDL_FreeSurface(s);
  }
}

// Every whole asset path written in the game's code is a catalogued file. The screens draw from the
// tables the catalogue reads, so this holds for them by construction; it catches a path written
// into a screen past its table. (Paths built from parts come from those tables and the level data.)
TEST(AssetNames, EveryAssetPathInTheSourcesIsCatalogued) {
  std::string folders = "Theme|Level|PauseSceneImages|Sound";
  for (ThemeId t : kThemeIds) folders += std::string("|") + themeNames(t).folder;
  const std::regex literal("\"((?:" + folders + ")/[^\"]+|Default[^\"/]*|closeButton[^\"/]*)\\.(png|jpg|mp3|wav)\"");
  int found = 0;
  for (const char* area : {"app", "menus", "engine", "overlay", "levels"}) {
    const std::filesystem::path dir = std::filesystem::path(ZUMBELO_SOURCE_DIR) / area;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string ext = f.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(f.path());
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
        const std::string path = (*m)[1].str() + "." + (*m)[2].str();
        ++found;
        EXPECT_NE(findAsset(path), nullptr) << path << " named in " << f.path().string();
      }
    }
  }
  EXPECT_GT(found, 0) << "the scan found no asset path in the game's sources";
}

using ContentArea = zbtest::TestDevice;
const auto& kAreas = zbtest::kDeviceClasses;

// The pause button at (width / 1.1, height / 13.5), drawn at its own size, keeps clear of every
// cover of every level.
TEST(AssetOwnSizes, PauseButtonStaysOnScreenAndClearOfEveryCover) {
  int levels = 0;
  for (const ContentArea& a : kAreas) {
    const ImageAtSize& p = pauseButtonFor(a.large ? Layout::Large : Layout::Small);
    const double px = a.width / 1.1, py = a.height / 13.5;
    EXPECT_LE(px + p.width / 2.0, a.width) << a.name;
    EXPECT_GE(py - p.height / 2.0, 0) << a.name;
    for (ThemeId t : kThemeIds) {
      for (const LevelDefinition& d : themeLevels(t)) {
        ++levels;
        for (std::size_t k = 0; k < d.slots.size(); ++k) {
          const Slot& s = d.slots[k];
          const ImageAtSize& c = a.large ? s.coverLarge : s.coverSmall;
          const double cx = a.width / s.dx, cy = a.height / s.dy;
          const bool overlaps = std::abs(px - cx) < (p.width + c.width) / 2 &&
                                std::abs(py - cy) < (p.height + c.height) / 2;
          EXPECT_FALSE(overlaps) << d.sceneName() << " slot " << k + 1 << " on " << a.name;
        }
      }
    }
  }
  EXPECT_EQ(levels, 5 * 25);
}

// The buttons drawn at their own size fit the screens of their layout.
TEST(AssetOwnSizes, ButtonsFitTheContentAreasOfTheirLayout) {
  for (const ContentArea& a : kAreas) {
    SCOPED_TRACE(a.name);
    const Layout layout = a.large ? Layout::Large : Layout::Small;
    // Menu: two theme buttons across, three rows under the sound switch.
    for (ThemeId t : kThemeIds) {
      const ImageAtSize theme = themeButtonImage(t, layout);
      EXPECT_LT(2 * theme.width, a.width * 0.95) << theme.path;
      EXPECT_LT(3 * theme.height, a.height * 0.8) << theme.path;
    }
    // Level select: two level buttons across and three rows, under a back button in the corner.
    const LevelSelectArt& select = levelSelectArtFor(layout);
    EXPECT_LT(select.back.width, a.width / 3);
    for (int k = 1; k <= 5; ++k) {
      const ImageAtSize level = levelButtonImage(layout, k);
      SCOPED_TRACE(level.path);
      EXPECT_LT(2 * level.width, a.width * 0.8);
      EXPECT_LT(3 * level.height + select.back.height, a.height * 0.9);
      // The lock hides the whole button under it.
      EXPECT_LE(level.width, select.lock.width);
      EXPECT_LE(level.height, select.lock.height);
    }
    // Overlay: Facebook, Twitter and more games next to the panel.
    const OverlayArt& overlay = overlayArtFor(layout);
    EXPECT_LT(overlay.facebook.width + overlay.twitter.width, overlay.panel.width / 2);
    EXPECT_LT(overlay.moreGames.width, overlay.panel.width / 2);
  }
}

}  // namespace
