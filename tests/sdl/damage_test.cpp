// Drawing only what changed gives, pixel for pixel, the frames of a whole redraw: in a window, through resizes and exposes.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/damage.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/window_output.h"
#include "tests/sdl/canvas.h"

using namespace platform;

namespace {

// Two windows on SDL's dummy video driver show one runtime: the first drawn as the game's window
// does (only the changed rectangles), the second redrawn whole every frame.
class DamageVsWhole : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    damaged = sdl::WindowOutput::open("damage", 640, 960, sdl::GpuChoice::Never, error);
    whole = sdl::WindowOutput::open("whole", 640, 960, sdl::GpuChoice::Never, error);
    ASSERT_TRUE(damaged && whole) << error;
    ASSERT_TRUE(damaged->compositor());
    backend = std::make_unique<sdl::SdlBackend>(res.str(), false);
    rt = std::make_unique<Runtime>(*backend, zbtest::options(res.str(), docs.str(), "iPhone", 640, 960));
    ContentConfig c;
    c.width = 320;
    c.height = 480;
    rt->display.configure(rt->display.screen(), c);
    rDamaged = std::make_unique<sdl::Renderer>(damaged->renderer(), backend->fonts());
    rWhole = std::make_unique<sdl::Renderer>(whole->renderer(), backend->fonts());
  }
  void TearDown() override {
    rDamaged.reset();
    rWhole.reset();
    rt.reset();
    backend.reset();
    damaged.reset();
    whole.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Both windows' pixels, compared; the first difference is reported.
  void expectSame(const std::string& when) {
    int w = 0, h = 0, w2 = 0, h2 = 0;
    SDL_GetRendererOutputSize(damaged->renderer(), &w, &h);
    SDL_GetRendererOutputSize(whole->renderer(), &w2, &h2);
    ASSERT_EQ(w, w2);
    ASSERT_EQ(h, h2);
    std::vector<Uint32> a(static_cast<std::size_t>(w) * h), b(a.size());
    ASSERT_EQ(SDL_RenderReadPixels(damaged->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, a.data(), w * 4), 0);
    ASSERT_EQ(SDL_RenderReadPixels(whole->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, b.data(), w * 4), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) {
        ADD_FAILURE() << when << ": pixel (" << i % w << ", " << i / w << ") is " << std::hex << a[i]
                      << " drawing what changed, " << b[i] << " redrawing whole";
        return;
      }
  }
  long long frame(bool wholeToo = false) {
    const long long presented = damaged->present(*rDamaged, *rt, wholeToo);
    whole->present(*rWhole, *rt, true);
    return presented;
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(damaged->window(), w, h);
    SDL_SetWindowSize(whole->window(), w, h);
  }

  zbtest::TempDir res{"zb-damage-res"}, docs{"zb-damage-docs"};
  std::unique_ptr<sdl::WindowOutput> damaged, whole;
  std::unique_ptr<sdl::SdlBackend> backend;
  std::unique_ptr<Runtime> rt;
  std::unique_ptr<sdl::Renderer> rDamaged, rWhole;
};

