// Picture decoding: SDL_image for whole pictures, libpng row by row for the packed sheets.
#include "platform/sdl/pictures.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cmath>
#include <cstring>

#include "platform/image_file.h"

namespace platform::sdl {

namespace {

struct PngRead {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::FILE* file = nullptr;
  ~PngRead() {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }
  // Opens the file and reads its signature: false when it is not a PNG (nothing else is read).
  bool open(const std::string& path) {
    if (!(file = std::fopen(path.c_str(), "rb"))) return false;
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png) info = png_create_info_struct(png);
    unsigned char sig[8] = {};
    return info && std::fread(sig, 1, 8, file) == 8 && png_sig_cmp(sig, 0, 8) == 0;
  }
};

// Every kind of PNG to 8-bit B, G, R, A bytes: ARGB8888 in memory on this byte order. Called
// after png_read_info, under the caller's setjmp.
void readAsArgb(png_structp png, png_infop info) {
  const int type = png_get_color_type(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_strip_16(png);
  png_set_expand(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) png_set_bgr(png);
  else png_set_swap_alpha(png);
}

std::string tooLarge(const ImageHeader& hdr) {
  return "its header declares " + std::to_string(hdr.width) + " x " + std::to_string(hdr.height) + " pixels";
}

}  // namespace

namespace {

// The header and the transforms to ARGB; false on damaged data. Nothing here owns memory that a
// longjmp out of libpng could skip.
bool readPngInfo(PngRead& r, png_uint_32& w, png_uint_32& h) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_init_io(r.png, r.file);
  png_set_sig_bytes(r.png, 8);
  png_read_info(r.png, r.info);
  w = png_get_image_width(r.png, r.info);
  h = png_get_image_height(r.png, r.info);
  if (!imageSizeAllowed(w, h)) return true;  // the caller refuses it
  readAsArgb(r.png, r.info);
  png_set_interlace_handling(r.png);  // an interlaced file's passes land in the same rows
  png_read_update_info(r.png, r.info);
  return true;
}

bool readPngRows(PngRead& r, png_bytep* rows) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_read_image(r.png, rows);
  png_read_end(r.png, nullptr);
  return true;
}

}  // namespace

SurfacePtr decodePng(const std::string& fullPath, std::string& error, bool& isPng) {
  PngRead r;
  isPng = r.open(fullPath);
  if (!isPng) return nullptr;
  png_uint_32 w = 0, h = 0;
  if (!readPngInfo(r, w, h)) {
    error = "damaged PNG data";
    return nullptr;
  }
  if (!imageSizeAllowed(w, h)) {
    error = tooLarge({ImageHeader::Status::TooLarge, static_cast<int>(w), static_cast<int>(h)});
    return nullptr;
  }
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) {
    error = SDL_GetError();
    return nullptr;
  }
  std::vector<png_bytep> rows(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = static_cast<png_bytep>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
  if (!readPngRows(r, rows.data())) {
    error = "damaged PNG data";
    return nullptr;
  }
  return s;
}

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

SurfacePtr decodePicture(const std::string& fullPath, std::string& error, const ImageHeader* known) {
  const ImageHeader hdr = known ? *known : readImageHeader(fullPath);
  if (hdr.status == ImageHeader::Status::TooLarge) {
    error = tooLarge(hdr);
    return nullptr;
  }
  bool isPng = false;
  if (SurfacePtr png = decodePng(fullPath, error, isPng); png || isPng) return png;
  SurfacePtr loaded(IMG_Load(fullPath.c_str()));
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded;
  SurfacePtr s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!s) error = SDL_GetError();
  return s;
}

SDL_Rect fileRect(const ImageSheet& sheet, int frame) {
  const SourceRect r = sheet.sourceRect(frame);
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
          static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

std::string sheetKey(const std::string& full, const ImageSheet& sheet) {
  // Two sheets of one file with different frame tables pack different rectangles.
  std::string key = full + '\x1e';
  for (int f = 1; f <= sheet.frameCount(); ++f) {
    const SDL_Rect r = fileRect(sheet, f);
    key += std::to_string(r.x) + ',' + std::to_string(r.y) + ',' + std::to_string(r.w) + ',' + std::to_string(r.h) + ';';
  }
  return key;
}

std::vector<SDL_Rect> sheetPieces(const ImageSheet& sheet, std::vector<int>& pieceOfFrame) {
  std::vector<SDL_Rect> pieces;
  pieceOfFrame.clear();
  for (int f = 1; f <= sheet.frameCount(); ++f) {
    const SDL_Rect r = fileRect(sheet, f);
    int index = -1;
    for (std::size_t p = 0; p < pieces.size(); ++p)
      if (SDL_RectEquals(&pieces[p], &r)) index = static_cast<int>(p);
    if (index < 0) {
      index = static_cast<int>(pieces.size());
      pieces.push_back(r);
    }
    pieceOfFrame.push_back(index);
  }
  return pieces;
}

SheetDecoder::SheetDecoder(std::string fullPath, std::vector<SDL_Rect> rects, int ahead)
    : path_(std::move(fullPath)), rects_(std::move(rects)), handed_(rects_.size(), false), ahead_(ahead) {
  worker_ = std::thread([this] { run(); });
}

SheetDecoder::~SheetDecoder() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
    cv_.notify_all();
  }
  if (worker_.joinable()) worker_.join();
}

