// The renderer: display tree in draw order, letterbox clip, texture cache and the in-window alert.
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/image_file.h"
#include "platform/sdl/pictures.h"
#include "platform/widgets.h"

namespace platform::sdl {

namespace {

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

SDL_Color color(const Color& c, double alpha) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; }

Uint8 mix(Uint8 a, Uint8 b, double t) { return byte(a + (b - a) * t); }

// A sheet's pieces were made on its decoding thread, whose heap the C library keeps once they are
// freed: hand those pages back, so a run's memory falls again after the largest picture.
void giveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// The log lines of a picture that is not drawn as it is, each said once per file.
std::string undecodable(const std::string& path, const std::string& error) {
  return "image missing: " + path + " (cannot decode it: " + error + "), drawn as a placeholder";
}
std::string damaged(const std::string& path, const std::string& warning) {
  return "image damaged: " + path + " (" + warning + "), drawn as it decodes";
}
std::string overBudget(const std::string& path, const std::string& itsPixels, long long budget) {
  return "image over budget: " + path + " (" + itsPixels + " pixels do not fit in the " + std::to_string(budget) +
         " that the window's decoded pictures may hold at once), drawn as a placeholder";
}

}  // namespace

Renderer::Atlas::Atlas() = default;
Renderer::Atlas::~Atlas() = default;
Renderer::Atlas::Atlas(Atlas&&) noexcept = default;
Renderer::Atlas& Renderer::Atlas::operator=(Atlas&&) noexcept = default;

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
    : r_(r), fonts_(fonts), ownPictures_(pictures ? nullptr : std::make_unique<PictureStore>()),
      pictures_(pictures ? pictures : ownPictures_.get()), budget_(pictureBudget) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // How its textures are scaled (SDL's hint, read as each texture is made): the store's worker
  // makes the same copies only for a bilinear stretch.
  if (TexturePtr probe{SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)}) {
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    linear_ = SDL_GetTextureScaleMode(probe.get(), &mode) == 0 && mode == SDL_ScaleModeLinear;
  }
}

Renderer::~Renderer() = default;

void Renderer::forget(std::unordered_map<std::string, Tex>& cache, std::unordered_map<std::string, Tex>::iterator it) {
  if (it->second.budgeted > 0) roomMade_ = true;
  budget_.giveBack(it->second.budgeted);
  // A picture let go of is decoded again, ahead where it can be, the next time it is made.
  if (&cache == &textures_ && !it->second.atlas) pictures_->release(it->first);
  cache.erase(it);
}

Renderer::Tex Renderer::makeTex(SDL_Texture* t, int w, int h) {
  Tex out;
  out.tex.reset(t);
  out.serial = nextSerial_++;
  out.w = w;
  out.h = h;
  out.used = frame_;
  return out;
}

std::size_t Renderer::texturePixels() const {
  std::size_t n = 0;
  for (const auto* cache : {&textures_, &texts_})
    for (const auto& [k, t] : *cache) {
      auto add = [&](const Tex& one) {
        if (one.tex) n += static_cast<std::size_t>(one.w) * one.h;
        for (const Copy& c : one.copies) n += static_cast<std::size_t>(c.w) * c.h;
      };
      add(t);
      if (t.atlas)
        for (const Tex& p : t.atlas->pieces) add(p);
    }
  return n;
}

std::string Renderer::fullPath(Runtime& rt, const std::string& path) const {
  return rt.system.pathForFile(path, false);
}

void Renderer::logOnce(Runtime& rt, const std::string& path, const std::string& line) {
  if (logged_.insert(path).second) rt.system.log(line);
}

// ---- Frames: write down, compare, draw ----

