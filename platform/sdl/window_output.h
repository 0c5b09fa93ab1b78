// The window and what draws into it: a damage-tracked software compositor, or OpenGL on a real GPU.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_owners.h"

namespace platform::sdl {

// True when a GL renderer string names a software rasteriser (llvmpipe, softpipe, swrast...).
bool softwareRasteriser(const std::string& glRenderer);

// Whether to draw with the accelerated renderer: never (the default), where its own report names a
// real GPU, or always (to compare it with the compositor).
enum class GpuChoice { Never, IfReal, Always };

class WindowOutput {
 public:
  // The window at the device's aspect, fitted to the desktop, created once, drawn by the software
  // compositor into the window's surface unless `gpu` picks the accelerated renderer. Null with
  // `error` set on failure.
  static std::unique_ptr<WindowOutput> open(const std::string& title, int deviceW, int deviceH, GpuChoice gpu,
                                            std::string& error);
  ~WindowOutput();
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  bool compositor() const { return compositor_; }
  // What draws: "software compositor" or the accelerated renderer and its GPU.
  const std::string& description() const { return description_; }

  // Draws the frame and shows it: only the changed rectangles on the compositor (all of it when
  // `whole`), everything on the GPU. Returns the output pixels presented (0: nothing changed).
  long long present(Renderer& r, Runtime& rt, bool whole);

 private:
  WindowOutput() = default;
  WindowPtr window_;
  RendererPtr renderer_;
  bool compositor_ = true;
  std::string description_;
};

}  // namespace platform::sdl
