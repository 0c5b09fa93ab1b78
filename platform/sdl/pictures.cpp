// Picture decoding: libpng for PNGs, whole or row by row for the packed sheets; SDL_image for the rest.
#include "platform/sdl/pictures.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/image_file.h"

namespace platform::sdl {

namespace {

// One PNG file read by libpng. Its errors and warnings are kept for the game's log rather than
// printed on standard error: an error ends the step that met it (each step sets its own jump
// back, and keeps no object that needs destroying), a warning does not.
class PngFile {
 public:
  // Opens the file; isPng() tells whether it starts with the PNG signature.
  explicit PngFile(const std::string& path) {
    file_ = std::fopen(path.c_str(), "rb");
    unsigned char sig[8] = {};
    if (!file_ || std::fread(sig, 1, 8, file_) != 8 || png_sig_cmp(sig, 0, 8) != 0) return;
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!info_) error_ = "out of memory";
  }
  ~PngFile() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    if (file_) std::fclose(file_);
  }
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;

  bool isPng() const { return png_ != nullptr; }
  // Reads the header and asks for every kind of PNG as 8-bit B, G, R, A bytes (ARGB8888 in
  // memory on this byte order); false when the file is damaged or larger than the limit.
  bool start() {
    if (!info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    png_set_sig_bytes(png_, 8);
    png_read_info(png_, info_);
    w_ = png_get_image_width(png_, info_);
    h_ = png_get_image_height(png_, info_);
    if (!imageSizeAllowed(w_, h_)) {
      error_ = "its header declares " + std::to_string(w_) + " x " + std::to_string(h_) + " pixels";
      return false;
    }
    interlaced_ = png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE;
    const int type = png_get_color_type(png_, info_);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png_);
    if (png_get_valid(png_, info_, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png_);
    png_set_strip_16(png_);
    png_set_expand(png_);
    png_set_filler(png_, 0xff, PNG_FILLER_AFTER);
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN) png_set_bgr(png_);
    else png_set_swap_alpha(png_);
    png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    return true;
  }
  int width() const { return static_cast<int>(w_); }
  int height() const { return static_cast<int>(h_); }
  // The rows of an interlaced file come in seven passes: it is read whole, not row by row.
  bool interlaced() const { return interlaced_; }
  // The next row, width() * 4 bytes (a file that is not interlaced).
  bool readRow(unsigned char* row) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_row(png_, row, nullptr);
    return true;
  }
  // Every row, through every pass.
  bool readImage(png_bytepp rows) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_image(png_, rows);
    return true;
  }
  // libpng's words for what stopped the read, and for the first thing it passed over.
  std::string error() const { return error_.empty() ? "damaged PNG data" : error_; }
  const std::string& warning() const { return warning_; }

 private:
  static void onError(png_structp png, png_const_charp message) {
    auto* self = static_cast<PngFile*>(png_get_error_ptr(png));
    if (self->error_.empty()) self->error_ = message ? message : "";
    png_longjmp(png, 1);
  }
  static void onWarning(png_structp png, png_const_charp message) {
    auto* self = static_cast<PngFile*>(png_get_error_ptr(png));
    if (self->warning_.empty()) self->warning_ = message ? message : "";
  }

  std::FILE* file_ = nullptr;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::string error_, warning_;
  png_uint_32 w_ = 0, h_ = 0;
  bool interlaced_ = false;
};

std::string tooLarge(const ImageHeader& hdr) {
  return "its header declares " + std::to_string(hdr.width) + " x " + std::to_string(hdr.height) + " pixels";
}