void Renderer::record(Runtime& rt) {
  ++frame_;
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
  if (GroupRef stage = d.stage()) {
    // Sheets new in this frame start decoding before anything else is drawn, so that their
    // worker runs while the frame's other pictures are decoded.
    startSheets(rt, *stage);
    preparing_ = rt.scenes.transitionRunning();
    prepareStart_ = SDL_GetPerformanceCounter();
    prepared_ = 0;
    Xform root;
    walk(rt, *stage, root);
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
  drawAlert(rt);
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

void Renderer::releaseUnused() {
  for (const auto& [key, index] : passed_) {
    auto it = textures_.find(key);
    if (it == textures_.end() || !it->second.atlas) continue;
    Atlas& a = *it->second.atlas;
    a.pieces[index] = Tex{};
    if (index < a.waiting.size()) a.waiting[index].reset();
    if (a.decoder) a.decoder->release();
  }
  passed_.clear();
  // Free what no object refers to any more (hidden objects keep theirs).
  for (auto* cache : {&textures_, &texts_}) {
    for (auto it = cache->begin(); it != cache->end();) {
      Tex& t = it->second;
      if (t.used != frame_) {
        const bool sheet = t.atlas != nullptr;
        forget(*cache, it++);
        if (sheet) giveBackFreedMemory();
        continue;
      }
      auto drop = [&](Tex& one) { dropOldCopies(one.copies); };
      drop(t);
      if (t.atlas)
        for (Tex& p : t.atlas->pieces) drop(p);
      ++it;
    }
  }
  // Pictures refused for the budget while others were held are tried again where they still show.
  if (roomMade_) std::erase_if(textures_, [](const auto& entry) { return entry.second.refused; });
  roomMade_ = false;
}

void Renderer::dropOldCopies(std::vector<Copy>& copies) const {
  // Copies at a size not drawn in this frame stay a while, the most recently drawn first: a
  // pulse or a zoom that comes back through the same few sizes finds them made. The end of a
  // zoom or a sheet's frame gone by lets go of them.
  if (std::all_of(copies.begin(), copies.end(), [&](const Copy& c) { return c.used == frame_; })) return;
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.used > b.used; });
  std::size_t kept = 0, pixels = 0, n = 0;
  for (Copy& c : copies) {
    if (c.used != frame_) {
      pixels += static_cast<std::size_t>(c.w) * c.h;
      if (frame_ - c.used > kCopyKeepFrames || ++kept > kKeptCopies || pixels > kKeptCopyPixels) break;
    }
    ++n;  // the rest are older still
  }
  copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(n), copies.end());
}

