// Web addresses through SDL_OpenURL and the local time from the C library.
#include "platform/sdl/system.h"

#include <SDL.h>

#include <ctime>

namespace platform::sdl {

void SdlSystem::showAlert(const Alert&) { alertShown_ = true; }

bool SdlSystem::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  // The address itself is configuration and stays out of the log.
  std::string line = std::string("openURL failed: ") + SDL_GetError();
  if (log_) log_(line);
  else SDL_Log("%s", line.c_str());
  return false;
}

LocalTime SdlSystem::localTime() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return LocalTime{tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace platform::sdl
