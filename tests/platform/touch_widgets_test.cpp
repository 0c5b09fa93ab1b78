// Touch dispatch through the display tree, buttons and the on/off switch.
#include <gtest/gtest.h>

#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;

// Gathers the calls of several listeners in one string, so a single comparison checks who was
// called, in which order and with which phase.
struct Probe {
  std::string log;
  TouchListener listener(const std::string& name, bool consume) {
    // Captures the probe by pointer, so the probe must stay in place for as long as its listeners
    // can be called. The name and the answer are copied.
    return [this, name, consume](const TouchEvent& e) {
      log += name + ":" + phaseName(e.phase) + ";";
      return consume;
    };
  }
};

TEST(Touch, TopmostFirstUntilOneConsumes) {
  World w;
  Probe p;
  // Three rectangles cover the same area. The one created last lies on top, so a touch tries them
  // in the reverse of their creation order.
  auto below = w.d().newRect(100, 100, 100, 100);
  auto middle = w.d().newRect(100, 100, 100, 100);
  auto top = w.d().newRect(100, 100, 100, 100);
  below->addTouchListener(p.listener("below", true));
  middle->addTouchListener(p.listener("middle", false));
  top->addTouchListener(p.listener("top", false));
  w.rt().touch(Phase::Began, 100, 100);
  EXPECT_EQ(p.log, "top:began;middle:began;below:began;");
  p.log.clear();
  // The old listener has to go first, since adding one does not replace it. With middle now
  // consuming, the second touch stops there and below hears nothing.
  middle->clearTouchListeners();
  middle->addTouchListener(p.listener("middle", true));
  w.rt().touch(Phase::Began, 100, 100);
  EXPECT_EQ(p.log, "top:began;middle:began;");
}

TEST(Touch, WhatTakesATouch) {
  // A hidden object takes none; one without handling lets it through; a group is a target only
  // with a listener; hit-testable hidden objects take it; the point must be inside the bounds.
  struct Case { const char* name; void (*setup)(DisplayObject& top, Group& g); bool topTakes; };
  // In "moved away" the object covers x from 290 to 310, and in "scaled away" the group's scale of
  // 0.1 brings its centre to 15, so both miss the touch at 150. Being hit-testable overrides the
  // object's own hidden state but not that of its parent.
  const Case cases[] = {
      {"plain", [](DisplayObject&, Group&) {}, true},
      {"hidden", [](DisplayObject& t, Group&) { t.isVisible = false; }, false},
      {"transparent", [](DisplayObject& t, Group&) { t.alpha = 0; }, false},
      {"hidden parent", [](DisplayObject&, Group& g) { g.isVisible = false; }, false},
      {"hidden but hit-testable", [](DisplayObject& t, Group&) { t.isVisible = false; t.isHitTestable = true; }, true},
      {"transparent but hit-testable", [](DisplayObject& t, Group&) { t.alpha = 0; t.isHitTestable = true; }, true},
      {"hit-testable in a hidden parent", [](DisplayObject& t, Group& g) { t.isHitTestable = true; g.isVisible = false; }, false},
      {"no listener", [](DisplayObject& t, Group&) { t.clearTouchListeners(); }, false},
      {"moved away", [](DisplayObject& t, Group&) { t.x = 300; }, false},
      {"scaled away", [](DisplayObject&, Group& g) { g.xScale = 0.1; }, false},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that no change made by one setup reaches the next.
    World w;
    Probe p;
    auto base = w.d().newRect(100, 100, 200, 200);
    // The large rectangle underneath consumes what the upper one lets through, so each case ends
    // with exactly one name in the log.
    base->addTouchListener(p.listener("base", true));
    auto g = w.d().newGroup();
    auto top = w.d().newRect(150, 150, 20, 20, g);
    top->addTouchListener(p.listener("top", true));
    c.setup(*top, *g);
    w.rt().touch(Phase::Began, 150, 150);
    EXPECT_EQ(p.log, c.topTakes ? "top:began;" : "base:began;") << c.name;
  }
}

