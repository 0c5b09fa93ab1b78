// The renderer: display tree in draw order, letterbox clip, texture cache and the in-window alert.
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets.h"

namespace platform::sdl {

namespace {

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

SDL_Vertex vertex(float x, float y, const Color& c, double alpha) {
  SDL_Vertex v{};
  v.position = {x, y};
  v.color = {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
  return v;
}

// True when every pixel of a 32-bit surface with an alpha channel is fully opaque.
bool surfaceOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  const Uint32 amask = s->format->Amask;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) { opaque = false; break; }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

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

Renderer::Renderer(SDL_Renderer* r, FontBook& fonts) : r_(r), fonts_(fonts) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
  for (auto& [k, t] : textures_) release(t);
  for (auto& [k, t] : texts_) release(t);
}

void Renderer::release(Tex& t) {
  for (Scaled& c : t.scaled) SDL_DestroyTexture(c.tex);
  t.scaled.clear();
  if (t.tex) SDL_DestroyTexture(t.tex);
  if (t.pixels) SDL_FreeSurface(t.pixels);
  t.tex = nullptr;
  t.pixels = nullptr;
}

SDL_Texture* Renderer::scaledCopy(Tex& t, int w, int h) {
  for (Scaled& c : t.scaled)
    if (c.w == w && c.h == h) {
      c.used = frame_;
      return c.tex;
    }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Texture* tex = nullptr;
  if (SDL_SoftStretchLinear(t.pixels, nullptr, s, nullptr) == 0) tex = SDL_CreateTextureFromSurface(r_, s);
  SDL_FreeSurface(s);
  if (tex) t.scaled.push_back({w, h, tex, frame_});
  return tex;
}

std::string Renderer::fullPath(Runtime& rt, const std::string& path) const {
  return rt.system.pathForFile(path, false);
}

void Renderer::logOnce(Runtime& rt, const std::string& path, const std::string& line) {
  if (logged_.insert(path).second) rt.system.log(line);
}

void Renderer::draw(Runtime& rt) {
  ++frame_;
  animating_ = false;
  const Display& d = rt.display;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r_, &outW, &outH);
  fit_ = ScreenFit::fit(outW, outH, d.screen().pixelWidth, d.screen().pixelHeight);
  k_ = fit_.scale * d.scale();
  bx_ = fit_.offsetX + fit_.scale * d.originX();
  by_ = fit_.offsetY + fit_.scale * d.originY();

  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  // Outside the device's screen nothing shows; inside it, objects beyond the content area do.
  SDL_Rect screen{static_cast<int>(std::lround(fit_.offsetX)), static_cast<int>(std::lround(fit_.offsetY)),
                  static_cast<int>(std::lround(d.screen().pixelWidth * fit_.scale)),
                  static_cast<int>(std::lround(d.screen().pixelHeight * fit_.scale))};
  SDL_RenderSetClipRect(r_, &screen);

  if (GroupRef stage = d.stage()) {
    Xform root;
    walk(rt, *stage, root);
  }
  drawAlert(rt);
  SDL_RenderSetClipRect(r_, nullptr);

  // Free what no object refers to any more (hidden objects keep theirs).
  for (auto* cache : {&textures_, &texts_}) {
    for (auto it = cache->begin(); it != cache->end();) {
      Tex& t = it->second;
      if (t.used != frame_) {
        release(t);
        it = cache->erase(it);
        continue;
      }
      // Copies at a size no longer drawn (the end of a zoom) go too.
      for (std::size_t i = t.scaled.size(); i-- > 0;)
        if (t.scaled[i].used != frame_) {
          SDL_DestroyTexture(t.scaled[i].tex);
          t.scaled.erase(t.scaled.begin() + static_cast<std::ptrdiff_t>(i));
        }
      ++it;
    }
  }
}

