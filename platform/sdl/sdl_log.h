// SDL's own log lines (and SDL_image's, SDL_mixer's, SDL_ttf's) sent to the game's log while a window runs.
#pragma once

#include <SDL.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform::sdl {

// Installs itself as SDL's log output for its lifetime and puts back what it found when it goes.
// A line SDL logs on the thread that made the route goes to the sink at once; one from another
// thread (SDL's audio thread, say), or before there is a sink, waits for deliver(). Lines still
// waiting when the route goes are written through the output it found.
class SdlLogRoute {
 public:
  using Sink = std::function<void(const std::string&)>;
  SdlLogRoute();
  ~SdlLogRoute();
  SdlLogRoute(const SdlLogRoute&) = delete;
  SdlLogRoute& operator=(const SdlLogRoute&) = delete;

  // Where the lines go from now on (empty: nowhere yet; they wait). Lines waiting go there first.
  void sendTo(Sink sink);
  // On the thread that made the route: hands the waiting lines to the sink.
  void deliver();

 private:
  static void output(void* self, int category, SDL_LogPriority priority, const char* message);
  void take(SDL_LogPriority priority, const char* message);

  SDL_LogOutputFunction previous_ = nullptr;
  void* previousData_ = nullptr;
  SDL_threadID owner_;
  std::mutex m_;
  Sink sink_;
  std::vector<std::pair<SDL_LogPriority, std::string>> waiting_;
  std::size_t dropped_ = 0;
};

}  // namespace platform::sdl
