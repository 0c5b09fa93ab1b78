// Test helpers for the start-up and menu tests: a temporary documents folder and a game on a harness.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game.h"
#include "app/startup.h"
#include "platform/headless/harness.h"

namespace zumbelo::testing {

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zumbelo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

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
