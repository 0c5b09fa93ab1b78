// Comparing two frames' drawing lists and merging the changed rectangles.
#include "platform/sdl/damage.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Finds the screen rectangles that differ between two frames by comparing their drawing
// operations, not their pixels. changedArea() passes the bounds of the operations that differ to a
// Damage, which merges rectangles as they arrive. Clipping waits until rects() is called, so
// stored rectangles may lie partly or wholly off the screen.
bool sameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }
// The smallest rectangle holding both (an empty one adds nothing).
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

bool DrawOp::operator==(const DrawOp& o) const {
  if (kind != o.kind || texture != o.texture || alpha != o.alpha || blend != o.blend || flip != o.flip) return false;
  if (!SDL_RectEquals(&src, &o.src) || !sameFRect(area, o.area) || !SDL_RectEquals(&bounds, &o.bounds)) return false;
  for (std::size_t i = 0; i < colors.size(); ++i)
    if (!sameColor(colors[i], o.colors[i])) return false;
  return true;
}

SDL_Rect coverOf(const SDL_FRect& r, int margin) {
  // A line's width or height may be negative, so the edges are ordered first: x 10.5 with w -4
  // spans 6.5 to 10.5, and a margin of 1 makes that 5 to 12.
  const double x0 = std::min<double>(r.x, r.x + r.w), x1 = std::max<double>(r.x, r.x + r.w);
  const double y0 = std::min<double>(r.y, r.y + r.h), y1 = std::max<double>(r.y, r.y + r.h);
  const int ix0 = static_cast<int>(std::floor(x0)) - margin, iy0 = static_cast<int>(std::floor(y0)) - margin;
  const int ix1 = static_cast<int>(std::ceil(x1)) + margin, iy1 = static_cast<int>(std::ceil(y1)) + margin;
  return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

void Damage::add(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Rect cur = r;
  // Merge while the union costs little more than the parts: fewer, larger rectangles are cheaper
  // to present than many slivers.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      const SDL_Rect u = unite(rects_[i], cur);
      // The flat 4096 lets small rectangles merge across a gap: two of 10 x 10 may merge up to a
      // union of 200 * 5 / 4 + 4096 = 4346 pixels.
      if (SDL_HasIntersection(&rects_[i], &cur) || area(u) <= (area(rects_[i]) + area(cur)) * 5 / 4 + 4096) {
        cur = u;
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        // The grown rectangle may now reach one already passed over, so the scan restarts; each
        // merge removes an entry, so it ends.
        merged = true;
        break;
      }
    }
  }
  rects_.push_back(cur);
}

std::vector<SDL_Rect> Damage::rects(int outW, int outH) const {
  std::vector<SDL_Rect> out;
  const SDL_Rect screen{0, 0, outW, outH};
  SDL_Rect all{0, 0, 0, 0};
  for (const SDL_Rect& r : rects_) {
    SDL_Rect c;
    // Off-screen rectangles are dropped here, so the result can be empty even when empty() is
    // false.
    if (SDL_IntersectRect(&r, &screen, &c) == SDL_TRUE) {
      out.push_back(c);
      all = unite(all, c);
    }
  }
  if (out.size() > kMaxRects) out = {all};
  return out;
}

Damage changedArea(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now) {
  std::size_t head = 0;
  const std::size_t common = std::min(before.size(), now.size());
  while (head < common && before[head] == now[head]) ++head;
  // The tail stops short of the head so that no operation counts twice: from A A to A A A, head is
  // 2 and tail 0, which leaves the third A marked.
  std::size_t tail = 0;
  while (tail < common - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  Damage d;
  for (std::size_t i = head; i < before.size() - tail; ++i) d.add(before[i].bounds);
  for (std::size_t i = head; i < now.size() - tail; ++i) d.add(now[i].bounds);
  return d;
}

}  // namespace platform::sdl
