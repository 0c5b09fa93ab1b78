// The frame recorder: the display tree walked in draw order into drawing operations, drawn whole or where they changed.
#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/image_file.h"
#include "platform/sdl/pictures.h"
#include "platform/widgets.h"

namespace platform::sdl {

namespace {

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

SDL_Color color(const Color& c, double alpha) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; }

Uint8 mix(Uint8 a, Uint8 b, double t) { return byte(a + (b - a) * t); }

}  // namespace

ScreenFit ScreenFit::fit(int outW, int outH, int deviceW, int deviceH) {
  ScreenFit f;
  if (deviceW <= 0 || deviceH <= 0 || outW <= 0 || outH <= 0) return f;
  f.scale = std::min(static_cast<double>(outW) / deviceW, static_cast<double>(outH) / deviceH);
  f.offsetX = (outW - deviceW * f.scale) / 2;
  f.offsetY = (outH - deviceH * f.scale) / 2;
  return f;
}

void outputToContent(const Display& d, const ScreenFit& f, double ox, double oy, double& cx, double& cy) {
  d.pixelToContent((ox - f.offsetX) / f.scale, (oy - f.offsetY) / f.scale, cx, cy);
}

void contentToOutput(const Display& d, const ScreenFit& f, double cx, double cy, double& ox, double& oy) {
  double px = 0, py = 0;
  d.contentToPixel(cx, cy, px, py);
  ox = f.offsetX + f.scale * px;
  oy = f.offsetY + f.scale * py;
}

Renderer::Renderer(SDL_Renderer* r, FontBook& fonts, PictureStore* pictures, long long pictureBudget)
    : r_(r), textures_(r, fonts, pictures, pictureBudget) {}

Renderer::~Renderer() = default;

// ---- Frames: write down, compare, draw ----

void Renderer::record(Runtime& rt) {
  textures_.beginFrame();
  animating_ = false;
  ops_.clear();
  opTextures_.clear();
  const Display& d = rt.display;
  SDL_GetRendererOutputSize(r_, &outW_, &outH_);
  fit_ = ScreenFit::fit(outW_, outH_, d.screen().pixelWidth, d.screen().pixelHeight);
  k_ = fit_.scale * d.scale();
  bx_ = fit_.offsetX + fit_.scale * d.originX();
  by_ = fit_.offsetY + fit_.scale * d.originY();
  // Outside the device's screen nothing shows; inside it, objects beyond the content area do.
  screen_ = {static_cast<int>(std::lround(fit_.offsetX)), static_cast<int>(std::lround(fit_.offsetY)),
             static_cast<int>(std::lround(d.screen().pixelWidth * fit_.scale)),
             static_cast<int>(std::lround(d.screen().pixelHeight * fit_.scale))};
  comingLeft_ = false;
  if (GroupRef stage = d.stage()) {
    // Sheets new in this frame start decoding before anything else is drawn, so that their
    // worker runs while the frame's other pictures are decoded.
    startSheets(rt, *stage);
    preparing_ = rt.scenes.transitionRunning();
    prepareStart_ = SDL_GetPerformanceCounter();
    prepared_ = 0;
    Xform root;
    walk(rt, *stage, root);
    // Images the game said are coming with no fade before them: made ahead where they will show,
    // a few a frame, after what this frame draws.
    for (const Display::ComingImage& c : d.comingImages())
      if (c.until > rt.clock.now() && !prepareImage(rt, *c.image, Xform{}.of(*c.image))) comingLeft_ = true;
  }
  // Sprites whose frames were still decoding: drawn now into the places kept for them.
  for (const Pending& p : pending_) {
    const std::size_t before = ops_.size();
    drawSprite(rt, *p.sprite, p.x, true);
    if (ops_.size() == before + 1) {
      ops_[p.op] = ops_.back();
      opTextures_[p.op] = opTextures_.back();
    }
    ops_.resize(before);
    opTextures_.resize(before);
  }
  pending_.clear();
  alert_.record(rt, fit_, textures_, *this);
}

