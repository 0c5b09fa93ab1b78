// SDL_mixer behind the core's audio channels; silent, and said so once, when no device opens.
#pragma once

#include <functional>
#include <string>

#include "platform/audio.h"

namespace platform::sdl {

class SdlAudio : public AudioBackend {
 public:
  using Logger = std::function<void(const std::string&)>;
  explicit SdlAudio(Logger log = {});
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void setLogger(Logger log);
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
  void say(const std::string& line);
  Logger log_;
  std::string pendingLine_;  // said before a logger was given
  bool open_ = false;
  bool started_[Audio::kChannels + 1] = {};
};

}  // namespace platform::sdl
