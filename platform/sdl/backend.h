// The SDL backend of the platform layer: image sizes, text measurement, sound and system answers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform/runtime.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/system.h"

namespace platform::sdl {

// The fontconfig alias file inside a resource folder.
std::string fontAliasFile(const std::string& resourceDir);

// The sound files (MP3, WAV, Ogg) under a resource folder, sorted: at most kMaxSoundsAhead files
// and kMaxSoundBytesAhead bytes of them (a folder of a few small sounds, as a game ships).
inline constexpr std::size_t kMaxSoundsAhead = 32;
inline constexpr std::uintmax_t kMaxSoundBytesAhead = 4 << 20;
std::vector<std::string> shippedSounds(const std::string& resourceDir);

class SdlBackend : public Backend {
 public:
  // `resourceDir` locates the font aliases; audio opens the default device or runs silent, now
  // or (`openAudio` false) when sdlAudio().open() is called.
  explicit SdlBackend(const std::string& resourceDir, bool openAudio = true);
  ~SdlBackend() override;

  // Route the backend's own messages to the runtime's console once it exists.
  void attach(Runtime& rt);

  bool imageSize(const std::string& fullPath, int& w, int& h) override;
  void imageMade(const std::string& fullPath) override;
  void spriteSoon(const std::string& fullPath, const ImageSheet& sheet, bool playsOnce) override;
  void measureText(const std::string& text, const std::string& font, double size, double& w,
                   double& h) override;
  AudioBackend& audio() override { return audio_; }
  SystemBackend& system() override { return system_; }

  SdlAudio& sdlAudio() { return audio_; }
  SdlSystem& sdlSystem() { return system_; }
  FontBook& fonts() { return fonts_; }
  // Every image the game makes is decoded here ahead of its first frame.
  PictureStore& pictures() { return pictures_; }

 private:
  std::map<std::string, ImageHeader> sizes_;  // files do not change during a run
  FontBook fonts_;
  PictureStore pictures_;
  SdlAudio audio_;
  SdlSystem system_;
};

}  // namespace platform::sdl
