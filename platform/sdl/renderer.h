// Draws a runtime's display tree, its letterbox and its open alerts with an SDL_Renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_budget.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/sdl_owners.h"

namespace platform::sdl {

class SheetDecoder;

// Where the device's screen sits in an output of outW x outH pixels: as large as fits, centred.
struct ScreenFit {
  double scale = 1;  // output pixels per device pixel
  double offsetX = 0, offsetY = 0;
  static ScreenFit fit(int outW, int outH, int deviceW, int deviceH);
};

// Output pixel to content units, through the fit and the display's letterbox.
void outputToContent(const Display& d, const ScreenFit& f, double ox, double oy, double& cx, double& cy);
void contentToOutput(const Display& d, const ScreenFit& f, double cx, double cy, double& ox, double& oy);

// Each frame is first written down as a list of drawing operations; the list is then drawn whole
// (draw) or only where it differs from the last frame's (drawChanges). On a software renderer every
// operation is a one-to-one copy or a fill, so a rectangle redrawn alone gets exactly the pixels a
// whole redraw gives it.
class Renderer {
 public:
  // Draws with `r` (a window's renderer, or a software renderer on a surface); neither is owned.
  // `pictures`: where the pictures come from, decoded ahead (the backend's); null: a store of
  // its own, which decodes each picture when it is first drawn. The decoded pictures held at
  // once stay within `pictureBudget` pixels.
  Renderer(SDL_Renderer* r, FontBook& fonts, PictureStore* pictures = nullptr,
           long long pictureBudget = kPictureBudgetPixels);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the output, draws the display tree clipped to the device's screen (the letterbox bars
  // stay black where nothing reaches them) and the newest open alert on top. No present.
  void draw(Runtime& rt);
  // Draws only what changed since the last frame (everything when `whole`, or when the output's
  // size changed) and returns the output rectangles to present, none when nothing changed.
  // Rectangles drawn by draw() since the last call are included.
  std::vector<SDL_Rect> drawChanges(Runtime& rt, bool whole);

  const ScreenFit& fit() const { return fit_; }
  // A sprite was playing in the last frame: the window keeps drawing.
  bool animating() const { return animating_; }
  bool software() const { return software_; }
  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedTexts() const { return texts_.size(); }
  // Pixels held by the cached textures and their drawn-size copies (4 bytes a pixel).
  std::size_t texturePixels() const;
  // Pixels of the decoded pictures and sheet frames held now, which the budget bounds.
  long long picturePixels() const { return budget_.held(); }
  // Drawn-size copies made so far.
  std::uint64_t copiesMade() const { return copiesMade_; }
  // Drawn-size copies kept of a picture besides those this frame drew: the few sizes an
  // animation passes through again (the menu's pulse), a few seconds of frames, small ones.
  static constexpr std::size_t kKeptCopies = 32;
  static constexpr std::size_t kKeptCopyPixels = std::size_t{1} << 20;
  static constexpr std::uint64_t kCopyKeepFrames = 180;

  // The alert button at an output pixel of the last frame: (alert id, 1-based index).
  struct AlertHit { int alertId = 0; int index = 0; };
  std::optional<AlertHit> alertButtonAt(double ox, double oy) const;
  bool alertShown() const { return alertId_ != 0; }
  int alertId() const { return alertId_; }

 private:
  // A picture at the size and orientation it is drawn (software renderers only).
  struct Copy {
    SDL_Rect src{};
    int w = 0, h = 0;
    std::uint8_t flip = 0;
    TexturePtr tex;
    std::uint64_t serial = 0;
    std::uint64_t used = 0;
  };
  struct Tex;
  // A sheet keeps only the rectangles its frames use, one texture each, decoded on a worker
  // thread; an animation that plays once lets go of each rectangle once it is past it.
  struct Atlas {
    std::vector<int> pieceOfFrame;  // 1-based frame -> piece
    std::vector<Tex> pieces;        // empty before it arrives and after it is let go
    std::vector<bool> arrived, released;
    // Pieces decoded and not yet drawn: each becomes a texture when its frame first shows, so a
    // frame makes only the texture it draws.
    std::vector<SurfacePtr> waiting;
    std::unique_ptr<SheetDecoder> decoder;
    Atlas();
    ~Atlas();
    Atlas(Atlas&&) noexcept;
    Atlas& operator=(Atlas&&) noexcept;
  };
  struct Tex {
    TexturePtr tex;
    std::uint64_t serial = 0;
    int w = 0, h = 0;
    bool opaque = false;
    std::uint64_t used = 0;
    std::vector<Copy> copies;
    std::unique_ptr<Atlas> atlas;
    long long budgeted = 0;  // the picture budget's pixels it holds
    // Only its drawn-size copy was kept (the store made it, and the picture is larger): `tex` is
    // decoded again from `file` when another size or the picture itself is drawn.
    bool dropped = false;
    std::string file;
    bool refused = false;    // beyond the budget when it was wanted: tried again once room is made
  };
  struct Xform {
    double tx = 0, ty = 0, sx = 1, sy = 1;  // content = t + s * local
    double alpha = 1;
    bool shown = true;
    bool placed = true;  // shown once its alpha rises (a scene fading in shows nothing at first)
  };
  struct BoxRect { double x0, y0, x1, y1; };
  struct ButtonRect { double x, y, w, h; };

