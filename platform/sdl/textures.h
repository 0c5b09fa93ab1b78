// The renderer's textures: pictures, texts and sheet pieces made from decoded pixels, their drawn-size copies, and when each is let go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_budget.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/sdl_owners.h"

namespace platform::sdl {

class SheetDecoder;
struct SheetPieces;

// A picture at the size and orientation it is drawn (software renderers only).
struct DrawnCopy {
  SDL_Rect src{};
  int w = 0, h = 0;
  std::uint8_t flip = 0;
  TexturePtr tex;
  std::uint64_t serial = 0;
  std::uint64_t used = 0;
};

struct Texture {
  TexturePtr tex;
  std::uint64_t serial = 0;  // names its pixels in the drawing list: never reused
  int w = 0, h = 0;
  bool opaque = false;
  std::uint64_t used = 0;  // the last frame that drew or kept it
  std::vector<DrawnCopy> copies;
  std::unique_ptr<SheetPieces> sheet;  // a sheet's: its pieces, each a texture of its own
  long long budgeted = 0;  // the picture budget's pixels it holds
  // Only its drawn-size copy was kept (the store made it, and the picture is larger): `tex` is
  // decoded again from `file` when another size or the picture itself is drawn.
  bool dropped = false;
  std::string file;
  bool refused = false;  // beyond the budget when it was wanted: tried again once room is made
};

// A sheet keeps only the rectangles its frames use, one texture each, decoded on a worker
// thread; an animation that plays once lets go of each rectangle once it is past it.
struct SheetPieces {
  std::vector<int> pieceOfFrame;  // 1-based frame -> piece
  std::vector<Texture> pieces;    // empty before it arrives and after it is let go
  std::vector<bool> arrived, released;
  // Pieces decoded and not yet drawn: each becomes a texture when its frame first shows, so a
  // frame makes only the texture it draws.
  std::vector<SurfacePtr> waiting;
  std::unique_ptr<SheetDecoder> decoder;
  SheetPieces();
  ~SheetPieces();
  SheetPieces(SheetPieces&&) noexcept;
  SheetPieces& operator=(SheetPieces&&) noexcept;
};

// Each texture is made once, the first frame that draws it, from the picture store's decoded
// pixels (the fonts' for a text), and let go after the first frame that neither draws nor keeps
// it; the decoded pictures held at once stay within the budget. On a software renderer a picture
// drawn at another size or flipped is drawn from a copy made once at that size, one to one.
class TextureCache {
 public:
  // `pictures`: where the pictures come from, decoded ahead (the backend's); null: a store of
  // its own, which decodes each picture when it is first drawn.
  TextureCache(SDL_Renderer* r, FontBook& fonts, PictureStore* pictures, long long pictureBudget);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A frame begins: what it draws or keeps is marked with it.
  void beginFrame() { ++frame_; }
  // The frame is drawn: let go of what it neither drew nor kept, of old copies and passed sheet pieces.
  void endFrame();
  std::uint64_t frame() const { return frame_; }

  bool software() const { return software_; }
  bool linear() const { return linear_; }  // textures are scaled bilinearly
  PictureStore& pictures() { return *pictures_; }
  std::string fullPath(Runtime& rt, const std::string& path) const;

  // A picture's texture, made now when it is not held (null: missing, unreadable or over budget,
  // said once in the log).
  Texture* picture(Runtime& rt, const std::string& path);
  // The picture held under its full path (a null texture: it failed), else null; nothing is made.
  Texture* held(const std::string& fullPath);
  // A hidden object keeps its picture or sheet (by full path or sheet key).
  void keep(const std::string& key);
  // Text rendered white, tinted when drawn; null when no font draws it.
  Texture* text(const std::string& text, const std::string& font, int px, int wrap);
  Texture* roundedMask(int w, int h, double radius);  // a rounded rectangle's coverage, white

  // A sheet's pieces: made, and their decoding started, once; `playsOnce`: the sprite's frames
  // are let go as it passes them.
  Texture& sheetTexture(Runtime& rt, const ImageSheet& sheet, bool playsOnce);
  // Whether the sprite's frame is decoded, without waiting.
  bool frameArrived(Runtime& rt, const Sprite& s, int frame);
  // The frame's texture, waiting for its piece if it is still being decoded; null: none.
  Texture* sheetFrame(Runtime& rt, const Sprite& s, int frame);

  // Whether `t`, drawn from `s` into `d` with `flip`, is drawn from a copy at that size.
  bool needsCopy(const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) const;
  // The copy `t` is drawn from at that size, made now if needed (null: none needed, or it failed).
  DrawnCopy* drawnCopy(Texture& t, const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip);
  bool hasCopy(const Texture& t, const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) const;
  bool ensureOriginal(Texture& t);  // false: it cannot be had (decoded again, it failed)

  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedTexts() const { return texts_.size(); }
  // Pixels held by the textures and their drawn-size copies (4 bytes a pixel): what tests read
  // to see a copy or a picture let go.
  std::size_t texturePixels() const;
  // Pixels of the decoded pictures and sheet frames held now, which the budget bounds.
  long long picturePixels() const { return budget_.held(); }
  std::uint64_t copiesMade() const { return copiesMade_; }

  // Drawn-size copies kept of a picture besides those this frame drew: the sizes an animation
  // passes through again (the menu's pulse), a few seconds of frames, small ones. The pulse goes
  // through up to 54 sizes (1.2 M pixels) on the iPhone presets in a large window; with fewer
  // kept than it passes through, each size is let go just before it comes round again.
  static constexpr std::size_t kKeptCopies = 96;
  static constexpr std::size_t kKeptCopyPixels = std::size_t{2} << 20;
  static constexpr std::uint64_t kCopyKeepFrames = 180;

 private:
  using Cache = std::unordered_map<std::string, Texture>;
  void releaseUnused();
  void dropOldCopies(std::vector<DrawnCopy>& copies) const;
  DrawnCopy* copyOf(Texture& t, const SDL_Rect& src, int w, int h, std::uint8_t flip);
  DrawnCopy madeCopy(SDL_Surface* pixels, const SDL_Rect& src);  // a copy from pixels made elsewhere
  void takePieces(SheetPieces& a);
  Texture& pieceTexture(SheetPieces& a, std::size_t piece);  // its texture, made now if it is still waiting
  Texture makeTexture(SDL_Texture* t, int w, int h);
  // Lets go of a cached picture or text, and of its share of the budget.
  void forget(Cache& cache, Cache::iterator it);
  void logOnce(Runtime& rt, const std::string& path, const std::string& line);

  SDL_Renderer* r_;
  FontBook& fonts_;
  std::unique_ptr<PictureStore> ownPictures_;
  PictureStore* pictures_;
  bool software_ = false;
  bool linear_ = false;
  std::uint64_t frame_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t copiesMade_ = 0;
  PictureBudget budget_;
  bool roomMade_ = false;  // budget was given back since refused pictures were last let go
  Cache textures_;         // by full path (sheets by sheetKey); a null texture: failed to load
  Cache texts_;
  std::unordered_set<std::string> logged_;
  std::vector<std::pair<std::string, std::size_t>> passed_;  // sheet pieces to let go after this frame
};

}  // namespace platform::sdl
