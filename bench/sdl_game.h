// The real game on the SDL backend, drawn by the game's renderer into an off-screen surface at the content size.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/device.h"
#include "bench/player.h"
#include "platform/runtime.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window_output.h"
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

// Backend, runtime and renderer, booted to the splash's first frame by `boot()`. `window` null:
// an off-screen software surface at the content size, redrawn whole; else a real window, drawn and
// presented as the game's window loop does it (only what changed, on the compositor), with the
// sound device opened once the first frame is shown.
struct SdlGame {
  explicit SdlGame(const std::string& preset, platform::sdl::WindowOutput* window = nullptr)
      : docs("zb-bench-docs"),
        opts(runtimeOptions(preset, docs.str())),
        backend(opts.resourceDir, window == nullptr),
        rt(backend, opts),
        window(window) {
    backend.attach(rt);
    auto scripted = std::make_unique<platform::ScriptedRandom>(opts.seed);
    random = scripted.get();
    rt.system.setRandom(std::move(scripted));
    if (window) {
      sdlRenderer = window->renderer();
    } else {
      int w = 0, h = 0;
      contentOutputSize(opts.screen, w, h);
      offscreen = std::make_unique<platform::sdl::Offscreen>(w, h);
      sdlRenderer = offscreen->renderer();
    }
    renderer = std::make_unique<platform::sdl::Renderer>(sdlRenderer, backend.fonts(), &backend.pictures());
  }
  ~SdlGame() {
    rt.system.applicationExit();
    app.reset();
    renderer.reset();
  }
  SdlGame(const SdlGame&) = delete;
  SdlGame& operator=(const SdlGame&) = delete;

  // App construction (configuration, content area, scenes, splash) and the work it posts.
  void boot() {
    app = std::make_unique<App>(rt);
    rt.runPending();
  }
  // One frame as the window draws it; a window also presents it. Returns the pixels presented.
  long long draw(bool whole = false) {
    if (window) return window->present(*renderer, rt, whole);
    renderer->draw(rt);
    offscreen->flush();
    return 0;
  }
  // The sound device, once the first frame is shown (a window's order).
  void openAudio() { backend.sdlAudio().open(); }

  zbtest::TempDir docs;  // a private, empty documents folder for the run
  platform::RuntimeOptions opts;
  platform::sdl::SdlBackend backend;
  platform::Runtime rt;
  platform::ScriptedRandom* random = nullptr;
  platform::sdl::WindowOutput* window = nullptr;
  std::unique_ptr<platform::sdl::Offscreen> offscreen;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<platform::sdl::Renderer> renderer;
  std::unique_ptr<App> app;
};

}  // namespace zumbelo::bench
