// The scene manager: loading, changes on later turns, effects, purge/remove and overlays.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;

// A scene that writes every event it gets into a shared journal.
struct Journal {
  std::vector<std::string> lines;
  std::map<std::string, int> loads;
  std::string str() const {
    std::string s;
    for (auto& l : lines) s += l + ";";
    return s;
  }
  void clear() { lines.clear(); }
};

class Recorder : public Scene {
 public:
  Recorder(Journal& j, std::string n, Runtime& rt) : j_(j), n_(std::move(n)), rt_(rt) { j_.loads[n_]++; }
  ~Recorder() override { j_.lines.push_back(n_ + ".deleted"); }
  void created(const SceneEvent& e) override {
    j_.lines.push_back(n_ + ".created" + params(e));
    button = rt_.display.newRect(160, 240, 320, 480, view);
    button->addTouchListener([this](const TouchEvent& t) {
      if (t.phase == Phase::Began) j_.lines.push_back(n_ + ".touched");
      return true;
    });
  }
  void entered(const SceneEvent& e) override {
    j_.lines.push_back(n_ + ".entered" + params(e));
    if (onEntered) onEntered();
  }
  void exited(const SceneEvent&) override {
    j_.lines.push_back(n_ + ".exited");
    if (onExited) onExited();
  }
  void destroyed(const SceneEvent&) override { j_.lines.push_back(n_ + ".destroyed"); }
  void overlayBegan(const SceneEvent& e) override { j_.lines.push_back(n_ + ".overlayBegan:" + e.name); }
  void overlayEnded(const SceneEvent& e) override { j_.lines.push_back(n_ + ".overlayEnded:" + e.name); }
  std::function<void()> onEntered, onExited;
  std::shared_ptr<Rect> button;

 private:
  static std::string params(const SceneEvent& e) {
    std::string s;
    for (auto& [k, v] : e.params) s += (s.empty() ? "(" : ",") + k + "=" + v;
    return s.empty() ? s : s + ")";
  }
  Journal& j_;
  std::string n_;
  Runtime& rt_;
};

class Scenes : public ::testing::Test {
 protected:
  Journal j;  // outlives the scenes, which write to it when deleted
  World w;
  SceneManager& sm() { return w.rt().scenes; }
  void add(const std::string& name) {
    sm().registerScene(name, [this, name](Runtime& rt) { return std::make_unique<Recorder>(j, name, rt); });
  }
  Recorder* get(const std::string& name) { return dynamic_cast<Recorder*>(sm().scene(name)); }
  void SetUp() override {
    for (auto n : {"menu", "Theme1", "Sea_level1", "reload", "pause", "other"}) add(n);
  }
  void go(const std::string& name) {
    sm().gotoScene(name);
    w.h.advance(0);
  }
};

TEST_F(Scenes, AChangeRunsOnALaterTurnNotInsideTheHandlerThatAsksForIt) {
  go("menu");
  j.clear();
  int tick = 0;
  auto level = w.rt().timers.performWithDelay(100, [&] { ++tick; }, 0);
  get("menu")->button->clearTouchListeners();
  get("menu")->button->addTouchListener([&](const TouchEvent& e) {
    if (e.phase != Phase::Ended) return true;
    sm().gotoScene("Theme1", "fade", 200);
    j.lines.push_back("asked");
    EXPECT_EQ(sm().currentSceneName(), "menu");
    EXPECT_FALSE(sm().isLoaded("Theme1"));
    Timers::cancel(level);  // still in time to stop the old scene's timer
    j.lines.push_back("cancelled");
    return true;
  });
  w.h.tap(160, 240);
  EXPECT_EQ(j.str(), "asked;cancelled;Theme1.created;");
  w.h.advance(200);
  EXPECT_EQ(j.str(), "asked;cancelled;Theme1.created;menu.exited;Theme1.entered;");
  EXPECT_EQ(tick, 0);
  EXPECT_EQ(sm().currentSceneName(), "Theme1");
  EXPECT_EQ(sm().previousSceneName(), "menu");
}

