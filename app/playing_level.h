// What the level on the board shares with the overlay over it: its countdown, its success picture and its last pair.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/display.h"
#include "platform/timers.h"

namespace zumbelo {

// The level publishes its countdown `Timer2` when it starts it (and pauses it itself), and a
// fifth level its full-screen `backgroundSuccess` when it lays it; the overlay can only resume
// and cancel that countdown and remove that picture. Both stay published after the level's
// exit (the exit does not cancel the countdown) until the next level publishes its own.
class PlayingLevel {
 public:
  // The level's side.
  void publishCountdown(platform::TimerRef timer) { Timer2_ = std::move(timer); }
  void publishSuccessPicture(std::shared_ptr<platform::Image> picture) { backgroundSuccess_ = std::move(picture); }
  // The last pair is turned: the success showing follows once it resolves.
  void lastPairTurned(bool fifthLevel) const {
    if (lastPairTurned_) lastPairTurned_(fifthLevel);
  }
  // The overlay's side: what it gets ready then for that showing (nothing the game shows).
  void onLastPairTurned(std::function<void(bool fifthLevel)> f) { lastPairTurned_ = std::move(f); }

  // The overlay's side; each does nothing when nothing is published.
  void resumeCountdown() const { platform::Timers::resume(Timer2_); }
  void cancelCountdown() const { platform::Timers::cancel(Timer2_); }
  void removeSuccessPicture() {
    if (backgroundSuccess_) backgroundSuccess_->removeSelf();
    backgroundSuccess_.reset();
  }

  // What is published now, to look at (null when nothing is).
  const platform::TimerRef& Timer2() const { return Timer2_; }
  const std::shared_ptr<platform::Image>& backgroundSuccess() const { return backgroundSuccess_; }

 private:
  platform::TimerRef Timer2_;
  std::shared_ptr<platform::Image> backgroundSuccess_;
  std::function<void(bool)> lastPairTurned_;
};

}  // namespace zumbelo
