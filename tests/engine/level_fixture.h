// A headless run with the Sea levels registered, a stand-in overlay, and touch helpers for covers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/device.h"
#include "app/game.h"
#include "engine/engine.h"
#include "engine/level_scene.h"
#include "engine/sea_levels.h"
#include "platform/headless/harness.h"
#include "tests/common/board_player.h"
#include "tests/common/devices.h"
#include "tests/common/temp_dir.h"

namespace zumbelo::testing {

using namespace zbtest::devices;

// Stands in for the overlay: records the record of every showing it is entered with.
class RecordingOverlay : public platform::Scene {
 public:
  explicit RecordingOverlay(std::vector<platform::Params>* shown) : shown_(shown) {}
  void entered(const platform::SceneEvent& e) override { shown_->push_back(e.params); }

 private:
  std::vector<platform::Params>* shown_;
};

class BlankScene : public platform::Scene {};

inline platform::RuntimeOptions optionsFor(const TestDevice& d, const std::string& documents) {
  platform::RuntimeOptions o;
  o.screen = zbtest::screenOf(d);
  o.resourceDir = ZUMBELO_TEST_RESOURCES;
  o.documentsDir = documents;
  o.echoLog = false;
  return o;
}

class LevelRun {
 public:
  explicit LevelRun(const TestDevice& device = kIPad)
      : documents(documentsDir.str()), h(optionsFor(device, documents)), game(h.rt()) {
    auto& rt = h.rt();
    const auto& s = rt.display.screen();
    rt.display.configure(s, contentAreaFor(classifyDevice(s.model, s.pixelWidth, s.pixelHeight)));
    registerLevelScenes(game, seaLevels());
    rt.scenes.registerScene("pause", [this](platform::Runtime&) { return std::make_unique<RecordingOverlay>(&overlays); });
    rt.scenes.registerScene("Theme1", [](platform::Runtime&) { return std::make_unique<BlankScene>(); });
  }

  platform::Runtime& rt() { return h.rt(); }

  // Every draw of the deal gives the lowest index: slot k receives deck entry k.
  void dealInOrder(int n = 24) {
    for (int i = 0; i < n; ++i) h.random().push(1);
  }
  void dealFromEnd(int n = 24) {
    for (int i = 0; i < n; ++i) h.random().push(1000);
  }

  // Goes to the scene with no transition and lets its steps run.
  LevelScene* enter(const std::string& scene) {
    rt().scenes.gotoScene(scene);
    rt().runPending();
    return level(scene);
  }
  LevelScene* level(const std::string& scene) {
    return dynamic_cast<LevelScene*>(rt().scenes.scene(scene));
  }

  // A point on the given cover that nothing else could take (no other shown cover, nor the pause
  // button), found whether or not the scenes take touches now: a test also taps where they must not.
  bool pointOnlyOn(LevelScene* lv, int slot, double& px, double& py) {
    auto cover = lv->board().cover(slot);
    if (!cover) return false;
    auto p = play::freePoint(play::touchTakers(rt(), play::SceneGate::Ignored), cover);
    if (!p) return false;
    px = p->x;
    py = p->y;
    return true;
  }
  // A tap (began then ended) on the part of the cover that no other cover shares.
  void tapCover(LevelScene* lv, int slot) {
    double x = 0, y = 0;
    ASSERT_TRUE(pointOnlyOn(lv, slot, x, y)) << "no free point on cover " << slot;
    h.tap(x, y);
    rt().runPending();
  }
  void touchCover(LevelScene* lv, int slot, platform::Phase phase) {
    double x = 0, y = 0;
    ASSERT_TRUE(pointOnlyOn(lv, slot, x, y)) << "no free point on cover " << slot;
    h.touch(phase, x, y);
    rt().runPending();
  }
  void releasePauseButton(LevelScene* lv) {
    h.tapObject(lv->pauseBtn());
    rt().runPending();
  }

  // How many times a sound was started, from the recorder's log.
  int plays(const std::string& path) {
    int n = 0;
    for (const auto& e : h.backend().headlessAudio().events)
      if (e.rfind("play ", 0) == 0 && e.find(path) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> audioEvents() {
    return h.backend().headlessAudio().events;
  }

  zbtest::TempDir documentsDir;
  std::string documents;  // a test may put a file in the folder's place to see saving fail
  platform::Harness h;
  Game game;
  std::vector<platform::Params> overlays;  // the record of each showing of "pause"
};

}  // namespace zumbelo::testing
