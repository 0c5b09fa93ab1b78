// Audio channels: loading sounds once per path, playing on numbered channels, and the master volume.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Clock;
class Timers;

struct Sound {
  std::string path;      // as the game named it, relative to the resource folder
  std::int64_t durationMs = 1000;  // length of one play, as the backend measured it
  bool missing = false;  // the file could not be read: plays silently
  void* backendData = nullptr;
};
using SoundRef = std::shared_ptr<Sound>;

struct PlayOptions {
  int channel = 0;  // 0: the lowest free channel above the ones the game uses by number
  int loops = 0;    // extra repeats; -1 forever
  std::int64_t fadeIn = 0;
};

enum class ChannelState { Stopped, Playing, Paused };
const char* channelStateName(ChannelState s);

struct ChannelInfo {
  int channel = 0;
  std::string path;
  ChannelState state = ChannelState::Stopped;
  int loops = 0;
};

// What actually makes sound: SDL_mixer in a window, a recorder under test.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool load(Sound& s, const std::string& fullPath) = 0;  // false: unreadable
  virtual void unload(Sound& s) = 0;
  virtual void play(int channel, Sound& s, int loops, std::int64_t fadeInMs) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(double v) = 0;  // master volume 0..1 for every channel
  // Some backends learn that a channel finished on their own; null backends never do.
  virtual bool finished(int /*channel*/) { return false; }
};

// Channels 1..kChannels. play() without a channel takes the lowest free channel above
// kReservedChannels; a non-looping channel ends after (loops + 1) plays of the sound's length on
// the clock, a loops -1 channel never ends by itself. The master volume holds for every channel,
// for channels started later and for fade-ins (they rise to it). stop(0) or a channel out of
// range does nothing: stopping is always of one channel.
class Audio {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kReservedChannels = 3;  // 1 menu music, 2 level music, 3 stopped by number

  Audio(Clock& clock, AudioBackend& backend, std::string resourceDir);
  ~Audio();

  // Cached per path: loading the same file again returns the same sound.
  SoundRef loadSound(const std::string& path);
  // Returns the channel used, or 0 when nothing could play.
  int play(const SoundRef& s, const PlayOptions& o = {});
  void pause(int channel);
  void resume(int channel);  // does nothing on a playing channel
  void stop(int channel);    // always one channel; 0 or out of range does nothing
  bool isChannelPlaying(int channel) const;
  bool isChannelPaused(int channel) const;
  void setVolume(double v);  // all channels, also those started later and fade-ins
  double volume() const { return volume_; }

  std::vector<ChannelInfo> channels() const;  // every channel 1..kChannels
  ChannelInfo channel(int ch) const;
  std::size_t loadedSoundCount() const;
  // Where a sound that cannot be loaded is reported (once per path: the silent sound is cached).
  void setLogger(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  // Let channels whose sound ran out become free (called by the loop).
  void update();

 private:
  struct Chan {
    SoundRef sound;
    ChannelState state = ChannelState::Stopped;
    int loops = 0;
    std::int64_t startedAt = 0, pausedAt = 0, pausedTotal = 0;
  };
  Clock& clock_;
  AudioBackend& backend_;
  std::string resourceDir_;
  double volume_ = 1;
  std::function<void(const std::string&)> log_;
  std::map<std::string, SoundRef> cache_;
  Chan chans_[kChannels + 1];
};

}  // namespace platform
