// The main menu: services at set-up, draw order, sound switch and its stored state, theme buttons, ad button.
#include <gtest/gtest.h>

#include "menus/menu_scene.h"
#include "tests/menus/menu_fixture.h"

namespace zumbelo {
namespace {

using testing::MenuRun;
using testing::TempDir;
using platform::Phase;

// Drives the main menu through MenuRun and judges it by scene names, the objects on the stage, the
// audio state, the stored settings and the recorded service calls. Each test has its own temporary
// documents directory, so stored state passes between two runs only where a test builds both on
// the same one. Time moves when a test advances the clock, which lets fades and pulses be checked
// to the millisecond. hasArg() wants a whole argument to match, not a part of it.
bool hasArg(const platform::ServiceCall& c, const std::string& arg) {
  return std::find(c.args.begin(), c.args.end(), arg) != c.args.end();
}

// The road from launch: splash, menu, a theme's level-select screen and back.
TEST(Menu, LaunchRoadFromSplashToLevelSelectAndBack) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPhone", 640, 1136));
  runStartup(m.game());
  // Where the Sea button will be: a tap there during the splash does nothing.
  m.h().advance(1000);
  // The point is a fraction of a 320 by 568 content area, half the 640 by 1136 pixels of the
  // screen: x is 0.28 * 320 = 89.6 and y is 0.29 * 568 = 164.72.
  m.h().tap(0.28 * 320, 0.29 * 568);
  // 1000 + 1999 = 2999 ms since launch, the last millisecond of the splash: no scene is current
  // and no service has been called yet. The single millisecond below completes the 3000.
  m.h().advance(1999);
  EXPECT_EQ(m.current(), "");
  EXPECT_TRUE(m.rt().calls.all().empty());
  m.h().advance(1);
  m.rt().runPending();
  ASSERT_EQ(m.current(), "menu");
  EXPECT_TRUE(m.h().findByPath("Default-568h@2x.jpg").empty());
  EXPECT_NE(m.h().first(m.h().findByPath("Theme/iPhone/choose-theme-screen-bg@2x-568h.png")), nullptr);