  void record(Runtime& rt);
  void execute(const SDL_Rect& area);
  void run(const DrawOp& op, SDL_Texture* tex);
  void endFrame(bool drawnWhole);
  void releaseUnused();
  void dropOldCopies(std::vector<Copy>& copies) const;


  void walk(Runtime& rt, const DisplayObject& o, const Xform& parent);
  void drawImage(Runtime& rt, const Image& img, const Xform& x);
  // An image that a running scene change keeps at alpha 0 gets its texture and drawn-size copy
  // now, while the frame has time for it, so that its first frame shown finds them made.
  void prepareImage(Runtime& rt, const Image& img, const Xform& x);
  void drawText(const Text& t, const Xform& x);
  void drawRect(const Rect& r, const Xform& x);
  // `waitNow`: draw it even if its frame has to be waited for.
  void drawSprite(Runtime& rt, const Sprite& s, const Xform& x, bool waitNow = false);
  void drawAlert(Runtime& rt);

  // Output rectangle of a local rectangle around the object's reference point.
  void toOutput(const Xform& x, double lx0, double ly0, double lx1, double ly1, BoxRect& out, bool& flipX,
                bool& flipY) const;
  void blit(Tex& t, const SDL_Rect* src, const BoxRect& dst, bool flipX, bool flipY, double alpha,
            SDL_Color tint = {255, 255, 255, 255});
  // The whole pixels a box covers, and the copy blit draws `t` from at that size (null: none needed).
  static SDL_Rect snapped(const BoxRect& dst);
  bool needsCopy(const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip) const;
  Copy* drawnCopy(Tex& t, const SDL_Rect& s, const SDL_Rect& d, std::uint8_t flip);
  void fill(const SDL_FRect& r, SDL_Color c, bool blend);
  void line(float x0, float y0, float x1, float y1, SDL_Color c);
  Copy* copyOf(Tex& t, const SDL_Rect& src, int w, int h, std::uint8_t flip);
  bool ensureOriginal(Tex& t);  // false: it cannot be had (decoded again, it failed)
  Copy madeCopy(SDL_Surface* pixels, const SDL_Rect& src);  // a copy from pixels made elsewhere
  void placeholder(const BoxRect& dst, double alpha);
  Tex* texture(Runtime& rt, const std::string& path);  // null: missing or unreadable
  // Made, and its decoding started, once; `playsOnce`: the sprite's frames are let go as it passes them.
  Tex& atlasFor(Runtime& rt, const ImageSheet& sheet, bool playsOnce);
  void startSheets(Runtime& rt, const DisplayObject& o);
  Tex* sheetFrame(Runtime& rt, const Sprite& s, int frame);
  bool frameArrived(Runtime& rt, const Sprite& s, int frame);  // without waiting
  void takePieces(Atlas& a);
  Tex& pieceTexture(Atlas& a, std::size_t piece);  // its texture, made now if it is still waiting
  void markUsed(Runtime& rt, const std::string& key);
  Tex* textTexture(const std::string& text, const std::string& font, int px, int wrap);
  Tex* roundedMask(int w, int h, double radius);  // a rounded rectangle's coverage, white
  Tex makeTex(SDL_Texture* t, int w, int h);
  // Lets go of a cached picture or text, and of its share of the budget.
  void forget(std::unordered_map<std::string, Tex>& cache, std::unordered_map<std::string, Tex>::iterator it);
  std::string fullPath(Runtime& rt, const std::string& path) const;
  void logOnce(Runtime& rt, const std::string& path, const std::string& line);

  SDL_Renderer* r_;
  FontBook& fonts_;
  std::unique_ptr<PictureStore> ownPictures_;
  PictureStore* pictures_;
  ScreenFit fit_;
  double k_ = 1, bx_ = 0, by_ = 0;  // output = b + k * content
  int outW_ = 0, outH_ = 0;
  SDL_Rect screen_{};  // the device's screen in the output
  std::uint64_t frame_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t copiesMade_ = 0;
  bool animating_ = false;
  // Preparing hidden images in this frame: while a scene change runs, one at least, and more
  // while the frame has been written down for less than kPrepareMs.
  bool preparing_ = false;
  std::uint64_t prepareStart_ = 0;
  int prepared_ = 0;
  static constexpr double kPrepareMs = 6;
  bool software_ = false;
  bool linear_ = false;  // textures are scaled bilinearly
  std::vector<DrawOp> ops_, lastOps_;
  std::vector<SDL_Texture*> opTextures_;  // the texture of each operation, this frame only
  bool drawnWhole_ = false;               // draw() ran since the last drawChanges()
  int lastOutW_ = -1, lastOutH_ = -1;
  PictureBudget budget_;
  bool roomMade_ = false;  // budget was given back since refused pictures were last let go
  std::unordered_map<std::string, Tex> textures_;  // by full path; a null texture: failed to load
  std::unordered_map<std::string, Tex> texts_;
  std::unordered_set<std::string> logged_;
  std::vector<std::pair<std::string, std::size_t>> passed_;
  struct Pending {
    std::size_t op;
    const Sprite* sprite;
    Xform x;
  };
  std::vector<Pending> pending_;  // sprites drawn at the end of the walk, into kept places  // sheet pieces to let go after this frame
  int alertId_ = 0;
  std::vector<ButtonRect> alertButtons_;
};

}  // namespace platform::sdl