void SheetDecoder::finish(int index, SurfacePtr pixels) {
  std::lock_guard<std::mutex> lock(m_);
  finished_.push_back({index, std::move(pixels)});
  ++held_;
  cv_.notify_all();
}

void SheetDecoder::release() {
  std::lock_guard<std::mutex> lock(m_);
  if (held_ > 0) --held_;
  cv_.notify_all();
}

bool SheetDecoder::mayRead() {
  std::unique_lock<std::mutex> lock(m_);
  cv_.wait(lock, [&] { return stop_ || ahead_ <= 0 || held_ < ahead_ || waited_ >= 0; });
  return !stop_;
}

std::vector<SheetDecoder::Piece> SheetDecoder::takeFinished() {
  std::lock_guard<std::mutex> lock(m_);
  std::vector<Piece> out = std::move(finished_);
  finished_.clear();
  for (const Piece& p : out) handed_[static_cast<std::size_t>(p.index)] = true;
  return out;
}

void SheetDecoder::waitFor(int index) {
  std::unique_lock<std::mutex> lock(m_);
  waited_ = index;
  cv_.notify_all();
  cv_.wait(lock, [&] {
    if (ended_ || handed_[static_cast<std::size_t>(index)]) return true;
    for (const Piece& p : finished_)
      if (p.index == index) return true;
    return false;
  });
  waited_ = -1;
}

bool SheetDecoder::ended() {
  std::lock_guard<std::mutex> lock(m_);
  return ended_;
}

std::string SheetDecoder::error() {
  std::lock_guard<std::mutex> lock(m_);
  return error_;
}

namespace {

// Cuts the rectangles out of a whole decoded picture (interlaced PNGs, JPEG sheets).
void cutFromWhole(SDL_Surface* whole, const std::vector<SDL_Rect>& rects, std::vector<SurfacePtr>& out) {
  SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (!out[i]) continue;
    SDL_Rect src = rects[i];
    SDL_BlitSurface(whole, &src, out[i].get(), nullptr);
  }
}

}  // namespace

void SheetDecoder::run() {
  std::string err;
  // A piece's pixels exist from its first row until the renderer has taken it: never all at once.
  std::vector<SurfacePtr> pieces(rects_.size());
  std::vector<bool> begun(rects_.size(), false);
  auto begin = [&](std::size_t i) {
    if (begun[i]) return;
    begun[i] = true;
    pieces[i].reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, rects_[i].w), std::max(1, rects_[i].h), 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
  };
  const ImageHeader hdr = readImageHeader(path_);
  PngRead r;
  std::vector<unsigned char> row;
  bool rowWise = false;
  if (hdr.status == ImageHeader::Status::TooLarge) {
    err = tooLarge(hdr);
  } else if (hdr.status == ImageHeader::Status::Ok && r.open(path_)) {
    rowWise = true;
  }
  if (rowWise) {
    if (setjmp(png_jmpbuf(r.png))) {
      err = "damaged PNG data";
    } else {
      png_init_io(r.png, r.file);
      png_set_sig_bytes(r.png, 8);
      png_read_info(r.png, r.info);
      const png_uint_32 w = png_get_image_width(r.png, r.info), h = png_get_image_height(r.png, r.info);
      if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE) {
        rowWise = false;  // the rows of an interlaced file come in seven passes
      } else {
        readAsArgb(r.png, r.info);
        png_read_update_info(r.png, r.info);
        row.resize(static_cast<std::size_t>(w) * 4);
        // The rows each rectangle spans, in the file (parts outside the file stay transparent).
        for (png_uint_32 y = 0; y < h; ++y) {
          if (!mayRead()) {
            err = "stopped";
            break;
          }
          png_read_row(r.png, row.data(), nullptr);
          const int iy = static_cast<int>(y);
          for (std::size_t i = 0; i < rects_.size(); ++i) {
            const SDL_Rect& rc = rects_[i];
            if (iy < rc.y || iy >= rc.y + rc.h) continue;
            begin(i);
            if (!pieces[i]) continue;
            const int x0 = std::max(0, rc.x), x1 = std::min<int>(static_cast<int>(w), rc.x + rc.w);
            if (x1 > x0) {
              auto* dst = static_cast<unsigned char*>(pieces[i]->pixels) + (iy - rc.y) * pieces[i]->pitch;
              std::memcpy(dst + (x0 - rc.x) * 4, row.data() + x0 * 4, static_cast<std::size_t>(x1 - x0) * 4);
            }
            if (iy == std::min<int>(rc.y + rc.h, static_cast<int>(h)) - 1) finish(static_cast<int>(i), std::move(pieces[i]));
          }
        }
      }
    }
  }
  if (!rowWise && err.empty()) {
    std::string e;
    for (std::size_t i = 0; i < rects_.size(); ++i) begin(i);
    if (SurfacePtr whole = decodePicture(path_, e)) cutFromWhole(whole.get(), rects_, pieces);
    else err = e;
  }
  // Rectangles below the file's last row end transparent.
  for (std::size_t i = 0; i < pieces.size() && err.empty(); ++i) {
    begin(i);
    if (pieces[i]) finish(static_cast<int>(i), std::move(pieces[i]));
  }
  std::lock_guard<std::mutex> lock(m_);
  error_ = err;
  ended_ = true;
  cv_.notify_all();
}

}  // namespace platform::sdl