void Renderer::execute(const SDL_Rect& area) {
  // The area goes black first: the letterbox bars, and whatever drew there before.
  SDL_RenderSetClipRect(r_, &area);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderFillRect(r_, &area);
  SDL_Rect clip{};
  if (SDL_IntersectRect(&area, &screen_, &clip) == SDL_TRUE) {
    SDL_RenderSetClipRect(r_, &clip);
    for (std::size_t i = 0; i < ops_.size(); ++i)
      if (SDL_HasIntersection(&ops_[i].bounds, &clip)) run(ops_[i], opTextures_[i]);
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

void Renderer::run(const DrawOp& op, SDL_Texture* tex) {
  switch (op.kind) {
    case DrawOp::Kind::Copy: {
      if (!tex) return;
      const SDL_Color& tint = op.colors[0];
      SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(tex, op.alpha);
      SDL_SetTextureBlendMode(tex, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      const SDL_Rect dst{static_cast<int>(op.area.x), static_cast<int>(op.area.y), static_cast<int>(op.area.w),
                         static_cast<int>(op.area.h)};
      if (op.flip) SDL_RenderCopyEx(r_, tex, &op.src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(op.flip));
      else SDL_RenderCopy(r_, tex, &op.src, &dst);
      break;
    }
    case DrawOp::Kind::Fill: {
      const SDL_Color& c = op.colors[0];
      SDL_SetRenderDrawBlendMode(r_, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(r_, &op.area);
      break;
    }
    case DrawOp::Kind::Gradient: {
      // One strip of one colour per output row (or column): every pixel's colour follows from its
      // own row alone, whatever part of the rectangle is being redrawn.
      const SDL_Color tl = op.colors[0], tr = op.colors[1], bl = op.colors[3];
      const bool rows = tl.r == tr.r && tl.g == tr.g && tl.b == tr.b && tl.a == tr.a;
      const int x0 = static_cast<int>(op.area.x), y0 = static_cast<int>(op.area.y);
      const int w = static_cast<int>(op.area.w), h = static_cast<int>(op.area.h);
      const int n = rows ? h : w;
      const SDL_Color from = tl, to = rows ? bl : tr;
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
      for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        SDL_SetRenderDrawColor(r_, mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t),
                               mix(from.a, to.a, t));
        const SDL_Rect strip = rows ? SDL_Rect{x0, y0 + i, w, 1} : SDL_Rect{x0 + i, y0, 1, h};
        SDL_RenderFillRect(r_, &strip);
      }
      break;
    }
    case DrawOp::Kind::Line: {
      // Whole pixels along the full line: a clipped redraw of part of it draws the same ones.
      const SDL_Color& c = op.colors[0];
      SDL_SetRenderDrawBlendMode(r_, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
      const double dx = op.area.w, dy = op.area.h;
      const int n = static_cast<int>(std::max(std::fabs(dx), std::fabs(dy))) + 1;
      std::vector<SDL_Point> pts(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        pts[static_cast<std::size_t>(i)] = {static_cast<int>(std::floor(op.area.x + dx * t)),
                                            static_cast<int>(std::floor(op.area.y + dy * t))};
      }
      SDL_RenderDrawPoints(r_, pts.data(), n);
      break;
    }
  }
}

void Renderer::endFrame(bool drawnWhole) {
  // This frame's list is what the next one is compared with.
  lastOps_.swap(ops_);
  opTextures_.clear();
  lastOutW_ = outW_;
  lastOutH_ = outH_;
  drawnWhole_ = drawnWhole;
  textures_.endFrame();
}

void Renderer::draw(Runtime& rt) {
  record(rt);
  execute({0, 0, outW_, outH_});
  endFrame(true);
}

std::vector<SDL_Rect> Renderer::drawChanges(Runtime& rt, bool whole) {
  record(rt);
  const SDL_Rect all{0, 0, outW_, outH_};
  std::vector<SDL_Rect> rects;
  if (whole || outW_ != lastOutW_ || outH_ != lastOutH_) {
    execute(all);
    rects = {all};
  } else {
    rects = changedArea(lastOps_, ops_).rects(outW_, outH_);
    for (const SDL_Rect& r : rects) execute(r);
    if (drawnWhole_) rects = {all};  // draw() drew all of it since the last present
  }
  endFrame(false);
  return rects;
}

// ---- The display tree ----

Renderer::Xform Renderer::Xform::of(const DisplayObject& o) const {
  Xform x;
  x.tx = tx + sx * o.x;
  x.ty = ty + sy * o.y;
  x.sx = sx * o.xScale;
  x.sy = sy * o.yScale;
  x.alpha = alpha * std::clamp(o.alpha, 0.0, 1.0);
  x.placed = placed && o.isVisible && x.sx != 0 && x.sy != 0;
  x.shown = x.placed && x.alpha > 0;
  return x;
}

void Renderer::walk(Runtime& rt, const DisplayObject& o, const Xform& p) {
  if (o.isRemoved()) return;
  const Xform x = p.of(o);

  switch (o.kind()) {
    case Kind::Group:
    case Kind::Button:
    case Kind::Switch: {
      // Buttons and switches are groups of images and rectangles: their children draw them.
      const auto& g = static_cast<const Group&>(o);
      for (const DisplayRef& c : g.children())
        if (c) walk(rt, *c, x);
      break;
    }
    case Kind::Image: {
      const auto& img = static_cast<const Image&>(o);
      if (x.shown) drawImage(rt, img, x);
      else if (x.placed && preparing_) prepareImage(rt, img, x);
      else textures_.keep(textures_.fullPath(rt, img.resolvedPath().empty() ? img.path() : img.resolvedPath()));
      break;
    }
    case Kind::Text:
      if (x.shown) drawText(static_cast<const Text&>(o), x);
      break;
    case Kind::Rect:
      if (x.shown) drawRect(static_cast<const Rect&>(o), x);
      break;
    case Kind::Sprite: {
      const auto& s = static_cast<const Sprite&>(o);
      if (x.shown) {
        drawSprite(rt, s, x);
      } else if (s.sheet()) {
        // A hidden sprite keeps its sheet, as a hidden image keeps its picture.
        const ImageSheet& sh = *s.sheet();
        textures_.keep(sheetKey(textures_.fullPath(rt, sh.resolvedPath.empty() ? sh.path : sh.resolvedPath), sh));
      }
      break;
    }
  }
}

void Renderer::toOutput(const Xform& x, double lx0, double ly0, double lx1, double ly1, BoxRect& out,
                        bool& flipX, bool& flipY) const {
  double ax = bx_ + k_ * (x.tx + x.sx * lx0), bxp = bx_ + k_ * (x.tx + x.sx * lx1);
  double ay = by_ + k_ * (x.ty + x.sy * ly0), byp = by_ + k_ * (x.ty + x.sy * ly1);
  flipX = ax > bxp;
  flipY = ay > byp;
  out = {std::min(ax, bxp), std::min(ay, byp), std::max(ax, bxp), std::max(ay, byp)};
}

SDL_Rect Renderer::snapped(const BoxRect& dst) {
  // Snap to whole pixels: edges shared by neighbouring objects meet without gaps or overlaps.
  SDL_Rect d{static_cast<int>(std::lround(dst.x0)), static_cast<int>(std::lround(dst.y0)), 0, 0};
  d.w = static_cast<int>(std::lround(dst.x1)) - d.x;
  d.h = static_cast<int>(std::lround(dst.y1)) - d.y;
  return d;
}

void Renderer::blit(Texture& t, const SDL_Rect* src, const BoxRect& dst, bool flipX, bool flipY, double alpha,
                    SDL_Color tint) {
  const SDL_Rect d = snapped(dst);
  if (d.w <= 0 || d.h <= 0 || (!t.tex && !t.dropped)) return;
  const Uint8 a = byte(alpha * 255);
  SDL_Rect s = src ? *src : SDL_Rect{0, 0, t.w, t.h};
  const std::uint8_t flip = static_cast<std::uint8_t>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
  DrawOp op;
  op.kind = DrawOp::Kind::Copy;
  op.texture = t.serial;
  op.src = s;
  op.flip = flip;
  SDL_Texture* tex = nullptr;
  if (DrawnCopy* c = textures_.drawnCopy(t, s, d, flip)) {
    tex = c->tex.get();
    op.texture = c->serial;
    op.src = {0, 0, d.w, d.h};
    op.flip = 0;
  } else if (textures_.ensureOriginal(t)) {
    tex = t.tex.get();
  } else {
    return;
  }
  op.area = {static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.w), static_cast<float>(d.h)};
  op.colors[0] = tint;
  op.alpha = a;
  op.blend = !(t.opaque && a == 255);
  op.bounds = d;
  ops_.push_back(op);
  opTextures_.push_back(tex);
}

void Renderer::fill(const SDL_FRect& r, SDL_Color c, bool blend) {
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.area = r;
  op.colors[0] = c;
  op.blend = blend;
  op.bounds = coverOf(r, 1);
  ops_.push_back(op);
  opTextures_.push_back(nullptr);
}

void Renderer::line(float x0, float y0, float x1, float y1, SDL_Color c) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.area = {x0, y0, x1 - x0, y1 - y0};
  op.colors[0] = c;
  op.blend = c.a != 255;
  op.bounds = coverOf(op.area, 1);
  ops_.push_back(op);
  opTextures_.push_back(nullptr);
}

void Renderer::image(Texture& t, const BoxRect& dst, SDL_Color tint) { blit(t, nullptr, dst, false, false, 1, tint); }

void Renderer::placeholder(const BoxRect& dst, double alpha) {
  // Magenta and black squares with a cross: a missing picture is plain to see, at its size.
  double w = dst.x1 - dst.x0, h = dst.y1 - dst.y0;
  if (w < 1 || h < 1) return;
  int nx = std::clamp(static_cast<int>(w / 16), 1, 16), ny = std::clamp(static_cast<int>(h / 16), 1, 16);
  Uint8 a = byte(alpha * 255);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      SDL_FRect c{static_cast<float>(dst.x0 + w * i / nx), static_cast<float>(dst.y0 + h * j / ny),
                  static_cast<float>(w / nx), static_cast<float>(h / ny)};
      fill(c, (i + j) % 2 == 0 ? SDL_Color{255, 0, 255, a} : SDL_Color{0, 0, 0, a}, a != 255);
    }
  float x0 = static_cast<float>(dst.x0), y0 = static_cast<float>(dst.y0);
  float x1 = static_cast<float>(dst.x1 - 1), y1 = static_cast<float>(dst.y1 - 1);
  line(x0, y0, x1, y1, {255, 255, 255, a});
  line(x0, y1, x1, y0, {255, 255, 255, a});
}

