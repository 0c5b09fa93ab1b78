// Window pixels to content units for every device class, letterbox bars and window scaling included.
#include <gtest/gtest.h>

#include "app/device.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "tests/sdl/canvas.h"

using namespace platform;

namespace {

struct Case {
  const char* model;
  int pw, ph;        // device pixels
  int winW, winH;    // the window the device is shown in
  double wx, wy;     // a window pixel
  double cx, cy;     // the content point it lands on
  bool inside;       // inside the content area, not in a bar
};

TEST(WindowMapping, WindowPixelsLandOnContentUnitsForEachDeviceClass) {
  const Case cases[] = {
      // iPad 1536 x 2048, content 768 x 1024 at 2 pixels a unit, shown in a window of half size.
      {"iPad", 1536, 2048, 768, 1024, 0, 0, 0, 0, true},
      {"iPad", 1536, 2048, 768, 1024, 384, 512, 384, 512, true},
      {"iPad", 1536, 2048, 384, 512, 383.5, 511.5, 767, 1023, true},
      // Plain iPhone 640 x 960, content 320 x 480.
      {"iPhone", 640, 960, 640, 960, 320, 480, 160, 240, true},
      {"iPhone", 640, 960, 320, 480, 80, 120, 80, 120, true},
      // Tall iPhone 640 x 1136, content 320 x 568: same aspect, no bars.
      {"iPhone", 640, 1136, 320, 568, 160, 284, 160, 284, true},
      // Tall Android 1080 x 1920, content 800 x 1280 at 1.35: 96-pixel bars above and below.
      {"Nexus 5", 1080, 1920, 540, 960, 270, 48, 400, 0, true},
      {"Nexus 5", 1080, 1920, 540, 960, 270, 20, 400, -41.4815, false},
      {"Nexus 5", 1080, 1920, 540, 960, 270, 950, 400, 1336.2963, false},
      // 4:3 Android tablet 1536 x 2048, content 320 x 512 at 4: 128-pixel bars left and right.
      {"Nexus 9", 1536, 2048, 768, 1024, 64, 512, 0, 256, true},
      {"Nexus 9", 1536, 2048, 768, 1024, 30, 512, -17, 256, false},
      {"Nexus 9", 1536, 2048, 768, 1024, 704, 512, 320, 256, true},
      {"Nexus 9", 1536, 2048, 768, 1024, 740, 512, 338, 256, false},
      // A window wider than the device's aspect: the device screen is centred in it.
      {"iPhone", 640, 960, 800, 480, 240, 0, 0, 0, true},
      {"iPhone", 640, 960, 800, 480, 100, 240, -140, 240, false},
  };
  zbtest::TempDir res("zb-sdl-res"), docs("zb-sdl-docs");
  platform::sdl::SdlBackend backend(res.str());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.pw) + "x" + std::to_string(c.ph) + " at " +
                 std::to_string(c.wx) + "," + std::to_string(c.wy));
    Runtime rt(backend, zbtest::options(res.str(), docs.str(), c.model, c.pw, c.ph));
    auto cls = zumbelo::classifyDevice(c.model, c.pw, c.ph);
    rt.display.configure(rt.display.screen(), zumbelo::contentAreaFor(cls));
    auto fit = platform::sdl::ScreenFit::fit(c.winW, c.winH, c.pw, c.ph);
    double cx = 0, cy = 0;
    platform::sdl::outputToContent(rt.display, fit, c.wx, c.wy, cx, cy);
    EXPECT_NEAR(cx, c.cx, 1e-3);
    EXPECT_NEAR(cy, c.cy, 1e-3);
    bool inside = cx >= 0 && cx <= rt.display.contentWidth() && cy >= 0 && cy <= rt.display.contentHeight();
    EXPECT_EQ(inside, c.inside);
    // And back again.
    double ox = 0, oy = 0;
    platform::sdl::contentToOutput(rt.display, fit, cx, cy, ox, oy);
    EXPECT_NEAR(ox, c.wx, 1e-6);
    EXPECT_NEAR(oy, c.wy, 1e-6);
  }
}

TEST(WindowMapping, WindowKeepsTheDeviceAspectAndNeverGrows) {
  struct Size { int dw, dh, maxW, maxH, w, h; };
  const Size sizes[] = {
      {1536, 2048, 1824, 972, 729, 972},  // iPad on a 1920 x 1080 desktop
      {640, 960, 1824, 972, 640, 960},    // fits as it is
      {1080, 1920, 1000, 500, 281, 500},
      {2048, 1536, 800, 2000, 800, 600},  // width-bound
  };
  for (const Size& s : sizes) {
    int w = 0, h = 0;
    platform::sdl::windowSizeFor(s.dw, s.dh, s.maxW, s.maxH, w, h);
    EXPECT_EQ(w, s.w);
    EXPECT_EQ(h, s.h);
  }
}

}  // namespace
