// Opening the window once, choosing what draws into it from the renderer's own report, and presenting.
#include "platform/sdl/window_output.h"

#include <algorithm>
#include <cctype>

#include "platform/sdl/window.h"

namespace platform::sdl {

bool softwareRasteriser(const std::string& glRenderer) {
  std::string s = glRenderer;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader"})
    if (s.find(name) != std::string::npos) return true;
  return s.empty();
}

namespace {

// The GL_RENDERER string of the current GL context (the accelerated renderer makes its own current).
std::string glRendererName() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::unique_ptr<WindowOutput> WindowOutput::open(const std::string& title, int deviceW, int deviceH, GpuChoice gpu,
                                                 std::string& error) {
  const bool wantGpu = gpu != GpuChoice::Never;
  std::unique_ptr<WindowOutput> out(new WindowOutput());
  SDL_Rect usable{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1280, 800};
  int w = 0, h = 0;
  // A margin for the window's frame: the whole device screen stays visible.
  windowSizeFor(deviceW, deviceH, usable.w * 95 / 100, usable.h * 90 / 100, w, h);
  // The compositor draws into the window's own pixels: never through a GL texture behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // "@2x" pictures are drawn smaller than their files: smooth them rather than drop pixels.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The click that brings the window to the front is a child's first tap: it counts (SDL drops
  // it on X11 unless told otherwise, and the hint is read when the window is made).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The GPU's window is made for GL from the start, so SDL never has to create it a second time.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (wantGpu ? SDL_WINDOW_OPENGL : 0);
  out->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
  if (!out->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (wantGpu) {
    out->renderer_.reset(SDL_CreateRenderer(out->window_.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    if (out->renderer_ && SDL_GetRendererInfo(out->renderer_.get(), &info) == 0) {
      const std::string device = glRendererName();
      if (gpu == GpuChoice::Always || !softwareRasteriser(device)) {
        out->compositor_ = false;
        out->description_ = std::string(info.name ? info.name : "accelerated") + " on " + device;
        return out;
      }
      // A software rasteriser behind GL costs more than the compositor and draws no better.
      out->description_ = "software compositor (the accelerated renderer is " + device + ")";
    }
    out->renderer_.reset();
  }
  out->renderer_.reset(SDL_CreateRenderer(out->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!out->renderer_) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  if (out->description_.empty()) out->description_ = "software compositor";
  return out;
}

WindowOutput::~WindowOutput() = default;

long long WindowOutput::present(Renderer& r, Runtime& rt, bool whole) {
  if (!compositor_) {
    r.draw(rt);
    SDL_RenderPresent(renderer_.get());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return static_cast<long long>(w) * h;
  }
  const std::vector<SDL_Rect> rects = r.drawChanges(rt, whole);
  if (rects.empty()) return 0;
  SDL_RenderFlush(renderer_.get());
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
  long long n = 0;
  for (const SDL_Rect& rc : rects) n += static_cast<long long>(rc.w) * rc.h;
  return n;
}

}  // namespace platform::sdl
