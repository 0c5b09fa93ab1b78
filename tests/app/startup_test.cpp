// Device classes, content areas, splash images, and the start-up sequence on the virtual clock.
#include <gtest/gtest.h>

#include "app/device.h"
#include "app/startup.h"
#include "tests/app/test_game.h"

namespace zumbelo {
namespace {

using testing::GameRun;
using testing::TempDir;

// One row of the device table: the model and pixel size go in, and the fields from `cls` on are
// the expected answers. Rows are filled by position, so a new or moved field must be matched in
// each row.
struct DeviceCase {
  const char* model;
  int pixelWidth, pixelHeight;
  DeviceClass cls;
  // Kept apart from `cls` because the two can disagree: a 640x1136 Nexus is `TallScreen` yet not
  // `isTall`.
  bool isTall;
  // Content units, not pixels: the 1536x2048 iPad Simulator still expects 768x1024.
  double contentWidth, contentHeight;
  bool letterbox;
  Layout layout;
  const char* splash;
  double splashWidth, splashHeight;
};

const std::vector<DeviceCase>& deviceCases() {
  // The same 640x1136 pixels appear under three models, which separates what the model decides
  // from what the ratio 1136 / 640 = 1.775 decides.
  static const std::vector<DeviceCase> cases = {
      {"iPhone", 640, 960, DeviceClass::IPhone, false, 320, 480, true, Layout::Small, "Default.jpg", 320, 480},
      {"iPhone", 640, 1136, DeviceClass::TallIPhone, true, 320, 568, false, Layout::Small, "Default-568h@2x.jpg", 320,
       568},
      {"iPhone", 320, 480, DeviceClass::IPhone, false, 320, 480, true, Layout::Small, "Default.jpg", 320, 480},
      {"iPad", 768, 1024, DeviceClass::IPad, false, 768, 1024, true, Layout::Large, "Default-Portrait.jpg", 768, 1024},
      {"iPad Simulator", 1536, 2048, DeviceClass::IPad, false, 768, 1024, true, Layout::Large, "Default-Portrait.jpg",
       768, 1024},
      // Neither iPad nor iPhone: the pixel ratio decides.
      {"Nexus", 640, 1136, DeviceClass::TallScreen, false, 800, 1280, true, Layout::Large, "Default-xhdpi.jpg", 800,
       1280},
      {"Nexus", 640, 960, DeviceClass::Other, false, 320, 512, true, Layout::Small, "Default-568h@2x.jpg", 640, 1136},
      {"Galaxy Tab", 1536, 2048, DeviceClass::Other, false, 320, 512, true, Layout::Small, "Default-568h@2x.jpg", 640,
       1136},
      // A tall iPod is no iPhone: tall by its ratio, never `isTall`.
      {"iPod touch", 640, 1136, DeviceClass::TallScreen, false, 800, 1280, true, Layout::Large, "Default-xhdpi.jpg",
       800, 1280},
  };
  return cases;
}

TEST(DeviceClasses, TableOfModelsAndScreens) {
  for (const auto& c : deviceCases()) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.pixelWidth) + "x" + std::to_string(c.pixelHeight));
    const DeviceClass cls = classifyDevice(c.model, c.pixelWidth, c.pixelHeight);
    EXPECT_EQ(cls, c.cls) << deviceClassName(cls);
    // Takes the height but no width, so this answer cannot depend on the ratio.
    EXPECT_EQ(computeIsTall(c.model, c.pixelHeight), c.isTall);
    // From here on the lookups see only the class, so screens of one class share layout, content
    // area and splash whatever their pixel size.
    EXPECT_EQ(layoutOf(cls), c.layout);
    const auto area = contentAreaFor(cls);
    EXPECT_EQ(area.width, c.contentWidth);
    EXPECT_EQ(area.height, c.contentHeight);
    EXPECT_EQ(area.letterbox, c.letterbox);
    const ImageAtSize& splash = splashFor(cls);
    EXPECT_EQ(splash.path, c.splash);
    EXPECT_EQ(splash.width, c.splashWidth);
    EXPECT_EQ(splash.height, c.splashHeight);
  }
}

// Every device of the table through the real launch: content area fixed, globals set, splash centred.
TEST(Startup, EachDeviceGetsItsContentAreaGlobalsAndSplash) {
  for (const auto& c : deviceCases()) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.pixelWidth) + "x" + std::to_string(c.pixelHeight));
    // Declared before `run`, so the folder outlives the game that uses it; each device starts with
    // an empty one of its own.
    TempDir docs;
    GameRun run(docs.str(), testing::screen(c.model, c.pixelWidth, c.pixelHeight));
    // Checked before `runStartup` because the `GameRun` constructor has already configured the
    // content area.
    EXPECT_EQ(run.rt().display.contentWidth(), c.contentWidth);
    EXPECT_EQ(run.rt().display.contentHeight(), c.contentHeight);
    runStartup(run.game);
    EXPECT_EQ(run.game.targetDevice(), c.model);
    EXPECT_EQ(run.game.isTall(), c.isTall);
    // `W_` and `H_` hold half the content size: 160 and 240 for 320x480.
    EXPECT_EQ(run.game.W_, c.contentWidth / 2);
    EXPECT_EQ(run.game.H_, c.contentHeight / 2);
    const auto splash = run.harness.first(run.harness.findByPath(c.splash));
    // Must be an ASSERT, since the lines below dereference the pointer; a missing splash ends the
    // test for the remaining devices too.
    ASSERT_NE(splash, nullptr);
    const auto b = splash->contentBounds();
    EXPECT_DOUBLE_EQ(b.width(), c.splashWidth);
    EXPECT_DOUBLE_EQ(b.height(), c.splashHeight);
    // Comparing centres also works for a splash larger than its area: 640 wide on 320 runs from
    // -160 to 480, and its middle is still 160.
    EXPECT_DOUBLE_EQ((b.xMin + b.xMax) / 2, c.contentWidth / 2);
    EXPECT_DOUBLE_EQ((b.yMin + b.yMax) / 2, c.contentHeight / 2);
    EXPECT_EQ(run.rt().scenes.ownerOf(*splash), "stage");
  }
}

