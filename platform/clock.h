// The runtime's clock in milliseconds: virtual under test, the SDL tick clock in a window.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
 public:
  std::int64_t now() const { return now_; }
  // Only the event loop moves time, and only forward.
  void advanceTo(std::int64_t t) { if (t > now_) now_ = t; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace platform