TEST(Touch, GroupsWithListenersAreTriedAfterTheirChildren) {
  World w;
  Probe p;
  auto g = w.d().newGroup();
  auto child = w.d().newRect(50, 50, 20, 20, g);
  g->addTouchListener(p.listener("group", true));
  child->addTouchListener(p.listener("child", false));
  w.h.tap(50, 50);
  // The child answers false, so each phase goes on to its group, which consumes it.
  EXPECT_EQ(p.log, "child:began;group:began;child:ended;group:ended;");
}

TEST(Touch, ListenerMayRemoveObjectsDuringDispatch) {
  World w;
  Probe p;
  auto below = w.d().newRect(100, 100, 50, 50);
  below->addTouchListener(p.listener("below", true));
  auto top = w.d().newRect(100, 100, 50, 50);
  top->addTouchListener([&](const TouchEvent& e) {
    // The dispatch must keep both objects alive while it walks over them, and must check for
    // removal before each call: below lies under the point but is not called once it is gone.
    e.target->removeSelf();  // itself
    below->removeSelf();     // and the one it would pass to
    return false;
  });
  w.rt().touch(Phase::Began, 100, 100);
  EXPECT_EQ(p.log, "");
  EXPECT_TRUE(top->isRemoved());
}

TEST(Touch, EventCarriesTargetStartAndPhase) {
  World w;
  auto r = w.d().newRect(100, 100, 200, 200);
  std::vector<TouchEvent> seen;
  r->fields["myName"] = std::string("cover");
  r->addTouchListener([&](const TouchEvent& e) { seen.push_back(e); return true; });
  // A rectangle is placed by its centre, so this one reaches from 0 to 200 on both axes and
  // contains the point 90, 95.
  w.h.touch(Phase::Began, 90, 95);
  w.h.touch(Phase::Moved, 120, 130);
  w.h.touch(Phase::Ended, 121, 131);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].target, r);
  EXPECT_EQ(seen[2].target->fieldString("myName"), "cover");
  // The start point is fixed by the Began phase and repeated in the later events, while x and y
  // follow the finger.
  EXPECT_DOUBLE_EQ(seen[2].xStart, 90);
  EXPECT_DOUBLE_EQ(seen[2].yStart, 95);
  EXPECT_DOUBLE_EQ(seen[1].x, 120);
}

// The test framework builds a new fixture object for each test, so the world and the log start
// empty every time.
class Buttons : public ::testing::Test {
 protected:
  World w;
  std::string log;
  // A width and height of 0 mean the size of the images, 80 by 40. Centred at 100, 100, the button
  // then covers x from 60 to 140 and y from 80 to 120.
  std::shared_ptr<Button> make(bool enabled = true, double width = 0, double height = 0) {
    w.png("b/default.png", 80, 40);
    w.png("b/over.png", 80, 40);
    ButtonOptions o;
    o.defaultFile = "b/default.png";
    o.overFile = "b/over.png";
    o.width = width;
    o.height = height;
    o.isEnabled = enabled;
    o.onEvent = [this](const TouchEvent& e) { log += std::string("event:") + phaseName(e.phase) + ";"; return true; };
    o.onRelease = [this](const TouchEvent& e) {
      // The field is read from the event's target at the time of release, so it may be set after
      // the button is made, as is done below.
      log += "release:" + e.target->fieldString("scene") + ";";
      return true;
    };
    auto b = w.rt().widgets.newButton(o);
    b->x = 100;
    b->y = 100;
    b->fields["scene"] = std::string("Theme1");
    return b;
  }
};

