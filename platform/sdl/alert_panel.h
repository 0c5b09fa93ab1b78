// The in-window alert: the newest open alert laid out as a panel over the dimmed game, and its buttons under a press.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/textures.h"

namespace platform::sdl {

struct ScreenFit;

// A box in output pixels, its edges where they fall (drawing snaps them to whole pixels).
struct BoxRect {
  double x0, y0, x1, y1;
};

class AlertPanel {
 public:
  // What the panel draws with: the frame's own drawing steps.
  class Canvas {
   public:
    virtual void fill(const SDL_FRect& r, SDL_Color c, bool blend) = 0;
    virtual void image(Texture& t, const BoxRect& dst, SDL_Color tint) = 0;  // the whole texture, full alpha
    virtual void placeholder(const BoxRect& dst, double alpha) = 0;

   protected:
    ~Canvas() = default;
  };

  // Draws the newest open alert, if any, over the device's screen in the output (`fit`); the
  // buttons it lays out are those buttonAt finds until the next call.
  void record(Runtime& rt, const ScreenFit& fit, TextureCache& textures, Canvas& canvas);

  // The alert button at an output pixel of the last frame: (alert id, 1-based index).
  struct Hit {
    int alertId = 0;
    int index = 0;
  };
  std::optional<Hit> buttonAt(double ox, double oy) const;
  int alertId() const { return alertId_; }  // 0: none shown

 private:
  struct ButtonRect {
    double x, y, w, h;
  };
  int alertId_ = 0;
  std::vector<ButtonRect> buttons_;
};

}  // namespace platform::sdl
