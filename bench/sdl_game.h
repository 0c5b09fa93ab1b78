// The real game on the SDL backend, drawn by the game's renderer into an off-screen surface at the content size.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/device.h"
#include "bench/player.h"
#include "platform/runtime.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/renderer.h"
#include "tests/common/temp_dir.h"
#include "zumbelo/app.h"

namespace zumbelo::bench {

// Output pixels that show the content area at one pixel a unit, letterbox included.
inline void contentOutputSize(const platform::ScreenInfo& s, int& w, int& h) {
  const platform::ContentConfig c = contentAreaFor(classifyDevice(s.model, s.pixelWidth, s.pixelHeight));
  const double k = std::min(s.pixelWidth / c.width, s.pixelHeight / c.height);  // device pixels a unit
  w = static_cast<int>(std::lround(s.pixelWidth / k));
  h = static_cast<int>(std::lround(s.pixelHeight / k));
}

// Backend, runtime and renderer, booted to the splash's first frame by `boot()`. `target` null:
// an off-screen software surface at the content size; else the renderer of a real window.
struct SdlGame {
  explicit SdlGame(const std::string& preset, SDL_Renderer* target = nullptr)
      : docs("zb-bench-docs"), opts(runtimeOptions(preset, docs.str())), backend(opts.resourceDir), rt(backend, opts) {
    backend.attach(rt);
    auto scripted = std::make_unique<platform::ScriptedRandom>(opts.seed);
    random = scripted.get();
    rt.system.setRandom(std::move(scripted));
    if (target) {
      sdlRenderer = target;
    } else {
      int w = 0, h = 0;
      contentOutputSize(opts.screen, w, h);
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      sdlRenderer = SDL_CreateSoftwareRenderer(surface);
      ownsRenderer = true;
    }
    if (!sdlRenderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    renderer = std::make_unique<platform::sdl::Renderer>(sdlRenderer, backend.fonts());
  }
  ~SdlGame() {
    rt.system.applicationExit();
    app.reset();
    renderer.reset();
    if (ownsRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SdlGame(const SdlGame&) = delete;
  SdlGame& operator=(const SdlGame&) = delete;

  // App construction (configuration, content area, scenes, splash) and the work it posts.
  void boot() {
    app = std::make_unique<App>(rt);
    rt.runPending();
  }
  // One frame as the window draws it; a window also presents it.
  void draw() {
    renderer->draw(rt);
    if (surface) SDL_RenderFlush(sdlRenderer);
    else SDL_RenderPresent(sdlRenderer);
  }

  zbtest::TempDir docs;  // a private, empty documents folder for the run
  platform::RuntimeOptions opts;
  platform::sdl::SdlBackend backend;
  platform::Runtime rt;
  platform::ScriptedRandom* random = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  bool ownsRenderer = false;
  std::unique_ptr<platform::sdl::Renderer> renderer;
  std::unique_ptr<App> app;
};

}  // namespace zumbelo::bench
