// The overlay's panels, buttons and actions, the restart scene and the theme-complete path, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/catalog.h"
#include "overlay_world.h"

namespace zumbelo::test {
namespace {

// Puts the "pause" overlay over levels in a World and checks what it draws, what its buttons do
// and what it leaves behind. A test enters a level, has it pause, win or show a status, settles,
// and then finds buttons by the picture path of the device's layout. Winning a fifth level plays
// an animation before the panel, which is why those tests advance another 8100 ms. Actions are
// judged by the level's Timer2, channel 3, the scene and overlay names and the recorded service
// calls. Loops over cases build a new World for each, so no case sees what another left.
bool anyArgContains(const platform::ServiceCall& c, const std::string& needle) {
  return std::any_of(c.args.begin(), c.args.end(), [&](const std::string& a) { return a.find(needle) != std::string::npos; });
}

// Objects made for `path`, a widget button counted once (not again for its own images).
std::size_t madeCount(World& w, const std::string& path) {
  std::size_t n = 0;
  for (auto& o : w.inOverlay(path))
    if (!o->parent() || o->parent()->kind() != platform::Kind::Button) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// The next button

// Through the panel: next from every won level goes where the rule says, stops channel 3 and
// cancels Timer2; after Flower_level5 there is no next button at all.
TEST(OverlayNextScene, NextButtonFromEveryWonLevel) {
  for (const auto& folder : kThemeFolders) {
    for (int n = 1; n <= 5; ++n) {
      const std::string from = folder + "_level" + std::to_string(n);
      SCOPED_TRACE(from);
      World w(kIPhone);
      w.enterLevel(from);
      // Starts a sound on channel 3 so that the check after the tap has something to find stopped.
      w.playOnChannel3();
      w.level()->win();
      w.settle();
      // The panel of a fifth level appears 8050 ms after the animation starts, so 8100 ms more
      // puts the test past it.
      if (n == 5) w.h.advance(8100);
      const auto paths = pathsFor(Layout::Small);
      auto next = w.shown(paths.next);
      if (folder == "Flower" && n == 5) {
        EXPECT_EQ(next, nullptr);
        EXPECT_FALSE(w.inOverlay(paths.next).empty());  // made, but hidden
        // Taps the hidden button where it lies; the level and its overlay must both still be there
        // a second later.
        w.h.tapObject(w.inOverlay(paths.next).front());
        w.h.advance(1000);
        EXPECT_EQ(w.rt().scenes.currentSceneName(), from);
        EXPECT_EQ(w.rt().scenes.overlayName(), "pause");
        continue;
      }
      ASSERT_NE(next, nullptr);
      w.h.tapObject(next);
      // Checked before the clock moves, so the channel has to be stopped by the button's own
      // handler and not by the scene change.
      EXPECT_FALSE(w.rt().audio.isChannelPlaying(3));
      w.h.advance(1000);
      // Within a theme the number goes up by one, so Sea_level2 leads to Sea_level3; a fifth level
      // leads to the menu and not to the next theme.
      const std::string expected = n == 5 ? "menu" : folder + "_level" + std::to_string(n + 1);
      EXPECT_EQ(w.rt().scenes.currentSceneName(), expected);
      EXPECT_EQ(w.rt().scenes.overlayName(), "");
    }
  }
}

// The next button goes where the level under the overlay says, whatever the level is called,
// and is left out when the level says nothing comes after it.
TEST(OverlayNextScene, GoesWhereTheLevelSays) {
  for (const std::string after : {"Space_level1", "menu", ""}) {
    SCOPED_TRACE("'" + after + "'");
    World w(kIPad);
    w.enterLevel("Sea_level2");
    // Replaces the follower that entering the level had set. It must come before win(), because
    // the overlay decides on the next button when it is built.
    w.game.playingLevel.publishSceneAfter(after);
    w.level()->win();
    w.settle();
    auto next = w.shown(pathsFor(Layout::Large).next);
    // An empty name means that nothing follows, so no next button may be shown and there is
    // nothing to tap.
    if (after.empty()) {
      EXPECT_EQ(next, nullptr);
      continue;
    }
    ASSERT_NE(next, nullptr);
    w.h.tapObject(next);
    w.h.advance(1000);
    EXPECT_EQ(w.rt().scenes.currentSceneName(), after);
  }
}

// ---------------------------------------------------------------------------------------------
// Panels and buttons per status

struct PanelCase {
  // `status` is the exact word handed to the overlay. `sampleVar` matters when it is "5" together
  // with "Success": that pair plays the theme-complete animation first, while the other values
  // here lead straight to the panel.
  std::string level, status, sampleVar;
  // Holds keys of the byName map in the test, not picture paths, so one row serves every layout.
  std::set<std::string> shownButtons;  // names below
};

TEST(OverlayPanel, ButtonsShownPerStatusAndLevel) {
  const std::vector<PanelCase> cases = {
      {"Sea_level1", "PAUSED", "anything", {"resume", "restart", "home", "more"}},
      {"Sea_level5", "PAUSED", "", {"resume", "restart", "home", "more"}},
      {"Sea_level1", "TimeOver", "anything", {"restart", "home", "facebook", "twitter", "more"}},
      {"Sea_level5", "TimeOver", "anything", {"restart", "home", "facebook", "twitter", "more"}},
      {"Flower_level4", "Success", "anything", {"restart", "home", "next", "facebook", "twitter", "more"}},
      {"Robot_level5", "Success", "5", {"restart", "home", "next", "facebook", "twitter", "more"}},
      {"Flower_level5", "Success", "5", {"restart", "home", "facebook", "twitter", "more"}},
  };
  // The expected paths come from the same classification of model and pixel size for every device,
  // so 7 rows on 4 devices make 28 worlds.
  for (const TestDevice* device : {&kIPad, &kIPhone, &kTallScreen, &kOther}) {
    const Layout layout = layoutOf(classifyDevice(device->model, device->pixelWidth, device->pixelHeight));
    const auto p = pathsFor(layout);
    const std::map<std::string, std::string> byName = {
        {"resume", p.resume}, {"restart", p.restart}, {"home", p.home}, {"next", p.next},
        {"facebook", p.facebook}, {"twitter", p.twitter}, {"more", p.moreGames}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(device->name) + " " + c.level + " " + c.status + " '" + c.sampleVar + "'");
      World w(*device);
      w.enterLevel(c.level);
      w.level()->show(c.status, c.sampleVar);
      w.settle();
      if (c.sampleVar == "5") w.h.advance(8100);
      for (const auto& [name, path] : byName) {
        // Buttons that don't belong to a status are still made and then hidden, so the count is 1
        // for all of them and only the next check tells them apart.
        EXPECT_EQ(madeCount(w, path), 1u) << name << ": every button is made once";
        EXPECT_EQ(w.shown(path) != nullptr, c.shownButtons.count(name) == 1) << name;
      }
      auto panel = w.shown(p.panel);
      ASSERT_NE(panel, nullptr);
      // The panel sits slightly right of the middle: a centre of 384 gives 384 / 0.99, about
      // 387.9. The sprites checked further down use the exact centre.
      EXPECT_NEAR(panel->x, w.rt().display.contentCenterX() / 0.99, 1e-9);
      EXPECT_NEAR(panel->y, w.rt().display.contentCenterY(), 1e-9);

      // The raw status word, except after the theme-complete animation.
      auto texts = w.h.findByText(c.status);
      // The search covers the whole stage, so a text counts only if it still exists and is owned
      // by the overlay's scene.
      const bool hasText = std::any_of(texts.begin(), texts.end(), [&](auto& t) {
        return !t->isRemoved() && w.rt().scenes.ownerOf(*t) == "pause";
      });
      EXPECT_EQ(hasText, c.sampleVar != "5");
      if (hasText) {
        auto t = std::dynamic_pointer_cast<platform::Text>(texts.back());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->font, "Futura");
        EXPECT_EQ(t->fontSize, 30);
        EXPECT_EQ(t->color, (platform::Color{255, 0, 0, 255}));
        EXPECT_NEAR(t->x, panel->x, 1e-9);
        // The text is 120 units above the centre of the panel.
        EXPECT_NEAR(t->y, panel->y - 120, 1e-9);
      }

      // Win sprite for "Success", lose sprite for "TimeOver", playing frames 1-2 over 1000 ms.
      const std::string spritePath = c.status == "Success" ? p.win : c.status == "TimeOver" ? p.lose : "";
      // Both sprites are looked up in every case: a win must not bring the lose sprite, and with
      // "PAUSED" spritePath is empty, so neither may exist.
      for (const auto& sp : {p.win, p.lose})
        EXPECT_EQ(w.inOverlay(sp).size(), sp == spritePath ? 1u : 0u) << sp;
      if (!spritePath.empty()) {
        auto s = std::dynamic_pointer_cast<platform::Sprite>(w.inOverlay(spritePath).front());
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(s->sequence().start, 1);
        EXPECT_EQ(s->sequence().count, 2);
        EXPECT_EQ(s->sequence().time, 1000);
        EXPECT_EQ(s->sheet()->sheetLayout.frames.size(), 2u);
        EXPECT_NEAR(s->x, w.rt().display.contentCenterX(), 1e-9);
        EXPECT_NEAR(s->y, w.rt().display.contentCenterY(), 1e-9);
      }

      // Draw order: panel, text, sprite, buttons, more games on top.
      auto objects = w.overlayObjects();
      // A lower index means drawn earlier and so further down. An object that isn't in the list
      // gets objects.size(), which is greater than any real index and fails the checks against
      // `moreAt`.
      auto indexOf = [&](const platform::DisplayRef& o) {
        return std::find(objects.begin(), objects.end(), o) - objects.begin();
      };
      auto more = w.shown(p.moreGames);
      ASSERT_NE(more, nullptr);
      const auto moreAt = indexOf(more);
      EXPECT_LT(indexOf(panel), moreAt);
      if (!spritePath.empty()) {
        const auto spriteAt = indexOf(w.inOverlay(spritePath).front());
        EXPECT_LT(indexOf(panel), spriteAt);
        // Hidden buttons are included here, since they were made as well and have a place in the
        // draw order.
        for (const auto& [name, path] : byName)
          if (name != "more") {
            EXPECT_LT(spriteAt, indexOf(w.inOverlay(path).front())) << name;
          }
      }
      for (const auto& [name, path] : byName)
        if (name != "more") {
          EXPECT_LT(indexOf(w.inOverlay(path).front()), moreAt) << name;
        }

      // Every shown button lies on the content area.
      for (const auto& [name, path] : byName) {
        // shown() gives null for a hidden button, and where that one lies doesn't matter here.
        auto b = w.shown(path);
        if (!b) continue;
        auto bounds = b->contentBounds();
        EXPECT_GE(bounds.xMin, 0) << name;
        EXPECT_GE(bounds.yMin, 0) << name;
        EXPECT_LE(bounds.xMax, w.rt().display.contentWidth()) << name;
        EXPECT_LE(bounds.yMax, w.rt().display.contentHeight()) << name;
      }
    }
  }
}

// A record without one of the three status words (none at all, or one spelt otherwise, even
// with the fifth level's "5") gets the panel with no status of its own: no sprite, no
// animation, only the more-games button.
TEST(OverlayPanel, ARecordWithoutAStatusGetsOnlyThePanelAndMoreGames) {
  // The second record differs from a theme win only in the small "s" of "success": status words
  // are compared exactly, and "5" alone does not start the animation.
  const std::vector<platform::Params> records = {
      {}, {{"theme", "Theme1"}, {"data", "success"}, {"sample_var", "5"}}};
  const auto p = pathsFor(Layout::Large);
  for (const auto& record : records) {
    SCOPED_TRACE(record.empty() ? "empty" : record.at("data"));
    World w(kIPad);
    w.enterLevel("Sea_level5");
    // The overlay is opened directly instead of through the level, so that it receives a record
    // the level's own methods would not be asked to make.
    w.rt().scenes.showOverlay("pause", platform::SceneOptions{"fade", 100, true, record});
    w.settle();
    EXPECT_NE(w.shown(p.panel), nullptr);
    EXPECT_TRUE(w.inOverlay("Theme/iPad/ThemeLevel.png").empty());
    EXPECT_TRUE(w.inOverlay(p.win).empty());
    EXPECT_TRUE(w.inOverlay(p.lose).empty());
    // Checks visibility only; these buttons may have been made and hidden.
    for (const auto& path : {p.resume, p.restart, p.home, p.next, p.facebook, p.twitter})
      EXPECT_EQ(w.shown(path), nullptr) << path;
    EXPECT_NE(w.shown(p.moreGames), nullptr);
    // The status text is the record's word exactly as it came, whatever it is.
    if (!record.empty()) {
      // Reached only for the record that has "data", because at() throws for a missing key.
      auto texts = w.h.findByText(record.at("data"));
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](auto& t) {
        return !t->isRemoved() && w.rt().scenes.ownerOf(*t) == "pause";
      }));
    }
  }
}