// ---- Sheets ----

void Renderer::startSheets(Runtime& rt, const DisplayObject& o) {
  if (o.isRemoved() || !o.isVisible) return;
  if (o.kind() == Kind::Sprite) {
    const auto& sp = static_cast<const Sprite&>(o);
    if (sp.sheet() && !sp.sheet()->missing) textures_.sheetTexture(rt, *sp.sheet(), sp.sequence().loopCount > 0);
    return;
  }
  if (o.kind() == Kind::Group || o.kind() == Kind::Button || o.kind() == Kind::Switch)
    for (const DisplayRef& c : static_cast<const Group&>(o).children())
      if (c) startSheets(rt, *c);
}

// ---- Each kind of object ----

void Renderer::drawImage(Runtime& rt, const Image& img, const Xform& x) {
  double w = img.width(), h = img.height();
  BoxRect dst;
  bool fx = false, fy = false;
  toOutput(x, -w / 2, -h / 2, w / 2, h / 2, dst, fx, fy);
  const std::string& path = img.resolvedPath().empty() ? img.path() : img.resolvedPath();
  if (img.missing()) {  // the display layer has said so in the log already
    placeholder(dst, x.alpha);
    return;
  }
  if (Texture* t = textures_.picture(rt, path)) blit(*t, nullptr, dst, fx, fy, x.alpha);
  else placeholder(dst, x.alpha);
}

