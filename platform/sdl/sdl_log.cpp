// SDL's log output function pointed at the game's log, and put back afterwards.
#include "platform/sdl/sdl_log.h"

namespace platform::sdl {

namespace {
// Lines kept while no one takes them: a flood from a library stays bounded.
constexpr std::size_t kMostWaiting = 256;

// "SDL: ...", "SDL warning: ...", "SDL error: ...".
std::string lineOf(SDL_LogPriority p, const std::string& message) {
  switch (p) {
    case SDL_LOG_PRIORITY_WARN: return "SDL warning: " + message;
    case SDL_LOG_PRIORITY_ERROR:
    case SDL_LOG_PRIORITY_CRITICAL: return "SDL error: " + message;
    default: return "SDL: " + message;
  }
}
}  // namespace

SdlLogRoute::SdlLogRoute() : owner_(SDL_ThreadID()) {
  // Saved before the replacement below, so the destructor has the earlier function and its data to
  // put back.
  SDL_LogGetOutputFunction(&previous_, &previousData_);
  SDL_LogSetOutputFunction(&SdlLogRoute::output, this);
}

SdlLogRoute::~SdlLogRoute() {
  // Put back first, so that lines logged from here on go to the earlier output instead of joining
  // the list drained below.
  SDL_LogSetOutputFunction(previous_, previousData_);
  std::lock_guard<std::mutex> lock(m_);
  for (const auto& [priority, line] : waiting_)
    if (previous_) previous_(previousData_, SDL_LOG_CATEGORY_APPLICATION, priority, line.c_str());
}

void SdlLogRoute::output(void* self, int, SDL_LogPriority priority, const char* message) {
  static_cast<SdlLogRoute*>(self)->take(priority, message ? message : "");
}

void SdlLogRoute::take(SDL_LogPriority priority, const char* message) {
  Sink now;
  {
    std::lock_guard<std::mutex> lock(m_);
    if (!sink_ || SDL_ThreadID() != owner_) {
      // The earliest lines are kept: of 300 waiting, the first 256 stay and 44 are only counted.
      if (waiting_.size() < kMostWaiting) waiting_.emplace_back(priority, message);
      else ++dropped_;
      return;
    }
    // Copied so the call below runs unlocked; a sink that itself logs through SDL would otherwise
    // lock m_ twice.
    now = sink_;
  }
  now(lineOf(priority, message));
}

void SdlLogRoute::sendTo(Sink sink) {
  {
    std::lock_guard<std::mutex> lock(m_);
    sink_ = std::move(sink);
  }
  deliver();
}

void SdlLogRoute::deliver() {
  std::vector<std::pair<SDL_LogPriority, std::string>> lines;
  std::size_t dropped = 0;
  Sink sink;
  {
    std::lock_guard<std::mutex> lock(m_);
    // Lines are only dropped while the list is full, so an empty list means no dropped count is
    // passed over here.
    if (!sink_ || waiting_.empty()) return;
    // Swapped out under the lock; lines arriving while the sink runs gather in the emptied list
    // for the next call.
    lines.swap(waiting_);
    std::swap(dropped, dropped_);
    sink = sink_;
  }
  for (const auto& [priority, line] : lines) sink(lineOf(priority, line));
  if (dropped) sink("SDL: " + std::to_string(dropped) + " more lines not kept");
}

}  // namespace platform::sdl
