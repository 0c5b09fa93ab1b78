// The headless front end: no window, a virtual clock, and a record of every sound and system call.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform/runtime.h"

namespace platform {

// Records what would have been played; channels of non-looping sounds end after the sound's
// length on the virtual clock (measured from WAV headers, estimated for MP3).
class HeadlessAudio : public AudioBackend {
 public:
  bool load(Sound& s, const std::string& fullPath) override;
  void unload(Sound& s) override;
  void play(int channel, Sound& s, int loops, std::int64_t fadeInMs) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  void setVolume(double v) override { volume = v; }
  double volume = 1;
  // "load PATH", "missing PATH", "play 2 Sound/Playground Fun.mp3 loops=-1 fade=0 volume=1",
  // "pause 2", "resume 2", "stop 2"; recorded only while keepHistory is on (tests).
  std::vector<std::string> events;
  bool keepHistory = false;

 private:
  void record(std::string event);
};

class HeadlessSystem : public SystemBackend {
 public:
  void showAlert(const Alert& a) override;
  bool openURL(const std::string& url) override;
  LocalTime localTime() override { return time; }
  LocalTime time{12, 0, 0};
  // Recorded only while keepHistory is on (tests).
  std::vector<std::string> opened;  // addresses opened
  std::vector<std::string> shown;   // titles of the alerts shown
  bool keepHistory = false;
};

class HeadlessBackend : public Backend {
 public:
  bool imageSize(const std::string& fullPath, int& w, int& h) override;  // PNG and JPEG headers
  void measureText(const std::string& text, const std::string& font, double size, double& w,
                   double& h) override;  // 0.6 em per character, 1.2 em high
  AudioBackend& audio() override { return audio_; }
  SystemBackend& system() override { return system_; }
  HeadlessAudio& headlessAudio() { return audio_; }
  HeadlessSystem& headlessSystem() { return system_; }

 private:
  HeadlessAudio audio_;
  HeadlessSystem system_;
};

}  // namespace platform
