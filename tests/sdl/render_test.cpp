// Pixels drawn by the SDL renderer for each kind of display object, on the exact software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/pictures.h"
#include "tests/sdl/canvas.h"

using namespace platform;
using zbtest::Pixel;

namespace {

bool near(const Pixel& p, int r, int g, int b, int tol = 3) {
  return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}
#define EXPECT_PIXEL(px, R, G, B) \
  EXPECT_TRUE(near(px, R, G, B)) << "got " << (px).r << "," << (px).g << "," << (px).b

// An 8 x 4 sheet: its left half red, its right half blue.
void writeRedBlueSheet(const std::string& file) {
  zbtest::writePng(file, 8, 4, [](int x, int) { return x < 4 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255}; });
}

class Render : public ::testing::Test {
 protected:
  zbtest::TempDir res{"zb-sdl-res"};
  // iPhone screen at one pixel per content unit: content coordinates are canvas pixels.
  zbtest::Scene s{res.str(), 320, 480, 320, 480};
};

TEST_F(Render, RectIsPlacedByItsCentre) {
  auto r = s.rt.display.newRect(100, 50, 20, 10);
  r->setFillColor(255, 0, 0);
  s.draw();
  // x 90..109, y 45..54
  EXPECT_PIXEL(s.at(90, 45), 255, 0, 0);
  EXPECT_PIXEL(s.at(109, 54), 255, 0, 0);
  EXPECT_PIXEL(s.at(89, 50), 0, 0, 0);
  EXPECT_PIXEL(s.at(110, 50), 0, 0, 0);
  EXPECT_PIXEL(s.at(100, 44), 0, 0, 0);
  EXPECT_PIXEL(s.at(100, 55), 0, 0, 0);
}

TEST_F(Render, LaterObjectsAndGroupsDrawOnTop) {
  auto under = s.rt.display.newGroup();
  auto top = s.rt.display.newRect(60, 60, 40, 40);
  top->setFillColor(0, 0, 255);
  // Inserted into a group that sits below `top`: hidden under it where they overlap.
  auto r = s.rt.display.newRect(50, 50, 40, 40, under);
  r->setFillColor(255, 0, 0);
  // Moved to the bottom of the stage: under both.
  auto bottom = s.rt.display.newRect(40, 40, 40, 40);
  bottom->setFillColor(0, 255, 0);
  s.rt.display.stage()->insertAt(0, bottom);
  s.draw();
  EXPECT_PIXEL(s.at(60, 60), 0, 0, 255);
  EXPECT_PIXEL(s.at(35, 35), 255, 0, 0);  // red covers green
  EXPECT_PIXEL(s.at(22, 22), 0, 255, 0);
}

TEST_F(Render, AlphaVisibilityAndScaleComeFromTheObjectAndItsParents) {
  auto g = s.rt.display.newGroup();
  g->x = 100;
  g->y = 100;
  auto half = s.rt.display.newRect(0, 0, 10, 10, g);  // white on black
  half->alpha = 0.5;
  auto quarter = s.rt.display.newRect(0, 0, 10, 10);
  quarter->x = 200;
  quarter->y = 100;
  quarter->alpha = 0.5;
  auto qg = s.rt.display.newGroup();
  qg->alpha = 0.5;
  qg->insert(quarter);
  auto hidden = s.rt.display.newRect(50, 200, 10, 10);
  hidden->isVisible = false;
  auto hg = s.rt.display.newGroup();
  hg->isVisible = false;
  s.rt.display.newRect(150, 200, 10, 10, hg);
  // A scaled group scales its child's size and its offset from the group's origin.
  auto sg = s.rt.display.newGroup();
  sg->x = 100;
  sg->y = 300;
  sg->xScale = 2;
  sg->yScale = 3;
  auto scaled = s.rt.display.newRect(10, 0, 10, 10, sg);  // content centre (120, 300), 20 x 30
  scaled->setFillColor(255, 0, 0);
  s.draw();
  EXPECT_PIXEL(s.at(100, 100), 128, 128, 128);
  EXPECT_PIXEL(s.at(200, 100), 64, 64, 64);
  EXPECT_PIXEL(s.at(50, 200), 0, 0, 0);
  EXPECT_PIXEL(s.at(150, 200), 0, 0, 0);
  EXPECT_PIXEL(s.at(111, 286), 255, 0, 0);
  EXPECT_PIXEL(s.at(129, 314), 255, 0, 0);
  EXPECT_PIXEL(s.at(109, 300), 0, 0, 0);
  EXPECT_PIXEL(s.at(130, 300), 0, 0, 0);
  EXPECT_PIXEL(s.at(120, 284), 0, 0, 0);
}

