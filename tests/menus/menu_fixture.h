// A game with the menus registered, on a chosen device, with helpers to find and press what they show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "menus/menus.h"
#include "tests/app/test_game.h"
#include "tests/common/devices.h"

namespace zumbelo::testing {

// Runs the game headless on a given documents directory and screen, with the menu scenes
// registered as soon as the run exists. A test asks for a scene with go(), or finds an object and
// hands it to press() and then calls settle(), since a scene change needs pending work and clock
// time to finish. The finders search afresh at every call, so look an object up again after its
// scene has been rebuilt.
struct MenuRun {
  MenuRun(const std::string& documents, const platform::ScreenInfo& s) : run(documents, s) {
    registerMenuScenes(run.game);
  }
  platform::Runtime& rt() { return run.rt(); }
  platform::Harness& h() { return run.harness; }
  Game& game() { return run.game; }

  // Go to a scene and let every step of the change run.
  void go(const std::string& scene) {
    rt().scenes.gotoScene(scene);
    settle();
  }
  // Pending work runs first so that a requested change can begin; the 1000 ms then outlast the
  // menu's 250 ms fade.
  void settle() {
    rt().runPending();
    h().advance(1000);
  }
  std::string current() { return rt().scenes.currentSceneName(); }

  platform::DisplayRef byScene(const std::string& scene) { return h().first(h().findByField("scene", scene)); }
  std::shared_ptr<platform::Button> button(const std::string& scene) {
    return std::dynamic_pointer_cast<platform::Button>(byScene(scene));
  }
  std::shared_ptr<platform::Switch> soundSwitch() {
    for (const auto& o : h().all())
      if (auto s = std::dynamic_pointer_cast<platform::Switch>(o)) return s;
    return nullptr;
  }
  std::shared_ptr<platform::Button> buttonWithImage(const std::string& path) {
    for (const auto& o : h().all())
      if (auto b = std::dynamic_pointer_cast<platform::Button>(o))
        if (b->options().defaultFile == path && !b->isRemoved()) return b;
    return nullptr;
  }
  // A fatal assertion leaves only this helper, and the calling test runs on.
  void press(const platform::DisplayRef& obj) {
    ASSERT_NE(obj, nullptr);
    h().tapObject(obj);
  }

  // An empty `call` matches every call of the service, so calls("bannerAds") counts them all and
  // calls("videoAds", "show") just the shows.
  std::vector<platform::ServiceCall> calls(const std::string& service, const std::string& call = "") {
    std::vector<platform::ServiceCall> out;
    for (const auto& c : rt().calls.all())
      if (c.service == service && (call.empty() || c.call == call)) out.push_back(c);
    return out;
  }
  int logCount(const std::string& needle) {
    return static_cast<int>(std::count_if(rt().system.logLines().begin(), rt().system.logLines().end(),
                                          [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
  }

  GameRun run;
};

// The five device classes, one screen each.
inline std::vector<platform::ScreenInfo> fiveDevices() {
  std::vector<platform::ScreenInfo> screens;
  for (const zbtest::TestDevice& d : zbtest::kDeviceClasses) screens.push_back(zbtest::screenOf(d));
  return screens;
}

}  // namespace zumbelo::testing
