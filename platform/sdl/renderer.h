// Draws a runtime's display tree, its letterbox and its open alerts with an SDL_Renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/fonts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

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

class Renderer {
 public:
  // Draws with `r` (a window's renderer, or a software renderer on a surface); neither is owned.
  Renderer(SDL_Renderer* r, FontBook& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the output, draws the display tree clipped to the device's screen (the letterbox bars
  // stay black where nothing reaches them) and the newest open alert on top. No present.
  void draw(Runtime& rt);

  const ScreenFit& fit() const { return fit_; }
  // A sprite was playing in the last frame: the window keeps drawing.
  bool animating() const { return animating_; }
  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedTexts() const { return texts_.size(); }

  // The alert button at an output pixel of the last frame: (alert id, 1-based index).
  struct AlertHit { int alertId = 0; int index = 0; };
  std::optional<AlertHit> alertButtonAt(double ox, double oy) const;
  bool alertShown() const { return alertId_ != 0; }
  int alertId() const { return alertId_; }

 private:
  // A software renderer stretches slowly; it draws from copies made once at the drawn size.
  struct Scaled {
    int w = 0, h = 0;
    SDL_Texture* tex = nullptr;
    std::uint64_t used = 0;
  };
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
    std::uint64_t used = 0;
    SDL_Surface* pixels = nullptr;  // kept on a software renderer only, to make the copies from
    std::vector<Scaled> scaled;
  };
  struct Xform {
    double tx = 0, ty = 0, sx = 1, sy = 1;  // content = t + s * local
    double alpha = 1;
    bool shown = true;
  };
  struct BoxRect { double x0, y0, x1, y1; };
  struct ButtonRect { double x, y, w, h; };

  void walk(Runtime& rt, const DisplayObject& o, const Xform& parent);
  void drawImage(Runtime& rt, const Image& img, const Xform& x);
  void drawText(const Text& t, const Xform& x);
  void drawRect(const Rect& r, const Xform& x);
  void drawSprite(Runtime& rt, const Sprite& s, const Xform& x);
  void drawAlert(Runtime& rt);

  // Output rectangle of a local rectangle around the object's reference point.
  void toOutput(const Xform& x, double lx0, double ly0, double lx1, double ly1, BoxRect& out, bool& flipX,
                bool& flipY) const;
  void blit(Tex& t, const int* src, const BoxRect& dst, bool flipX, bool flipY, double alpha);
  SDL_Texture* scaledCopy(Tex& t, int w, int h);
  static void release(Tex& t);
  void placeholder(const BoxRect& dst, double alpha);
  Tex* texture(Runtime& rt, const std::string& path);  // null: missing or unreadable
  void markUsed(Runtime& rt, const std::string& path);
  Tex* textTexture(const std::string& text, const std::string& font, int px, int wrap);
  Tex* roundedMask(int w, int h, double radius);  // a rounded rectangle's coverage, white
  std::string fullPath(Runtime& rt, const std::string& path) const;
  void logOnce(Runtime& rt, const std::string& path, const std::string& line);

  SDL_Renderer* r_;
  FontBook& fonts_;
  ScreenFit fit_;
  double k_ = 1, bx_ = 0, by_ = 0;  // output = b + k * content
  std::uint64_t frame_ = 0;
  bool animating_ = false;
  bool software_ = false;
  std::unordered_map<std::string, Tex> textures_;  // by full path; a null texture: failed to load
  std::unordered_map<std::string, Tex> texts_;
  std::unordered_set<std::string> logged_;
  int alertId_ = 0;
  std::vector<ButtonRect> alertButtons_;
};

}  // namespace platform::sdl
