// The SDL backend of the platform layer: image sizes, text measurement, sound and system answers.
#pragma once

#include <map>
#include <string>

#include "platform/image_file.h"
#include "platform/runtime.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/system.h"

namespace platform::sdl {

// The fontconfig alias file inside a resource folder.
std::string fontAliasFile(const std::string& resourceDir);

class SdlBackend : public Backend {
 public:
  // `resourceDir` locates the font aliases; audio opens the default device or runs silent, now
  // or (`openAudio` false) when sdlAudio().open() is called.
  explicit SdlBackend(const std::string& resourceDir, bool openAudio = true);
  ~SdlBackend() override;

  // Route the backend's own messages to the runtime's console once it exists.
  void attach(Runtime& rt);

  bool imageSize(const std::string& fullPath, int& w, int& h) override;
  void measureText(const std::string& text, const std::string& font, double size, double& w,
                   double& h) override;
  AudioBackend& audio() override { return audio_; }
  SystemBackend& system() override { return system_; }

  SdlAudio& sdlAudio() { return audio_; }
  SdlSystem& sdlSystem() { return system_; }
  FontBook& fonts() { return fonts_; }

 private:
  std::map<std::string, ImageHeader> sizes_;  // files do not change during a run
  FontBook fonts_;
  SdlAudio audio_;
  SdlSystem system_;
};

}  // namespace platform::sdl
