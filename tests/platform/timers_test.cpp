// Timers and the event loop on the virtual clock.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;

TEST(Timers, OneShotFiresOnceAtItsTimeAndSeesThatTime) {
  World w;
  std::vector<std::int64_t> at;
  // The callback reads the clock itself, which shows that time is moved to the due moment before
  // the call and not straight to the end of the step.
  auto t = w.rt().timers.performWithDelay(1000, [&] { at.push_back(w.rt().clock.now()); });
  w.h.advance(999);
  EXPECT_TRUE(at.empty());
  EXPECT_TRUE(t->isActive());
  w.h.advance(5000);  // one jump far past: the callback still runs at its own moment
  EXPECT_EQ(at, (std::vector<std::int64_t>{1000}));
  EXPECT_FALSE(t->isActive());
  // After the callback the clock goes on to the end of the step: 999 + 5000 = 5999.
  EXPECT_EQ(w.rt().clock.now(), 5999);
}

TEST(Timers, RepeatCountsAndForever) {
  struct Case { int iterations; std::int64_t span; int expected; };
  // A count of 3 stops there although 10000 ms has room for 100 firings. Both 0 and -1 repeat
  // without end, giving 1000 / 100 = 10 in the span, and 1 is a one-shot.
  for (const Case c : {Case{3, 10000, 3}, Case{0, 1000, 10}, Case{-1, 1000, 10}, Case{1, 1000, 1}}) {
    World w;
    std::vector<int> counts;
    std::vector<std::int64_t> at;
    auto t = w.rt().timers.performWithDelay(
        100, [&](const TimerEvent& e) { counts.push_back(e.count); at.push_back(w.rt().clock.now()); }, c.iterations);
    w.h.advance(c.span);
    ASSERT_EQ(static_cast<int>(counts.size()), c.expected) << "iterations " << c.iterations;
    for (int i = 0; i < c.expected; ++i) {
      EXPECT_EQ(counts[i], i + 1);
      EXPECT_EQ(at[i], 100 * (i + 1));
    }
    // A counted timer ends itself after its last firing; the endless ones are still active when
    // the span is over.
    EXPECT_EQ(t->isActive(), c.iterations <= 0) << "iterations " << c.iterations;
  }
}

TEST(Timers, SameDueTimeFiresInCreationOrder) {
  World w;
  std::string order;
  auto& timers = w.rt().timers;
  timers.performWithDelay(300, [&] { order += "a"; });
  // Fires at 100 and adds a timer due at 100 + 200 = 300. It shares that moment with the first and
  // third timers but was created after both, hence a, c, d.
  timers.performWithDelay(100, [&] {
    order += "b";
    timers.performWithDelay(200, [&] { order += "d"; });  // due at 300 too, created last
  });
  timers.performWithDelay(300, [&] { order += "c"; });
  w.h.advance(300);
  EXPECT_EQ(order, "bacd");
}

TEST(Timers, ResumeKeepsTheRemainder) {
  World w;
  int fired = 0;
  auto t = w.rt().timers.performWithDelay(1000, [&] { ++fired; });
  // 300 of the 1000 ms are used, so 700 remain. Time spent paused does not count, and after the
  // resume 699 ms is one too few.
  w.h.advance(300);
  t->pause();
  EXPECT_TRUE(t->isPaused());
  w.h.advance(5000);
  EXPECT_EQ(fired, 0);
  t->resume();
  w.h.advance(699);
  EXPECT_EQ(fired, 0);
  w.h.advance(1);
  EXPECT_EQ(fired, 1);
}

TEST(Timers, PauseAndCancelFromInsideTheirOwnCallback) {
  World w;
  // Declared ahead of the callback, which needs the handle that performWithDelay has yet to
  // return. The callback waits for the clock, so the handle is set before it first runs.
  TimerRef t;
  int fired = 0;
  t = w.rt().timers.performWithDelay(
      100, [&] { if (++fired == 2) t->pause(); }, 0);
  w.h.advance(1000);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(t->isPaused());
  t->resume();  // a whole interval was left when it paused
  w.h.advance(99);
  EXPECT_EQ(fired, 2);
  w.h.advance(1);
  EXPECT_EQ(fired, 3);

  TimerRef c;
  int cfired = 0;
  c = w.rt().timers.performWithDelay(
      100, [&] { ++cfired; c->cancel(); c->resume(); }, 0);
  w.h.advance(1000);
  EXPECT_EQ(cfired, 1);
  EXPECT_FALSE(c->isActive());
}

TEST(Timers, OperationsOnCancelledOrFinishedTimersDoNothing) {
  // Each case: what is done to the timer after it ended, and whether it may fire again.
  using Op = void (*)(Timer&);
  // Lambdas without captures convert to plain function pointers, so one table can hold all the
  // operations.
  const std::vector<std::pair<const char*, Op>> ops = {
      {"pause", [](Timer& t) { t.pause(); }},
      {"resume", [](Timer& t) { t.resume(); }},
      {"pause+resume", [](Timer& t) { t.pause(); t.resume(); }},
      {"cancel", [](Timer& t) { t.cancel(); }},
  };
  for (const auto& [name, op] : ops) {
    for (bool cancelled : {true, false}) {
      World w;
      int fired = 0;
      auto t = w.rt().timers.performWithDelay(100, [&] { ++fired; });
      // The two ways for a timer to end: cancelled before it fires, with fired at 0, or finished,
      // with fired at 1. Comparing with the saved count lets one check serve both.
      if (cancelled) t->cancel(); else w.h.advance(100);
      const int before = fired;
      op(*t);
      w.h.advance(1000);
      EXPECT_EQ(fired, before) << name << (cancelled ? " after cancel" : " after finish");
      EXPECT_FALSE(t->isActive()) << name;
      // Pausing an ended timer must not mark it as paused either, or a later resume could revive
      // it.
      EXPECT_FALSE(t->isPaused()) << name;
    }
  }
  // The null-safe helpers accept an empty handle.
  Timers::pause(nullptr);
  Timers::resume(nullptr);
  Timers::cancel(nullptr);
}