// `docs` has to stay above `run`, whose initialiser reads the folder's path. The counting scene
// takes the place of "menu", so these tests see when it is loaded and entered without the real
// screen.
class StartupRun : public ::testing::Test {
 protected:
  StartupRun() : run(docs.str(), testing::screen("iPhone", 640, 960)) {
    testing::registerCounting(run.rt(), "menu", menu);
  }
  TempDir docs;
  GameRun run;
  testing::SceneCounts menu;
};

TEST_F(StartupRun, LogsAndStatusBar) {
  runStartup(run.game);
  EXPECT_TRUE(run.rt().display.statusBarHidden());
  EXPECT_TRUE(run.harness.logContains("targetDevice\tiPhone"));
  // Ratio, pixel height and width, the actual content height and width, the model.
  EXPECT_TRUE(run.harness.logContains("ratio\t1.5\t960\t640\t480\t320\tiPhone"));
}

// The model comes from outside (the command line): a newline or a tab in it cannot forge a log
// line or a field of one.
TEST(StartupLog, AModelWithControlCharactersIsLoggedEscaped) {
  TempDir docs;
  GameRun run(docs.str(), testing::screen("iPhone\nmemory warning received!\tx", 640, 960));
  runStartup(run.game);
  EXPECT_TRUE(run.harness.logContains("targetDevice\tiPhone\\nmemory warning received!\\tx"));
  // The leading tab is the real field separator; the `\\n` and `\\t` after it are a backslash and
  // a letter, as the escaped model is logged.
  const std::string model = "\tiPhone\\nmemory warning received!\\tx";
  int ratioLines = 0;
  for (const auto& line : run.rt().system.logLines()) {
    if (line.rfind("ratio\t", 0) == 0) {
      ++ratioLines;
      // Compares the end of the line with the model. The `min` keeps the subtraction from wrapping
      // on a line shorter than the model, where `substr` would throw.
      EXPECT_EQ(line.substr(line.size() - std::min(line.size(), model.size())), model) << line;
    }
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_NE(line.rfind("memory warning", 0), 0u) << line;
  }
  // Without this count the loop would pass even if no ratio line were logged.
  EXPECT_EQ(ratioLines, 1);
}

TEST_F(StartupRun, SplashHoldsFor3000MsThenMenuWithoutTransition) {
  runStartup(run.game);
  // One millisecond short of the hold, so that the next single step lands exactly on 3000.
  run.harness.advance(2999);
  EXPECT_EQ(menu.loads, 0);
  EXPECT_FALSE(run.harness.findByPath("Default.jpg").empty());
  EXPECT_EQ(run.rt().scenes.currentSceneName(), "");

  run.harness.advance(1);
  run.rt().runPending();
  EXPECT_TRUE(run.harness.findByPath("Default.jpg").empty()) << "the splash goes when the timer fires";
  EXPECT_EQ(menu.loads, 1);
  EXPECT_EQ(menu.entries, 1) << "no transition: the menu is there at once";
  EXPECT_EQ(run.rt().scenes.currentSceneName(), "menu");
  EXPECT_FALSE(run.rt().scenes.transitionRunning());

  // Long enough for three more holds of 3000 ms, so a repeating timer would show as a second load.
  run.harness.advance(10000);
  EXPECT_EQ(menu.loads, 1) << "start-up never runs again";
}

TEST_F(StartupRun, TouchesDuringTheSplashDoNothing) {
  runStartup(run.game);
  // Taken after start-up, so calls made by the launch itself are not counted against the touches.
  const auto callsBefore = run.rt().calls.all().size();
  // 29 steps of 100 ms reach 2900 ms, still inside the hold, while the taps move from (20, 30) to
  // (300, 450) across the 320x480 area.
  for (int t = 0; t < 29; ++t) {
    run.harness.tap(20 + 10 * t, 30 + 15 * t);
    run.harness.touch(platform::Phase::Began, 160, 240);
    run.harness.touch(platform::Phase::Ended, 160, 240);
    run.harness.advance(100);
  }
  EXPECT_EQ(menu.loads, 0);
  EXPECT_EQ(run.rt().scenes.currentSceneName(), "");
  EXPECT_EQ(run.rt().calls.all().size(), callsBefore);
  // Completes the 3000 ms: the touches have neither shortened nor extended the hold.
  run.harness.advance(100);
  run.rt().runPending();
  EXPECT_EQ(run.rt().scenes.currentSceneName(), "menu");
}

TEST_F(StartupRun, LowMemoryWarningIsOnlyLogged) {
  runStartup(run.game);
  run.rt().system.lowMemory();
  EXPECT_TRUE(run.harness.logContains("memory warning received!"));
  EXPECT_FALSE(run.harness.findByPath("Default.jpg").empty());
  run.harness.advance(3000);
  run.rt().runPending();
  EXPECT_EQ(run.rt().scenes.currentSceneName(), "menu");
  run.rt().system.lowMemory();  // still listening later in the run
  int warnings = 0;
  // Each comparison adds 0 or 1, so this counts matching lines.
  for (const auto& l : run.rt().system.logLines()) warnings += l.find("memory warning received!") != std::string::npos;
  // Exactly two, one per warning: a listener registered twice would give more.
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace zumbelo