void Renderer::endFrame(bool drawnWhole) {
  // This frame's list is what the next one is compared with.
  lastOps_.swap(ops_);
  opTextures_.clear();
  lastOutW_ = outW_;
  lastOutH_ = outH_;
  drawnWhole_ = drawnWhole;
  releaseUnused();
  pictures_->endFrame();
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

void Renderer::walk(Runtime& rt, const DisplayObject& o, const Xform& p) {
  if (o.isRemoved()) return;
  Xform x;
  x.tx = p.tx + p.sx * o.x;
  x.ty = p.ty + p.sy * o.y;
  x.sx = p.sx * o.xScale;
  x.sy = p.sy * o.yScale;
  x.alpha = p.alpha * std::clamp(o.alpha, 0.0, 1.0);
  x.placed = p.placed && o.isVisible && x.sx != 0 && x.sy != 0;
  x.shown = x.placed && x.alpha > 0;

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
      else markUsed(rt, fullPath(rt, img.resolvedPath().empty() ? img.path() : img.resolvedPath()));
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
        markUsed(rt, sheetKey(fullPath(rt, sh.resolvedPath.empty() ? sh.path : sh.resolvedPath), sh));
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

Renderer::Copy* Renderer::copyOf(Tex& t, const SDL_Rect& src, int w, int h, std::uint8_t flip) {
  for (Copy& c : t.copies)
    if (c.w == w && c.h == h && c.flip == flip && SDL_RectEquals(&c.src, &src)) {
      c.used = frame_;
      return &c;
    }
  if (!ensureOriginal(t)) return nullptr;
  // Made once by the renderer itself, smoothed, then drawn one to one for as long as it is used.
  TexturePtr tex(SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!tex) return nullptr;
  SDL_Texture* prev = SDL_GetRenderTarget(r_);
  if (SDL_SetRenderTarget(r_, tex.get()) != 0) return nullptr;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  SDL_SetTextureColorMod(t.tex.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(t.tex.get(), 255);
  SDL_SetTextureBlendMode(t.tex.get(), SDL_BLENDMODE_NONE);
  if (flip) SDL_RenderCopyEx(r_, t.tex.get(), &src, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  else SDL_RenderCopy(r_, t.tex.get(), &src, nullptr);
  SDL_SetRenderTarget(r_, prev);
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  Copy c;
  c.src = src;
  c.w = w;
  c.h = h;
  c.flip = flip;
  c.tex = std::move(tex);
  c.serial = nextSerial_++;
  c.used = frame_;
  t.copies.push_back(std::move(c));
  ++copiesMade_;
  return &t.copies.back();
}

SDL_Rect Renderer::snapped(const BoxRect& dst) {
  // Snap to whole pixels: edges shared by neighbouring objects meet without gaps or overlaps.
  SDL_Rect d{static_cast<int>(std::lround(dst.x0)), static_cast<int>(std::lround(dst.y0)), 0, 0};
  d.w = static_cast<int>(std::lround(dst.x1)) - d.x;
  d.h = static_cast<int>(std::lround(dst.y1)) - d.y;
  return d;
}

bool Renderer::needsCopy(const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) const {
  // A software renderer stretches slowly and, clipped, not quite as it does unclipped: it draws
  // from a copy made once at the drawn size, one to one.
  return software_ && (s.w != d.w || s.h != d.h || flip) && d.w <= 4096 && d.h <= 4096;
}

Renderer::Copy* Renderer::drawnCopy(Tex& t, const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) {
  return needsCopy(s, d, flip) ? copyOf(t, s, d.w, d.h, flip) : nullptr;
}

void Renderer::blit(Tex& t, const SDL_Rect* src, const BoxRect& dst, bool flipX, bool flipY, double alpha,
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
  if (Copy* c = drawnCopy(t, s, d, flip)) {
    tex = c->tex.get();
    op.texture = c->serial;
    op.src = {0, 0, d.w, d.h};
    op.flip = 0;
  } else if (ensureOriginal(t)) {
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

// ---- Pictures ----

void Renderer::markUsed(Runtime&, const std::string& key) {
  auto it = textures_.find(key);
  if (it != textures_.end()) it->second.used = frame_;
}

Renderer::Tex* Renderer::texture(Runtime& rt, const std::string& path) {
  std::string full = fullPath(rt, path);
  auto it = textures_.find(full);
  if (it == textures_.end()) {
    Tex t;
    // The size from the header decides whether the picture fits the budget before anything is
    // decoded (the store read it when the image was made, and decodes only what fits its own).
    const ImageHeader header = pictures_->header(full);
    const long long declared = static_cast<long long>(header.width) * header.height;
    std::string error;
    const auto size = [](long long w, long long h) { return "its " + std::to_string(w) + " x " + std::to_string(h); };
    if (header.status == ImageHeader::Status::Ok && !budget_.fits(declared)) {
      t.refused = true;
      logOnce(rt, full, overBudget(path, size(header.width, header.height), budget_.limit()));
    } else if (PictureStore::Decoded d = pictures_->take(full, header); !d.pixels && !d.copy) {
      error = d.error;
    } else {
      // Decoded once (ahead, where the store was told of it in time), handed to the renderer, and
      // the decoded copy let go: one copy is kept.
      const long long pixels = static_cast<long long>(d.width) * d.height;
      if (!budget_.fits(pixels)) {
        // A file whose header gave no size (neither PNG nor JPEG) is found too large only now.
        t.refused = true;
        logOnce(rt, full, overBudget(path, size(d.width, d.height), budget_.limit()));
      } else if (!d.pixels) {
        // The store made the copy it is drawn at, smaller than the picture: that alone is kept.
        t.serial = nextSerial_++;
        t.w = d.width;
        t.h = d.height;
        t.used = frame_;
        t.dropped = true;
        t.file = full;
        t.opaque = d.opaque;
        t.budgeted = pixels;
        budget_.take(pixels);
        t.copies.push_back(madeCopy(d.copy.get(), SDL_Rect{0, 0, d.width, d.height}));
        if (!d.warning.empty()) logOnce(rt, full, damaged(path, d.warning));
      } else if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, d.pixels.get())) {
        t = makeTex(tex, d.width, d.height);
        t.opaque = d.opaque;
        t.budgeted = pixels;
        budget_.take(pixels);
        if (d.copy) t.copies.push_back(madeCopy(d.copy.get(), SDL_Rect{0, 0, d.width, d.height}));
        if (!d.warning.empty()) logOnce(rt, full, damaged(path, d.warning));
      } else {
        error = SDL_GetError();
      }
    }
    if (!t.tex && !t.dropped && !t.refused) logOnce(rt, full, undecodable(path, error));
    it = textures_.emplace(full, std::move(t)).first;
  }
  it->second.used = frame_;
  return it->second.tex || it->second.dropped ? &it->second : nullptr;
}

Renderer::Copy Renderer::madeCopy(SDL_Surface* pixels, const SDL_Rect& src) {
  Copy c;
  c.tex.reset(SDL_CreateTextureFromSurface(r_, pixels));
  if (c.tex) SDL_SetTextureBlendMode(c.tex.get(), SDL_BLENDMODE_BLEND);
  c.src = src;
  c.w = pixels->w;
  c.h = pixels->h;
  c.serial = nextSerial_++;
  c.used = frame_;
  ++copiesMade_;
  return c;
}

bool Renderer::ensureOriginal(Tex& t) {
  if (t.tex || !t.dropped) return t.tex != nullptr;
  // Drawn at another size now (or one to one): the picture is decoded again, here.
  PictureStore::Decoded d = pictures_->take(t.file, pictures_->header(t.file));
  if (d.pixels && d.pixels->w == t.w && d.pixels->h == t.h) t.tex.reset(SDL_CreateTextureFromSurface(r_, d.pixels.get()));
  t.dropped = t.tex == nullptr;
  return t.tex != nullptr;
}

Renderer::Tex& Renderer::atlasFor(Runtime& rt, const ImageSheet& sheet, bool playsOnce) {
  const std::string& path = sheet.resolvedPath.empty() ? sheet.path : sheet.resolvedPath;
  const std::string full = fullPath(rt, path);
  const std::string key = sheetKey(full, sheet);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    // Only the rectangles the frame table uses are kept; frames that repeat one share it.
    auto atlas = std::make_unique<Atlas>();
    std::vector<SDL_Rect> pieces = sheetPieces(sheet, atlas->pieceOfFrame);
    atlas->pieces.resize(pieces.size());
    atlas->arrived.assign(pieces.size(), false);
    atlas->released.assign(pieces.size(), false);
    // The kept rectangles are what the sheet holds; they are known before a row is read.
    long long pixels = 0;
    for (const SDL_Rect& r : pieces) pixels += static_cast<long long>(std::max(1, r.w)) * std::max(1, r.h);
    Tex t;
    t.serial = nextSerial_++;
    if (budget_.fits(pixels)) {
      // Started a moment ago where the game said the sprite was coming, else now.
      atlas->decoder = pictures_->takeSheet(key, full, std::move(pieces), sheetAhead(playsOnce));
      t.atlas = std::move(atlas);
      t.budgeted = pixels;
      budget_.take(pixels);
    } else {
      t.refused = true;
      pictures_->dropSheet(key);
      logOnce(rt, full, overBudget(path, "its frames' " + std::to_string(pixels), budget_.limit()));
    }
    it = textures_.emplace(key, std::move(t)).first;
  }
  it->second.used = frame_;
  return it->second;
}

void Renderer::startSheets(Runtime& rt, const DisplayObject& o) {
  if (o.isRemoved() || !o.isVisible) return;
  if (o.kind() == Kind::Sprite) {
    const auto& sp = static_cast<const Sprite&>(o);
    if (sp.sheet() && !sp.sheet()->missing) atlasFor(rt, *sp.sheet(), sp.sequence().loopCount > 0);
    return;
  }
  if (o.kind() == Kind::Group || o.kind() == Kind::Button || o.kind() == Kind::Switch)
    for (const DisplayRef& c : static_cast<const Group&>(o).children())
      if (c) startSheets(rt, *c);
}

void Renderer::takePieces(Atlas& a) {
  if (!a.decoder) return;
  if (a.waiting.size() != a.pieces.size()) a.waiting.resize(a.pieces.size());
  for (SheetDecoder::Piece& p : a.decoder->takeFinished()) {
    const std::size_t i = static_cast<std::size_t>(p.index);
    a.waiting[i] = std::move(p.pixels);
    a.arrived[i] = true;
  }
}

Renderer::Tex& Renderer::pieceTexture(Atlas& a, std::size_t i) {
  Tex& piece = a.pieces[i];
  if (i < a.waiting.size() && a.waiting[i]) {
    SurfacePtr pixels = std::move(a.waiting[i]);
    if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, pixels.get())) {
      piece = makeTex(tex, pixels->w, pixels->h);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
  }
  return piece;
}

bool Renderer::frameArrived(Runtime& rt, const Sprite& sp, int frame) {
  Tex& t = atlasFor(rt, *sp.sheet(), sp.sequence().loopCount > 0);
  if (!t.atlas || !t.atlas->decoder || frame < 1 || frame > static_cast<int>(t.atlas->pieceOfFrame.size())) return true;
  takePieces(*t.atlas);
  const std::size_t want = static_cast<std::size_t>(t.atlas->pieceOfFrame[static_cast<std::size_t>(frame - 1)]);
  return t.atlas->arrived[want] || t.atlas->released[want] || t.atlas->decoder->ended();
}

Renderer::Tex* Renderer::sheetFrame(Runtime& rt, const Sprite& sp, int frame) {
  const ImageSheet& sheet = *sp.sheet();
  const std::string& path = sheet.resolvedPath.empty() ? sheet.path : sheet.resolvedPath;
  const bool playsOnce = sp.sequence().loopCount > 0;
  Tex* t = &atlasFor(rt, sheet, playsOnce);
  if (!t->atlas || frame < 1 || frame > static_cast<int>(t->atlas->pieceOfFrame.size())) return nullptr;
  const std::size_t want = static_cast<std::size_t>(t->atlas->pieceOfFrame[static_cast<std::size_t>(frame - 1)]);
  if (t->atlas->released[want]) {
    // Shown again after it was let go (the animation started over): decode the sheet anew.
    forget(textures_, textures_.find(sheetKey(fullPath(rt, path), sheet)));
    t = &atlasFor(rt, sheet, playsOnce);
    if (!t->atlas) return nullptr;  // no longer within the budget
  }
  Atlas& a = *t->atlas;
  if (a.decoder) {
    // Frames come in as their rows are read: take what is there, wait only for the one shown now.
    takePieces(a);
    if (!a.arrived[want]) {
      a.decoder->waitFor(static_cast<int>(want));
      takePieces(a);
    }
    if (a.decoder->ended()) {
      takePieces(a);
      if (const std::string error = a.decoder->error(); !error.empty())
        logOnce(rt, fullPath(rt, path), undecodable(path, error));
      else if (const std::string warning = a.decoder->warning(); !warning.empty())
        logOnce(rt, fullPath(rt, path), damaged(path, warning));
      if (std::find(a.arrived.begin(), a.arrived.end(), false) == a.arrived.end()) {
        a.decoder.reset();
        giveBackFreedMemory();
      }
    }
  }
  if (playsOnce) {
    // The frames still to come are those from this one to the sequence's end: let go of the rest.
    const SpriteSequence& q = sp.sequence();
    std::vector<bool> needed(a.pieces.size(), false);
    for (int f = std::max(frame, q.start); f <= std::min(q.start + q.count - 1, sheet.frameCount()); ++f)
      needed[static_cast<std::size_t>(a.pieceOfFrame[static_cast<std::size_t>(f - 1)])] = true;
    needed[want] = true;
    // (After this frame is drawn: an earlier object of this frame may still draw from one.)
    for (std::size_t i = 0; i < a.pieces.size(); ++i)
      if (!needed[i] && a.arrived[i] && !a.released[i]) {
        a.released[i] = true;
        passed_.push_back({sheetKey(fullPath(rt, path), sheet), i});
      }
  }
  Tex& piece = pieceTexture(a, want);
  piece.used = frame_;
  return piece.tex ? &piece : nullptr;
}

Renderer::Tex* Renderer::textTexture(const std::string& text, const std::string& font, int px, int wrap) {
  std::string key = text;
  key += '\x1f';
  key += font;
  key += '\x1f' + std::to_string(px) + '\x1f' + std::to_string(wrap);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Tex t;
    if (TTF_Font* f = fonts_.font(font, px)) {
      // Rendered white and tinted per draw, so a colour change costs no new texture.
      SurfacePtr s(wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, wrap)
                            : TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255}));
      if (s)
        if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, s.get())) t = makeTex(tex, s->w, s->h);
    }
    it = texts_.emplace(std::move(key), std::move(t)).first;
  }
  it->second.used = frame_;
  return it->second.tex ? &it->second : nullptr;
}

