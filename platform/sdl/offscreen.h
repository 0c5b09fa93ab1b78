// An off-screen picture with SDL's software renderer on it, for tools, benchmarks and tests.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_owners.h"

namespace platform::sdl {

// A 32-bit ARGB surface of w x h pixels and a software renderer drawing into it: what is drawn
// can be read back exactly, and no display is needed.
class Offscreen {
 public:
  Offscreen(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
    if (!renderer_) throw std::runtime_error(std::string("no off-screen renderer: ") + SDL_GetError());
  }
  SDL_Surface* surface() const { return surface_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // Everything queued is in the surface's pixels.
  void flush() const { SDL_RenderFlush(renderer_.get()); }

 private:
  // Declared first: the renderer, which draws into the surface, goes before it.
  SurfacePtr surface_;
  RendererPtr renderer_;
};

}  // namespace platform::sdl