  m.press(m.button("Theme1"));
  m.settle();
  ASSERT_EQ(m.current(), "Theme1");
  m.press(m.buttonWithImage("Theme/iPhone/back-btn.png"));
  m.settle();
  EXPECT_EQ(m.current(), "menu");
  EXPECT_EQ(m.rt().scenes.previousSceneName(), "Theme1");
}

// Every configuration value is its key behind a "SECRET-" marker. A recorded call should name the
// key as "config:<key>", so finding the marker in an argument or a log line means that a value got
// out.
TEST(Menu, ServicesUseThePlatformsIdentifiersAndNeverShowThem) {
  struct Case {
    const char* platformName;
    const char* set;
  };
  for (const Case& c : {Case{"iPhone OS", "ios"}, Case{"Android", "android"}}) {
    SCOPED_TRACE(c.platformName);
    TempDir docs;
    // Both cases use the same iPhone screen and differ in the platform name alone, so the choice
    // between the ios and android keys must come from that name.
    MenuRun m(docs.str(), testing::screen("iPhone", 640, 960, c.platformName));
    for (const char* key : {"placementAds.ios.token", "placementAds.ios.secret", "placementAds.android.token",
                            "placementAds.android.secret", "videoAds.ios.appId", "videoAds.android.appId",
                            "bannerAds.ios.id", "bannerAds.android.id", "interstitial.ios.appId",
                            "interstitial.android.appId", "interstitial.ios.signature",
                            "interstitial.android.signature"})
      m.rt().config.set(key, std::string("SECRET-") + key);
    // The values have to be set before this, because the services are started while the menu is
    // being created.
    m.go("menu");
    ASSERT_EQ(m.current(), "menu");

    const std::string set = c.set;
    // This is a copy of the calls made so far, so the indexes below keep their meaning when later
    // steps record more.
    const auto all = m.rt().calls.all();
    // Guards the indexing of all[0] to all[2]; further calls are allowed.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].service, "placementAds");
    EXPECT_TRUE(hasArg(all[0], "config:placementAds." + set + ".token"));
    EXPECT_TRUE(hasArg(all[0], "config:placementAds." + set + ".secret"));
    EXPECT_TRUE(hasArg(all[0], "closeButton.png"));
    EXPECT_TRUE(hasArg(all[0], "closeButtonTouched.png"));
    EXPECT_EQ(all[1].service, "videoAds");
    EXPECT_TRUE(hasArg(all[1], "config:videoAds." + set + ".appId"));
    // The banner session starts when the scene is created, after the set-up's two services.
    EXPECT_EQ(all[2].service, "bannerAds");
    // The banner service gets both platforms' ids in one call, each labelled with its platform
    // name, so these two expectations don't depend on `set`.
    EXPECT_TRUE(hasArg(all[2], "Android=config:bannerAds.android.id"));
    EXPECT_TRUE(hasArg(all[2], "iPhone OS=config:bannerAds.ios.id"));

    m.press(m.button("Theme1"));
    m.settle();
    ASSERT_EQ(m.current(), "Theme1");
    // Scanned after the level-select screen has loaded, so that the calls made by its set-up are
    // covered as well as the menu's.
    for (const auto& call : m.rt().calls.all())
      for (const auto& arg : call.args) EXPECT_EQ(arg.find("SECRET-"), std::string::npos) << call.service;
    for (const auto& line : m.rt().system.logLines()) EXPECT_EQ(line.find("SECRET-"), std::string::npos) << line;
  }
}

TEST(Menu, ViewHoldsBackgroundThemesAdButtonLabelAndSwitchFromTheBottomUp) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPad", 768, 1024));
  m.go("menu");
  auto* scene = m.rt().scenes.scene("menu");
  ASSERT_NE(scene, nullptr);
  const auto& kids = scene->view->children();
  // One background, five theme buttons, the ad button, the label and the switch make 9. Children
  // are in draw order, so the indexes below are part of what is tested.
  ASSERT_EQ(kids.size(), 9u);
  auto image = std::dynamic_pointer_cast<platform::Image>(kids[0]);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->path(), "Theme/iPad/choose-theme-screen-bg.png");
  // An image is placed by its centre: half of 768 by 1024 is (384, 512).
  EXPECT_EQ(image->x, 384);
  EXPECT_EQ(image->y, 512);
  const char* themes[5] = {"Theme1", "Theme2", "Theme3", "Theme4", "Theme5"};
  for (int i = 0; i < 5; ++i) {
    auto b = std::dynamic_pointer_cast<platform::Button>(kids[1 + i]);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fieldString("scene"), themes[i]);
    // The pressed look is the default picture's name with "-over" before ".png".
    std::string over = b->options().defaultFile;
    // Must hold before the insert below, as size() - 4 would wrap round for a name shorter than
    // four characters.
    ASSERT_TRUE(over.ends_with(".png")) << over;
    // size() - 4 is where ".png" begins: for "sea.png", 7 - 4 = 3, which gives "sea-over.png".
    over.insert(over.size() - 4, "-over");
    EXPECT_EQ(b->options().overFile, over);
  }
  auto ad = std::dynamic_pointer_cast<platform::Button>(kids[6]);
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->options().defaultFile, kAdButton.path);
  // Unlike the theme buttons, the ad button uses one picture for both looks, so no "-over" file is
  // expected for it.
  EXPECT_EQ(ad->options().overFile, kAdButton.path);
  auto label = std::dynamic_pointer_cast<platform::Text>(kids[7]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Sound:");
  EXPECT_EQ(label->font, "Futura");
  EXPECT_EQ(label->fontSize, 40);
  auto sw = std::dynamic_pointer_cast<platform::Switch>(kids[8]);
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->width(), 120);
  EXPECT_EQ(sw->height(), 60);
  EXPECT_EQ(label->contentBounds().xMax < sw->contentBounds().xMin, true) << "the switch sits right of its label";
}

