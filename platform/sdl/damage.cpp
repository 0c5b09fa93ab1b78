// Comparing two frames' drawing lists and merging the changed rectangles.
#include "platform/sdl/damage.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

}  // namespace

bool DrawOp::operator==(const DrawOp& o) const {
  if (kind != o.kind || texture != o.texture || alpha != o.alpha || blend != o.blend || flip != o.flip) return false;
  if (!sameRect(src, o.src) || !sameFRect(area, o.area) || !sameRect(bounds, o.bounds)) return false;
  for (std::size_t i = 0; i < colors.size(); ++i)
    if (!sameColor(colors[i], o.colors[i])) return false;
  return true;
}

SDL_Rect coverOf(const SDL_FRect& r, int margin) {
  const double x0 = std::min<double>(r.x, r.x + r.w), x1 = std::max<double>(r.x, r.x + r.w);
  const double y0 = std::min<double>(r.y, r.y + r.h), y1 = std::max<double>(r.y, r.y + r.h);
  const int ix0 = static_cast<int>(std::floor(x0)) - margin, iy0 = static_cast<int>(std::floor(y0)) - margin;
  const int ix1 = static_cast<int>(std::ceil(x1)) + margin, iy1 = static_cast<int>(std::ceil(y1)) + margin;
  return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

bool intersects(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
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
      if (intersects(rects_[i], cur) || area(u) <= (area(rects_[i]) + area(cur)) * 5 / 4 + 4096) {
        cur = u;
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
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
  std::size_t tail = 0;
  while (tail < common - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  Damage d;
  for (std::size_t i = head; i < before.size() - tail; ++i) d.add(before[i].bounds);
  for (std::size_t i = head; i < now.size() - tail; ++i) d.add(now[i].bounds);
  return d;
}

}  // namespace platform::sdl
