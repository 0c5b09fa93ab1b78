// One run of the game: clock, timers, display, scenes, audio, system and services, and the event loop.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/scenes.h"
#include "platform/services.h"
#include "platform/system.h"
#include "platform/timers.h"
#include "platform/transitions.h"
#include "platform/widgets.h"

namespace platform {

// What a front end supplies: image facts, text measurement, sound and system answers.
class Backend {
 public:
  virtual ~Backend() = default;
  // Pixel size of an image file from its header, also above the display's limit (which the
  // display layer checks); false when it is missing or unreadable.
  virtual bool imageSize(const std::string& fullPath, int& w, int& h) = 0;
  // An image of this file (its size within the limit) was made: it is likely drawn soon. A
  // front end that draws may start decoding it; nothing else changes.
  virtual void imageMade(const std::string& /*fullPath*/) {}
  // A sprite of this sheet is made soon (`playsOnce`: it plays through once): a front end that
  // draws may start decoding its first frames. Nothing else changes.
  virtual void spriteSoon(const std::string& /*fullPath*/, const ImageSheet& /*sheet*/, bool /*playsOnce*/) {}
  virtual void measureText(const std::string& text, const std::string& font, double size,
                           double& w, double& h) = 0;
  virtual AudioBackend& audio() = 0;
  virtual SystemBackend& system() = 0;
};

struct RuntimeOptions {
  ScreenInfo screen;
  std::string resourceDir;   // the built asset folder
  std::string documentsDir;  // where "settings.db" lives
  std::uint64_t seed = 1;
  bool echoLog = true;       // copy log lines to stderr
  bool keepHistory = false;  // keep every log line and service call for a test to read
};

class Runtime {
  Backend& backend_;  // first: the members below are built from it

 public:
  Runtime(Backend& backend, const RuntimeOptions& opts);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The clock stops here (about 146 million years): a delay added to any time the clock can
  // show never overflows, however far a caller asks to go.
  static constexpr std::int64_t kLatestTime = std::int64_t{1} << 62;

  Backend& backend() { return backend_; }
  Clock clock;
  Timers timers;
  Display display;
  Transitions transitions;
  Widgets widgets;
  System system;
  Audio audio;
  SceneManager scenes;
  CallLog calls;
  Config config;
  StandInServices services;

  // Run `fn` on a later turn of the loop, at the current time, after the running handler.
  void post(std::function<void()> fn);
  // Run everything posted and every timer, transition end and scene step due up to now.
  void runPending();
  // Move the clock forward by `ms`, running each due event at its own time, in order:
  // loop { run posted work; take the earliest of (timer due, transition start/end, scene step)
  // not after the target; move the clock there; fire it }, then the clock goes to the target,
  // transitions are applied there and posted work runs. Nothing reads the wall clock.
  // A step past kLatestTime ends there; a negative one does nothing.
  void advance(std::int64_t ms);
  void advanceTo(std::int64_t target);  // absolute form of advance
  // The next time something is due (-1 when nothing is scheduled); the window loop sleeps until then.
  std::int64_t nextWakeup() const;
  bool idle() const;  // nothing posted and nothing animating

  // Touch at content coordinates, through the scene manager's rules; each phase is one turn
  // of the loop (work it posts runs before the next phase is delivered).
  void touch(Phase phase, double x, double y, int id = 0);
  void tap(double x, double y);  // began then ended at the same point

 private:
  void runPosted();
  std::deque<std::function<void()>> posted_;
};

}  // namespace platform