SurfacePtr decodePng(PngFile& png) {
  if (!png.start()) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, png.width(), png.height(), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  std::vector<png_bytep> rows(static_cast<std::size_t>(png.height()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = static_cast<png_bytep>(s->pixels) + y * static_cast<std::size_t>(s->pitch);
  if (!png.readImage(rows.data())) return nullptr;
  return s;
}

}  // namespace

SurfacePtr decodePng(const std::string& fullPath, std::string& error, bool& isPng, std::string* warning) {
  PngFile png(fullPath);
  isPng = png.isPng();
  if (!isPng) return nullptr;
  SurfacePtr s = decodePng(png);
  if (!s) error = png.error();
  else if (warning) *warning = png.warning();
  return s;
}

SurfacePtr drawnSizeCopy(SDL_Surface* picture, int w, int h) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // The software renderer scales a texture onto a target of its own format, unblended and
  // unmodulated, with this same bilinear stretch.
  if (!out || SDL_SoftStretchLinear(picture, nullptr, out.get(), nullptr) != 0) return nullptr;
  return out;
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

SurfacePtr decodePicture(const std::string& fullPath, std::string& error, std::string* warning) {
  return decodePicture(fullPath, readImageHeader(fullPath), error, warning);
}

SurfacePtr decodePicture(const std::string& fullPath, const ImageHeader& hdr, std::string& error,
                         std::string* warning) {
  if (hdr.status == ImageHeader::Status::TooLarge) {
    error = tooLarge(hdr);
    return nullptr;
  }
  // PNG files through libpng itself, so that what it has to say reaches the game's log.
  bool isPng = false;
  if (SurfacePtr s = decodePng(fullPath, error, isPng, warning); s || isPng) return s;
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

SheetDecoder::SheetDecoder(std::string fullPath, std::vector<SDL_Rect> rects, int ahead, std::mutex* otherKinds)
    : path_(std::move(fullPath)), rects_(std::move(rects)), otherKinds_(otherKinds), handed_(rects_.size(), false),
      ahead_(ahead) {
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
  paused_ = false;  // until the worker has looked again
  cv_.notify_all();
}

void SheetDecoder::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(m_);
  cv_.wait(lock, [&] { return ended_ || paused_; });
}

bool SheetDecoder::mayRead() {
  std::unique_lock<std::mutex> lock(m_);
  while (!(stop_ || ahead_ <= 0 || held_ < ahead_ || waited_ >= 0)) {
    paused_ = true;
    cv_.notify_all();
    cv_.wait(lock);
  }
  paused_ = false;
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
  paused_ = false;  // until the worker has looked again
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

std::string SheetDecoder::warning() {
  std::lock_guard<std::mutex> lock(m_);
  return warning_;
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
  std::string err, warn;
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
  std::optional<PngFile> png;
  bool rowWise = false;
  if (hdr.status == ImageHeader::Status::TooLarge) {
    err = tooLarge(hdr);
  } else if (hdr.status == ImageHeader::Status::Ok) {
    png.emplace(path_);
    if (png->isPng() && !png->start()) err = png->error();
    else rowWise = png->isPng() && !png->interlaced();
  }
  if (rowWise) {
    const int w = png->width(), h = png->height();
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 4);
    // The rows each rectangle spans, in the file (parts outside the file stay transparent).
    for (int y = 0; y < h; ++y) {
      if (!mayRead()) {
        err = "stopped";
        break;
      }
      if (!png->readRow(row.data())) {
        err = png->error();
        break;
      }
      for (std::size_t i = 0; i < rects_.size(); ++i) {
        const SDL_Rect& rc = rects_[i];
        if (y < rc.y || y >= rc.y + rc.h) continue;
        begin(i);
        if (!pieces[i]) continue;
        const int x0 = std::max(0, rc.x), x1 = std::min(w, rc.x + rc.w);
        if (x1 > x0) {
          auto* dst = static_cast<unsigned char*>(pieces[i]->pixels) + (y - rc.y) * pieces[i]->pitch;
          std::memcpy(dst + (x0 - rc.x) * 4, row.data() + x0 * 4, static_cast<std::size_t>(x1 - x0) * 4);
        }
        if (y == std::min(rc.y + rc.h, h) - 1) finish(static_cast<int>(i), std::move(pieces[i]));
      }
    }
    warn = png->warning();
  }
  png.reset();
  if (!rowWise && err.empty()) {
    std::string e;
    for (std::size_t i = 0; i < rects_.size(); ++i) begin(i);
    bool isPng = false;
    SurfacePtr whole = decodePng(path_, e, isPng, &warn);
    if (!whole && !isPng) {
      std::unique_lock<std::mutex> sdlImage;
      if (otherKinds_) sdlImage = std::unique_lock<std::mutex>(*otherKinds_);
      whole = decodePicture(path_, hdr, e, &warn);
    }
    if (whole) cutFromWhole(whole.get(), rects_, pieces);
    else err = e;
  }
  // Rectangles below the file's last row end transparent.
  for (std::size_t i = 0; i < pieces.size() && err.empty(); ++i) {
    begin(i);
    if (pieces[i]) finish(static_cast<int>(i), std::move(pieces[i]));
  }
  std::lock_guard<std::mutex> lock(m_);
  error_ = err;
  warning_ = err.empty() ? warn : "";
  ended_ = true;
  cv_.notify_all();
}

}  // namespace platform::sdl
