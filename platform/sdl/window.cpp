// The window and its event loop: device emulation, input to touches, timers on the SDL tick clock.
#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/sdl/backend.h"
#include "platform/sdl/memory_policy.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sdl/window_output.h"

namespace platform::sdl {

std::string userDataFolder(const std::string& org, const std::string& app) {
  std::string dir;
  if (char* pref = SDL_GetPrefPath(org.c_str(), app.c_str())) {
    dir = pref;
    SDL_free(pref);
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir.empty() ? std::string(".") : dir;
}

std::string executableFolder() {
  std::string base = ".";
  if (char* b = SDL_GetBasePath()) {
    base = b;
    SDL_free(b);
  }
  return base;
}

void windowSizeFor(int deviceW, int deviceH, int maxW, int maxH, int& w, int& h) {
  double s = 1;
  if (deviceW > 0 && deviceH > 0 && maxW > 0 && maxH > 0)
    s = std::min({1.0, static_cast<double>(maxW) / deviceW, static_cast<double>(maxH) / deviceH});
  // The epsilon keeps the side that bounds the fit at its full size despite rounding.
  w = std::max(1, static_cast<int>(std::floor(deviceW * s + 1e-6)));
  h = std::max(1, static_cast<int>(std::floor(deviceH * s + 1e-6)));
}

namespace {

// Everything the loop needs between events.
struct Loop {
  Loop(Runtime& r, SDL_Window* w, SDL_Renderer* sr, Renderer& rr) : rt(r), window(w), sdlRenderer(sr), renderer(rr) {}
  Runtime& rt;
  SDL_Window* window;
  SDL_Renderer* sdlRenderer;
  Renderer& renderer;
  bool running = true;
  bool dirty = true;
  bool whole = true;  // the next frame redraws everything: the window was resized or uncovered
  bool mouseDown = false;
  std::map<SDL_FingerID, int> fingers;  // real touches get ids 1, 2, ... while they last
  int nextFinger = 1;

  // Window coordinates (points) to the renderer's output pixels.
  void windowToOutput(double wx, double wy, double& ox, double& oy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
    ox = wx * ow / std::max(1, ww);
    oy = wy * oh / std::max(1, wh);
  }

  void toContent(double ox, double oy, double& cx, double& cy) const {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
    const ScreenInfo& s = rt.display.screen();
    outputToContent(rt.display, ScreenFit::fit(ow, oh, s.pixelWidth, s.pixelHeight), ox, oy, cx, cy);
  }

  // A press while an alert shows goes to the alert alone: a button answers it, the rest is ignored.
  bool alertTakes(double ox, double oy, bool press) {
    std::vector<Alert> open = rt.system.openAlerts();
    if (open.empty()) return false;
    // Lay out an alert that came up since the last frame before hit-testing its buttons.
    if (renderer.alertId() != open.back().id) renderer.draw(rt);
    if (press)
      if (auto hit = renderer.alertButtonAt(ox, oy)) rt.system.answerAlert(hit->alertId, hit->index);
    dirty = true;
    return true;
  }

  void pointer(Phase phase, double ox, double oy, int id) {
    double cx = 0, cy = 0;
    toContent(ox, oy, cx, cy);
    rt.touch(phase, cx, cy, id);
    dirty = true;
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        running = false;
        break;
      case SDL_APP_LOWMEMORY:
        rt.system.lowMemory();
        break;
      case SDL_WINDOWEVENT:
        dirty = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          whole = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        dirty = true;
        whole = true;
        break;
      case SDL_MOUSEBUTTONDOWN: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        double ox = 0, oy = 0;
        windowToOutput(e.button.x, e.button.y, ox, oy);
        if (alertTakes(ox, oy, true)) break;
        mouseDown = true;
        pointer(Phase::Began, ox, oy, 0);
        break;
      }
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
        double ox = 0, oy = 0;
        windowToOutput(e.motion.x, e.motion.y, ox, oy);
        pointer(Phase::Moved, ox, oy, 0);
        break;
      }
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
        mouseDown = false;
        double ox = 0, oy = 0;
        windowToOutput(e.button.x, e.button.y, ox, oy);
        pointer(Phase::Ended, ox, oy, 0);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
        double ox = e.tfinger.x * ow, oy = e.tfinger.y * oh;  // normalised to the window
        if (e.type == SDL_FINGERDOWN) {
          if (alertTakes(ox, oy, true)) break;
          int id = nextFinger++;
          fingers[e.tfinger.fingerId] = id;
          pointer(Phase::Began, ox, oy, id);
          break;
        }
        auto it = fingers.find(e.tfinger.fingerId);
        if (it == fingers.end()) break;  // began under an alert, or before the window had focus
        int id = it->second;
        if (e.type == SDL_FINGERUP) fingers.erase(it);
        pointer(e.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved, ox, oy, id);
        break;
      }
      default:
        break;
    }
  }
};