TEST_F(Scenes, ImmediateChangeEventsAndNames) {
  EXPECT_EQ(sm().currentSceneName(), "");
  sm().gotoScene("menu");
  EXPECT_EQ(j.str(), "");  // not yet
  w.h.advance(0);
  EXPECT_EQ(j.str(), "menu.created;menu.entered;");
  EXPECT_EQ(sm().currentSceneName(), "menu");
  EXPECT_EQ(sm().previousSceneName(), "");
  go("Theme1");
  EXPECT_EQ(j.str(), "menu.created;menu.entered;Theme1.created;menu.exited;Theme1.entered;");
  EXPECT_EQ(sm().previousSceneName(), "menu");
  // The old view stays loaded but hidden; a return to it needs no new created.
  EXPECT_FALSE(get("menu")->view->isVisible);
  j.clear();
  go("menu");
  EXPECT_EQ(j.str(), "Theme1.exited;menu.entered;");
  EXPECT_TRUE(get("menu")->view->isVisible);
  EXPECT_EQ(j.loads["menu"], 1);
}

TEST_F(Scenes, FadeAndFlipEffectsOverTheirTime) {
  go("menu");
  sm().gotoScene("Theme1", "fade", 400);
  w.h.advance(100);
  GroupRef oldView = get("menu")->view, newView = get("Theme1")->view;
  EXPECT_DOUBLE_EQ(oldView->alpha, 0.5);
  EXPECT_DOUBLE_EQ(newView->alpha, 0);
  w.h.advance(200);
  EXPECT_DOUBLE_EQ(oldView->alpha, 0);
  EXPECT_DOUBLE_EQ(newView->alpha, 0.5);
  EXPECT_EQ(sm().currentSceneName(), "menu");
  w.h.advance(100);
  EXPECT_EQ(sm().currentSceneName(), "Theme1");
  EXPECT_DOUBLE_EQ(newView->alpha, 1);
  EXPECT_DOUBLE_EQ(oldView->alpha, 1);
  EXPECT_FALSE(oldView->isVisible);

  sm().gotoScene("menu", "flip", 200);
  w.h.advance(50);
  EXPECT_DOUBLE_EQ(newView->xScale, 0.5);  // Theme1 squeezes out
  w.h.advance(100);
  EXPECT_DOUBLE_EQ(oldView->xScale, 0.5);  // menu grows back
  w.h.advance(50);
  EXPECT_EQ(sm().currentSceneName(), "menu");
  EXPECT_DOUBLE_EQ(oldView->xScale, 1);
  EXPECT_DOUBLE_EQ(oldView->x, 0);
}

TEST_F(Scenes, DoubleRequestsAreIgnoredAndTouchesDroppedWhileAChangeRuns) {
  go("menu");
  j.clear();
  sm().gotoScene("Theme1", "fade", 250);
  sm().gotoScene("Sea_level1", "fade", 250);  // the double tap
  EXPECT_TRUE(w.h.logContains("ignored"));
  w.h.advance(100);
  EXPECT_TRUE(sm().transitionRunning());
  w.h.tap(160, 240);  // dropped
  sm().gotoScene("other");
  w.h.advance(150);
  EXPECT_EQ(j.str(), "Theme1.created;menu.exited;Theme1.entered;");
  EXPECT_FALSE(sm().isLoaded("Sea_level1"));
  EXPECT_FALSE(sm().transitionRunning());
  w.h.tap(160, 240);
  EXPECT_EQ(j.str(), "Theme1.created;menu.exited;Theme1.entered;Theme1.touched;");
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
  go("menu");
  sm().gotoScene("Nowhere_level9", "fade", 100);
  w.h.advance(500);
  EXPECT_TRUE(w.h.logContains("scene not found: Nowhere_level9"));
  EXPECT_EQ(sm().currentSceneName(), "menu");
  go("Theme1");  // nothing is stuck
  EXPECT_EQ(sm().currentSceneName(), "Theme1");
}

