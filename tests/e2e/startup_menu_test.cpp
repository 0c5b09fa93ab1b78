// Start-up, main menu and level-select screens, driven through the game's script interface.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/game_process.h"
#include "tests/e2e/play.h"

namespace e2e {
namespace {

// Drives the game with scripted touches and a clock stepped by advance(), then checks the JSON
// that scene(), dump() and audio() give back. Each test hands a TempDir to its GameProcess, so
// runs that share a directory share the stored settings, while other tests start from an empty
// store. A dump is a snapshot: after a tap or an advance the tests take a new one, and use older
// objects just for where to tap. The start-up test repeats over device cases; the menu tests stay
// on one device.
struct DeviceCase {
  const char* label;
  std::vector<std::string> args;  // how the device is chosen on the command line
  const char* model;
  const char* splash;
  double splashW, splashH;
  double contentW, contentH;
};
// Test names and failure messages show the case by its label.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.label; }

// gtest builds a new fixture object for each DeviceCase, so nothing carries over from one device
// to the next.
class StartupTest : public ::testing::TestWithParam<DeviceCase> {};

// The cases name the device either with --device or with --model and --pixels, and both ways go
// through the same checks. The options hold just the path of dir, so the TempDir has to outlive
// the process launched with them.
LaunchOptions launch(const DeviceCase& c, const TempDir& dir) {
  LaunchOptions o;
  o.device = "";
  o.dataDir = dir.str();
  o.extraArgs = c.args;
  return o;
}

// Needs two runs of the same case: the first learns where the menu buttons stand, the second taps
// those spots while the splash is up. Each run has its own data directory, so the first cannot
// leave a setting behind that changes the second.
TEST_P(StartupTest, SplashForThreeSecondsIgnoresTouchesThenMenu) {
  const DeviceCase& c = GetParam();

  // Where the menu's buttons will be: the taps during the splash go exactly there.
  std::vector<Json> menuButtons;
  {
    TempDir dir;
    GameProcess game(launch(c, dir));
    game.advance(kSplashMs);
    const Json menu = game.dump();
    for (const Json& o : objects(menu))
      if (o.at("kind") == "button" || o.at("kind") == "switch") menuButtons.push_back(o);
    ASSERT_EQ(game.finish(), 0) << game.log();
  }
  // Stops here on a short list, because the tap loop below would otherwise pass without having
  // touched the missing spots.
  ASSERT_EQ(menuButtons.size(), 7u) << "five theme buttons, the ad button and the switch";

  TempDir dir;
  GameProcess game(launch(c, dir));
  const Json before = game.scene();
  EXPECT_TRUE(before.at("current").is_null());
  EXPECT_TRUE(before.at("overlay").is_null());
  EXPECT_TRUE(before.at("previous").is_null());

  const Json splashDump = game.dump();
  // Nothing has advanced the clock yet, so the splash has to be there from time 0.
  EXPECT_EQ(splashDump.at("time").get<double>(), 0);
  const auto splash = byPath(splashDump, c.splash);
  ASSERT_EQ(splash.size(), 1u) << brief(splashDump);
  EXPECT_EQ(splash[0].at("kind"), "image");
  EXPECT_EQ(splash[0].at("in"), "stage");
  EXPECT_TRUE(shown(splash[0]));
  EXPECT_DOUBLE_EQ(splash[0].at("width").get<double>(), c.splashW);
  EXPECT_DOUBLE_EQ(splash[0].at("height").get<double>(), c.splashH);
  // The position is half the content area even where the picture is larger. In the case Other, 640
  // by 1136 stands at 160, 256 in an area of 320 by 512.
  EXPECT_DOUBLE_EQ(splash[0].at("x").get<double>(), c.contentW / 2);
  EXPECT_DOUBLE_EQ(splash[0].at("y").get<double>(), c.contentH / 2);
  EXPECT_EQ(byKind(splashDump, "image").size(), 1u) << "the splash is the only picture";

  // Every tap lands on a spot where a menu button will be; none of them may be remembered.
  game.advance(1000);
  for (const Json& b : menuButtons) game.tapCentre(b);
  // This touch is held from 1000 ms to 2999 ms, which covers a long press let go 1 ms before the
  // menu, next to the short taps above.
  game.send("touch began " + std::to_string(c.contentW / 2) + " " + std::to_string(c.contentH / 2));
  game.advance(1999);
  EXPECT_TRUE(game.scene().at("current").is_null()) << "still the splash at 2999 ms";
  EXPECT_EQ(byPath(game.dump(), c.splash).size(), 1u);
  game.send("touch ended " + std::to_string(c.contentW / 2) + " " + std::to_string(c.contentH / 2));

  // 1000 + 1999 + 1 makes 3000 ms, so the change to the menu is pinned to one millisecond.
  game.advance(1);
  const Json after = game.scene();
  EXPECT_EQ(after.at("current"), "menu");
  EXPECT_TRUE(after.at("overlay").is_null());
  EXPECT_TRUE(after.at("previous").is_null());
  const Json menu = game.dump();
  EXPECT_TRUE(byPath(menu, c.splash).empty()) << "the menu replaces the splash at once";
  for (int t = 1; t <= 5; ++t) {
    const auto b = byField(menu, "scene", "Theme" + std::to_string(t));
    ASSERT_EQ(b.size(), 1u) << "Theme" << t;
    EXPECT_TRUE(b[0].at("touchable").get<bool>());
    EXPECT_GE(b[0].at("x").get<double>(), 0);
    EXPECT_LE(b[0].at("x").get<double>(), c.contentW);
    EXPECT_GE(b[0].at("y").get<double>(), 0);
    EXPECT_LE(b[0].at("y").get<double>(), c.contentH);
  }

  // Nothing that was touched during the splash acts later either.
  game.advance(1000);
  // The extra second gives a delayed reaction time to show. The switch was among the tapped spots,
  // so isOn false and volume 1 show that its tap was dropped too.
  EXPECT_EQ(game.scene().at("current"), "menu");
  EXPECT_EQ(fieldText(only(byKind(game.dump(), "switch"), "the sound switch"), "isOn"), "false");
  EXPECT_EQ(game.audio().at("volume").get<double>(), 1);
  EXPECT_EQ(game.finish(), 0);
  EXPECT_NE(game.log().find(std::string("targetDevice\t") + c.model), std::string::npos) << game.log();
}

// The last case sits on a boundary: 960 / 640 is exactly 1.5, and it must get the same splash and
// content area as Other, not those of TallScreen, where 1280 / 800 is 1.6.
INSTANTIATE_TEST_SUITE_P(
    Devices, StartupTest,
    ::testing::Values(
        DeviceCase{"iPad", {"--device", "ipad"}, "iPad", "Default-Portrait.jpg", 768, 1024, 768, 1024},
        DeviceCase{"iPadSimulator",
                   {"--model", "iPad Simulator", "--pixels", "768x1024"},
                   "iPad Simulator",
                   "Default-Portrait.jpg",
                   768,
                   1024,
                   768,
                   1024},
        DeviceCase{"iPhone", {"--device", "iphone"}, "iPhone", "Default.jpg", 320, 480, 320, 480},
        DeviceCase{"TallIPhone", {"--device", "iphone5"}, "iPhone", "Default-568h@2x.jpg", 320, 568, 320, 568},
        DeviceCase{"TallScreen", {"--device", "android-phone"}, "Nexus 5", "Default-xhdpi.jpg", 800, 1280, 800, 1280},
        // The other class: its splash is larger than the 320 x 512 content area.
        DeviceCase{"Other", {"--device", "android-tablet"}, "Galaxy Tab", "Default-568h@2x.jpg", 640, 1136, 320, 512},
        DeviceCase{"RatioExactlyOneAndAHalf",
                   {"--model", "Pixel", "--pixels", "640x960"},
                   "Pixel",
                   "Default-568h@2x.jpg",
                   640,
                   1136,
                   320,
                   512}),
    [](const ::testing::TestParamInfo<DeviceCase>& i) { return std::string(i.param.label); });

// The group of a screen: the first group that belongs to it.
double groupAlpha(const Json& dump, const std::string& scene) {
  // Returns from the first pass of the loop. Without a group the result is -1, which fails the
  // check for an alpha above 0 instead of passing as a faded-out scene.
  for (const Json& g : byKind(dump, "group", scene)) return g.at("alpha").get<double>();
  return -1;
}

// All five round trips run in one process, so each pass relies on the one before it having
// returned to the menu.
TEST(MenuTest, EachThemeButtonFadesToItsScreenAndBackReturnsToTheMenu) {
  struct Theme {
    const char* screen;
    const char* firstLevel;
  };
  const Theme themes[] = {{"Theme1", "Sea_level1"},
                          {"Theme2", "Space_level1"},
                          {"Theme3", "Robot_level1"},
                          {"Theme4", "Toy_level1"},
                          {"Theme5", "Flower_level1"}};
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  game.advance(kSplashMs);
  for (const Theme& t : themes) {
    SCOPED_TRACE(t.screen);
    const Json menu = game.dump();
    game.tapCentre(only(byField(menu, "scene", t.screen), t.screen));
    // "fade" over 250 ms: the menu goes out first, the screen is not yet current.
    game.advance(60);
    // At 60 of 250 ms the menu must be partly faded: an alpha of 1 would mean that no fade had
    // begun, 0 that the menu was already gone.
    const Json mid = game.dump();
    const double a = groupAlpha(mid, "menu");
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 1);
    EXPECT_EQ(game.scene().at("current"), "menu");
    // 60 + 190 makes the full 250 ms, the moment at which the new screen has to be current.
    game.advance(190);
    const Json s = game.scene();
    EXPECT_EQ(s.at("current"), t.screen);
    EXPECT_EQ(s.at("previous"), "menu");

    // A fresh store: level 1 open, 2 to 5 locked.
    const Json screen = game.dump();
    for (int k = 1; k <= 5; ++k) {
      std::string level = t.firstLevel;
      // Swaps the last character, so Sea_level1 becomes Sea_level3 for k = 3. This holds for
      // one-digit level numbers only.
      level.back() = static_cast<char>('0' + k);
      const Json b = only(byField(screen, "scene", level), level);
      EXPECT_EQ(b.at("in"), t.screen);
      EXPECT_EQ(fieldText(b, "enabled"), k == 1 ? "true" : "false") << level;
    }
    // One lock for each of the levels 2 to 5. No level is won in this test, so the count is the
    // same for every theme.
    EXPECT_EQ(shownWithPathSuffix(screen, "transparent-lock.png").size(), 4u);
    const auto audio = game.audio();
    EXPECT_EQ(audio.at("channels").at(0).at("channel").get<double>(), 1);
    EXPECT_EQ(audio.at("channels").at(0).at("state"), "playing") << "the menu music plays on";

    // Back: "flip" over 150 ms to a rebuilt menu.
    game.tapCentre(only(shownWithPathSuffix(screen, "back-btn.png"), "the back button"));
    // 60 ms is still inside the flip, and the 90 ms further down complete its 150 ms.
    game.advance(60);
    EXPECT_EQ(game.scene().at("current"), t.screen);
    game.advance(90);
    const Json back = game.scene();
    EXPECT_EQ(back.at("current"), "menu");
    EXPECT_EQ(back.at("previous"), t.screen);
    // Exactly one button for the theme: a copy left over from the earlier menu would be counted as
    // a second.
    EXPECT_EQ(byField(game.dump(), "scene", t.screen).size(), 1u);
  }
  EXPECT_EQ(game.finish(), 0);
}

// The name of the current scene could not tell one change from two, so each half of the test also
// looks at the previous scene.
TEST(MenuTest, ADoubleTapStartsOneSceneChange) {
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  game.advance(kSplashMs);
  const Json sea = only(byField(game.dump(), "scene", "Theme1"), "the Sea button");
  game.tapCentre(sea);
  game.advance(50);
  game.tapCentre(sea);  // while the fade runs
  game.advance(1000);
  Json s = game.scene();
  EXPECT_EQ(s.at("current"), "Theme1");
  EXPECT_EQ(s.at("previous"), "menu") << "a second change would have come from Theme1 itself";

  const Json level1 = only(byField(game.dump(), "scene", "Sea_level1"), "level 1");
  game.tapCentre(level1);
  game.advance(20);
  game.tapCentre(level1);
  game.advance(1000);
  s = game.scene();
  EXPECT_EQ(s.at("current"), "Sea_level1");
  EXPECT_EQ(s.at("previous"), "Theme1");
  // Level 1 has 4 pairs, hence 8 slots; cards dealt a second time into the scene would raise the
  // number.
  EXPECT_EQ(boardOf(game.dump(), "Sea_level1").size(), 8u) << "one board";
  EXPECT_EQ(game.finish(), 0);
}

// Three runs on one directory: the first stores the switch as on, the second reads that and stores
// off, the third reads off. A new store also starts with off, but the second run has just found on
// in this one, so the last value must have been written by it.
TEST(MenuTest, SoundSwitchMutesAndItsStateSurvivesARestart) {
  TempDir dir;
  // Takes a new dump on every call, since an object kept from before a tap still shows the old
  // isOn.
  auto switchOf = [](GameProcess& g) { return only(byKind(g.dump(), "switch", "menu"), "the sound switch"); };
  {
    GameProcess game({"iphone", dir.str(), {}});
    game.advance(kSplashMs);
    const Json sw = switchOf(game);
    EXPECT_EQ(fieldText(sw, "isOn"), "false");
    EXPECT_EQ(game.audio().at("volume").get<double>(), 1);
    game.tapCentre(sw);
    EXPECT_EQ(fieldText(switchOf(game), "isOn"), "true");
    EXPECT_EQ(game.audio().at("volume").get<double>(), 0);
    // The mute holds on the next screen too.
    tapSceneButton(game, "Theme1");
    EXPECT_EQ(game.scene().at("current"), "Theme1");
    EXPECT_EQ(game.audio().at("volume").get<double>(), 0);
    // The input just ends, without "quit": the state was stored when the switch moved.
    EXPECT_EQ(game.finish(/*sendQuit=*/false), 0);
  }
  {
    GameProcess game({"iphone", dir.str(), {}});
    game.advance(kSplashMs);
    // Silent from the menu's creation on, the menu music included.
    const Json audio = game.audio();
    EXPECT_EQ(audio.at("volume").get<double>(), 0);
    // Muting works through the volume: the music channel is still playing while the volume is 0.
    EXPECT_EQ(audio.at("channels").at(0).at("path"), "Sound/LevelGamemusic.mp3");
    EXPECT_EQ(audio.at("channels").at(0).at("state"), "playing");
    const Json sw = switchOf(game);
    EXPECT_EQ(fieldText(sw, "isOn"), "true");
    game.tapCentre(sw);
    EXPECT_EQ(game.audio().at("volume").get<double>(), 1);
    EXPECT_EQ(game.finish(), 0);
  }
  {
    GameProcess game({"iphone", dir.str(), {}});
    game.advance(kSplashMs);
    EXPECT_EQ(fieldText(switchOf(game), "isOn"), "false");
    EXPECT_EQ(game.audio().at("volume").get<double>(), 1);
    EXPECT_EQ(game.finish(), 0);
  }
}

TEST(MenuTest, ASettingsFileThatIsNotADatabaseLeavesTheGamePlayable) {
  TempDir dir;
  {
    // The file has to be written and closed before the game starts, because it must be found at
    // launch. The formula gives the same bytes on each run, beginning 7, 138, 13.
    std::FILE* f = std::fopen(dir.file("settings.db").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 4096; ++i) std::fputc((i * 131 + 7) & 0xFF, f);
    std::fclose(f);
  }
  GameProcess game({"iphone", dir.str(), {}});
  game.advance(kSplashMs);
  EXPECT_EQ(game.scene().at("current"), "menu");
  const Json sw = only(byKind(game.dump(), "switch", "menu"), "the sound switch");
  EXPECT_EQ(fieldText(sw, "isOn"), "false");
  // Checks that a setting which cannot be stored still takes effect in the running game.
  game.tapCentre(sw);
  EXPECT_EQ(game.audio().at("volume").get<double>(), 0) << "the switch still works for this run";
  tapSceneButton(game, "Theme1");
  tapSceneButton(game, "Sea_level1");
  // Plays a whole level, as a win is where progress would be saved. The 4 pairs and the overlay
  // show that the win goes through without a usable store.
  EXPECT_EQ(clearBoard(game, "Sea_level1"), 4);
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  EXPECT_EQ(game.finish(), 0);
  EXPECT_NE(game.log().find("settings"), std::string::npos) << "the log says why nothing is kept";
}

}  // namespace
}  // namespace e2e
