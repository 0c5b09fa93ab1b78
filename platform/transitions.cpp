// Linear transitions: applied at the clock's time, completed in end-time order, silent after removal.
#include "platform/transitions.h"

#include <algorithm>

#include "platform/clock.h"

namespace platform {

// Only marks the tween; its entry stays in tweens_ until the next update() or sweepRemoved()
// erases it. Clearing the callback also silences a tween that has already finished but whose
// completion is still waiting its turn in update().
void Tween::cancel() {
  active_ = false;
  onComplete_ = nullptr;
}

Transitions::Transitions(Clock& clock) : clock_(clock) {}

TweenRef Transitions::to(const DisplayRef& obj, const TweenParams& p, std::function<void(const DisplayRef&)> onComplete) {
  auto t = std::make_shared<Tween>();
  // The caller still gets a non-null handle, already inactive and never listed, so onComplete is
  // not called.
  if (!obj || obj->isRemoved()) {
    t->active_ = false;
    return t;
  }
  t->target_ = obj;
  t->params_ = p;
  t->params_.time = std::max<std::int64_t>(0, p.time);
  t->params_.delay = std::max<std::int64_t>(0, p.delay);
  t->start_ = clock_.now() + t->params_.delay;
  t->onComplete_ = std::move(onComplete);
  tweens_.push_back(t);
  return t;
}

namespace {
double lerp(double a, double b, double f) { return a + (b - a) * f; }
}  // namespace

void Transitions::update() {
  const std::int64_t now = clock_.now();
  // Apply in creation order; completions run after every value is in place, in end order.
  std::vector<TweenRef> done;
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (!t->active_) continue;
    auto obj = t->target_.lock();
    if (!obj || obj->isRemoved()) {
      t->active_ = false;  // ends silently with its object
      t->onComplete_ = nullptr;
      continue;
    }
    if (now < t->start_) continue;
    // Taken at the first update at or after start_, not in to(), so a delayed tween continues from
    // wherever earlier movement left the object.
    if (!t->begun_) {
      t->begun_ = true;
      t->x0 = obj->x;
      t->y0 = obj->y;
      t->a0 = obj->alpha;
      t->xs0 = obj->xScale;
      t->ys0 = obj->yScale;
    }
    const auto& p = t->params_;
    // With start_ 1000 and time 500, an update at 1250 gives f = 0.5, so x going from 10 to 30
    // becomes 20. The cap at 1 stops a late update from overshooting, and a zero time skips the
    // division and jumps to the end.
    const double f = p.time <= 0 ? 1.0 : std::min(1.0, double(now - t->start_) / double(p.time));
    if (p.x) obj->x = lerp(t->x0, *p.x, f);
    if (p.y) obj->y = lerp(t->y0, *p.y, f);
    if (p.alpha) obj->alpha = lerp(t->a0, *p.alpha, f);
    if (p.xScale) obj->xScale = lerp(t->xs0, *p.xScale, f);
    if (p.yScale) obj->yScale = lerp(t->ys0, *p.yScale, f);
    if (f >= 1.0) {
      t->active_ = false;
      done.push_back(t);
    }
  }
  // Finished tweens leave the list before any completion runs, so a completion may call to() or
  // sweepRemoved() while the loop below walks only done.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenRef& t) { return !t->active_; }),
                tweens_.end());
  std::stable_sort(done.begin(), done.end(), [](const TweenRef& a, const TweenRef& b) {
    return a->start_ + a->params_.time < b->start_ + b->params_.time;
  });
  for (auto& t : done) {
    auto fn = std::move(t->onComplete_);
    t->onComplete_ = nullptr;
    auto obj = t->target_.lock();
    // A completion that removed another finished object keeps that one silent.
    if (fn && obj && !obj->isRemoved()) fn(obj);
  }
}

// Created at 1000 with delay 200 and time 500, a tween reports 1200 until update() has begun it,
// then 1700.
std::int64_t Transitions::nextEnd() const {
  std::int64_t best = -1;
  for (const auto& t : tweens_) {
    if (!t->active_) continue;
    // The start counts too: the starting values are taken at that moment.
    const std::int64_t at = t->begun_ ? t->start_ + t->params_.time : t->start_;
    if (best < 0 || at < best) best = at;
  }
  return best;
}

void Transitions::sweepRemoved() {
  for (auto& t : tweens_) {
    auto o = t->target_.lock();
    if (!o || o->isRemoved()) {
      t->active_ = false;
      t->onComplete_ = nullptr;
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenRef& t) { return !t->active_; }),
                tweens_.end());
}

std::size_t Transitions::liveCount() const {
  std::size_t n = 0;
  for (const auto& t : tweens_) {
    if (!t->active_) continue;
    // An object may be gone before a sweep has cleared its tweens, so active_ alone would count
    // too many.
    auto o = t->target_.lock();
    if (o && !o->isRemoved()) ++n;
  }
  return n;
}

}  // namespace platform