TEST_F(DamageVsWhole, AScriptedRunGivesTheSamePixelsInEveryFrame) {
  auto checker = [](int x, int y) {
    return ((x / 3 + y / 5) % 2) ? SDL_Color{230, 40, 60, 255} : SDL_Color{20, 200, 90, 255};
  };
  zbtest::writePng(res.file("bg.png"), 97, 143, checker);
  zbtest::writePng(res.file("card.png"), 41, 57, [](int x, int y) {
    return SDL_Color{static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 4), 200, static_cast<Uint8>(x < 5 ? 0 : 180)};
  });
  // A sheet of four frames in a row, each its own colour, with unused space below them.
  zbtest::writePng(res.file("sheet.png"), 128, 96, [](int x, int y) {
    if (y >= 32) return SDL_Color{255, 255, 255, 255};
    return SDL_Color{static_cast<Uint8>(60 * (x / 32)), static_cast<Uint8>(255 - 50 * (x / 32)), static_cast<Uint8>(y * 8), 255};
  });

  Display& d = rt->display;
  auto bg = d.newImage("bg.png", 320, 480);
  bg->x = 160;
  bg->y = 240;
  std::vector<std::shared_ptr<Image>> cards;
  for (int i = 0; i < 6; ++i) {
    auto c = d.newImage("card.png", 50 + 3 * i, 70);
    c->x = 40 + 50 * i;
    c->y = 100 + 7 * i;
    if (i == 2) c->xScale = -1;  // drawn mirrored
    if (i == 4) c->alpha = 0.5;
    cards.push_back(c);
  }
  ImageSheetLayout sheetLayout;
  for (int f = 0; f < 4; ++f) sheetLayout.frames.push_back(SheetFrame{f * 32, 0, 32, 32});
  sheetLayout.sheetContentWidth = 128;
  sheetLayout.sheetContentHeight = 96;
  auto sprite = d.newSprite(d.newImageSheet("sheet.png", sheetLayout), SpriteSequence{1, 4, 400, 0});
  sprite->x = 200;
  sprite->y = 300;
  sprite->xScale = 2.3;
  sprite->yScale = 1.7;
  sprite->play();
  auto label = d.newText("Time: 10", 160, 40, "DejaVu Sans", 18);
  label->setTextColor(255, 255, 0);
  auto bar = d.newRect(160, 450, 200, 12);
  bar->setFill(Gradient{Color{255, 0, 0, 255}, Color{0, 0, 255, 200}, "right"});
  auto rounded = d.newRect(80, 380, 90, 40);
  rounded->cornerRadius = 9;
  rounded->setFillColor(250, 250, 250, 200);
  auto missing = d.newImage("no-such.png", 40, 40);
  missing->x = 280;
  missing->y = 380;
  auto pulse = d.newImage("card.png", 60, 80);
  pulse->x = 250;
  pulse->y = 200;

  frame();
  expectSame("first frame");
  int alert = 0;
  for (int i = 1; i <= 90; ++i) {
    SCOPED_TRACE(i);
    rt->advance(16);
    // Something moves, fades, grows, changes its words or its order, comes and goes.
    cards[static_cast<std::size_t>(i % 6)]->x += (i % 2 ? 1.5 : -1.25);
    cards[1]->alpha = 0.5 + 0.5 * std::sin(i / 5.0);
    pulse->xScale = pulse->yScale = 1 + 0.1 * std::sin(i / 3.0);
    bar->xScale = 1 - i / 120.0;
    if (i % 10 == 0) label->text = "Time: " + std::to_string(10 - i / 10);
    if (i % 15 == 0) label->setTextColor(255, static_cast<double>(i % 256), 0);
    if (i == 12) cards[3]->isVisible = false;
    if (i == 18) cards[3]->isVisible = true;
    if (i == 25) d.stage()->insert(cards[0]);  // to the front
    if (i == 28) rounded->removeSelf();
    if (i == 33) {
      auto extra = d.newRect(100, 250, 30, 30);
      extra->setFillColor(0, 255, 255, 128);
    }
    if (i == 40) resize(500, 600);  // wider than the device: letterbox bars at the sides
    if (i == 55) resize(320, 700);
    if (i == 48) alert = rt->system.showAlert("Twitter Failed", "Try later", {"OK"}, nullptr);
    if (i == 60) rt->system.answerAlert(alert, 1);
    if (i == 70) sprite->pause();
    bool expose = false;
    if (i == 75) {
      // The window was uncovered with its pixels lost: a whole redraw puts every one back.
      SDL_Surface* s = SDL_GetWindowSurface(damaged->window());
      SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 1, 2, 3));
      expose = true;
    }
    frame(expose);
    expectSame("frame " + std::to_string(i));
    if (HasFailure()) return;
  }
  // Nothing changes any more: nothing is drawn or presented.
  rt->advance(16);
  EXPECT_EQ(frame(), 0);
  expectSame("still");
}

TEST_F(DamageVsWhole, OnlyTheChangedAreaIsPresentedAndAStillScreenPresentsNothing) {
  auto r = rt->display.newRect(160, 240, 320, 480);
  r->setFillColor(10, 20, 30);
  auto dot = rt->display.newRect(50, 50, 10, 10);
  frame();
  EXPECT_EQ(frame(), 0);
  dot->x = 60;
  const long long n = frame();
  // The dot's old and new places at two output pixels a unit, a pixel's margin around them.
  EXPECT_GT(n, 0);
  EXPECT_LT(n, 64 * 40);
  expectSame("moved dot");
}

TEST(Damage, ChangedAreaIsWhereTheListsDifferAndNearbyRectanglesMerge) {
  auto op = [](int x, int y, Uint8 c) {
    sdl::DrawOp o;
    o.area = {static_cast<float>(x), static_cast<float>(y), 10, 10};
    o.colors[0] = {c, c, c, 255};
    o.bounds = {x, y, 10, 10};
    return o;
  };
  std::vector<sdl::DrawOp> before = {op(0, 0, 1), op(100, 100, 2), op(300, 300, 3)};
  std::vector<sdl::DrawOp> same = before;
  EXPECT_TRUE(sdl::changedArea(before, same).empty());
  std::vector<sdl::DrawOp> moved = {op(0, 0, 1), op(104, 100, 2), op(300, 300, 3)};
  auto rects = sdl::changedArea(before, moved).rects(1000, 1000);
  ASSERT_EQ(rects.size(), 1u);  // old and new place overlap: one rectangle
  EXPECT_EQ(rects[0].x, 100);
  EXPECT_EQ(rects[0].w, 14);
  // An object inserted in the middle damages only itself; one removed, only where it was.
  std::vector<sdl::DrawOp> inserted = {op(0, 0, 1), op(500, 500, 9), op(100, 100, 2), op(300, 300, 3)};
  rects = sdl::changedArea(before, inserted).rects(1000, 1000);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x, 500);
  std::vector<sdl::DrawOp> removed = {op(0, 0, 1), op(300, 300, 3)};
  rects = sdl::changedArea(before, removed).rects(1000, 1000);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x, 100);
  // Rectangles off the output are clipped to it.
  rects = sdl::changedArea(before, {op(0, 0, 1), op(995, 100, 2), op(300, 300, 3)}).rects(1000, 1000);
  for (const SDL_Rect& r : rects) EXPECT_LE(r.x + r.w, 1000);
}

}  // namespace

// What counts as a real GPU is read from the OpenGL renderer's own name: Mesa's and others'
// software rasterisers draw on the CPU, where the compositor is cheaper.
TEST(WindowOutputChoice, SoftwareRasterisersAreNotTakenForAGpu) {
  const struct { const char* renderer; bool software; } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      {"SwiftShader Device (Subzero)", true},
      {"", true},  // no answer: not a GPU we can trust
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(sdl::softwareRasteriser(c.renderer), c.software) << c.renderer;
}
