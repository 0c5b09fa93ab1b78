// Move-only owners of SDL's textures and surfaces: each picture has exactly one owner, freed once.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform::sdl {

struct TextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowFree {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererFree>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowFree>;

}  // namespace platform::sdl
