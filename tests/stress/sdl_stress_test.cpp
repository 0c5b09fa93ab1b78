// The game on the SDL backend under stress: no audio device, undecodable files, and the texture cache over long play.
#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "engine/level_scene.h"
#include "platform/image_file.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window_output.h"
#include "tests/common/temp_dir.h"
#include "tests/stress/stress_run.h"
#include "zumbelo/app.h"
#include "zumbelo/cli.h"

namespace zumbelo::stress {
namespace {

namespace fs = std::filesystem;

// The whole game on the SDL backend, drawn by the software renderer into a small surface.
class SdlGame {
 public:
  SdlGame(const std::string& preset, const std::string& resources)
      : backend(resources), rt(backend, options(preset, resources)) {
    backend.attach(rt);
    renderer = std::make_unique<platform::sdl::Renderer>(out.renderer(), backend.fonts(), &backend.pictures());
    app = std::make_unique<App>(rt);
    rt.advance(3500);
  }
  ~SdlGame() {
    app.reset();
    renderer.reset();
  }
  platform::RuntimeOptions options(const std::string& preset, const std::string& resources) {
    platform::RuntimeOptions o = optionsFor(preset, 1, docs.str(), resources);
    o.keepHistory = true;  // the log is read
    return o;
  }

  void draw() {
    if (drawHook) drawHook();
    else renderer->draw(rt);
  }
  LevelScene* level() { return dynamic_cast<LevelScene*>(rt.scenes.scene(rt.scenes.currentSceneName())); }
  int logCount(const std::string& needle) {
    int n = 0;
    for (const auto& l : rt.system.logLines())
      if (l.find(needle) != std::string::npos) ++n;
    return n;
  }

  // Runs the clock in steps, drawing a frame at each.
  void play(std::int64_t ms, std::int64_t frame = 0) {
    if (frame <= 0) frame = frameMs;
    for (std::int64_t t = 0; t < ms; t += frame) {
      rt.advance(std::min(frame, ms - t));
      draw();
    }
  }
  void enter(const std::string& scene) {
    rt.scenes.gotoScene(scene, "fade", 250);
    play(1000);
  }
  // Every pair turned through the rules of play, a frame drawn between turns.
  void win() {
    LevelScene* lv = level();
    ASSERT_NE(lv, nullptr);
    std::map<std::string, std::vector<int>> byName;
    for (int s = 1; s <= lv->board().size(); ++s) byName[lv->board().myName(s)].push_back(s);
    platform::TouchEvent e;
    e.phase = platform::Phase::Began;
    for (const auto& [name, slots] : byName) {
      lv->game(slots.at(0), e);
      lv->game(slots.at(1), e);
      rt.runPending();
      draw();
      play(kResolutionDelayMs + 50);
    }
    play(1000);
    ASSERT_EQ(rt.scenes.overlayParams()["data"], "Success");
  }
  // Taps the shown overlay button with this image.
  bool tapOverlay(const std::string& path) {
    platform::Bounds b;
    bool found = false;
    rt.display.forEach([&](const platform::DisplayObject& o, int) {
      auto img = dynamic_cast<const platform::Image*>(&o);
      if (!found && img && img->path() == path && o.isShown() && o.hasTouchListener() && rt.scenes.ownerOf(o) == "pause") {
        b = o.contentBounds();
        found = true;
      }
    });
    if (found) {
      rt.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
      play(1500);
    }
    return found;
  }
  void home() {
    const std::string path = overlayButtons(app->game().layout()).home;
    for (int i = 0; i < 24 && !tapOverlay(path); ++i) play(500);  // a won theme shows its panel late
    rt.scenes.gotoScene("menu", "fade", 250);
    play(2000);
  }