TEST_F(Scenes, ASceneRemovingItselfInExitedIsLoadedAfreshOnItsNextVisit) {
  go("menu");
  get("menu")->onExited = [this] { sm().removeScene("menu"); };
  j.clear();
  go("Theme1");
  // The object itself goes on a later turn, never under its own running handler.
  EXPECT_EQ(j.str(), "Theme1.created;menu.exited;menu.destroyed;Theme1.entered;menu.deleted;");
  EXPECT_FALSE(sm().isLoaded("menu"));
  j.clear();
  go("menu");
  EXPECT_EQ(j.loads["menu"], 2);
  EXPECT_EQ(j.str(), "menu.created;Theme1.exited;menu.entered;");
}

TEST_F(Scenes, PurgingTheCurrentSceneWaitsForItsExitedAndAbsentScenesAreIgnored) {
  go("Sea_level1");
  j.clear();
  sm().purgeScene("Sea_level1");
  sm().purgeScene("Theme1");   // never loaded
  sm().removeScene("other");   // never loaded
  w.h.advance(100);
  EXPECT_EQ(j.str(), "");
  EXPECT_TRUE(get("Sea_level1")->view->isShown());
  go("Theme1");
  EXPECT_EQ(j.str(), "Theme1.created;Sea_level1.exited;Sea_level1.destroyed;Theme1.entered;");
  EXPECT_TRUE(sm().isLoaded("Sea_level1"));  // purged, still loaded
  EXPECT_EQ(get("Sea_level1")->view, nullptr);
  j.clear();
  go("Sea_level1");  // a new view and created, no new load
  EXPECT_EQ(j.str(), "Sea_level1.created;Theme1.exited;Sea_level1.entered;");
  EXPECT_EQ(j.loads["Sea_level1"], 1);
  // Purging a scene that is loaded but not shown takes effect at once.
  j.clear();
  sm().purgeScene("Theme1");
  EXPECT_EQ(j.str(), "Theme1.destroyed;");
  sm().purgeScene("Theme1");
  EXPECT_EQ(j.str(), "Theme1.destroyed;");
}

TEST_F(Scenes, ReloadSeesTheLevelItCameFromAsPrevious) {
  go("Sea_level1");
  std::string seen;
  get("Sea_level1")->onExited = [this] { sm().removeScene("Sea_level1"); };
  sm().gotoScene("reload", "fade", 250);
  w.h.advance(0);
  get("reload")->onEntered = [&] {
    seen = sm().previousSceneName();
    sm().gotoScene(seen, "fade", 250);
  };
  w.h.advance(250);
  EXPECT_EQ(seen, "Sea_level1");
  w.h.advance(250);
  EXPECT_EQ(sm().currentSceneName(), "Sea_level1");
  EXPECT_EQ(sm().previousSceneName(), "reload");
  EXPECT_EQ(j.loads["Sea_level1"], 2);
}