TEST_F(Buttons, ReleaseWhenTheTouchEndsOnItWithTheButtonAsTarget) {
  auto b = make();
  EXPECT_DOUBLE_EQ(b->width(), 80);  // the images' own size
  w.h.touch(Phase::Began, 100, 100);
  EXPECT_TRUE(b->isPressed());
  EXPECT_TRUE(b->overImage()->isVisible);
  EXPECT_FALSE(b->defaultImage()->isVisible);
  // Still inside the button, 110 being below 140 and 105 below 120, so it counts as a release.
  // onEvent hears the end before onRelease is called.
  w.h.touch(Phase::Ended, 110, 105);
  EXPECT_EQ(log, "event:began;event:ended;release:Theme1;");
  EXPECT_FALSE(b->overImage()->isVisible);
  EXPECT_TRUE(b->defaultImage()->isVisible);
}

TEST_F(Buttons, NoReleaseWhenTheTouchEndsElsewhereOrBeganElsewhere) {
  auto b = make();
  w.h.touch(Phase::Began, 100, 100);
  w.h.touch(Phase::Moved, 300, 300);
  // The button that took the Began phase keeps the touch wherever it moves, which is why points at
  // 300 still reach it.
  w.h.touch(Phase::Ended, 300, 300);  // ended off the button: it still hears it, no release
  EXPECT_EQ(log, "event:began;event:moved;event:ended;");
  log.clear();
  // Nothing lies at this point, so no object takes the touch, and the button does not even hear
  // the end that falls on it.
  w.h.touch(Phase::Began, 300, 300);
  w.h.touch(Phase::Ended, 100, 100);  // began elsewhere
  EXPECT_EQ(log, "");
}

TEST_F(Buttons, ConsumesItsTouchesSoNothingBelowHearsThem) {
  auto below = w.d().newRect(100, 100, 300, 300);
  // Index 0 is the back of the stage, so the rectangle lies under the button and would hear
  // whatever the button lets through.
  w.d().stage()->insertAt(0, below);
  int belowCount = 0;
  below->addTouchListener([&](const TouchEvent&) { ++belowCount; return true; });
  make();
  w.h.tap(100, 100);
  EXPECT_EQ(belowCount, 0);
  EXPECT_EQ(log, "event:began;event:ended;release:Theme1;");
}

TEST_F(Buttons, DisabledCallsNothingAndLetsTouchesThroughUntilEnabled) {
  auto below = w.d().newRect(100, 100, 300, 300);
  w.d().stage()->insertAt(0, below);
  int belowCount = 0;
  below->addTouchListener([&](const TouchEvent&) { ++belowCount; return true; });
  auto b = make(false, 120, 60);
  EXPECT_DOUBLE_EQ(b->width(), 120);  // a given size
  w.h.tap(100, 100);
  EXPECT_EQ(log, "");
  // A tap is two events, Began and Ended, so one that passes through counts 2. The count stays at
  // 2 once the button is enabled and consumes its touches.
  EXPECT_EQ(belowCount, 2);
  b->setEnabled(true);
  w.h.tap(100, 100);
  EXPECT_EQ(log, "event:began;event:ended;release:Theme1;");
  EXPECT_EQ(belowCount, 2);
  // Disabled in the middle of a press: no release.
  log.clear();
  w.h.touch(Phase::Began, 100, 100);
  // Disabling drops the press under way: the Ended that follows calls neither onEvent nor
  // onRelease.
  b->setEnabled(false);
  w.h.touch(Phase::Ended, 100, 100);
  EXPECT_EQ(log, "event:began;");
}

TEST_F(Buttons, ReleaseHandlerMayRemoveTheButton) {
  auto b = make();
  ButtonOptions o = b->options();
  // The options are built by a lambda called on the spot. It copies the first button's options for
  // their images, replaces the release handler and clears onEvent, so the log holds nothing but
  // what the release wrote.
  auto victim = w.rt().widgets.newButton([&] {
    ButtonOptions v = o;
    // The button is removed while its own touch handling is still running, so that code must keep
    // it alive until the handler has returned.
    v.onRelease = [&](const TouchEvent& e) { e.target->removeSelf(); log += "gone;"; return true; };
    v.onEvent = nullptr;
    return v;
  }());
  victim->x = 200;
  victim->y = 200;
  w.h.tap(200, 200);
  EXPECT_EQ(log, "gone;");
  EXPECT_TRUE(victim->isRemoved());
  w.h.tap(200, 200);
  EXPECT_EQ(log, "gone;");
}

