// The countdown bar: block geometry, lighting by fraction, and the highlight sweep.
#include "engine/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace zumbelo {

namespace {
constexpr std::int64_t kSweepIntervalMs = 200;
}

ProgressBar::ProgressBar(platform::Runtime& rt, double width, double height, int n, platform::Color normal,
                         platform::Color highlighted, platform::Color off)
    : cNormal(normal), cHighlighted(highlighted), cOff(off), rt_(rt), count_(std::max(0, n)) {
  gLeft = platform::Gradient{cHighlighted, cNormal, "left"};
  gRight = platform::Gradient{cHighlighted, cNormal, "right"};
  group = rt.display.newGroup();
  if (count_ == 0) return;
  // n blocks of 0.75 u and n - 1 gaps of 0.25 u span the width exactly.
  const double unit = width / (count_ - 0.25);
  const double blockWidth = 0.75 * unit;
  for (int i = 1; i <= count_; ++i) {
    auto block = rt.display.newRect(0, 0, blockWidth, height, group);
    // Laid out around the group's origin, so the group's position is the bar's centre.
    block->x = -width / 2 + (i - 1) * unit + blockWidth / 2;
    block->y = 0;
    block->setFill(cOff);
    blocks.push_back(block);
  }
}

ProgressBar::~ProgressBar() { platform::Timers::cancel(progressTimer); }

void ProgressBar::paint(int block, const platform::Fill& fill) {
  if (block < 1 || block > static_cast<int>(blocks.size())) return;
  blocks[block - 1]->setFill(fill);
}

void ProgressBar::setProgress(double f) {
  progress = f;
  int lit = static_cast<int>(std::floor(f * count_));
  if (f == 1) {
    lit = count_;
  } else if (f > 0) {
    lit = std::max(lit, 1);
  }
  // A fraction outside 0..1 lights no more than every block and no fewer than none.
  visibleBlocks = std::clamp(lit, 0, count_);
  const platform::Fill litFill{cNormal}, offFill{cOff};
  for (int i = 1; i <= count_; ++i) paint(i, i <= visibleBlocks ? litFill : offFill);
  if (progressTimer || position_ != 0) paintWindow();
}

void ProgressBar::paintWindow() {
  const int p = position_;
  const platform::Fill window[5] = {cNormal, gRight, cHighlighted, gLeft, cNormal};
  for (int j = 0; j < 5; ++j) {
    const int block = p - 4 + j;
    if (block >= 1 && block <= visibleBlocks) paint(block, window[j]);
  }
}

void ProgressBar::sweepStep() {
  ++position_;
  paintWindow();
  if (position_ > visibleBlocks + 4) position_ = 1;
}

void ProgressBar::animate(bool on) {
  if (on) {
    if (progressTimer) return;
    // The group owns the sweep, so a bar removed with its view stops sweeping with it.
    progressTimer = rt_.timers.performWithDelay(kSweepIntervalMs, [this]() { sweepStep(); }, 0, group);
    return;
  }
  if (!progressTimer) return;
  progressTimer->cancel();
  progressTimer.reset();
  for (int i = 1; i <= visibleBlocks; ++i) paint(i, cNormal);
}

void ProgressBar::destroy() {
  animate(false);
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) (*it)->removeSelf();
  blocks.clear();
}

ProgressBarRef createProgressBar(platform::Runtime& rt, double width, double height, int blocks,
                                 platform::Color cNormal, platform::Color cHighlighted, platform::Color cOff) {
  return std::make_shared<ProgressBar>(rt, width, height, blocks, cNormal, cHighlighted, cOff);
}

}  // namespace zumbelo
