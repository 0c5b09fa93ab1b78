// System answers in a window: alerts kept for the window to draw, web addresses, local time.
#pragma once

#include <functional>
#include <string>

#include "platform/system.h"

namespace platform::sdl {

class SdlSystem : public SystemBackend {
 public:
  using Logger = std::function<void(const std::string&)>;
  void setLogger(Logger log) { log_ = std::move(log); }

  // The window draws the open alerts of System::openAlerts(); this only asks for a repaint.
  void showAlert(const Alert& a) override;
  bool openURL(const std::string& url) override;
  LocalTime localTime() override;

  // Set when an alert was shown since the last call.
  bool takeAlertShown() { bool s = alertShown_; alertShown_ = false; return s; }

 private:
  Logger log_;
  bool alertShown_ = false;
};

}  // namespace platform::sdl
