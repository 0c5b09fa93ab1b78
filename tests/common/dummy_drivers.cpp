// Headless SDL for these tests however they are started: dummy video and audio unless chosen otherwise.
#include <cstdlib>

namespace {
// Runs before main, before any test opens SDL.
const bool kDrivers = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
