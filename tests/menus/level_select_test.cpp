// Level-select screens: which stored progress opens which level, the buttons' roads, audio on entry.
#include <gtest/gtest.h>

#include <set>

#include "menus/level_select.h"
#include "tests/menus/menu_fixture.h"

namespace zumbelo {
namespace {

using testing::MenuRun;
using testing::TempDir;

// Buttons and locks are read separately, so a button that can be tapped under a visible lock, or a
// closed one without a lock, shows up as a difference.
struct ScreenState {
  std::set<int> open;        // enabled level buttons
  std::set<int> lockShown;   // locks drawn
};

ScreenState readScreen(MenuRun& m, const ThemeSelectData& data) {
  ScreenState s;
  for (int k = 1; k <= 5; ++k) {
    auto b = m.button(data.levelScenes[k - 1]);
    if (!b) {
      // ASSERT macros need a function that returns void. This one returns the state, so it records
      // the failure and carries on with the next button.
      ADD_FAILURE() << "no button for " << data.levelScenes[k - 1];
      continue;
    }
    if (b->isEnabled()) s.open.insert(k);
    // A lock is matched to its button by position alone. One that is hidden or stands off its
    // button is not counted, and the comparison in the test then reports it as absent.
    for (const auto& lock : m.h().findByPath(lockImageFor(m.game().layout()).path))
      if (lock->isShown() && lock->x == b->x && lock->y == b->y) s.lockShown.insert(k);
  }
  return s;
}

struct UnlockCase {
  const char* what;
  int theme;  // 1..5
  std::vector<std::pair<std::string, Value>> stored;
  std::set<int> open;
};

TEST(LevelSelect, UnlockPassByStoredValue) {
  // The rule behind the table: a stored whole number n from 1 to 4 opens level n + 1, whichever of
  // the theme's keys holds it, and level 1 is open without any. So 2.0 under level4 opens level 3,
  // while 5, 0, -1, 6 and 2.5 open nothing. Values only add levels: 4, 4 and 1 together open 5 and
  // 2.
  const std::vector<UnlockCase> cases = {
      {"nothing stored", 1, {}, {1}},
      {"first three won", 1, {{"level1", 1.0}, {"level2", 2.0}, {"level3", 3.0}}, {1, 2, 3, 4}},
      {"all five won", 1, {{"level1", 1.0}, {"level2", 2.0}, {"level3", 3.0}, {"level4", 4.0}, {"level5", 5.0}},
       {1, 2, 3, 4, 5}},
      {"the value decides, not the key", 1, {{"level4", 2.0}}, {1, 3}},
      {"a number as text", 1, {{"level1", std::string("2")}}, {1, 3}},
      {"a number as text with blanks", 1, {{"level1", std::string(" 3 ")}}, {1, 4}},
      {"five opens nothing", 1, {{"level5", 5.0}}, {1}},
      {"out of range and fractions open nothing", 1,
       {{"level1", 0.0}, {"level2", 6.0}, {"level3", -1.0}, {"level4", 2.5}}, {1}},
      {"text that is no number opens nothing", 1,
       {{"level1", std::string("one")}, {"level2", std::string("")}, {"level3", std::string("2x")}}, {1}},
      {"results add up and nothing closes again", 1, {{"level1", 4.0}, {"level2", 4.0}, {"level3", 1.0}},
       {1, 2, 5}},
      {"keys are read without regard to case", 1, {{"LEVEL1", 1.0}}, {1, 2}},
      {"Sea progress stays on Theme1", 2, {{"level2", 2.0}}, {1}},
      {"Space keys", 2, {{"Spacelevel1", 1.0}, {"Spacelevel2", 2.0}}, {1, 2, 3}},
      {"Robot keys", 3, {{"Robotlevel4", 4.0}}, {1, 5}},
      {"Toy keys", 4, {{"Toylevel3", 3.0}}, {1, 4}},
      {"Flower keys", 5, {{"Flowerlevel1", 1.0}, {"level2", 2.0}}, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own directory, so values saved by one cannot open levels in the next.
    TempDir docs;
    MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
    // The values must be stored before the screen is entered, because it decides on entry which
    // levels are open.
    for (const auto& [key, value] : c.stored) m.game().settings().saveVar(key, value);
    const auto& data = themeSelectScreens()[c.theme - 1];
    m.go(data.scene);
    ASSERT_EQ(m.current(), data.scene);
    const ScreenState s = readScreen(m, data);
    EXPECT_EQ(s.open, c.open);
    std::set<int> locked;
    // The locks expected are the levels from 2 up that are not open. Level 1 is left out, as it
    // has none.
    for (int k = 2; k <= 5; ++k)
      if (!c.open.count(k)) locked.insert(k);
    EXPECT_EQ(s.lockShown, locked);
  }
}

TEST(LevelSelect, ProgressValueHelpers) {
  // The result is the number of the level that is opened, with 0 for none. Text is read as a
  // number, so "4" and "4.0" both give 5. A boolean does not count as 1, and a list gives 0 even
  // with a number's text inside.
  EXPECT_EQ(levelOpenedBy(Value{}), 0);
  EXPECT_EQ(levelOpenedBy(1.0), 2);
  EXPECT_EQ(levelOpenedBy(4.0), 5);
  EXPECT_EQ(levelOpenedBy(std::string("4")), 5);
  EXPECT_EQ(levelOpenedBy(std::string("4.0")), 5);
  EXPECT_EQ(levelOpenedBy(true), 0);
  EXPECT_EQ(levelOpenedBy(List{{"1"}}), 0);
}

class ThemeScreen : public ::testing::Test {
 protected:
  // The order of the members matters: docs is built before m, which takes its path, and is
  // destroyed after it. Of the Sea levels, only Sea_level1 is registered here, and one test relies
  // on Sea_level2 being unknown.
  ThemeScreen() : m(docs.str(), testing::screen("iPhone", 640, 960)) {
    testing::registerCounting(m.rt(), "Sea_level1", level1);
    m.go("menu");
  }
  // Goes the way a player does, through the menu's button, and lets the scene change finish. The
  // screen reads progress on entry, so a test that needs stored values saves them before calling
  // this.
  void enterSea() {
    m.press(m.button("Theme1"));
    m.settle();
    ASSERT_EQ(m.current(), "Theme1");
  }
  TempDir docs;
  MenuRun m;
  testing::SceneCounts level1;
};

TEST_F(ThemeScreen, EntryStopsLevelMusicAndResumesMenuMusic) {
  enterSea();
  // Sets up the sound as a level leaves it: channel 1 paused and channel 2 playing. Entering a
  // theme screen must turn both round.
  m.rt().audio.pause(1);
  platform::PlayOptions two;
  two.channel = 2;
  two.loops = -1;
  m.rt().audio.play(m.rt().audio.loadSound("Sound/Playground Fun.mp3"), two);
  // Leave and come back, as the overlay's home button does.
  m.go("Theme2");
  ASSERT_EQ(m.current(), "Theme2");
  EXPECT_EQ(m.rt().audio.channel(2).state, platform::ChannelState::Stopped);
  EXPECT_TRUE(m.rt().audio.isChannelPlaying(1));
}

TEST_F(ThemeScreen, BackButtonFlipsToTheMenu) {
  enterSea();
  auto back = m.buttonWithImage("Theme/iPhone/back-btn.png");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->options().overFile, "Theme/iPhone/back-btn-over.png");
  m.press(back);
  m.rt().runPending();
  EXPECT_TRUE(m.rt().scenes.transitionRunning());
  // Checking at 149 ms and again 1 ms later pins the length from both sides: a shorter flip fails
  // the first check, a longer one the second.
  m.h().advance(149);
  EXPECT_TRUE(m.rt().scenes.transitionRunning()) << "the flip lasts 150 ms";
  m.h().advance(1);
  m.rt().runPending();
  EXPECT_EQ(m.current(), "menu");
  EXPECT_FALSE(m.rt().scenes.isLoaded("Theme1")) << "the screen removes itself when left";
}

TEST_F(ThemeScreen, OpenLevelButtonFadesToItsLevelAndALockedOneDoesNothing) {
  enterSea();
  // Nothing is stored in this fixture, so level 2 is closed and the press must leave the screen
  // where it is.
  m.press(m.button("Sea_level2"));  // locked
  m.settle();
  EXPECT_EQ(m.current(), "Theme1");

  m.press(m.button("Sea_level1"));
  m.rt().runPending();
  EXPECT_TRUE(m.rt().scenes.transitionRunning());
  // The same two-sided check as for the flip, here for the 200 ms fade: still running at 199 ms,
  // over at 200.
  m.h().advance(199);
  EXPECT_TRUE(m.rt().scenes.transitionRunning()) << "the fade lasts 200 ms";
  m.h().advance(1);
  m.rt().runPending();
  EXPECT_EQ(m.current(), "Sea_level1");
  EXPECT_EQ(level1.entries, 1);
  EXPECT_FALSE(m.rt().scenes.isLoaded("Theme1"));
}

// A theme or level button's handler is made for its scene; the button's `scene` field only
// records it, and changing the field changes nothing about where the button goes.
TEST_F(ThemeScreen, ButtonsGoWhereTheyWereMadeToGoWhateverTheirSceneField) {
  auto sea = m.button("Theme1");
  ASSERT_NE(sea, nullptr);
  sea->fields["scene"] = std::string("Theme5");
  m.press(sea);
  m.settle();
  ASSERT_EQ(m.current(), "Theme1");
  // The log shows that the press asked for Theme1, and did so once, even though the field already
  // said Theme5.
  EXPECT_EQ(m.logCount("changeSceneR\tTheme1"), 1);

  auto one = m.button("Sea_level1");
  ASSERT_NE(one, nullptr);
  one->fields["scene"] = std::string("Theme2");
  m.press(one);
  m.settle();
  EXPECT_EQ(m.current(), "Sea_level1");
  EXPECT_EQ(level1.entries, 1);
}

TEST_F(ThemeScreen, DoubleTapOnALevelButtonStartsOneSceneChange) {
  enterSea();
  auto b = m.button("Sea_level1");
  // Two presses come at the same moment and a third 30 ms later, well inside the 200 ms fade. Only
  // the first may count; otherwise the level would be loaded or entered more than once.
  m.press(b);
  m.press(b);
  m.h().advance(30);
  m.press(b);
  m.settle();
  EXPECT_EQ(m.current(), "Sea_level1");
  EXPECT_EQ(level1.loads, 1);
  EXPECT_EQ(level1.entries, 1);
}

TEST_F(ThemeScreen, ALevelNotBuiltYetGoesNowhereAndTheScreenWorksOn) {
  // A stored 1 opens level 2, so the button can be pressed although no scene of that name is
  // registered. Without it, the press would stop at the lock and never reach the unknown scene.
  m.game().settings().saveVar("level1", 1.0);
  enterSea();
  auto two = m.button("Sea_level2");
  ASSERT_TRUE(two->isEnabled());
  m.press(two);
  m.settle();
  EXPECT_EQ(m.current(), "Theme1");
  EXPECT_GE(m.logCount("Sea_level2"), 1) << "the unknown scene is logged";
  // The screen still answers: its open level and its back button work.
  m.press(m.button("Sea_level1"));
  m.settle();
  EXPECT_EQ(m.current(), "Sea_level1");
}

TEST_F(ThemeScreen, ALevelWonElsewhereOpensOnTheNextEntry) {
  enterSea();
  EXPECT_FALSE(m.button("Sea_level2")->isEnabled());
  m.go("Sea_level1");
  m.game().settings().saveVar("level1", 1.0);  // what a won level writes
  m.go("Theme1");
  EXPECT_TRUE(m.button("Sea_level2")->isEnabled());
  // Theme1 is visited twice, before and after the level, and each load creates the ads once. A
  // screen kept in memory would give 1 and would also miss the newly stored progress.
  EXPECT_EQ(m.calls("interstitialAds", "create").size(), 2u) << "each visit loads the screen again";
}

TEST(LevelSelect, PressedLevelButtonKeepsItsLookExceptSeaLevelFourOnOtherDevices) {
  struct Case {
    platform::ScreenInfo screen;
    std::string scene;
    std::string pressed4;
  };
  // Only the first case has a separate pressed picture: Theme1 on a device that is neither iPhone
  // nor iPad. The others change either the theme or the device, to show that both conditions are
  // needed.
  const std::vector<Case> cases = {
      {testing::screen("Nexus", 640, 960), "Theme1", "Level/iPhone/level-4-btn-over.png"},
      {testing::screen("Nexus", 640, 960), "Theme2", "Level/iPhone/level-4-btn.png"},
      {testing::screen("iPhone", 640, 960), "Theme1", "Level/iPhone/level-4-btn.png"},
      {testing::screen("iPad", 768, 1024), "Theme1", "Level/iPad/level-4-btn.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.model + " " + c.scene);
    TempDir docs;
    MenuRun m(docs.str(), c.screen);
    const std::string prefix = c.scene == "Theme1" ? "level" : "Spacelevel";
    // A stored 3 opens level 4, the button under test. The key must carry the theme's own prefix,
    // or the button would stay closed.
    m.game().settings().saveVar(prefix + "3", 3.0);
    m.go(c.scene);
    const auto& data = themeSelectScreens()[c.scene == "Theme1" ? 0 : 1];
    auto four = m.button(data.levelScenes[3]);
    ASSERT_NE(four, nullptr);
    ASSERT_TRUE(four->isEnabled());
    EXPECT_EQ(four->options().overFile, c.pressed4);
    for (int k : {1, 2, 3, 5})
      EXPECT_EQ(m.button(data.levelScenes[k - 1])->options().overFile,
                m.button(data.levelScenes[k - 1])->options().defaultFile);

    // Held down, the pressed image shows; released, the default again.
    const auto b = four->contentBounds();
    // The touch goes to the middle of the button's bounds through the touch input instead of the
    // press helper, so the state between Began and Ended can be observed.
    m.h().touch(platform::Phase::Began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_TRUE(four->isPressed());
    EXPECT_TRUE(four->overImage()->isShown());
    EXPECT_EQ(four->overImage()->path(), c.pressed4);
    m.h().touch(platform::Phase::Ended, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_FALSE(four->isPressed());
  }
}

TEST(LevelSelect, LoadSetsTheGlobalsAndTheAdServices) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("Nexus", 800, 1280, "Android"));
  m.go("Theme4");
  EXPECT_EQ(m.game().targetDevice(), "Nexus");
  EXPECT_FALSE(m.game().isTall());
  // The expected 400 and 640 are half of the 800 by 1280 screen.
  EXPECT_EQ(m.game().W_, 400);
  EXPECT_EQ(m.game().H_, 640);
  const auto create = m.calls("interstitialAds", "create");
  ASSERT_EQ(create.size(), 1u);
  // The arguments are searched by value, so their position in the call does not matter here.
  EXPECT_NE(std::find(create[0].args.begin(), create[0].args.end(), "config:interstitial.android.appId"),
            create[0].args.end());
  EXPECT_NE(std::find(create[0].args.begin(), create[0].args.end(), "1.0"), create[0].args.end());
  EXPECT_EQ(m.calls("placementAds").size(), 1u);
  EXPECT_TRUE(m.calls("interstitialAds", "startSession").empty()) << "the screen starts nothing";
  auto bg = m.h().first(m.h().findByPath("Level/Android/choose-level-screen-bg.jpg"));
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->contentBounds().width(), 800);
}

}  // namespace
}  // namespace zumbelo