void saveScreenshot(SDL_Renderer* r, const std::string& file, Runtime& rt) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return;
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0 ||
      IMG_SavePNG(s.get(), file.c_str()) != 0)
    rt.system.log(std::string("screenshot failed: ") + SDL_GetError());
}

// One run of the game in a window: what set-up builds, the loop uses and tear-down lets go of.
struct Session {
  Session(std::unique_ptr<SdlLogRoute> route, const RuntimeOptions& opts, std::unique_ptr<WindowOutput> w)
      : logRoute(std::move(route)),
        output(std::move(w)),
        backend(opts.resourceDir, false),
        rt(backend, opts),
        renderer(output->renderer(), backend.fonts(), &backend.pictures()),
        loop(rt, output->window(), output->renderer(), renderer) {
    backend.attach(rt);
    logRoute->sendTo([this](const std::string& line) { rt.system.log(line); });
  }
  // First made, last gone: SDL's own lines reach the game's log while the runtime exists.
  std::unique_ptr<SdlLogRoute> logRoute;
  std::unique_ptr<WindowOutput> output;
  SdlBackend backend;
  Runtime rt;
  Renderer renderer;
  Loop loop;
  std::string lastScene;
};

// Video drivers that draw where no one sees it. SDL falls back to "offscreen" when it finds no
// display (over SSH, say); a player who asks for one of them (tests do) gets it.
bool invisibleDriver(const char* name) {
  for (const char* d : {"offscreen", "dummy", "evdev"})
    if (name && SDL_strcasecmp(name, d) == 0) return true;
  return false;
}

// SDL, the window and the runtime; the game booted and its first frame (the splash) shown before
// the sound device opens, which can take longer than everything else together.
std::unique_ptr<Session> setUp(const RuntimeOptions& given, const std::function<void(Runtime&)>& boot,
                               const WindowOptions& wo) {
  // What SDL and its libraries log waits for the game's log, from before SDL starts.
  auto logRoute = std::make_unique<SdlLogRoute>();
  // Touches come from real finger events; the mouse is a touch of its own.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, else $SDL_VIDEODRIVER
  const bool driverAsked = asked && *asked;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const char* hint = driverAsked || wo.noDisplayHint.empty() ? "" : wo.noDisplayHint.c_str();
    std::fprintf(stderr, "%scannot start SDL video: %s%s%s\n", wo.messagePrefix.c_str(), SDL_GetError(),
                 *hint ? "; " : "", hint);
    return nullptr;
  }
  if (!driverAsked && invisibleDriver(SDL_GetCurrentVideoDriver())) {
    std::fprintf(stderr, "%sno display found (SDL found only its invisible \"%s\" video driver)%s%s\n",
                 wo.messagePrefix.c_str(), SDL_GetCurrentVideoDriver(), wo.noDisplayHint.empty() ? "" : "; ",
                 wo.noDisplayHint.c_str());
    SDL_Quit();
    return nullptr;
  }
  RuntimeOptions opts = given;
  if (opts.resourceDir.empty() && wo.resourceDir) opts.resourceDir = wo.resourceDir();
  if (opts.documentsDir.empty() && wo.documentsDir) opts.documentsDir = wo.documentsDir();
  keepLargeBlocksMapped();
  std::string error;
  auto output = WindowOutput::open(wo.title, opts.screen.pixelWidth, opts.screen.pixelHeight, wo.gpu, error);
  if (!output) {
    std::fprintf(stderr, "%s%s\n", wo.messagePrefix.c_str(), error.c_str());
    SDL_Quit();
    return nullptr;
  }
  auto session = std::make_unique<Session>(std::move(logRoute), opts, std::move(output));
  boot(session->rt);
  session->rt.runPending();
  session->output->present(session->renderer, session->rt, true);
  session->loop.dirty = false;
  session->loop.whole = false;
  session->lastScene = session->rt.scenes.currentSceneName();
  session->backend.sdlAudio().open();
  return session;
}

