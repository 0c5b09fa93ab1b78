// The frame recorder: a runtime's display tree, its letterbox and its open alert written down as drawing operations, and drawn where they changed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/alert_panel.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_budget.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/textures.h"

namespace platform::sdl {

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
// whole redraw gives it. The textures the operations draw from are the cache's; the alert on top
// is the panel's.
class Renderer final : private AlertPanel::Canvas {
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
  // Images the game said are coming are not all made yet: the window keeps drawing (a still
  // screen's frames present nothing) until they are.
  bool comingLeft() const { return comingLeft_; }
  bool software() const { return textures_.software(); }
  // The textures it draws from, and what they hold.
  const TextureCache& textures() const { return textures_; }
  std::size_t cachedTextures() const { return textures_.cachedTextures(); }
  std::size_t cachedTexts() const { return textures_.cachedTexts(); }
  long long picturePixels() const { return textures_.picturePixels(); }
  std::uint64_t copiesMade() const { return textures_.copiesMade(); }

  // The alert button at an output pixel of the last frame: (alert id, 1-based index).
  using AlertHit = AlertPanel::Hit;
  std::optional<AlertHit> alertButtonAt(double ox, double oy) const { return alert_.buttonAt(ox, oy); }
  bool alertShown() const { return alert_.alertId() != 0; }
  int alertId() const { return alert_.alertId(); }

 private:
  struct Xform {
    double tx = 0, ty = 0, sx = 1, sy = 1;  // content = t + s * local
    double alpha = 1;
    bool shown = true;
    bool placed = true;  // shown once its alpha rises (a scene fading in shows nothing at first)
    Xform of(const DisplayObject& child) const;  // a child's, placed in this one
  };

  void record(Runtime& rt);
  void execute(const SDL_Rect& area);
  void run(const DrawOp& op, SDL_Texture* tex);
  void endFrame(bool drawnWhole);

  void walk(Runtime& rt, const DisplayObject& o, const Xform& parent);
  void drawImage(Runtime& rt, const Image& img, const Xform& x);
  // An image that a running scene change keeps at alpha 0, or one the game said is coming, gets
  // its texture and drawn-size copy now, while the frame has time for it, so that its first
  // frame shown finds them made. False: not all made yet.
  bool prepareImage(Runtime& rt, const Image& img, const Xform& x);
  void drawText(const Text& t, const Xform& x);
  void drawRect(const Rect& r, const Xform& x);
  // `waitNow`: draw it even if its frame has to be waited for.
  void drawSprite(Runtime& rt, const Sprite& s, const Xform& x, bool waitNow = false);
  // Sheets new in this frame start decoding before anything else is drawn.
  void startSheets(Runtime& rt, const DisplayObject& o);

  // Output rectangle of a local rectangle around the object's reference point.
  void toOutput(const Xform& x, double lx0, double ly0, double lx1, double ly1, BoxRect& out, bool& flipX,
                bool& flipY) const;
  void blit(Texture& t, const SDL_Rect* src, const BoxRect& dst, bool flipX, bool flipY, double alpha,
            SDL_Color tint = {255, 255, 255, 255});
  // The whole pixels a box covers.
  static SDL_Rect snapped(const BoxRect& dst);
  void line(float x0, float y0, float x1, float y1, SDL_Color c);
  // The panel's drawing steps, and the frame's own.
  void fill(const SDL_FRect& r, SDL_Color c, bool blend) override;
  void image(Texture& t, const BoxRect& dst, SDL_Color tint) override;
  void placeholder(const BoxRect& dst, double alpha) override;

  SDL_Renderer* r_;
  TextureCache textures_;
  AlertPanel alert_;
  ScreenFit fit_;
  double k_ = 1, bx_ = 0, by_ = 0;  // output = b + k * content
  int outW_ = 0, outH_ = 0;
  SDL_Rect screen_{};  // the device's screen in the output
  bool animating_ = false;
  bool comingLeft_ = false;
  // Preparing hidden images in this frame: while a scene change runs, one at least, and more
  // while the frame has been written down for less than kPrepareMs.
  bool preparing_ = false;
  std::uint64_t prepareStart_ = 0;
  int prepared_ = 0;
  static constexpr double kPrepareMs = 6;
  std::vector<DrawOp> ops_, lastOps_;
  std::vector<SDL_Texture*> opTextures_;  // the texture of each operation, this frame only
  bool drawnWhole_ = false;               // draw() ran since the last drawChanges()
  int lastOutW_ = -1, lastOutH_ = -1;
  struct Pending {
    std::size_t op;
    const Sprite* sprite;
    Xform x;
  };
  std::vector<Pending> pending_;  // sprites drawn at the end of the walk, into kept places
};

}  // namespace platform::sdl
