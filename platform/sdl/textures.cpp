// The renderer's textures: made once from decoded pixels, copied at their drawn sizes, let go when no frame wants them.
#include "platform/sdl/textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/image_file.h"
#include "platform/sdl/memory_policy.h"
#include "platform/sdl/pictures.h"

namespace platform::sdl {

namespace {

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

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

SheetPieces::SheetPieces() = default;
SheetPieces::~SheetPieces() = default;
SheetPieces::SheetPieces(SheetPieces&&) noexcept = default;
SheetPieces& SheetPieces::operator=(SheetPieces&&) noexcept = default;

TextureCache::TextureCache(SDL_Renderer* r, FontBook& fonts, PictureStore* pictures, long long pictureBudget)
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

TextureCache::~TextureCache() = default;

void TextureCache::forget(Cache& cache, Cache::iterator it) {
  if (it->second.budgeted > 0) roomMade_ = true;
  budget_.giveBack(it->second.budgeted);
  // A picture let go of is decoded again, ahead where it can be, the next time it is made.
  if (&cache == &textures_ && !it->second.sheet) pictures_->release(it->first);
  cache.erase(it);
}

Texture TextureCache::makeTexture(SDL_Texture* t, int w, int h) {
  Texture out;
  out.tex.reset(t);
  out.serial = nextSerial_++;
  out.w = w;
  out.h = h;
  out.used = frame_;
  return out;
}

std::size_t TextureCache::texturePixels() const {
  std::size_t n = 0;
  for (const auto* cache : {&textures_, &texts_})
    for (const auto& [k, t] : *cache) {
      auto add = [&](const Texture& one) {
        if (one.tex) n += static_cast<std::size_t>(one.w) * one.h;
        for (const DrawnCopy& c : one.copies) n += static_cast<std::size_t>(c.w) * c.h;
      };
      add(t);
      if (t.sheet)
        for (const Texture& p : t.sheet->pieces) add(p);
    }
  return n;
}

std::string TextureCache::fullPath(Runtime& rt, const std::string& path) const {
  return rt.system.pathForFile(path, false);
}

void TextureCache::logOnce(Runtime& rt, const std::string& path, const std::string& line) {
  if (logged_.insert(path).second) rt.system.log(line);
}

// ---- Frames ----

void TextureCache::endFrame() {
  releaseUnused();
  pictures_->endFrame();
}

void TextureCache::releaseUnused() {
  for (const auto& [key, index] : passed_) {
    auto it = textures_.find(key);
    if (it == textures_.end() || !it->second.sheet) continue;
    SheetPieces& a = *it->second.sheet;
    a.pieces[index] = Texture{};
    if (index < a.waiting.size()) a.waiting[index].reset();
    if (a.decoder) a.decoder->release();
  }
  passed_.clear();
  // Free what no object refers to any more (hidden objects keep theirs).
  for (auto* cache : {&textures_, &texts_}) {
    for (auto it = cache->begin(); it != cache->end();) {
      Texture& t = it->second;
      if (t.used != frame_) {
        const bool sheet = t.sheet != nullptr;
        forget(*cache, it++);
        if (sheet) giveBackFreedMemory();
        continue;
      }
      auto drop = [&](Texture& one) { dropOldCopies(one.copies); };
      drop(t);
      if (t.sheet)
        for (Texture& p : t.sheet->pieces) drop(p);
      ++it;
    }
  }
  // Pictures refused for the budget while others were held are tried again where they still show.
  if (roomMade_) std::erase_if(textures_, [](const auto& entry) { return entry.second.refused; });
  roomMade_ = false;
}

// ---- Drawn-size copies ----

void TextureCache::dropOldCopies(std::vector<DrawnCopy>& copies) const {
  // Copies at a size not drawn in this frame stay a while, the most recently drawn first: a
  // pulse or a zoom that comes back through the same few sizes finds them made. The end of a
  // zoom or a sheet's frame gone by lets go of them.
  if (std::all_of(copies.begin(), copies.end(), [&](const DrawnCopy& c) { return c.used == frame_; })) return;
  std::sort(copies.begin(), copies.end(), [](const DrawnCopy& a, const DrawnCopy& b) { return a.used > b.used; });
  std::size_t kept = 0, pixels = 0, n = 0;
  for (DrawnCopy& c : copies) {
    if (c.used != frame_) {
      pixels += static_cast<std::size_t>(c.w) * c.h;
      if (frame_ - c.used > kCopyKeepFrames || ++kept > kKeptCopies || pixels > kKeptCopyPixels) break;
    }
    ++n;  // the rest are older still
  }
  copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(n), copies.end());
}

DrawnCopy* TextureCache::copyOf(Texture& t, const SDL_Rect& src, int w, int h, std::uint8_t flip) {
  for (DrawnCopy& c : t.copies)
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
  DrawnCopy c;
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

bool TextureCache::needsCopy(const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) const {
  // A software renderer stretches slowly and, clipped, not quite as it does unclipped: it draws
  // from a copy made once at the drawn size, one to one.
  return software_ && (s.w != d.w || s.h != d.h || flip) && d.w <= 4096 && d.h <= 4096;
}

DrawnCopy* TextureCache::drawnCopy(Texture& t, const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) {
  return needsCopy(s, d, flip) ? copyOf(t, s, d.w, d.h, flip) : nullptr;
}

bool TextureCache::hasCopy(const Texture& t, const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) const {
  return std::any_of(t.copies.begin(), t.copies.end(), [&](const DrawnCopy& c) {
    return c.w == d.w && c.h == d.h && c.flip == flip && SDL_RectEquals(&c.src, &s);
  });
}

// ---- Pictures ----

void TextureCache::keep(const std::string& key) {
  auto it = textures_.find(key);
  if (it != textures_.end()) it->second.used = frame_;
}

Texture* TextureCache::picture(Runtime& rt, const std::string& path) {
  std::string full = fullPath(rt, path);
  auto it = textures_.find(full);
  if (it == textures_.end()) {
    Texture t;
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
        t = makeTexture(tex, d.width, d.height);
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

DrawnCopy TextureCache::madeCopy(SDL_Surface* pixels, const SDL_Rect& src) {
  DrawnCopy c;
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

bool TextureCache::ensureOriginal(Texture& t) {
  if (t.tex || !t.dropped) return t.tex != nullptr;
  // Drawn at another size now (or one to one): the picture is decoded again, here.
  PictureStore::Decoded d = pictures_->take(t.file, pictures_->header(t.file));
  if (d.pixels && d.pixels->w == t.w && d.pixels->h == t.h) t.tex.reset(SDL_CreateTextureFromSurface(r_, d.pixels.get()));
  t.dropped = t.tex == nullptr;
  return t.tex != nullptr;
}

Texture* TextureCache::held(const std::string& fullPath) {
  auto it = textures_.find(fullPath);
  return it == textures_.end() ? nullptr : &it->second;
}

// ---- Sheets ----

Texture& TextureCache::sheetTexture(Runtime& rt, const ImageSheet& sheet, bool playsOnce) {
  const std::string& path = sheet.resolvedPath.empty() ? sheet.path : sheet.resolvedPath;
  const std::string full = fullPath(rt, path);
  const std::string key = sheetKey(full, sheet);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    // Only the rectangles the frame table uses are kept; frames that repeat one share it.
    auto made = std::make_unique<SheetPieces>();
    std::vector<SDL_Rect> pieces = sheetPieces(sheet, made->pieceOfFrame);
    made->pieces.resize(pieces.size());
    made->arrived.assign(pieces.size(), false);
    made->released.assign(pieces.size(), false);
    // The kept rectangles are what the sheet holds; they are known before a row is read.
    long long pixels = 0;
    for (const SDL_Rect& r : pieces) pixels += static_cast<long long>(std::max(1, r.w)) * std::max(1, r.h);
    Texture t;
    t.serial = nextSerial_++;
    if (budget_.fits(pixels)) {
      // Started a moment ago where the game said the sprite was coming, else now.
      made->decoder = pictures_->takeSheet(key, full, std::move(pieces), sheetAhead(playsOnce));
      t.sheet = std::move(made);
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

void TextureCache::takePieces(SheetPieces& a) {
  if (!a.decoder) return;
  if (a.waiting.size() != a.pieces.size()) a.waiting.resize(a.pieces.size());
  for (SheetDecoder::Piece& p : a.decoder->takeFinished()) {
    const std::size_t i = static_cast<std::size_t>(p.index);
    a.waiting[i] = std::move(p.pixels);
    a.arrived[i] = true;
  }
}

Texture& TextureCache::pieceTexture(SheetPieces& a, std::size_t i) {
  Texture& piece = a.pieces[i];
  if (i < a.waiting.size() && a.waiting[i]) {
    SurfacePtr pixels = std::move(a.waiting[i]);
    if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, pixels.get())) {
      piece = makeTexture(tex, pixels->w, pixels->h);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
  }
  return piece;
}

bool TextureCache::frameArrived(Runtime& rt, const Sprite& sp, int frame) {
  Texture& t = sheetTexture(rt, *sp.sheet(), sp.sequence().loopCount > 0);
  if (!t.sheet || !t.sheet->decoder || frame < 1 || frame > static_cast<int>(t.sheet->pieceOfFrame.size())) return true;
  takePieces(*t.sheet);
  const std::size_t want = static_cast<std::size_t>(t.sheet->pieceOfFrame[static_cast<std::size_t>(frame - 1)]);
  return t.sheet->arrived[want] || t.sheet->released[want] || t.sheet->decoder->ended();
}

Texture* TextureCache::sheetFrame(Runtime& rt, const Sprite& sp, int frame) {
  const ImageSheet& sheet = *sp.sheet();
  const std::string& path = sheet.resolvedPath.empty() ? sheet.path : sheet.resolvedPath;
  const bool playsOnce = sp.sequence().loopCount > 0;
  Texture* t = &sheetTexture(rt, sheet, playsOnce);
  if (!t->sheet || frame < 1 || frame > static_cast<int>(t->sheet->pieceOfFrame.size())) return nullptr;
  const std::size_t want = static_cast<std::size_t>(t->sheet->pieceOfFrame[static_cast<std::size_t>(frame - 1)]);
  if (t->sheet->released[want]) {
    // Shown again after it was let go (the animation started over): decode the sheet anew.
    forget(textures_, textures_.find(sheetKey(fullPath(rt, path), sheet)));
    t = &sheetTexture(rt, sheet, playsOnce);
    if (!t->sheet) return nullptr;  // no longer within the budget
  }
  SheetPieces& a = *t->sheet;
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
  Texture& piece = pieceTexture(a, want);
  piece.used = frame_;
  return piece.tex ? &piece : nullptr;
}

// ---- Texts and masks ----

Texture* TextureCache::text(const std::string& text, const std::string& font, int px, int wrap) {
  std::string key = text;
  key += '\x1f';
  key += font;
  key += '\x1f' + std::to_string(px) + '\x1f' + std::to_string(wrap);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Texture t;
    if (TTF_Font* f = fonts_.font(font, px)) {
      // Rendered white and tinted per draw, so a colour change costs no new texture.
      SurfacePtr s(wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, wrap)
                            : TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255}));
      if (s)
        if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, s.get())) t = makeTexture(tex, s->w, s->h);
    }
    it = texts_.emplace(std::move(key), std::move(t)).first;
  }
  it->second.used = frame_;
  return it->second.tex ? &it->second : nullptr;
}

Texture* TextureCache::roundedMask(int w, int h, double radius) {
  // White with the corners' coverage in alpha (smooth edges), tinted per draw like text.
  std::string key = "\x1erounded\x1f" + std::to_string(w) + "x" + std::to_string(h) + "r" +
                    std::to_string(std::lround(radius * 4));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Texture t;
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
      if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, s.get())) t = makeTexture(tex, w, h);
    }
    it = texts_.emplace(std::move(key), std::move(t)).first;
  }
  it->second.used = frame_;
  return it->second.tex ? &it->second : nullptr;
}

}  // namespace platform::sdl
