// One-shot and repeating timers on the runtime's single clock; nothing here runs on another thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;
class Clock;
class Timers;

// What a timer callback is told: how many times it has fired, counting this one.
struct TimerEvent {
  int count = 0;
};

// A timer that a caller can pause, resume and cancel. Every operation on a
// cancelled or finished timer does nothing, also from inside its own callback: during the
// last firing of a timer it already counts as finished. Pausing from inside the callback of
// a repeating timer keeps the whole next interval as the remainder. A repeating timer's
// interval is at least 1 ms (0 would fire forever at one instant).
class Timer {
 public:
  void pause();
  void resume();  // keeps the remainder of the interval that was running
  void cancel();
  bool isActive() const;  // scheduled or paused, not cancelled or finished
  bool isPaused() const;

 private:
  friend class Timers;
  std::int64_t id_ = 0;
  std::int64_t delay_ = 0;     // interval in ms
  int iterations_ = 1;         // <= 0: forever
  int fired_ = 0;
  std::int64_t due_ = 0;       // virtual time of the next firing
  std::int64_t remaining_ = 0; // while paused: ms left of the interval
  enum class State { Scheduled, Paused, Done } state_ = State::Scheduled;
  std::function<void(const TimerEvent&)> fn_;
  std::weak_ptr<DisplayObject> owner_;
  bool hasOwner_ = false;
  Timers* timers_ = nullptr;
};

using TimerRef = std::shared_ptr<Timer>;

// The timer facility. Timers due at the same time fire in creation order.
// A timer with an owner is cancelled when that display object is removed.
class Timers {
 public:
  explicit Timers(Clock& clock);
  ~Timers();

  // iterations 1 = one-shot; 0 or -1 = repeat without end.
  TimerRef performWithDelay(std::int64_t ms, std::function<void(const TimerEvent&)> fn,
                            int iterations = 1, const std::shared_ptr<DisplayObject>& owner = {});
  TimerRef performWithDelay(std::int64_t ms, std::function<void()> fn, int iterations = 1,
                            const std::shared_ptr<DisplayObject>& owner = {});

  // Null-safe conveniences: operate on a handle that may be empty.
  static void pause(const TimerRef& t) { if (t) t->pause(); }
  static void resume(const TimerRef& t) { if (t) t->resume(); }
  static void cancel(const TimerRef& t) { if (t) t->cancel(); }

  // Earliest due time of any scheduled timer, or -1 when none is scheduled.
  std::int64_t nextDue() const;
  // Fire only the single earliest timer due at or before `now`; false when none is due.
  bool fireOne(std::int64_t now);

  std::size_t liveCount() const;  // scheduled or paused

  // Cancel every timer whose owner has been removed (the display layer calls this on removal).
  void sweepOwners();

 private:
  friend class Timer;

  Clock& clock_;
  std::int64_t nextId_ = 1;
  std::vector<TimerRef> timers_;
};

}  // namespace platform