bool Renderer::prepareImage(Runtime& rt, const Image& img, const Xform& x) {
  const std::string& path = img.resolvedPath().empty() ? img.path() : img.resolvedPath();
  const std::string full = textures_.fullPath(rt, path);
  textures_.keep(full);
  if (img.missing()) return true;
  Texture* held = textures_.held(full);
  if (held && !held->tex && !held->dropped) return true;  // refused or unreadable: said when it shows
  double w = img.width(), h = img.height();
  BoxRect dst;
  bool fx = false, fy = false;
  toOutput(x, -w / 2, -h / 2, w / 2, h / 2, dst, fx, fy);
  const SDL_Rect d = snapped(dst);
  if (d.w <= 0 || d.h <= 0) return true;
  const std::uint8_t flip = static_cast<std::uint8_t>((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
  if (held) {
    const SDL_Rect s{0, 0, held->w, held->h};
    if (textures_.hasCopy(*held, s, d, flip) || !textures_.needsCopy(s, d, flip)) {
      textures_.drawnCopy(*held, s, d, flip);  // keeps the one made
      return true;
    }
  }
  // One thing made a frame at least (a texture or a copy), more while the frame stays short.
  const auto mayMake = [&] {
    const double spentMs = static_cast<double>(SDL_GetPerformanceCounter() - prepareStart_) * 1000.0 /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    if (prepared_ > 0 && spentMs >= kPrepareMs) return false;
    ++prepared_;
    return true;
  };
  if (!held) {
    PictureStore& pictures = textures_.pictures();
    const ImageHeader header = pictures.header(full);
    const bool smaller = header.status == ImageHeader::Status::Ok &&
                         static_cast<long long>(d.w) * d.h < static_cast<long long>(header.width) * header.height;
    if (!flip && textures_.linear() && smaller) {
      // Drawn smaller than its file: the store's worker makes the copy at this size too, and it
      // alone becomes a texture once it is there (the picture is not kept beside it).
      pictures.wantCopy(full, d.w, d.h);
      if (pictures.ahead(full) && !pictures.ready(full)) return false;
    }
    if (!mayMake()) return false;
    // A picture drawn larger is made here, its texture in this frame, its copy in a later one.
    Texture* t = textures_.picture(rt, path);
    if (!t || !textures_.needsCopy(SDL_Rect{0, 0, t->w, t->h}, d, flip)) return true;
    if (!mayMake()) return false;
  }
  if (Texture* t = textures_.picture(rt, path)) textures_.drawnCopy(*t, SDL_Rect{0, 0, t->w, t->h}, d, flip);
  return true;
}

void Renderer::drawText(const Text& t, const Xform& x) {
  if (t.text.empty()) return;
  double size = t.fontSize * std::fabs(x.sy) * k_;
  int px = static_cast<int>(std::lround(size));
  if (px < 1) return;
  Texture* tex = textures_.text(t.text, t.font, px, 0);
  if (!tex) {
    // No font to draw it in (said once by the font book): its place shows, as a missing picture's.
    const double w = t.width(), h = t.height();
    BoxRect dst;
    bool fx = false, fy = false;
    toOutput(x, -w / 2, -h / 2, w / 2, h / 2, dst, fx, fy);
    placeholder(dst, x.alpha * t.color.a / 255);
    return;
  }
  // The texture is at a whole size; stretch it to the exact one around the reference point.
  double ratio = size / px;
  double cx = bx_ + k_ * x.tx, cy = by_ + k_ * x.ty;
  double w = tex->w * ratio * std::fabs(x.sx / x.sy), h = tex->h * ratio;
  blit(*tex, nullptr, {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2}, false, false, x.alpha * t.color.a / 255,
       {byte(t.color.r), byte(t.color.g), byte(t.color.b), 255});
}

void Renderer::drawRect(const Rect& r, const Xform& x) {
  double w = r.width(), h = r.height();
  BoxRect dst;
  bool fx = false, fy = false;
  toOutput(x, -w / 2, -h / 2, w / 2, h / 2, dst, fx, fy);
  float x0 = static_cast<float>(std::round(dst.x0)), y0 = static_cast<float>(std::round(dst.y0));
  float x1 = static_cast<float>(std::round(dst.x1)), y1 = static_cast<float>(std::round(dst.y1));
  if (x1 <= x0 || y1 <= y0) return;
  if (const auto* c = std::get_if<Color>(&r.fill)) {
    Uint8 a = byte(c->a * x.alpha);
    if (a == 0) return;
    const double radius = std::min(r.cornerRadius * std::fabs(x.sx) * k_, std::min(x1 - x0, y1 - y0) / 2.0);
    if (radius >= 0.5) {
      if (Texture* mask = textures_.roundedMask(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0), radius)) {
        blit(*mask, nullptr, {x0, y0, x1, y1}, false, false, a / 255.0, {byte(c->r), byte(c->g), byte(c->b), 255});
        return;
      }
    }
    fill({x0, y0, x1 - x0, y1 - y0}, {byte(c->r), byte(c->g), byte(c->b), a}, a != 255);
    return;
  }
  const auto& g = std::get<Gradient>(r.fill);
  // Corners: top-left, top-right, bottom-right, bottom-left, coloured by where the direction runs.
  // A flipped rectangle turns its gradient with it.
  Color tl = g.from, tr = g.from, br = g.to, bl = g.to;  // "down"
  if (g.direction == "up") { tl = tr = g.to; br = bl = g.from; }
  else if (g.direction == "right") { tl = bl = g.from; tr = br = g.to; }
  else if (g.direction == "left") { tl = bl = g.to; tr = br = g.from; }
  if (fx) { std::swap(tl, tr); std::swap(bl, br); }
  if (fy) { std::swap(tl, bl); std::swap(tr, br); }
  DrawOp op;
  op.kind = DrawOp::Kind::Gradient;
  op.area = {x0, y0, x1 - x0, y1 - y0};
  op.colors = {color(tl, x.alpha), color(tr, x.alpha), color(br, x.alpha), color(bl, x.alpha)};
  op.blend = true;
  op.bounds = coverOf(op.area, 0);
  ops_.push_back(op);
  opTextures_.push_back(nullptr);
}

void Renderer::drawSprite(Runtime& rt, const Sprite& s, const Xform& x, bool waitNow) {
  const ImageSheetRef& sheet = s.sheet();
  if (!sheet) return;
  if (s.isPlaying()) animating_ = true;
  const int frame = s.frame();
  if (frame < 1 || frame > sheet->frameCount()) return;
  // The untrimmed box is centred on the sprite; the frame's rectangle sits inside it.
  const double boxW = sheet->boxWidth(frame), boxH = sheet->boxHeight(frame);
  const SourceRect place = sheet->placeInBox(frame);
  BoxRect box, dst;
  bool fx = false, fy = false;
  toOutput(x, -boxW / 2, -boxH / 2, boxW / 2, boxH / 2, box, fx, fy);
  const double lx0 = -boxW / 2 + place.x, ly0 = -boxH / 2 + place.y;
  toOutput(x, lx0, ly0, lx0 + place.width, ly0 + place.height, dst, fx, fy);
  if (!sheet->missing && !waitNow && !textures_.frameArrived(rt, s, frame)) {
    // Its frame is still being decoded: its place in the frame is kept, and it is drawn there once
    // the rest of the frame is written down, so the decoding runs meanwhile.
    pending_.push_back({ops_.size(), &s, x});
    ops_.emplace_back();
    opTextures_.push_back(nullptr);
    return;
  }
  Texture* t = sheet->missing ? nullptr : textures_.sheetFrame(rt, s, frame);
  if (!t) {
    placeholder(box, x.alpha);
    return;
  }
  blit(*t, nullptr, dst, fx, fy, x.alpha);
}

}  // namespace platform::sdl
