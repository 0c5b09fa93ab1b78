// Push buttons and the on/off switch, built from display objects.
#include "platform/widgets.h"

#include <algorithm>

#include "platform/runtime.h"

namespace platform {

Button::Button(Runtime* rt, ButtonOptions opts) : Group(rt), opts_(std::move(opts)), enabled_(opts_.isEnabled) {}

void Button::build() {
  auto self = std::static_pointer_cast<Group>(shared_from_this());
  Display& d = runtime()->display;
  default_ = d.newImage(opts_.defaultFile, opts_.width, opts_.height, self);
  const std::string& over = opts_.overFile.empty() ? opts_.defaultFile : opts_.overFile;
  over_ = d.newImage(over, opts_.width, opts_.height, self);
  over_->isVisible = false;
}

void Button::setEnabled(bool enabled) {
  if (isRemoved()) return;
  enabled_ = enabled;
  if (!enabled && pressed_) {
    pressed_ = false;
    if (default_) default_->isVisible = true;
    if (over_) over_->isVisible = false;
  }
}

Bounds Button::contentBounds() const {
  // The pressed image may have another size; what is hit is the default image.
  if (default_ && !default_->isRemoved()) return default_->contentBounds();
  return Group::contentBounds();
}

double Button::width() const { return default_ ? default_->width() : 0; }
double Button::height() const { return default_ ? default_->height() : 0; }

void Button::showPressed(bool pressed) {
  if (default_) default_->isVisible = !pressed;
  if (over_) over_->isVisible = pressed;
}

void Button::onFocusLost() {
  pressed_ = false;
  showPressed(false);
}

bool Button::dispatchTouch(const TouchEvent& e) {
  // A disabled button calls nothing and takes nothing: the touch goes on below it.
  if (isRemoved() || !enabled_) return false;
  auto self = shared_from_this();
  TouchEvent ev = e;
  ev.target = self;
  Runtime* rt = runtime();
  switch (e.phase) {
    case Phase::Began:
      pressed_ = true;
      if (rt) rt->display.setFocus(self, e.id);
      showPressed(true);
      if (opts_.onEvent) opts_.onEvent(ev);
      return true;
    case Phase::Moved:
      if (!pressed_) return false;
      showPressed(contentBounds().contains(e.x, e.y));
      if (opts_.onEvent) opts_.onEvent(ev);
      return true;
    case Phase::Ended:
    case Phase::Cancelled: {
      if (!pressed_) return false;
      pressed_ = false;
      showPressed(false);
      // Copies: a handler may remove the button or change its options' owner.
      auto onEvent = opts_.onEvent;
      auto onRelease = opts_.onRelease;
      if (onEvent) onEvent(ev);
      if (e.phase == Phase::Ended && !isRemoved() && enabled_ && contentBounds().contains(e.x, e.y) && onRelease)
        onRelease(ev);
      return true;
    }
  }
  return true;
}

Switch::Switch(Runtime* rt, SwitchOptions opts) : Group(rt), opts_(std::move(opts)), on_(opts_.initialSwitchState) {}

void Switch::build() {
  // A pill-shaped track with a round knob that sits at the left when off and at the right when
  // on: a rim, the coloured track inside it, and the knob over a soft shadow.
  auto self = std::static_pointer_cast<Group>(shared_from_this());
  Display& d = runtime()->display;
  const double w = opts_.width, h = opts_.height;
  const double rim = std::max(1.0, h * 0.06);
  rim_ = d.newRect(0, 0, w, h, self);
  rim_->cornerRadius = h / 2;
  track_ = d.newRect(0, 0, w - 2 * rim, h - 2 * rim, self);
  track_->cornerRadius = (h - 2 * rim) / 2;
  const double knob = h - 2 * knobInset();
  knobShadow_ = d.newRect(0, h * 0.03, knob, knob, self);
  knobShadow_->cornerRadius = knob / 2;
  knobShadow_->setFillColor(0, 0, 0, 60);
  knob_ = d.newRect(0, 0, knob - 2, knob - 2, self);
  knob_->cornerRadius = (knob - 2) / 2;
  repaint();
}

double Switch::knobInset() const { return std::max(2.0, opts_.height * 0.1); }

void Switch::repaint() {
  if (!track_ || !knob_) return;
  rim_->setFillColor(on_ ? Color{52, 168, 83, 255} : Color{150, 150, 158, 255});
  track_->setFillColor(on_ ? Color{76, 217, 100, 255} : Color{214, 214, 220, 255});
  knob_->setFillColor(255, 255, 255);
  // The knob's centre: one inset and half a knob in from the track's end.
  const double knob = opts_.height - 2 * knobInset();
  const double x = (on_ ? 1 : -1) * (opts_.width / 2 - knobInset() - knob / 2);
  knob_->x = x;
  knobShadow_->x = x;
}

void Switch::setState(bool on) {
  if (isRemoved()) return;
  on_ = on;
  repaint();
}

bool Switch::dispatchTouch(const TouchEvent& e) {
  if (isRemoved()) return false;
  auto self = shared_from_this();
  Runtime* rt = runtime();
  switch (e.phase) {
    case Phase::Began: {
      if (rt) rt->display.setFocus(self, e.id);
      pressed_ = true;
      on_ = !on_;
      repaint();
      auto fn = opts_.onPress;
      if (fn) fn(on_);
      return true;
    }
    case Phase::Moved:
      return pressed_;
    case Phase::Ended:
    case Phase::Cancelled: {
      if (!pressed_) return false;
      pressed_ = false;
      auto fn = opts_.onRelease;
      if (fn && e.phase == Phase::Ended) fn(on_);
      return true;
    }
  }
  return true;
}

std::shared_ptr<Button> Widgets::newButton(const ButtonOptions& opts, const GroupRef& parent) {
  auto b = std::make_shared<Button>(&rt_, opts);
  (parent ? parent : rt_.display.stage())->insert(b);
  b->build();
  return b;
}

std::shared_ptr<Switch> Widgets::newSwitch(const SwitchOptions& opts, const GroupRef& parent) {
  auto s = std::make_shared<Switch>(&rt_, opts);
  (parent ? parent : rt_.display.stage())->insert(s);
  s->build();
  return s;
}

}  // namespace platform
