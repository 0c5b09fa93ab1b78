// The event loop of one run: posted work, timers, transition ends and scene steps, in time order.
#include "platform/runtime.h"

#include <algorithm>

namespace platform {

// The members are built in the order runtime.h declares them, not the order listed here: backend_
// and clock come first because later members take them, and display comes before scenes, whose
// constructor makes groups in it.
Runtime::Runtime(Backend& backend, const RuntimeOptions& opts)
    : backend_(backend),
      timers(clock),
      display(*this),
      transitions(clock),
      widgets(*this),
      system(backend.system(), opts.resourceDir, opts.documentsDir),
      audio(clock, backend.audio(), opts.resourceDir),
      scenes(*this),
      services(calls, system, [this](std::function<void()> fn) { post(std::move(fn)); }) {
  display.configure(opts.screen, ContentConfig{});
  system.setEcho(opts.echoLog);
  system.keepHistory(opts.keepHistory);
  calls.keepHistory(opts.keepHistory);
  system.setRandom(std::make_unique<DefaultRandom>(opts.seed));
  // Done in the body because calls is declared after system and does not exist yet when system is
  // constructed.
  system.attach(&calls, [this](std::function<void()> fn) { post(std::move(fn)); });
  audio.setLogger([this](const std::string& line) { system.log(line); });
}

Runtime::~Runtime() = default;

void Runtime::post(std::function<void()> fn) {
  if (fn) posted_.push_back(std::move(fn));
}

void Runtime::runPosted() {
  // Work posted while running also runs now, after what was posted before it.
  std::size_t guard = 0;
  while (!posted_.empty()) {
    // Taken off the queue before it runs: fn may reach runPosted again through runPending or
    // touch, and would run twice if it were still at the front.
    auto fn = std::move(posted_.front());
    posted_.pop_front();
    fn();
    if (++guard > 1000000) {
      system.log("event loop: posted work keeps posting; the rest waits for the next turn");
      break;
    }
  }
}

namespace {
// A negative time means nothing is scheduled and 0 is a real time: {-1, 40, 25} gives 25, and all
// -1 gives -1.
std::int64_t earliest(std::initializer_list<std::int64_t> v) {
  std::int64_t best = -1;
  for (auto t : v)
    if (t >= 0 && (best < 0 || t < best)) best = t;
  return best;
}
}  // namespace

void Runtime::advanceTo(std::int64_t target) {
  target = std::min(target, kLatestTime);
  for (;;) {
    runPosted();
    const std::int64_t t = earliest({timers.nextDue(), transitions.nextEnd(), scenes.nextDue()});
    if (t >= 0 && t <= target) {
      clock.advanceTo(t);
      const std::int64_t now = clock.now();
      transitions.update();
      scenes.update();
      audio.update();
      const std::int64_t td = timers.nextDue();
      // One event fires per pass, so work it posts runs before the next. At equal times timers go
      // before the scene step, which waits until no timer is due.
      if (td >= 0 && td <= now) {
        timers.fireOne(now);
      } else {
        const std::int64_t sd = scenes.nextDue();
        if (sd >= 0 && sd <= now) scenes.step();
      }
      continue;
    }
    if (clock.now() < target) {
      clock.advanceTo(target);
      transitions.update();
      scenes.update();
      audio.update();
      // Goes round once more: the updates at the target may have posted work or made something
      // due.
      continue;
    }
    if (posted_.empty()) break;
  }
}

void Runtime::runPending() { advanceTo(clock.now()); }

void Runtime::advance(std::int64_t ms) {
  // Compared before adding: now + ms could pass the largest time a 64-bit count holds.
  advanceTo(ms <= 0 ? clock.now() : ms >= kLatestTime - clock.now() ? kLatestTime : clock.now() + ms);
}

std::int64_t Runtime::nextWakeup() const {
  if (!posted_.empty()) return clock.now();
  return earliest({timers.nextDue(), transitions.nextEnd(), scenes.nextDue()});
}

bool Runtime::idle() const {
  // A waiting timer does not count, so a run with timers alone is idle although nextWakeup gives a
  // time.
  return posted_.empty() && transitions.liveCount() == 0 && scenes.nextDue() < 0;
}

void Runtime::touch(Phase phase, double x, double y, int id) {
  runPending();
  display.deliverTouch(phase, x, y, id);
  runPending();
}

void Runtime::tap(double x, double y) {
  touch(Phase::Began, x, y);
  touch(Phase::Ended, x, y);
}

}  // namespace platform
