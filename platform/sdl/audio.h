// SDL_mixer behind the core's audio channels; silent, and said so once, when no device opens.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace platform::sdl {

class SdlAudio : public AudioBackend {
 public:
  using Logger = std::function<void(const std::string&)>;
  // Opens the default device now, or (`openNow` false) at open(): a window shows its first
  // frame before it pays for the sound device. Sounds loaded before then load at open().
  explicit SdlAudio(Logger log = {}, bool openNow = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void setLogger(Logger log);
  void open();
  bool silent() const { return !open_; }

  bool load(Sound& s, const std::string& fullPath) override;
  void unload(Sound& s) override;
  void play(int channel, Sound& s, int loops, std::int64_t fadeInMs) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  void setVolume(double v) override;
  bool finished(int channel) override;

 private:
  bool valid(int channel) const { return open_ && channel >= 1 && channel <= Audio::kChannels; }
  bool loadChunk(Sound& s, const std::string& fullPath);
  void say(const std::string& line);
  Logger log_;
  std::string pendingLine_;  // said before a logger was given
  bool open_ = false;
  bool tried_ = false;  // open() has run (the device opened or the game runs silent)
  std::vector<std::pair<Sound*, std::string>> pending_;  // loaded before open()
  bool started_[Audio::kChannels + 1] = {};
  std::atomic<bool> mixed_{false};  // set by the mixer's thread once it has mixed at a non-zero tick
};

}  // namespace platform::sdl