TEST_F(Buttons, APressCutShortByASceneChangeOrAModalOverlayNeverReleasesLater) {
  // The press began on the button, but its end never reached it: a scene change dropped it, or
  // a modal overlay came up over the button. A later touch that merely ends on it is no release.
  struct Empty : Scene {};
  w.rt().scenes.registerScene("level", [](Runtime&) { return std::make_unique<Empty>(); });
  w.rt().scenes.registerScene("timeOver", [](Runtime&) { return std::make_unique<Empty>(); });
  w.rt().scenes.gotoScene("level");
  w.h.advance(0);
  // Both ways of losing the end of a press go through the same steps, so the checks at the end are
  // shared.
  for (const char* cut : {"scene change", "modal overlay"}) {
    auto b = make();
    w.rt().scenes.sceneLayer()->insert(b);  // under any overlay
    log.clear();
    w.h.touch(Phase::Began, 100, 100);
    // Turned into a string first, because comparing two char pointers would compare addresses and
    // not text.
    if (std::string(cut) == "scene change")
      w.rt().scenes.gotoScene("timeOver", "fade", 100);
    else
      w.rt().scenes.showOverlay("timeOver", {"", 0, true, {}});
    // This end does not reach the button, so the log stays at "event:began;". The step after it
    // covers the 100 ms of the fade.
    w.h.touch(Phase::Ended, 100, 100);
    w.h.advance(100);
    if (std::string(cut) == "scene change") w.rt().scenes.sceneLayer()->insert(b);  // back in sight
    // Runs in the scene change case too, where no overlay was opened, so the call has to accept
    // that.
    w.rt().scenes.hideOverlay();
    w.h.advance(0);
    EXPECT_FALSE(b->isPressed()) << cut;
    EXPECT_TRUE(b->defaultImage()->isVisible) << cut;
    // Begins on empty space and ends on the button. A pressed state left over from the lost touch
    // would turn this end into a release.
    w.h.touch(Phase::Began, 300, 300);
    w.h.touch(Phase::Ended, 100, 100);
    EXPECT_EQ(log, "event:began;") << cut;
    // Taken away so that the next pass, which makes its own button at the same place, does not
    // have two of them there.
    b->removeSelf();
  }
}

TEST(Switches, TapFlipsAndReportsTheStateAtPressAndRelease) {
  World w;
  std::string log;
  SwitchOptions o;
  o.initialSwitchState = true;
  o.width = 100;
  o.height = 40;
  // The handlers get the state after the flip. The switch starts on, so the first tap reports off
  // at the press and again at the release.
  o.onPress = [&](bool on) { log += std::string("press:") + (on ? "on" : "off") + ";"; };
  o.onRelease = [&](bool on) { log += std::string("release:") + (on ? "on" : "off") + ";"; };
  auto s = w.rt().widgets.newSwitch(o);
  s->x = 160;
  s->y = 240;
  EXPECT_TRUE(s->isOn());
  w.h.tap(160, 240);
  EXPECT_FALSE(s->isOn());
  // Inside as well: 100 by 40 around 160, 240 covers x from 110 to 210 and y from 220 to 260.
  w.h.tap(190, 250);
  EXPECT_TRUE(s->isOn());
  EXPECT_EQ(log, "press:off;release:off;press:on;release:on;");
  w.h.tap(10, 10);  // outside
  EXPECT_TRUE(s->isOn());
  // Setting the state from code calls neither handler, so the log compared below is the same as
  // before.
  s->setState(false);  // quietly
  EXPECT_FALSE(s->isOn());
  EXPECT_EQ(log, "press:off;release:off;press:on;release:on;");
}

}  // namespace
}  // namespace platform
