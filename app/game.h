// The game's state for one run: the platform runtime plus the globals the screens share.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/device.h"
#include "app/playing_level.h"
#include "platform/runtime.h"
#include "settings/settings.h"

namespace zumbelo {

// Every scene holds a reference to this context, and the runtime outlives it: so the context
// unloads every scene of the runtime, and drops the listeners it added, before it goes.
class Game {
 public:
  explicit Game(platform::Runtime& rt);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Runtime& rt;

  // The settings store, opened on its first use from anywhere.
  Settings& settings();

  // The device globals: the model, and whether the device is a tall iPhone. The screen never
  // changes in a run, so they are worked out from it when asked, never kept as copies.
  const std::string& targetDevice() const { return rt.display.screen().model; }
  bool isTall() const;
  double W_ = 0, H_ = 0;  // half the content width and height
  void setHalfContentSize();  // W_ and H_
  DeviceClass deviceClass() const;
  Layout layout() const { return layoutOf(deviceClass()); }
  bool isIPadClass() const { return deviceClass() == DeviceClass::IPad; }
  double contentWidth() const { return rt.display.contentWidth(); }
  double contentHeight() const { return rt.display.contentHeight(); }

  // What the level on the board shares with the overlay over it and with the levels after it.
  PlayingLevel playingLevel;

  // A configuration value by key, with its key kept beside it so it is never logged.
  platform::Secret secret(const std::string& key) const;
  bool isAndroid() const { return rt.display.screen().platformName == "Android"; }
  void log(const std::string& line) { rt.system.log(line); }
  // A low-RAM warning listener for as long as this context lives.
  void addLowMemoryListener(std::function<void()> fn);

 private:
  std::unique_ptr<Settings> settings_;
  std::vector<int> listeners_;
};

}  // namespace zumbelo