TEST_F(Scenes, ModalOverlayEventsParamsAndTouches) {
  go("Sea_level1");
  j.clear();
  SceneOptions o{"fade", 100, true, {{"data", "PAUSED"}, {"theme", "Theme1"}}};
  sm().showOverlay("pause", o);
  EXPECT_EQ(j.str(), "");
  w.h.advance(0);
  EXPECT_EQ(j.str(), "pause.created(data=PAUSED,theme=Theme1);Sea_level1.overlayBegan:pause;");
  EXPECT_EQ(sm().overlayName(), "pause");
  EXPECT_TRUE(sm().modalOverlayShown());
  w.h.advance(50);
  EXPECT_DOUBLE_EQ(get("pause")->view->alpha, 0.5);
  w.h.advance(50);
  EXPECT_EQ(j.lines.back(), "pause.entered(data=PAUSED,theme=Theme1)");
  EXPECT_EQ(sm().currentSceneName(), "Sea_level1");  // the level stays current
  // Only the overlay takes touches: remove its cover and the level below still gets nothing.
  j.clear();
  get("pause")->button->removeSelf();
  w.h.tap(160, 240);
  EXPECT_EQ(j.str(), "");
  // A stage object above the scene layers is not under the overlay.
  auto top = w.d().newRect(10, 10, 10, 10);
  bool topTouched = false;
  top->addTouchListener([&](const TouchEvent&) { topTouched = true; return true; });
  w.h.tap(10, 10);
  EXPECT_TRUE(topTouched);
  EXPECT_EQ(w.rt().scenes.ownerOf(*top), "stage");
  EXPECT_EQ(w.rt().scenes.ownerOf(*get("Sea_level1")->button), "Sea_level1");

  sm().hideOverlay("fade", 100);
  w.h.advance(0);
  EXPECT_EQ(j.str(), "pause.exited;Sea_level1.overlayEnded:pause;");
  EXPECT_EQ(sm().overlayName(), "");
  EXPECT_FALSE(sm().modalOverlayShown());
  GroupRef fading = get("pause")->view;
  ASSERT_NE(fading, nullptr);
  w.h.advance(50);
  EXPECT_DOUBLE_EQ(fading->alpha, 0.5);
  w.h.tap(160, 240);  // the level takes touches again
  w.h.advance(50);
  EXPECT_EQ(j.str(), "pause.exited;Sea_level1.overlayEnded:pause;Sea_level1.touched;pause.destroyed;");
  EXPECT_TRUE(fading->isRemoved());
  EXPECT_TRUE(sm().isLoaded("pause"));  // stays loaded

  // The next showing starts from an empty view, with its own record.
  j.clear();
  sm().showOverlay("pause", {"fade", 0, true, {{"data", "Success"}}});
  w.h.advance(0);
  EXPECT_EQ(j.str(), "pause.created(data=Success);Sea_level1.overlayBegan:pause;pause.entered(data=Success);");
  EXPECT_EQ(j.loads["pause"], 1);
}

TEST_F(Scenes, ShowingAnOverlayWhileOneShowsReplacesIt) {
  go("Sea_level1");
  sm().showOverlay("pause", {"fade", 0, true, {{"data", "PAUSED"}}});
  w.h.advance(0);
  j.clear();
  sm().showOverlay("pause", {"fade", 0, true, {{"data", "TimeOver"}}});
  w.h.advance(0);
  EXPECT_EQ(j.str(),
            "pause.exited;Sea_level1.overlayEnded:pause;pause.destroyed;"
            "pause.created(data=TimeOver);Sea_level1.overlayBegan:pause;pause.entered(data=TimeOver);");
}

TEST_F(Scenes, LeavingALevelFromItsOverlay) {
  // Hide the overlay, purge the level, go elsewhere: all asked for from one handler.
  go("Sea_level1");
  sm().showOverlay("pause", {"fade", 100, true, {}});
  w.h.advance(100);
  j.clear();
  sm().hideOverlay("fade", 100);
  sm().purgeScene(sm().currentSceneName());
  sm().gotoScene("Theme1", "fade", 500);
  w.h.advance(1000);
  EXPECT_EQ(j.str(),
            "pause.exited;Sea_level1.overlayEnded:pause;Theme1.created;pause.destroyed;"
            "Sea_level1.exited;Sea_level1.destroyed;Theme1.entered;");
  EXPECT_EQ(sm().currentSceneName(), "Theme1");
}