  zbtest::TempDir docs;
  platform::sdl::SdlBackend backend;
  platform::Runtime rt;
  platform::sdl::Offscreen out{384, 512};
  std::unique_ptr<platform::sdl::Renderer> renderer;
  std::unique_ptr<App> app;
  std::function<void()> drawHook;  // draws the frame instead of the off-screen renderer
  std::int64_t frameMs = 250;      // game time between two drawn frames
};

// First in this file: SDL's audio must not have been opened by an earlier test in the process.
TEST(SdlStress, WithNoAudioDeviceTheGameRunsSilentSaysSoOnceAndStaysPlayable) {
  ::setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  SdlGame g("iphone", ZUMBELO_TEST_RESOURCES);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(g.backend.sdlAudio().silent());
  EXPECT_EQ(g.rt.scenes.currentSceneName(), "menu");
  g.enter("Sea_level1");
  g.win();
  g.home();
  g.enter("Sea_level2");
  ASSERT_NE(g.level(), nullptr);
  g.play(static_cast<std::int64_t>(g.level()->definition().timeLimit) * kCountdownTickMs + 500, 1000);
  EXPECT_EQ(g.rt.scenes.overlayParams()["data"], "TimeOver");
  EXPECT_EQ(g.logCount("no audio device"), 1);
  EXPECT_EQ(g.logCount("sound missing"), 0) << "the files are there; only the device is not";
}

TEST(SdlStress, UndecodableSoundsAndPicturesAreLoggedOnceAndPlayGoesOn) {
  zbtest::TempDir res;
  fs::copy(ZUMBELO_TEST_RESOURCES, res.str(), fs::copy_options::recursive);
  // Files whose names and headers look right but whose contents no decoder takes.
  auto spoil = [&](const std::string& rel, std::size_t keep) {
    const std::string f = res.file(rel);
    std::ifstream in(f, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    bytes = bytes.substr(0, std::min(keep, bytes.size())) + std::string(4096, '\x5a');
    std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
  };
  spoil(kSuccessMusic, 0);
  spoil(kTurnSound, 0);
  std::string card, cardName;
  {
    // The picture of the first card on this screen, as the display picks it.
    SdlGame probe("iphone", res.str());
    probe.enter("Sea_level1");
    ASSERT_NE(probe.level(), nullptr);
    card = probe.level()->board().card(1)->resolvedPath();
    cardName = probe.level()->board().card(1)->path();
  }
  spoil(card, 33);  // the PNG signature and the size header survive, the pixels do not

  SdlGame g("iphone", res.str());
  g.enter("Sea_level1");
  g.win();
  g.home();
  g.enter("Sea_level1");
  g.win();
  g.home();
  EXPECT_EQ(g.logCount(std::string("sound missing: ") + kSuccessMusic + " (not a sound that can be decoded)"), 1);
  EXPECT_EQ(g.logCount(std::string("sound missing: ") + kTurnSound + " (not a sound that can be decoded)"), 1);
  EXPECT_EQ(g.logCount("image missing: " + cardName), 1);
  EXPECT_EQ(g.logCount(cardName), 1) << "one line for the picture, whoever finds it out";
}

// A valid PNG of the largest size a picture file may have (8192 x 4096 pixels, 128 MB decoded),
// written quickly: one colour, one bit a pixel.
void writeLargestPng(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr) << file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, platform::kMaxImageSide, platform::kMaxImagePixels / platform::kMaxImageSide, 1,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colour{40, 160, 90};
  png_set_PLTE(png, info, &colour, 1);
  png_write_info(png, info);
  std::vector<png_byte> row(platform::kMaxImageSide / 8, 0);
  for (long long y = 0; y < platform::kMaxImagePixels / platform::kMaxImageSide; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// Every picture of the menu replaced by a valid file of the largest size a file may have: the
// decoded pictures never hold more than their budget (11 such files would take 1.4 GB), each one
// beyond it is the placeholder said once, and the game plays on, to a level and back.
TEST(SdlStress, MenuPicturesOfTheLargestSizeStayWithinThePictureBudget) {
  // The menu's pictures, as the display picked them for the iPad; those shown are drawn at once,
  // the buttons' pressed looks when pressed.
  std::set<std::string> files, shown;
  {
    SdlGame probe("ipad", ZUMBELO_TEST_RESOURCES);
    probe.rt.display.forEach([&](const platform::DisplayObject& o, int) {
      auto img = dynamic_cast<const platform::Image*>(&o);
      if (!img || img->missing() || probe.rt.scenes.ownerOf(o) != "menu") return;
      files.insert(img->resolvedPath());
      if (img->isShown()) shown.insert(img->resolvedPath());
    });
  }
  ASSERT_GE(files.size(), 10u);
  ASSERT_GE(shown.size(), 5u);
  zbtest::TempDir res;
  fs::copy(ZUMBELO_TEST_RESOURCES, res.str(), fs::copy_options::recursive);
  writeLargestPng(res.file("largest.png"));
  for (const std::string& f : files)
    fs::copy_file(res.file("largest.png"), res.file(f), fs::copy_options::overwrite_existing);

  SdlGame g("ipad", res.str());
  long long most = 0;
  g.drawHook = [&] {
    g.renderer->draw(g.rt);
    most = std::max(most, g.renderer->picturePixels());
  };
  auto overBudget = [&] {
    std::size_t n = 0;
    for (const std::string& f : shown) {
      const int lines = g.logCount(f);
      EXPECT_LE(lines, 1) << f;
      n += static_cast<std::size_t>(g.logCount("image over budget: " + f));
    }
    return n;
  };
  g.play(1000);
  const std::size_t fit = static_cast<std::size_t>(platform::sdl::kPictureBudgetPixels / platform::kMaxImagePixels);
  EXPECT_GE(overBudget(), shown.size() - fit);
  g.enter("Sea_level1");
  g.win();
  g.home();
  EXPECT_EQ(g.rt.scenes.currentSceneName(), "menu");
  EXPECT_GE(overBudget(), shown.size() - fit);
  EXPECT_LE(most, platform::sdl::kPictureBudgetPixels);
  EXPECT_GT(most, platform::kMaxImagePixels / 2) << "the largest files fill the budget";
  g.drawHook = nullptr;
}

// The game's own run drawn into two windows on SDL's dummy video driver: one as the game's window
// draws it (only where the frame changed), one redrawn whole every frame. Through a win, the
// theme-complete animation and its panel, a resize and an expose, every frame has the same pixels.
TEST(SdlStress, TheGameDrawnWhereItChangedMatchesItRedrawnWholeInEveryFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    SdlGame g("iphone", ZUMBELO_TEST_RESOURCES);
    const platform::ScreenInfo& screen = g.rt.display.screen();
    std::string error;
    auto damaged = platform::sdl::WindowOutput::open("damage", screen.pixelWidth, screen.pixelHeight,
                                                     platform::sdl::GpuChoice::Never, error);
    auto whole = platform::sdl::WindowOutput::open("whole", screen.pixelWidth, screen.pixelHeight,
                                                   platform::sdl::GpuChoice::Never, error);
    ASSERT_TRUE(damaged && whole) << error;
    platform::sdl::Renderer rDamaged(damaged->renderer(), g.backend.fonts(), &g.backend.pictures()),
        rWhole(whole->renderer(), g.backend.fonts(), &g.backend.pictures());
    long frames = 0, differing = 0;
    bool exposed = false;
    std::string firstDifference;
    g.frameMs = 16;
    g.drawHook = [&] {
      ++frames;
      if (frames == 300) {
        SDL_SetWindowSize(damaged->window(), 300, 520);
        SDL_SetWindowSize(whole->window(), 300, 520);
      }
      if (frames == 700) {
        // Uncovered with its pixels lost: the whole redraw puts every one back.
        SDL_Surface* s = SDL_GetWindowSurface(damaged->window());
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 1, 2, 3));
        exposed = true;
      }
      damaged->present(rDamaged, g.rt, exposed);
      exposed = false;
      whole->present(rWhole, g.rt, true);
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(damaged->renderer(), &w, &h);
      std::vector<Uint32> a(static_cast<std::size_t>(w) * h), b(a.size());
      SDL_RenderReadPixels(damaged->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, a.data(), w * 4);
      SDL_RenderReadPixels(whole->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, b.data(), w * 4);
      if (a != b) {
        if (differing++ == 0)
          for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
              firstDifference = "frame " + std::to_string(frames) + " in " + g.rt.scenes.currentSceneName() +
                                ", pixel (" + std::to_string(i % w) + ", " + std::to_string(i / w) + ")";
              break;
            }
      }
    };
    g.enter("Sea_level5");
    ASSERT_NE(g.level(), nullptr);
    g.win();
    g.play(9000);  // the theme-complete animation, then its panel
    EXPECT_GT(frames, 1000);
    EXPECT_EQ(differing, 0) << firstDifference;
    g.drawHook = nullptr;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Textures are made for what a frame draws and dropped once a frame no longer draws them: back on
// the menu after any number of visits, the cache holds what the menu alone needs.
TEST(SdlStress, CachedTexturesReturnToTheMenuLevelAfterEveryVisit) {
  for (const char* preset : {"ipad", "iphone"}) {
    SCOPED_TRACE(preset);
    SdlGame g(preset, ZUMBELO_TEST_RESOURCES);
    g.play(1000);
    const std::size_t textures = g.renderer->cachedTextures(), texts = g.renderer->cachedTexts();
    ASSERT_GT(textures, 0u);
    int visits = 0;
    for (const auto& def : allLevelDefinitions()) {
      SCOPED_TRACE(def.sceneName());
      g.enter(def.sceneName());
      ASSERT_NE(g.level(), nullptr);
      if (visits % 2 == 0) {
        g.win();
      } else {
        g.play(static_cast<std::int64_t>(def.timeLimit) * kCountdownTickMs + 500, 1000);
        ASSERT_EQ(g.rt.scenes.overlayParams()["data"], "TimeOver");
      }
      // (A won fifth level ends on the theme's full-screen animation instead.)
      if (!def.fifthLevel) {
        EXPECT_GT(g.renderer->cachedTextures(), textures) << "the level drew pictures of its own";
      }
      g.home();
      ASSERT_EQ(g.rt.scenes.currentSceneName(), "menu");
      EXPECT_EQ(g.renderer->cachedTextures(), textures);
      EXPECT_EQ(g.renderer->cachedTexts(), texts);
      ++visits;
    }
    EXPECT_EQ(visits, 25);
    // Every picture the game ships decodes whole and fits the picture budget with room to spare.
    EXPECT_EQ(g.logCount("image "), 0);
  }
}

}  // namespace
}  // namespace zumbelo::stress
