// Test helpers for the start-up and menu tests: a temporary documents folder and a game on a harness.
#pragma once

#include <memory>
#include <string>

#include "app/game.h"
#include "app/startup.h"
#include "platform/headless/harness.h"
#include "tests/common/temp_dir.h"

namespace zumbelo::testing {

using zbtest::TempDir;

inline std::string testResources() {
#ifdef ZUMBELO_TEST_RESOURCES
  return ZUMBELO_TEST_RESOURCES;
#else
  return {};
#endif
}

inline platform::ScreenInfo screen(const std::string& model, int w, int h, const std::string& platformName = "") {
  platform::ScreenInfo s;
  s.model = model;
  s.pixelWidth = w;
  s.pixelHeight = h;
  s.platformName = platformName.empty() ? (model.rfind("iP", 0) == 0 ? "iPhone OS" : "Android") : platformName;
  return s;
}

inline platform::RuntimeOptions options(const std::string& documents, const platform::ScreenInfo& s) {
  platform::RuntimeOptions o;
  o.screen = s;
  o.resourceDir = testResources();
  o.documentsDir = documents;
  o.echoLog = false;
  return o;
}

// One run of the game on the headless backend; the game goes before the harness it runs on.
struct GameRun {
  GameRun(const std::string& documents, const platform::ScreenInfo& s) : harness(options(documents, s)), game(harness.rt()) {
    configureContentArea(harness.rt());
  }
  platform::Runtime& rt() { return harness.rt(); }
  platform::Harness harness;
  Game game;
};

// A scene that only counts what happens to it, for scenes the code under test goes to.
struct SceneCounts {
  int loads = 0, entries = 0, exits = 0;
};

class CountingScene : public platform::Scene {
 public:
  explicit CountingScene(SceneCounts& c) : c_(c) { ++c_.loads; }
  void entered(const platform::SceneEvent&) override { ++c_.entries; }
  void exited(const platform::SceneEvent&) override { ++c_.exits; }

 private:
  SceneCounts& c_;
};

inline void registerCounting(platform::Runtime& rt, const std::string& name, SceneCounts& counts) {
  rt.scenes.registerScene(name, [&counts](platform::Runtime&) { return std::make_unique<CountingScene>(counts); });
}

}  // namespace zumbelo::testing
