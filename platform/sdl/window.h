// The desktop front end: a window that emulates the device, and the event loop that runs the game.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime.h"

namespace platform::sdl {

// Where "settings.db" lives when no folder is given: the user's data folder for the game, made
// under $XDG_DATA_HOME (else ~/.local/share) when it is not there yet.
std::string defaultDocumentsDir();
// The built asset folder beside the executable, or the installed one under <prefix>/share.
std::string defaultResourceDir();

// Window size in pixels for a device screen: its aspect, scaled down (never up) to fit `maxW` x `maxH`.
void windowSizeFor(int deviceW, int deviceH, int maxW, int maxH, int& w, int& h);

struct WindowOptions {
  std::string title = "Zumbelo";
  // Stop after this many milliseconds of game time (tests, screenshots); <= 0: run until closed.
  std::int64_t runForMs = 0;
  // Save the last frame drawn as a PNG file before exit (empty: none).
  std::string screenshot;
  // Runs after the application-exit event while the runtime still exists: the game lets go of it here.
  std::function<void()> shutdown;
};

// Opens the window, builds the runtime on the SDL backend, calls `boot` (which sets up the game)
// and runs the loop until the window is closed, Ctrl+C or SIGTERM; the application-exit event
// is delivered before returning. Empty resource or documents folders are filled in by default.
// Returns the process exit code.
int runWindowed(const RuntimeOptions& opts, const std::function<void(Runtime&)>& boot,
                const WindowOptions& window = {});

}  // namespace platform::sdl
