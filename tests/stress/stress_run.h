// The whole game booted on a headless harness for the stress runs: device presets, level lookup and the play invariants.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/level_scene.h"
#include "platform/headless/harness.h"
#include "tests/common/board_player.h"

namespace zumbelo::stress {

using play::kPresets;
using play::OverlayButtons;
using play::overlayButtons;

inline platform::RuntimeOptions optionsFor(const std::string& preset, std::uint64_t seed = 1,
                                           const std::string& documents = "", const std::string& resources = "") {
  return play::presetOptions(preset, resources.empty() ? std::string(ZUMBELO_TEST_RESOURCES) : resources, documents,
                             seed);
}

// What the runtime holds alive; a visit to a level must hand all of it back.
struct LiveCounts {
  std::size_t objects = 0, timers = 0, transitions = 0, sounds = 0;
  bool operator==(const LiveCounts&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const LiveCounts& c) {
  return os << "{objects " << c.objects << ", timers " << c.timers << ", transitions " << c.transitions
            << ", sounds " << c.sounds << "}";
}

// The game booted through its splash onto the menu.
class StressRun : public play::BootedGame {
 public:
  // Empty folders: a fresh documents folder, the built resources.
  explicit StressRun(const std::string& preset, std::uint64_t seed = 1, const std::string& documents = "",
                     const std::string& resources = "")
      : BootedGame(optionsFor(preset, seed, documents, resources)), levels(allLevelDefinitions()) {}
  std::vector<LevelDefinition> levels;

  // Log lines that contain `needle`.
  int logCount(const std::string& needle) {
    int n = 0;
    for (const auto& l : rt().system.logLines())
      if (l.find(needle) != std::string::npos) ++n;
    return n;
  }

  LiveCounts counts() {
    return {rt().display.liveObjectCount(), rt().timers.liveCount(), rt().transitions.liveCount(),
            rt().audio.loadedSoundCount()};
  }

  // The scenes loaded now, by name: a scene kept loaded keeps its (hidden) view and objects.
  std::string loadedScenes() {
    std::vector<std::string> names{"menu", "reload", "pause"};
    for (int t = 1; t <= 5; ++t) names.push_back("Theme" + std::to_string(t));
    for (const auto& d : levels) names.push_back(d.sceneName());
    std::string out;
    for (const auto& n : names)
      if (rt().scenes.isLoaded(n)) out += n + " ";
    return out;
  }

  // Sound files the game ships: the sound cache, kept per path, can never hold more.
  static std::size_t soundFileCount() {
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(ZUMBELO_TEST_RESOURCES) + "/Sound"))
      if (e.is_regular_file()) ++n;
    return n;
  }

  LevelScene* levelScene(const std::string& name) { return dynamic_cast<LevelScene*>(rt().scenes.scene(name)); }
  LevelScene* currentLevel() { return levelScene(current()); }

  // Runs the clock forward by `ms`, stopping at each moment something is due so that `check`
  // sees the state after every timer, transition end and scene step.
  template <class Check>
  void advanceChecked(std::int64_t ms, Check&& check) {
    const std::int64_t target = rt().clock.now() + ms;
    for (;;) {
      const std::int64_t t = rt().nextWakeup();
      if (t < 0 || t >= target) break;
      rt().advanceTo(t);
      check();
    }
    rt().advanceTo(target);
    check();
  }

  // Lets every scene change and fade finish.
  void settle(std::int64_t ms = 2000) { h.advance(ms); }

  // Where the shown overlay's button with this image is, if it shows and takes touches.
  platform::DisplayRef overlayButton(const std::string& path) {
    auto ov = rt().scenes.scene("pause");
    if (!ov || !ov->view || rt().scenes.overlayName() != "pause") return nullptr;
    for (const auto& o : h.findByPath(path))
      if (!o->isRemoved() && o->isShown() && o->hasTouchListener() && rt().scenes.ownerOf(*o) == "pause") return o;
    return nullptr;
  }
};

// What the runtime holds at a resting point (the menu, no change running), by the set of scenes
// loaded: the first visit with a given set fixes the figures, every later one must match them.
// The sound cache only ever grows by new paths, up to the files the game ships.
struct CountBaselines {
  std::map<std::string, LiveCounts> seen;
  std::size_t soundFiles = StressRun::soundFileCount();
  void see(StressRun& run, const std::string& where) {
    LiveCounts now = run.counts();
    EXPECT_LE(now.sounds, soundFiles) << where << ": more sounds loaded than the game has files";
    now.sounds = 0;
    const std::string key = run.loadedScenes();
    auto [it, fresh] = seen.emplace(key, now);
    if (!fresh) {
      EXPECT_EQ(now, it->second) << where << " with loaded scenes: " << key;
    }
  }
};

inline bool coverHidden(const std::shared_ptr<platform::Image>& cover) {
  return !cover || cover->isRemoved() || !cover->isVisible;
}

