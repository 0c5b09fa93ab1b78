// How many decoded pixels the window's pictures may hold at once, and how many they hold now.
#pragma once

namespace platform::sdl {

// The game as shipped holds at most 5.0 M pixels of pictures at once (19 MB: Sea level 5's win and
// the theme's animation on the iPad; 3.1 to 4.0 M on the other devices). The budget is thirteen
// times that, so none of its pictures is ever refused, yet files replaced by the largest a file may
// be (8192 x 4096, 128 MB decoded, each) cannot take gigabytes and freeze a screen for seconds: a
// picture beyond the budget is drawn as the placeholder.
inline constexpr long long kPictureBudgetPixels = 64LL * 1024 * 1024;  // 256 MiB at 4 bytes a pixel

class PictureBudget {
 public:
  explicit PictureBudget(long long pixels = kPictureBudgetPixels) : limit_(pixels) {}
  // Whether `pixels` more fit beside what is held.
  bool fits(long long pixels) const { return pixels >= 0 && pixels <= limit_ - held_; }
  void take(long long pixels) { held_ += pixels; }
  void giveBack(long long pixels) { held_ -= pixels; }
  long long held() const { return held_; }
  long long limit() const { return limit_; }

 private:
  long long limit_;
  long long held_ = 0;
};

}  // namespace platform::sdl