TEST(Timers, ThePauseOfAFinishedOneShotInsideItsCallbackDoesNothing) {
  World w;
  TimerRef t;
  // A one-shot already counts as finished while its callback runs, so this pause has nothing to
  // hold back and the timer leaves no live entry behind.
  t = w.rt().timers.performWithDelay(100, [&] { t->pause(); });
  w.h.advance(100);
  EXPECT_FALSE(t->isActive());
  EXPECT_FALSE(t->isPaused());
  EXPECT_EQ(w.rt().timers.liveCount(), 0u);
}

TEST(Timers, RemovingTheOwnerCancelsTheTimer) {
  World w;
  auto g = w.d().newGroup();
  auto child = w.d().newRect(0, 0, 10, 10, g);
  int fired = 0;
  // Repeats without end, with child as its owner; the 250 ms below cover the firings at 100 and
  // 200.
  auto t = w.rt().timers.performWithDelay(100, [&] { ++fired; }, 0, child);
  w.h.advance(250);
  EXPECT_EQ(fired, 2);
  g->removeSelf();  // the owner goes with its group
  // The test still holds a handle to child, so it is the removal from the display tree that ends
  // the timer, not the destruction of the object.
  w.h.advance(1000);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(t->isActive());
}

TEST(EventLoop, PostedWorkRunsAfterTheHandlerAtTheSameTime) {
  World w;
  std::string order;
  w.rt().timers.performWithDelay(100, [&] {
    // Posted work waits until the handler has returned, but runs before the clock moves on to the
    // timer at 150. The time written into the string shows this.
    w.rt().post([&] { order += "posted@" + std::to_string(w.rt().clock.now()) + ";"; });
    order += "handler;";
  });
  w.rt().timers.performWithDelay(150, [&] { order += "next@150;"; });
  w.h.advance(1000);
  EXPECT_EQ(order, "handler;posted@100;next@150;");
}

TEST(EventLoop, TouchHandlersRunOneAtATimeAndPostedWorkRunsBetweenPhases) {
  World w;
  auto r = w.d().newRect(160, 240, 100, 100);
  std::string order;
  r->addTouchListener([&](const TouchEvent& e) {
    order += std::string(phaseName(e.phase)) + ";";
    // The phase is copied into the capture because the posted work runs after the listener has
    // returned, when the event reference may no longer be valid.
    w.rt().post([&, p = e.phase] { order += std::string("after-") + phaseName(p) + ";"; });
    return true;
  });
  w.h.tap(160, 240);
  EXPECT_EQ(order, "began;after-began;ended;after-ended;");
}

// The largest steps a caller can ask for: the clock stops at its latest time instead of wrapping
// round (signed overflow), and what is due on the way still fires.
TEST(EventLoop, AStepPastTheLatestTimeEndsThereWithoutWrapping) {
  World w;
  int fired = 0;
  w.rt().timers.performWithDelay(100, [&] { ++fired; });
  // Moves the clock off zero first, so that adding the largest step to it would overflow if the
  // sum were not guarded.
  w.h.advance(5);
  w.h.advance(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(w.rt().clock.now(), Runtime::kLatestTime);
  w.h.advance(std::numeric_limits<std::int64_t>::max());
  w.rt().advanceTo(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(w.rt().clock.now(), Runtime::kLatestTime);
  w.h.advance(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(w.rt().clock.now(), Runtime::kLatestTime) << "time never runs back";
  // A timer made at the latest time is due after it, and adding its delay did not overflow.
  w.rt().timers.performWithDelay(1000, [&] { ++fired; });
  // A due time beyond kLatestTime needs that constant to lie below the 64-bit maximum. Whoever
  // changes it must keep that margin for delays.
  EXPECT_GT(w.rt().nextWakeup(), Runtime::kLatestTime);
}

TEST(EventLoop, NextWakeupAndIdle) {
  World w;
  // -1 means that there is nothing to wait for, so a caller must test for it before using the
  // result as a time.
  EXPECT_EQ(w.rt().nextWakeup(), -1);
  EXPECT_TRUE(w.rt().idle());
  w.rt().timers.performWithDelay(250, [] {});
  EXPECT_EQ(w.rt().nextWakeup(), 250);
  w.rt().post([] {});
  // Posted work is due at once and goes ahead of the timer at 250; with the clock at 0 that reads
  // as 0.
  EXPECT_EQ(w.rt().nextWakeup(), 0);
  EXPECT_FALSE(w.rt().idle());
  w.rt().runPending();
  // Idle speaks of posted work and not of timers: the one at 250 is still waiting here.
  EXPECT_TRUE(w.rt().idle());
}

}  // namespace
}  // namespace platform
