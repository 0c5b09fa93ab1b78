// Test fixtures for the SDL front end: a runtime on the SDL backend drawn into a software surface.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "tests/common/temp_dir.h"

namespace zbtest {

struct Pixel {
  int r = 0, g = 0, b = 0;
};

// A surface with a software renderer on it: what is drawn can be read back exactly.
class Canvas {
 public:
  Canvas(int w, int h) : out_(w, h) {}
  SDL_Renderer* renderer() const { return out_.renderer(); }
  SDL_Surface* surface() const { return out_.surface(); }

  Pixel at(int x, int y) const {
    out_.flush();
    SDL_Surface* s = out_.surface();
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
  }

 private:
  platform::sdl::Offscreen out_;
};

// Writes a PNG of `w` x `h` pixels; `paint` gives the colour (with alpha) of each pixel.
template <class F>
void writePng(const std::string& file, int w, int h, F paint) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      SDL_Color c = paint(x, y);
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
          SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

inline platform::RuntimeOptions options(const std::string& resources, const std::string& documents,
                                        const std::string& model, int pw, int ph) {
  platform::RuntimeOptions o;
  o.screen.model = model;
  o.screen.platformName = model.rfind("iP", 0) == 0 ? "iPhone OS" : "Android";
  o.screen.pixelWidth = pw;
  o.screen.pixelHeight = ph;
  o.resourceDir = resources;
  o.documentsDir = documents;
  o.echoLog = false;
  o.keepHistory = true;  // tests read the log
  return o;
}

// One runtime on the SDL backend with a given screen and content area, drawn into a canvas.
struct Scene {
  Scene(const std::string& resources, int pw, int ph, double cw, double ch, bool letterbox = true,
        int canvasW = 0, int canvasH = 0, const std::string& model = "iPhone")
      : docs("zb-sdl-docs"),
        backend(resources),
        rt(backend, options(resources, docs.str(), model, pw, ph)),
        canvas(canvasW ? canvasW : pw, canvasH ? canvasH : ph),
        renderer(canvas.renderer(), backend.fonts(), &backend.pictures()) {
    backend.attach(rt);
    platform::ContentConfig c;
    c.width = cw;
    c.height = ch;
    c.letterbox = letterbox;
    rt.display.configure(rt.display.screen(), c);
  }
  void draw() { renderer.draw(rt); }
  Pixel at(int x, int y) const { return canvas.at(x, y); }

  TempDir docs;
  platform::sdl::SdlBackend backend;
  platform::Runtime rt;
  Canvas canvas;
  platform::sdl::Renderer renderer;
};

}  // namespace zbtest