void Renderer::walk(Runtime& rt, const DisplayObject& o, const Xform& p) {
  if (o.isRemoved()) return;
  Xform x;
  x.tx = p.tx + p.sx * o.x;
  x.ty = p.ty + p.sy * o.y;
  x.sx = p.sx * o.xScale;
  x.sy = p.sy * o.yScale;
  x.alpha = p.alpha * std::clamp(o.alpha, 0.0, 1.0);
  x.shown = p.shown && o.isVisible && x.alpha > 0 && x.sx != 0 && x.sy != 0;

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
      else markUsed(rt, img.resolvedPath().empty() ? img.path() : img.resolvedPath());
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
      if (x.shown) drawSprite(rt, s, x);
      else if (s.sheet()) markUsed(rt, s.sheet()->resolvedPath.empty() ? s.sheet()->path : s.sheet()->resolvedPath);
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

void Renderer::blit(Tex& t, const int* src, const BoxRect& dst, bool flipX, bool flipY, double alpha) {
  // Snap to whole pixels: edges shared by neighbouring objects meet without gaps or overlaps.
  SDL_Rect d{static_cast<int>(std::lround(dst.x0)), static_cast<int>(std::lround(dst.y0)), 0, 0};
  d.w = static_cast<int>(std::lround(dst.x1)) - d.x;
  d.h = static_cast<int>(std::lround(dst.y1)) - d.y;
  if (d.w <= 0 || d.h <= 0) return;
  Uint8 a = byte(alpha * 255);
  SDL_Texture* tex = t.tex;
  SDL_Rect s{0, 0, t.w, t.h};
  if (src) {
    s = {src[0], src[1], src[2], src[3]};
  } else if (t.pixels && (d.w != t.w || d.h != t.h) && d.w <= 4096 && d.h <= 4096) {
    if (SDL_Texture* copy = scaledCopy(t, d.w, d.h)) {
      tex = copy;
      s = {0, 0, d.w, d.h};
    }
  }
  SDL_SetTextureAlphaMod(tex, a);
  SDL_SetTextureBlendMode(tex, t.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip) SDL_RenderCopyEx(r_, tex, &s, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  else SDL_RenderCopy(r_, tex, &s, &d);
}

void Renderer::placeholder(const BoxRect& dst, double alpha) {
  // Magenta and black squares with a cross: a missing picture is plain to see, at its size.
  double w = dst.x1 - dst.x0, h = dst.y1 - dst.y0;
  if (w < 1 || h < 1) return;
  int nx = std::clamp(static_cast<int>(w / 16), 1, 16), ny = std::clamp(static_cast<int>(h / 16), 1, 16);
  Uint8 a = byte(alpha * 255);
  SDL_SetRenderDrawBlendMode(r_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      SDL_FRect c{static_cast<float>(dst.x0 + w * i / nx), static_cast<float>(dst.y0 + h * j / ny),
                  static_cast<float>(w / nx), static_cast<float>(h / ny)};
      if ((i + j) % 2 == 0) SDL_SetRenderDrawColor(r_, 255, 0, 255, a);
      else SDL_SetRenderDrawColor(r_, 0, 0, 0, a);
      SDL_RenderFillRectF(r_, &c);
    }
  SDL_SetRenderDrawColor(r_, 255, 255, 255, a);
  float x0 = static_cast<float>(dst.x0), y0 = static_cast<float>(dst.y0);
  float x1 = static_cast<float>(dst.x1 - 1), y1 = static_cast<float>(dst.y1 - 1);
  SDL_RenderDrawLineF(r_, x0, y0, x1, y1);
  SDL_RenderDrawLineF(r_, x0, y1, x1, y0);
}

void Renderer::markUsed(Runtime& rt, const std::string& path) {
  auto it = textures_.find(fullPath(rt, path));
  if (it != textures_.end()) it->second.used = frame_;
}

Renderer::Tex* Renderer::texture(Runtime& rt, const std::string& path) {
  std::string full = fullPath(rt, path);
  auto it = textures_.find(full);
  if (it == textures_.end()) {
    Tex t;
    if (SDL_Surface* loaded = IMG_Load(full.c_str())) {
      SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
      if (s) {
        t.opaque = surfaceOpaque(s);
        t.tex = SDL_CreateTextureFromSurface(r_, s);
        t.w = s->w;
        t.h = s->h;
        if (software_ && t.tex) t.pixels = s;
        else SDL_FreeSurface(s);
      }
    }
    if (!t.tex) logOnce(rt, full, "image: cannot read \"" + path + "\" (" + IMG_GetError() + "), drawn as a placeholder");
    it = textures_.emplace(full, t).first;
  }
  it->second.used = frame_;
  return it->second.tex ? &it->second : nullptr;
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
      SDL_Surface* s = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, wrap)
                                : TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255});
      if (s) {
        t.tex = SDL_CreateTextureFromSurface(r_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
      }
    }
    it = texts_.emplace(std::move(key), t).first;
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
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
        for (int px = 0; px < w; ++px) {
          // Distance from the pixel centre to the nearest corner circle's edge gives the coverage.
          const double cx = std::clamp(px + 0.5, radius, w - radius), cy = std::clamp(py + 0.5, radius, h - radius);
          const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy) - radius;
          row[px] = SDL_MapRGBA(s->format, 255, 255, 255, byte(std::clamp(0.5 - d, 0.0, 1.0) * 255));
        }
      }
      t.tex = SDL_CreateTextureFromSurface(r_, s);
      t.w = w;
      t.h = h;
      SDL_FreeSurface(s);
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.used = frame_;
  return it->second.tex ? &it->second : nullptr;
}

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

