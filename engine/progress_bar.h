// lib_progressbar: a row of blocks, the left part lit, with a highlight band sweeping across it.
#pragma once

#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/timers.h"

namespace platform { class Runtime; }

namespace zumbelo {

class ProgressBar {
 public:
  ProgressBar(platform::Runtime& rt, double width, double height, int blocks, platform::Color cNormal,
              platform::Color cHighlighted, platform::Color cOff);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // Lights the floor of f x n blocks from the left: all at exactly 1, at least one above 0.
  void setProgress(double f);
  // true starts the 200 ms sweep (once), false stops it and leaves the lit blocks plain.
  void animate(bool on);
  // Stops the sweep and removes every block.
  void destroy();

  // The bar itself: a group whose only children are the blocks, positioned by its centre.
  platform::GroupRef group;
  std::vector<std::shared_ptr<platform::Rect>> blocks;  // block 1 first (leftmost)
  double progress = 0;
  int visibleBlocks = 0;
  platform::Color cNormal, cHighlighted, cOff;
  platform::Gradient gLeft, gRight;
  platform::TimerRef progressTimer;  // set while the sweep runs

  int sweepPosition() const { return position_; }

 private:
  void paint(int block, const platform::Fill& fill);  // 1-based; out of range does nothing
  void paintWindow();
  void sweepStep();

  platform::Runtime& rt_;
  int count_ = 0;
  int position_ = 0;
};

using ProgressBarRef = std::shared_ptr<ProgressBar>;

// Makes a bar of `blocks` unlit blocks spanning `width`; the caller puts `group` into its view.
ProgressBarRef createProgressBar(platform::Runtime& rt, double width, double height, int blocks = 25,
                                 platform::Color cNormal = {0, 0, 192, 255},
                                 platform::Color cHighlighted = {0, 0, 255, 255},
                                 platform::Color cOff = platform::Color::grey(128));

}  // namespace zumbelo
