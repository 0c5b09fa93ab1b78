// What the level on the board shares with the overlay over it (down to its last pair turning) and with the levels after it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/timers.h"

namespace zumbelo {

// The level publishes its countdown `Timer2` when it starts it (and pauses it itself), the
// resolution delay of each pair it turns, the scene that comes after it, and a fifth level its
// full-screen `backgroundSuccess` when it lays it; the overlay can only resume and cancel that
// countdown, drop that delay, go to that scene and remove that picture. All stay published
// after the level's exit (the exit does not cancel the countdown) until the next level
// publishes its own.
class PlayingLevel {
 public:
  // The level's side. At most one delay is ever pending: the touch that starts one locks the
  // board until it ends, so a new one only replaces a delay that has run out.
  void publishCountdown(platform::TimerRef timer) { Timer2_ = std::move(timer); }
  void publishResolutionDelay(platform::TimerRef timer) { resolutionDelay_ = std::move(timer); }
  void publishSuccessPicture(std::shared_ptr<platform::Image> picture) { backgroundSuccess_ = std::move(picture); }
  void publishSceneAfter(std::string scene) { sceneAfter_ = std::move(scene); }
  // The channel the success music plays on. Kept from level to level, since every level's exit
  // stops the last one started, won there or before; 0 until the run's first win.
  void publishSuccessMusic(int channel) { levelSuccessPlay_ = channel; }
  int levelSuccessPlay() const { return levelSuccessPlay_; }
  // The last pair is turned: the success showing follows once it resolves.
  void lastPairTurned(bool fifthLevel) const {
    if (lastPairTurned_) lastPairTurned_(fifthLevel);
  }
  // The overlay's side: what it gets ready then for that showing (nothing the game shows).
  void onLastPairTurned(std::function<void(bool fifthLevel)> f) { lastPairTurned_ = std::move(f); }

  // The overlay's side; each does nothing when nothing is published.
  void resumeCountdown() const { platform::Timers::resume(Timer2_); }
  void cancelCountdown() const { platform::Timers::cancel(Timer2_); }
  // The player leaves the level (restart, home or next), from the tap on: the countdown ends and
  // a pair still resolving stays as it is, so nothing of the level plays, moves, shows or is
  // saved while the scene change fades it out.
  void leave() const {
    cancelCountdown();
    platform::Timers::cancel(resolutionDelay_);
  }
  // Where the win panel's next button leads, as the level says: empty when nothing comes after
  // it, so the overlay never has to work the next level out of a scene name.
  const std::string& sceneAfter() const { return sceneAfter_; }
  void removeSuccessPicture() {
    if (backgroundSuccess_) backgroundSuccess_->removeSelf();
    backgroundSuccess_.reset();
  }

  // What is published now, to look at (null when nothing is).
  const platform::TimerRef& Timer2() const { return Timer2_; }
  const std::shared_ptr<platform::Image>& backgroundSuccess() const { return backgroundSuccess_; }

 private:
  platform::TimerRef Timer2_, resolutionDelay_;
  std::shared_ptr<platform::Image> backgroundSuccess_;
  std::string sceneAfter_;
  int levelSuccessPlay_ = 0;
  std::function<void(bool)> lastPairTurned_;
};

}  // namespace zumbelo
