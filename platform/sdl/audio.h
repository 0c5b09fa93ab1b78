// SDL_mixer behind the core's audio channels; silent, and said so once, when no device opens.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlAudio : public AudioBackend {
 public:
  // Frames the device takes at a time: 2048 at 44.1 kHz is 46 ms, the most a sound can start
  // after its card turns (sound that lags a picture by less than about 100 ms goes unnoticed),
  // and half the sound thread's wake-ups of 1024 frames on a screen where only the music plays.
  static constexpr int kBufferFrames = 2048;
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
  // Sound files the game ships, decoded whole on a worker thread once the device is open, so
  // that a scene loading one takes it decoded (or waits for the rest of its decoding). `list`
  // gives them when the device opens (a window's after its first frame).
  void decodeAhead(std::function<std::vector<std::string>()> list);
  // Files given to decodeAhead still to be decoded, or being decoded.
  bool decodingAhead();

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
  Mix_Chunk* decoded(const std::string& fullPath);  // from the worker, else decoded now
  void startDecoding();
  void stopDecoding();
  void say(const std::string& line);
  Logger log_;
  std::string pendingLine_;  // said before a logger was given
  bool open_ = false;
  bool tried_ = false;  // open() has run (the device opened or the game runs silent)
  std::vector<std::pair<Sound*, std::string>> pending_;  // loaded before open()
  bool started_[Audio::kChannels + 1] = {};
  std::atomic<bool> mixed_{false};  // set by the mixer's thread once it has mixed at a non-zero tick

  // One Mix_LoadWAV at a time, on whichever thread: SDL_mixer promises nothing of two at once
  // (its module decoder mixes through buffers of its own that every file shares).
  std::mutex decodeM_;
  // Decoding ahead: the files not yet decoded, and those decoded and not yet loaded (null: failed).
  std::mutex aheadM_;
  std::condition_variable aheadDone_;
  std::function<std::vector<std::string>()> aheadList_;
  std::vector<std::string> ahead_;
  std::string aheadNow_;  // being decoded
  std::map<std::string, Mix_Chunk*> aheadChunks_;
  bool aheadStop_ = false;
  std::thread aheadWorker_;
};

}  // namespace platform::sdl