// The end of a run: every scene object goes at once, with its view and what the view owns, and
// nothing asked for earlier can build a scene again afterwards.
TEST_F(Scenes, UnloadAllDeletesEveryScenePendingWorkIncluded) {
  go("menu");
  go("Sea_level1");
  int ticks = 0;
  w.rt().timers.performWithDelay(100, [&] { ++ticks; }, 0, get("Sea_level1")->view);
  sm().showOverlay("pause", SceneOptions{"fade", 100, true, {}});
  w.h.advance(50);  // the overlay is fading in
  sm().gotoScene("Theme1", "fade", 200);  // queued, not yet run
  sm().showOverlay("pause", SceneOptions{});
  j.clear();

  sm().unloadAll();
  std::sort(j.lines.begin(), j.lines.end());
  EXPECT_EQ(j.str(), "Sea_level1.deleted;menu.deleted;pause.deleted;") << "no scene events, only the objects going";
  for (auto n : {"menu", "Theme1", "Sea_level1", "pause"}) {
    EXPECT_FALSE(sm().isLoaded(n)) << n;
    EXPECT_FALSE(sm().isRegistered(n)) << n;
  }
  EXPECT_EQ(sm().currentSceneName(), "");
  EXPECT_EQ(sm().overlayName(), "");
  EXPECT_TRUE(sm().sceneLayer()->children().empty());
  EXPECT_TRUE(sm().overlayLayer()->children().empty());

  w.h.advance(1000);  // the queued change and overlay run and find no factory
  w.h.tap(160, 240);
  EXPECT_EQ(j.str(), "Sea_level1.deleted;menu.deleted;pause.deleted;");
  EXPECT_EQ(ticks, 0) << "a timer of a removed view never fires";
  EXPECT_TRUE(sm().acceptingTouches());
  sm().gotoScene("menu");
  EXPECT_EQ(w.rt().system.logLines().back(), "scene not found: menu");
}

TEST_F(Scenes, NonModalOverlayLeavesTheSceneTouchable) {
  go("Sea_level1");
  sm().showOverlay("pause", {"", 0, false, {}});
  w.h.advance(0);
  get("pause")->button->removeSelf();
  j.clear();
  w.h.tap(160, 240);
  EXPECT_EQ(j.str(), "Sea_level1.touched;");
}

// The debug output: nothing until it is switched on, then one line per change, load, purge and
// removal, in the order they happen (a removal purges first; a hidden overlay's view is purged).
TEST_F(Scenes, DebugOutputIsOffUntilSwitchedOnAndThenNamesEveryChangeLoadPurgeAndRemoval) {
  std::size_t mark = 0;  // log lines before this one are not looked at
  auto debugLines = [this, &mark] {
    std::vector<std::string> out;
    const auto& log = w.rt().system.logLines();
    for (std::size_t i = mark; i < log.size(); ++i)
      if (log[i].rfind("scenes: ", 0) == 0) out.push_back(log[i]);
    return out;
  };
  auto walk = [this] {
    go("menu");
    go("Theme1");
    sm().showOverlay("pause", {"", 0, true, {}});
    w.h.advance(0);
    sm().hideOverlay();
    w.h.advance(0);
    sm().purgeScene("menu");
    sm().removeScene("Theme1");  // the current scene: done after its exited step
    go("other");
  };
  EXPECT_FALSE(sm().debug());
  walk();
  EXPECT_TRUE(debugLines().empty());

  for (auto n : {"menu", "Theme1", "other", "pause"}) sm().removeScene(n);
  go("reload");
  mark = w.rt().system.logLines().size();
  sm().setDebug(true);
  EXPECT_TRUE(sm().debug());
  walk();
  EXPECT_EQ(debugLines(), (std::vector<std::string>{
                              "scenes: loaded menu",
                              "scenes: changed from reload to menu",
                              "scenes: loaded Theme1",
                              "scenes: changed from menu to Theme1",
                              "scenes: loaded pause",
                              "scenes: purged pause",
                              "scenes: purged menu",
                              "scenes: loaded other",
                              "scenes: changed from Theme1 to other",
                              "scenes: purged Theme1",
                              "scenes: removed Theme1",
                          }));
  sm().setDebug(false);
  go("menu");
  EXPECT_EQ(debugLines().size(), 11u);
}

}  // namespace
}  // namespace platform