void Renderer::drawText(const Text& t, const Xform& x) {
  if (t.text.empty()) return;
  double size = t.fontSize * std::fabs(x.sy) * k_;
  int px = static_cast<int>(std::lround(size));
  if (px < 1) return;
  Tex* tex = textTexture(t.text, t.font, px, 0);
  if (!tex) return;
  // The texture is at a whole size; stretch it to the exact one around the reference point.
  double ratio = size / px;
  double cx = bx_ + k_ * x.tx, cy = by_ + k_ * x.ty;
  double w = tex->w * ratio * std::fabs(x.sx / x.sy), h = tex->h * ratio;
  SDL_SetTextureColorMod(tex->tex, byte(t.color.r), byte(t.color.g), byte(t.color.b));
  blit(*tex, nullptr, {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2}, false, false, x.alpha * t.color.a / 255);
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
        SDL_SetTextureColorMod(mask->tex, byte(c->r), byte(c->g), byte(c->b));
        blit(*mask, nullptr, {x0, y0, x1, y1}, false, false, a / 255.0);
        return;
      }
    }
    SDL_SetRenderDrawBlendMode(r_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, byte(c->r), byte(c->g), byte(c->b), a);
    SDL_FRect f{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRectF(r_, &f);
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
  SDL_Vertex v[4] = {vertex(x0, y0, tl, x.alpha), vertex(x1, y0, tr, x.alpha), vertex(x1, y1, br, x.alpha),
                     vertex(x0, y1, bl, x.alpha)};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void Renderer::drawSprite(Runtime& rt, const Sprite& s, const Xform& x) {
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
  const std::string& path = sheet->resolvedPath.empty() ? sheet->path : sheet->resolvedPath;
  Tex* t = sheet->missing ? nullptr : texture(rt, path);
  if (!t) {
    placeholder(box, x.alpha);
    return;
  }
  // Scaled from the declared sheet to the file: an "@2x" sheet has rectangles twice as large.
  const SourceRect r = sheet->sourceRect(frame);
  int src[4] = {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
  blit(*t, src, dst, fx, fy, x.alpha);
}

void Renderer::drawAlert(Runtime& rt) {
  alertId_ = 0;
  alertButtons_.clear();
  std::vector<Alert> open = rt.system.openAlerts();
  if (open.empty()) return;
  const Alert& a = open.back();  // the newest is answered first
  alertId_ = a.id;

  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r_, &outW, &outH);
  const Display& d = rt.display;
  double sw = d.screen().pixelWidth * fit_.scale, sh = d.screen().pixelHeight * fit_.scale;
  double sx0 = fit_.offsetX, sy0 = fit_.offsetY;

  // Dim the game behind the panel.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 140);
  SDL_FRect dim{static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sw), static_cast<float>(sh)};
  SDL_RenderFillRectF(r_, &dim);

  double pw = std::min(sw * 0.8, sh * 0.6);
  int fontPx = std::max(8, static_cast<int>(pw / 16));
  int pad = fontPx;
  const std::string font = "DejaVu Sans";
  Tex* title = a.title.empty() ? nullptr : textTexture(a.title, font, fontPx * 5 / 4, static_cast<int>(pw) - 2 * pad);
  Tex* msg = a.message.empty() ? nullptr : textTexture(a.message, font, fontPx, static_cast<int>(pw) - 2 * pad);
  double buttonH = fontPx * 2.2;
  double ph = pad + (title ? title->h + pad / 2 : 0) + (msg ? msg->h : 0) + pad + buttonH + pad;
  double px0 = sx0 + (sw - pw) / 2, py0 = sy0 + (sh - ph) / 2;

  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 245, 245, 245, 255);
  SDL_FRect panel{static_cast<float>(px0), static_cast<float>(py0), static_cast<float>(pw), static_cast<float>(ph)};
  SDL_RenderFillRectF(r_, &panel);

  double y = py0 + pad;
  auto line = [&](Tex* t) {
    if (!t) return;
    SDL_SetTextureColorMod(t->tex, 20, 20, 20);
    double x0 = px0 + (pw - t->w) / 2;
    blit(*t, nullptr, {x0, y, x0 + t->w, y + t->h}, false, false, 1);
    y += t->h;
  };
  line(title);
  if (title) y += pad / 2;
  line(msg);
  y += pad;

  std::size_t n = std::max<std::size_t>(1, a.buttons.size());
  double gap = pad / 2.0;
  double bw = (pw - 2 * pad - gap * static_cast<double>(n - 1)) / static_cast<double>(n);
  for (std::size_t i = 0; i < a.buttons.size(); ++i) {
    ButtonRect b{px0 + pad + static_cast<double>(i) * (bw + gap), y, bw, buttonH};
    alertButtons_.push_back(b);
    SDL_SetRenderDrawColor(r_, 40, 110, 220, 255);
    SDL_FRect br{static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w), static_cast<float>(b.h)};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(r_, &br);
    if (Tex* label = textTexture(a.buttons[i], font, fontPx, 0)) {
      SDL_SetTextureColorMod(label->tex, 255, 255, 255);
      double lx = b.x + (b.w - label->w) / 2, ly = b.y + (b.h - label->h) / 2;
      blit(*label, nullptr, {lx, ly, lx + label->w, ly + label->h}, false, false, 1);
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
