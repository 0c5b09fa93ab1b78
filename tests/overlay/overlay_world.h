// Test world for the overlay: a headless runtime, a small stand-in level scene and the overlay.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/device.h"
#include "app/game.h"
#include "app/themes.h"
#include "overlay/overlay.h"
#include "overlay/overlay_art.h"
#include "overlay/theme_level.h"
#include "platform/headless/harness.h"
#include "tests/common/devices.h"
#include "tests/common/temp_dir.h"

namespace zumbelo::test {

namespace fs = std::filesystem;

using namespace zbtest::devices;

// Distinct configuration values, so a test can tell that none of them leaks into a log.
inline const std::map<std::string, std::string> kConfig = {
    {"interstitial.android.appId", "CFG-ANDROID-ID-7781"},
    {"interstitial.android.signature", "CFG-ANDROID-SIG-7782"},
    {"interstitial.ios.appId", "CFG-IOS-ID-7783"},
    {"interstitial.ios.signature", "CFG-IOS-SIG-7784"},
    {"overlayInterstitial.android.appId", "CFG-OV-ANDROID-ID-7791"},
    {"overlayInterstitial.android.signature", "CFG-OV-ANDROID-SIG-7792"},
    {"overlayInterstitial.ios.appId", "CFG-OV-IOS-ID-7793"},
    {"overlayInterstitial.ios.signature", "CFG-OV-IOS-SIG-7794"},
    {"facebook.appId", "CFG-FB-APP-7785"},
    {"facebookPageUrl", "https://facebook.example/zumbelo"},
    {"twitterPageUrl", "https://twitter.example/maker"},
};

using zbtest::TempDir;

// Writes the start of a PNG file: enough for the headless backend to read the picture's size.
inline void writePngHeader(const fs::path& file, int w, int h) {
  // An ofstream does not create directories, so the nested folders of a path such as Level/iPad
  // have to exist before the file is opened.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.write(reinterpret_cast<const char*>(sig), 8);
  // PNG stores its integers with the highest byte first, whatever the host's own order: a width of
  // 1024 goes out as 0, 0, 4, 0.
  auto be32 = [&](unsigned v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.write(reinterpret_cast<const char*>(b), 4);
  };
  // The length of the IHDR data that follows: two sizes of 4 bytes plus the 5 bytes in `rest`. The
  // chunk name and the CRC are not counted.
  be32(13);
  out.write("IHDR", 4);
  be32(static_cast<unsigned>(w));
  be32(static_cast<unsigned>(h));
  const unsigned char rest[5] = {8, 6, 0, 0, 0};
  out.write(reinterpret_cast<const char*>(rest), 5);
  be32(0);  // CRC: the size reader does not check it
}

// Writes half a second of silence: 8000 data bytes at 16000 bytes per second. The header fields
// are little-endian, hence the helpers that put the lowest byte first.
inline void writeSilentWav(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const unsigned dataBytes = 8000;
  auto le32 = [&](unsigned v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto le16 = [&](unsigned v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
  // The RIFF size leaves out its own first 8 bytes. It counts 4 for WAVE, 24 for the fmt chunk and
  // 8 for the data header, which makes 36, and then the samples: 8036 here.
  out.write("RIFF", 4); le32(36 + dataBytes); out.write("WAVE", 4);
  // Uncompressed PCM, one channel, 8000 frames a second, 16 bits per sample. The byte rate and
  // frame size follow from these (8000 * 2 = 16000), so change them together.
  out.write("fmt ", 4); le32(16); le16(1); le16(1); le32(8000); le32(16000); le16(2); le16(16);
  out.write("data", 4); le32(dataBytes);
  for (unsigned i = 0; i < dataBytes; ++i) out.put(0);
}

// What the stand-in levels report to the test.
struct LevelProbe {
  // Counts constructed levels, while `entries` counts calls of entered(); comparing the two tells
  // a rebuilt scene from one that was entered again.
  int loads = 0;
  int entries = 0;
  // Stays -1 until a level has been entered, then holds the runtime clock's time of the latest
  // entry.
  std::int64_t enteredAt = -1;
  std::string lastEntered;
  // One record for each FakeLevel::show() call, in call order, written just before the overlay is
  // requested.
  struct Shown { std::int64_t at; std::string data; };
  std::vector<Shown> shown;
};

// Maps a level folder to the scene name passed to the overlay as its theme. Flower has no test of
// its own: whatever matches none of the four names, a misspelt folder included, gives Theme5.
inline const char* themeSceneOf(const std::string& folder) {
  if (folder == "Sea") return "Theme1";
  if (folder == "Space") return "Theme2";
  if (folder == "Robot") return "Theme3";
  if (folder == "Toy") return "Theme4";
  return "Theme5";
}

// A level in miniature: starts a repeating 1000 ms Timer2 on entry, reaches "TimeOver" at its
// limit, shows the overlay as a real level does, and removes itself when it is exited.
class FakeLevel : public platform::Scene {
 public:
  // The game and the probe are kept as references, so both must outlive the scene; World owns them
  // for its levels.
  FakeLevel(Game& game, LevelProbe& probe, std::string folder, std::string theme, int levelNumber)
      : game_(game), probe_(probe), folder_(std::move(folder)), theme_(std::move(theme)), level_(levelNumber) {
    ++probe_.loads;
  }
  // Counted in ticks of 1000 ms, so a test reaches the limit by advancing the clock 40 * 1000 =
  // 40000 ms after entry.
  static constexpr int kLimitSeconds = 40;

  void entered(const platform::SceneEvent& e) override {
    ++probe_.entries;
    probe_.enteredAt = game_.rt.clock.now();
    probe_.lastEntered = e.name;
    // Each entry counts from zero, even if the same scene object is entered twice.
    ticks_ = 0;
    // Owned by the view, so a fault that leaves it running cannot reach a removed scene.
    timer2_ = game_.rt.timers.performWithDelay(
        1000,
        [this]() {
          // Equality makes the limit trigger on the 40th tick alone. The timer is paused before
          // the overlay is requested, so no further tick is counted beneath it, and it remains
          // there for the overlay to cancel.
          if (++ticks_ == kLimitSeconds) {
            platform::Timers::pause(timer2_);
            show("TimeOver", "anything");
          }
        },
        0, view);
    // Publishing has to wait until the timer exists. From here on the overlay and the tests reach
    // this same timer through `playingLevel`, and not through the scene.
    game_.playingLevel.publishCountdown(timer2_);
    game_.playingLevel.publishSceneAfter(sceneAfterLevel(folder_, level_));
  }
  void exited(const platform::SceneEvent&) override { game_.rt.scenes.removeScene(name()); }

  // All three endings pass through here: `data` carries the status (TimeOver, PAUSED or Success),
  // and the overlay receives it with the theme scene and the sample value as parameters.
  void show(const std::string& data, const std::string& sampleVar) {
    probe_.shown.push_back({game_.rt.clock.now(), data});
    game_.rt.scenes.showOverlay(
        "pause", platform::SceneOptions{"fade", 100, true,
                                        {{"theme", theme_}, {"data", data}, {"sample_var", sampleVar}}});
  }
  // Unlike win(), this only pauses the timer, so the countdown can go on from the same tick.
  void pause(const std::string& sampleVar = "anything") {
    platform::Timers::pause(timer2_);
    show("PAUSED", sampleVar);
  }
  // A won level: Timer2 cancelled; a fifth level lays its success image first (on any class
  // here, so that a test can see which classes the overlay removes it on).
  void win() {
    platform::Timers::cancel(timer2_);
    if (level_ == 5) {
      // Placing the picture in `view` makes it the level's object and not the overlay's, so
      // inOverlay() does not return it.
      auto image = game_.rt.display.newImage("Default-Portrait.png", 768, 1024, view);
      image->x = game_.rt.display.contentCenterX();
      image->y = game_.rt.display.contentCenterY();
      // The picture must be published before show() below, so that it is already known when the
      // overlay starts.
      game_.playingLevel.publishSuccessPicture(image);
    }
    show("Success", level_ == 5 ? "5" : "anything");
  }
  int ticks() const { return ticks_; }

 private:
  Game& game_;
  LevelProbe& probe_;
  std::string folder_, theme_;
  int level_;
  int ticks_ = 0;
  platform::TimerRef timer2_;
};

// Has no behaviour of its own: the menu and theme scenes only need to be valid targets whose name
// a test can check.
class PlainScene : public platform::Scene {};

// Joined with a level number these give the scene names, such as Sea_level1. A folder added here
// also needs a line in themeSceneOf(), or it falls under Theme5.
inline const std::vector<std::string> kThemeFolders = {"Sea", "Space", "Robot", "Toy", "Flower"};

// Every picture the overlay can draw: its own table's and the theme-complete sheets.
inline std::vector<std::string> overlayPictures() {
  // The paths come from the overlay's own tables, so a picture added to an entry there gets a file
  // without a change here. Only a new field of OverlayArt has to be added to the loops. A path
  // used by two entries is listed twice, which merely rewrites the same file.
  std::vector<std::string> paths = {ThemeLevel().imagePath, ThemeLevel_iPhone().imagePath};
  for (const OverlayArt& a : kOverlayArt) {
    for (const DrawnImage* i : {&a.restart, &a.home, &a.next, &a.resume}) paths.push_back(i->drawn.path);
    for (const ImageAtSize* i : {&a.panel, &a.facebook, &a.facebookPressed, &a.twitter, &a.twitterPressed,
                                 &a.moreGames, &a.moreGamesPressed, &a.win.sheet, &a.lose.sheet})
      paths.push_back(i->path);
  }
  return paths;
}

// The overlay's images at the sizes the test's own pictures have.
inline void writeOverlayPictures(const fs::path& res) {
  const std::map<std::string, std::pair<int, int>> sizes = {
      {"PauseSceneImages/iPad/facebook-btn.png", {120, 60}},
      {"PauseSceneImages/iPad/facebook-btn-over.png", {120, 60}},
      {"PauseSceneImages/iPad/twitter-btn.png", {120, 60}},
      {"PauseSceneImages/iPad/twitter-btn-over.png", {120, 60}},
      {"Level/iPad/more-game-btn.png", {200, 70}},
      {"Level/iPad/more-game-btn-over.png", {200, 70}},
      {"PauseSceneImages/iPhone/facebook-btn.png", {50, 25}},
      {"PauseSceneImages/iPhone/facebook-btn-over.png", {50, 25}},
      {"PauseSceneImages/iPhone/twitter-btn.png", {50, 25}},
      {"PauseSceneImages/iPhone/twitter-btn-over.png", {50, 25}},
      {"Level/iPhone/more-game-btn.png", {84, 30}},
      {"Level/iPhone/more-game-btn-over.png", {84, 30}},
      {"Level/iPad/WinLevel.png", {1024, 2048}},
      {"Level/iPad/LoseLevel.png", {1024, 2048}},
      {"Level/iPhone/WinLevel_iPhone.png", {512, 1024}},
      {"Level/iPhone/LoseLevel_iPhone.png", {512, 1024}},
      {"Theme/iPad/ThemeLevel.png", {1024, 2048}},
      {"Theme/iPhone/ThemeLevel_iPhone.png", {1024, 1024}},
      {"Default-Portrait.png", {768, 1024}},
  };
  for (const auto& path : overlayPictures()) {
    auto it = sizes.find(path);
    // Pictures without an entry in `sizes`, such as the resume and home buttons, all get 163 by
    // 136.
    auto [w, h] = it == sizes.end() ? std::pair<int, int>{163, 136} : it->second;
    writePngHeader(res / path, w, h);
  }
  // Written separately because FakeLevel::win() draws it, whether or not the overlay's tables name
  // it.
  writePngHeader(res / "Default-Portrait.png", 768, 1024);
  writeSilentWav(res / "Sound/probe.wav");
}

// Turning the echo off does not stop tests from checking the log, which they do through the
// harness's logContains().
inline platform::RuntimeOptions optionsFor(const TestDevice& d, const fs::path& res, const fs::path& docs) {
  platform::RuntimeOptions o;
  o.screen = zbtest::screenOf(d);
  o.resourceDir = res.string();
  o.documentsDir = docs.string();
  o.echoLog = false;
  return o;
}

// Builds everything a test needs in a fixed order: picture files, runtime, game, content area and
// configuration, then the scenes. The levels' factories hold `this`, so a World must stay where it
// was created.
class World {
 public:
  // With `fakeLevels` false the test registers its own level scenes.
  explicit World(const TestDevice& device = kIPad, bool fakeLevels = true)
      : resources_(prepared(resDir_)), h(optionsFor(device, resDir_.path(), docsDir_.path())), game(h.rt()) {
    auto& rt = h.rt();
    // The content area depends on the device class, so it is set before setHalfContentSize() runs
    // and before any scene can be built.
    rt.display.configure(rt.display.screen(),
                         contentAreaFor(classifyDevice(device.model, device.pixelWidth, device.pixelHeight)));
    for (const auto& [k, v] : kConfig) rt.config.set(k, v);
    game.setHalfContentSize();
    for (const auto& folder : kThemeFolders) {
      // The flag is part of the loop condition: when it is false the body never runs and no level
      // name is taken. Otherwise five folders with five levels give 25 scenes.
      for (int n = 1; n <= 5 && fakeLevels; ++n) {
        const std::string theme = themeSceneOf(folder);
        // The factory runs later, when the loop variables are gone, so folder, theme and number
        // are captured by value.
        rt.scenes.registerScene(folder + "_level" + std::to_string(n), [this, folder, theme, n](platform::Runtime&) {
          return std::make_unique<FakeLevel>(game, probe, folder, theme, n);
        });
      }
    }
    for (const char* s : {"menu", "Theme1", "Theme2", "Theme3", "Theme4", "Theme5"})
      rt.scenes.registerScene(s, [](platform::Runtime&) { return std::make_unique<PlainScene>(); });
    registerOverlayScenes(game);
  }

  platform::Runtime& rt() { return h.rt(); }

  // A failed ASSERT leaves only this function, not the calling test, which is why it must return
  // void.
  void enterLevel(const std::string& name) {
    rt().scenes.gotoScene(name);
    h.advance(50);
    ASSERT_EQ(rt().scenes.currentSceneName(), name);
  }
  // Gives null when the current scene is not a FakeLevel, for example on a theme scene. Ask again
  // after a restart instead of keeping the pointer, since a level removes itself on exit.
  FakeLevel* level() {
    return dynamic_cast<FakeLevel*>(rt().scenes.scene(rt().scenes.currentSceneName()));
  }
  // Lets the overlay's fade and entered step run.
  void settle(std::int64_t ms = 200) { h.advance(ms); }

  // Loops on channel 3 so that a test can see who stops it.
  void playOnChannel3() {
    // The probe sound lasts half a second; without looping it would end by itself as the clock
    // advances, and a test could not tell that from being stopped.
    platform::PlayOptions o;
    o.channel = 3;
    o.loops = -1;
    rt().audio.play(rt().audio.loadSound("Sound/probe.wav"), o);
    ASSERT_TRUE(rt().audio.isChannelPlaying(3));
  }

  // Live objects of the overlay's current showing with this image path.
  std::vector<platform::DisplayRef> inOverlay(const std::string& path) {
    // The owner check leaves out objects of other scenes drawn from the same file. Hidden objects
    // are included; shown() filters those.
    std::vector<platform::DisplayRef> out;
    for (auto& o : h.findByPath(path))
      if (!o->isRemoved() && h.rt().scenes.ownerOf(*o) == "pause") out.push_back(o);
    return out;
  }
  // Returns the first visible match, or null if there is none, so tests can also use it to check
  // that a button is absent.
  platform::DisplayRef shown(const std::string& path) {
    for (auto& o : inOverlay(path))
      if (o->isShown()) return o;
    return nullptr;
  }
  std::vector<platform::DisplayRef> overlayObjects() {
    std::vector<platform::DisplayRef> out;
    for (auto& o : h.all())
      if (!o->isRemoved() && h.rt().scenes.ownerOf(*o) == "pause") out.push_back(o);
    return out;
  }
  // An empty `call` matches every call made to the service. The result is a copy and does not grow
  // with later calls.
  std::vector<platform::ServiceCall> calls(const std::string& service, const std::string& call = "") {
    std::vector<platform::ServiceCall> out;
    for (auto& c : h.rt().calls.all())
      if (c.service == service && (call.empty() || c.call == call)) out.push_back(c);
    return out;
  }
  const std::vector<std::string>& opened() { return h.backend().headlessSystem().opened; }

 private:
  // Returns a value only so that it can run from the initialiser list, which puts the files on
  // disk before the harness is constructed.
  static int prepared(const TempDir& res) {
    writeOverlayPictures(res.path());
    return 0;
  }
  // Members are initialised in the order of declaration, not of the initialiser list. The
  // directories must stay ahead of `resources_`, and that ahead of `h`; in reverse, the
  // directories are destroyed after the runtime.
  TempDir resDir_, docsDir_;
  int resources_;

 public:
  // Must stay ahead of `game`, which is constructed from this harness's runtime.
  platform::Harness h;
  Game game;
  LevelProbe probe;
};

// Button images by layout, as the overlay is to draw them.
struct ButtonPaths {
  // pathsFor() fills these by position. As all are strings, a changed order would still compile
  // and give buttons the wrong paths.
  std::string resume, restart, home, next, facebook, twitter, moreGames, panel, win, lose;
};
// The paths are spelled out and not read from kOverlayArt, so a wrong entry in that table makes a
// test fail. Every layout but Large gets the second list, where restart has the same iPad path as
// in the first.
inline ButtonPaths pathsFor(Layout layout) {
  if (layout == Layout::Large)
    return {"PauseSceneImages/iPad/resume-btn.png", "PauseSceneImages/iPad/restart-btn.png",
            "PauseSceneImages/iPad/home-btn.png", "PauseSceneImages/iPad/next-btn.png",
            "PauseSceneImages/iPad/facebook-btn.png", "PauseSceneImages/iPad/twitter-btn.png",
            "Level/iPad/more-game-btn.png", "PauseSceneImages/iPad/buttons-bg.png",
            "Level/iPad/WinLevel.png", "Level/iPad/LoseLevel.png"};
  return {"PauseSceneImages/iPhone/resume-btn.png", "PauseSceneImages/iPad/restart-btn.png",
          "PauseSceneImages/iPhone/home-btn.png", "PauseSceneImages/iPhone/next-btn.png",
          "PauseSceneImages/iPhone/facebook-btn.png", "PauseSceneImages/iPhone/twitter-btn.png",
          "Level/iPhone/more-game-btn.png", "PauseSceneImages/iPhone/buttons-bg.png",
          "Level/iPhone/WinLevel_iPhone.png", "Level/iPhone/LoseLevel_iPhone.png"};
}

}  // namespace zumbelo::test
