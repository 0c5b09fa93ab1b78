// Linear transitions of display properties over time, tied to the object they move.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.h"

namespace platform {

class Clock;

struct TweenParams {
  std::int64_t time = 500;
  std::int64_t delay = 0;
  std::optional<double> x, y, alpha, xScale, yScale;
};

class Tween {
 public:
  void cancel();
  bool isActive() const { return active_; }

 private:
  friend class Transitions;
  bool active_ = true;
  std::weak_ptr<DisplayObject> target_;
  TweenParams params_;
  std::int64_t start_ = 0;  // when the movement begins (after the delay)
  double x0 = 0, y0 = 0, a0 = 0, xs0 = 0, ys0 = 0;
  bool begun_ = false;
  std::function<void(const DisplayRef&)> onComplete_;
};
using TweenRef = std::shared_ptr<Tween>;

// A transition ends silently when its object is removed: no completion after removal.
// Values move linearly from those the object has when the transition starts (after its delay).
// Completions of transitions ending at one moment run in end order, then creation order.
class Transitions {
 public:
  explicit Transitions(Clock& clock);
  TweenRef to(const DisplayRef& obj, const TweenParams& p,
              std::function<void(const DisplayRef&)> onComplete = {});
  static void cancel(const TweenRef& t) { if (t) t->cancel(); }
  // Apply every running transition at the clock's time; completes those that ended.
  void update();
  // Earliest moment something is due: a delayed transition's start (its starting values are
  // taken then) or a running one's end; -1 when none runs.
  std::int64_t nextEnd() const;
  // End, without completion, every transition whose object is gone (called on removal).
  void sweepRemoved();
  std::size_t liveCount() const;

 private:
  Clock& clock_;
  std::vector<TweenRef> tweens_;
};

}  // namespace platform