// Until the window is closed, Ctrl+C, SIGTERM or the run's time is up: 60 frames a second while
// something moves, none while nothing does.
void runLoop(Session& s, const WindowOptions& wo) {
  Runtime& rt = s.rt;
  Loop& loop = s.loop;
  Renderer& renderer = s.renderer;
  // Game time is the SDL tick clock since the window opened; it only ever moves forward.
  const Uint64 start = SDL_GetTicks64();
  const std::int64_t kFrameMs = 16;
  Uint64 lastFrame = start;
  auto ticks = [&] { return static_cast<std::int64_t>(SDL_GetTicks64() - start); };
  // Something to draw: an event or a timer asked, the game runs, a sprite plays, or pictures said
  // to be coming are still being made.
  auto wantsFrames = [&] { return loop.dirty || !rt.idle() || renderer.animating() || renderer.comingLeft(); };

  while (loop.running) {
    s.logRoute->deliver();  // what SDL logged on its other threads
    std::int64_t now = ticks();
    bool busy = wantsFrames();
    std::int64_t timeout = 250;  // an idle screen wakes a few times a second, no more
    if (busy) {
      timeout = std::max<std::int64_t>(0, static_cast<std::int64_t>(lastFrame - start) + kFrameMs - now);
    } else if (std::int64_t due = rt.nextWakeup(); due >= 0) {
      timeout = std::clamp<std::int64_t>(due - rt.clock.now(), 0, timeout);
    }
    if (wo.runForMs > 0) timeout = std::min(timeout, std::max<std::int64_t>(0, wo.runForMs - now));

    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(timeout))) {
      loop.handle(e);
      while (SDL_PollEvent(&e)) loop.handle(e);
    }

    now = ticks();
    std::int64_t due = rt.nextWakeup();
    if (due >= 0 && due <= now) loop.dirty = true;  // a timer, a transition or a scene step runs
    if (now > rt.clock.now()) rt.advance(now - rt.clock.now());
    rt.runPending();
    rt.audio.update();
    if (s.backend.sdlSystem().takeAlertShown()) loop.dirty = true;
    if (wo.runForMs > 0 && now >= wo.runForMs) loop.running = false;

    Uint64 t = SDL_GetTicks64();
    bool wantFrame = wantsFrames();
    if (wantFrame && (t - lastFrame >= static_cast<Uint64>(kFrameMs) || !loop.running)) {
      // A new scene redraws whole; otherwise only what changed is drawn and presented.
      const std::string scene = rt.scenes.currentSceneName();
      s.output->present(renderer, rt, loop.whole || scene != s.lastScene);
      s.lastScene = scene;
      lastFrame = t;
      loop.dirty = false;
      loop.whole = false;
    }
  }
}

// The screenshot, the application-exit event while the runtime still exists, then SDL.
void tearDown(std::unique_ptr<Session> s, const WindowOptions& wo) {
  if (!wo.screenshot.empty()) {
    s->renderer.draw(s->rt);
    saveScreenshot(s->output->renderer(), wo.screenshot, s->rt);
  }
  // The settings store closes its database here.
  s->logRoute->deliver();
  s->rt.system.applicationExit();
  if (wo.shutdown) wo.shutdown();
  // From here on the runtime goes: SDL's lines wait, and go out the way SDL's own do.
  s->logRoute->deliver();
  s->logRoute->sendTo(nullptr);
  // Gone from the screen at once: closing the sound device waits for SDL to play out its last
  // buffers (two of them, about 93 ms), which the player need not watch.
  SDL_HideWindow(s->output->window());
  s.reset();
  SDL_Quit();
}

}  // namespace

int runWindowed(const RuntimeOptions& opts, const std::function<void(Runtime&)>& boot, const WindowOptions& wo) {
  std::unique_ptr<Session> session = setUp(opts, boot, wo);
  if (!session) return 1;
  runLoop(*session, wo);
  tearDown(std::move(session), wo);
  return 0;
}

}  // namespace platform::sdl