TEST(Menu, EmptyStoreStartsWithSoundOnAndTheMusicOnChannelOne) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
  m.go("menu");
  auto sw = m.soundSwitch();
  ASSERT_NE(sw, nullptr);
  // The switch reads the other way round from its label: on means muted, so sound on goes with
  // isOn() being false.
  EXPECT_FALSE(sw->isOn());
  EXPECT_EQ(m.rt().audio.volume(), 1);
  const auto ch1 = m.rt().audio.channel(1);
  EXPECT_EQ(ch1.path, kMenuMusic);
  EXPECT_EQ(ch1.state, platform::ChannelState::Playing);
  // -1 loops means that the music repeats without end.
  EXPECT_EQ(ch1.loops, -1);
  // Value{} is what loadVar() gives for a variable that was never stored, so this also tells
  // "nothing saved" from a saved 1.0.
  EXPECT_EQ(m.game().settings().loadVar("SwitchState"), Value{}) << "creating the menu stores nothing";
}

TEST(Menu, SwitchMutesAndStoresItsStateAtEveryPressAndRelease) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
  m.go("menu");
  auto sw = m.soundSwitch();
  ASSERT_NE(sw, nullptr);

  m.press(sw);
  EXPECT_TRUE(sw->isOn());
  // Checked on the runtime's audio and on the backend below, so a mute that only changed the
  // runtime's own number would fail.
  EXPECT_EQ(m.rt().audio.volume(), 0);
  EXPECT_EQ(m.h().backend().headlessAudio().volume, 0);
  // What is stored is the volume and not the switch position: switch on stores 0.0, switch off
  // stores 1.0.
  EXPECT_EQ(m.game().settings().loadVar("SwitchState"), Value(0.0));
  // One tap is a press and a release, and each logs the state once, hence 2.
  EXPECT_EQ(m.logCount("SwitchState\t"), 2) << "the handler runs at the press and at the release";

  m.press(sw);
  EXPECT_FALSE(sw->isOn());
  EXPECT_EQ(m.rt().audio.volume(), 1);
  EXPECT_EQ(m.game().settings().loadVar("SwitchState"), Value(1.0));
}

TEST(Menu, StoredMuteSurvivesARestartAndSilencesEveryChannel) {
  // Declared outside the inner block so that both runs share it. The first run is destroyed at the
  // end of that block, before the second opens the same documents.
  TempDir docs;
  {
    MenuRun first(docs.str(), testing::screen("iPhone", 640, 960));
    first.go("menu");
    first.press(first.soundSwitch());
    ASSERT_EQ(first.rt().audio.volume(), 0);
    // The first run goes through the application's exit before it is destroyed, as a real restart
    // would.
    first.rt().system.applicationExit();
  }
  MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
  m.go("menu");
  auto sw = m.soundSwitch();
  ASSERT_NE(sw, nullptr);
  EXPECT_TRUE(sw->isOn());
  EXPECT_EQ(m.rt().audio.volume(), 0);
  auto& backend = m.h().backend().headlessAudio();
  EXPECT_EQ(backend.volume, 0) << "the menu music starts muted";

  // A level's music with a fade-in and a sound on a free channel stay silent too.
  auto level = m.rt().audio.loadSound("Sound/Playground Fun.mp3");
  platform::PlayOptions fade;
  fade.channel = 2;
  // The fade lasts 8000 ms and the clock later moves 9000, so the volume is read after the fade-in
  // is over, when any rise it caused would show.
  fade.fadeIn = 8000;
  m.rt().audio.play(level, fade);
  // No channel is given here, so the audio picks one; channel 2 above was asked for by number.
  m.rt().audio.play(m.rt().audio.loadSound("Sound/turn.mp3"));
  m.h().advance(9000);
  EXPECT_EQ(m.rt().audio.volume(), 0);
  EXPECT_EQ(backend.volume, 0);

  m.press(m.button("Theme2"));
  m.settle();
  ASSERT_EQ(m.current(), "Theme2");
  EXPECT_EQ(m.rt().audio.volume(), 0) << "muting carries into the level-select screens";

  // Back to the menu, and turning the switch off restores the sound.
  m.press(m.buttonWithImage("Theme/iPhone/back-btn.png"));
  m.settle();
  ASSERT_EQ(m.current(), "menu");
  m.press(m.soundSwitch());
  EXPECT_EQ(m.rt().audio.volume(), 1);
  EXPECT_EQ(m.game().settings().loadVar("SwitchState"), Value(1.0));
}