Renderer::Tex* Renderer::roundedMask(int w, int h, double radius) {
  // White with the corners' coverage in alpha (smooth edges), tinted per draw like text.
  std::string key = "\x1erounded\x1f" + std::to_string(w) + "x" + std::to_string(h) + "r" +
                    std::to_string(std::lround(radius * 4));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Tex t;
    if (SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)}) {
      for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
        for (int px = 0; px < w; ++px) {
          // Distance from the pixel centre to the nearest corner circle's edge gives the coverage.
          const double cx = std::clamp(px + 0.5, radius, w - radius), cy = std::clamp(py + 0.5, radius, h - radius);
          const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy) - radius;
          row[px] = SDL_MapRGBA(s->format, 255, 255, 255, byte(std::clamp(0.5 - d, 0.0, 1.0) * 255));
        }
      }
      if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, s.get())) t = makeTex(tex, w, h);
    }
    it = texts_.emplace(std::move(key), std::move(t)).first;
  }
  it->second.used = frame_;
  return it->second.tex ? &it->second : nullptr;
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
  if (Tex* t = texture(rt, path)) blit(*t, nullptr, dst, fx, fy, x.alpha);
  else placeholder(dst, x.alpha);
}

void Renderer::prepareImage(Runtime& rt, const Image& img, const Xform& x) {
  const std::string& path = img.resolvedPath().empty() ? img.path() : img.resolvedPath();
  const std::string full = fullPath(rt, path);
  markUsed(rt, full);
  if (img.missing()) return;
  const auto it = textures_.find(full);
  if (it != textures_.end() && !it->second.tex && !it->second.dropped) return;  // refused or unreadable: said when it shows
  double w = img.width(), h = img.height();
  BoxRect dst;
  bool fx = false, fy = false;
  toOutput(x, -w / 2, -h / 2, w / 2, h / 2, dst, fx, fy);
  const SDL_Rect d = snapped(dst);
  if (d.w <= 0 || d.h <= 0) return;
  const std::uint8_t flip = static_cast<std::uint8_t>((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
  if (it != textures_.end()) {
    Tex& t = it->second;
    const SDL_Rect s{0, 0, t.w, t.h};
    const bool copyMade = std::any_of(t.copies.begin(), t.copies.end(), [&](const Copy& c) {
      return c.w == d.w && c.h == d.h && c.flip == flip && SDL_RectEquals(&c.src, &s);
    });
    if (copyMade || !needsCopy(s, d, flip)) {
      drawnCopy(t, s, d, flip);  // keeps the one made
      return;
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
  if (it == textures_.end()) {
    const ImageHeader header = pictures_->header(full);
    const bool smaller = header.status == ImageHeader::Status::Ok &&
                         static_cast<long long>(d.w) * d.h < static_cast<long long>(header.width) * header.height;
    if (!flip && linear_ && smaller) {
      // Drawn smaller than its file: the store's worker makes the copy at this size too, and it
      // alone becomes a texture once it is there (the picture is not kept beside it).
      pictures_->wantCopy(full, d.w, d.h);
      if (!pictures_->ready(full)) return;
    }
    if (!mayMake()) return;
    // A picture drawn larger is made here, its texture in this frame, its copy in a later one.
    if (Tex* t = texture(rt, path); !t || !needsCopy(SDL_Rect{0, 0, t->w, t->h}, d, flip) || !mayMake()) return;
  }
  if (Tex* t = texture(rt, path)) drawnCopy(*t, SDL_Rect{0, 0, t->w, t->h}, d, flip);
}

void Renderer::drawText(const Text& t, const Xform& x) {
  if (t.text.empty()) return;
  double size = t.fontSize * std::fabs(x.sy) * k_;
  int px = static_cast<int>(std::lround(size));
  if (px < 1) return;
  Tex* tex = textTexture(t.text, t.font, px, 0);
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
      if (Tex* mask = roundedMask(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0), radius)) {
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
  if (!sheet->missing && !waitNow && !frameArrived(rt, s, frame)) {
    // Its frame is still being decoded: its place in the frame is kept, and it is drawn there once
    // the rest of the frame is written down, so the decoding runs meanwhile.
    pending_.push_back({ops_.size(), &s, x});
    ops_.emplace_back();
    opTextures_.push_back(nullptr);
    return;
  }
  Tex* t = sheet->missing ? nullptr : sheetFrame(rt, s, frame);
  if (!t) {
    placeholder(box, x.alpha);
    return;
  }
  blit(*t, nullptr, dst, fx, fy, x.alpha);
}

void Renderer::drawAlert(Runtime& rt) {
  alertId_ = 0;
  alertButtons_.clear();
  std::vector<Alert> open = rt.system.openAlerts();
  if (open.empty()) return;
  const Alert& a = open.back();  // the newest is answered first
  alertId_ = a.id;

  const Display& d = rt.display;
  double sw = d.screen().pixelWidth * fit_.scale, sh = d.screen().pixelHeight * fit_.scale;
  double sx0 = fit_.offsetX, sy0 = fit_.offsetY;

  // Dim the game behind the panel.
  fill({static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sw), static_cast<float>(sh)},
       {0, 0, 0, 140}, true);

  double pw = std::min(sw * 0.8, sh * 0.6);
  int fontPx = std::max(8, static_cast<int>(pw / 16));
  int pad = fontPx;
  const std::string font = "DejaVu Sans";
  Tex* title = a.title.empty() ? nullptr : textTexture(a.title, font, fontPx * 5 / 4, static_cast<int>(pw) - 2 * pad);
  Tex* msg = a.message.empty() ? nullptr : textTexture(a.message, font, fontPx, static_cast<int>(pw) - 2 * pad);
  // With no font to draw them in, the words take one line of the placeholder.
  const bool noWords = !title && !msg && !(a.title.empty() && a.message.empty());
  const double wordsH = noWords ? fontPx * 1.2 : 0;
  double buttonH = fontPx * 2.2;
  double ph = pad + (title ? title->h + pad / 2 : 0) + (msg ? msg->h : 0) + wordsH + pad + buttonH + pad;
  double px0 = sx0 + (sw - pw) / 2, py0 = sy0 + (sh - ph) / 2;

  fill({static_cast<float>(px0), static_cast<float>(py0), static_cast<float>(pw), static_cast<float>(ph)},
       {245, 245, 245, 255}, false);

  double y = py0 + pad;
  auto textLine = [&](Tex* t) {
    if (!t) return;
    double x0 = px0 + (pw - t->w) / 2;
    blit(*t, nullptr, {x0, y, x0 + t->w, y + t->h}, false, false, 1, {20, 20, 20, 255});
    y += t->h;
  };
  textLine(title);
  if (title) y += pad / 2;
  textLine(msg);
  if (noWords) {
    const double chars = static_cast<double>(std::max(a.title.size(), a.message.size()));
    const double w = std::min(pw - 2.0 * pad, 0.6 * fontPx * chars);
    placeholder({px0 + (pw - w) / 2, y, px0 + (pw + w) / 2, y + wordsH}, 1);
    y += wordsH;
  }
  y += pad;

  std::size_t n = std::max<std::size_t>(1, a.buttons.size());
  double gap = pad / 2.0;
  double bw = (pw - 2 * pad - gap * static_cast<double>(n - 1)) / static_cast<double>(n);
  for (std::size_t i = 0; i < a.buttons.size(); ++i) {
    ButtonRect b{px0 + pad + static_cast<double>(i) * (bw + gap), y, bw, buttonH};
    alertButtons_.push_back(b);
    fill({static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w), static_cast<float>(b.h)},
         {40, 110, 220, 255}, false);
    if (Tex* label = textTexture(a.buttons[i], font, fontPx, 0)) {
      double lx = b.x + (b.w - label->w) / 2, ly = b.y + (b.h - label->h) / 2;
      blit(*label, nullptr, {lx, ly, lx + label->w, ly + label->h}, false, false, 1, {255, 255, 255, 255});
    } else if (!a.buttons[i].empty()) {
      const double lw = std::min(b.w - pad, 0.6 * fontPx * static_cast<double>(a.buttons[i].size())), lh = fontPx * 1.2;
      placeholder({b.x + (b.w - lw) / 2, b.y + (b.h - lh) / 2, b.x + (b.w + lw) / 2, b.y + (b.h + lh) / 2}, 1);
    }
  }
}

std::optional<Renderer::AlertHit> Renderer::alertButtonAt(double ox, double oy) const {
  for (std::size_t i = 0; i < alertButtons_.size(); ++i) {
    const ButtonRect& b = alertButtons_[i];
    if (ox >= b.x && ox < b.x + b.w && oy >= b.y && oy < b.y + b.h)
      return AlertHit{alertId_, static_cast<int>(i) + 1};
  }
  return std::nullopt;
}

}  // namespace platform::sdl