// The rules of play and the scene bookkeeping, checked on whatever the game holds right now.
// Returns an empty string when everything holds, else what broke.
inline std::string checkInvariants(StressRun& run) {
  auto& rt = run.rt();
  std::string why;
  auto fail = [&](const std::string& s) {
    if (why.empty()) why = s;
  };

  for (const auto& def : run.levels) {
    LevelScene* lv = run.levelScene(def.sceneName());
    if (!lv || !lv->view || lv->view->isRemoved()) continue;
    const std::string name = def.sceneName() + ": ";
    const Board& b = lv->board();
    int faceUp = 0, onBoard = 0;
    std::vector<int> up;
    for (int s = 1; s <= b.size(); ++s) {
      auto card = b.card(s);
      auto cover = b.cover(s);
      if (!card || card->isRemoved()) {
        if (cover && !cover->isRemoved()) fail(name + "cover of slot " + std::to_string(s) + " outlives its card");
        continue;
      }
      ++onBoard;
      const bool shown = card->alpha > 0;
      const bool hidden = coverHidden(cover);
      if (shown && !hidden) fail(name + "face-up card of slot " + std::to_string(s) + " under its cover");
      if (hidden && !shown) fail(name + "slot " + std::to_string(s) + " lost its cover but shows no card");
      if (shown && hidden) {
        ++faceUp;
        up.push_back(s);
      }
    }
    if (faceUp > 2) fail(name + std::to_string(faceUp) + " cards face up");
    const auto state = lv->state();
    const int expectUp = state == LevelScene::PlayState::OneTurned   ? 1
                         : state == LevelScene::PlayState::Resolving ? 2
                                                                     : 0;
    if (faceUp != expectUp)
      fail(name + std::to_string(faceUp) + " cards face up in state " + std::to_string(static_cast<int>(state)));
    const bool pendingMatch =
        state == LevelScene::PlayState::Resolving && up.size() == 2 && b.myName(up[0]) == b.myName(up[1]);
    if (lv->cardsLeft() != onBoard - (pendingMatch ? 2 : 0))
      fail(name + "cardsLeft " + std::to_string(lv->cardsLeft()) + " with " + std::to_string(onBoard) +
           " cards on the board");
    if (state == LevelScene::PlayState::Cleared && onBoard != 0) fail(name + "cleared with cards left");
  }

  // The countdown never runs while the overlay shows ("Success" cancels it, the others pause it).
  if (rt.scenes.overlayName() == "pause") {
    const auto& t = run.game().playingLevel.Timer2();
    if (t && t->isActive() && !t->isPaused())
      fail("countdown running under the overlay " + rt.scenes.overlayParams()["data"]);
    if (rt.scenes.overlayParams()["data"] == "Success" && t && t->isActive())
      fail("countdown still alive under the Success overlay");
  }

  // Every view on the stage belongs to a loaded scene that still owns it.
  for (const auto& layer : {rt.scenes.sceneLayer(), rt.scenes.overlayLayer()}) {
    for (const auto& view : layer->children()) {
      const std::string owner = rt.scenes.ownerOf(*view);
      platform::Scene* s = rt.scenes.scene(owner);
      if (!s) fail("a view of the unloaded scene " + owner + " is still on the stage");
      else if (s->view != view && owner != "pause") fail("a stale view of " + owner + " is still on the stage");
    }
  }
  return why;
}

}  // namespace zumbelo::stress

namespace zumbelo::stress {

// A player who knows where every card lies and turns pairs with real taps, at points where the
// touch reaches the wanted cover (and, for the second card, only covers beneath it, which find the
// pair locked). Where the board offers no such point the rules are called as a tap there would.
class Player {
 public:
  explicit Player(StressRun& run) : run_(run) {}
  int directTurns = 0;  // turns made without a clean tap point

  // Turns the card of `slot` with one tap; `second`: one card is already face up.
  void turn(LevelScene* lv, int slot, bool second) {
    auto cover = lv->board().cover(slot);
    const platform::Bounds b = cover->contentBounds();
    const auto takers = play::touchTakers(run_.rt());
    const platform::DisplayRef target = cover;
    if (auto p = second ? play::topPoint(takers, lv->board(), target) : play::onlyPoint(takers, target)) {
      run_.h.tap(p->x, p->y);
      return;
    }
    ++directTurns;
    platform::TouchEvent e;
    e.phase = platform::Phase::Began;
    e.x = (b.xMin + b.xMax) / 2;
    e.y = (b.yMin + b.yMax) / 2;
    e.target = cover;
    lv->game(slot, e);
    run_.rt().runPending();
  }

  // Pairs still on the board, by card image.
  std::vector<std::pair<int, int>> pairs(LevelScene* lv) { return play::pairsByName(lv->board()); }

  // Clears the board, leaving `keep` pairs on it; false when the level stopped taking turns.
  bool clear(int keep = 0) {
    for (;;) {
      LevelScene* lv = run_.currentLevel();
      if (!lv) return false;
      auto p = pairs(lv);
      if (static_cast<int>(p.size()) <= keep) return true;
      turn(lv, p[0].first, false);
      if (lv->state() != LevelScene::PlayState::OneTurned) return false;
      turn(lv, p[0].second, true);
      if (lv->state() != LevelScene::PlayState::Resolving) return false;
      run_.h.advance(kResolutionDelayMs + 10);
    }
  }

 private:
  StressRun& run_;
};

}  // namespace zumbelo::stress
