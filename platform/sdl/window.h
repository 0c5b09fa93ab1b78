// The desktop front end: a window that emulates the device, and the event loop that runs the game.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime.h"
#include "platform/sdl/window_output.h"

namespace platform::sdl {

// The user's data folder for an application (SDL's preference path: `org`/`app` under
// $XDG_DATA_HOME, else ~/.local/share), made when it is not there yet; no trailing slash, "."
// when there is none.
std::string userDataFolder(const std::string& org, const std::string& app);
// The folder of the running executable ("." when SDL cannot tell).
std::string executableFolder();

// Window size in pixels for a device screen: its aspect, scaled down (never up) to fit `maxW` x `maxH`.
void windowSizeFor(int deviceW, int deviceH, int maxW, int maxH, int& w, int& h);

// What the program tells the window about itself: the backend knows no game of its own.
struct WindowOptions {
  std::string title;
  // Starts each line the window writes on standard error when it cannot open ("name: ").
  std::string messagePrefix;
  // Follows the message that no display was found: how to run without one.
  std::string noDisplayHint;
  GpuChoice gpu = GpuChoice::Never;
  // Fill in the runtime's folders when its options leave them empty (once SDL's video is up).
  std::function<std::string()> documentsDir, resourceDir;
  // Stop after this many milliseconds of game time (tests, screenshots); <= 0: run until closed.
  std::int64_t runForMs = 0;
  // Save the last frame drawn as a PNG file before exit (empty: none).
  std::string screenshot;
  // Runs after the application-exit event while the runtime still exists: the game lets go of it here.
  std::function<void()> shutdown;
};

// Opens the window, builds the runtime on the SDL backend, calls `boot` (which sets up the game)
// and runs the loop until the window is closed, Ctrl+C or SIGTERM; the application-exit event
// is delivered before returning. Empty resource or documents folders are asked of `window`
// (and stay empty where it gives no function). Returns the process exit code.
int runWindowed(const RuntimeOptions& opts, const std::function<void(Runtime&)>& boot,
                const WindowOptions& window = {});

}  // namespace platform::sdl