// The text "0" and a missing value both leave the sound on; the stored type matters as well as the
// value.
TEST(Menu, OnlyTheNumberZeroCountsAsMuted) {
  const std::vector<std::pair<Value, bool>> cases = {
      {0.0, true}, {1.0, false}, {std::string("0"), false}, {Value{}, false}};
  for (const auto& [stored, muted] : cases) {
    TempDir docs;
    MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
    // The empty value is not saved at all, so that case tests a variable that really is absent.
    if (!isNothing(stored)) m.game().settings().saveVar("SwitchState", stored);
    m.go("menu");
    ASSERT_NE(m.soundSwitch(), nullptr);
    EXPECT_EQ(m.soundSwitch()->isOn(), muted);
    EXPECT_EQ(m.rt().audio.volume(), muted ? 0 : 1);
  }
}

TEST(Menu, EachThemeButtonFadesToItsLevelSelectScreen) {
  for (int t = 1; t <= 5; ++t) {
    const std::string target = "Theme" + std::to_string(t);
    SCOPED_TRACE(target);
    TempDir docs;
    MenuRun m(docs.str(), testing::screen("iPhone", 640, 1136));
    m.go("menu");
    m.press(m.button(target));
    // Starts the requested change without moving the clock, so the 249 + 1 ms below are measured
    // from the start of the fade.
    m.rt().runPending();
    EXPECT_TRUE(m.rt().scenes.transitionRunning());
    m.h().advance(249);
    EXPECT_TRUE(m.rt().scenes.transitionRunning()) << "the fade lasts 250 ms";
    m.h().advance(1);
    m.rt().runPending();
    EXPECT_FALSE(m.rt().scenes.transitionRunning());
    EXPECT_EQ(m.current(), target);
    EXPECT_EQ(m.logCount("changeSceneR\t" + target), 1);
    EXPECT_FALSE(m.rt().scenes.isLoaded("menu")) << "the menu removes itself when left";
  }
}

TEST(Menu, DoubleTapOnAThemeButtonStartsOneSceneChange) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
  m.go("menu");
  auto sea = m.button("Theme1");
  auto space = m.button("Theme2");
  // The second tap on the same button and both taps on the other one must be ignored; the last
  // comes after 40 ms, well inside the 250 ms fade.
  m.press(sea);
  m.press(sea);
  m.press(space);
  m.h().advance(40);
  m.press(space);
  m.settle();
  EXPECT_EQ(m.current(), "Theme1");
  EXPECT_FALSE(m.rt().scenes.isLoaded("Theme2"));
  // A level-select load makes one interstitialAds call, so a second screen loaded and then dropped
  // would show up here as 2.
  EXPECT_EQ(m.calls("interstitialAds").size(), 1u) << "one level-select screen was loaded";
}

TEST(Menu, AdButtonShowsTheVideoOnlyAtTheEndOfATouch) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
  m.go("menu");
  auto ad = m.buttonWithImage(kAdButton.path);
  ASSERT_NE(ad, nullptr);
  const auto b = ad->contentBounds();
  // The touch begins at the centre of the button, so the move of 2 units still ends on it and
  // counts as a tap.
  const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
  m.h().touch(Phase::Began, x, y);
  m.h().touch(Phase::Moved, x + 2, y + 2);
  // Neither the beginning nor the movement of a touch may show the video.
  EXPECT_TRUE(m.calls("videoAds", "show").empty());
  m.h().touch(Phase::Ended, x + 2, y + 2);
  const auto shows = m.calls("videoAds", "show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].args, (std::vector<std::string>{"interstitial", "false", "true"}));
  EXPECT_EQ(m.current(), "menu");
}