TEST_F(Render, GradientRunsFromItsStartEdgeToTheOtherInEachDirection) {
  struct Case { const char* dir; int fromX, fromY, toX, toY; };
  // Probe points just inside the 100 x 100 rectangle at (50..149, 50..149).
  const Case cases[] = {{"down", 100, 51, 100, 148}, {"up", 100, 148, 100, 51},
                        {"right", 51, 100, 148, 100}, {"left", 148, 100, 51, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    auto r = s.rt.display.newRect(100, 100, 100, 100);
    r->setFill(Gradient{Color{255, 0, 0, 255}, Color{0, 0, 255, 255}, c.dir});
    s.draw();
    Pixel from = s.at(c.fromX, c.fromY), to = s.at(c.toX, c.toY), mid = s.at(100, 100);
    EXPECT_GT(from.r, 240);
    EXPECT_LT(from.b, 15);
    EXPECT_GT(to.b, 240);
    EXPECT_LT(to.r, 15);
    EXPECT_NEAR(mid.r, 128, 10);
    EXPECT_NEAR(mid.b, 128, 10);
    r->removeSelf();
  }
}

TEST_F(Render, ImagesDrawAtAGivenSizeAndAtTheirOwnSizeWithTheirAlpha) {
  zbtest::writePng(res.file("Theme/green.png"), 4, 4, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
  zbtest::writePng(res.file("Theme/ghost.png"), 10, 10, [](int, int) { return SDL_Color{255, 255, 255, 128}; });
  auto sized = s.rt.display.newImage("Theme/green.png", 40, 20);
  sized->x = 100;
  sized->y = 100;
  auto own = s.rt.display.newImage("Theme/green.png");
  own->x = 200;
  own->y = 200;
  auto red = s.rt.display.newRect(250, 250, 20, 20);
  red->setFillColor(255, 0, 0);
  auto ghost = s.rt.display.newImage("Theme/ghost.png");
  ghost->x = 250;
  ghost->y = 250;
  s.draw();
  EXPECT_PIXEL(s.at(80, 90), 0, 255, 0);
  EXPECT_PIXEL(s.at(119, 109), 0, 255, 0);
  EXPECT_PIXEL(s.at(79, 100), 0, 0, 0);
  EXPECT_PIXEL(s.at(100, 110), 0, 0, 0);
  EXPECT_PIXEL(s.at(198, 198), 0, 255, 0);
  EXPECT_PIXEL(s.at(201, 201), 0, 255, 0);
  EXPECT_PIXEL(s.at(197, 200), 0, 0, 0);
  EXPECT_PIXEL(s.at(202, 200), 0, 0, 0);
  EXPECT_PIXEL(s.at(250, 250), 255, 128, 128);  // half-transparent white over red
  EXPECT_PIXEL(s.at(243, 250), 255, 0, 0);
}

TEST_F(Render, TextIsDrawnInItsColourAroundItsCentre) {
  auto t = s.rt.display.newText("Hello", 160, 100, "Futura", 24);
  t->setTextColor(255, 0, 0);
  s.draw();
  double w = t->width(), h = t->height();
  ASSERT_GT(w, 20);
  ASSERT_GT(h, 10);
  int lit = 0, outside = 0, wrong = 0;
  for (int y = 60; y < 140; ++y)
    for (int x = 60; x < 260; ++x) {
      Pixel p = s.at(x, y);
      if (p.r + p.g + p.b == 0) continue;
      bool in = std::abs(x + 0.5 - 160) <= w / 2 + 1 && std::abs(y + 0.5 - 100) <= h / 2 + 1;
      (in ? lit : outside)++;
      if (p.g > 0 || p.b > 0) wrong++;
    }
  EXPECT_GT(lit, 50);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(wrong, 0);
}

TEST_F(Render, TrimmedSpriteFrameSitsInItsUntrimmedBox) {
  writeRedBlueSheet(res.file("sheet.png"));
  ImageSheetLayout sheetLayout;
  sheetLayout.sheetContentWidth = 8;
  sheetLayout.sheetContentHeight = 4;
  SheetFrame f;
  f.x = 4;
  f.width = 4;
  f.height = 4;
  f.sourceX = 2;
  f.sourceY = 1;
  f.sourceWidth = 10;
  f.sourceHeight = 6;
  sheetLayout.frames.push_back(f);
  auto sheet = s.rt.display.newImageSheet("sheet.png", sheetLayout);
  auto sp = s.rt.display.newSprite(sheet, SpriteSequence{1, 1, 1000, 0});
  sp->x = 50;
  sp->y = 50;
  s.draw();
  // Box x 45..54, y 47..52; the frame at x 47..50, y 48..51, blue only.
  EXPECT_PIXEL(s.at(47, 48), 0, 0, 255);
  EXPECT_PIXEL(s.at(50, 51), 0, 0, 255);
  EXPECT_PIXEL(s.at(46, 48), 0, 0, 0);
  EXPECT_PIXEL(s.at(51, 48), 0, 0, 0);
  EXPECT_PIXEL(s.at(47, 47), 0, 0, 0);
  EXPECT_PIXEL(s.at(47, 52), 0, 0, 0);
}

TEST_F(Render, SheetRectanglesScaleWhenTheFileIsLargerThanDeclared) {
  // The file is twice the declared 4 x 2 sheet, as an "@2x" file would be.
  zbtest::writePng(res.file("big.png"), 8, 4, [](int x, int) {
    return x < 4 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
  });
  ImageSheetLayout sheetLayout;
  sheetLayout.sheetContentWidth = 4;
  sheetLayout.sheetContentHeight = 2;
  sheetLayout.frames.push_back(SheetFrame{0, 0, 2, 2});
  sheetLayout.frames.push_back(SheetFrame{2, 0, 2, 2});
  auto sheet = s.rt.display.newImageSheet("big.png", sheetLayout);
  auto first = s.rt.display.newSprite(sheet, SpriteSequence{1, 1, 1000, 0});
  first->x = 20;
  first->y = 20;
  first->xScale = first->yScale = 5;  // 10 x 10 on screen
  auto second = s.rt.display.newSprite(sheet, SpriteSequence{2, 1, 1000, 0});
  second->x = 60;
  second->y = 20;
  second->xScale = second->yScale = 5;
  s.draw();
  EXPECT_PIXEL(s.at(16, 16), 255, 0, 0);
  EXPECT_PIXEL(s.at(24, 24), 255, 0, 0);
  EXPECT_PIXEL(s.at(56, 16), 0, 0, 255);
  EXPECT_PIXEL(s.at(64, 24), 0, 0, 255);
  EXPECT_PIXEL(s.at(26, 20), 0, 0, 0);
}

TEST_F(Render, MissingImageIsAPlaceholderOfTheRequestedSizeLoggedOnce) {
  auto img = s.rt.display.newImage("Theme/nope.png", 64, 32);
  img->x = 100;
  img->y = 100;
  s.draw();
  s.draw();
  int magenta = 0, other = 0;
  for (int y = 84; y < 116; ++y)
    for (int x = 68; x < 132; ++x) {
      Pixel p = s.at(x, y);
      if (near(p, 255, 0, 255)) magenta++;
      else other++;
    }
  EXPECT_GT(magenta, 64 * 32 / 4);
  EXPECT_GT(other, 64 * 32 / 4);  // the dark squares and the cross
  EXPECT_PIXEL(s.at(67, 100), 0, 0, 0);
  EXPECT_PIXEL(s.at(132, 100), 0, 0, 0);
  EXPECT_PIXEL(s.at(100, 83), 0, 0, 0);
  int mentions = 0;
  for (const std::string& line : s.rt.system.logLines())
    if (line.find("nope.png") != std::string::npos) mentions++;
  EXPECT_EQ(mentions, 1);
}

TEST_F(Render, UnreadableImageIsAPlaceholderToo) {
  zbtest::writePng(res.file("ok.png"), 2, 2, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
  {
    // A PNG header with nothing after it.
    std::FILE* f = std::fopen(res.file("broken.png").c_str(), "wb");
    const unsigned char sig[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    std::fwrite(sig, 1, sizeof sig, f);
    std::fclose(f);
  }
  auto img = s.rt.display.newImage("broken.png", 32, 32);
  img->x = 50;
  img->y = 50;
  s.draw();
  EXPECT_PIXEL(s.at(38, 35), 255, 0, 255);  // a magenta square beside the cross
}

// A damaged PNG is one line of the game's log, in the decoder's own words, whether it is drawn as
// a picture or as a sheet's frames; nothing of the decoder's reaches standard error.
TEST_F(Render, ADamagedPictureIsOneLineOfTheGamesLogInTheDecodersWords) {
  zbtest::writePng(res.file("good.png"), 16, 16, [](int x, int) { return SDL_Color{Uint8(x * 16), 0, 255, 255}; });
  std::string good;
  {
    std::ifstream in(res.file("good.png"), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::size_t idat = good.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // A side chunk whose checksum is wrong, put after the header: passed over, the picture decodes.
  const std::string badText = std::string("\0\0\0\x04tEXtabcd\0\0\0\0", 16);
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;  // how the log line starts
    const char* words; // libpng's
  };
  const Case cases[] = {
      {"a flipped byte of pixel data",
       good.substr(0, idat + 8) + char(good[idat + 8] ^ 0x55) + good.substr(idat + 9), "image missing: ",
       "IDAT: incorrect data check"},
      {"cut short in its pixel data", good.substr(0, idat + 10), "image missing: ", "Read Error"},
      {"a side chunk with a wrong checksum", good.substr(0, 33) + badText + good.substr(33), "image damaged: ",
       "tEXt: CRC error"},
  };
  for (const Case& c : cases) {
    for (const bool asSheet : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (asSheet ? ", a sheet" : ", a picture"));
      const std::string file = std::string(asSheet ? "sheet-" : "picture-") + std::to_string(&c - cases) + ".png";
      std::ofstream(res.file(file), std::ios::binary) << c.bytes;
      ImageSheetLayout layout;
      layout.sheetContentWidth = layout.sheetContentHeight = 16;
      layout.frames.push_back(SheetFrame{0, 0, 16, 16});
      DisplayRef shown = asSheet ? DisplayRef(s.rt.display.newSprite(s.rt.display.newImageSheet(file, layout),
                                                                      SpriteSequence{1, 1, 1000, 0}))
                                 : DisplayRef(s.rt.display.newImage(file, 16, 16));
      shown->x = shown->y = 40;
      ::testing::internal::CaptureStderr();
      // A sheet is decoded on its own thread and its damage is known when that ends: draw until
      // the line comes (the guard only catches a hang), then once more to see it stays one line.
      auto linesOf = [&] {
        std::vector<std::string> found;
        for (const std::string& l : s.rt.system.logLines())
          if (l.find(file) != std::string::npos) found.push_back(l);
        return found;
      };
      const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
      do {
        s.draw();
        std::this_thread::yield();
      } while (linesOf().empty() && std::chrono::steady_clock::now() < guard);
      s.draw();
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
      const std::vector<std::string> lines = linesOf();
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].rfind(c.line + file + " (", 0), 0u) << lines[0];
      EXPECT_NE(lines[0].find(c.words), std::string::npos) << lines[0];
      shown->removeSelf();
    }
  }
}

TEST_F(Render, APictureClaimingAHugeSizeIsTheDefaultPlaceholderAndIsNeverDecoded) {
  {
    // The signature and an IHDR chunk declaring 100000 x 100000 pixels, nothing more.
    std::FILE* f = std::fopen(res.file("huge.png").c_str(), "wb");
    const unsigned char head[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0, 0x01, 0x86, 0xa0, 0, 0x01, 0x86, 0xa0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    std::fwrite(head, 1, sizeof head, f);
    std::fclose(f);
  }
  auto img = s.rt.display.newImage("huge.png");  // at its own size
  img->x = 100;
  img->y = 100;
  EXPECT_TRUE(img->missing());
  EXPECT_EQ(img->width(), 64);
  s.draw();
  EXPECT_PIXEL(s.at(70, 72), 255, 0, 255);
  EXPECT_PIXEL(s.at(60, 100), 0, 0, 0);  // nothing beyond the placeholder's 64 x 64
  EXPECT_EQ(s.renderer.cachedTextures(), 0u);
  int mentions = 0;
  for (const std::string& line : s.rt.system.logLines())
    if (line.find("huge.png") != std::string::npos && line.find("too large") != std::string::npos) mentions++;
  EXPECT_EQ(mentions, 1);
  // The window's decoder refuses it from its header as well.
  std::string error;
  EXPECT_EQ(platform::sdl::decodePicture(res.file("huge.png"), error), nullptr);
  EXPECT_NE(error.find("100000"), std::string::npos) << error;
}

// The decoded pictures held at once have a budget. A picture or sheet beyond it is the
// placeholder, said once, and refused from its header alone (never decoded); once pictures are let
// go it fits again.
TEST_F(Render, PicturesBeyondTheBudgetAreThePlaceholderSaidOnceAndRefusedFromTheirHeader) {
  auto solid = [](Uint8 r, Uint8 g, Uint8 b) { return [=](int, int) { return SDL_Color{r, g, b, 255}; }; };
  zbtest::writePng(res.file("green.png"), 40, 40, solid(0, 255, 0));
  zbtest::writePng(res.file("blue.png"), 40, 40, solid(0, 0, 255));
  zbtest::writePng(res.file("red.png"), 40, 40, solid(255, 0, 0));
  zbtest::writePng(res.file("sheet.png"), 80, 80, solid(255, 255, 0));
  {
    // Its header says 40 x 40 and nothing follows: decoding it could only fail.
    std::FILE* f = std::fopen(res.file("header-only.png").c_str(), "wb");
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0, 40, 0, 0, 0, 40, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    std::fwrite(png, 1, sizeof png, f);
    std::fclose(f);
  }
  const long long budget = 2 * 40 * 40;  // two of the pictures
  platform::sdl::Renderer small(s.canvas.renderer(), s.backend.fonts(), &s.backend.pictures(), budget);
  std::map<std::string, DisplayRef> shown;
  const char* files[] = {"green.png", "blue.png", "red.png", "header-only.png"};
  for (int i = 0; i < 4; ++i) {
    auto img = s.rt.display.newImage(files[i], 40, 40);
    img->x = 30 + 50 * i;
    img->y = 30;
    shown[files[i]] = img;
  }
  // Four frames of 40 x 40: the sheet alone needs twice the budget.
  ImageSheetLayout layout;
  layout.sheetContentWidth = layout.sheetContentHeight = 80;
  for (int f = 0; f < 4; ++f) layout.frames.push_back(SheetFrame{40 * (f % 2), 40 * (f / 2), 40, 40});
  auto sprite = s.rt.display.newSprite(s.rt.display.newImageSheet("sheet.png", layout), SpriteSequence{1, 1, 1000, 0});
  sprite->x = 230;
  sprite->y = 30;
  auto lines = [&](const std::string& file) {
    std::vector<std::string> v;
    for (const std::string& l : s.rt.system.logLines())
      if (l.find(file) != std::string::npos) v.push_back(l);
    return v;
  };
  for (int frame = 0; frame < 3; ++frame) {
    small.draw(s.rt);
    EXPECT_LE(small.picturePixels(), budget);
  }
  EXPECT_PIXEL(s.at(30, 30), 0, 255, 0);
  EXPECT_PIXEL(s.at(80, 30), 0, 0, 255);
  EXPECT_PIXEL(s.at(113, 15), 255, 0, 255);  // red.png: a magenta square of the placeholder
  EXPECT_PIXEL(s.at(163, 15), 255, 0, 255);
  EXPECT_PIXEL(s.at(213, 15), 255, 0, 255);  // the sheet
  EXPECT_EQ(lines("green.png").size(), 0u);
  ASSERT_EQ(lines("red.png").size(), 1u);
  EXPECT_EQ(lines("red.png")[0], "image over budget: red.png (its 40 x 40 pixels do not fit in the 3200 that the "
                                 "window's decoded pictures may hold at once), drawn as a placeholder");
  ASSERT_EQ(lines("header-only.png").size(), 1u) << "refused, not found undecodable";
  EXPECT_NE(lines("header-only.png")[0].find("over budget"), std::string::npos);
  ASSERT_EQ(lines("sheet.png").size(), 1u);
  EXPECT_NE(lines("sheet.png")[0].find("its frames' 6400 pixels"), std::string::npos) << lines("sheet.png")[0];

  // Green goes: the frame after it was last drawn lets it go, and red fits in its place.
  shown["green.png"]->removeSelf();
  small.draw(s.rt);
  small.draw(s.rt);
  EXPECT_PIXEL(s.at(130, 30), 255, 0, 0);
  EXPECT_LE(small.picturePixels(), budget);
  EXPECT_EQ(lines("red.png").size(), 1u);
  EXPECT_EQ(lines("header-only.png").size(), 1u);
}

TEST_F(Render, TexturesAreKeptWhileUsedAndFreedAfter) {
  zbtest::writePng(res.file("a.png"), 2, 2, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
  zbtest::writePng(res.file("b.png"), 2, 2, [](int, int) { return SDL_Color{0, 0, 255, 255}; });
  auto a1 = s.rt.display.newImage("a.png", 10, 10);
  auto a2 = s.rt.display.newImage("a.png", 20, 20);
  auto b = s.rt.display.newImage("b.png", 10, 10);
  s.draw();
  EXPECT_EQ(s.renderer.cachedTextures(), 2u);  // one per file
  b->isVisible = false;
  s.draw();
  EXPECT_EQ(s.renderer.cachedTextures(), 2u);  // hidden, not gone
  b->removeSelf();
  a1->removeSelf();
  s.draw();
  EXPECT_EQ(s.renderer.cachedTextures(), 1u);
  a2->removeSelf();
  s.draw();
  EXPECT_EQ(s.renderer.cachedTextures(), 0u);
}

TEST_F(Render, APulseFindsTheSizesItGoesBackThroughMadeAndLetsGoOfThemAfterwards) {
  zbtest::writePng(res.file("dino.png"), 20, 20, [](int x, int y) { return SDL_Color{Uint8(x * 12), Uint8(y * 12), 40, 255}; });
  auto img = s.rt.display.newImage("dino.png", 30, 30);
  img->x = 100;
  img->y = 100;
  const double scales[] = {1.0, 1.1, 1.2, 1.1};
  auto cycle = [&] {
    for (double k : scales) {
      img->xScale = img->yScale = k;
      s.draw();
    }
  };
  cycle();
  const std::uint64_t made = s.renderer.copiesMade();
  EXPECT_EQ(made, 3u);  // one a size
  for (int i = 0; i < 5; ++i) cycle();
  EXPECT_EQ(s.renderer.copiesMade(), made);
  const Pixel pulsed = s.at(100, 100);
  // Still at one size for long enough: the others go.
  img->xScale = img->yScale = 1.0;
  s.draw();
  const std::size_t held = s.renderer.textures().texturePixels();
  for (std::uint64_t i = 0; i <= platform::sdl::TextureCache::kCopyKeepFrames; ++i) s.draw();
  EXPECT_LT(s.renderer.textures().texturePixels(), held);
  img->xScale = img->yScale = 1.1;
  s.draw();
  EXPECT_EQ(s.renderer.copiesMade(), made + 1);
  EXPECT_PIXEL(s.at(100, 100), pulsed.r, pulsed.g, pulsed.b);
}

TEST_F(Render, APulseThroughAsManySizesAsTheMenusMakesEachOnce) {
  // The menu's pulse on an iPhone preset in a large window passes through 54 sizes, each drawn
  // one frame at a time: keeping fewer than that lets each go just before it comes round again.
  zbtest::writePng(res.file("dino.png"), 20, 20, [](int x, int y) { return SDL_Color{Uint8(x * 12), Uint8(y * 12), 40, 255}; });
  auto img = s.rt.display.newImage("dino.png", 30, 30);
  img->x = 100;
  img->y = 100;
  constexpr int kSizes = 54;
  auto cycle = [&] {
    for (int i = 0; i < kSizes; ++i) {
      img->xScale = img->yScale = 1.0 + i * 0.05;
      s.draw();
    }
  };
  cycle();
  const std::uint64_t made = s.renderer.copiesMade();
  EXPECT_GT(made, 40u);  // more sizes than the 32 once kept
  for (int i = 0; i < 3; ++i) cycle();
  EXPECT_EQ(s.renderer.copiesMade(), made);
}

TEST_F(Render, ASpriteTheGameSaidWasComingIsDrawnFromTheDecodingStartedThen) {
  writeRedBlueSheet(res.file("win.png"));
  ImageSheetLayout layout;
  layout.sheetContentWidth = 8;
  layout.sheetContentHeight = 4;
  for (int x : {0, 4}) {
    SheetFrame f;
    f.x = x;
    f.width = 4;
    f.height = 4;
    layout.frames.push_back(f);
  }
  const SpriteSequence loop{1, 2, 1000, 0};
  s.rt.display.prepareSprite(s.rt.display.newImageSheet("win.png", layout), loop);
  EXPECT_EQ(s.backend.pictures().pending(), 1u);
  auto sp = s.rt.display.newSprite(s.rt.display.newImageSheet("win.png", layout), loop);
  sp->x = 50;
  sp->y = 50;
  s.draw();
  EXPECT_EQ(s.backend.pictures().pending(), 0u);  // taken by the renderer
  EXPECT_PIXEL(s.at(50, 50), 255, 0, 0);
  sp->play();
  s.rt.advance(500);
  s.draw();
  EXPECT_PIXEL(s.at(50, 50), 0, 0, 255);
  // Said, and then not shown: the decoding is let go after a while.
  s.rt.display.prepareSprite(s.rt.display.newImageSheet("win.png", layout), SpriteSequence{1, 2, 1000, 1});
  EXPECT_EQ(s.backend.pictures().pending(), 1u);
  for (int i = 0; i <= platform::sdl::PictureStore::kKeepFrames; ++i) s.draw();
  EXPECT_EQ(s.backend.pictures().pending(), 0u);
}

TEST(RenderLetterbox, BarsStayBlackAndObjectsBeyondTheContentAreaShowInThem) {
  zbtest::TempDir res("zb-sdl-res");
  // A 400 x 480 screen holds the 320 x 480 area at scale 1 with 40-pixel bars left and right;
  // drawn into a canvas half that size.
  zbtest::Scene s(res.str(), 400, 480, 320, 480, true, 200, 240, "Android");
  auto fillArea = s.rt.display.newRect(160, 240, 320, 480);
  fillArea->setFillColor(255, 255, 255);
  auto beyond = s.rt.display.newRect(-20, 20, 40, 40);  // reaches into the left bar only
  beyond->setFillColor(255, 0, 0);
  s.draw();
  EXPECT_PIXEL(s.at(10, 120), 0, 0, 0);
  EXPECT_PIXEL(s.at(19, 120), 0, 0, 0);
  EXPECT_PIXEL(s.at(20, 120), 255, 255, 255);
  EXPECT_PIXEL(s.at(179, 120), 255, 255, 255);
  EXPECT_PIXEL(s.at(180, 120), 0, 0, 0);
  EXPECT_PIXEL(s.at(195, 120), 0, 0, 0);
  EXPECT_PIXEL(s.at(12, 10), 255, 0, 0);  // content x -30 -> pixel (40 - 30) / 2
}

TEST(RenderAlert, PanelShowsOverTheGameAndItsButtonsAreFound) {
  zbtest::TempDir res("zb-sdl-res");
  zbtest::Scene s(res.str(), 320, 480, 320, 480);
  auto bg = s.rt.display.newRect(160, 240, 320, 480);
  bg->setFillColor(255, 255, 255);
  s.draw();
  EXPECT_FALSE(s.renderer.alertShown());
  int answered = 0;
  s.rt.system.showAlert("Tweet Posted", "Thanks", {"OK", "See More"},
                        [&](const AlertEvent& e) { answered = e.index; });
  s.draw();
  ASSERT_TRUE(s.renderer.alertShown());
  EXPECT_LT(s.at(2, 2).r, 200);  // the game is dimmed behind the panel
  // Find the second button by scanning its row of pixels.
  std::optional<platform::sdl::Renderer::AlertHit> second;
  for (int y = 0; y < 480 && !second; ++y)
    for (int x = 160; x < 320 && !second; ++x)
      if (auto hit = s.renderer.alertButtonAt(x, y); hit && hit->index == 2) second = hit;
  ASSERT_TRUE(second);
  EXPECT_FALSE(s.renderer.alertButtonAt(2, 2));
  s.rt.system.answerAlert(second->alertId, second->index);
  s.rt.runPending();
  EXPECT_EQ(answered, 2);
  s.draw();
  EXPECT_FALSE(s.renderer.alertShown());
}

}  // namespace

// A scene of one picture, centred, at a given size in content units.
class PictureScene : public Scene {
 public:
  PictureScene(Runtime& rt, std::string file, double w, double h) : rt_(rt), file_(std::move(file)), w_(w), h_(h) {}
  void created(const SceneEvent&) override {
    picture = rt_.display.newImage(file_, w_, h_, view);
    picture->x = 160.3;
    picture->y = 240.6;
  }
  std::shared_ptr<Image> picture;

 private:
  Runtime& rt_;
  std::string file_;
  double w_, h_;
};

TEST(RenderAhead, AnImageAFadeStillHidesIsMadeAheadAtItsDrawnSizeWithThePixelsItWouldHaveHad) {
  struct Case {
    const char* name;
    int fileW, fileH;
    double drawnW, drawnH;
    bool onlyCopyKept;  // the picture is larger than its copy: the worker scales it, and the copy alone stays
  };
  const Case cases[] = {{"smaller", 64, 48, 29, 21, true}, {"larger", 12, 10, 37, 31, false}};
  // Smoothed, as the window scales its pictures (it sets this before its renderer is made).
  const std::string hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) ? SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) : "";
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zbtest::TempDir res{"zb-sdl-ahead"};
    zbtest::writePng(res.file("pic.png"), c.fileW, c.fileH, [](int x, int y) {
      return SDL_Color{Uint8(x * 37), Uint8(y * 23), Uint8((x * y) % 256), Uint8(60 + (x + y) % 190)};
    });
    // Drawn the usual way: the renderer makes the copy on its own thread when it first draws it.
    zbtest::Scene plain(res.str(), 320, 480, 320, 480);
    auto direct = plain.rt.display.newImage("pic.png", c.drawnW, c.drawnH);
    direct->x = 160.3;
    direct->y = 240.6;
    plain.draw();
    // Shown by a scene that fades in: hidden at first, its copy is made ahead.
    zbtest::Scene faded(res.str(), 320, 480, 320, 480);
    PictureScene* shown = nullptr;
    faded.rt.scenes.registerScene("empty", [](Runtime&) { return std::make_unique<Scene>(); });
    faded.rt.scenes.registerScene("picture", [&](Runtime& rt) {
      auto scene = std::make_unique<PictureScene>(rt, "pic.png", c.drawnW, c.drawnH);
      shown = scene.get();
      return scene;
    });
    faded.rt.scenes.gotoScene("empty");
    faded.rt.advance(16);
    faded.draw();
    faded.rt.scenes.gotoScene("picture", "fade", 400);
    while (faded.rt.scenes.transitionRunning() || !shown) {
      faded.rt.advance(16);
      faded.draw();
      faded.backend.pictures().drain();  // the worker's share of each frame done before the next
    }
    ASSERT_NE(shown, nullptr);
    const std::uint64_t madeHere = faded.renderer.copiesMade();
    for (int y = 200; y < 280; ++y)
      for (int x = 110; x < 210; ++x) {
        const Pixel a = plain.at(x, y), b = faded.at(x, y);
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y << ": " << a.r << " " << a.g << " " << a.b << " vs " << b.r << " " << b.g << " " << b.b;
      }
    if (c.onlyCopyKept) {
      EXPECT_LT(faded.renderer.textures().texturePixels(), static_cast<std::size_t>(c.fileW) * c.fileH)
          << "the picture itself is not kept beside its copy";
    }
    // At another size the picture is needed again: decoded anew, drawn as the plain one is.
    direct->xScale = direct->yScale = 1.5;
    shown->picture->xScale = shown->picture->yScale = 1.5;
    plain.draw();
    faded.draw();
    EXPECT_EQ(faded.renderer.copiesMade(), madeHere + 1);
    for (int y = 190; y < 290; ++y)
      for (int x = 100; x < 220; ++x) {
        const Pixel a = plain.at(x, y), b = faded.at(x, y);
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y << " at 1.5";
      }
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, hint.c_str());
}