// Hidden buttons take no touches: tapping where each hidden button sits changes nothing.
TEST(OverlayPanel, HiddenButtonsTakeNoTouches) {
  struct Case { std::string status; std::vector<std::string> hidden; };
  const auto p = pathsFor(Layout::Large);
  const std::vector<Case> cases = {
      {"PAUSED", {p.next, p.facebook, p.twitter}},
      {"TimeOver", {p.resume, p.next}},
      {"Success", {p.resume}},
  };
  for (const auto& c : cases) {
    // A new world for each hidden button, 3 + 2 + 1 = 6 in all, so that a tap which did have an
    // effect could not hide the result of the next.
    for (const auto& path : c.hidden) {
      SCOPED_TRACE(c.status + " " + path);
      World w(kIPad);
      w.enterLevel("Sea_level2");
      w.playOnChannel3();
      auto timer = w.game.playingLevel.Timer2();
      // pause() and win() go through the level. For "TimeOver" the test pauses Timer2 by hand and
      // then shows the status, so the countdown can't go on beneath the overlay.
      if (c.status == "PAUSED") w.level()->pause();
      else if (c.status == "Success") w.level()->win();
      else { platform::Timers::pause(w.game.playingLevel.Timer2()); w.level()->show("TimeOver", "anything"); }
      w.settle();
      // The timer's state differs from status to status, so it is compared with what it was before
      // the tap and not with a fixed value.
      const bool pausedBefore = timer->isPaused(), activeBefore = timer->isActive();
      // A call recorded by the hidden share buttons would change this number, even if nothing on
      // the screen moved.
      const auto callsBefore = w.rt().calls.all().size();
      auto hidden = w.inOverlay(path);
      ASSERT_FALSE(hidden.empty());
      // Makes sure that the button really is hidden; otherwise the tap would test something else.
      ASSERT_FALSE(hidden.front()->isShown());
      w.h.tapObject(hidden.front());
      w.h.advance(1000);
      EXPECT_EQ(w.rt().scenes.overlayName(), "pause");
      EXPECT_EQ(w.rt().scenes.currentSceneName(), "Sea_level2");
      EXPECT_EQ(timer->isPaused(), pausedBefore);
      EXPECT_EQ(timer->isActive(), activeBefore);
      EXPECT_TRUE(w.rt().audio.isChannelPlaying(3));
      EXPECT_EQ(w.rt().calls.all().size(), callsBefore);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Actions

enum class TimerAfter { Running, Paused, Cancelled };

struct ActionCase {
  std::string name, status, button;  // button: key into the layout's paths
  // Refers to the Timer2 the level had before the tap. After a restart it is Cancelled, although
  // the new level has a running timer of its own.
  TimerAfter timer;
  bool channel3Playing;
  // An empty `overlayAfter` means that the overlay is gone; `sceneAfter` is the scene once all
  // changes have finished.
  std::string overlayAfter, sceneAfter;
};

TEST(OverlayActions, EffectOnTimerChannelSceneAndOverlay) {
  // Restart and home both cancel the timer, but only home and next silence channel 3; more games
  // leaves the level paused under the overlay.
  const std::vector<ActionCase> cases = {
      {"resume", "PAUSED", "resume", TimerAfter::Running, true, "", "Robot_level3"},
      {"restart from pause", "PAUSED", "restart", TimerAfter::Cancelled, true, "", "Robot_level3"},
      {"restart after time-over", "TimeOver", "restart", TimerAfter::Cancelled, true, "", "Robot_level3"},
      {"home from pause", "PAUSED", "home", TimerAfter::Cancelled, false, "", "Theme3"},
      {"home after time-over", "TimeOver", "home", TimerAfter::Cancelled, false, "", "Theme3"},
      {"home after a win", "Success", "home", TimerAfter::Cancelled, false, "", "Theme3"},
      {"next", "Success", "next", TimerAfter::Cancelled, false, "", "Robot_level4"},
      {"more games", "PAUSED", "more", TimerAfter::Paused, true, "pause", "Robot_level3"},
  };
  for (const TestDevice* device : {&kIPad, &kIPhone}) {
    const auto p = pathsFor(layoutOf(classifyDevice(device->model, device->pixelWidth, device->pixelHeight)));
    const std::map<std::string, std::string> byName = {
        {"resume", p.resume}, {"restart", p.restart}, {"home", p.home}, {"next", p.next}, {"more", p.moreGames}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(device->name) + " " + c.name);
      World w(*device);
      w.enterLevel("Robot_level3");
      w.h.advance(3000);  // three ticks into the countdown
      w.playOnChannel3();
      // Keeps the timer object itself, because playingLevel hands out a different one once a level
      // has been rebuilt.
      auto timer = w.game.playingLevel.Timer2();
      const int loadsBefore = w.probe.loads;
      if (c.status == "PAUSED") w.level()->pause();
      else if (c.status == "Success") w.level()->win();
      else { platform::Timers::pause(w.game.playingLevel.Timer2()); w.level()->show("TimeOver", "anything"); }
      w.settle();
      auto button = w.shown(byName.at(c.button));
      ASSERT_NE(button, nullptr);
      w.h.tapObject(button);
      // Decided in the handler itself, before any scene change has run.
      if (c.timer == TimerAfter::Cancelled) {
        EXPECT_FALSE(timer->isActive());
      }
      if (c.overlayAfter.empty()) {
        // Groups are left out because they only hold other objects; what must vanish at once is
        // everything that is drawn.
        for (auto& o : w.overlayObjects())
          if (o->kind() != platform::Kind::Group) {
            EXPECT_FALSE(o->isShown()) << "the showing hides at once";
          }
      }
      // Long enough for the overlay to fade out and for a change of scene to finish, so the checks
      // below see the settled state.
      w.h.advance(1500);
      switch (c.timer) {
        case TimerAfter::Running: EXPECT_TRUE(timer->isActive() && !timer->isPaused()); break;
        case TimerAfter::Paused: EXPECT_TRUE(timer->isPaused()); break;
        case TimerAfter::Cancelled: EXPECT_FALSE(timer->isActive()); break;
      }
      EXPECT_EQ(w.rt().audio.isChannelPlaying(3), c.channel3Playing);
      EXPECT_EQ(w.rt().scenes.overlayName(), c.overlayAfter);
      EXPECT_EQ(w.rt().scenes.currentSceneName(), c.sceneAfter);
      if (c.button == "more") {
        // One tap shows the page and also caches the next one, each exactly once.
        EXPECT_EQ(w.calls("interstitialAds", "showMoreApps").size(), 1u);
        EXPECT_EQ(w.calls("interstitialAds", "cacheMoreApps").size(), 1u);
        EXPECT_NE(w.shown(p.moreGames), nullptr) << "the overlay stays up";
      }
      if (c.button == "resume") {
        // Resume must go on with the same level: no further load, and the same Timer2 object as
        // before the pause.
        EXPECT_EQ(w.probe.loads, loadsBefore);
        EXPECT_EQ(w.game.playingLevel.Timer2(), timer);
        // The countdown goes on from the third tick.
        const int ticks = w.level()->ticks();
        // With one tick per second, any 2000 ms contain two ticks wherever in the second the count
        // stands, so the result doesn't depend on how long the fades took.
        w.h.advance(2000);
        EXPECT_EQ(w.level()->ticks(), ticks + 2);
      }
    }
  }
}

// Restart through "reload": a fresh level with a full countdown, whose Timer2 is not the one
// the restart cancelled, from the pause, time-over and theme-complete panels.
TEST(OverlayActions, RestartGivesAFreshLevelWithAFullCountdown) {
  struct Case { std::string level, status; };
  // Both fifth levels are here because their restart button appears only after the animation;
  // Flower_level5 also has nothing after it, yet can be restarted.
  const std::vector<Case> cases = {
      {"Sea_level1", "PAUSED"}, {"Sea_level1", "TimeOver"}, {"Sea_level5", "Success"}, {"Flower_level5", "Success"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level + " " + c.status);
    World w(kIPad);
    w.enterLevel(c.level);
    // Holding the old timer lets the test show that it was cancelled and that the new level did
    // not take it over.
    auto oldTimer = w.game.playingLevel.Timer2();
    if (c.status == "TimeOver") {
      w.h.advance(FakeLevel::kLimitSeconds * 1000);  // the level's own time-out
      ASSERT_EQ(w.probe.shown.back().data, "TimeOver");
    } else if (c.status == "PAUSED") {
      w.level()->pause();
    } else {
      w.level()->win();
    }
    w.settle();
    if (c.status == "Success") w.h.advance(8100);
    // Read just before the tap, so that the + 1 below counts the restart and nothing earlier.
    const int loads = w.probe.loads, entries = w.probe.entries;
    auto restart = w.shown(pathsFor(Layout::Large).restart);
    ASSERT_NE(restart, nullptr);
    w.h.tapObject(restart);
    EXPECT_FALSE(oldTimer->isActive());
    w.h.advance(2000);
    EXPECT_EQ(w.rt().scenes.currentSceneName(), c.level);
    // The restart goes through the "reload" scene and from there back to the level, so "reload" is
    // the scene before the current one.
    EXPECT_EQ(w.rt().scenes.previousSceneName(), "reload");
    EXPECT_EQ(w.rt().scenes.overlayName(), "");
    EXPECT_EQ(w.probe.loads, loads + 1) << "built afresh";
    EXPECT_EQ(w.probe.entries, entries + 1);
    ASSERT_NE(w.game.playingLevel.Timer2(), oldTimer);
    EXPECT_TRUE(w.game.playingLevel.Timer2()->isActive() && !w.game.playingLevel.Timer2()->isPaused());
    // The new countdown runs to its limit and the time-over panel comes at exactly that moment.
    const auto shownBefore = w.probe.shown.size();
    // Measured from the moment the new level was entered and not from the tap, as the fades take
    // time in between.
    const std::int64_t due = w.probe.enteredAt + FakeLevel::kLimitSeconds * 1000;
    // Stops one millisecond short of `due`. If a level with a 30 s limit was entered at 5000,
    // `due` is 35000; with the clock at 6500 this advances 28499, to 34999.
    w.h.advance(due - w.rt().clock.now() - 1);
    EXPECT_EQ(w.probe.shown.size(), shownBefore);
    w.h.advance(1);
    ASSERT_EQ(w.probe.shown.size(), shownBefore + 1);
    EXPECT_EQ(w.probe.shown.back().data, "TimeOver");
    w.settle();
    EXPECT_NE(w.shown(pathsFor(Layout::Large).panel), nullptr);
  }
}

// A double tap on restart or home starts one scene change, not two.
TEST(OverlayActions, SecondTapDuringTheFadesDoesNothing) {
  World w(kIPad);
  w.enterLevel("Toy_level2");
  w.level()->pause();
  w.settle();
  auto home = w.shown(pathsFor(Layout::Large).home);
  auto restart = w.shown(pathsFor(Layout::Large).restart);
  ASSERT_NE(home, nullptr);
  w.h.tapObject(home);
  // A restart that still took effect would bring back Toy_level2 instead of Theme4, the screen
  // that home leads to.
  w.h.tapObject(restart);  // the showing is hidden already
  w.h.advance(2000);
  EXPECT_EQ(w.rt().scenes.currentSceneName(), "Theme4");
}

// ---------------------------------------------------------------------------------------------
// Theme-complete animation

struct ThemeCase {
  const TestDevice* device;
  std::string sheetPath;
  // True for the iPad class: the level's success background is removed when the animation starts.
  // On the other devices it stays.
  bool removesBackground;
};

TEST(OverlayThemeComplete, TimingAndSheetPerDeviceClass) {
  const std::vector<ThemeCase> cases = {
      {&kIPad, "Theme/iPad/ThemeLevel.png", true},
      {&kIPadSimulator, "Theme/iPad/ThemeLevel.png", true},
      {&kIPhone, "Theme/iPhone/ThemeLevel_iPhone.png", false},
      {&kTallIPhone, "Theme/iPhone/ThemeLevel_iPhone.png", false},
      {&kTallScreen, "Theme/iPhone/ThemeLevel_iPhone.png", false},
      {&kOther, "Theme/iPhone/ThemeLevel_iPhone.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device->name);
    World w(*c.device);
    const auto p = pathsFor(w.game.layout());
    w.enterLevel("Sea_level5");
    w.level()->win();
    auto background = w.game.playingLevel.backgroundSuccess();
    ASSERT_NE(background, nullptr);
    // Find the moment the showing starts.
    for (int i = 0; i < 500 && w.inOverlay(c.sheetPath).empty(); ++i) w.h.advance(1);
    // The loop above moves 1 ms at a time, at most 500 times, so the sprite is found in the very
    // millisecond it appears and t0 can serve as the zero of the exact times below.
    auto found = w.inOverlay(c.sheetPath);
    ASSERT_EQ(found.size(), 1u);
    const std::int64_t t0 = w.rt().clock.now();
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(found.front());
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isPlaying());
    // 44 frames over 8000 ms, about 182 ms for each.
    EXPECT_EQ(sprite->sequence().count, 44);
    EXPECT_EQ(sprite->sequence().time, 8000);
    EXPECT_EQ(sprite->sheet()->sheetLayout.frames.size(), 44u);
    EXPECT_EQ(sprite->frame(), 1);
    EXPECT_NEAR(sprite->x, w.rt().display.contentCenterX(), 1e-9);
    EXPECT_NEAR(sprite->y, w.rt().display.contentCenterY(), 1e-9);
    EXPECT_EQ(background->isRemoved(), c.removesBackground);
    // The published pointer must be cleared together with the object, so that nobody later reaches
    // a removed background through playingLevel.
    EXPECT_EQ(w.game.playingLevel.backgroundSuccess() == nullptr, c.removesBackground);
    // No panel, no text and no button while it plays; the overlay takes every touch.
    EXPECT_TRUE(w.inOverlay(p.panel).empty());
    EXPECT_TRUE(w.h.findByText("Success").empty());
    int drawn = 0;
    for (auto& o : w.overlayObjects())
      if (o->kind() != platform::Kind::Group) ++drawn;
    EXPECT_EQ(drawn, 1) << "the sprite alone";
    // A touch during the animation must neither cut it short nor reach the level below; the timing
    // checks that follow would show the first.
    w.h.tap(w.rt().display.contentCenterX(), w.rt().display.contentCenterY());
    // Goes to 8040 ms after t0 whatever time has already passed. That is after the 8000 ms of
    // frames and before the sprite's removal at 8050.
    w.h.advance(8040 - (w.rt().clock.now() - t0));
    EXPECT_EQ(sprite->frame(), 44) << "held on the last frame";
    EXPECT_FALSE(sprite->isRemoved());
    // From 8040 to 8049, the last millisecond without a panel; the next one reaches 8050, where
    // sprite and panel change places.
    w.h.advance(8049 - (w.rt().clock.now() - t0));
    EXPECT_TRUE(w.inOverlay(p.panel).empty());
    w.h.advance(1);
    EXPECT_TRUE(sprite->isRemoved());
    ASSERT_NE(w.shown(p.panel), nullptr);
    EXPECT_NE(w.shown(p.next), nullptr);
    EXPECT_NE(w.shown(p.win), nullptr);
    EXPECT_TRUE(w.h.findByText("Success").empty()) << "this path shows no status text";
    EXPECT_EQ(w.rt().scenes.currentSceneName(), "Sea_level5");
  }
}

// ---------------------------------------------------------------------------------------------
// Showings

TEST(OverlayShowings, SecondShowingStartsFromNothing) {
  World w(kIPad);
  const auto p = pathsFor(Layout::Large);
  w.enterLevel("Space_level2");
  w.level()->pause();
  w.settle();
  // These pointers keep the objects reachable after the overlay has let them go, so that
  // isRemoved() can be asked of each one.
  auto first = w.overlayObjects();
  const auto firstCount = first.size();
  // Counts the whole display and not just the overlay, so objects left over outside its view are
  // noticed at the second showing.
  const auto live = w.rt().display.liveObjectCount();
  ASSERT_GT(firstCount, 0u);
  w.h.tapObject(w.shown(p.resume));
  w.h.advance(500);
  EXPECT_EQ(w.rt().scenes.overlayName(), "");
  for (auto& o : first) EXPECT_TRUE(o->isRemoved()) << "the hidden showing is gone";
  // Clearing the image cache belongs to hiding the overlay, and it has been hidden once so far.
  EXPECT_EQ(w.calls("interstitialAds", "clearImageCache").size(), 1u);

  w.level()->pause();
  w.settle();
  EXPECT_EQ(w.overlayObjects().size(), firstCount);
  EXPECT_EQ(w.rt().display.liveObjectCount(), live);
  EXPECT_EQ(w.inOverlay(p.panel).size(), 1u);

  // A win under the pause panel replaces it: one panel, the new status only.
  w.level()->win();
  w.settle();
  EXPECT_EQ(w.inOverlay(p.panel).size(), 1u);
  EXPECT_EQ(madeCount(w, p.resume), 1u);
  EXPECT_EQ(w.shown(p.resume), nullptr);
  EXPECT_NE(w.shown(p.next), nullptr);
  // A "PAUSED" text may still turn up in the search if it has been removed or belongs to another
  // scene; a live one owned by the overlay may not.
  for (auto& t : w.h.findByText("PAUSED")) EXPECT_TRUE(t->isRemoved() || w.rt().scenes.ownerOf(*t) != "pause");
  EXPECT_FALSE(w.h.findByText("Success").empty());

  // The overlay's load-time work ran once for the run.
  EXPECT_EQ(w.calls("interstitialAds", "create").size(), 1u);
  EXPECT_EQ(w.calls("interstitialAds", "startSession").size(), 1u);
}

TEST(OverlayShowings, LoadTimeServiceSetUpPerPlatformWithoutLeakingConfiguration) {
  // The overlay's own pair, not the one the level-select screens and the levels use.
  struct Case { const TestDevice* device; std::string idKey, signatureKey; };
  const std::vector<Case> cases = {
      {&kIPad, "overlayInterstitial.ios.appId", "overlayInterstitial.ios.signature"},
      {&kTallScreen, "overlayInterstitial.android.appId", "overlayInterstitial.android.signature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device->name);
    World w(*c.device);
    w.enterLevel("Sea_level1");
    // Entering a level makes no call to this service, so the create call found below must come
    // from the overlay's own load.
    EXPECT_TRUE(w.calls("interstitialAds").empty()) << "nothing before the overlay is first shown";
    w.level()->show("TimeOver", "anything");
    w.settle();
    auto create = w.calls("interstitialAds", "create");
    ASSERT_EQ(create.size(), 1u);
    // The whole list is compared: the platform's id key, its signature key and "1.0", in that
    // order. The keys appear by name in place of their values.
    EXPECT_EQ(create[0].args, (std::vector<std::string>{"config:" + c.idKey, "config:" + c.signatureKey, "1.0"}));
    EXPECT_EQ(w.calls("interstitialAds", "startSession").size(), 1u);
    // Use every button that reaches a service, then look for any configuration value.
    w.rt().services.setNextFacebookPhase("login");
    const auto p = pathsFor(w.game.layout());
    w.h.tapObject(w.shown(p.facebook));
    w.h.advance(100);
    w.h.tapObject(w.shown(p.twitter));
    w.h.advance(100);
    w.h.tapObject(w.shown(p.moreGames));
    w.h.advance(100);
    // A value could be part of a longer text, so both scans look for it anywhere in a line or an
    // argument and not just for an exact match.
    for (const auto& [key, value] : kConfig) {
      // The page addresses are configuration too: never on the console.
      for (const auto& line : w.rt().system.logLines()) EXPECT_EQ(line.find(value), std::string::npos) << line;
      // The services themselves must be handed the addresses (opened, and written into the post).
      if (key == "facebookPageUrl" || key == "twitterPageUrl") continue;
      for (const auto& call : w.rt().calls.all())
        EXPECT_FALSE(anyArgContains(call, value)) << call.service << "." << call.call;
    }
  }
}

// Every picture the overlay draws is in the asset catalogue, the list the generator works from.
TEST(OverlayShowings, EveryDrawnPictureIsListed) {
  // Gathers the paths over 4 devices and 4 statuses; being a set, it keeps a picture shared by
  // several of them once.
  std::set<std::string> drawn;
  for (const TestDevice* device : {&kIPad, &kIPhone, &kTallScreen, &kOther}) {
    // "Success5" is a name used only inside this test: it stands for winning a fifth level and is
    // never passed to the overlay as a status.
    for (const std::string status : {"PAUSED", "TimeOver", "Success", "Success5"}) {
      World w(*device);
      w.enterLevel(status == "Success5" ? "Sea_level5" : "Sea_level3");
      if (status == "Success5") w.level()->win();
      else w.level()->show(status, "anything");
      w.settle();
      // Plain pictures give their own path and sprites the path of their sheet, since the sheet is
      // the file that has to exist.
      auto collect = [&] {
        for (auto& o : w.overlayObjects()) {
          if (auto img = std::dynamic_pointer_cast<platform::Image>(o)) drawn.insert(img->path());
          if (auto s = std::dynamic_pointer_cast<platform::Sprite>(o)) drawn.insert(s->sheet()->path);
        }
      };
      // Collected twice because a fifth level first shows the animation sheet alone and has its
      // panel and buttons only after the 8100 ms.
      collect();
      w.h.advance(8100);
      collect();
    }
  }
  // Without a lower bound the loop below would pass on an empty set, for example if the overlay
  // had never appeared.
  EXPECT_GE(drawn.size(), 20u);
  for (const auto& path : drawn) EXPECT_NE(assets::findAsset(path), nullptr) << path;
}

}  // namespace
}  // namespace zumbelo::test