TEST(Menu, AdButtonPulsesWithoutEndAndStopsWithTheView) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPad", 768, 1024));
  // go() isn't used because its settle() would run 1000 ms of the pulse before the start time
  // could be noted.
  m.rt().scenes.gotoScene("menu");
  m.rt().runPending();
  auto ad = m.buttonWithImage(kAdButton.path);
  ASSERT_NE(ad, nullptr);
  // Grow over 500 ms, shrink over 500 ms, again and again.
  const double t0 = static_cast<double>(m.rt().clock.now());
  // Moves the clock to `ms` after t0, not by `ms`, so the calls must come in rising order: at(500)
  // after at(250) advances 250.
  auto at = [&](std::int64_t ms) {
    m.h().advance(static_cast<std::int64_t>(t0) + ms - m.rt().clock.now());
    return ad->xScale;
  };
  // Halfway through the growth from 1.0 to 1.2: 1.0 + 0.2 * 250 / 500 = 1.1.
  EXPECT_NEAR(at(250), 1.1, 0.01);
  EXPECT_NEAR(at(500), 1.2, 0.01);
  EXPECT_NEAR(ad->yScale, 1.2, 0.01);
  EXPECT_NEAR(at(750), 1.1, 0.01);
  EXPECT_NEAR(at(1000), 1.0, 0.01);
  // 20500 ms is 20 full cycles of 1000 ms and half of another, so the button is at its largest
  // again; a pulse with a limited number of repeats would have stopped by then.
  EXPECT_NEAR(at(20500), 1.2, 0.01);
  EXPECT_NEAR(at(21000), 1.0, 0.01);

  m.press(m.button("Theme3"));
  m.settle();
  ASSERT_EQ(m.current(), "Theme3");
  EXPECT_TRUE(ad->isRemoved());
  EXPECT_EQ(m.rt().transitions.liveCount(), 0u) << "nothing animates a removed button";
  // The clock runs on past several pulse lengths with the button gone, to show that nothing still
  // tries to work on it.
  m.h().advance(5000);
}

TEST(Menu, LeavingStopsChannelThreeAndEveryVisitRebuildsTheMenu) {
  TempDir docs;
  MenuRun m(docs.str(), testing::screen("iPhone", 640, 960));
  m.go("menu");
  platform::PlayOptions three;
  // Channel 3 is given an endless sound, so that finding it stopped later can only come from
  // leaving the menu and not from the sound running out.
  three.channel = 3;
  three.loops = -1;
  m.rt().audio.play(m.rt().audio.loadSound("Sound/Bonus Points variation [ bell ].mp3"), three);
  // Taken after both the menu music and the channel 3 sound are loaded, so any later growth comes
  // from the repeated visits.
  const auto soundsLoaded = m.rt().audio.loadedSoundCount();

  m.press(m.button("Theme1"));
  m.settle();
  ASSERT_EQ(m.current(), "Theme1");
  // Only channel 3 is stopped on leaving; channel 1 keeps the music, as the next check shows.
  EXPECT_EQ(m.rt().audio.channel(3).state, platform::ChannelState::Stopped);
  EXPECT_TRUE(m.rt().audio.isChannelPlaying(1)) << "the menu music plays on into the level-select screen";
  EXPECT_FALSE(m.rt().scenes.isLoaded("menu"));

  for (int visit = 0; visit < 3; ++visit) {
    m.press(m.buttonWithImage("Theme/iPhone/back-btn.png"));
    m.settle();
    ASSERT_EQ(m.current(), "menu");
    EXPECT_TRUE(m.rt().audio.isChannelPlaying(1));
    EXPECT_EQ(m.rt().audio.channel(1).path, kMenuMusic);
    m.press(m.button("Theme1"));
    m.settle();
    ASSERT_EQ(m.current(), "Theme1");
  }
  // The menu was made once by go() and three times in the loop, and Theme1 was loaded once before
  // the loop and three times in it: 4 + 4 calls.
  EXPECT_EQ(m.calls("placementAds").size(), 4u + 4u) << "set-up of every menu visit and every level-select load";
  // The banner session belongs to the menu alone, so it follows the 4 menu visits and not the 8
  // scene loads.
  EXPECT_EQ(m.calls("bannerAds").size(), 4u);
  EXPECT_EQ(m.rt().audio.loadedSoundCount(), soundsLoaded) << "the menu music is not loaded again per visit";
  // One copy of each menu object: nothing of earlier visits is left on the stage.
  EXPECT_TRUE(m.h().findByPath(kAdButton.path).empty());
}

}  // namespace
}  // namespace zumbelo
