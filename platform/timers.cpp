// Timers on the virtual (or window) clock: due times, creation-order ties, pause with remainder.
#include "platform/timers.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/display.h"

namespace platform {

void Timer::pause() {
  if (state_ != State::Scheduled || !timers_) return;
  remaining_ = std::max<std::int64_t>(0, due_ - timers_->clock_.now());
  state_ = State::Paused;
}

void Timer::resume() {
  if (state_ != State::Paused || !timers_) return;
  due_ = timers_->clock_.now() + remaining_;
  state_ = State::Scheduled;
}

void Timer::cancel() {
  if (state_ == State::Done) return;
  state_ = State::Done;
  fn_ = nullptr;  // safe inside the callback: the loop runs a copy
}

bool Timer::isActive() const { return state_ != State::Done; }
bool Timer::isPaused() const { return state_ == State::Paused; }

Timers::Timers(Clock& clock) : clock_(clock) {}

Timers::~Timers() {
  // Handles kept by game code outlive the facility: make them inert.
  for (auto& t : timers_) {
    t->state_ = Timer::State::Done;
    t->timers_ = nullptr;
  }
}

TimerRef Timers::performWithDelay(std::int64_t ms, std::function<void(const TimerEvent&)> fn, int iterations,
                                  const std::shared_ptr<DisplayObject>& owner) {
  auto t = std::make_shared<Timer>();
  t->id_ = nextId_++;
  // A repeating timer needs a positive interval or it would fire forever at one instant.
  t->delay_ = std::max<std::int64_t>(0, ms);
  t->iterations_ = iterations <= 0 ? 0 : iterations;
  if (t->iterations_ == 0 && t->delay_ == 0) t->delay_ = 1;
  t->due_ = clock_.now() + t->delay_;
  t->fn_ = std::move(fn);
  t->owner_ = owner;
  t->hasOwner_ = owner != nullptr;
  t->timers_ = this;
  if (owner && owner->isRemoved()) t->state_ = Timer::State::Done;
  timers_.push_back(t);
  return t;
}

TimerRef Timers::performWithDelay(std::int64_t ms, std::function<void()> fn, int iterations,
                                  const std::shared_ptr<DisplayObject>& owner) {
  return performWithDelay(
      ms, [fn = std::move(fn)](const TimerEvent&) { if (fn) fn(); }, iterations, owner);
}

std::int64_t Timers::nextDue() const {
  std::int64_t best = -1;
  for (const auto& t : timers_)
    if (t->state_ == Timer::State::Scheduled && (best < 0 || t->due_ < best)) best = t->due_;
  return best;
}

bool Timers::fireOne(std::int64_t now) {
  sweepOwners();
  TimerRef pick;
  for (const auto& t : timers_) {
    if (t->state_ != Timer::State::Scheduled || t->due_ > now) continue;
    if (!pick || t->due_ < pick->due_ || (t->due_ == pick->due_ && t->id_ < pick->id_)) pick = t;
  }
  if (!pick) return false;
  pick->fired_++;
  if (pick->iterations_ > 0 && pick->fired_ >= pick->iterations_) {
    pick->state_ = Timer::State::Done;  // its last run: pause/cancel inside it do nothing
  } else {
    pick->due_ += pick->delay_;
    if (pick->due_ < now) pick->due_ = now;
  }
  // A copy: the callback may cancel the timer or drop the last handle to it.
  auto fn = pick->fn_;
  TimerEvent ev{pick->fired_};
  if (fn) fn(ev);
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const TimerRef& t) { return t->state_ == Timer::State::Done; }),
                timers_.end());
  if (pick->state_ == Timer::State::Done) {
    pick->fn_ = nullptr;  // release what the callback captured
    pick->timers_ = nullptr;
  }
  return true;
}

std::size_t Timers::liveCount() const {
  std::size_t n = 0;
  for (const auto& t : timers_) {
    if (t->state_ == Timer::State::Done) continue;
    if (t->hasOwner_) {
      auto o = t->owner_.lock();
      if (!o || o->isRemoved()) continue;
    }
    ++n;
  }
  return n;
}

void Timers::sweepOwners() {
  for (auto& t : timers_) {
    if (!t->hasOwner_ || t->state_ == Timer::State::Done) continue;
    auto o = t->owner_.lock();
    if (!o || o->isRemoved()) t->state_ = Timer::State::Done;
  }
}

}  // namespace platform
