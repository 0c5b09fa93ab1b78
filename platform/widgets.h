// Widget kit: push buttons with default and pressed images, and an on/off switch.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

struct ButtonOptions {
  std::string defaultFile;
  std::string overFile;          // pressed image; empty: the default image
  double width = 0, height = 0;  // <= 0: the images' own size
  // Called when a touch that began on the button ends on it (phase Ended, target the button).
  std::function<bool(const TouchEvent&)> onRelease;
  // Sees every phase of touches on the button, before onRelease.
  std::function<bool(const TouchEvent&)> onEvent;
  bool isEnabled = true;
};

// A button is a group holding its default and pressed images; it takes the touches it handles.
// "began" on it takes the focus (every later phase of that touch comes to it alone), shows the
// pressed image and calls onEvent; "moved" calls onEvent; "ended" calls onEvent and then, when
// the point is still inside the button and it is enabled, onRelease with the button as target.
// A disabled button calls nothing and consumes nothing, so the touch reaches what lies below.
// Its bounds (for hits) and size are those of the default image.
class Button : public Group {
 public:
  Button(Runtime* rt, ButtonOptions opts);
  Kind kind() const override { return Kind::Button; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return pressed_; }
  bool dispatchTouch(const TouchEvent& e) override;
  Bounds contentBounds() const override;
  double width() const override;
  double height() const override;
  const ButtonOptions& options() const { return opts_; }
  std::shared_ptr<Image> defaultImage() const { return default_; }
  std::shared_ptr<Image> overImage() const { return over_; }

 private:
  friend class Widgets;
  void build();
  void showPressed(bool pressed);
  void onFocusLost() override;
  ButtonOptions opts_;
  bool enabled_ = true, pressed_ = false;
  std::shared_ptr<Image> default_, over_;
};

struct SwitchOptions {
  bool initialSwitchState = false;
  double width = 70, height = 30;
  // Called on press and again on release, with the switch's state at that moment.
  std::function<void(bool isOn)> onPress;
  std::function<void(bool isOn)> onRelease;
};

// On/off switch: a tap flips it; onPress runs at "began" with the new state and onRelease at
// "ended" with the state then. Drawn as a rounded track with a round knob (left off, right on).
class Switch : public Group {
 public:
  Switch(Runtime* rt, SwitchOptions opts);
  Kind kind() const override { return Kind::Switch; }
  bool isOn() const { return on_; }
  void setState(bool on);
  bool dispatchTouch(const TouchEvent& e) override;

 private:
  friend class Widgets;
  void build();
  void repaint();
  double knobInset() const;
  void onFocusLost() override { pressed_ = false; }
  SwitchOptions opts_;
  bool on_ = false;
  bool pressed_ = false;
  std::shared_ptr<Rect> rim_, track_, knobShadow_, knob_;
};

class Widgets {
 public:
  explicit Widgets(Runtime& rt) : rt_(rt) {}
  std::shared_ptr<Button> newButton(const ButtonOptions& opts, const GroupRef& parent = {});
  std::shared_ptr<Switch> newSwitch(const SwitchOptions& opts, const GroupRef& parent = {});

 private:
  Runtime& rt_;
};

}  // namespace platform