// The splash gives way to the menu with no fade: the game says which pictures come, and where,
// and the window makes them while the screen is still, so that the frame they first show in
// makes nothing.
TEST(RenderAhead, AnImageSaidToBeComingIsMadeWhereItWillShowBeforeItsFirstFrame) {
  struct Case {
    const char* name;
    int fileW, fileH;
    double drawnW, drawnH;
  };
  const Case cases[] = {{"smaller", 64, 48, 29, 21}, {"larger", 12, 10, 37, 31}, {"own size", 20, 14, 0, 0}};
  const std::string hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) ? SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) : "";
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const double x = 160.3, y = 240.6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zbtest::TempDir res{"zb-sdl-coming"};
    zbtest::writePng(res.file("pic.png"), c.fileW, c.fileH, [](int px, int py) {
      return SDL_Color{Uint8(px * 37), Uint8(py * 23), Uint8((px * py) % 256), Uint8(60 + (px + py) % 190)};
    });
    zbtest::Scene plain(res.str(), 640, 960, 320, 480);  // two pixels a content unit
    auto direct = plain.rt.display.newImage("pic.png", c.drawnW, c.drawnH);
    direct->x = x;
    direct->y = y;
    plain.draw();

    zbtest::Scene ahead(res.str(), 640, 960, 320, 480);
    ahead.draw();  // the still screen before: nothing to make
    EXPECT_FALSE(ahead.renderer.comingLeft());
    ahead.rt.display.prepareImage("pic.png", c.drawnW, c.drawnH, x, y);
    ASSERT_EQ(ahead.rt.display.comingImages().size(), 1u);
    int frames = 0;
    do {
      ahead.draw();
      ahead.backend.pictures().drain();
    } while (ahead.renderer.comingLeft() && ++frames < 10);
    EXPECT_FALSE(ahead.renderer.comingLeft()) << "made within a few frames";
    const Pixel before = ahead.at(static_cast<int>(2 * x), static_cast<int>(2 * y));
    EXPECT_TRUE(before.r == 0 && before.g == 0 && before.b == 0) << "nothing of it shows before it is made";

    const std::uint64_t made = ahead.renderer.copiesMade();
    auto shown = ahead.rt.display.newImage("pic.png", c.drawnW, c.drawnH);
    shown->x = x;
    shown->y = y;
    EXPECT_TRUE(ahead.rt.display.comingImages().empty()) << "made now: no longer coming";
    ahead.draw();
    EXPECT_EQ(ahead.renderer.copiesMade(), made) << "its first frame made nothing";
    for (int py = 400; py < 560; ++py)
      for (int px = 240; px < 400; ++px) {
        const Pixel a = plain.at(px, py), b = ahead.at(px, py);
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << px << "," << py;
      }
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, hint.c_str());
}

// A coming image that never comes is let go once its time is up, and with it what was made.
TEST(RenderAhead, AComingImageThatIsNeverMadeIsLetGoAfterItsTime) {
  zbtest::TempDir res{"zb-sdl-coming"};
  zbtest::writePng(res.file("pic.png"), 12, 10, [](int, int) { return SDL_Color{200, 100, 50, 255}; });
  zbtest::Scene s(res.str(), 640, 960, 320, 480);
  s.rt.display.prepareImage("pic.png", 37, 31, 100, 100);
  for (int i = 0; i < 5; ++i) {
    s.draw();
    s.backend.pictures().drain();
  }
  EXPECT_EQ(s.renderer.cachedTextures(), 1u);
  s.rt.advance(Display::kComingMs);
  s.draw();
  EXPECT_FALSE(s.renderer.comingLeft());
  EXPECT_EQ(s.renderer.cachedTextures(), 0u);
}
