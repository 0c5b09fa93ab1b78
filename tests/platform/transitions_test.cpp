// Linear transitions: values over time, delay, completion, cancel and removal.
#include <gtest/gtest.h>

#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;
using testing::tween;

TEST(Transitions, MoveLinearlyAfterTheirDelayAndCompleteOnce) {
  World w;
  auto r = w.d().newRect(0, 0, 10, 10);
  r->alpha = 1;
  int completed = 0;
  std::int64_t completedAt = -1;
  // Fields of the parameters that are not set, such as y here, leave the object's own values
  // alone.
  TweenParams p;
  p.time = 400;
  p.delay = 100;
  p.x = 200.0;
  p.alpha = 0.0;
  p.xScale = 3.0;
  w.rt().transitions.to(r, p, [&](const DisplayRef& o) {
    ++completed;
    completedAt = w.rt().clock.now();
    EXPECT_EQ(o, r);
  });
  w.h.advance(50);  // still in its delay: the starting values are those at the start
  // Changed during the delay, so the movement starts from 100 and not from the 0 it had when the
  // transition was made.
  r->x = 100;
  w.h.advance(50);
  EXPECT_DOUBLE_EQ(r->x, 100);
  // Half of the 400 ms: x is 100 + (200 - 100) / 2 = 150, alpha goes from 1 to 0.5 and the scale
  // from 1 to 2.
  w.h.advance(200);
  EXPECT_DOUBLE_EQ(r->x, 150);
  EXPECT_DOUBLE_EQ(r->alpha, 0.5);
  EXPECT_DOUBLE_EQ(r->xScale, 2);
  EXPECT_DOUBLE_EQ(r->y, 0);  // untouched
  EXPECT_EQ(completed, 0);
  w.h.advance(10000);
  EXPECT_DOUBLE_EQ(r->x, 200);
  EXPECT_EQ(completed, 1);
  // Delay plus time is 100 + 400 = 500, although the clock stands at 10300 by now.
  EXPECT_EQ(completedAt, 500);  // at its own end, not at the end of the advance
}

TEST(Transitions, CancelledOrRemovedEndWithoutCompletion) {
  World w;
  auto a = w.d().newRect(0, 0, 10, 10);
  auto b = w.d().newRect(0, 0, 10, 10);
  int completions = 0;
  TweenParams p;
  p.time = 100;
  p.x = 100.0;
  auto g = w.d().newGroup();
  auto child = w.d().newRect(0, 0, 10, 10, g);
  auto ta = w.rt().transitions.to(a, p, [&](const DisplayRef&) { ++completions; });
  auto tb = w.rt().transitions.to(b, p, [&](const DisplayRef&) { ++completions; });
  auto tc = w.rt().transitions.to(child, p, [&](const DisplayRef&) { ++completions; });
  w.h.advance(50);
  Transitions::cancel(ta);
  b->removeSelf();
  g->removeSelf();  // the child goes with its group, and so does its transition
  // All three are gone at once, without another step of the clock: one cancelled, one with its
  // object removed, one with its object's group removed.
  EXPECT_EQ(w.rt().transitions.liveCount(), 0u);
  w.h.advance(500);
  EXPECT_EQ(completions, 0);
  EXPECT_DOUBLE_EQ(a->x, 50);  // stays where the cancel left it
  // Half of 100 ms had passed, so x stands at 50. The removed child can still be read through the
  // handle held here.
  EXPECT_DOUBLE_EQ(child->x, 50);
  EXPECT_FALSE(ta->isActive());
  EXPECT_FALSE(tb->isActive());
  EXPECT_FALSE(tc->isActive());
  Transitions::cancel(nullptr);
}

TEST(Transitions, CompletionsInEndOrderAndAZeroTimeOneCompletesOnTheNextTurn) {
  World w;
  auto r = w.d().newRect(0, 0, 10, 10);
  std::string order;
  // Three transitions on one object run side by side because each changes a different field. They
  // are created slowest first, so the order of completion comes from their end times of 0, 100 and
  // 300.
  w.rt().transitions.to(r, tween(300, &TweenParams::alpha, 0.5), [&](const DisplayRef&) { order += "slow;"; });
  w.rt().transitions.to(r, tween(100, &TweenParams::y, 5.0), [&](const DisplayRef&) { order += "fast;"; });
  // Even with no time to run it does not complete inside the call to to(), so a caller can finish
  // its own work first.
  w.rt().transitions.to(r, tween(0, &TweenParams::x, 7.0), [&](const DisplayRef&) { order += "now;"; });
  EXPECT_EQ(order, "");
  w.rt().runPending();
  EXPECT_EQ(order, "now;");
  EXPECT_DOUBLE_EQ(r->x, 7);
  w.h.advance(1000);
  EXPECT_EQ(order, "now;fast;slow;");
}

TEST(Transitions, ACompletionMayRemoveTheObjectAndStartAnother) {
  World w;
  auto r = w.d().newRect(0, 0, 10, 10);
  int second = 0;
  w.rt().transitions.to(r, tween(100, &TweenParams::x, 10.0), [&](const DisplayRef& o) {
    // Starts a second movement on the object and then removes it. The removal ends the new
    // transition before its first step, so x stays at 10 and second at 0.
    w.rt().transitions.to(o, tween(100, &TweenParams::x, 20.0), [&](const DisplayRef&) { ++second; });
    o->removeSelf();
  });
  w.h.advance(1000);
  EXPECT_EQ(second, 0);
  EXPECT_DOUBLE_EQ(r->x, 10);
}

}  // namespace
}  // namespace platform
